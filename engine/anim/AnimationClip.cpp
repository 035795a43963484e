/*
 * Poses an object at a given time: each curve finds its target by path and writes one local
 * property, and curves without a target are skipped.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/core/Transform.h"

glm::vec3 TransformCurve::Evaluate(float time) const {
  if (keys.empty()) return glm::vec3(property == Property::Scale ? 1.f : 0.f);
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The range checks above leave a key on both sides, with a.time <= time < b.time, so the
  // division is never by zero. Keys at 1 and 3 with time 1.5 give u = 0.25.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  const Key& a = *(next - 1);
  const Key& b = *next;
  if (interpolation == Interpolation::Step) return a.value;
  float u = (time - a.time) / (b.time - a.time);
  if (property != Property::Rotation) return glm::mix(a.value, b.value, u);
  // Through quaternions, 350 to 10 degrees turns 20, not 340.
  return QuatToEuler(glm::slerp(EulerToQuat(a.value), EulerToQuat(b.value), u));
}

void AnimationClip::Sample(Transform& root, float time) const {
  for (const TransformCurve& curve : curves) {
    Transform* target = curve.path.empty() ? &root : root.Find(curve.path);
    if (!target) continue;
    glm::vec3 v = curve.Evaluate(time);
    switch (curve.property) {
      case TransformCurve::Property::Position: target->SetLocalPosition(v); break;
      case TransformCurve::Property::Rotation: target->SetLocalEulerAngles(v); break;
      case TransformCurve::Property::Scale: target->SetLocalScale(v); break;
    }
  }
}
