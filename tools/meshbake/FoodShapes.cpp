// Fruit, vegetables and other food, built from lathes, spheres and leaves.
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "tools/meshbake/ShapeParts.h"

using namespace MeshKit;
using namespace ShapeParts;

namespace {

const glm::vec4 kStemBrown = Hex("#6b4423");

// Darker toward the bottom, as if lit from above.
void TopLight(MeshData& m, float bottom, float top) {
  // Multiplies the colours already in the mesh, so call it before stems and leaves are appended,
  // with bounds in the mesh's current position. Shade runs from 0.8 at the bottom to 1.05 at the
  // top, 0.925 halfway; the max avoids dividing by zero when the bounds are equal.
  Paint(m, [=](glm::vec3 p, glm::vec4 c) {
    float t = std::clamp((p.y - bottom) / std::max(top - bottom, 1e-4f), 0.0f, 1.0f);
    return Shade(c, 0.8f + 0.25f * t);
  });
}

MeshData TopLeaf(glm::vec3 at, float length, float yaw, glm::vec4 color) {
  return Transformed(Leaf(length, color), Place(at, {0, yaw, 25}));
}

}  // namespace

ItemShape Apple(const ShapeParams& p) {
  // The profile runs from bottom to top and touches the axis at both ends, which closes the
  // surface. The end points are drawn inward to 0.06 and 0.66, making the two dimples; the stem
  // starts at 0.64, inside the upper one.
  MeshData m = Lathe({{0, 0.06f}, {0.2f, 0.0f}, {0.38f, 0.06f}, {0.48f, 0.22f}, {0.5f, 0.4f}, {0.46f, 0.58f},
                      {0.36f, 0.72f}, {0.2f, 0.77f}, {0.06f, 0.72f}, {0, 0.66f}},
                     20, p.Color("body", "#d62a1e"));
  TopLight(m, 0, 0.77f);
  Append(m, Transformed(Stem(0.025f, 0.22f, kStemBrown), Place({0, 0.64f, 0}, {0, 0, -12})));
  Append(m, TopLeaf({0.03f, 0.8f, 0}, 0.26f, 30, p.Color("leaf", "#3f9b2c")));
  return {m};
}

ItemShape Citrus(const ShapeParams& p) {
  // Any value other than "oval" gives the round fruit, which alone has a stem and leaf.
  bool oval = p.Text("shape", "round") == "oval";
  glm::vec4 body = p.Color("body", "#ff8c1a");
  MeshData m;
  if (oval) {
    m = Lathe({{0, -0.62f}, {0.08f, -0.55f}, {0.28f, -0.4f}, {0.38f, -0.15f}, {0.4f, 0.0f}, {0.38f, 0.15f},
               {0.28f, 0.4f}, {0.08f, 0.55f}, {0, 0.62f}},
              18, body);
    Transform(m, Place({0, 0, 0}, {0, 0, 90}));  // lies along x
    // Shaded after the turn, so the light falls across the lying fruit and not along its length.
    // The bounds are its radius, 0.4.
    TopLight(m, -0.4f, 0.4f);
  } else {
    m = Sphere(0.5f, 20, 12, body);
    // Flattening brings the half height to 0.5 * 0.92 = 0.46, the bounds used by TopLight.
    Transform(m, Place({0, 0, 0}, {0, 0, 0}, {1, 0.92f, 1}));
    TopLight(m, -0.46f, 0.46f);
    Append(m, Transformed(Stem(0.03f, 0.06f, kStemBrown), Place({0, 0.44f, 0})));
    Append(m, TopLeaf({0.02f, 0.48f, 0}, 0.28f, -20, p.Color("leaf", "#3f9b2c")));
  }
  return {m};
}

ItemShape Pear(const ShapeParams& p) {
  MeshData m = Lathe({{0, 0.02f}, {0.22f, 0.0f}, {0.36f, 0.08f}, {0.42f, 0.22f}, {0.38f, 0.4f}, {0.27f, 0.55f},
                      {0.2f, 0.7f}, {0.17f, 0.85f}, {0.1f, 0.95f}, {0, 0.97f}},
                     18, p.Color("body", "#b8d840"));
  TopLight(m, 0, 0.97f);
  Append(m, Transformed(Stem(0.025f, 0.18f, kStemBrown), Place({0, 0.93f, 0}, {0, 0, 15})));
  Append(m, TopLeaf({0.0f, 1.02f, 0}, 0.24f, 10, p.Color("leaf", "#3f9b2c")));
  return {m};
}

ItemShape Cherries(const ShapeParams& p) {
  glm::vec4 body = p.Color("body", "#c0142a"), stem = p.Color("stem", "#3f7d22");
  MeshData m;
  for (float side : {-1.0f, 1.0f}) {
    MeshData cherry = Sphere(0.24f, 14, 9, body);
    // Shaded around its own centre before it is lifted, hence bounds of plus and minus the radius.
    TopLight(cherry, -0.24f, 0.24f);
    Append(m, Transformed(cherry, Place({side * 0.24f, 0.24f, 0})));
    std::vector<glm::vec3> path;
    for (int i = 0; i <= 8; ++i) {
      float t = float(i) / 8.0f;
      // Each stem starts just inside its cherry at 0.44, below the top at 0.48, and closes in on
      // the middle: x is 0.24 from the centre at t = 0, 0.13 at 0.5 and 0.02 at 1.
      path.push_back({side * 0.24f * (1 - t) + side * 0.02f * t, 0.44f + t * 0.5f, 0.06f * std::sin(t * 3.0f)});
    }
    Append(m, Tube(path, [](float) { return 0.018f; }, 5, stem));
  }
  Append(m, Transformed(Leaf(0.28f, Hex("#3f9b2c")), Place({0.02f, 0.92f, 0}, {0, 0, 15})));
  return {m};
}

ItemShape Strawberry(const ShapeParams& p) {
  glm::vec4 body = p.Color("body", "#e82a2a"), seed = p.Color("seed", "#ffe080");
  MeshData m = Lathe({{0, 0}, {0.12f, 0.06f}, {0.26f, 0.22f}, {0.36f, 0.44f}, {0.38f, 0.6f}, {0.32f, 0.7f},
                      {0.16f, 0.74f}, {0, 0.74f}},
                     16, body);
  TopLight(m, 0, 0.74f);
  // Seeds sit on the surface in a staggered pattern.
  for (int row = 1; row <= 4; ++row) {
    float y = 0.12f + 0.13f * float(row);
    // Radii fitted by hand to the profile above: 0.265 and 0.345 for rows 1 and 2, then 0.375. A
    // changed profile needs new values, or the seeds sink in or float.
    float r = (row < 3 ? 0.18f + 0.08f * float(row) : 0.37f) + 0.005f;
    for (int k = 0; k < 7; ++k) {
      // Odd rows are turned by half a step, about 26 degrees.
      float a = glm::two_pi<float>() * (float(k) + 0.5f * float(row % 2)) / 7.0f;
      Append(m, Transformed(Sphere(0.022f, 5, 3, seed),
                            Place({r * std::cos(a), y, r * std::sin(a)}, {0, 0, 0}, {1, 1.4f, 1})));
    }
  }
  Append(m, Transformed(Extrude(StarOutline(6, 0.3f, 0.1f), 0.03f, 0.01f, 1, p.Color("leaf", "#3f9b2c"),
                                p.Color("leaf", "#3f9b2c")),
                        Place({0, 0.75f, 0}, {90, 0, 0})));
  Append(m, Transformed(Stem(0.025f, 0.12f, Hex("#3f7d22")), Place({0, 0.75f, 0})));
  return {m};
}

ItemShape Melon(const ShapeParams& p) {
  glm::vec4 flesh = p.Color("flesh", "#ff4a5a"), rind = p.Color("rind", "#2f9b3a"), seed = p.Color("seed", "#202020");
  glm::vec4 white = Hex("#f4f8e0");
  // A half disc standing up, flat edge on top; colour by distance from the centre.
  std::vector<glm::vec2> profile = {{0, -0.13f}, {0.78f, -0.13f}, {0.86f, -0.13f}, {0.9f, -0.1f},
                                    {0.9f, 0.1f}, {0.86f, 0.13f}, {0.78f, 0.13f}, {0, 0.13f}};
  // Seven bands join the eight profile points: 0 and 6 are the flat faces out to 0.78, 1 and 5 the
  // pale ring, and 2 to 4 the outer rind.
  auto color = [&](int band, float) {
    if (band == 0 || band == 6) return flesh;
    if (band == 1 || band == 5) return white;
    return rind;
  };
  MeshData disc = Lathe(profile, 32, color);
  // Keep the lower half: the lathe's angle runs in x-z, so cut at z >= 0 and stand it up.
  MeshData m;
  for (size_t i = 0; i + 2 < disc.indices.size(); i += 3) {
    const MeshVertex& a = disc.vertices[disc.indices[i]];
    const MeshVertex& b = disc.vertices[disc.indices[i + 1]];
    const MeshVertex& c = disc.vertices[disc.indices[i + 2]];
    // Triangles are dropped whole and never split, so the edge is straight where lathe edges lie
    // on z = 0. The tolerance keeps points that rounding puts slightly past the cut.
    if (a.position.z > 1e-4f || b.position.z > 1e-4f || c.position.z > 1e-4f) continue;
    AddTriangle(m, a.position, b.position, c.position, a.color);
  }
  // The cut face: flesh colour, a thin slab over the diameter.
  Append(m, Transformed(Box({1.56f, 0.26f, 0.01f}, flesh), Place({0, 0, -0.005f})));
  // Sends z to y, so the kept half hangs below y = 0 with the cut edge on top, and the round faces
  // end up at z = -0.13 and 0.13, where the seeds go.
  Transform(m, Place({0, 0, 0}, {-90, 0, 0}));
  for (int k = 0; k < 5; ++k) {
    // Five seeds spread from 36 to 144 degrees along an arc of radius 0.5; k = 2 is the lowest, at
    // (0, -0.5).
    float a = glm::pi<float>() * (0.2f + 0.15f * float(k));
    glm::vec3 at{0.5f * std::cos(a), -0.5f * std::sin(a) + 0.0f, 0};
    for (float side : {-1.0f, 1.0f})
      Append(m, Transformed(Sphere(0.035f, 6, 4, seed), Place(at + glm::vec3(0, 0, side * 0.13f), {0, 0, 0}, {0.7f, 1.2f, 0.4f})));
  }
  return {m};
}

ItemShape Banana(const ShapeParams& p) {
  glm::vec4 body = p.Color("body", "#ffd83a"), tip = p.Color("tip", "#5a3a1a");
  std::vector<glm::vec3> path;
  for (int i = 0; i <= 16; ++i) {
    // A 120 degree arc of radius 0.8, raised so that its lowest point is at y = 0. The ends reach
    // x = -0.69 and 0.69 at y = 0.4.
    float a = glm::radians(-60.0f + 120.0f * float(i) / 16.0f);
    path.push_back({std::sin(a) * 0.8f, -std::cos(a) * 0.8f + 0.8f, 0});
  }
  // The radius swells from 0.03 at the ends to 0.17 in the middle. Rounding can make sin(pi)
  // slightly negative, and pow of a negative number with exponent 0.6 is NaN, so max holds it at
  // zero.
  MeshData m = Tube(path, [](float t) { return 0.03f + 0.14f * std::pow(std::max(0.0f, std::sin(t * glm::pi<float>())), 0.6f); }, 5, body);
  // The ends reach 0.69, so a limit of 0.66 colours a short tip at each.
  Paint(m, [&](glm::vec3 q, glm::vec4 c) { return std::abs(q.x) > 0.66f ? tip : c; });
  return {m, 40.0f};
}

ItemShape Plum(const ShapeParams& p) {
  MeshData m = Sphere(0.45f, 18, 12, p.Color("body", "#6a2a8a"));
  Transform(m, Place({0, 0, 0}, {0, 0, 0}, {0.95f, 1.08f, 0.95f}));
  TopLight(m, -0.48f, 0.48f);
  Append(m, Transformed(Stem(0.02f, 0.14f, kStemBrown), Place({0, 0.44f, 0}, {0, 0, 10})));
  Append(m, TopLeaf({0.02f, 0.52f, 0}, 0.22f, 40, p.Color("leaf", "#3f9b2c")));
  return {m};
}

ItemShape Peach(const ShapeParams& p) {
  glm::vec4 body = p.Color("body", "#ffa070"), blush = p.Color("blush", "#ff6a6a");
  // Scales the radius by angle: a dip of 7 percent at 270 degrees, fading smoothly, with 2.6
  // percent left 0.25 radians away.
  auto cleft = [](float a, int) { return 1.0f - 0.07f * std::exp(-std::pow((a - glm::pi<float>() * 1.5f) / 0.25f, 2.0f)); };
  std::vector<glm::vec2> profile;
  for (int i = 0; i <= 12; ++i) {
    float t = glm::pi<float>() * float(i) / 12.0f;
    profile.push_back({0.5f * std::sin(t), -0.48f * std::cos(t)});
  }
  MeshData m = Lathe(profile, 20, body, cleft);
  // Strongest toward -z, the side of the cleft, and upward. At z = -0.4, y = 0.1 the mix is 0.56 +
  // 0.06 = 0.62, and the cap of 0.8 keeps some body colour.
  Paint(m, [&](glm::vec3 q, glm::vec4 c) { return Mix(c, blush, std::clamp(-q.z * 1.4f + q.y * 0.6f, 0.0f, 0.8f)); });
  Append(m, TopLeaf({0.02f, 0.47f, 0}, 0.24f, 0, p.Color("leaf", "#3f9b2c")));
  return {m};
}

ItemShape Grapes(const ShapeParams& p) {
  glm::vec4 body = p.Color("body", "#8a3ab0");
  MeshData m;
  const int rows[] = {4, 3, 2, 1};
  for (int r = 0; r < 4; ++r) {
    // Rows of 4, 3, 2 and 1 go down from y = 0.7 to 0.1 while the ring shrinks from 0.24 to 0.06,
    // which tapers the bunch.
    float y = 0.7f - 0.2f * float(r), ring = 0.06f * float(rows[r]);
    for (int k = 0; k < rows[r]; ++k) {
      // Each row is turned by a further 0.3 of its own step, so grapes do not line up in columns.
      float a = glm::two_pi<float>() * (float(k) + 0.3f * float(r)) / float(rows[r]);
      MeshData grape = Sphere(0.13f, 9, 6, Shade(body, 0.9f + 0.05f * float(k % 3)));
      Append(m, Transformed(grape, Place({ring * std::cos(a), y, ring * std::sin(a) * 0.8f})));
    }
  }
  Append(m, Transformed(Stem(0.025f, 0.18f, p.Color("stem", "#5a3a1a")), Place({0, 0.8f, 0}, {0, 0, 10})));
  Append(m, TopLeaf({0.03f, 0.86f, 0}, 0.3f, 0, Hex("#3f9b2c")));
  return {m};
}

ItemShape Tomato(const ShapeParams& p) {
  // Five soft lobes: the radius swings 4 percent either way, between 0.48 and 0.52 at the widest
  // ring.
  auto ribs = [](float a, int) { return 1.0f + 0.04f * std::cos(5.0f * a); };
  std::vector<glm::vec2> profile;
  for (int i = 0; i <= 12; ++i) {
    float t = glm::pi<float>() * float(i) / 12.0f;
    profile.push_back({0.5f * std::sin(t), -0.38f * std::cos(t)});
  }
  MeshData m = Lathe(profile, 20, p.Color("body", "#e8301e"), ribs);
  TopLight(m, -0.38f, 0.38f);
  glm::vec4 leaf = p.Color("leaf", "#3f9b2c");
  Append(m, Transformed(Extrude(StarOutline(5, 0.24f, 0.07f), 0.03f, 0.01f, 1, leaf, leaf), Place({0, 0.38f, 0}, {90, 0, 0})));
  Append(m, Transformed(Stem(0.025f, 0.1f, leaf), Place({0, 0.38f, 0})));
  return {m};
}

ItemShape Carrot(const ShapeParams& p) {
  glm::vec4 body = p.Color("body", "#ff7a1a");
  std::vector<glm::vec2> profile = {{0, 0}, {0.03f, 0.05f}, {0.08f, 0.3f}, {0.13f, 0.6f}, {0.16f, 0.8f}, {0.15f, 0.86f}, {0, 0.88f}};
  // Alternate bands are a little darker, which draws rings around the root.
  MeshData m = Lathe(profile, 12, [&](int band, float) { return Shade(body, band % 2 ? 0.92f : 1.0f); });
  glm::vec4 leaf = p.Color("leaf", "#3fae2c");
  for (int k = 0; k < 3; ++k)
    Append(m, Transformed(Leaf(0.34f, leaf), Place({0, 0.86f, 0}, {0, 120.0f * float(k), 70})));
  // Done last so that the root and leaves turn together.
  Transform(m, Place({0, 0, 0}, {0, 0, -90}));  // lies along x, leaves to the right
  return {m};
}

ItemShape Pumpkin(const ShapeParams& p) {
  // The sine's absolute value repeats every 45 degrees, giving eight ribs up to 9 percent deep.
  // The 32 segments below sample each rib four times; with 8 they would all fall on the same phase
  // and the ribs would vanish.
  auto ribs = [](float a, int) { return 1.0f - 0.09f * std::pow(std::abs(std::sin(4.0f * a)), 0.6f); };
  std::vector<glm::vec2> profile;
  for (int i = 0; i <= 12; ++i) {
    float t = glm::pi<float>() * float(i) / 12.0f;
    // Pulls the two axis points in from 0.38 to about 0.30, making a dimple at each end. The stem
    // starts at 0.26, under the upper one.
    profile.push_back({0.55f * std::sin(t), -0.38f * std::cos(t) * (i == 0 || i == 12 ? 0.8f : 1.0f)});
  }
  MeshData m = Lathe(profile, 32, p.Color("body", "#ff8a1a"), ribs);
  TopLight(m, -0.38f, 0.38f);
  Append(m, Transformed(Stem(0.05f, 0.18f, p.Color("stem", "#5a7a2a")), Place({0, 0.26f, 0}, {0, 0, 12})));
  return {m};
}

ItemShape Cheese(const ShapeParams& p) {
  glm::vec4 body = p.Color("body", "#ffcf3a"), hole = p.Color("hole", "#e0a820");
  MeshData m = Extrude({{-0.5f, -0.3f}, {0.5f, -0.05f}, {-0.5f, 0.3f}}, 0.4f, 0.03f, 2, body, body);
  Transform(m, Place({0, 0, 0}, {90, 0, 0}));  // triangle flat, thickness up
  // Positions are in the turned frame: three holes on the top face near y = 0.2 and three along
  // the -z side. They are added after the turn for that reason.
  const glm::vec3 holes[] = {{-0.2f, 0.21f, 0.0f}, {0.1f, 0.21f, 0.05f}, {-0.35f, 0.21f, -0.1f},
                             {-0.2f, 0.0f, -0.27f}, {-0.3f, -0.1f, -0.265f}, {0.1f, 0.05f, -0.16f}};
  for (glm::vec3 h : holes) Append(m, Transformed(Sphere(0.05f, 8, 5, hole), Place(h, {0, 0, 0}, {1, 0.5f, 1})));
  return {m};
}

ItemShape Egg(const ShapeParams& p) {
  glm::vec4 body = p.Color("body", "#fbf8f0");
  // Without a band colour the egg's own body text is the default, so the pattern disappears into
  // the shell.
  glm::vec4 band = p.Color("band", p.Text("body", "#fbf8f0"));
  std::vector<glm::vec2> profile;
  for (int i = 0; i <= 14; ++i) {
    float t = glm::pi<float>() * float(i) / 14.0f;
    float y = -std::cos(t);
    // Narrows the upper half and widens the lower: the factor is 1.06 at y = -0.5 and 0.94 at y =
    // 0.5, so the blunt end is down.
    profile.push_back({0.36f * std::sin(t) * (1.0f - 0.12f * y), 0.48f * y});
  }
  MeshData m = Lathe(profile, 18, [&](int b, float a) {
    // Bands 5 and 8 are solid stripes. Between them the colour switches every 0.35 radians, close
    // to one of the 18 segments (0.349), so about every second segment is filled.
    bool zig = (b == 6 || b == 7) && std::fmod(a, 0.7f) < 0.35f;
    return (b == 5 || b == 8 || zig) ? band : body;
  });
  TopLight(m, -0.48f, 0.48f);
  return {m};
}

ItemShape Mushroom(const ShapeParams& p) {
  glm::vec4 cap = p.Color("cap", "#e0302a"), dots = p.Color("dots", "#ffffff"), stem = p.Color("stem", "#fff4dc");
  MeshData m = Lathe({{0, 0}, {0.18f, 0.0f}, {0.15f, 0.2f}, {0.14f, 0.38f}, {0, 0.38f}}, 14, stem);
  // These three points form the underside, starting below the stem's top at 0.38 so the parts
  // overlap. Bands 0 and 1 take a darker stem colour, the rest the cap colour.
  std::vector<glm::vec2> dome = {{0, 0.32f}, {0.3f, 0.34f}, {0.48f, 0.38f}};
  for (int i = 0; i <= 8; ++i) {
    float t = glm::half_pi<float>() * float(i) / 8.0f;
    dome.push_back({0.5f * std::cos(t), 0.4f + 0.38f * std::sin(t)});
  }
  Append(m, Lathe(dome, 20, [&](int band, float) { return band < 2 ? Shade(stem, 0.9f) : cap; }));
  for (int k = 0; k < 7; ++k) {
    // Six dots ring the cap at 0.6 radians of elevation, and the seventh sits almost at the top.
    float a = glm::two_pi<float>() * float(k) / 6.0f, elev = k == 6 ? 1.5f : 0.6f;
    glm::vec3 dir{std::cos(a) * std::cos(elev), std::sin(elev), std::sin(a) * std::cos(elev)};
    // Uses the dome's own half axes, 0.5 and 0.38, so the dots are centred on its surface: k = 0
    // lands at about (0.41, 0.61, 0). Change both together.
    glm::vec3 at = glm::vec3(0, 0.4f, 0) + dir * glm::vec3(0.5f, 0.38f, 0.5f);
    Append(m, Transformed(Sphere(0.07f, 8, 5, dots), Place(at, {0, 0, 0}, {1, 0.45f, 1})));
  }
  return {m};
}
