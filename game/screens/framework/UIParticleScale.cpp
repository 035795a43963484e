/*
 * Scales effects from the sizes recorded in Awake, so effects must already be below this object by
 * then. A 1080 by 2400 screen has an aspect of 0.45 and gets 0.45 / 0.5625 = 0.8.
 */
#include "game/screens/framework/UIParticleScale.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "game/screens/framework/UIParticleFx.h"

void UIParticleScale::Awake() {
  scaleDatas.clear();
  for (UIParticleFx* fx : gameObject().GetComponentsInChildren<UIParticleFx>(true))
    scaleDatas.push_back({&fx->transform(), fx->transform().localScale()});
}

void UIParticleScale::Start() {
  float a = float(Screen::width) / float(Screen::height);
  float k = a < ReferenceAspect ? a / ReferenceAspect : 1.0f;
  for (const ScaleData& d : scaleDatas)
    if (d.transform) d.transform->SetLocalScale(d.beginScale * k);
}
