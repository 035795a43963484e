/*
 * Maps shape names to the functions that build them and provides small mesh parts for composing
 * shapes. A request looks its name up in one table and passes the parameters to the function found
 * there; the list of names comes from the same table, so the two can't disagree. Parameters are
 * stored as text and turned into colours or strings when a builder asks for them, with a fallback
 * for absent keys.
 */
#include "tools/meshbake/ItemShapes.h"

#include <functional>

#include "tools/meshbake/MeshKit.h"
#include "tools/meshbake/PixelFont.h"
#include "tools/meshbake/ShapeParts.h"

namespace {

using Builder = ItemShape (*)(const ShapeParams&);

// The table is built on the first call and then reused. A new shape needs only an entry here. Keys
// may differ from the function's name, as "car" does for ToyCar.
const std::map<std::string, Builder>& Builders() {
  static const std::map<std::string, Builder> builders = {
      {"apple", Apple},         {"citrus", Citrus},         {"pear", Pear},
      {"cherries", Cherries},   {"strawberry", Strawberry}, {"melon", Melon},
      {"banana", Banana},       {"plum", Plum},             {"peach", Peach},
      {"grapes", Grapes},       {"tomato", Tomato},         {"carrot", Carrot},
      {"pumpkin", Pumpkin},     {"cheese", Cheese},         {"egg", Egg},
      {"mushroom", Mushroom},   {"star", Star},             {"heart", Heart},
      {"gem", Gem},             {"coin", Coin},             {"button", Button},
      {"donut", Donut},         {"candy", Candy},           {"lollipop", Lollipop},
      {"icecream", IceCream},   {"macaron", Macaron},       {"dice", Dice},
      {"block", Block},         {"car", ToyCar},            {"poolball", PoolBall},
      {"beachball", BeachBall}, {"tennisball", TennisBall}, {"crayon", Crayon},
      {"duck", Duck},           {"trafficcone", TrafficCone}, {"balloon", Balloon},
      {"present", Present},
  };
  return builders;
}

}  // namespace

// The fallback is parsed even when the key is set, because it is also handed to Hex together with
// the stored value.
glm::vec4 ShapeParams::Color(const std::string& key, const std::string& fallbackHex) const {
  auto it = values.find(key);
  glm::vec4 fallback = MeshKit::Hex(fallbackHex);
  return it == values.end() ? fallback : MeshKit::Hex(it->second, fallback);
}

// A key that is present with an empty value returns the empty text; only an absent key gives the
// fallback.
std::string ShapeParams::Text(const std::string& key, const std::string& fallback) const {
  auto it = values.find(key);
  return it == values.end() ? fallback : it->second;
}

std::optional<ItemShape> BuildItemShape(const std::string& shape, const ShapeParams& params) {
  auto it = Builders().find(shape);
  if (it == Builders().end()) return std::nullopt;
  return it->second(params);
}

// The map is sorted, so the names come out in alphabetical order.
std::vector<std::string> ItemShapeNames() {
  std::vector<std::string> names;
  for (auto& [name, builder] : Builders()) names.push_back(name);
  return names;
}

namespace ShapeParts {

using namespace MeshKit;

MeshData FacingDisc(float radius, float thickness, int segments, glm::vec4 color) {
  return Transformed(Cylinder(radius, thickness, segments, color),
                     Place({0, 0, thickness * 0.5f}, {-90, 0, 0}));
}

// Builds one box per lit font pixel, centred on the origin in x and y. Empty text adds no boxes
// and returns an empty mesh.
MeshData PixelText(const std::string& text, float pixel, float depth, glm::vec4 color) {
  MeshData m;
  // Characters are kWidth + 1 pixels apart, and the final -1 removes the gap after the last one so
  // that the text is centred exactly.
  float width = float(text.size() * (PixelFont::kWidth + 1) - 1) * pixel;
  float height = float(PixelFont::kHeight) * pixel;
  for (size_t i = 0; i < text.size(); ++i)
    for (int y = 0; y < PixelFont::kHeight; ++y)
      for (int x = 0; x < PixelFont::kWidth; ++x) {
        if (!PixelFont::Pixel(text[i], x, y)) continue;
        // The added 0.5 aims at the middle of a pixel. y is subtracted because font row 0 is the
        // top row.
        glm::vec3 at{-width * 0.5f + (float(i * (PixelFont::kWidth + 1) + size_t(x)) + 0.5f) * pixel,
                     height * 0.5f - (float(y) + 0.5f) * pixel, -depth * 0.5f};
        // Boxes are 2% larger than their spacing, so neighbours overlap slightly and show no
        // seams.
        Append(m, Transformed(Box({pixel * 1.02f, pixel * 1.02f, depth}, color), Place(at)));
      }
  return m;
}

MeshData Leaf(float length, glm::vec4 color) {
  MeshData leaf = Sphere(0.5f, 10, 6, color);
  // The sphere is one unit across, so the scale factors are the leaf's size: length 2 gives 2 x
  // 0.24 x 0.9. The shift by half the length puts one tip at the origin, where the leaf can be
  // attached.
  Transform(leaf, Place({length * 0.5f, 0, 0}, {0, 0, 0}, {length, length * 0.12f, length * 0.45f}));
  return leaf;
}

MeshData Stem(float radius, float height, glm::vec4 color) {
  // The profile starts and ends at radius 0, which closes both ends; the top is 80% as wide as the
  // base.
  return Lathe({{0, 0}, {radius, 0}, {radius * 0.8f, height}, {0, height}}, 6, color);
}

}  // namespace ShapeParts
