// Stars, hearts, gems, coins and buttons: flat or faceted shapes that face the viewer.
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "tools/meshbake/ShapeParts.h"

using namespace MeshKit;
using namespace ShapeParts;

ItemShape Star(const ShapeParams& p) {
  glm::vec4 body = p.Color("body", "#ffcc1a"), rim = p.Color("rim", "#ff9a00");
  MeshData m = Extrude(StarOutline(5, 0.5f, 0.24f), 0.22f, 0.06f, 3, body, rim);
  return {m, 50.0f};
}

ItemShape Heart(const ShapeParams& p) {
  glm::vec4 body = p.Color("body", "#e8202e");
  // The side colour is derived from body, so recolouring a heart needs one parameter.
  MeshData m = Extrude(HeartOutline(1.0f, 40), 0.3f, 0.12f, 4, body, Shade(body, 0.85f));
  return {m, 70.0f};
}

ItemShape Gem(const ShapeParams& p) {
  glm::vec4 body = p.Color("body", "#e0102a");
  // A brilliant cut: pointed pavilion, a girdle and a flat table, eight facets around.
  std::vector<glm::vec2> profile = {{0, -0.45f}, {0.5f, 0.0f}, {0.5f, 0.05f}, {0.32f, 0.25f}, {0, 0.25f}};
  MeshData m = Lathe(profile, 8, [&](int band, float a) {
    // Scaling the angle by 8 / 2pi gives the facet number, and the remainder by 2 makes odd facets
    // darker: facet 2 gets 1.0, facet 3 gets 0.78. Band 3, the flat table, ignores this and is
    // evenly bright.
    float sparkle = std::fmod(a * 8.0f / glm::two_pi<float>(), 2.0f) < 1.0f ? 1.0f : 0.78f;
    return Shade(body, band == 3 ? 1.25f : sparkle);
  });
  return {m, 10.0f};
}

ItemShape Coin(const ShapeParams& p) {
  glm::vec4 body = p.Color("body", "#ffc21a"), mark = p.Color("mark", "#e09a00");
  // The faces lie at 0.06 and the rim rises to 0.09. Bands 0 and 6 are the faces, and those
  // between form the lighter rim.
  std::vector<glm::vec2> profile = {{0, -0.06f}, {0.42f, -0.06f}, {0.44f, -0.09f}, {0.5f, -0.09f},
                                    {0.5f, 0.09f}, {0.44f, 0.09f}, {0.42f, 0.06f}, {0, 0.06f}};
  MeshData m = Lathe(profile, 28, [&](int band, float) { return band == 0 || band == 6 ? body : Shade(body, 1.1f); });
  // The lathe spins around y, so the coin is turned to face along z before the emblems are added.
  Transform(m, Place({0, 0, 0}, {-90, 0, 0}));
  MeshData emblem = Extrude(StarOutline(5, 0.26f, 0.12f), 0.04f, 0.01f, 1, mark, mark);
  // Half of the emblem's 0.04 thickness sinks into the face, so it ends near 0.08, below the rim.
  Append(m, Transformed(emblem, Place({0, 0, -0.06f})));
  Append(m, Transformed(emblem, Place({0, 0, 0.06f})));
  return {m};
}

ItemShape Button(const ShapeParams& p) {
  glm::vec4 body = p.Color("body", "#e0302a");
  std::vector<glm::vec2> profile = {{0, -0.06f}, {0.46f, -0.08f}, {0.5f, -0.04f}, {0.5f, 0.04f},
                                    {0.46f, 0.08f}, {0.38f, 0.08f}, {0.34f, 0.04f}, {0, 0.03f}};
  // Bands 5 and 6 are the sunken middle.
  MeshData m = Lathe(profile, 28, [&](int band, float) { return band >= 5 ? Shade(body, 0.85f) : body; });
  // This sends +y to -z, so the dished side faces -z, where the holes sit at the dish's centre
  // level of 0.03.
  Transform(m, Place({0, 0, 0}, {-90, 0, 0}));
  glm::vec4 hole = Shade(body, 0.35f);
  for (int k = 0; k < 4; ++k) {
    // Holes at 45, 135, 225 and 315 degrees.
    float a = glm::half_pi<float>() * float(k) + glm::quarter_pi<float>();
    glm::vec3 at{0.13f * std::cos(a), 0.13f * std::sin(a), -0.03f};
    Append(m, Transformed(FacingDisc(0.055f, 0.012f, 10, hole), Place(at)));
  }
  return {m};
}
