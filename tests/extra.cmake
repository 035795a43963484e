# Tests that are not GoogleTest suites.
include(${CMAKE_CURRENT_LIST_DIR}/fuzz/fuzz.cmake)

# Test areas that need more than the game library.
if(TARGET test_tools_meshbake)
  target_link_libraries(test_tools_meshbake PRIVATE meshbake_core)
  add_dependencies(test_tools_meshbake baked_models)
endif()
