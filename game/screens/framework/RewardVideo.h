#pragma once
#include <functional>
#include <string>

class GameObject;
namespace ui {
class CanvasGroup;
}

// What every screen with a video button does around a rewarded video: it shows the live
// button while a video is ready and the greyed one while none is, starts the video for its
// place, and once the answer is paid, paces the adverts and tells every screen whether the
// next video is ready.
struct RewardVideo {
  static void ShowButtons(ui::CanvasGroup* live, ui::CanvasGroup* greyed, bool ready);
  // The button sound, then the video for `place` (its analytics name); `answered` is told
  // whether it was watched to the end.
  static void Play(const std::string& place, std::function<void(bool)> answered);
  // The end of every answer handler.
  static void Answered(bool completed);
  // A tap on the greyed button: the sound and the refusing wiggle.
  static void Refuse(GameObject* button);
};
