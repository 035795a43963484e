#pragma once
#include "engine/core/Component.h"

// An element drawn for the player's language: shown at its first Start unless something
// showed it before, and again whenever the language changes.
class LanguageFollower : public Component {
 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Refresh();

 protected:
  virtual void show() = 0;

 private:
  bool shown_ = false;  // set once: a screen may change the text after its first showing
};
