/*
 * Queues pointer and key events as they are fed in and turns them into per-frame state when
 * BeginFrame runs. The queries read only that applied state, so an event fed in mid-frame stays
 * unseen until the next BeginFrame. Down and up flags last one frame, while held flags and the
 * position carry over.
 */
#include "engine/core/Input.h"

#include <array>

namespace {

enum class EventKind { Down, Move, Up, KeyDown, KeyUp };
struct InputEvent {
  EventKind kind;
  glm::vec2 position{0};
  KeyCode key = KeyCode::Escape;
};

// Sizes the key arrays, which are indexed by enum value without a bounds check, so F12 has to stay
// the last KeyCode.
constexpr int kKeys = int(KeyCode::F12) + 1;

struct State {
  std::vector<InputEvent> queued;
  bool held = false, down = false, up = false;
  glm::vec2 position{0};
  std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};
};

State& state() {
  static State s;
  return s;
}

}  // namespace

bool Input::GetMouseButtonDown(int button) { return button == 0 && state().down; }
// A press and release applied in one frame leave held false; testing down as well still reports
// the button for that frame.
bool Input::GetMouseButton(int button) { return button == 0 && (state().held || state().down); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && state().up; }
glm::vec2 Input::mousePosition() { return state().position; }
bool Input::GetKeyDown(KeyCode key) { return state().keyDown[int(key)]; }
bool Input::GetKey(KeyCode key) { return state().keyHeld[int(key)]; }
bool Input::GetKeyUp(KeyCode key) { return state().keyUp[int(key)]; }
bool Input::anyKeyDown() {
  for (bool k : state().keyDown)
    if (k) return true;
  return state().down;
}

void Input::PointerDown(glm::vec2 p) { state().queued.push_back({EventKind::Down, p}); }
void Input::PointerMove(glm::vec2 p) { state().queued.push_back({EventKind::Move, p}); }
void Input::PointerUp(glm::vec2 p) { state().queued.push_back({EventKind::Up, p}); }
void Input::KeyDown(KeyCode k) { state().queued.push_back({EventKind::KeyDown, {}, k}); }
void Input::KeyUp(KeyCode k) { state().queued.push_back({EventKind::KeyUp, {}, k}); }

void Input::BeginFrame() {
  State& s = state();
  s.down = s.up = false;
  s.keyDown.fill(false);
  s.keyUp.fill(false);
  for (const InputEvent& e : s.queued) {
    switch (e.kind) {
      case EventKind::Down: s.down = true; s.held = true; s.position = e.position; break;
      case EventKind::Move: s.position = e.position; break;
      case EventKind::Up: s.up = true; s.held = false; s.position = e.position; break;
      case EventKind::KeyDown:
        // Only the change from released to held raises keyDown, so repeated key-down events during
        // a long press do not count as new presses.
        if (!s.keyHeld[int(e.key)]) s.keyDown[int(e.key)] = true;
        s.keyHeld[int(e.key)] = true;
        break;
      case EventKind::KeyUp: s.keyUp[int(e.key)] = true; s.keyHeld[int(e.key)] = false; break;
    }
  }
  s.queued.clear();
}

// Also drops events still waiting in the queue.
void Input::Reset() { state() = State{}; }
