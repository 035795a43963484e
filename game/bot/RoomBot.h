#pragma once
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Component.h"

class Transform;

// Walks from the menu into a game room through the pointer, as a player would (the menu's
// rooms entry, then the room's start button), and plays it: the good strategy sends the
// pictures the nearest boxes want, the careless one sends pictures no box wants.
class RoomBot : public Component {
 public:
  enum class Room { List, Click, Drag, Classic };
  enum class Strategy { None, Good, Careless };  // None: only opens the room
  struct Result {
    bool entered = false, locked = false, finished = false, won = false;
    float secondsPlayed = 0;
    int moves = 0;
    int progress = 0;
  };

  Room room = Room::Click;
  Strategy strategy = Strategy::None;
  float thinkSeconds = 0.35f;
  Result result;

  static bool ParseRoom(const std::string& name, Room& room);
  static std::string Describe(Room room, const Result& r);

  void Update() override;

 private:
  enum class Stage { Menu, List, Play, Done };
  bool tapElement(const Transform& element);
  void playClick();
  void playDrag();
  void watchResult();
  Routine tap(glm::vec2 screen);
  Routine drag(glm::vec2 from, const Transform* to);

  Stage stage_ = Stage::Menu;
  bool busy_ = false;
  float wait_ = 1;
  float startTime_ = 0;
};
