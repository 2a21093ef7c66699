# The package version adds the time of the last commit (seconds since 1970)
# to the project's version as the package's revision (1.0.0-1767520000), so
# every newer commit installs over an older one. A source tarball made by
# git archive carries the same number in pakiet/numer_budowy (git writes it
# there, see .gitattributes), so a build from the tarball gets the very
# version of a build from git. KANTRIX_REWIZJA overrides both.
set(KANTRIX_REWIZJA "" CACHE STRING "The package's revision; empty: the time of the last commit")
set(KANTRIX_LICZBA_ZMIAN "${KANTRIX_REWIZJA}")
file(STRINGS ${CMAKE_SOURCE_DIR}/pakiet/numer_budowy KANTRIX_NUMER_ZRODEL LIMIT_COUNT 1)
find_package(Git QUIET)
if(KANTRIX_LICZBA_ZMIAN STREQUAL "" AND KANTRIX_NUMER_ZRODEL MATCHES "^[0-9]+$")
  set(KANTRIX_LICZBA_ZMIAN "${KANTRIX_NUMER_ZRODEL}")
elseif(KANTRIX_LICZBA_ZMIAN STREQUAL "" AND GIT_FOUND AND EXISTS ${CMAKE_SOURCE_DIR}/.git)
  execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                  OUTPUT_VARIABLE KANTRIX_LICZBA_ZMIAN OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE wynik_git ERROR_QUIET)
  if(NOT wynik_git EQUAL 0 OR NOT KANTRIX_LICZBA_ZMIAN MATCHES "^[0-9]+$")
    set(KANTRIX_LICZBA_ZMIAN "")
  endif()
  # A new commit changes the version: configure again when HEAD moves.
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --git-dir WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                  OUTPUT_VARIABLE katalog_git OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(katalog_git)
    get_filename_component(katalog_git "${katalog_git}" ABSOLUTE BASE_DIR ${CMAKE_SOURCE_DIR})
    foreach(plik_git HEAD logs/HEAD)
      if(EXISTS ${katalog_git}/${plik_git})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${katalog_git}/${plik_git})
      endif()
    endforeach()
  endif()
endif()
if(KANTRIX_LICZBA_ZMIAN STREQUAL "")
  set(KANTRIX_LICZBA_ZMIAN "0")
endif()
set(KANTRIX_WERSJA "${PROJECT_VERSION}-${KANTRIX_LICZBA_ZMIAN}")
configure_file(cmake/Wersja.h.in ${CMAKE_BINARY_DIR}/wygenerowane/kantrix/Wersja.h @ONLY)
