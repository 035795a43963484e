/*
 * Checks when a UI draw list amounts to filling the whole screen with one colour. ScreenFill
 * returns that colour, or nothing if the list is anything else. The tests start from a list that
 * qualifies and spoil one property at a time, so each refusal has a single cause.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/UIDrawList.h"

namespace {

constexpr glm::ivec2 kScreen{720, 1280};
const glm::vec4 kBlue{0.55f, 0.8f, 1.0f, 1};

// One quad from its four corners (lower left, lower right, upper right, upper left), as two
// triangles by these six corner numbers.
UIDrawList quad(glm::vec2 lo, glm::vec2 hi, glm::vec4 color = kBlue, std::array<uint32_t, 6> order = {0, 1, 2, 0, 2, 3}) {
  UIDrawList list;
  for (glm::vec2 p : {lo, glm::vec2(hi.x, lo.y), hi, glm::vec2(lo.x, hi.y)}) list.vertices.push_back({p, {0, 0}, color});
  list.indices.assign(order.begin(), order.end());
  list.commands.push_back({});
  list.commands.back().indexCount = 6;
  return list;
}

TEST(ScreenFillTest, OnlyAPlainOpaqueRectangleOverTheWholeScreenIsAFill) {
  // The result is optional, so comparing it with a colour also fails when it is empty.
  EXPECT_EQ(ScreenFill(quad({0, 0}, kScreen), kScreen), kBlue);
  EXPECT_EQ(ScreenFill(quad({-20, -20}, glm::vec2(kScreen) + 20.0f), kScreen), kBlue);  // beyond the edges
  EXPECT_EQ(ScreenFill(quad({0, 0}, kScreen, kBlue, {1, 2, 3, 3, 0, 1}), kScreen), kBlue);  // the other diagonal

  struct Case {
    std::string name;
    UIDrawList list;
  };
  std::vector<Case> cases;
  cases.push_back({"nothing drawn", UIDrawList{}});
  cases.push_back({"short of the top", quad({0, 0}, {720, 1270})});
  cases.push_back({"see-through", quad({0, 0}, kScreen, {0.55f, 0.8f, 1.0f, 0.99f})});
  // Both triangles lie on the right-hand edge and overlap, leaving the left quarter of the screen
  // bare. All four corners are still used, so looking at the corners alone would not notice.
  cases.push_back({"half covered by two triangles", quad({0, 0}, kScreen, kBlue, {0, 1, 2, 1, 2, 3})});
  Case textured{"textured", quad({0, 0}, kScreen)};
  textured.list.commands[0].texture = std::make_shared<Image>(2, 2);
  cases.push_back(textured);
  Case shaded{"with a material", quad({0, 0}, kScreen)};
  shaded.list.commands[0].material = std::make_shared<Material>("UI/Gradient", "Glow");
  cases.push_back(shaded);
  Case clipped{"clipped", quad({0, 0}, kScreen)};
  clipped.list.commands[0].clip = true;
  clipped.list.commands[0].clipRect = {0, 0, 720, 600};
  cases.push_back(clipped);
  Case shaded2{"two colours", quad({0, 0}, kScreen)};
  // One corner differs, which would blend white into the blue across a triangle.
  shaded2.list.vertices[2].color = {1, 1, 1, 1};
  cases.push_back(shaded2);
  Case turned{"turned", quad({0, 0}, kScreen)};
  glm::vec2 centre = glm::vec2(kScreen) / 2.0f;
  float c = std::cos(glm::radians(10.0f)), s = std::sin(glm::radians(10.0f));
  for (UIVertex& v : turned.list.vertices) {
    // Scaled by 1.5 and turned by 10 degrees, the quad still covers the screen: a screen corner
    // lies at most about 466 and 693 from the centre along its sides, within its 540 and 960. It
    // is refused all the same, as its sides do not run along the screen's.
    glm::vec2 d = (v.position - centre) * 1.5f;
    v.position = centre + glm::vec2(c * d.x - s * d.y, s * d.x + c * d.y);
  }
  cases.push_back(turned);
  for (const Case& k : cases) EXPECT_FALSE(ScreenFill(k.list, kScreen).has_value()) << k.name;
}

}  // namespace
