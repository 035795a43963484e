#pragma once
#include <glm/mat4x4.hpp>
#include <string>
#include <unordered_map>

#include "engine/render/gl/GL.h"

// A linked GL program with its uniform locations looked up once by name.
class ShaderProgram {
 public:
  // Zero id (and a log line) when compiling or linking fails.
  ShaderProgram(const std::string& name, const std::string& vertex, const std::string& fragment);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  bool valid() const { return id_ != 0; }
  void Use() const { gl::UseProgram(id_); }
  GLint Location(const std::string& uniform);
  bool Has(const std::string& uniform) { return Location(uniform) >= 0; }

  void Set(const std::string& uniform, int value);
  void Set(const std::string& uniform, float value);
  void Set(const std::string& uniform, const glm::vec2& value);
  void Set(const std::string& uniform, const glm::vec3& value);
  void Set(const std::string& uniform, const glm::vec4& value);
  void Set(const std::string& uniform, const glm::mat4& value);

 private:
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};
