# Tests that are not GoogleTest suites.
include(${CMAKE_CURRENT_LIST_DIR}/fuzz/fuzz.cmake)
