// Sweets: donuts, wrapped candy, lollipops, ice cream and macarons.
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "tools/meshbake/ShapeParts.h"

using namespace MeshKit;
using namespace ShapeParts;

namespace {

const glm::vec4 kSprinkles[] = {Hex("#ff4a4a"), Hex("#4ab0ff"), Hex("#ffe04a"), Hex("#6ae06a"), Hex("#ffffff")};

}  // namespace

// The ring's profile starts at the bottom, runs up the outer side, over the top and down through
// the hole. Bands b and 15 - b therefore lie at the same height, which is why the glaze test uses
// the pairs 3 and 12, and 2 and 13.
ItemShape Donut(const ShapeParams& p) {
  glm::vec4 glaze = p.Color("glaze", "#ff8cc0"), dough = p.Color("dough", "#d9a066");
  // Glaze covers the top half of the ring, with a wavy edge.
  MeshData m = Lathe(
      [] {
        std::vector<glm::vec2> ring;
        for (int i = 0; i <= 16; ++i) {
          float t = glm::two_pi<float>() * float(i) / 16.0f - glm::half_pi<float>();
          ring.push_back({0.34f + 0.17f * std::cos(t), 0.17f * std::sin(t)});
        }
        return ring;
      }(),
      24, [&](int band, float a) {
        // Nine waves around the ring decide where the glaze runs one band further down.
        bool wave = std::sin(a * 9.0f) > 0.3f;
        return (band >= 3 && band <= 12) || ((band == 2 || band == 13) && wave) ? glaze : dough;
      });
  if (p.Text("sprinkles", "1") == "1") {
    for (int k = 0; k < 22; ++k) {
      // The same sine moves a sprinkle across the ring and lowers it, so it follows the curve. At
      // the extreme offset of 0.08 the glaze is about 0.15 high and the sprinkle's centre 0.145,
      // leaving it partly sunk.
      float a = glm::two_pi<float>() * float(k) / 22.0f, r = 0.34f + 0.08f * std::sin(float(k) * 2.3f);
      glm::vec3 at{r * std::cos(a), 0.165f - 0.02f * std::abs(std::sin(float(k) * 2.3f)), r * std::sin(a)};
      MeshData bit = Box({0.07f, 0.02f, 0.02f}, kSprinkles[k % 5]);
      Append(m, Transformed(bit, Place(at, {0, float(k) * 47.0f, 0})));
    }
  }
  // This comes after the sprinkles are appended so that they tip with the ring.
  Transform(m, Place({0, 0, 0}, {-35, 0, 0}));  // tipped toward the viewer so the hole shows
  return {m};
}

ItemShape Candy(const ShapeParams& p) {
  glm::vec4 body = p.Color("body", "#e8302a"), wrap = p.Color("wrap", "#ff8a80");
  std::vector<glm::vec2> profile;
  for (int i = 0; i <= 10; ++i) {
    float t = glm::pi<float>() * float(i) / 10.0f;
    profile.push_back({0.26f * std::sin(t), -0.3f * std::cos(t)});
  }
  MeshData m = Lathe(profile, 16, [&](int band, float a) {
    // Six stripes alternate around the body, and each band shifts them by 0.15 of a stripe to make
    // the twist. At angle 0, band 0 gives 0 and takes the body colour, while band 7 gives 1.05 and
    // takes the wrapper colour.
    return std::fmod(a / glm::two_pi<float>() * 6.0f + float(band) * 0.15f, 2.0f) < 1.0f ? body : wrap;
  });
  // Twisted ends: short cones opening outward with a ruffled rim.
  auto ruffle = [](float a, int row) { return row == 1 ? 1.0f + 0.18f * std::sin(a * 7.0f) : 1.0f; };
  for (float side : {-1.0f, 1.0f}) {
    MeshData end = Lathe({{0.04f, 0.0f}, {0.2f, 0.22f}, {0, 0.2f}}, 14, wrap, ruffle);
    // The neck sits at 0.28, just inside the body's tip at 0.3. The lower end is flipped by half a
    // turn to open downward.
    Append(m, Transformed(end, Place({0, side * 0.28f, 0}, {side > 0 ? 0.0f : 180.0f, 0, 0})));
  }
  Transform(m, Place({0, 0, 0}, {0, 0, 90}));  // lies along x
  return {m};
}

ItemShape Lollipop(const ShapeParams& p) {
  glm::vec4 a = p.Color("a", "#e8302a"), b = p.Color("b", "#ffffff");
  std::vector<glm::vec2> profile = {{0, -0.07f}, {0.1f, -0.08f}, {0.2f, -0.085f}, {0.3f, -0.085f}, {0.38f, -0.07f},
                                    {0.4f, 0.0f}, {0.38f, 0.07f}, {0.3f, 0.085f}, {0.2f, 0.085f}, {0.1f, 0.08f},
                                    {0, 0.07f}};
  MeshData m = Lathe(profile, 32, [&](int band, float angle) {
    // Bands 5 to 9 mirror 4 to 0, so front and back match where they meet at the rim. The
    // half-period shift per ring swaps the two colours from one ring to the next.
    int ring = band <= 4 ? band : 9 - band;
    return std::fmod(angle / glm::two_pi<float>() * 4.0f + float(ring) * 0.5f, 1.0f) < 0.5f ? a : b;
  });
  // The lathe axis is turned from y to z so the flat side faces the viewer. The stick is added
  // afterwards and stays upright.
  Transform(m, Place({0, 0.22f, 0}, {-90, 0, 0}));
  Append(m, Transformed(Cylinder(0.028f, 0.5f, 8, Hex("#f8f4ec")), Place({0, -0.5f, 0})));
  return {m};
}

ItemShape IceCream(const ShapeParams& p) {
  glm::vec4 scoop = p.Color("scoop", "#ff9cc8"), cone = p.Color("cone", "#e0a050");
  MeshData m = Lathe({{0, 0}, {0.24f, 0.62f}, {0.26f, 0.66f}, {0, 0.66f}}, 16, [&](int, float a) {
    return std::fmod(a / glm::two_pi<float>() * 16.0f, 2.0f) < 1.0f ? cone : Shade(cone, 0.82f);
  });
  MeshData ball = Sphere(0.28f, 16, 10, scoop);
  // The scoop reaches down to 0.54, below the cone's rim at 0.66, so no gap shows.
  Append(m, Transformed(ball, Place({0, 0.82f, 0})));
  // Negative sine values are cut to zero, so the edge bulges outward in five places and is never
  // pinched inward.
  auto drips = [](float a, int) { return 1.0f + 0.12f * std::max(0.0f, std::sin(a * 5.0f)); };
  Append(m, Transformed(Torus(0.25f, 0.06f, 20, 6, scoop), Place({0, 0.68f, 0})));
  MeshData wave = Lathe({{0.26f, 0.66f}, {0.29f, 0.6f}, {0.0f, 0.7f}}, 20, scoop, drips);
  Append(m, wave);
  Append(m, Transformed(Sphere(0.06f, 8, 6, Hex("#d8102a")), Place({0.02f, 1.12f, 0})));
  return {m};
}

ItemShape Macaron(const ShapeParams& p) {
  glm::vec4 shell = p.Color("shell", "#ffa0c8"), fill = p.Color("fill", "#fff0f6");
  std::vector<glm::vec2> dome = {{0, 0.0f}, {0.42f, 0.0f}, {0.48f, 0.04f}, {0.5f, 0.09f}, {0.46f, 0.15f},
                                 {0.34f, 0.2f}, {0, 0.22f}};
  MeshData m = Transformed(Lathe(dome, 24, shell), Place({0, 0.07f, 0}));
  // Both shells use one dome, turned over for the lower half so the flat sides face each other
  // 0.14 apart. The filling has that same height, and its smaller radius keeps it behind the shell
  // edges.
  Append(m, Transformed(Lathe(dome, 24, shell), Place({0, -0.07f, 0}, {180, 0, 0})));
  Append(m, Transformed(Cylinder(0.44f, 0.14f, 24, fill), Place({0, -0.07f, 0})));
  Transform(m, Place({0, 0, 0}, {-20, 0, 0}));  // tilted a little toward the viewer
  return {m};
}
