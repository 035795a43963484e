#pragma once
#include <glm/vec2.hpp>
#include <vector>

enum class KeyCode { Escape, Space, Return, Backspace, Left, Right, Up, Down, F1, F12 };

// One pointer (the mouse, or the first touch) and a few keys, the Escape key doubling as
// the phone's back button. Positions are pixels from the bottom-left corner of the screen.
// Backends and tests feed events between frames; the loop applies them at the frame's start.
struct Input {
  static bool GetMouseButtonDown(int button = 0);
  static bool GetMouseButton(int button = 0);
  static bool GetMouseButtonUp(int button = 0);
  static glm::vec2 mousePosition();
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKeyDown();

  // Feeding events.
  static void PointerDown(glm::vec2 position);
  static void PointerMove(glm::vec2 position);
  static void PointerUp(glm::vec2 position);
  static void KeyDown(KeyCode key);
  static void KeyUp(KeyCode key);

  // Called by the loop at the start of every frame.
  static void BeginFrame();
  static void Reset();
};

// The size of the drawing surface in pixels.
struct Screen {
  static inline int width = 720;
  static inline int height = 1280;
  static inline float dpi = 320;
};
