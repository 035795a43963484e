/*
 * Draws small scenes with the real renderer into a 160 x 160 picture and checks single pixels
 * against known colours. A test builds cameras and objects with the fixture's helpers, changes
 * RenderSettings where it needs to, and calls frame, which renders and reads the screen back; the
 * renderer's stats then tell how that last frame was drawn. The GL context is shared by a suite's
 * tests, while the renderer and the settings are renewed around each test. The edge-line fixtures
 * build on this, adding an image effect for single frames and looking for dark pixels in the
 * result.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GLContext.h"
#include "engine/render/gl/ShaderCache.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr int kSize = 160;

// Renders small known scenes offscreen and reads pixels back. Skipped without a GL context.
class GLSmokeTest : public WorldTest {
 protected:
  // Making a context is done once per suite, and the suites derived from this one come through
  // here too. Create may give nothing, in which case the pointer stays null and SetUp skips each
  // test.
  static void SetUpTestSuite() {
    GLContext::Options o;
    o.width = o.height = kSize;
    context_ = GLContext::Create(o).release();
  }
  static void TearDownTestSuite() {
    delete context_;
    context_ = nullptr;
  }
  void SetUp() override {
    WorldTest::SetUp();
    // Skipping leaves SetUp at once, so neither the saved settings nor the renderer are filled in.
    // TearDown still runs.
    if (!context_) GTEST_SKIP() << "no OpenGL context here";
    saved_ = RenderSettings::Current();
    // Without smoothing, a pixel next to an edge has the full colour of one side, which the checks
    // near edges rely on.
    RenderSettings::Current().antiAliasing = 0;
    Screen::width = Screen::height = kSize;
    renderer_ = std::make_unique<Renderer>();
  }
  void TearDown() override {
    // The renderer goes first, while its context still exists. The settings are global and are put
    // back only if SetUp got as far as saving them; otherwise this would overwrite them with
    // defaults.
    renderer_.reset();
    if (context_) RenderSettings::Current() = saved_;
    WorldTest::TearDown();
  }

  Camera* camera(glm::vec3 position, glm::vec3 euler, bool ortho = false) {
    GameObject* go = GameObject::Create("Camera");
    auto* c = go->AddComponent<Camera>();
    c->orthographic = ortho;
    // Half the height of the view, used when the camera is orthographic: 10 units over 160 pixels
    // make 16 pixels per unit, the scale behind the pixel distances in the tests below.
    c->orthographicSize = 5;
    c->backgroundColor = {0, 0, 1, 1};
    go->transform().SetPosition(position);
    go->transform().SetEulerAngles(euler);
    return c;
  }
  GameObject* object(std::shared_ptr<MeshData> mesh, std::vector<std::shared_ptr<Material>> materials,
                     glm::vec3 position) {
    GameObject* go = GameObject::Create("Object");
    go->AddComponent<MeshFilter>(std::move(mesh));
    go->AddComponent<MeshRenderer>()->SetSharedMaterials(std::move(materials));
    go->transform().SetPosition(position);
    return go;
  }
  // Takes no light, so the expected pixel is simply the material's colour.
  static std::shared_ptr<Material> unlit(glm::vec4 color) {
    auto m = std::make_shared<Material>("Unlit");
    m->color = color;
    return m;
  }
  // Whatever the stats say afterwards is about this frame, so a test reads them before drawing the
  // next.
  Image frame() {
    renderer_->Render({kSize, kSize});
    return renderer_->ReadScreen({kSize, kSize});
  }
  // Pixel at a screen point (bottom-left origin) as 0..1 colour.
  static glm::vec4 at(const Image& img, glm::vec2 screen) {
    // Image rows run from the top, so y is turned over: screen y 0 is row 159 and 159.5 is row 0.
    // Points on or beyond the border are moved to the nearest pixel instead of reading outside the
    // image.
    int x = std::clamp(int(screen.x), 0, img.width - 1), y = std::clamp(img.height - 1 - int(screen.y), 0, img.height - 1);
    const uint8_t* p = img.at(x, y);
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
  }
  static void expectColor(glm::vec4 actual, glm::vec3 expected, const char* what) {
    // The tolerance is about 13 of 255 steps. Alpha is not compared.
    EXPECT_NEAR(actual.r, expected.r, 0.05f) << what;
    EXPECT_NEAR(actual.g, expected.g, 0.05f) << what;
    EXPECT_NEAR(actual.b, expected.b, 0.05f) << what;
  }

  static inline GLContext* context_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  RenderSettings saved_;
};

TEST_F(GLSmokeTest, AnObjectInFrontOfTheCameraCoversTheCentreOverTheClearColour) {
  camera({0, 0, -5}, {0, 0, 0});
  object(Primitives::Box(glm::vec3(2)), {unlit({1, 0, 0, 1})}, {0, 0, 0});
  Image img = frame();
  expectColor(at(img, {80, 80}), {1, 0, 0}, "the box");
  expectColor(at(img, {2, 2}), {0, 0, 1}, "the background");
  EXPECT_EQ(renderer_->stats().drawCalls, 1);
}

TEST_F(GLSmokeTest, TrianglesAreSeenFromTheSideTheyRunCounterClockwise) {
  camera({0, 0, -5}, {0, 0, 0});
  auto front = std::make_shared<MeshData>();
  // Seen from the camera (x right, y up): counter-clockwise.
  front->vertices = {{{-1, -1, 0}, {0, 0, -1}}, {{1, -1, 0}, {0, 0, -1}}, {{0, 1, 0}, {0, 0, -1}}};
  front->indices = {0, 1, 2};
  auto back = std::make_shared<MeshData>(*front);
  // The same three corners in the opposite order, with the normals unchanged, so only the winding
  // can make the difference.
  back->indices = {0, 2, 1};
  GameObject* shown = object(front, {unlit({0, 1, 0, 1})}, {0, 0, 0});
  expectColor(at(frame(), {80, 70}), {0, 1, 0}, "front face drawn");
  // Hidden before the second object comes in at the same place; otherwise the green of the first
  // would still be seen.
  shown->SetActive(false);
  object(back, {unlit({0, 1, 0, 1})}, {0, 0, 0});
  expectColor(at(frame(), {80, 70}), {0, 0, 1}, "back face culled");
}

TEST_F(GLSmokeTest, TheOutlineMaterialDrawsARimAroundTheObject) {
  Camera* cam = camera({0, 0, -5}, {0, 0, 0}, true);
  auto outline = std::make_shared<Material>("Outline", "ItemOutline");
  outline->color = {0, 0, 0, 1};
  // The rim is 6 pixels wide. The box's side is at 80 + 16 = 96, so the checks at 99, 92 and 108
  // fall inside the rim, on the box and well past both.
  outline->SetFloat("_OutlineWidth", 6);
  object(Primitives::Box(glm::vec3(2)), {unlit({1, 0, 0, 1}), outline}, {0, 0, 0});
  Image img = frame();
  glm::vec3 edge = cam->WorldToScreenPoint({1, 0, 0});
  expectColor(at(img, {edge.x + 3, edge.y}), {0, 0, 0}, "just outside the box");
  expectColor(at(img, {edge.x - 4, edge.y}), {1, 0, 0}, "just inside the box");
  expectColor(at(img, {edge.x + 12, edge.y}), {0, 0, 1}, "beyond the outline");
}

TEST_F(GLSmokeTest, TheLightCastsAShadowOnTheFloorWhenShadowsAreOn) {
  Camera* cam = camera({0, 10, 0}, {90, 0, 0}, true);
  GameObject* sun = GameObject::Create("Sun");
  Light* light = sun->AddComponent<Light>();
  light->shadowStrength = 0.8f;
  sun->transform().SetEulerAngles({60, 0, 0});
  object(Primitives::Plane(20, 20, glm::vec4(1)), {std::make_shared<Material>()}, {0, 0, 0});
  object(Primitives::Box(glm::vec3(1)), {std::make_shared<Material>()}, {0, 1.5f, 0});
  // The light comes down at 60 degrees towards +z, so a point at height h throws its shadow h ×
  // 0.577 further on. The box spans heights 1 to 2 and z -0.5 to 0.5, and its shadow z 0.08 to
  // 1.65. At z = 1.3 the floor is in shadow and not hidden under the box, which ends at 0.5 when
  // seen from above.
  glm::vec3 shaded = cam->WorldToScreenPoint({0, 0, 1.3f}), open = cam->WorldToScreenPoint({0, 0, -2.5f});

  RenderSettings::Current().shadows = ShadowQuality::Low;
  // All eight combinations share one scene, and each has to show the shadow.
  for (int cascades : {0, 2})
    for (bool soft : {true, false})
      for (Lighting lighting : {Lighting::PerPixel, Lighting::PerVertex}) {
        RenderSettings::Current().shadowCascades = cascades;
        RenderSettings::Current().softShadows = soft;
        RenderSettings::Current().lighting = lighting;
        Image img = frame();
        EXPECT_LT(at(img, shaded).r, at(img, open).r * 0.75f)
            << cascades << " cascades, soft " << soft << ", per vertex " << (lighting == Lighting::PerVertex);
        // A change of softness or lighting need not touch the shadow map, so a kept map is as good
        // as one drawn for this frame.
        EXPECT_TRUE(renderer_->stats().shadowDrawCalls > 0 || renderer_->stats().shadowMapKept);
      }
  RenderSettings::Current().shadows = ShadowQuality::Off;
  Image img = frame();
  // With shadows off both spots of the flat floor get the same light, which shows that the
  // darkness before came from the shadow and nothing else.
  EXPECT_NEAR(at(img, shaded).r, at(img, open).r, 0.03f);
  EXPECT_EQ(renderer_->stats().shadowDrawCalls, 0);
}

TEST_F(GLSmokeTest, TheShadowMapIsKeptWhileNothingMovesAndRedrawnWhenSomethingDoes) {
  Camera* cam = camera({0, 10, 0}, {90, 0, 0}, true);
  GameObject* sun = GameObject::Create("Sun");
  sun->AddComponent<Light>()->shadowStrength = 0.8f;
  sun->transform().SetEulerAngles({60, 0, 0});
  object(Primitives::Plane(20, 20, glm::vec4(1)), {std::make_shared<Material>()}, {0, 0, 0});
  GameObject* box = object(Primitives::Box(glm::vec3(1)), {std::make_shared<Material>()}, {0, 1.5f, 0});
  RenderSettings::Current().shadows = ShadowQuality::Low;
  RenderSettings::Current().shadowCascades = 0;
  // Under the box's shadow at its first and second place; 0.75 of the open floor's light is shade.
  glm::vec3 first = cam->WorldToScreenPoint({0, 0, 1.3f}), second = cam->WorldToScreenPoint({3, 0, 1.3f});
  glm::vec3 open = cam->WorldToScreenPoint({-3, 0, -3});
  // Compares with the open floor in the same picture, so the test does not depend on how bright
  // the light is.
  auto shaded = [&](const Image& img, glm::vec3 p) { return at(img, p).r < at(img, open).r * 0.75f; };

  struct Step {
    const char* what;
    std::function<void()> change;
    // Whether the map is drawn again in this frame, and whether each of the two spots is then
    // dark.
    bool redrawn, shadowFirst, shadowSecond;
  };
  // Each step starts from where the one before left the scene, so their order matters. After the
  // box moves to x = 3 its shadow leaves the first spot for good. Turning the light by 180 degrees
  // throws the shadow towards -z, away from both spots, and turning it back brings it to the
  // second.
  const Step steps[] = {
      {"the first frame", [] {}, true, true, false},
      {"nothing moved", [] {}, false, true, false},
      {"still again", [] {}, false, true, false},
      {"the box moved", [&] { box->transform().SetPosition({3, 1.5f, 0}); }, true, false, true},
      {"still where it went", [] {}, false, false, true},
      {"the light turned", [&] { sun->transform().SetEulerAngles({60, 180, 0}); }, true, false, false},
      {"the light turned back", [&] { sun->transform().SetEulerAngles({60, 0, 0}); }, true, false, true},
      {"the box gone", [&] { box->SetActive(false); }, true, false, false},
      {"the box back", [&] { box->SetActive(true); }, true, false, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    Image img = frame();
    EXPECT_EQ(renderer_->stats().shadowDrawCalls > 0, step.redrawn);
    // Exactly one of the two holds in every step: the map is either drawn or kept.
    EXPECT_EQ(renderer_->stats().shadowMapKept, !step.redrawn);
    EXPECT_EQ(shaded(img, first), step.shadowFirst);
    EXPECT_EQ(shaded(img, second), step.shadowSecond);
  }
}

TEST_F(GLSmokeTest, EveryVariantOfTheSurfaceShadersCompiles) {
  ShaderCache cache;
  const char* lit[] = {"MAIN_TEXTURE", "RECEIVE_SHADOWS", "SOFT_SHADOWS", "SHADOW_CASCADES", "VERTEX_LIGHTING",
                       "OBJECT_IDS"};
  // Each bit of the mask switches one keyword, so 0 to 63 covers every set of the six. Mask 5, for
  // example, is bits 0 and 2: MAIN_TEXTURE with SOFT_SHADOWS.
  for (int mask = 0; mask < 64; ++mask) {
    std::set<std::string> keywords;
    for (int k = 0; k < 6; ++k)
      if (mask & (1 << k)) keywords.insert(lit[k]);
    EXPECT_NE(cache.Get("Lit", keywords), nullptr) << "Lit variant " << mask;
  }
  // A shader that cannot be had is replaced by Lit, so a result that is merely not null proves
  // little here. A different address shows that the shader is its own.
  EXPECT_NE(cache.Get("Unlit", {"MAIN_TEXTURE"}), cache.Get("Lit")) << "Unlit with a texture is not the fallback";
  EXPECT_NE(cache.Get("Unlit", {"MAIN_TEXTURE", "OBJECT_IDS"}), cache.Get("Lit"));
  EXPECT_NE(cache.Get("Hidden/DepthIds", {"SECOND_OUTPUT"}), cache.Get("Lit"));
  // The variants of Lit cannot be told from the fallback by address, so errors in the log are
  // looked for as well.
  EXPECT_FALSE(log.Contains("Shader", Log::Level::Error));
}

TEST_F(GLSmokeTest, LightFromTheVerticesLooksLikeLightFromThePixels) {
  Camera* cam = camera({0, 10, -10}, {45, 0, 0}, true);
  GameObject* sun = GameObject::Create("Sun");
  sun->AddComponent<Light>();
  sun->transform().SetEulerAngles({50, 30, 0});
  auto material = std::make_shared<Material>();
  material->color = {0.8f, 0.4f, 0.2f, 1};
  // With 48 segments the vertices are close enough together for light blended between them to come
  // near the light worked out at each pixel.
  object(Primitives::Sphere(2, glm::vec4(1), 48), {material}, {0, 0, 0});
  object(Primitives::Plane(20, 20, glm::vec4(1)), {material}, {0, -2, 0});
  std::vector<glm::vec3> points;
  // Three points on or just under the ball's surface and two on the floor, turned into screen
  // points once, as the camera stays put for both pictures.
  for (glm::vec3 p : {glm::vec3(0, 1.9f, 0), {1.4f, 0, -1.4f}, {-1.4f, 0.5f, -1.2f}, {4, -2, 3}, {-4, -2, -3}})
    points.push_back(cam->WorldToScreenPoint(p));

  RenderSettings::Current().lighting = Lighting::PerPixel;
  Image perPixel = frame();
  RenderSettings::Current().lighting = Lighting::PerVertex;
  Image perVertex = frame();
  for (glm::vec3 p : points) {
    glm::vec4 a = at(perPixel, p), b = at(perVertex, p);
    // Two black pictures would agree perfectly, so the first must show some light.
    EXPECT_GT(a.r, 0.1f) << "lit, not black";
    EXPECT_NEAR(a.r, b.r, 0.08f) << p.x << "," << p.y;
    EXPECT_NEAR(a.g, b.g, 0.08f) << p.x << "," << p.y;
    EXPECT_NEAR(a.b, b.b, 0.08f) << p.x << "," << p.y;
  }
}

TEST_F(GLSmokeTest, AReducedRenderScaleStillFillsTheScreenUnderASharpUI) {
  Camera* cam = camera({0, 0, -5}, {0, 0, 0}, true);
  // The box spans x 1 to 5 and the full 10 units of height, so on screen it fills everything from
  // pixel 96 to the right border. A scaled picture that did not reach the border would show there.
  object(Primitives::Box(glm::vec3(4, 10, 1)), {unlit({1, 0, 0, 1})}, {3, 0, 0});  // up to one side of the view
  UIDrawList ui;
  // The UI quad is 41 pixels wide, which is no whole number of pixels at half scale. Its last
  // pixel and the one after it are checked, so a UI drawn at the reduced size would be caught.
  ui.vertices = {{{0, 0}, {0, 0}, {0, 1, 0, 1}}, {{41, 0}, {1, 0}, {0, 1, 0, 1}}, {{41, 41}, {1, 1}, {0, 1, 0, 1}},
                 {{0, 41}, {0, 1}, {0, 1, 0, 1}}};
  ui.indices = {0, 1, 2, 0, 2, 3};
  ui.commands.push_back({nullptr, 0, 6});

  // At 0.37 the scene would be 59.2 pixels wide, so rounding comes into play too.
  for (float scale : {1.0f, 0.5f, 0.37f}) {
    RenderSettings::Current().renderScale = scale;
    // Handed over again for each scale, because a submitted list serves one frame only.
    renderer_->SubmitUI(ui);
    Image img = frame();
    glm::vec3 box = cam->WorldToScreenPoint({3, 0, 0});
    expectColor(at(img, box), {1, 0, 0}, "the box where the camera sees it");
    expectColor(at(img, {box.x > 80 ? 159.5f : 0.5f, 159.5f}), {1, 0, 0}, "the box reaches the screen's corner");
    expectColor(at(img, {80, 120}), {0, 0, 1}, "the background");
    // x = 0.7 is pixel 91, nearly 5 short of the box. At the smallest scale one scene pixel covers
    // about 2.7 screen pixels, so the blurred edge does not reach it.
    expectColor(at(img, cam->WorldToScreenPoint({0.7f, 0, 0})), {0, 0, 1}, "left of the box");
    expectColor(at(img, {40.5f, 40.5f}), {0, 1, 0}, "the UI's last pixel");
    expectColor(at(img, {41.5f, 20}), {0, 0, 1}, "just past the UI");
  }
}

TEST_F(GLSmokeTest, InstancingDrawsManyObjectsOfOneMaterialInFewCalls) {
  camera({0, 0, -20}, {0, 0, 0});
  auto material = unlit({1, 1, 1, 1});
  auto box = Primitives::Box(glm::vec3(0.5f)), ball = Primitives::Sphere(0.3f);
  // Every third object is a ball, which makes 10 balls and 20 boxes in rows of six. i / 6 is a
  // whole-number division and gives the row, 0 to 4.
  for (int i = 0; i < 30; ++i) object(i % 3 ? box : ball, {material}, {i % 6 - 2.5f, i / 6 - 2.5f, 0});
  // Only the stats of this frame matter: without instancing, each object costs a call of its own.
  frame();
  EXPECT_EQ(renderer_->stats().drawCalls, 30);
  material->enableInstancing = true;
  Image img = frame();
  EXPECT_EQ(renderer_->stats().drawCalls, 2) << "boxes instanced, balls merged";
  EXPECT_EQ(renderer_->stats().instancedObjects, 30);
  Camera* cam = Camera::main();
  expectColor(at(img, cam->WorldToScreenPoint({0.5f, 0.5f, 0})), {1, 1, 1}, "an instanced box");
  expectColor(at(img, cam->WorldToScreenPoint({-2.5f, -2.5f, 0})), {1, 1, 1}, "a merged ball");
}

TEST_F(GLSmokeTest, TheUIIsDrawnOverTheSceneClippedAndWithRenderTextures) {
  camera({0, 0, -5}, {0, 0, 0});
  object(Primitives::Box(glm::vec3(2)), {unlit({1, 0, 0, 1})}, {0, 0, 0});
  // A second camera draws the box into a texture the UI then shows.
  GameObject* shelf = GameObject::Create("PreviewCamera");
  Camera* preview = shelf->AddComponent<Camera>();
  preview->backgroundColor = {1, 1, 0, 1};
  preview->targetTexture = std::make_shared<RenderTexture>(32, 32);
  preview->depth = -1;
  shelf->transform().SetPosition({0, 0, -5});

  UIDrawList ui;
  // Adds one quad with its own command. Indices count from the start of the shared vertex list,
  // hence the base. The texture's v runs downwards, 1 at the lower corners and 0 at the upper, so
  // that pictures stand upright.
  auto quad = [&](glm::vec2 lo, glm::vec2 hi, glm::vec4 color) {
    uint32_t base = uint32_t(ui.vertices.size());
    ui.vertices.push_back({lo, {0, 1}, color});
    ui.vertices.push_back({{hi.x, lo.y}, {1, 1}, color});
    ui.vertices.push_back({hi, {1, 0}, color});
    ui.vertices.push_back({{lo.x, hi.y}, {0, 0}, color});
    uint32_t first = uint32_t(ui.indices.size());
    ui.indices.insert(ui.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    ui.commands.push_back({nullptr, first, 6});
  };
  quad({0, 0}, {40, 40}, {0, 1, 0, 1});
  quad({120, 0}, {160, 40}, {0, 1, 0, 1});
  ui.commands.back().clip = true;
  // Given as x, y, width and height: of the quad from 120 to 160 only the part from 140 on
  // remains.
  ui.commands.back().clipRect = {140, 0, 20, 40};
  // White, so the texture's colours come through unchanged.
  quad({0, 120}, {40, 160}, {1, 1, 1, 1});
  ui.commands.back().renderTextureId = preview->targetTexture->id();
  quad({60, 60}, {100, 100}, {1, 1, 1, 0.5f});

  renderer_->SubmitUI(ui);
  Image img = frame();
  expectColor(at(img, {20, 20}), {0, 1, 0}, "a plain UI quad");
  expectColor(at(img, {130, 20}), {0, 0, 1}, "clipped away");
  expectColor(at(img, {150, 20}), {0, 1, 0}, "inside the clip");
  expectColor(at(img, {20, 140}), {1, 0, 0}, "the preview's box");
  expectColor(at(img, {2, 158}), {1, 1, 0}, "the preview's background");
  // Half of white plus half of red gives (1, 0.5, 0.5).
  expectColor(at(img, {80, 80}), {1, 0.5f, 0.5f}, "half-transparent white over red");

  // Released storage is made again on the next render.
  preview->targetTexture->Release();
  // The list still holds the id read before the release, so that id has to go on naming the same
  // texture.
  renderer_->SubmitUI(ui);
  expectColor(at(frame(), {20, 140}), {1, 0, 0}, "the preview after a release");
}

// Draws nothing but the lines: black on white.
class EdgesOnly : public Component, public ImageEffect {
 public:
  void OnRenderImage(ImageEffectContext& context) override { context.Blit(material); }
  Material material{"MyShader/EdgeEffectDepthNormal"};
};

// Looks at the lines that the effect draws from depth and object numbers. edgeCamera has to be
// called first, as the other helpers use the camera and the effect it stores. The effect is added
// to the camera only inside lines, so a plain frame in the same test still shows the scene's
// colours.
class EdgeLines : public GLSmokeTest {
 protected:
  Camera* edgeCamera(glm::vec3 position = {0, 0, -5}, glm::vec3 euler = {0, 0, 0}) {
    cam_ = camera(position, euler, true);
    cam_->depthTextureMode = kDepthTextureDepthIds;
    effect_ = cam_->gameObject().AddComponent<EdgesOnly>();
    effect_->material.SetFloat("_EffectPercentage", 1);
    return cam_;
  }
  Image lines() {
    cam_->AddImageEffect(effect_);
    Image img = frame();
    cam_->RemoveImageEffect(effect_);
    // Confirms that the object ids were drawn in the way the settings ask for; without this, both
    // runs of a test could be taking the same path unnoticed.
    EXPECT_EQ(renderer_->stats().objectIdsWithColor, RenderSettings::Current().objectIdsWithColor);
    return img;
  }
  static bool dark(const Image& img, glm::vec2 p) { return at(img, p).r < 0.5f; }
  // Dark anywhere within `reach` pixels of p.
  static bool lineNear(const Image& img, glm::vec2 p, int reach = 2) {
    // Searches a square of 2 × reach + 1 pixels a side, so a reach of 1 looks at 9 pixels and the
    // default at 25.
    for (int dy = -reach; dy <= reach; ++dy)
      for (int dx = -reach; dx <= reach; ++dx)
        if (dark(img, p + glm::vec2(dx, dy))) return true;
    return false;
  }
  glm::vec2 screen(glm::vec3 world) const { return glm::vec2(cam_->WorldToScreenPoint(world)); }

  Camera* cam_ = nullptr;
  EdgesOnly* effect_ = nullptr;
};

// Run twice: the object-id picture drawn by the colour pass itself, and in a pass of its own.
class EdgeLinesTest : public EdgeLines, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    EdgeLines::SetUp();
    // The base SetUp may have skipped, and its return only leads back here. Without a context the
    // settings were not saved and TearDown would not undo a change.
    if (context_) RenderSettings::Current().objectIdsWithColor = GetParam();
  }
};

TEST_P(EdgeLinesTest, AnObjectGetsOneLineAroundItAndNoneAcrossItsTurningFaces) {
  edgeCamera();
  // Three faces of a box turned towards the camera, each lit from another side.
  object(Primitives::Box(glm::vec3(4)), {std::make_shared<Material>()}, {0, 0, 0})
      ->transform().SetEulerAngles({30, 45, 0});
  // The first picture, taken without the effect, tells which pixels the box covers; the second
  // shows the lines for the same pixels.
  Image colour = frame(), img = lines();
  auto covered = [&](int x, int y) { return at(colour, {x, y}).b < 0.9f; };  // not the blue background
  int inside = 0, crossed = 0, around = 0, outlined = 0;
  // The border of 2 keeps the 5 x 5 window inside the picture.
  for (int y = 2; y < kSize - 2; ++y)
    for (int x = 2; x < kSize - 2; ++x) {
      bool all = true, any = false;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
          all = all && covered(x + dx, y + dy);
          any = any || covered(x + dx, y + dy);
        }
      // A pixel counts as inside only if its whole window is covered, which keeps clear of the
      // outline. Any dark pixel there is a line across the box.
      if (all) inside++, crossed += dark(img, {x, y});
      // A background pixel whose right neighbour is covered lies just outside the left-hand
      // silhouette, and each of those must be dark.
      if (!covered(x, y) && covered(x + 1, y)) around++, outlined += dark(img, {x, y});
    }
  // Guards against an empty picture, for which no line across the box would prove nothing.
  ASSERT_GT(inside, 2000);
  EXPECT_EQ(crossed, 0) << "no line where the faces meet";
  ASSERT_GT(around, 30);
  EXPECT_EQ(outlined, around) << "the silhouette is closed, on the background just outside";
}

TEST_P(EdgeLinesTest, ObjectsSideBySideAtOneDepthAreParted) {
  struct Case {
    int count;
    bool instancing;
    const char* what;
  };
  edgeCamera();
  for (const Case& c : {Case{3, false, "drawn one by one"}, Case{3, true, "merged into one buffer"},
                        Case{5, true, "instanced"}}) {
    SCOPED_TRACE(c.what);
    auto material = unlit({1, 0, 0, 1});
    material->enableInstancing = c.instancing;
    auto box = Primitives::Box(glm::vec3(1.5f));
    std::vector<GameObject*> boxes;
    // The boxes are as wide as their spacing, so they touch and their fronts lie in one plane.
    // With the same colour too, only the object numbers part them. Three boxes stand at -1.5, 0
    // and 1.5.
    for (int i = 0; i < c.count; ++i) boxes.push_back(object(box, {material}, {(i - (c.count - 1) / 2.0f) * 1.5f, 0, 0}));
    Image img = lines();
    for (int i = 0; i + 1 < c.count; ++i) {
      // Halfway between box i and the next: with three boxes the seams are at -0.75 and 0.75.
      // Adding 0.75 leads to the middle of the next box, 12 pixels away from any seam.
      float seam = (i + 0.5f - (c.count - 1) / 2.0f) * 1.5f;
      EXPECT_TRUE(lineNear(img, screen({seam, 0, 0}), 1)) << "seam " << i;
      EXPECT_FALSE(lineNear(img, screen({seam + 0.75f, 0, 0}), 3)) << "the middle of box " << i + 1;
    }
    // Hidden so that the next case finds the place empty.
    for (GameObject* b : boxes) b->SetActive(false);
  }
}

TEST_P(EdgeLinesTest, APartStandingInFrontOfItsOwnObjectIsOutlined) {
  edgeCamera();
  // One mesh: a wide plate and a knob standing 1.5 units out of it towards the camera.
  auto mesh = std::make_shared<MeshData>(*Primitives::Box({6, 6, 0.2f}));
  auto knob = Primitives::Box(glm::vec3(1.2f));
  uint32_t base = uint32_t(mesh->vertices.size());
  for (MeshVertex v : knob->vertices) {
    v.position += glm::vec3(0, 0, -1.5f);
    mesh->vertices.push_back(v);
  }
  // The knob's indices count from 0 in its own mesh and have to be moved past the plate's
  // vertices.
  for (uint32_t i : knob->indices) mesh->indices.push_back(base + i);
  // The added vertices reach out of the plate's bounds, which were worked out before the knob was
  // there.
  mesh->RecalculateBounds();
  object(mesh, {unlit({1, 0, 0, 1})}, {0, 0, 0});
  Image img = lines();
  // Plate and knob are one object with one number, so this line can only come from the step in
  // depth: the knob's front is at z = -2.1, the plate's at -0.1.
  EXPECT_TRUE(lineNear(img, screen({0.6f, 0, 0}), 1)) << "around the knob";
  EXPECT_FALSE(lineNear(img, screen({0, 0, 0}), 3)) << "the knob's face";
  EXPECT_FALSE(lineNear(img, screen({1.8f, 1.8f, 0}), 3)) << "the plate's face";
}

TEST_P(EdgeLinesTest, GlassGetsItsOwnOutlineAndHidesTheLinesBehindIt) {
  edgeCamera();
  object(Primitives::Box(glm::vec3(2)), {unlit({1, 0, 0, 1})}, {0, 0, 0});
  auto glass = unlit({1, 1, 1, 0.3f});
  glass->renderQueue = 3000;
  // The pane spans x -0.5 to 3.5 in front of the red box, which spans -1 to 1. It therefore hides
  // the box's right side and leaves the left one in the open.
  object(Primitives::Box({4, 4, 0.2f}), {glass}, {1.5f, 0, -2});
  Image img = lines();
  EXPECT_TRUE(lineNear(img, screen({3.5f, 0, -2}), 1)) << "the glass's silhouette";
  EXPECT_FALSE(lineNear(img, screen({1, 0.5f, 0}), 2)) << "the box's side, seen through the glass";
  EXPECT_TRUE(lineNear(img, screen({-1, 0.5f, 0}), 1)) << "the box's other side, beside the glass";
}

TEST_P(EdgeLinesTest, LinesBetweenSceneryStayInsideTheirBox) {
  edgeCamera({0, 10, 0}, {90, 0, 0});
  GameObject* floor = object(Primitives::Plane(20, 20, glm::vec4(1)), {unlit({1, 1, 1, 1})}, {0, 0, 0});
  GameObject* wall = object(Primitives::Box({1, 1, 20}), {unlit({1, 1, 1, 1})}, {-2, 0.5f, 0});
  // Both must be scenery: the clip box set further down applies to the lines between two such
  // objects.
  floor->GetComponent<MeshRenderer>()->scenery = wall->GetComponent<MeshRenderer>()->scenery = true;
  object(Primitives::Box(glm::vec3(1)), {unlit({1, 0, 0, 1})}, {2, 0.5f, 3});
  // Seen from above, the wall's side facing the item meets the floor at x = -1.5. The two wall
  // points differ only in z, 0 and 3, and so lie on either side of the clip box's end at z = 1;
  // the item's point lies beyond it as well.
  glm::vec2 wallFoot = screen({-1.5f, 0, 0}), wallFootFar = screen({-1.5f, 0, 3}), item = screen({2.5f, 0, 3});

  // Taken before any clip box is set, to show that both stretches of the wall have a line to lose.
  Image open = lines();
  EXPECT_TRUE(lineNear(open, wallFoot, 1));
  EXPECT_TRUE(lineNear(open, wallFootFar, 1));
  // Only the floor below z = 1 keeps its lines with the wall.
  effect_->material.SetVector("_SceneryClipMin", {-10, -1, -10, 0});
  effect_->material.SetVector("_SceneryClipMax", {10, 0.1f, 1, 0});
  Image clipped = lines();
  EXPECT_TRUE(lineNear(clipped, wallFoot, 1)) << "inside the box";
  EXPECT_FALSE(lineNear(clipped, wallFootFar, 2)) << "outside the box";
  EXPECT_TRUE(lineNear(clipped, item, 1)) << "an object's line is drawn anywhere";
}

// A heap of every kind of surface the lines must see: drawn one by one, instanced, merged, ringed
// by an outline, see-through (one pane before another), and in a shader that writes no numbers.
TEST_F(EdgeLines, TheColourPassDrawsTheSameLinesAsASeparatePass) {
  edgeCamera({0, 6, -8}, {35, 10, 0});
  auto single = std::make_shared<Material>();
  auto instanced = unlit({0, 1, 0, 1});
  instanced->enableInstancing = true;
  auto merged = std::make_shared<Material>();
  merged->enableInstancing = true;
  auto outline = std::make_shared<Material>("Outline", "ItemOutline");
  outline->SetFloat("_OutlineWidth", 4);
  auto glass = unlit({1, 1, 1, 0.3f});
  glass->renderQueue = 3000;
  auto box = Primitives::Box(glm::vec3(0.9f)), ball = Primitives::Sphere(0.5f);
  object(Primitives::Plane(20, 20, glm::vec4(1)), {unlit({1, 1, 1, 1})}, {0, -0.5f, 0})
      ->GetComponent<MeshRenderer>()->scenery = true;
  for (int i = 0; i < 6; ++i) object(box, {instanced}, {i * 0.7f - 2, 0.3f * (i % 2), i % 3 * 0.6f});
  for (int i = 0; i < 3; ++i) object(ball, {merged}, {i * 0.8f - 1, 0.8f, -0.5f + i * 0.3f});
  object(box, {single, outline}, {1.5f, 0.2f, -1});
  object(ball, {std::make_shared<Material>("Missing/Shader")}, {-1.8f, 0.4f, -1.2f});
  // The two panes overlap on the screen at different depths, so the nearer one's number has to win
  // in both ways of drawing.
  object(Primitives::Box({2, 2, 0.1f}), {glass}, {0.5f, 0.5f, -2.5f});
  object(Primitives::Box({2, 2, 0.1f}), {glass}, {1.2f, 0.8f, -3.2f});

  // The test sets both values itself and compares the results, so it belongs to the fixture
  // without the parameter.
  RenderSettings::Current().objectIdsWithColor = true;
  Image img = lines();
  RenderSettings::Current().objectIdsWithColor = false;
  Image other = lines();
  int lined = 0, differ = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      lined += dark(img, {x, y});
      // Both pictures are asked about the same pixel, so a line moved by a single pixel already
      // counts twice, once where it left and once where it arrived.
      differ += dark(img, {x, y}) != dark(other, {x, y});
    }
  // Without this, two pictures with no lines at all would count as equal.
  EXPECT_GT(lined, 500) << "a scene full of lines";
  EXPECT_LE(differ, 4) << "pixels on a line in one picture only";
}

// An effect that leaves the picture as it is.
class Untouched : public Component, public ImageEffect {
 public:
  // Never calls Blit, so the renderer itself has to pass the picture on to whatever comes next.
  void OnRenderImage(ImageEffectContext&) override {}
};

TEST_P(EdgeLinesTest, AnEffectThatDrawsNothingLeavesTheOthersPicture) {
  edgeCamera();
  object(Primitives::Box(glm::vec3(2)), {unlit({1, 0, 0, 1})}, {0, 0, 0});
  auto* untouched = cam_->gameObject().AddComponent<Untouched>();
  // In the first order the lines must still receive the scene, in the second their result must
  // still reach the screen. The effects are added by hand because lines knows only the one.
  for (bool untouchedFirst : {true, false}) {
    SCOPED_TRACE(untouchedFirst ? "nothing drawn, then the lines" : "the lines, then nothing drawn");
    if (untouchedFirst) cam_->AddImageEffect(untouched);
    cam_->AddImageEffect(effect_);
    if (!untouchedFirst) cam_->AddImageEffect(untouched);
    Image img = frame();
    cam_->RemoveImageEffect(effect_);
    cam_->RemoveImageEffect(untouched);
    EXPECT_TRUE(lineNear(img, screen({1, 0, 0}), 1)) << "the box's outline";
    EXPECT_FALSE(dark(img, screen({0, 0, 0}))) << "the box's face, white in the lines' picture";
    EXPECT_FALSE(dark(img, {2, 2})) << "the background, white too";
  }
}

// Each test of the suite runs once per value, and the names take the place of plain numbers in the
// report.
INSTANTIATE_TEST_SUITE_P(ObjectIds, EdgeLinesTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "DrawnWithTheColour" : "DrawnApart";
                         });

TEST_F(GLSmokeTest, AnUnknownShaderIsLoggedAndDrawnWithTheLitShader) {
  camera({0, 0, -5}, {0, 0, 0});
  object(Primitives::Box(glm::vec3(2)), {std::make_shared<Material>("Missing/Shader")}, {0, 0, 0});
  Image img = frame();
  // A missing shader is a warning, not an error, and the object stays visible.
  EXPECT_TRUE(log.Contains("Missing/Shader", Log::Level::Warning));
  EXPECT_GT(at(img, {80, 80}).r, 0.2f) << "drawn, not dropped";
  // The background is pure blue, so less blue at the centre means the box covers it.
  EXPECT_LT(at(img, {80, 80}).b, 0.9f);
}

}  // namespace

namespace {

TEST_F(GLSmokeTest, ASubmittedUIListIsDrawnForOneFrameOnly) {
  camera({0, 0, -5}, {0, 0, 0});
  UIDrawList green;
  // One triangle over the lower left half of the screen, which holds the checked point.
  green.vertices = {{{0, 0}, {0, 0}, {0, 1, 0, 1}}, {{160, 0}, {1, 0}, {0, 1, 0, 1}}, {{0, 160}, {0, 1}, {0, 1, 0, 1}}};
  green.indices = {0, 1, 2};
  green.commands.push_back({nullptr, 0, 3});
  renderer_->SubmitUI(green);
  expectColor(at(frame(), {10, 10}), {0, 1, 0}, "the submitted list");
  // This frame is drawn without a new SubmitUI, so the background shows again.
  expectColor(at(frame(), {10, 10}), {0, 0, 1}, "nothing submitted: no UI");
}

}  // namespace

namespace {

TEST_F(GLSmokeTest, AnUnchangedUIIsLaidOverFromItsKeptPictureAndAChangedOneIsDrawnAgain) {
  camera({0, 0, -5}, {0, 0, 0});
  // Starts to the left of the centre, so the half-transparent quad first lies over the blue
  // background.
  GameObject* box = object(Primitives::Box(glm::vec3(2)), {unlit({1, 0, 0, 1})}, {-3, 0, 0});
  auto image = std::make_shared<Image>(2, 2);
  // Sets green and alpha of each of the four pixels, leaving red and blue at 0.
  for (int i = 0; i < 4; ++i) image->pixels[size_t(i) * 4 + 1] = image->pixels[size_t(i) * 4 + 3] = 255;  // green
  UIDrawList ui;
  auto quad = [&](glm::vec2 lo, glm::vec2 hi, glm::vec4 color, std::shared_ptr<const Image> texture) {
    uint32_t base = uint32_t(ui.vertices.size()), first = uint32_t(ui.indices.size());
    ui.vertices.insert(ui.vertices.end(), {{lo, {0, 1}, color}, {{hi.x, lo.y}, {1, 1}, color}, {hi, {1, 0}, color},
                                           {{lo.x, hi.y}, {0, 0}, color}});
    ui.indices.insert(ui.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    ui.commands.push_back({std::move(texture), first, 6});
  };
  quad({0, 0}, {40, 40}, {1, 1, 1, 1}, image);            // the picture, opaque
  quad({60, 60}, {100, 100}, {1, 1, 1, 0.5f}, nullptr);  // half-transparent white over the centre

  struct Step {
    const char* what;
    std::function<void()> change;
    bool kept;
    glm::vec3 corner, centre;  // expected colours under the two quads
  };
  // The steps build on each other, so their order matters. The kept picture depends on the UI
  // alone: moving the box leaves it valid, yet the half-transparent quad must show the new scene
  // below it. White at half strength gives (0.5, 0.5, 1) over blue and (1, 0.5, 0.5) over red;
  // black gives (0.5, 0, 0) over red.
  const Step steps[] = {
      {"the first frame", [] {}, false, {0, 1, 0}, {0.5f, 0.5f, 1}},
      {"the same list", [] {}, true, {0, 1, 0}, {0.5f, 0.5f, 1}},
      {"the scene changed under it", [&] { box->transform().SetPosition({0, 0, 0}); }, true, {0, 1, 0}, {1, 0.5f, 0.5f}},
      {"the image's pixels changed", [&] {
         for (int i = 0; i < 4; ++i) image->pixels[size_t(i) * 4] = 255;  // yellow
         // The list still points at the same image, so the raised version is what tells that its
         // pixels are new.
         image->version++;
       }, false, {1, 1, 0}, {1, 0.5f, 0.5f}},
      {"the same again", [] {}, true, {1, 1, 0}, {1, 0.5f, 0.5f}},
      {"a colour changed", [&] { for (int v = 4; v < 8; ++v) ui.vertices[size_t(v)].color = {0, 0, 0, 0.5f}; }, false,
       {1, 1, 0}, {0.5f, 0, 0}},
      {"kept pictures turned off", [] { RenderSettings::Current().keepUIPicture = false; }, false, {1, 1, 0}, {0.5f, 0, 0}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    // The whole list is submitted in every step, even unchanged; keeping the picture saves drawing
    // the UI again, not handing it over.
    renderer_->SubmitUI(ui);
    Image img = frame();
    EXPECT_EQ(renderer_->stats().uiPictureKept, step.kept);
    expectColor(at(img, {20, 20}), step.corner, "under the picture");
    expectColor(at(img, {80, 80}), step.centre, "under the half-transparent quad");
    expectColor(at(img, {130, 130}), {0, 0, 1}, "beside the UI");
  }
}

// Needs no context, since only the name is judged. An empty name does not count as software.
TEST(GLContextNames, SoftwareRenderersAreKnownByName) {
  struct Case {
    const char* renderer;
    bool software;
  };
  for (const Case& c : {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true},
                        Case{"Software Rasterizer", true}, Case{"Google SwiftShader", true},
                        Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                        Case{"NVIDIA GeForce RTX 3060/PCIe/SSE2", false}, Case{"", false}})
    EXPECT_EQ(GLContext::IsSoftwareRendererName(c.renderer), c.software) << c.renderer;
}

}  // namespace
