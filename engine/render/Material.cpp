/*
 * Stores and looks up a material's named properties. Two names are special: "_Color" and
 * "_MainTex" go to the public fields color and mainTexture, so SetColor and SetTexture never put
 * them in the maps. Other colours share one map with plain vectors.
 */
#include "engine/render/Material.h"

Material::Material(std::string shaderName, std::string materialName)
    : name(std::move(materialName)), shader(std::move(shaderName)) {}

float Material::GetFloat(const std::string& property, float fallback) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? fallback : it->second;
}

// "_Color" is the main colour, as shaders name it.
void Material::SetColor(const std::string& property, const glm::vec4& value) {
  if (property == "_Color") color = value;
  else vectors_[property] = value;
}

glm::vec4 Material::GetColor(const std::string& property, const glm::vec4& fallback) const {
  if (property == "_Color") return color;
  return GetVector(property, fallback);
}

// Reads the map only, so asking for "_Color" here does not give the color field; GetColor does
// that.
glm::vec4 Material::GetVector(const std::string& property, const glm::vec4& fallback) const {
  auto it = vectors_.find(property);
  return it == vectors_.end() ? fallback : it->second;
}

void Material::SetTexture(const std::string& property, std::shared_ptr<const Image> texture) {
  if (property == "_MainTex") mainTexture = std::move(texture);
  else textures_[property] = std::move(texture);
}

// Null when the property was never set.
std::shared_ptr<const Image> Material::GetTexture(const std::string& property) const {
  if (property == "_MainTex") return mainTexture;
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}
