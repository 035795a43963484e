/*
 * Hooks the outline effect onto the Camera of its own object while the component is enabled,
 * asking that camera for the depth-and-identity picture. On each render it copies the current
 * field values into the material before the blit, so changes made at run time show on the next
 * frame.
 */
#include "game/field/EdgeEffectDepthNormal.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

// The scale goes in whole steps and stays at 1 or more: a 1280-pixel view gives round(1.78) = 2,
// so a sampleRange of 1 draws 2 pixels. A height of 0, passed when there is no camera, gives
// sampleRange itself.
float EdgeEffectDepthNormal::LineWidth(float viewHeight) const {
  return float(sampleRange) * std::max(1.0f, std::round(viewHeight / kLineReferenceHeight));
}

void EdgeEffectDepthNormal::OnEnable() {
  if (Camera* cam = gameObject().GetComponent<Camera>()) {
    cam->depthTextureMode |= kDepthTextureDepthIds;
    cam->AddImageEffect(this);
  }
}

void EdgeEffectDepthNormal::OnDisable() {
  if (Camera* cam = gameObject().GetComponent<Camera>()) {
    cam->depthTextureMode = kDepthTextureNone;
    cam->RemoveImageEffect(this);
  }
}

void EdgeEffectDepthNormal::OnRenderImage(ImageEffectContext& context) {
  Camera* cam = gameObject().GetComponent<Camera>();
  edgeEffectMaterial.SetColor("_EdgeColor", edgeColor);
  edgeEffectMaterial.SetColor("_NonEdgeColor", nonEdgeColor);
  edgeEffectMaterial.SetFloat("_SampleRange", LineWidth(cam ? cam->pixelRect().w : 0));
  edgeEffectMaterial.SetFloat("_NormalDiffThreshold", normalDiffThreshold);
  edgeEffectMaterial.SetFloat("_DepthDiffThreshold", depthDiffThreshold);
  edgeEffectMaterial.SetFloat("_EffectPercentage", EffectPercentage);
  edgeEffectMaterial.SetVector("_SceneryClipMin", glm::vec4(sceneryClipMin, 0));
  edgeEffectMaterial.SetVector("_SceneryClipMax", glm::vec4(sceneryClipMax, 0));
  context.Blit(edgeEffectMaterial);
}
