# Tests that are not GoogleTest suites.
include(${CMAKE_CURRENT_LIST_DIR}/fuzz/fuzz.cmake)

# Test areas that need more than the game library.
if(TARGET test_tools_meshbake)
  target_link_libraries(test_tools_meshbake PRIVATE meshbake_core)
  add_dependencies(test_tools_meshbake baked_models)
endif()
if(TARGET test_tools_iconbake)
  target_sources(test_tools_iconbake PRIVATE ${CMAKE_CURRENT_LIST_DIR}/tools/uiart/BuiltAtlas.cpp)
  target_link_libraries(test_tools_iconbake PRIVATE iconbake_core)
  add_dependencies(test_tools_iconbake ui_art)
endif()
# The desktop game's command line, and runs of the game itself (killed and restarted).
if(TARGET test_app)
  target_sources(test_app PRIVATE ${CMAKE_SOURCE_DIR}/app/Options.cpp)
  target_compile_definitions(test_app PRIVATE TRIOHEAP_GAME="$<TARGET_FILE:trioheap>")
  add_dependencies(test_app trioheap)
endif()
