/*
 * Turns a shader name and keyword set into a linked program, built on the first request and found
 * in the map afterwards.
 */
#include "engine/render/gl/ShaderCache.h"

#include "engine/core/Log.h"
#include "engine/render/gl/ShaderSources.h"

namespace {

const char* kVersion = "#version 330 core\n";

}  // namespace

ShaderProgram* ShaderCache::Get(const std::string& name, const std::set<std::string>& keywords) {
  std::string key = name;
  std::string defines;
  for (const std::string& k : keywords) {
    // The set iterates in sorted order, so Lit with B and A always gives the key "Lit A B".
    key += " " + k;
    defines += "#define " + k + " 1\n";
  }
  auto it = programs_.find(key);
  if (it == programs_.end()) {
    const ShaderSource* source = FindShaderSource(name);
    std::unique_ptr<ShaderProgram> program;
    if (!source) Log::Warning("Shader " + name + " not found; drawing with Lit");
    else {
      std::string prelude = std::string(kVersion) + defines;
      program = std::make_unique<ShaderProgram>(name, prelude + source->vertex, prelude + source->fragment);
      if (!program->valid()) program.reset();
    }
    // A failure is stored as null too, so it is neither rebuilt nor logged again.
    it = programs_.emplace(key, std::move(program)).first;
  }
  if (it->second) return it->second.get();
  return name == "Lit" ? nullptr : Get("Lit");
}
