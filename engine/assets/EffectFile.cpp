/*
 * Turns the text of an effect into EffectParams and samples its size and colour curves. Load finds
 * the file and hands its text to Parse, which splits it into lines and passes each line's first
 * word to ReadLine. The helpers report trouble by throwing; Parse catches that, logs it and
 * returns none, so a half-read effect is not handed out. Ranges are checked once after the last
 * line, since keys may come in any order. The curves are sorted last, which SizeAt and ColorAt
 * rely on.
 */
#include "engine/assets/EffectFile.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace {

float Number(std::istringstream& in) {
  std::string word;
  if (!(in >> word)) throw std::runtime_error("a number is missing");
  size_t used = 0;
  // stof stops at the first character it cannot use, so "1.5x" gives used = 3 of 4 and is refused.
  // Infinity and NaN are refused too; a NaN would pass the comparisons in Check.
  float v = std::stof(word, &used);
  if (used != word.size() || !std::isfinite(v)) throw std::runtime_error("'" + word + "' is not a number");
  return v;
}

glm::vec4 Colour(std::istringstream& in) {
  std::string word;
  in >> word;
  if (word.size() != 9 || word[0] != '#' || word.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    throw std::runtime_error("'" + word + "' is not a #rrggbbaa colour");
  auto channel = [&](int i) { return float(std::stoul(word.substr(size_t(1 + 2 * i), 2), nullptr, 16)) / 255.0f; };
  // Red, green and blue go from sRGB to linear, alpha is only scaled: #80808080 gives about 0.216
  // for the colours and 0.502 for alpha.
  auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  return {linear(channel(0)), linear(channel(1)), linear(channel(2)), channel(3)};
}

float LifeTime(std::istringstream& in) {
  float t = Number(in);
  if (t < 0 || t > 1) throw std::runtime_error("life time must be between 0 and 1");
  return t;
}

template <class T>
void SortKeys(std::vector<EffectParams::Key<T>>& keys) {
  // Stable, so keys with equal times keep their file order: the first ends the curve before that
  // time and the last starts the one after it, which makes a jump.
  std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.t < b.t; });
}

template <class T>
T Sample(const std::vector<EffectParams::Key<T>>& keys, float t, T fallback) {
  // Times outside the keys hold the nearest end value. Otherwise the first key at or after t
  // closes the span: with value 1 at 0 and 3 at 0.5, t = 0.25 gives f = 0.5 and the result 2.
  if (keys.empty()) return fallback;
  if (t <= keys.front().t) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].t) {
      float span = keys[i].t - keys[i - 1].t;
      float f = span > 0 ? (t - keys[i - 1].t) / span : 1;
      return keys[i - 1].value + (keys[i].value - keys[i - 1].value) * f;
    }
  return keys.back().value;
}

// Single settings are overwritten when a key repeats, while burst, size and color add an entry per
// line. Several numbers on a line are read in written order, which comma operators and braced
// lists guarantee and function arguments would not.
void ReadLine(EffectParams& e, const std::string& key, std::istringstream& in) {
  if (key == "duration") e.duration = Number(in);
  else if (key == "loop") e.loop = Number(in) != 0;
  else if (key == "rate") e.rate = Number(in);
  else if (key == "burst") {
    float time = Number(in);
    e.bursts.push_back({time, int(Number(in))});
  } else if (key == "max") e.maxParticles = int(Number(in));
  else if (key == "lifetime") e.lifetimeMin = Number(in), e.lifetimeMax = Number(in);
  else if (key == "shape") {
    std::string s;
    in >> s;
    if (s == "point") e.shape = EffectParams::Shape::Point;
    else if (s == "sphere") e.shape = EffectParams::Shape::Sphere, e.shapeRadius = Number(in);
    else if (s == "disc") e.shape = EffectParams::Shape::Disc, e.shapeRadius = Number(in);
    else if (s == "cone") e.shape = EffectParams::Shape::Cone, e.coneAngle = Number(in), e.shapeRadius = Number(in);
    else throw std::runtime_error("unknown shape '" + s + "'");
  } else if (key == "speed") e.speedMin = Number(in), e.speedMax = Number(in);
  else if (key == "gravity") e.gravity = {Number(in), Number(in), Number(in)};
  else if (key == "drag") e.drag = Number(in);
  else if (key == "space") {
    std::string s;
    in >> s;
    if (s != "world" && s != "local") throw std::runtime_error("space is world or local");
    e.worldSpace = s == "world";
  } else if (key == "size") {
    float t = LifeTime(in);
    e.size.push_back({t, Number(in)});
  } else if (key == "color") {
    float t = LifeTime(in);
    e.color.push_back({t, Colour(in)});
  } else if (key == "spin") e.spinMin = Number(in), e.spinMax = Number(in);
  else if (key == "sprite") in >> e.sprite;
  else if (key == "blend") {
    std::string s;
    in >> s;
    if (s != "alpha" && s != "additive") throw std::runtime_error("blend is alpha or additive");
    e.blend = s == "additive" ? EffectParams::Blend::Additive : EffectParams::Blend::Alpha;
  } else throw std::runtime_error("unknown key '" + key + "'");
  // A leftover word is an error, so a '#' remark cannot follow the values on the same line.
  std::string extra;
  if (in >> extra) throw std::runtime_error("unexpected '" + extra + "'");
}

void Check(const EffectParams& e) {
  if (e.duration <= 0) throw std::runtime_error("duration must be above 0");
  if (e.maxParticles <= 0 || e.maxParticles > 10000) throw std::runtime_error("max must be 1 to 10000");
  if (e.lifetimeMin <= 0 || e.lifetimeMax < e.lifetimeMin) throw std::runtime_error("lifetime must be 0 < min <= max");
  if (e.rate < 0 || e.speedMin > e.speedMax || e.spinMin > e.spinMax) throw std::runtime_error("a range is reversed");
  for (const auto& b : e.bursts)
    if (b.count < 0 || b.time < 0) throw std::runtime_error("a burst is negative");
}

}  // namespace

float EffectParams::SizeAt(float t) const { return Sample(size, t, 1.0f); }
glm::vec4 EffectParams::ColorAt(float t) const { return Sample(color, t, glm::vec4(1)); }

namespace EffectFile {

std::optional<EffectParams> Parse(const std::string& text, const std::string& source) {
  EffectParams e;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  try {
    while (std::getline(lines, line)) {
      ++number;
      std::istringstream in(line);
      std::string key;
      if ((in >> key) && key[0] != '#') ReadLine(e, key, in);  // '#' at the start: a comment line
    }
    // Zero drops the line number from the message, as Check's errors concern the whole effect.
    number = 0;
    Check(e);
  } catch (const std::exception& ex) {
    Log::Error("Effect " + source + (number ? " line " + std::to_string(number) : "") + ": " + ex.what());
    return std::nullopt;
  }
  SortKeys(e.size);
  SortKeys(e.color);
  return e;
}

std::optional<EffectParams> Load(const std::string& name) {
  auto file = Files::FindAsset("Effects/" + name, {".fx"});
  auto text = file ? Files::ReadText(*file) : std::nullopt;
  if (!text) {
    Log::Warning("Effect not found: " + name);
    return std::nullopt;
  }
  return Parse(*text, name);
}

}  // namespace EffectFile
