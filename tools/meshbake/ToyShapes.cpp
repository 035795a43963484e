// Toys: dice, letter blocks, cars, balls, crayons, ducks, cones, balloons and presents.
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "tools/meshbake/ShapeParts.h"

using namespace MeshKit;
using namespace ShapeParts;

namespace {

// Pips of one die face on the face's plane, (u, v) in -1..1.
std::vector<glm::vec2> PipLayout(int n) {
  // Six is the default case, so a value outside 1 to 5 also gets six pips.
  switch (n) {
    case 1: return {{0, 0}};
    case 2: return {{-1, -1}, {1, 1}};
    case 3: return {{-1, -1}, {0, 0}, {1, 1}};
    case 4: return {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    case 5: return {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}};
    default: return {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}};
  }
}

// Rotations that turn the -z face (toward the viewer) onto each face of a cube.
const glm::vec3 kCubeFaces[6] = {{0, 0, 0}, {0, 180, 0}, {0, 90, 0}, {0, -90, 0}, {90, 0, 0}, {-90, 0, 0}};

// The profile has five bands: the first and last are the flat side faces and take the hub colour,
// the middle three form the tyre. The final turn points the axle along z, across the car.
MeshData Wheel(float radius, float width, glm::vec4 tyre, glm::vec4 hub) {
  MeshData w = Lathe({{0, -width * 0.5f}, {radius * 0.9f, -width * 0.5f}, {radius, -width * 0.3f},
                      {radius, width * 0.3f}, {radius * 0.9f, width * 0.5f}, {0, width * 0.5f}},
                     14, [&](int band, float) { return band == 0 || band == 4 ? hub : tyre; });
  return Transformed(w, Place({0, 0, 0}, {90, 0, 0}));
}

// Fifteen profile points make 14 bands, numbered 0 to 13 from the bottom pole to the top. PoolBall
// and BeachBall pick colours by these numbers, so changing the count here means changing their
// limits too.
MeshData Ball(float radius, const LatheColor& color) {
  std::vector<glm::vec2> profile;
  for (int i = 0; i <= 14; ++i) {
    float t = glm::pi<float>() * float(i) / 14.0f;
    profile.push_back({radius * std::sin(t), -radius * std::cos(t)});
  }
  return Lathe(profile, 22, color);
}

}  // namespace

ItemShape Dice(const ShapeParams& p) {
  glm::vec4 body = p.Color("body", "#f8f8f4"), pip = p.Color("pip", "#202020");
  MeshData m = RoundedBox({1, 1, 1}, 0.16f, 6, body);
  // The order must match kCubeFaces, which lists opposite faces next to each other: 1 and 6, 2 and
  // 5, 3 and 4.
  const int faceValue[6] = {1, 6, 2, 5, 3, 4};  // opposite faces add up to seven
  for (int f = 0; f < 6; ++f)
    for (glm::vec2 uv : PipLayout(faceValue[f])) {
      // A pip is first laid on the -z face and then turned about the cube's centre, so one layout
      // serves six faces. An outer pip ends at 0.25 + 0.09 = 0.34 from the middle, exactly where
      // the 0.16 rounding of the edge begins.
      MeshData dot = Transformed(FacingDisc(0.09f, 0.02f, 10, pip), Place({uv.x * 0.25f, uv.y * 0.25f, -0.5f}));
      Append(m, Transformed(dot, Place({0, 0, 0}, kCubeFaces[f])));
    }
  Transform(m, Place({0, 0, 0}, {-20, 30, 0}));
  return {m};
}

ItemShape Block(const ShapeParams& p) {
  glm::vec4 body = p.Color("body", "#e0302a"), face = p.Color("face", "#fff6e0");
  // Just the first character is used. An empty text stays empty, since substr accepts position 0
  // at the end of a string.
  std::string letter = p.Text("letter", "A").substr(0, 1);
  MeshData m = RoundedBox({1, 1, 1}, 0.08f, 4, body);
  for (int f = 0; f < 6; ++f) {
    MeshData plate = Transformed(RoundedBox({0.8f, 0.8f, 0.04f}, 0.02f, 1, face), Place({0, 0, -0.5f}));
    // The plate is 0.04 thick and centred at -0.5, so its front is at -0.52, where the letter
    // starts. At 0.09 per pixel a letter measures 0.45 by 0.63 and fits the 0.8 plate.
    Append(plate, Transformed(PixelText(letter, 0.09f, 0.03f, body), Place({0, 0, -0.52f})));
    Append(m, Transformed(plate, Place({0, 0, 0}, kCubeFaces[f])));
  }
  Transform(m, Place({0, 0, 0}, {0, 20, 0}));
  return {m};
}

ItemShape ToyCar(const ShapeParams& p) {
  glm::vec4 body = p.Color("body", "#2a6fe0"), cabin = p.Color("cabin", "#cfe8ff");
  glm::vec4 tyre = Hex("#262626"), hub = Hex("#d0d0d0");
  MeshData m = Transformed(RoundedBox({1.0f, 0.3f, 0.52f}, 0.1f, 4, body), Place({0, 0.25f, 0}));
  Append(m, Transformed(RoundedBox({0.55f, 0.26f, 0.46f}, 0.08f, 3, body), Place({-0.05f, 0.48f, 0})));
  // Windows: slightly proud panes on the cabin's sides, front and back.
  Append(m, Transformed(Box({0.42f, 0.16f, 0.47f}, cabin), Place({-0.05f, 0.5f, 0})));
  Append(m, Transformed(Box({0.56f, 0.16f, 0.36f}, cabin), Place({-0.05f, 0.5f, 0})));
  for (float x : {-0.32f, 0.32f})
    for (float z : {-0.26f, 0.26f}) Append(m, Transformed(Wheel(0.14f, 0.1f, tyre, hub), Place({x, 0.14f, z})));
  for (float z : {-0.16f, 0.16f}) {
    // The disc faces -z when built; this turn points it along +x, the car's front.
    MeshData lamp = Transformed(FacingDisc(0.05f, 0.02f, 10, Hex("#fff27a")), Place({0, 0, 0}, {0, -90, 0}));
    Append(m, Transformed(lamp, Place({0.505f, 0.28f, z})));
  }
  return {m};
}

ItemShape PoolBall(const ShapeParams& p) {
  glm::vec4 body = p.Color("body", "#ffc81a"), white = Hex("#fbfbf6");
  std::string number = p.Text("number", "1");
  // Lathe bands near both poles are the white circles; the poles face the viewer and away.
  MeshData m = Ball(0.5f, [&](int band, float) { return band <= 2 || band >= 11 ? white : body; });
  // This turn brings the poles from y to z. The white bands end at 3/14 of the half circle, giving
  // a circle of radius about 0.31, while one digit is 0.225 by 0.315.
  Transform(m, Place({0, 0, 0}, {-90, 0, 0}));
  glm::vec4 ink = Hex("#141414");
  // The number is added after the ball has been turned, so it stands upright, and before the last
  // tilt, so it moves with the white circle.
  Append(m, Transformed(PixelText(number, 0.045f, 0.03f, ink), Place({0, 0, -0.485f})));
  Transform(m, Place({0, 0, 0}, {40, 0, 0}));  // the number faces the camera above the field
  return {m};
}

ItemShape BeachBall(const ShapeParams& p) {
  glm::vec4 colors[4] = {p.Color("a", "#e8302a"), p.Color("b", "#ffffff"), p.Color("c", "#2a6fe0"), p.Color("d", "#ffd21a")};
  MeshData m = Ball(0.5f, [&](int band, float angle) {
    if (band == 0 || band == 13) return colors[1];
    // The remainder keeps the index in range if the angle reaches a full turn, where the product
    // is 6. At 150 degrees the product is 2.5, so sector 2 picks the third colour.
    int sector = int(angle / glm::two_pi<float>() * 6.0f) % 6;
    // Entry 1 fills each second sector, separating the other three colours, and also covers both
    // poles.
    const int order[6] = {0, 1, 2, 1, 3, 1};
    return colors[order[sector]];
  });
  Transform(m, Place({0, 0, 0}, {-20, 15, 0}));
  return {m};
}

ItemShape TennisBall(const ShapeParams& p) {
  MeshData m = Ball(0.5f, [&](int, float) { return p.Color("body", "#d8f03a"); });
  std::vector<glm::vec3> seam;
  for (int i = 0; i <= 64; ++i) {
    float t = glm::two_pi<float>() * float(i) / 64.0f;
    // A wavy closed curve is pushed onto the sphere by normalizing it. Its x and y parts squared
    // add up to 1.2025 + 0.9 cos 4t, at least 0.3, so the length is never zero. The 65th point
    // repeats the first to close the seam.
    glm::vec3 q{std::cos(t) + 0.45f * std::cos(3 * t), std::sin(t) - 0.45f * std::sin(3 * t), 1.2f * std::sin(2 * t)};
    seam.push_back(glm::normalize(q) * 0.5f);
  }
  Append(m, Tube(seam, [](float) { return 0.022f; }, 4, p.Color("seam", "#ffffff")));
  return {m};
}

ItemShape Crayon(const ShapeParams& p) {
  glm::vec4 body = p.Color("body", "#e0302a");
  glm::vec4 paper = Shade(body, 0.75f), stripe = Hex("#fbf6e6");
  // The points that share radius 0.17 do not change the outline; they split the side into bands so
  // that stripes can be coloured separately.
  std::vector<glm::vec2> profile = {{0, 0}, {0.17f, 0}, {0.17f, 0.08f}, {0.17f, 0.16f}, {0.17f, 0.22f},
                                    {0.17f, 0.58f}, {0.17f, 0.64f}, {0.17f, 0.72f}, {0.17f, 0.76f}, {0.07f, 0.96f},
                                    {0.04f, 0.98f}, {0, 0.98f}};
  MeshData m = Lathe(profile, 6, [&](int band, float) {
    // The stripes must be tested first, because bands 2 and 6 also lie inside the paper's range.
    // They cover heights 0.08 to 0.16 and 0.64 to 0.72.
    if (band == 2 || band == 6) return stripe;
    if (band >= 1 && band <= 7) return paper;
    return body;
  });
  Transform(m, Place({0, 0, 0}, {0, 0, -90}));  // lies along x, tip to the right
  // The crayon now runs from 0 to 0.98 along x, so this shift nearly centres it.
  Transform(m, Place({-0.5f, 0, 0}, {0, 0, 0}));
  return {m, 40.0f};
}

ItemShape Duck(const ShapeParams& p) {
  glm::vec4 body = p.Color("body", "#ffd21a"), beak = p.Color("beak", "#ff7a10");
  // Squashing the height to 0.62 gives a half height of 0.31, so with its centre at 0.32 the body
  // rests just above y = 0.
  MeshData m = Transformed(Sphere(0.5f, 18, 12, body), Place({0, 0.32f, 0}, {0, 0, 0}, {1.0f, 0.62f, 0.72f}));
  // The tail leans toward +x, opposite the head and beak at -x.
  Append(m, Transformed(Cone(0.16f, 0.28f, 10, body), Place({0.42f, 0.4f, 0}, {0, 0, -60})));
  Append(m, Transformed(Sphere(0.23f, 16, 10, body), Place({-0.22f, 0.72f, 0})));
  Append(m, Transformed(Sphere(0.12f, 12, 6, beak), Place({-0.46f, 0.68f, 0}, {0, 0, 0}, {1.2f, 0.45f, 0.9f})));
  for (float z : {-0.15f, 0.15f})
    Append(m, Transformed(Sphere(0.035f, 8, 5, Hex("#1a1a1a")), Place({-0.33f, 0.8f, z})));
  Append(m, Transformed(Leaf(0.3f, Shade(body, 0.9f)), Place({0.05f, 0.36f, -0.35f}, {0, 10, 10})));
  Append(m, Transformed(Leaf(0.3f, Shade(body, 0.9f)), Place({0.05f, 0.36f, 0.35f}, {0, -10, 10})));
  // A negative yaw swings the head, at -x, toward -z where the viewer is.
  Transform(m, Place({0, 0, 0}, {0, -30, 0}));  // turned a little toward the viewer
  return {m};
}

ItemShape TrafficCone(const ShapeParams& p) {
  glm::vec4 body = p.Color("body", "#ff6a10"), band = p.Color("band", "#ffffff");
  MeshData m = RoundedBox({0.7f, 0.08f, 0.7f}, 0.03f, 2, body);
  Transform(m, Place({0, 0.04f, 0}));
  // The cone starts at 0.08, the top of the base plate, which covers its open lower end. Bands 1
  // and 3 are the stripes, at heights 0.32 to 0.44 and 0.62 to 0.72.
  Append(m, Lathe({{0.26f, 0.08f}, {0.21f, 0.32f}, {0.185f, 0.44f}, {0.14f, 0.62f}, {0.115f, 0.72f}, {0.07f, 0.9f},
                   {0.05f, 0.95f}, {0, 0.95f}},
                  16, [&](int b, float) { return b == 1 || b == 3 ? band : body; }));
  return {m};
}

ItemShape Balloon(const ShapeParams& p) {
  glm::vec4 body = p.Color("body", "#e8202a");
  std::vector<glm::vec2> profile;
  for (int i = 0; i <= 14; ++i) {
    float t = glm::pi<float>() * float(i) / 14.0f;
    float y = -std::cos(t);
    // The factor widens the upper half and narrows the lower: the radius is about 0.37 at y = 0.25
    // and 0.32 at y = -0.25.
    profile.push_back({0.4f * std::sin(t) * (1.0f + 0.15f * y), 0.5f * y});
  }
  MeshData m = Lathe(profile, 18, body);
  // This brightens the side toward the viewer's upper left. It uses positions around the balloon's
  // own centre, so it has to run before the balloon is lifted.
  Paint(m, [](glm::vec3 q, glm::vec4 c) { return Shade(c, 0.85f + 0.3f * std::max(0.0f, -q.z - q.x + q.y)); });
  Transform(m, Place({0, 0.45f, 0}));
  Append(m, Transformed(Cone(0.07f, 0.09f, 8, Shade(body, 0.8f)), Place({0, -0.02f, 0})));
  std::vector<glm::vec3> string;
  // The string starts at the knot's height and sways while it falls, ending at y = -0.37.
  for (int i = 0; i <= 10; ++i) string.push_back({0.05f * std::sin(float(i) * 0.9f), -0.02f - 0.035f * float(i), 0});
  Append(m, Tube(string, [](float) { return 0.01f; }, 4, Hex("#f0f0f0")));
  return {m};
}

ItemShape Present(const ShapeParams& p) {
  glm::vec4 body = p.Color("body", "#e0302a"), ribbon = p.Color("ribbon", "#ffd21a");
  MeshData m = RoundedBox({0.8f, 0.7f, 0.8f}, 0.04f, 3, body);
  // The bands are 0.04 wider and 0.02 taller than the box, so they stand out from its sides and
  // top instead of sharing its surfaces.
  Append(m, RoundedBox({0.84f, 0.72f, 0.16f}, 0.02f, 1, ribbon));
  Append(m, RoundedBox({0.16f, 0.72f, 0.84f}, 0.02f, 1, ribbon));
  for (float yaw : {45.0f, -135.0f}) {
    MeshData loop = Transformed(Torus(0.12f, 0.04f, 12, 6, ribbon), Place({0, 0, 0}, {90, 0, 0}, {1, 1, 0.6f}));
    // The right-hand placement acts first: the loop is tilted and moved out by 0.11, then swung
    // about the vertical. The two yaws differ by 180 degrees, so the loops end up on opposite
    // sides of the knot.
    Append(m, Transformed(loop, Place({0, 0.4f, 0}, {0, yaw, 0}) * Place({0.11f, 0, 0}, {0, 0, 25})));
  }
  Transform(m, Place({0, 0, 0}, {0, 20, 0}));
  return {m};
}
