# Every install() of the project, with the GNUInstallDirs places, and the
# Debian package built by cpack (scripts/sprawdz_pakiet.sh installs it into a
# fresh Debian 12 root and runs lintian and the validators).
set(KANTRIX_OPIEKUN "Zespół Kantrix <zespol@kantrix.org>" CACHE STRING "The package's maintainer")
set(KANTRIX_STRONA "https://kantrix.org/" CACHE STRING "The project's home page")
set(KANTRIX_DOKUMENTY ${CMAKE_INSTALL_DATADIR}/doc/kantrix)

# The programs and the examples the build writes into share/kantrix (tools/).
if(TARGET kantrix)
  install(TARGETS kantrix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET przyklady)
  file(GLOB KANTRIX_CWICZENIA_DO_INSTALACJI CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/examples/*.cwi)
  install(FILES ${KANTRIX_PLIK_PRZYKLADOW} ${KANTRIX_CWICZENIA_DO_INSTALACJI}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/kantrix/examples)
endif()
set(KANTRIX_PAKIET_BUDOWA ${CMAKE_BINARY_DIR}/pakiet)

# The changelog's entry and the metainfo's release carry the time of the last commit.
set(KANTRIX_DATA_ZMIANY "")
set(KANTRIX_DATA_WYDANIA "")
if(GIT_FOUND AND EXISTS ${CMAKE_SOURCE_DIR}/.git)
  execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%cD WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                  OUTPUT_VARIABLE KANTRIX_DATA_ZMIANY OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%cs WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                  OUTPUT_VARIABLE KANTRIX_DATA_WYDANIA OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(KANTRIX_DATA_ZMIANY STREQUAL "" OR KANTRIX_DATA_WYDANIA STREQUAL "")
  string(TIMESTAMP KANTRIX_DATA_ZMIANY "%a, %d %b %Y %H:%M:%S +0000" UTC)
  string(TIMESTAMP KANTRIX_DATA_WYDANIA "%Y-%m-%d" UTC)
endif()

if(KANTRIX_GUI)
  # The desktop entry and the metainfo are named by the component id.
  install(FILES pakiet/org.kantrix.Kantrix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES pakiet/kantrix.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES pakiet/application-x-kantrix.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)
  # PNG icons beside the SVG, drawn from it with rsvg-convert (librsvg2-bin).
  foreach(rozmiar 16 22 24 32 48 64 128 256)
    install(FILES pakiet/ikony/${rozmiar}/kantrix.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${rozmiar}x${rozmiar}/apps)
    install(FILES pakiet/ikony/${rozmiar}/application-x-kantrix.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${rozmiar}x${rozmiar}/mimetypes)
  endforeach()
  configure_file(pakiet/org.kantrix.Kantrix.metainfo.xml.in ${KANTRIX_PAKIET_BUDOWA}/org.kantrix.Kantrix.metainfo.xml @ONLY)
  install(FILES ${KANTRIX_PAKIET_BUDOWA}/org.kantrix.Kantrix.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES pakiet/kantrix-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME kantrix.xml)
endif()

# The choosers' side bar names a folder by its file name: the examples are
# also reachable as "Przykłady".
if(KANTRIX_GUI AND TARGET przyklady)
  install(CODE "
    set(katalog \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/kantrix\")
    file(MAKE_DIRECTORY \"\${katalog}\")
    file(CREATE_LINK examples \"\${katalog}/Przykłady\" SYMBOLIC)")
endif()

# Man pages and the Debian changelog go in compressed the way Debian wants
# them: gzip -9, without a name or time stamp inside.
find_program(KANTRIX_GZIP gzip REQUIRED)
set(KANTRIX_STRONY_MAN kantrix)
if(TARGET kantrix-sprawdz)
  list(APPEND KANTRIX_STRONY_MAN kantrix-sprawdz)
  install(TARGETS kantrix-sprawdz RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT sprawdz)
endif()
set(KANTRIX_PLIKI_GZ)
foreach(strona ${KANTRIX_STRONY_MAN})
  if(NOT TARGET ${strona})
    continue()
  endif()
  set(komponent program)
  if(strona STREQUAL "kantrix-sprawdz")
    set(komponent sprawdz)
  endif()
  set(gz ${KANTRIX_PAKIET_BUDOWA}/${strona}.1.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KANTRIX_PAKIET_BUDOWA}
    COMMAND ${KANTRIX_GZIP} -9n -c ${CMAKE_SOURCE_DIR}/pakiet/${strona}.1 > ${gz}
    DEPENDS ${CMAKE_SOURCE_DIR}/pakiet/${strona}.1 VERBATIM)
  list(APPEND KANTRIX_PLIKI_GZ ${gz})
  install(FILES ${gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT ${komponent})
endforeach()

configure_file(pakiet/changelog.in ${KANTRIX_PAKIET_BUDOWA}/changelog.Debian @ONLY)
add_custom_command(OUTPUT ${KANTRIX_PAKIET_BUDOWA}/changelog.Debian.gz
  COMMAND ${KANTRIX_GZIP} -9n -c ${KANTRIX_PAKIET_BUDOWA}/changelog.Debian > ${KANTRIX_PAKIET_BUDOWA}/changelog.Debian.gz
  DEPENDS ${KANTRIX_PAKIET_BUDOWA}/changelog.Debian VERBATIM)
list(APPEND KANTRIX_PLIKI_GZ ${KANTRIX_PAKIET_BUDOWA}/changelog.Debian.gz)
# The upstream changelog: what each version brought.
add_custom_command(OUTPUT ${KANTRIX_PAKIET_BUDOWA}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KANTRIX_PAKIET_BUDOWA}
  COMMAND ${KANTRIX_GZIP} -9n -c ${CMAKE_SOURCE_DIR}/pakiet/ZMIANY > ${KANTRIX_PAKIET_BUDOWA}/changelog.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/pakiet/ZMIANY VERBATIM)
list(APPEND KANTRIX_PLIKI_GZ ${KANTRIX_PAKIET_BUDOWA}/changelog.gz)
add_custom_target(pakiet_dokumenty ALL DEPENDS ${KANTRIX_PLIKI_GZ})
# Each package carries its own copy of the documents Debian asks for.
foreach(komponent program sprawdz)
  set(katalog ${KANTRIX_DOKUMENTY})
  if(komponent STREQUAL "sprawdz")
    set(katalog ${CMAKE_INSTALL_DATADIR}/doc/kantrix-sprawdz)
  endif()
  install(FILES ${KANTRIX_PAKIET_BUDOWA}/changelog.Debian.gz ${KANTRIX_PAKIET_BUDOWA}/changelog.gz pakiet/copyright
          DESTINATION ${katalog} COMPONENT ${komponent})
endforeach()

# The desktop files validate in every test run (scripts/instaluj.sh brings the
# validators); lintian and the install on a clean root are left to
# scripts/sprawdz_pakiet.sh.
if(BUILD_TESTING AND KANTRIX_GUI)
  find_program(KANTRIX_DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(KANTRIX_APPSTREAMCLI appstreamcli)
  find_program(KANTRIX_UPDATE_MIME_DATABASE update-mime-database)
  if(KANTRIX_DESKTOP_FILE_VALIDATE AND KANTRIX_APPSTREAMCLI AND KANTRIX_UPDATE_MIME_DATABASE)
    add_test(NAME Pakiet.WpisPulpitu COMMAND ${KANTRIX_DESKTOP_FILE_VALIDATE} ${CMAKE_SOURCE_DIR}/pakiet/org.kantrix.Kantrix.desktop)
    add_test(NAME Pakiet.Metainfo
             COMMAND ${KANTRIX_APPSTREAMCLI} validate --no-net ${KANTRIX_PAKIET_BUDOWA}/org.kantrix.Kantrix.metainfo.xml)
    # The example file, when it is built, is a slot file the program wrote.
    set(plik_zapisow "")
    if(TARGET przyklady)
      set(plik_zapisow ${KANTRIX_PLIK_PRZYKLADOW})
    endif()
    add_test(NAME Pakiet.TypMime
             COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/sprawdz_mime.sh ${CMAKE_SOURCE_DIR}/pakiet/kantrix-mime.xml
                     ${CMAKE_SOURCE_DIR}/pakiet/org.kantrix.Kantrix.desktop ${plik_zapisow})
    set_tests_properties(Pakiet.WpisPulpitu Pakiet.Metainfo Pakiet.TypMime PROPERTIES FAIL_REGULAR_EXPRESSION "error|warning")
    # Every PNG icon is a PNG of the size its folder names.
    add_test(NAME Pakiet.Ikony
             COMMAND bash -c [[
for n in 16 22 24 32 48 64 128 256; do
  for ikona in kantrix application-x-kantrix; do
    p="pakiet/ikony/$n/$ikona.png"
    [ "$(head -c 8 "$p" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || { echo "not a PNG: $p"; exit 1; }
    w=$(od -An -j16 -N4 -tu1 "$p" | awk '{print $1*16777216+$2*65536+$3*256+$4}')
    h=$(od -An -j20 -N4 -tu1 "$p" | awk '{print $1*16777216+$2*65536+$3*256+$4}')
    [ "$w" = "$n" ] && [ "$h" = "$n" ] || { echo "$p is $w x $h"; exit 1; }
  done
done]]
             WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  else()
    message(STATUS "desktop-file-validate, appstreamcli or update-mime-database missing: the desktop files are not checked")
  endif()
endif()

set(CPACK_PACKAGE_NAME "kantrix")
set(CPACK_PACKAGE_VENDOR "Zespół Kantrix")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${KANTRIX_OPIEKUN}")
# Each package's description begins with its own summary line, so the common
# summary CPack would put before both stays its default.
set(KANTRIX_OPIS_KROTKI "teaching simulator of a microprogrammed 16-bit processor")
set(CPACK_PACKAGE_DESCRIPTION "A desktop simulator for computer-organisation laboratories. Students write
a microprogram of 256 microinstructions and a program with data for 256 words
of main memory, then run the processor one microinstruction at a time, clock
phase by clock phase, on a drawn data path. Before each new register value is
shown the student types it; wrong answers are counted and graded.
.
Microprograms, memory contents and the work logs of runs are kept in
numbered slots of a slot file (.orx); an example file comes with the package.
.
For the teacher, the command-line checker comes in the package
kantrix-sprawdz.
.
The interface is in Polish.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR "DEB")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_DEBIAN_PACKAGE_RELEASE "${KANTRIX_LICZBA_ZMIAN}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KANTRIX_OPIEKUN}")
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KANTRIX_STRONA}")
# The libraries come from shlibdeps; what Qt loads at run time it cannot see:
# the platform plugins, the translations of Qt's own dialogs, a font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SOURCE "kantrix")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# One package per component: the program, and the checker a grading server
# installs without Qt (it links only the C++ library).
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL sprawdz)
if(KANTRIX_GUI)
  list(APPEND CPACK_COMPONENTS_ALL program)
endif()
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME "kantrix")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-dejavu-core")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "kantrix-sprawdz (= ${PROJECT_VERSION}-${KANTRIX_LICZBA_ZMIAN}), qt6-wayland")
set(CPACK_DEBIAN_SPRAWDZ_PACKAGE_NAME "kantrix-sprawdz")
set(CPACK_DEBIAN_SPRAWDZ_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "${KANTRIX_OPIS_KROTKI}
${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_SPRAWDZ_DESCRIPTION "checker of Kantrix slot files for teachers
A command-line tool for the teacher of a computer-organisation laboratory
that uses the Kantrix processor simulator. For a folder of the students'
slot files (.orx) it lists the grades of the work logs, one row per log or
per student (with a class list: who handed in nothing), finds pairs of
copied microprograms and programs, writes a class report as one HTML page,
runs the students' programs to their halt and compares the results with
expected values, and warns about microprograms that break the rules of the
clock cycle. Output as a table, CSV for spreadsheets or JSON.
.
It needs neither a screen nor Qt. The interface is in Polish.")
include(CPack)
