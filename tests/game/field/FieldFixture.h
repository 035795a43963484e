#pragma once
#include <string>
#include <vector>

#include "game/field/ItemBase.h"
#include "tests/support/TestWorld.h"

// The real game scene on a 720 x 1280 screen, in one play style, with a record of the four
// game-wide events and helpers to put objects on the field and to touch them.
class FieldTest : public WorldTest {
 protected:
  struct Finish {
    bool win, full;
    int at;  // position in `events`
  };

  void SetUp() override;
  void TearDown() override;

  // Builds the scene in the tap style (true) or the drag style and fits it to the screen.
  void BuildField(bool tapStyle);
  // A loose object of the kind with this ID, at a world position, counted on the field.
  ItemBase* Put(const std::string& kindId, glm::vec3 position);
  // Kind IDs of the catalogue with a template, first `count` of them.
  static std::vector<std::string> Kinds(int count);
  void RunSeconds(float seconds) { loop.RunSeconds(seconds); }
  glm::vec2 ScreenPointOf(const ItemBase* item) const;
  glm::vec2 ScreenPointOf(glm::vec3 world) const;
  void Press(glm::vec2 p);
  void Move(glm::vec2 p);
  void Release(glm::vec2 p);
  // Starts play at once (as the end of the drop would).
  void StartPlay();
  std::vector<std::string> BoxKinds() const;

  std::vector<std::string> events;  // "start", "pause", "resume", "finish"
  std::vector<Finish> finishes;
};
