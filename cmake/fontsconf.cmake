# Font configurations that see a chosen set of fonts only, so the tests
# measure what a machine with just those fonts shows, whatever else this
# one holds.
#
#   trivanta_package_font_dirs(<out-var> <package>...)
#
# answers the folders that hold the font files of the installed Debian
# packages named (dpkg -L); a package that is not installed adds nothing.
#
#   trivanta_fonts_conf(<file> DIRS <folder>... RULES <folder>...)
#
# writes a fontconfig file that reads the fonts of DIRS only, with its
# cache beside it, and the rules (*.conf) of the RULES folders in the order
# of their names: hinting, generic families, the font packages' own
# aliases. A rule file that adds folders or other files of its own (the
# user's fonts) is left out, and of two rule files of one name the first.
#
# Run as a script, `cmake -DOUT=<file> -DDIRS=<list> -DRULES=<list> -P
# fontsconf.cmake` writes <file> as trivanta_fonts_conf does.

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.16)
endif()

function(trivanta_package_font_dirs out)
  set(dirs)
  foreach(package IN LISTS ARGN)
    execute_process(COMMAND dpkg -L ${package} OUTPUT_VARIABLE files RESULT_VARIABLE rc ERROR_QUIET)
    if(NOT rc EQUAL 0)
      message(WARNING "Font package ${package} is not installed: its fonts are not in the tests' font configuration")
      continue()
    endif()
    string(REPLACE "\n" ";" files "${files}")
    foreach(f IN LISTS files)
      if(f MATCHES "\\.(ttf|otf|ttc|pfb|pfa|t1|afm)$" AND NOT IS_DIRECTORY "${f}")
        get_filename_component(dir "${f}" DIRECTORY)
        list(APPEND dirs "${dir}")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  list(SORT dirs)
  set(${out} ${dirs} PARENT_SCOPE)
endfunction()

function(trivanta_fonts_conf file)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DIRS;RULES")
  set(names)
  foreach(folder IN LISTS arg_RULES)
    file(GLOB confs "${folder}/*.conf")
    foreach(conf IN LISTS confs)
      get_filename_component(name "${conf}" NAME)
      if(name IN_LIST names OR NOT EXISTS "${conf}")
        continue()
      endif()
      file(READ "${conf}" text)
      if(text MATCHES "<(dir|include)[ >]")
        continue()
      endif()
      list(APPEND names "${name}")
      set(path_${name} "${conf}")
    endforeach()
  endforeach()
  list(SORT names)
  get_filename_component(here "${file}" DIRECTORY)
  set(xml "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n")
  foreach(dir IN LISTS arg_DIRS)
    string(APPEND xml "  <dir>${dir}</dir>\n")
  endforeach()
  string(APPEND xml "  <cachedir>${here}/cache</cachedir>\n")
  foreach(name IN LISTS names)
    string(APPEND xml "  <include>${path_${name}}</include>\n")
  endforeach()
  string(APPEND xml "</fontconfig>\n")
  file(WRITE "${file}" "${xml}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  trivanta_fonts_conf("${OUT}" DIRS ${DIRS} RULES ${RULES})
endif()
