#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

// The clips of one animation file under assets/Anim/. The text reads, one item a line
// ('#' starts a comment):
//   clip <name> <length> [once|loop|pingpong]
//   curve <path|.> <position|rotation|scale> [linear|step]
//   <time> <x> <y> <z>            a key of the curve above (rotation in Euler degrees)
//   event <time> <function>
struct ClipLibrary {
  std::vector<std::shared_ptr<const AnimationClip>> clips;

  std::shared_ptr<const AnimationClip> Find(std::string_view name) const;
};

// Lines that do not parse are logged with their number and skipped.
ClipLibrary ParseClipLibrary(std::string_view text, const std::string& source);
// "Anim/Ball" -> assets/Anim/Ball.txt; an empty library (and a log line) when missing.
std::shared_ptr<const ClipLibrary> LoadClipLibrary(const std::string& path);
