# System libraries under the engine's modules (physics, rendering, UI text, audio, preferences).
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
find_library(STB_LIBRARY stb REQUIRED)
find_path(STB_INCLUDE_DIR stb/stb_image.h REQUIRED)
target_include_directories(engine SYSTEM PUBLIC ${STB_INCLUDE_DIR})
target_link_libraries(engine PUBLIC PkgConfig::BULLET PkgConfig::SDL2 PkgConfig::SDL2_MIXER
                                    PkgConfig::FREETYPE PkgConfig::SQLITE ${STB_LIBRARY} ${CMAKE_DL_LIBS})
# GL headers only: entry points are loaded at run time through SDL.
find_path(GL_COREARB_INCLUDE_DIR GL/glcorearb.h REQUIRED)
target_include_directories(engine SYSTEM PUBLIC ${GL_COREARB_INCLUDE_DIR})
