# The files without widgets, built as the core library that everything else
# stands on: record layer and archive store, code page, INI files, routines,
# numbering, checkers, totals and stock rules, the whole-file writer, with
# what they need. Decided by rule, not by hand (cmake/corefiles.cmake): a
# file is core when it sees nothing of Qt but Qt Core and no file of the
# program that is not core. TRIVANTA_CORE_FILES lists them relative to this
# folder; TRIVANTA_NOT_CORE says for each other file why it is not.
#
# TRIVANTA_QT_CORE_HEADERS, Qt Core's include folder, comes from the
# configured project, or from the command line of a script (the layer check).
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/corefiles.cmake)
if(NOT TRIVANTA_QT_CORE_HEADERS)
  trivanta_qt_headers(TRIVANTA_QT_CORE_HEADERS Core)
endif()
trivanta_core_files(core_paths ROOTS ${CMAKE_CURRENT_LIST_DIR} QT_HEADERS ${TRIVANTA_QT_CORE_HEADERS}
                    WHY TRIVANTA_NOT_CORE)
set(TRIVANTA_CORE_FILES "")
foreach(path IN LISTS core_paths)
  file(RELATIVE_PATH rel ${CMAKE_CURRENT_LIST_DIR} ${path})
  list(APPEND TRIVANTA_CORE_FILES ${rel})
endforeach()
