# A tree whose faults are all against the archive's rooms, for the layer
# check's own test; its core is decided by the program's own rule.
include(${CMAKE_CURRENT_LIST_DIR}/../layercore.cmake)
layer_fixture_core(${CMAKE_CURRENT_LIST_DIR})
