/*
 * Builds the field models from primitive shapes and hands them out as a list of recipes.
 * FieldPieces only records a path, the text the piece depends on and a function for each; the
 * geometry is made when a caller runs build. Every builder appends coloured parts to one mesh,
 * passes it through Model to be finished within a budget, and then adds collider parts and, for
 * some pieces, anchors in the same space. Boxes, floors, walls and the ball's materials take their
 * colours from the container rows, while the magnet, bomb and gift have fixed ones.
 */
#include "tools/meshbake/FieldPieces.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "tools/meshbake/HullBuilder.h"
#include "tools/meshbake/MeshFinish.h"
#include "tools/meshbake/MeshKit.h"
#include "tools/meshbake/ShapeParts.h"

using namespace MeshKit;

namespace {

// BoxSlotPosition divides by kSlots - 1, so this must stay at 2 or more.
constexpr int kSlots = 7;
constexpr float kRowWidth = 5.0f;

// A key absent from the row falls back to white.
glm::vec4 StyleColor(const ContainerRow& box, const std::string& key) {
  auto it = box.colors.find(key);
  return it == box.colors.end() ? glm::vec4(1) : Hex(it->second);
}

// The size is the full edge length, as for RoundedBox, so a visible part and its collider can
// share the same numbers.
ColliderPart BoxPart(glm::vec3 center, glm::vec3 size) {
  ColliderPart part;
  part.kind = ColliderPart::Kind::Box;
  part.center = center;
  part.size = size;
  return part;
}

// Callers pass the finished mesh, so the hull follows the vertices that are really drawn.
ColliderPart HullOf(const MeshData& mesh) {
  std::vector<glm::vec3> points;
  for (const MeshVertex& v : mesh.vertices) points.push_back(v.position);
  return HullBuilder::BuildHull(points);
}

// The one material is white because the colours are carried by the vertices. BuildBallHalf
// replaces it afterwards.
ModelAsset Model(const MeshData& soup, const std::string& name, size_t budget, float crease = 50.0f) {
  ModelAsset model;
  model.mesh = MeshFinish::Finish(soup, budget, crease);
  model.mesh.name = name;
  model.materials.push_back({name, glm::vec4(1), 0.3f});
  return model;
}

// A row of small shapes along the back wall, one look per style.
MeshData BoxDecoration(int style, glm::vec4 trim, glm::vec4 body) {
  // Nine pieces 0.7 apart run from x = -2.8 to 2.8, centred near the top edge of the back wall,
  // which ends at y = 0.59.
  MeshData m;
  for (int i = 0; i < 9; ++i) {
    float x = -2.8f + 0.7f * float(i);
    glm::vec3 at{x, 0.62f, 0.6f};
    MeshData piece;
    // Styles repeat after eight: style 8 looks like style 0, and a remainder of 7 takes the
    // default. Case 0 moves its bar down and forward onto the wall's front face instead of the top
    // edge.
    switch (style % 8) {
      case 0: piece = Transformed(RoundedBox({0.5f, 0.06f, 0.06f}, 0.02f, 1, Shade(body, 0.8f)), Place(at + glm::vec3(0, -0.25f, -0.08f))); break;
      case 1: piece = Transformed(Sphere(0.09f, 10, 6, i % 2 ? trim : Hex("#ffe04a")), Place(at)); break;
      case 2: piece = Transformed(Torus(0.09f, 0.035f, 12, 6, trim), Place(at, {90, 0, 0})); break;
      case 3: piece = Transformed(ShapeParts::Leaf(0.26f, Shade(body, 1.2f)), Place(at, {0, 0, 35})); break;
      case 4: piece = Transformed(Extrude(StarOutline(8, 0.12f, 0.07f), 0.05f, 0.01f, 1, trim, trim), Place(at)); break;
      case 5: piece = Transformed(Cone(0.07f, 0.16f, 6, trim), Place(at + glm::vec3(0, -0.04f, 0))); break;
      case 6: piece = Transformed(Sphere(0.11f, 10, 6, Hex("#ffffff")), Place(at, {0, 0, 0}, {1.4f, 0.6f, 1})); break;
      default: piece = Transformed(Extrude(StarOutline(4, 0.1f, 0.04f), 0.04f, 0.01f, 1, trim, trim), Place(at)); break;
    }
    Append(m, piece);
  }
  return m;
}

// The low variant drops the rounding and the decoration and gets a tenth of the budget, but keeps
// the same dimensions, anchors and collider, so either can stand in for the other.
std::optional<ModelAsset> BuildBox(const ContainerRow& box, int style, bool low) {
  glm::vec4 body = StyleColor(box, "Body"), trim = StyleColor(box, "Trim"), slot = StyleColor(box, "Slot");
  float r = low ? 0.0f : 0.05f;
  int steps = low ? 1 : 3;
  MeshData m = Transformed(RoundedBox({6.3f, 0.12f, 1.3f}, r, steps, body), Place({0, 0, 0}));
  // The front wall is lower than the back one. All four walls start at y = 0.03, inside the floor
  // slab whose top is at 0.06, so no gap shows at the joint.
  Append(m, Transformed(RoundedBox({6.3f, 0.26f, 0.14f}, r, steps, body), Place({0, 0.16f, -0.58f})));
  Append(m, Transformed(RoundedBox({6.3f, 0.56f, 0.14f}, r, steps, body), Place({0, 0.31f, 0.58f})));
  for (float x : {-3.08f, 3.08f}) Append(m, Transformed(RoundedBox({0.14f, 0.4f, 1.3f}, r, steps, body), Place({x, 0.23f, 0})));
  // The trim strips cap the front and back walls, whose tops are at 0.29 and 0.59.
  Append(m, Transformed(RoundedBox({6.4f, 0.07f, 0.2f}, low ? 0.0f : 0.03f, steps, trim), Place({0, 0.3f, -0.58f})));
  Append(m, Transformed(RoundedBox({6.4f, 0.07f, 0.2f}, low ? 0.0f : 0.03f, steps, trim), Place({0, 0.6f, 0.58f})));
  for (int i = 0; i < kSlots; ++i) {
    glm::vec3 at = BoxSlotPosition(i);
    // Taking x from BoxSlotPosition keeps each well under its anchor. The disc is laid flat at
    // 0.065, just clear of the floor's top at 0.06, or the slab would hide it.
    MeshData well = Transformed(ShapeParts::FacingDisc(0.36f, 0.01f, low ? 8 : 24, slot), Place({at.x, 0.065f, 0}, {90, 0, 0}));
    Append(m, well);
  }
  if (!low) Append(m, BoxDecoration(style, trim, body));
  ModelAsset model = Model(m, box.name + (low ? "_low" : ""), low ? 600 : 6000);
  for (int i = 0; i < kSlots; ++i) model.anchors.push_back({"Slot" + std::to_string(i), BoxSlotPosition(i), {1, 0, 0, 0}});
  // These repeat the centres and sizes of the floor and the four walls above, so change both
  // together. Trim, wells and decoration have no collider.
  model.collider.parts = {BoxPart({0, 0, 0}, {6.3f, 0.12f, 1.3f}), BoxPart({0, 0.16f, -0.58f}, {6.3f, 0.26f, 0.14f}),
                          BoxPart({0, 0.31f, 0.58f}, {6.3f, 0.56f, 0.14f}), BoxPart({-3.08f, 0.23f, 0}, {0.14f, 0.4f, 1.3f}),
                          BoxPart({3.08f, 0.23f, 0}, {0.14f, 0.4f, 1.3f})};
  return model;
}

constexpr float kBallRadius = 1.2f;

// One half of the spawn ball: white shell (tinted by the theme's material) and a grey rim.
std::optional<ModelAsset> BuildBallHalf(const std::vector<ContainerRow>& boxes, bool top) {
  // The profile climbs a quarter circle from the rim to the pole in ten steps of 9 degrees.
  std::vector<glm::vec2> profile;
  for (int i = 0; i <= 10; ++i) {
    float t = glm::half_pi<float>() * float(i) / 10.0f;
    profile.push_back({kBallRadius * std::cos(t), kBallRadius * std::sin(t)});
  }
  // Adds a narrow lip inside the rim at y = 0. It becomes band 0 and the first arc step band 1,
  // which are the two bands painted as rim below.
  profile.insert(profile.begin(), {kBallRadius * 0.96f, 0.0f});
  glm::vec4 shell(1), rim(0.62f, 0.62f, 0.66f, 1);
  MeshData m = Lathe(profile, 32, [&](int band, float) { return band <= 1 ? rim : shell; });
  Append(m, Transformed(Torus(kBallRadius, 0.06f, 32, 6, rim), Place({0, 0.06f, 0})));
  if (top) Append(m, Transformed(Cylinder(0.22f, 0.1f, 16, rim), Place({0, kBallRadius - 0.02f, 0})));
  // The lower half is the upper one turned about x. Turning it, unlike mirroring, keeps the
  // triangles facing outward, and doing it before the anchors are added leaves Hinge at +z for
  // both halves.
  if (!top) Transform(m, Place({0, 0, 0}, {180, 0, 0}));
  ModelAsset model = Model(m, top ? "BallTop" : "BallBottom", 3000);
  // Swaps the single white material for one per container row, in row order.
  model.materials.clear();
  for (const ContainerRow& box : boxes) model.materials.push_back({"Ball_" + box.name, StyleColor(box, "BallA"), 0.6f});
  model.anchors.push_back({"Hinge", {0, 0, kBallRadius}, {1, 0, 0, 0}});
  model.anchors.push_back({"Spout", {0, 0, 0}, {1, 0, 0, 0}});
  model.collider.parts.push_back(HullOf(model.mesh));
  return model;
}

std::optional<ModelAsset> BuildMagnet() {
  glm::vec4 red = Hex("#e0281e"), steel = Hex("#d8dce4");
  std::vector<glm::vec3> path;
  // The path goes up the left leg, over the arc and down the right leg.
  for (int i = 0; i <= 4; ++i) path.push_back({-0.6f, -0.6f + 0.15f * float(i), 0});
  // The arc skips i = 0 and i = 16 because the legs already supply those points, and repeating
  // them would give the tube segments of zero length. At i = 8 the angle is 90 degrees, the top of
  // the bend at (0, 0.6).
  for (int i = 1; i < 16; ++i) {
    float a = glm::pi<float>() * (1.0f - float(i) / 16.0f);
    path.push_back({0.6f * std::cos(a), 0.6f * std::sin(a), 0});
  }
  for (int i = 0; i <= 4; ++i) path.push_back({0.6f, 0.0f - 0.15f * float(i), 0});
  MeshData m = Tube(path, [](float) { return 0.2f; }, 12, red);
  for (float x : {-0.6f, 0.6f}) Append(m, Transformed(Cylinder(0.205f, 0.22f, 12, steel), Place({x, -0.82f, 0})));
  ModelAsset model = Model(m, "Magnet", 2000);
  // A three by three grid of anchors below the poles, numbered row by row: Point5 is row 1, column
  // 2, at (0.7, -1.9).
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      model.anchors.push_back({"Point" + std::to_string(row * 3 + col), {-0.7f + 0.7f * float(col), -1.25f - 0.65f * float(row), 0}, {1, 0, 0, 0}});
  model.collider.parts.push_back(HullOf(model.mesh));
  return model;
}

std::optional<ModelAsset> BuildBomb() {
  glm::vec4 black = Hex("#26262e"), metal = Hex("#8a8a96"), fuse = Hex("#a07040"), spark = Hex("#ffc21a");
  MeshData m = Sphere(0.3f, 20, 12, black);
  // Painted before the other parts are appended, so the highlight touches the sphere alone. It is
  // brightest toward -x, +y, -z, where the sum reaches 0.3 * 1.73 = 0.52 and the shade 1.32; the
  // far side stays at 0.9.
  Paint(m, [](glm::vec3 p, glm::vec4 c) { return Shade(c, 0.9f + 0.8f * std::max(0.0f, -p.x - p.z + p.y) ); });
  Append(m, Transformed(Cylinder(0.1f, 0.1f, 12, metal), Place({0, 0.26f, 0})));
  std::vector<glm::vec3> path;
  for (int i = 0; i <= 8; ++i) {
    float t = float(i) / 8.0f;
    path.push_back({0.12f * std::sin(t * 2.0f), 0.34f + 0.14f * t, -0.03f * t});
  }
  Append(m, Tube(path, [](float) { return 0.025f; }, 5, fuse));
  // Placed at the end of the fuse path, so the spark follows if the curve is changed.
  Append(m, Transformed(Extrude(StarOutline(6, 0.08f, 0.035f), 0.03f, 0.005f, 1, spark, spark), Place(path.back())));
  ModelAsset model = Model(m, "Bomb", 1500);
  model.collider.parts.push_back(HullOf(model.mesh));
  return model;
}

std::optional<ModelAsset> BuildFloor(const ContainerRow& box) {
  glm::vec4 floor = StyleColor(box, "Floor"), accent = StyleColor(box, "FloorAccent");
  constexpr int kW = 10, kD = 16;
  MeshData m;
  for (int x = 0; x < kW; ++x)
    for (int z = 0; z < kD; ++z) {
      glm::vec4 c = (x + z) % 2 ? accent : floor;
      // Centres the tiles on the origin: x runs from -5 to 5 and z from -8 to 8.
      glm::vec3 a{float(x) - kW * 0.5f, 0, float(z) - kD * 0.5f};
      glm::vec3 b = a + glm::vec3(1, 0, 0), d = a + glm::vec3(0, 0, 1), e = a + glm::vec3(1, 0, 1);
      // The corner order makes both triangles of a tile face up; swapping two corners would turn
      // one over.
      AddTriangle(m, a, d, b, c);
      AddTriangle(m, b, d, e, c);
    }
  // The slab's top lies at -0.001, just under the tiles, so the two surfaces do not flicker
  // through each other. The collider ignores that offset and has its top at exactly 0.
  MeshData slab = Transformed(Box({float(kW), 0.2f, float(kD)}, Shade(floor, 0.8f)), Place({0, -0.101f, 0}));
  Append(m, slab);
  ModelAsset model = Model(m, "Floor_" + box.name, 1200, 30.0f);
  model.collider.parts.push_back(BoxPart({0, -0.1f, 0}, {float(kW), 0.2f, float(kD)}));
  return model;
}

std::optional<ModelAsset> BuildWall(const ContainerRow& box) {
  glm::vec4 wall = StyleColor(box, "Wall"), trim = StyleColor(box, "Trim");
  MeshData m = Transformed(RoundedBox({1.0f, 0.6f, 0.3f}, 0.06f, 3, wall), Place({0, 0.3f, 0}));
  Append(m, Transformed(RoundedBox({1.0f, 0.08f, 0.36f}, 0.03f, 2, trim), Place({0, 0.6f, 0})));
  ModelAsset model = Model(m, "Wall_" + box.name, 600);
  // One box covers wall and trim: the trim reaches 0.6 + 0.04 = 0.64 in height and is 0.36 deep.
  model.collider.parts.push_back(BoxPart({0, 0.32f, 0}, {1.0f, 0.64f, 0.36f}));
  return model;
}

// The extra gift box, in two pieces so the lid can fly open: a body standing on y = 0 and a
// lid whose underside is at y = 0, both crossed by the ribbon, the lid with its bow.
constexpr float kGiftWidth = 1.0f, kGiftHeight = 0.8f, kLidWidth = 1.1f, kLidHeight = 0.24f;

std::optional<ModelAsset> BuildGiftBody() {
  glm::vec4 body = Hex("#8a46d0"), ribbon = Hex("#ffcf3a");
  MeshData m = Transformed(RoundedBox({kGiftWidth, kGiftHeight, kGiftWidth}, 0.05f, 3, body), Place({0, kGiftHeight / 2, 0}));
  // Each ribbon is 0.04 longer than the body is wide, so it stands out by 0.02 on either side
  // instead of sharing the body's surface.
  Append(m, Transformed(RoundedBox({kGiftWidth + 0.04f, kGiftHeight, 0.2f}, 0.02f, 2, ribbon), Place({0, kGiftHeight / 2, 0})));
  Append(m, Transformed(RoundedBox({0.2f, kGiftHeight, kGiftWidth + 0.04f}, 0.02f, 2, ribbon), Place({0, kGiftHeight / 2, 0})));
  ModelAsset model = Model(m, "GiftBody", 3000);
  model.collider.parts.push_back(BoxPart({0, kGiftHeight / 2, 0}, {kGiftWidth, kGiftHeight, kGiftWidth}));
  return model;
}

std::optional<ModelAsset> BuildGiftLid() {
  glm::vec4 lid = Shade(Hex("#8a46d0"), 1.15f), ribbon = Hex("#ffcf3a");
  MeshData m = Transformed(RoundedBox({kLidWidth, kLidHeight, kLidWidth}, 0.05f, 3, lid), Place({0, kLidHeight / 2, 0}));
  // The lid's ribbon is also 0.02 taller than the lid, so it shows 0.01 above the top.
  Append(m, Transformed(RoundedBox({kLidWidth + 0.04f, kLidHeight + 0.02f, 0.22f}, 0.02f, 2, ribbon), Place({0, kLidHeight / 2, 0})));
  Append(m, Transformed(RoundedBox({0.22f, kLidHeight + 0.02f, kLidWidth + 0.04f}, 0.02f, 2, ribbon), Place({0, kLidHeight / 2, 0})));
  // The two yaws are 180 degrees apart, which puts the loops on opposite sides of the knot.
  for (float yaw : {45.0f, -135.0f}) {
    MeshData loop = Transformed(Torus(0.16f, 0.055f, 16, 8, ribbon), Place({0, 0, 0}, {90, 0, 0}, {1, 1, 0.6f}));
    // The right-hand Place acts first: the loop is tilted and pushed 0.15 out, then turned by the
    // yaw and lifted above the lid. In the other order both loops would be pushed the same way.
    Append(m, Transformed(loop, Place({0, kLidHeight + 0.1f, 0}, {0, yaw, 0}) * Place({0.15f, 0, 0}, {0, 0, 30})));
  }
  Append(m, Transformed(Sphere(0.09f, 14, 8, Shade(ribbon, 0.9f)), Place({0, kLidHeight + 0.05f, 0})));
  ModelAsset model = Model(m, "GiftLid", 3000);
  model.collider.parts.push_back(BoxPart({0, kLidHeight / 2, 0}, {kLidWidth, kLidHeight, kLidWidth}));
  return model;
}

}  // namespace

// Slot 0 is at x = -2.5, slot 3 at 0 and slot 6 at 2.5, about 0.83 apart. The index is not
// clamped.
glm::vec3 BoxSlotPosition(int i) {
  return {-kRowWidth / 2 + float(i) * kRowWidth / float(kSlots - 1), 0.38f, 0};
}

std::vector<FieldPiece> FieldPieces(const std::vector<ContainerRow>& boxes) {
  std::vector<FieldPiece> pieces;
  std::string allStyles;
  // The ball halves carry a material for every style, so their input text joins all rows and a
  // change in any row changes it.
  for (const ContainerRow& b : boxes) allStyles += b.line + "\n";
  for (size_t i = 0; i < boxes.size(); ++i) {
    const ContainerRow& box = boxes[i];
    std::string n = box.name;
    // The lambdas capture copies, so the list stays valid after the caller's boxes are gone.
    pieces.push_back({"Models/Container/" + n, box.line, [box, i] { return BuildBox(box, int(i), false); }});
    pieces.push_back({"Models/Container/" + n + "_low", box.line, [box, i] { return BuildBox(box, int(i), true); }});
    std::string suffix = n.size() > 3 ? n.substr(3) : n;  // "Box01" -> "01"
    pieces.push_back({"Models/Field/Floor" + suffix, box.line, [box] { return BuildFloor(box); }});
    pieces.push_back({"Models/Field/Wall" + suffix, box.line, [box] { return BuildWall(box); }});
  }
  pieces.push_back({"Models/Field/BallTop", allStyles, [boxes] { return BuildBallHalf(boxes, true); }});
  pieces.push_back({"Models/Field/BallBottom", allStyles, [boxes] { return BuildBallHalf(boxes, false); }});
  // No container row feeds the magnet, bomb or gift, so their input text is constant.
  pieces.push_back({"Models/Field/Magnet", "magnet", [] { return BuildMagnet(); }});
  pieces.push_back({"Models/Field/Bomb", "bomb", [] { return BuildBomb(); }});
  pieces.push_back({"Models/Other/GiftBody", "gift body", [] { return BuildGiftBody(); }});
  pieces.push_back({"Models/Other/GiftLid", "gift lid", [] { return BuildGiftLid(); }});
  return pieces;
}
