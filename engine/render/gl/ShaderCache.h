#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/render/gl/ShaderProgram.h"

// Programs by shader name and keyword set, compiled on first use. Keywords become #defines.
// An unknown or broken shader is logged once and drawn with "Lit" (or not at all if that fails).
class ShaderCache {
 public:
  ShaderProgram* Get(const std::string& name, const std::set<std::string>& keywords = {});

 private:
  std::map<std::string, std::unique_ptr<ShaderProgram>> programs_;
};
