#pragma once
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>

struct Image;

// How a surface is drawn: a shader by name, a colour, a texture, named properties and keywords.
// Renderers share materials by pointer; changing one changes every object that uses it.
// Shaders: "Lit" (default), "Unlit", "Outline" (an inverted hull drawn around the object,
// property "_OutlineWidth" in pixels), "Particles", "MyShader/EdgeEffectDepthNormal"; for UI
// graphics "UI/Spotlight" (vector "_Center" and float "_Silder", in layout units).
class Material {
 public:
  explicit Material(std::string shader = "Lit", std::string name = "");

  std::string name;
  std::string shader;
  glm::vec4 color{1};
  std::shared_ptr<const Image> mainTexture;
  bool enableInstancing = false;  // objects of this material are drawn together
  int renderQueue = 2000;         // below 2500 opaque, from 2500 on after the opaque objects

  void SetFloat(const std::string& property, float value) { floats_[property] = value; }
  float GetFloat(const std::string& property, float fallback = 0) const;
  bool HasFloat(const std::string& property) const { return floats_.count(property) != 0; }
  void SetColor(const std::string& property, const glm::vec4& value);
  glm::vec4 GetColor(const std::string& property, const glm::vec4& fallback = glm::vec4(1)) const;
  void SetVector(const std::string& property, const glm::vec4& value) { vectors_[property] = value; }
  glm::vec4 GetVector(const std::string& property, const glm::vec4& fallback = glm::vec4(0)) const;
  void SetInt(const std::string& property, int value) { SetFloat(property, float(value)); }
  void SetTexture(const std::string& property, std::shared_ptr<const Image> texture);
  std::shared_ptr<const Image> GetTexture(const std::string& property) const;

  void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
  void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
  bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) != 0; }
  const std::set<std::string>& keywords() const { return keywords_; }

  const std::map<std::string, float>& floats() const { return floats_; }
  const std::map<std::string, glm::vec4>& vectors() const { return vectors_; }
  const std::map<std::string, std::shared_ptr<const Image>>& textures() const { return textures_; }

 private:
  std::map<std::string, float> floats_;
  std::map<std::string, glm::vec4> vectors_;
  std::map<std::string, std::shared_ptr<const Image>> textures_;
  std::set<std::string> keywords_;
};
