#pragma once

// Easing curves by their usual names. Tweens without an easing use OutQuad.
enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InSine, OutSine, InOutSine,
  InBack, OutBack, InOutBack,
  OutBounce,
  OutElastic,
};

float EaseValue(Ease ease, float t);  // t in [0, 1]
