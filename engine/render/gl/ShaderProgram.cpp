/*
 * Compiles a vertex and a fragment source, links them into one GL program and sets its uniforms by
 * name. A failure in either step is logged and leaves the id at zero. The setters find their
 * uniform through Location, which remembers GL's answers, and write to the program in use, so
 * Use() has to come before Set().
 */
#include "engine/render/gl/ShaderProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/core/Log.h"

namespace {

GLuint compile(const std::string& name, GLenum stage, const std::string& source) {
  GLuint shader = gl::CreateShader(stage);
  const char* text = source.c_str();
  gl::ShaderSource(shader, 1, &text, nullptr);
  gl::CompileShader(shader);
  GLint ok = 0;
  gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[2048] = {};
    gl::GetShaderInfoLog(shader, sizeof info, nullptr, info);
    Log::Error("Shader " + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + ": " + info);
    gl::DeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(const std::string& name, const std::string& vertex, const std::string& fragment) {
  GLuint vs = compile(name, GL_VERTEX_SHADER, vertex);
  GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragment);
  // Both stages are compiled before this test, so one attempt logs the errors of both.
  if (vs && fs) {
    id_ = gl::CreateProgram();
    gl::AttachShader(id_, vs);
    gl::AttachShader(id_, fs);
    gl::LinkProgram(id_);
    GLint ok = 0;
    gl::GetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
      char info[2048] = {};
      gl::GetProgramInfoLog(id_, sizeof info, nullptr, info);
      Log::Error("Shader " + name + " does not link: " + info);
      gl::DeleteProgram(id_);
      id_ = 0;
    }
  }
  // A linked program keeps its attached shaders: GL only marks them here and frees them with the
  // program. A stage whose partner failed is freed at once.
  if (vs) gl::DeleteShader(vs);
  if (fs) gl::DeleteShader(fs);
}

ShaderProgram::~ShaderProgram() {
  if (id_) gl::DeleteProgram(id_);
}

GLint ShaderProgram::Location(const std::string& uniform) {
  auto it = locations_.find(uniform);
  if (it != locations_.end()) return it->second;
  // The -1 for a name that is not an active uniform is cached as well.
  GLint location = id_ ? gl::GetUniformLocation(id_, uniform.c_str()) : -1;
  locations_.emplace(uniform, location);
  return location;
}

void ShaderProgram::Set(const std::string& u, int v) {
  // Location 0 is a real uniform, hence >= 0; one that this variant lacks is skipped silently.
  if (GLint l = Location(u); l >= 0) gl::Uniform1i(l, v);
}
void ShaderProgram::Set(const std::string& u, float v) {
  if (GLint l = Location(u); l >= 0) gl::Uniform1f(l, v);
}
void ShaderProgram::Set(const std::string& u, const glm::vec2& v) {
  if (GLint l = Location(u); l >= 0) gl::Uniform2f(l, v.x, v.y);
}
void ShaderProgram::Set(const std::string& u, const glm::vec3& v) {
  if (GLint l = Location(u); l >= 0) gl::Uniform3f(l, v.x, v.y, v.z);
}
void ShaderProgram::Set(const std::string& u, const glm::vec4& v) {
  if (GLint l = Location(u); l >= 0) gl::Uniform4f(l, v.x, v.y, v.z, v.w);
}
void ShaderProgram::Set(const std::string& u, const glm::mat4& v) {
  // No transpose: glm stores matrices column by column, as GL reads them.
  if (GLint l = Location(u); l >= 0) gl::UniformMatrix4fv(l, 1, GL_FALSE, glm::value_ptr(v));
}
