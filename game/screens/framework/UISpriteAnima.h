#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace ui {
class Image;
}

// Named clips of a UI picture: a run of sprite frames, and a motion of the element started
// with the clip (tweens on its transform). The background's crab and flowers use it.
class UISpriteAnima : public Component {
 public:
  struct Clip {
    std::string name;
    std::vector<std::string> frames;
    float fps = 10;
    float length = 1;          // seconds; frames loop until then
    std::string restFrame;     // shown when the clip ends; none: the first frame
    std::function<void(Transform&, float length)> motion;
  };
  std::vector<Clip> clips;

  // Plays a clip from its start; an unknown name is logged and ignored.
  void PlayAnima(const std::string& name);
  void Stop();
  const std::string& curAnimaName() const { return current_; }
  bool IsPlaying() const { return playing_; }
  void Update() override;

 private:
  void show(const std::string& frame);
  const Clip* find(const std::string& name) const;

  std::string current_;
  float time_ = 0;
  bool playing_ = false;
};
