/*
 * Reads animation clips from line-based text and finds them by name. Each line adds to what came
 * before it: curves and events go to the latest clip, keys to that clip's latest curve, so the
 * order of lines matters. Lines that do not parse are logged and skipped. At the end the keys and
 * events are sorted, and the clips become shared, read-only objects.
 */
#include "engine/anim/ClipLibrary.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

bool parseWrap(const std::string& word, WrapMode& wrap) {
  if (word == "once") wrap = WrapMode::Once;
  else if (word == "loop") wrap = WrapMode::Loop;
  else if (word == "pingpong") wrap = WrapMode::PingPong;
  else return false;
  return true;
}

bool parseProperty(const std::string& word, TransformCurve::Property& property) {
  using P = TransformCurve::Property;
  if (word == "position") property = P::Position;
  else if (word == "rotation") property = P::Rotation;
  else if (word == "scale") property = P::Scale;
  else return false;
  return true;
}

// Reads one line into the clip being built; false when it does not parse.
bool parseLine(std::istringstream& in, const std::string& head, std::vector<AnimationClip>& clips) {
  if (head == "clip") {
    AnimationClip clip;
    // The wrap word is optional: at the end of the line the read leaves this default untouched.
    std::string wrap = "once";
    if (!(in >> clip.name >> clip.length) || clip.length < 0) return false;
    in >> wrap;
    if (!parseWrap(wrap, clip.wrapMode)) return false;
    clips.push_back(std::move(clip));
    return true;
  }
  if (clips.empty()) return false;
  AnimationClip& clip = clips.back();
  if (head == "curve") {
    TransformCurve curve;
    std::string property, interpolation = "linear";
    if (!(in >> curve.path >> property) || !parseProperty(property, curve.property)) return false;
    // A path read as a word cannot be empty, so a dot stands for the object itself.
    if (curve.path == ".") curve.path.clear();
    in >> interpolation;
    if (interpolation == "step") curve.interpolation = TransformCurve::Interpolation::Step;
    else if (interpolation != "linear") return false;
    clip.curves.push_back(std::move(curve));
    return true;
  }
  if (head == "event") {
    AnimationEvent event;
    if (!(in >> event.time >> event.function)) return false;
    clip.events.push_back(std::move(event));
    return true;
  }
  // Any other first word must be the time of a key: "0.5 0 90 0" adds the value (0, 90, 0) at 0.5
  // to the latest curve.
  if (clip.curves.empty()) return false;
  TransformCurve::Key key;
  std::istringstream number(head);
  if (!(number >> key.time) || !(in >> key.value.x >> key.value.y >> key.value.z)) return false;
  clip.curves.back().keys.push_back(key);
  return true;
}

void sortByTime(AnimationClip& clip) {
  auto byTime = [](auto& a, auto& b) { return a.time < b.time; };
  // Evaluate's binary search and the firing order of events need rising times, whatever order the
  // text has. The stable sort keeps equal times in text order, so two keys at one time make a jump
  // from the first value to the second.
  std::stable_sort(clip.events.begin(), clip.events.end(), byTime);
  for (TransformCurve& c : clip.curves) std::stable_sort(c.keys.begin(), c.keys.end(), byTime);
}

}  // namespace

// When two clips share a name, the earlier one in the text is found.
std::shared_ptr<const AnimationClip> ClipLibrary::Find(std::string_view name) const {
  for (auto& clip : clips)
    if (clip->name == name) return clip;
  return nullptr;
}

ClipLibrary ParseClipLibrary(std::string_view text, const std::string& source) {
  std::vector<AnimationClip> clips;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    line = line.substr(0, line.find('#'));
    std::istringstream in(line);
    std::string head;
    // Blank lines and lines holding only a comment are passed over without a warning.
    if (!(in >> head)) continue;
    if (!parseLine(in, head, clips)) Log::Warning(source + ":" + std::to_string(number) + ": cannot read \"" + line + "\"");
  }
  ClipLibrary library;
  for (AnimationClip& clip : clips) {
    sortByTime(clip);
    library.clips.push_back(std::make_shared<const AnimationClip>(std::move(clip)));
  }
  return library;
}

std::shared_ptr<const ClipLibrary> LoadClipLibrary(const std::string& path) {
  const TextAsset* text = Resources::Load<TextAsset>(path);
  if (!text) {
    Log::Warning("Animation file " + path + " not found");
    // A missing file gives an empty library, not null, so Find can be called on the result either
    // way.
    return std::make_shared<const ClipLibrary>();
  }
  return std::make_shared<const ClipLibrary>(ParseClipLibrary(text->text, path));
}
