# The layer check: run as a test,
#   cmake -DSRC=<src folder> -DTRIVANTA_QT_CORE_HEADERS=<QtCore include folder>
#         -DTRIVANTA_QT_WIDGET_HEADERS=<folders, joined by |> -P layers.cmake
#
# The program's folders form layers, each allowed to include only its own
# layer and those below it:
#   platform < common < dialogs < archive < areas < app
# where the areas (members, subscriptions, deadlines, training, billing)
# form one layer whose folders must not include one another. The core
# (core.cmake) is decided by rule: the files that see nothing of Qt but Qt
# Core and no other file of the program. And no file that sees a widget
# (includes a header of the widget modules, itself or through the program's
# headers) opens a record file: it asks the archive store or another core
# class. No file outside the print layer looks a widget up by its object
# name (findChild / findChildren of a widget class with a name) to read
# it: windows keep their data typed, and a print reads the record a window
# builds; the print layer itself may read a plain window's controls.
# Wiring that can reach a part only by the name Qt gives it (the calendar's
# inner buttons) is listed below with its reason.
# The archive layer is sorted into rooms, its sub-folders (each opens with a
# README.md): every file of it lies in a room of the table below, and a
# room includes only its own files and those of the rooms the table lets
# it, which never lead back to it. Every fault is listed, and the check
# fails.
cmake_minimum_required(VERSION 3.25)
if(NOT SRC OR NOT TRIVANTA_QT_CORE_HEADERS OR NOT TRIVANTA_QT_WIDGET_HEADERS)
  message(FATAL_ERROR "usage: cmake -DSRC=<src folder> -DTRIVANTA_QT_CORE_HEADERS=<folder> "
                      "-DTRIVANTA_QT_WIDGET_HEADERS=<folder|folder...> -P layers.cmake")
endif()
get_filename_component(SRC "${SRC}" ABSOLUTE)
include(${SRC}/core.cmake)
string(REPLACE "|" ";" widget_headers "${TRIVANTA_QT_WIDGET_HEADERS}")
trivanta_core_files(without_widgets ROOTS ${SRC} QT_FORBIDDEN ${widget_headers})

set(rank_platform 0)
set(rank_common 1)
set(rank_dialogs 2)
set(rank_archive 3)
set(rank_members 4)
set(rank_subscriptions 4)
set(rank_deadlines 4)
set(rank_training 4)
set(rank_billing 4)
set(rank_app 5)
set(layer_names platform common dialogs archive areas app)

# The rooms of archive/ and what each may include besides its own files;
# the store is below every other room, and each of its files is core.
set(archive_rooms
    # room  may include
    "store"
    "window store"
    "lists  store"
    "export store"
    "years  store"
    "print  store window"
    "charts store years")
set(core_rooms store)
set(room_names "")
foreach(entry IN LISTS archive_rooms)
  separate_arguments(entry UNIX_COMMAND "${entry}")
  list(POP_FRONT entry room)
  list(APPEND room_names ${room})
  set(room_below_${room} ${entry})
endforeach()
# The table itself leads nowhere back: peel off, round by round, the rooms
# whose allowed rooms are all peeled; what stays is a loop.
set(unpeeled ${room_names})
set(peeled "")
while(unpeeled)
  set(progress FALSE)
  foreach(room IN LISTS unpeeled)
    set(ready TRUE)
    foreach(below IN LISTS room_below_${room})
      if(NOT below IN_LIST room_names)
        message(FATAL_ERROR "layers: the archive room ${room} may include ${below}, which is no room of the table")
      endif()
      if(NOT below IN_LIST peeled)
        set(ready FALSE)
      endif()
    endforeach()
    if(ready)
      list(APPEND peeled ${room})
      list(REMOVE_ITEM unpeeled ${room})
      set(progress TRUE)
    endif()
  endforeach()
  if(NOT progress)
    list(JOIN unpeeled ", " unpeeled)
    message(FATAL_ERROR "layers: the archive rooms ${unpeeled} lead back to one another (or rest on such)")
  endif()
endwhile()

# The print layer: one-record sheets and two-copy forms read the values a
# window hands them, by the names of its controls.
set(print_layer archive/print/recordsheet.cpp archive/print/recordsheet.h archive/print/twocopyprint.cpp archive/print/twocopyprint.h)
# Name lookups that read no data, each with its reason.
set(lookup_allowed
    # The calendar's own navigation buttons and month menu, named by Qt,
    # reached for their focus and their names for screen readers.
    dialogs/dialogkit.cpp)

# Whether `class` is a class of the widget modules.
function(is_widget_class class out)
  set(${out} FALSE PARENT_SCOPE)
  foreach(dir IN LISTS widget_headers)
    if(EXISTS ${dir}/${class})
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.cpp ${SRC}/*.h)
list(SORT files)
set(checked 0)
set(edges 0)
set(problems "")
foreach(f IN LISTS files)
  string(REGEX MATCH "^[^/]+" folder "${f}")
  if(NOT DEFINED rank_${folder})
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  get_filename_component(dir "${f}" DIRECTORY)
  set(room "")
  if(folder STREQUAL "archive")
    if(dir STREQUAL "archive")
      list(APPEND problems "${f} lies directly in archive/: put it in the room of its role")
    else()
      string(REGEX REPLACE "^archive/([^/]+).*$" "\\1" room "${dir}")
      if(NOT room IN_LIST room_names)
        list(APPEND problems "${f} lies in archive/${room}/, which is no room of the archive")
        set(room "")
      elseif(room IN_LIST core_rooms AND NOT f IN_LIST TRIVANTA_CORE_FILES)
        list(APPEND problems "${f} is outside the core: the ${room} room holds core files only")
      endif()
    endif()
  endif()
  list(FIND without_widgets "${SRC}/${f}" plain)
  if(plain EQUAL -1)
    file(STRINGS ${SRC}/${f} opens REGEX "(^|[^A-Za-z0-9_])RecordFile([^A-Za-z0-9_]|$)")
    if(opens)
      list(APPEND problems "${f} opens a record file: a file with widgets asks the archive store")
    endif()
  endif()
  if(NOT f IN_LIST print_layer AND NOT f IN_LIST lookup_allowed)
    file(STRINGS ${SRC}/${f} lookups REGEX "findChild(ren)?<[^>]*>[ \t]*\\([ \t]*[^) \t]")
    foreach(line IN LISTS lookups)
      string(REGEX MATCHALL "findChild(ren)?<[ \t]*(const[ \t]+)?[A-Za-z_:]+[ \t]*\\*[ \t]*>[ \t]*\\([ \t]*[^) \t]" calls "${line}")
      foreach(call IN LISTS calls)
        string(REGEX REPLACE "^findChild(ren)?<[ \t]*(const[ \t]+)?([A-Za-z_:]+).*$" "\\3" class "${call}")
        is_widget_class(${class} widget)
        if(widget)
          list(APPEND problems "${f} looks a ${class} up by name: keep the data typed, or read the record the window builds")
        endif()
      endforeach()
    endforeach()
  endif()
  file(STRINGS ${SRC}/${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*$" "\\1" target "${line}")
    if(NOT target MATCHES "/")
      set(target "${dir}/${target}")
    endif()
    if(NOT EXISTS ${SRC}/${target})
      continue()  # not a file of the program (generated headers, tests' helpers)
    endif()
    string(REGEX MATCH "^[^/]+" to "${target}")
    if(NOT DEFINED rank_${to})
      continue()
    endif()
    math(EXPR edges "${edges} + 1")
    set(from_rank ${rank_${folder}})
    set(to_rank ${rank_${to}})
    math(EXPR pair "${from_rank} * 10 + ${to_rank}")
    if(DEFINED count_${pair})
      math(EXPR count_${pair} "${count_${pair}} + 1")
    else()
      set(count_${pair} 1)
    endif()
    if(to_rank GREATER from_rank)
      list(APPEND problems "${f} includes ${target}: ${to} is above ${folder}")
    elseif(from_rank EQUAL 4 AND to_rank EQUAL 4 AND NOT folder STREQUAL to)
      list(APPEND problems "${f} includes ${target}: one area includes another")
    elseif(room AND to STREQUAL "archive" AND target MATCHES "^archive/([^/]+)/")
      set(to_room ${CMAKE_MATCH_1})
      if(to_room IN_LIST room_names)
        if(DEFINED room_count_${room}_${to_room})
          math(EXPR room_count_${room}_${to_room} "${room_count_${room}_${to_room}} + 1")
        else()
          set(room_count_${room}_${to_room} 1)
        endif()
        if(NOT to_room STREQUAL room AND NOT to_room IN_LIST room_below_${room})
          list(APPEND problems "${f} includes ${target}: the ${room} room may not include the ${to_room} room")
        endif()
      endif()
    endif()
  endforeach()
endforeach()

list(LENGTH TRIVANTA_CORE_FILES core_count)
list(LENGTH without_widgets plain_count)
message("layers: ${checked} files, ${core_count} of them core (Qt Core only), ${plain_count} without widgets, "
        "${edges} includes of the program's own files")
foreach(from RANGE 5)
  set(row "")
  foreach(to RANGE 5)
    math(EXPR pair "${from} * 10 + ${to}")
    if(DEFINED count_${pair})
      list(GET layer_names ${to} name)
      string(APPEND row " ${name} ${count_${pair}}")
    endif()
  endforeach()
  list(GET layer_names ${from} name)
  if(row)
    message("  ${name} includes:${row}")
  endif()
endforeach()
foreach(room IN LISTS room_names)
  set(row "")
  foreach(to IN LISTS room_names)
    if(DEFINED room_count_${room}_${to})
      string(APPEND row " ${to} ${room_count_${room}_${to}}")
    endif()
  endforeach()
  if(row)
    message("  archive/${room} includes:${row}")
  endif()
endforeach()
list(LENGTH problems problem_count)
if(problem_count GREATER 0)
  foreach(p IN LISTS problems)
    message("  ${p}")
  endforeach()
  message(FATAL_ERROR "layers: ${problem_count} faults against the layers")
endif()
message("layers: no fault against the layers")
