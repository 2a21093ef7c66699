# The folders' libraries and what each may include: a file of a library may
# include only the headers of its own library and of the libraries it links
# (directly or through them). The test "Biblioteki.ZaleznosciFolderow" reads
# every source's #include lines against this list, so a folder that reaches
# up a level (a circle between folders) is caught even where the static
# libraries would still happen to link.
set(kantrix_biblioteki kantrix_core kantrix_pm kantrix_pao kantrix_storage kantrix_run kantrix_sprawdz)
if(KANTRIX_GUI)
  list(APPEND kantrix_biblioteki kantrix_uslugi_okien kantrix_pm_okna kantrix_pao_okna kantrix_storage_okna
       kantrix_run_okna kantrix_program)
endif()

# Every library of the list reached from `cel` through its links.
function(kantrix_osiagalne cel wynik)
  set(do_odwiedzenia ${cel})
  set(osiagalne)
  while(do_odwiedzenia)
    list(POP_FRONT do_odwiedzenia biezacy)
    get_target_property(linki ${biezacy} LINK_LIBRARIES)
    if(NOT linki)
      continue()
    endif()
    foreach(link IN LISTS linki)
      if(link IN_LIST kantrix_biblioteki AND NOT link IN_LIST osiagalne)
        list(APPEND osiagalne ${link})
        list(APPEND do_odwiedzenia ${link})
      endif()
    endforeach()
  endwhile()
  set(${wynik} ${osiagalne} PARENT_SCOPE)
endfunction()

set(spis "# Written by cmake/Zaleznosci.cmake.\nset(BIBLIOTEKI ${kantrix_biblioteki})\n")
foreach(cel IN LISTS kantrix_biblioteki)
  get_target_property(zrodla ${cel} SOURCES)
  get_target_property(katalog ${cel} SOURCE_DIR)
  set(pliki)
  foreach(plik IN LISTS zrodla)
    if(NOT IS_ABSOLUTE ${plik})
      set(plik ${katalog}/${plik})
    endif()
    file(RELATIVE_PATH wzgledny ${CMAKE_SOURCE_DIR}/src ${plik})
    if(plik MATCHES "\\.(h|cpp)$" AND NOT wzgledny MATCHES "^\\.\\.")
      list(APPEND pliki ${wzgledny})
    endif()
  endforeach()
  kantrix_osiagalne(${cel} osiagalne)
  if(cel IN_LIST osiagalne)
    message(FATAL_ERROR "${cel} links itself through ${osiagalne}: the folders' libraries must not form a circle")
  endif()
  string(APPEND spis "set(PLIKI_${cel} ${pliki})\nset(LINKI_${cel} ${osiagalne})\n")
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/zaleznosci_folderow.cmake "${spis}")

if(BUILD_TESTING)
  add_test(NAME Biblioteki.ZaleznosciFolderow
           COMMAND ${CMAKE_COMMAND} -DSPIS=${CMAKE_BINARY_DIR}/zaleznosci_folderow.cmake
                   -DZRODLA=${CMAKE_SOURCE_DIR}/src -P ${CMAKE_SOURCE_DIR}/cmake/SprawdzZaleznosci.cmake)
endif()
