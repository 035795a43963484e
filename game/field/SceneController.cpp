/*
 * Fits the field's walls to the screen and derives from them the area for objects, the clip box
 * for edge lines and the points where objects drop. Start records the walls' rest positions, and
 * ChangeScreen offsets the walls from these, so Start has to come first and repeated calls do not
 * add up. ChangeScreen also sets newWidth, which serves as the width of the drop grid and stands
 * in for missing side walls.
 */
#include "game/field/SceneController.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Input.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "game/core/GameDefine.h"
#include "game/field/EdgeEffectDepthNormal.h"
#include "game/field/ItemContainer.h"

namespace {

// Folds the pitch first, so 330 degrees counts as 30 and gives 0.5. The floor of 1 degree keeps a
// level camera from causing a division by zero in ChangeScreen.
float cameraPitchSine(const Camera& cam) {
  float x = cam.transform().localEulerAngles().x;
  float a = std::abs(x > 180 ? x - 360 : x);
  return std::sin(glm::radians(std::max(a, 1.f)));
}

// The world coordinate (x for axis 0, z for axis 2) of a wall's face towards the field:
// its collider's face on the side of `towards` (+1 or -1).
float innerFace(const Transform& wall, int axis, float towards) {
  float centre = wall.position()[axis];
  const auto* box = wall.gameObject().GetComponent<BoxCollider>();
  if (!box) return centre;
  return centre + box->center()[axis] + towards * box->size()[axis] * wall.lossyScale()[axis] / 2;
}

// A wall's world-space bounds, from its mesh's box.
std::optional<SceneController::Box> wallBounds(const Transform* wall) {
  if (!wall) return std::nullopt;
  const MeshFilter* filter = wall->gameObject().GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh) return std::nullopt;
  const MeshData& mesh = *filter->sharedMesh;
  // Starts inverted, so the first corner sets both limits. All eight corners are transformed
  // because a turned wall can have any of them outermost.
  SceneController::Box top{glm::vec3(1e9f), glm::vec3(-1e9f)};
  for (int corner = 0; corner < 8; ++corner) {
    glm::vec3 local{corner & 1 ? mesh.boundsMax.x : mesh.boundsMin.x, corner & 2 ? mesh.boundsMax.y : mesh.boundsMin.y,
                    corner & 4 ? mesh.boundsMax.z : mesh.boundsMin.z};
    glm::vec3 world = wall->TransformPoint(local);
    top.min = glm::min(top.min, world);
    top.max = glm::max(top.max, world);
  }
  return top;
}

}  // namespace

void SceneController::Start() {
  auto find = [this](const char* name, Transform*& slot, glm::vec3& pos) {
    if (!slot) slot = transform().Find(name);
    if (slot) pos = slot->localPosition();
  };
  find("LeftBorder", LeftBorder, LeftBorderPos);
  find("RightBorder", RightBorder, RightBorderPos);
  find("TopBorder", TopBorder, TopBorderPos);
  find("BottomBorder", BottomBorder, BottomBorderPos);
}

void SceneController::ChangeScreen() {
  Camera* cam = Camera::main();
  if (!cam) return;
  float ortho = cam->orthographicSize;
  float s = cameraPitchSine(*cam);
  float H = float(Screen::height), W = float(Screen::width);
  // Half the visible width in world units, as the orthographic size is half the height.
  newWidth = ortho * W / H;
  float e = 1280;
  // Only screens taller than 16:9 move the top wall. e is the screen height in units of a 720-wide
  // layout: 1280 normally, 1440 on a 2:1 screen.
  if (H / W > 16.f / 9.f) {
    if (TopBorder) TopBorder->SetLocalPosition(TopBorderPos + glm::vec3(0, 0, 1) * ((ortho - DefaultSize) / s));
    e = H / W * 720;
  }
  // The change in half width against a 720 by 1280 screen; a negative value moves the side walls
  // inwards.
  float d = newWidth - DefaultSize * 720 / 1280;
  if (LeftBorder) LeftBorder->SetLocalPosition(LeftBorderPos - glm::vec3(1, 0, 0) * d);
  if (RightBorder) RightBorder->SetLocalPosition(RightBorderPos + glm::vec3(1, 0, 0) * d);
  // The ground depth in view: the tilt stretches it, so size 10 gives 20 looking straight down and
  // 40 at a pitch of 30 degrees.
  float D = 2 * ortho / s;
  // The box stands above the HUD's row of prop buttons, which sits on the banner strip.
  constexpr float kPropRow = 140;
  // Turns a height above the screen's bottom edge into a ground z. If the banner and both offsets
  // make 320 of e = 1280, that is a quarter of the screen; with D = 20, z is 0.7 - 0.25 * 20 =
  // -4.3. The last two arguments turn z back into screen fractions, here 0.375 and 0.335.
  float z = 0.7f - (0.5f - (GameDefine::BannerHeight + 100 + kPropRow) / e) * D;
  if (ItemContainer* box = ItemContainer::Instance()) box->SetZPos(z, (z + 1.8f) / D + 0.5f, (z + 1.0f) / D + 0.5f);
}

SceneController::FieldArea SceneController::GetFieldArea() const {
  FieldArea area;
  area.minX = LeftBorder ? innerFace(*LeftBorder, 0, +1) : -newWidth;
  area.maxX = RightBorder ? innerFace(*RightBorder, 0, -1) : newWidth;
  if (BottomBorder) area.minZ = innerFace(*BottomBorder, 2, +1);
  if (TopBorder) area.maxZ = innerFace(*TopBorder, 2, -1);
  return area;
}

glm::vec3 SceneController::FieldArea::Clamp(glm::vec3 p, float margin) const {
  auto clampAxis = [margin](float v, float lo, float hi) {
    // If the margins leave no room, the middle is used, since std::clamp is undefined when low
    // exceeds high: 0 to 1 with margin 0.6 gives 0.5.
    return lo + margin <= hi - margin ? std::clamp(v, lo + margin, hi - margin) : (lo + hi) / 2;
  };
  return {clampAxis(p.x, minX, maxX), p.y, clampAxis(p.z, minZ, maxZ)};
}

// Refreshed every frame, so the clip box follows walls that have moved.
void SceneController::LateUpdate() {
  Camera* cam = Camera::main();
  auto* edges = cam ? cam->gameObject().GetComponent<EdgeEffectDepthNormal>() : nullptr;
  if (!edges) return;
  Box box = FieldLineBox();
  edges->sceneryClipMin = box.min;
  edges->sceneryClipMax = box.max;
}

// Takes in the side and far walls up to their outer faces but starts at the near wall's inner
// face. A missing wall leaves its side practically open, and the top lies kFloorLineHeight above
// the lowest wall base.
SceneController::Box SceneController::FieldLineBox() const {
  Box box{glm::vec3(-1e6f), glm::vec3(1e6f)};
  auto left = wallBounds(LeftBorder), right = wallBounds(RightBorder);
  auto nearWall = wallBounds(BottomBorder), farWall = wallBounds(TopBorder);
  if (left) box.min.x = left->min.x;
  if (right) box.max.x = right->max.x;
  if (nearWall) box.min.z = nearWall->max.z;
  if (farWall) box.max.z = farWall->max.z;
  for (const auto& wall : {left, right, nearWall, farWall})
    if (wall) box.max.y = std::min(box.max.y, wall->min.y + kFloorLineHeight);
  return box;
}

void SceneController::OpenNewCollider() {
  if (OldTopCol) OldTopCol->SetEnabled(false);
  if (NewTopCol) NewTopCol->SetEnabled(true);
}

std::vector<glm::vec3> SceneController::DropGrid(glm::vec3 mid, glm::vec3 right, glm::vec3 forward, float width,
                                                 float depth) {
  // The cap of 3.3 allows at most 3 columns on each side of the middle. Width 5 and depth 9 give 7
  // columns and, as 4.5 rounds to 4, rows -4 to 3: 56 points.
  int hx = int(std::nearbyint(std::min(width - 0.8f, 3.3f)));  // halves round to even
  int hz = int(std::nearbyint(depth / 2));
  std::vector<glm::vec3> points;
  for (int i = -hx; i <= hx; ++i)
    for (int j = -hz; j <= hz - 1; ++j) points.push_back(mid + right * float(i) + forward * float(j));
  // Nearest to the middle first. Differences under 0.01 count as equal, and the stable sort leaves
  // such points in grid order.
  std::stable_sort(points.begin(), points.end(), [mid](const glm::vec3& a, const glm::vec3& b) {
    return int(100 * (glm::distance(a, mid) - glm::distance(b, mid))) < 0;
  });
  return points;
}

// Keeps the order of the points, so the nearest still come first.
std::vector<glm::vec3> SceneController::InsideField(const std::vector<glm::vec3>& points, const FieldArea& area) {
  std::vector<glm::vec3> inside;
  for (const glm::vec3& p : points)
    if (area.Contains(p, DropMargin)) inside.push_back(p);
  return inside;
}

// Also switches the top colliders and stores the middle point. The grid spans from 1.3 beyond the
// box to the top point; with neither present that is 1.3 to 10, so the middle is at 5.65 and the
// depth is 8.7.
std::vector<glm::vec3> SceneController::GetGeneratePoint() {
  OpenNewCollider();
  float t = TopPoint ? TopPoint->position().z : 10;
  glm::vec3 box = ItemContainer::Instance() ? ItemContainer::Instance()->transform().position() : glm::vec3(0);
  float c = box.z + 1.3f;
  GenerateMidPoint = {box.x, 0, (t + c) / 2};
  return InsideField(DropGrid(GenerateMidPoint, {1, 0, 0}, {0, 0, 1}, newWidth, t - c), GetFieldArea());
}
