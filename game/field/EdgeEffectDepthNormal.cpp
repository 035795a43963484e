#include "game/field/EdgeEffectDepthNormal.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void EdgeEffectDepthNormal::OnEnable() {
  if (Camera* cam = gameObject().GetComponent<Camera>()) {
    cam->depthTextureMode |= kDepthTextureDepthNormals;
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
  edgeEffectMaterial.SetColor("_EdgeColor", edgeColor);
  edgeEffectMaterial.SetColor("_NonEdgeColor", nonEdgeColor);
  edgeEffectMaterial.SetFloat("_SampleRange", float(sampleRange));
  edgeEffectMaterial.SetFloat("_NormalDiffThreshold", normalDiffThreshold);
  edgeEffectMaterial.SetFloat("_DepthDiffThreshold", depthDiffThreshold);
  edgeEffectMaterial.SetFloat("_EffectPercentage", EffectPercentage);
  context.Blit(edgeEffectMaterial);
}
