# Tests that are not GoogleTest suites.
include(${CMAKE_CURRENT_LIST_DIR}/fuzz/fuzz.cmake)

# Test areas that need more than the game library.
if(TARGET test_tools_meshbake)
  target_link_libraries(test_tools_meshbake PRIVATE meshbake_core)
endif()
if(TARGET test_tools_iconbake)
  target_sources(test_tools_iconbake PRIVATE ${CMAKE_CURRENT_LIST_DIR}/tools/uiart/BuiltAtlas.cpp)
  target_link_libraries(test_tools_iconbake PRIVATE iconbake_core)
endif()

# The generated art each area reads from build/<preset>/assets, so that building one test
# target alone builds what it reads: baked_models (Models), ui_art (Atlas, Backgrounds,
# Fonts), sounds (Sounds) and music (Sounds/Music). An area that boots the whole game reads
# all of it.
foreach(entry
    "engine_ui=ui_art"
    "game_platform=sounds,music"
    "game_field=baked_models,sounds,music"
    "game_bot=baked_models,sounds,music"
    "game_screens=baked_models,ui_art"
    "game_loop=baked_models,ui_art,sounds,music"
    "game_scene=baked_models,ui_art,sounds,music"
    "tools_meshbake=baked_models"
    "tools_iconbake=baked_models,ui_art"
    "tools_uiart=ui_art")
  string(REPLACE "=" ";" parts ${entry})
  list(GET parts 0 area)
  list(GET parts 1 art)
  string(REPLACE "," ";" art ${art})
  if(TARGET test_${area})
    add_dependencies(test_${area} ${art})
  endif()
endforeach()
