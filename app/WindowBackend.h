#pragma once
#include <functional>
#include <string>

// Runs the game in an SDL window with a GL context until quit (or `frames` frames, or the frame
// on which `lastFrame` holds), rendering from the engine's render hook. `screenshot`, when set,
// is the PNG written of the last frame; frames then advance by a fixed 1/60 s so the picture is
// the same each run.
// False when no window or GL context can be made (the caller falls back to headless).
struct WindowRun {
  int frames = -1;
  std::string screenshot;
  std::function<bool()> lastFrame;
  int width = 0, height = 0;  // the window's size; 0: portrait 9:16 as tall as the display allows
  std::function<void()> afterFirstFrame;  // work that need not hold up the first picture
};
bool RunWindow(const WindowRun& run);
