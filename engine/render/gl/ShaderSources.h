#pragma once
#include <string>

// GLSL of the renderer's shaders, found by name ("Lit", "Outline", "MyShader/EdgeEffectDepthNormal"…).
// Written in the common subset of GLSL 3.30 and GLSL ES 3.00: only the version line differs.
struct ShaderSource {
  const char* vertex;
  const char* fragment;
};

// None for an unknown name.
const ShaderSource* FindShaderSource(const std::string& name);
