#pragma once
#include <string>

#include "engine/core/Component.h"

namespace ui {
class Text;
}

// A label that types its text out, one character every DeltaTime seconds.
class TeleLabel : public Component {
 public:
  std::string TextContent;
  ui::Text* curText = nullptr;
  float DeltaTime = 0.04f;

  void ShowText(const std::string& targettext);
  bool IsRevealing() const { return bool(reveal_); }

 private:
  Routine revealAll(int count);
  RoutineHandle reveal_;
};
