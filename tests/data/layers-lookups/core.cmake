# A tree whose only fault is a widget looked up by name to read it, for the
# layer check's own test; its core is decided by the program's own rule.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/corefiles.cmake)
trivanta_core_files(core_paths ROOTS ${CMAKE_CURRENT_LIST_DIR} QT_HEADERS ${TRIVANTA_QT_CORE_HEADERS})
set(TRIVANTA_CORE_FILES "")
foreach(path IN LISTS core_paths)
  file(RELATIVE_PATH rel ${CMAKE_CURRENT_LIST_DIR} ${path})
  list(APPEND TRIVANTA_CORE_FILES ${rel})
endforeach()
