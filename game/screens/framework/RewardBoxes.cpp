/*
 * Builds two gift boxes from simple meshes and drives both with one animator controller made in
 * code. The clips find the lid's hinge by the path "LidHinge" and set its position outright, so
 * the names and offsets in BuildBox() and the keys in BoxController() must change together. The
 * box idles in a loop, hops once on "Jump" and comes back to idle, and opens when "OpenBox" is 1.
 */
#include "game/screens/framework/RewardBoxes.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/field/AnimationTool.h"

namespace {

// The body is 0.44 tall, so it reaches from -0.34 to 0.10; the hinge sits level with that upper
// edge, at kLow + 0.22 = 0.10.
constexpr float kLow = -0.12f;  // the body's centre below the anchor

struct BoxColors {
  glm::vec4 body, lid, ribbon;
};

TransformCurve Curve(std::string path, TransformCurve::Property property, std::vector<TransformCurve::Key> keys) {
  TransformCurve curve;
  curve.path = std::move(path);
  curve.property = property;
  curve.keys = std::move(keys);
  return curve;
}

// Built on the first call and then shared by every box, so nothing that belongs to a single box
// may go into the clips.
std::shared_ptr<const AnimatorController> BoxController() {
  static auto controller = [] {
    using P = TransformCurve::Property;
    auto idle = std::make_shared<AnimationClip>();
    idle->name = "Idle";
    idle->length = 1.2f;
    idle->wrapMode = WrapMode::Loop;
    // A slight squash halfway through; the first and last keys are equal, so the loop closes
    // without a jerk.
    idle->curves.push_back(Curve("", P::Scale, {{0, glm::vec3(1)}, {0.6f, {1.03f, 0.97f, 1.03f}}, {1.2f, glm::vec3(1)}}));
    // Placed at the clip's full length, so it marks the end of a pass, not its start.
    idle->events.push_back({1.2f, "OnMidPlay"});

    auto jump = std::make_shared<AnimationClip>();
    jump->name = "Jump";
    jump->length = 0.6f;
    // The keys are local positions, not offsets, so a hop starts and ends at the parent's origin.
    // To place a box elsewhere, move its parent: a position set on the box itself would be
    // overwritten.
    jump->curves.push_back(Curve("", P::Position, {{0, {0, 0, 0}}, {0.25f, {0, 0.25f, 0}}, {0.5f, {0, 0, 0}}, {0.6f, {0, 0, 0}}}));
    // Squashed at take-off and landing (0 and 0.5), stretched at the top of the hop (0.25), in
    // time with the position keys above.
    jump->curves.push_back(Curve("", P::Scale, {{0, {1.1f, 0.88f, 1.1f}}, {0.25f, {0.95f, 1.08f, 0.95f}},
                                                {0.5f, {1.1f, 0.9f, 1.1f}}, {0.6f, glm::vec3(1)}}));
    // The lid gapes by 18 degrees at the top of the hop and is shut again on landing.
    jump->curves.push_back(Curve("LidHinge", P::Rotation, {{0, {0, 0, 0}}, {0.25f, {18, 0, 0}}, {0.5f, {0, 0, 0}}}));

    auto open = std::make_shared<AnimationClip>();
    open->name = "Open";
    open->length = 0.7f;
    open->curves.push_back(Curve("", P::Scale, {{0, glm::vec3(1)}, {0.15f, {1.15f, 0.8f, 1.15f}},
                                                {0.35f, {0.92f, 1.1f, 0.92f}}, {0.7f, glm::vec3(1)}}));
    // The lid stays shut for the first 0.15 seconds while the box squashes, then swings past its
    // goal to 125 degrees, falls back to 105 and settles at 110.
    open->curves.push_back(Curve("LidHinge", P::Rotation, {{0, {0, 0, 0}}, {0.15f, {0, 0, 0}}, {0.45f, {125, 0, 0}},
                                                           {0.6f, {105, 0, 0}}, {0.7f, {110, 0, 0}}}));
    // The resting keys repeat the hinge position that BuildBox() sets; in between, the hinge rises
    // by 0.18 and sinks back. If only one of the two places changes, the lid jumps as the opening
    // starts.
    open->curves.push_back(Curve("LidHinge", P::Position, {{0, {0, kLow + 0.22f, 0.3f}}, {0.15f, {0, kLow + 0.22f, 0.3f}},
                                                           {0.35f, {0, kLow + 0.4f, 0.3f}}, {0.7f, {0, kLow + 0.22f, 0.3f}}}));
    open->events.push_back({0.7f, "OnFinishPlay"});

    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"OpenBox", AnimatorParameter::Type::Int, 0}, {"Jump", AnimatorParameter::Type::Trigger, 0}};
    c->states = {{"Idle", idle, 1, true}, {"Jump", jump, 1, false}, {"Open", open, 1, false}};
    c->defaultState = "Idle";
    using Mode = AnimatorCondition::Mode;
    // A jump starts only from Idle. The way back has no condition and waits for exit time 1.0, one
    // full play of the clip. No transition leads from Open to Idle, so setting "OpenBox" back to 0
    // does not close an opened box.
    c->transitions = {
        {"", "Open", {{"OpenBox", Mode::Equals, 1}}, std::nullopt},
        {"Idle", "Jump", {{"Jump", Mode::If, 0}}, std::nullopt},
        {"Jump", "Idle", {}, 1.0f},
    };
    return std::shared_ptr<const AnimatorController>(c);
  }();
  return controller;
}

// Each part gets a material of its own; its colour was already given to the mesh when that was
// built.
GameObject* Solid(const char* name, std::shared_ptr<MeshData> mesh, glm::vec3 at, Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->AddComponent<MeshFilter>(std::move(mesh));
  go->AddComponent<MeshRenderer>(std::make_shared<Material>("Lit", name));
  go->transform().SetLocalPosition(at);
  return go;
}

// A box of 0.8 x 0.44 x 0.6 a little below its anchor's origin (room for the lid to swing up
// inside the preview), a ribbon round body and lid, the lid hinged at its back edge.
GameObject* BuildBox(const char* name, const BoxColors& colors, Transform* parent) {
  GameObject* root = GameObject::Create(name, parent);
  Transform* t = &root->transform();
  Solid("Body", Primitives::RoundedBox({0.8f, 0.44f, 0.6f}, 0.05f, colors.body), {0, kLow, 0}, t);
  // Slightly larger than the body (0.45 by 0.62 against 0.44 by 0.6), so the ribbon's faces stand
  // just outside the body's instead of flickering in the same plane.
  Solid("RibbonFront", Primitives::Box({0.16f, 0.45f, 0.62f}, colors.ribbon), {0, kLow, 0}, t);
  Solid("RibbonSide", Primitives::Box({0.82f, 0.45f, 0.14f}, colors.ribbon), {0, kLow, 0}, t);
  // The dark inside, seen once the lid is up.
  Solid("Inside", Primitives::Box({0.68f, 0.012f, 0.48f}, {0.12f, 0.08f, 0.2f, 1}), {0, kLow + 0.226f, 0}, t);
  GameObject* hinge = GameObject::Create("LidHinge", root);
  hinge->transform().SetLocalPosition({0, kLow + 0.22f, 0.3f});
  Transform* h = &hinge->transform();
  // Placed relative to the hinge: -0.3 in depth brings the lid back over the body's centre, and
  // 0.07, half its height, rests its underside at hinge level. Turning the hinge therefore swings
  // the lid about its back edge.
  Solid("Lid", Primitives::RoundedBox({0.88f, 0.14f, 0.66f}, 0.04f, colors.lid), {0, 0.07f, -0.3f}, h);
  Solid("LidRibbon", Primitives::Box({0.17f, 0.15f, 0.68f}, colors.ribbon), {0, 0.07f, -0.3f}, h);
  Solid("BowLeft", Primitives::Sphere(0.09f, colors.ribbon, 12), {-0.1f, 0.18f, -0.3f}, h);
  Solid("BowRight", Primitives::Sphere(0.09f, colors.ribbon, 12), {0.1f, 0.18f, -0.3f}, h);
  root->AddComponent<Animator>()->SetController(BoxController());
  root->AddComponent<AnimationTool>();
  return root;
}

}  // namespace

// The two boxes differ only in their names and in the colours of body and lid; the ribbon is the
// same.
void RegisterRewardBoxes() {
  Resources::RegisterPrefab("Prefabs/Other/StarBox", [](Transform* parent) {
    return BuildBox("StarBox", {{0.2f, 0.45f, 0.95f, 1}, {0.28f, 0.55f, 1, 1}, {1, 0.82f, 0.2f, 1}}, parent);
  });
  Resources::RegisterPrefab("Prefabs/Other/MissionBox", [](Transform* parent) {
    return BuildBox("MissionBox", {{0.62f, 0.3f, 0.9f, 1}, {0.72f, 0.4f, 0.98f, 1}, {1, 0.82f, 0.2f, 1}}, parent);
  });
}
