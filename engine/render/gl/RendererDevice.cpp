/*
 * Draws a frame from the cameras in depth order, then lays the UI over it. For each camera it
 * picks a target, collects and batches the meshes, brings the shadow map up to date, draws opaque
 * surfaces, particles and transparent surfaces, and lastly runs the image effects. Cameras on the
 * screen share one target, either the window itself or a picture apart that an effect or the
 * closing blit carries to the window. The passes share one GL state, so depth writes must be on
 * again before the next clear.
 */
#include "engine/render/gl/RendererDevice.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleMesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShadowCascades.h"

namespace {

// Material textures start at unit 0 and stop below this one, so the shadow map's binding survives
// a change of material.
constexpr int kShadowUnit = 5;
constexpr int kDepthIdsUnit = 6;
constexpr int kMaterialUnit = 0;
// Materials from this queue number up are blended, drawn after the opaque ones, and cast no
// shadow.
constexpr int kTransparentQueue = 2500;
// Passes whose merged buffers are kept apart.
enum Pass { kPassShadow = 0, kPassDepthIds = 1, kPassColor = 2 };

// A soft round dot for particles without a texture.
std::shared_ptr<Image> makeDot(int size) {
  auto img = std::make_shared<Image>(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Pixel centres are mapped to -1..1: for 64 pixels the first lies at -0.984 and the last at
      // 0.984.
      float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
      // Opaque out to radius 0.6 and gone at radius 1. Squaring softens the edge: at radius 0.8
      // this gives 0.5, stored as an alpha of 63.
      float a = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * 2.5f, 0.0f, 1.0f);
      uint8_t* p = img->at(x, y);
      p[0] = p[1] = p[2] = 255;
      p[3] = uint8_t(a * a * 255);
    }
  return img;
}

bool castsShadow(const Material& m) { return m.shader != "Outline" && m.renderQueue < kTransparentQueue; }

}  // namespace

// particles_ takes its instance buffer from drawer_, and members are initialised in the order they
// are declared, so drawer_ has to be declared first. The mesh is dynamic because it is refilled
// for each particle system.
RendererDevice::RendererDevice() : particles_(drawer_.instanceBuffer(), true) {
  // A core profile draws nothing without a vertex array bound, even when the shader reads no
  // attributes.
  gl::GenVertexArrays(1, &emptyVao_);
  particleDot_ = makeDot(64);
  particleMaterial_ = std::make_shared<Material>("Particles", "Default-Particle");
  particleMaterial_->mainTexture = particleDot_;
  depthIdsMaterial_.enableInstancing = true;
}

RendererDevice::~RendererDevice() {
  gl::DeleteVertexArrays(1, &emptyVao_);
  if (shadowMap_) gl::DeleteTextures(1, &shadowMap_);
  if (shadowFbo_) gl::DeleteFramebuffers(1, &shadowFbo_);
}

void RendererDevice::Render(glm::ivec2 screen) {
  stats = FrameStats{};
  screen = glm::max(screen, glm::ivec2(1));
  dropDeadRenderTextures();

  std::vector<Camera*> cameras = Camera::allCameras();
  // A stable sort keeps cameras of equal depth in the order they were listed.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  prepareScreen(screen, cameras);
  // Only the last camera on the screen may send its picture straight to the window, since a later
  // one would still draw over it. Cameras that draw into textures are passed over in the search.
  auto lastOnScreen = std::find_if(cameras.rbegin(), cameras.rend(), [](Camera* c) { return !c->targetTexture; });
  bool screenDrawn = false;
  presented_ = false;
  for (Camera* c : cameras) {
    renderCamera(*c, lastOnScreen != cameras.rend() && c == *lastOnScreen);
    screenDrawn = screenDrawn || !c->targetTexture;
    stats.cameras++;
  }

  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
  gl::Viewport(0, 0, screen.x, screen.y);
  // With no camera on the screen the window would keep whatever its buffer held, so it is cleared
  // to black.
  if (!screenDrawn) {
    gl::ClearColor(0, 0, 0, 1);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (!screen_->isWindow() && !presented_) {
    // The picture apart still has to reach the window, unless an image effect has already drawn it
    // there.
    screen_->Resolve();
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, screen_->resolvedFramebuffer());
    gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Pictures of the screen's size are copied pixel for pixel; others are stretched with
    // smoothing.
    gl::BlitFramebuffer(0, 0, picture_.x, picture_.y, 0, 0, screen.x, screen.y, GL_COLOR_BUFFER_BIT,
                        picture_ == screen ? GL_NEAREST : GL_LINEAR);
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  // The UI comes after the stretch and at the full screen size, so a reduced render scale does not
  // blur it.
  drawUI(screen);
  drawer_.EndFrame();
  textures_.DropUnused();
}

// The UI of most frames is the last frame's: it is laid over the screen from the kept picture.
void RendererDevice::drawUI(glm::ivec2 screen) {
  ShaderProgram* program = shaders_.Get("Hidden/UI");
  if (!program || ui.commands.empty()) return;
  // Serves both ways of drawing: directly over the screen, or into the kept picture after
  // BeginRedraw.
  auto draw = [&] {
    uiDrawer_.Draw(
        ui, screen, *program, textures_, [this](uint32_t id) { return renderTextureColor(id); },
        [this](const std::string& shader) { return shader.rfind("UI/", 0) == 0 ? shaders_.Get(shader) : nullptr; },
        stats);
  };
  ShaderProgram* layer = shaders_.Get("Hidden/UILayer");
  if (!layer || !RenderSettings::Current().keepUIPicture || !UILayer::Keepable(ui)) {
    draw();
    return;
  }
  if (!uiLayer_.Holds(ui, screen)) {
    uiLayer_.BeginRedraw(ui, screen);
    draw();
  } else {
    stats.uiPictureKept = true;
  }
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
  gl::Viewport(0, 0, screen.x, screen.y);
  gl::Disable(GL_DEPTH_TEST);
  gl::Disable(GL_CULL_FACE);
  gl::Enable(GL_BLEND);
  // The kept picture's colours count as already multiplied by their alpha. Half-transparent white
  // is held as 0.5 and gives 0.5 over black; multiplying by alpha again would give 0.25.
  gl::BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  layer->Use();
  gl::ActiveTexture(GL_TEXTURE0);
  gl::BindTexture(GL_TEXTURE_2D, uiLayer_.texture());
  layer->Set("_MainTex", 0);
  gl::BindVertexArray(emptyVao_);
  // No buffer is bound, so the shader has only the vertex number from which to place the three
  // corners.
  gl::DrawArrays(GL_TRIANGLES, 0, 3);
  gl::BindVertexArray(0);
  gl::Disable(GL_BLEND);
  gl::Enable(GL_DEPTH_TEST);
  stats.drawCalls++;
  stats.uiDrawCalls++;
}

// The screen's cameras draw straight into the window when nothing needs the picture apart:
// no multisampling to resolve, no reduced scale to stretch, no image effect to read it.
void RendererDevice::prepareScreen(glm::ivec2 screen, const std::vector<Camera*>& cameras) {
  const RenderSettings& settings = RenderSettings::Current();
  screenSize_ = screen;
  picture_ = settings.pictureSize(screen);
  // The window has a target of its own even when screen_ is a picture apart, because the effects
  // need it as their last destination.
  if (!window_ || window_->width() != screen.x || window_->height() != screen.y)
    window_ = GpuTarget::Window(screen.x, screen.y);
  int samples = settings.antiAliasing > 1 ? settings.antiAliasing : 0;
  bool effects = std::any_of(cameras.begin(), cameras.end(),
                             [](Camera* c) { return !c->targetTexture && !c->imageEffects().empty(); });
  bool window = picture_ == screen && samples == 0 && !effects;
  // Numbers can be drawn along with the colour only into a picture apart without multisampling,
  // and only pay off if a camera on the screen has effects and asks for them.
  bool ids = !window && samples == 0 && settings.objectIdsWithColor &&
             std::any_of(cameras.begin(), cameras.end(), [](Camera* c) {
               return !c->targetTexture && !c->imageEffects().empty() && (c->depthTextureMode & kDepthTextureDepthIds);
             });
  // The samples compared are those asked for, not those granted. A driver that grants 4 of 8 would
  // otherwise look like a change every frame and have the target rebuilt.
  if (screen_ && screen_->isWindow() == window && screen_->width() == picture_.x && screen_->height() == picture_.y &&
      screenSamples_ == samples && screen_->hasObjectIds() == ids)
    return;
  screen_ = window ? GpuTarget::Window(picture_.x, picture_.y)
                   : std::make_unique<GpuTarget>(picture_.x, picture_.y, samples, true, ids);
  // If the framebuffer does not work with two colour textures, the number picture is given up.
  // renderCamera then sees that it is missing and runs the separate pass.
  if (ids && !screen_->complete()) screen_ = std::make_unique<GpuTarget>(picture_.x, picture_.y, samples, true);
  screenSamples_ = samples;
}

glm::vec4 RendererDevice::viewportOf(const Camera& camera) const {
  glm::vec4 r = camera.pixelRect();
  if (camera.targetTexture) return r;
  // The camera's rectangle is in screen pixels and has to shrink with the picture: on a screen
  // 1080 wide with a picture 810 wide, a left edge at 540 moves to 405. Render textures have no
  // such scale.
  glm::vec2 scale = glm::vec2(picture_) / glm::vec2(screenSize_);
  return glm::round(r * glm::vec4(scale, scale));
}

// A render texture released since it was last drawn into gets new storage here.
GpuTarget* RendererDevice::targetOf(const Camera& camera) {
  if (!camera.targetTexture) return screen_.get();
  const RenderTexture& rt = *camera.targetTexture;
  // An unknown id makes an empty entry here, and its null target then leads to new storage below.
  TextureTarget& t = textureTargets_[rt.id()];
  if (!t.target || t.releaseCount != rt.releaseCount() || t.target->width() != rt.width() ||
      t.target->height() != rt.height()) {
    t.target = std::make_unique<GpuTarget>(rt.width(), rt.height(), rt.antiAliasing(), rt.depthBits() > 0);
    t.releaseCount = rt.releaseCount();
  }
  return t.target.get();
}

GLuint RendererDevice::renderTextureColor(uint32_t id) const {
  auto it = textureTargets_.find(id);
  // Zero stands for a texture that has no storage now, because no camera has drawn into it or it
  // has been released.
  return it != textureTargets_.end() && it->second.target ? it->second.target->colorTexture() : 0;
}

void RendererDevice::dropDeadRenderTextures() {
  // Released textures give their memory back at once; drawing into them makes it again.
  std::erase_if(textureTargets_, [](const auto& kv) {
    // Looked up by id, since the render texture may have been destroyed since the last frame.
    const RenderTexture* rt = RenderTexture::Find(kv.first);
    return !rt || rt->releaseCount() != kv.second.releaseCount;
  });
}

void RendererDevice::renderCamera(Camera& camera, bool lastOnScreen) {
  GpuTarget* target = targetOf(camera);
  if (!target || !target->complete()) return;

  DrawCollection scene = CollectDrawItems(camera.cullingMask, detailOf(camera));
  // The sort has to come before batching, because batches refer to items by their index. Near
  // surfaces first lets the depth test reject hidden pixels early.
  SortFrontToBack(scene, camera.transform().position(), camera.transform().forward());
  std::vector<DrawBatch> batches = BuildBatches(scene.items);
  stats.objects += int(scene.items.size());
  // This pass and the separate number pass bind framebuffers of their own, so both come before the
  // camera's target is bound.
  Shadows shadows = shadowPass(camera, scene);
  bool wantDepthIds = (camera.depthTextureMode & kDepthTextureDepthIds) && !camera.imageEffects().empty();
  // The numbers come from one of two places: the target's second picture, filled along with the
  // colour, or a pass of their own. Without effects nothing would read them.
  const GpuTarget* ids = wantDepthIds && target->hasObjectIds() ? target : nullptr;
  if (wantDepthIds && !ids) depthIdsPass(camera, scene);

  target->BindForDrawing();
  glm::vec4 r = viewportOf(camera);
  gl::Viewport(GLint(r.x), GLint(r.y), GLsizei(r.z), GLsizei(r.w));
  // A clear ignores the viewport but obeys the scissor. Without it, a camera covering half the
  // screen would wipe the other half too.
  gl::Enable(GL_SCISSOR_TEST);
  gl::Scissor(GLint(r.x), GLint(r.y), GLsizei(r.z), GLsizei(r.w));
  // Clears obey the write masks as well, so a mask left off would keep old depth or colour.
  gl::DepthMask(GL_TRUE);
  gl::ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  if (camera.clearFlags == CameraClearFlags::SolidColor) {
    glm::vec4 bg = camera.backgroundColor;
    gl::ClearColor(bg.r, bg.g, bg.b, bg.a);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (camera.clearFlags == CameraClearFlags::Depth) {
    gl::Clear(GL_DEPTH_BUFFER_BIT);
  }
  gl::Disable(GL_SCISSOR_TEST);
  if (ids) {
    // The value for pixels no surface covers, the same as depthIdsPass clears to, so effects read
    // both pictures alike.
    const float far[4] = {0, 0, 1, 1};
    ids->ClearObjectIds(far);
  }

  // One flag per scene item, set by the opaque pass for surfaces whose shader wrote no number, and
  // read below to draw those afterwards.
  std::vector<bool> idsLeft(scene.items.size(), false);
  drawBatches(camera, scene, batches, shadows, false, ids, &idsLeft);
  // Particles are tested against the opaque surfaces' depth but write none, so the transparent
  // surfaces that follow are drawn over them.
  drawParticles(camera);
  drawBatches(camera, scene, batches, shadows, true);
  if (ids) {
    // See-through surfaces hide what is behind them from the lines: their numbers go over the
    // picture last, the nearest one winning, as do surfaces whose shader writes no number.
    ids->DrawInto(false, true);
    drawObjectIds(camera, scene, [&](size_t i) {
      return idsLeft[i] || (scene.items[i].material->renderQueue >= kTransparentQueue &&
                            scene.items[i].material->shader != "Outline");
    }, true);
    ids->DrawInto(true, false);
    depthIdsTexture_ = ids->objectIdsTexture();
    stats.objectIdsWithColor = true;
  }

  // The last picture of the screen, at the screen's size, can go from the effects to the window.
  bool present = lastOnScreen && target == screen_.get() && !target->isWindow() && picture_ == screenSize_;
  if (!camera.imageEffects().empty()) runImageEffects(camera, *target, present);
  // Needed after effects too: their result is copied back into the multisampled buffer, and
  // without this the texture would still hold the picture from before them.
  if (camera.targetTexture) target->Resolve();
}

void RendererDevice::ensureShadowMap(int size, int tiles) {
  if (shadowMap_ && shadowSize_ == size && shadowTiles_ == tiles) return;
  if (!shadowMap_) {
    gl::GenTextures(1, &shadowMap_);
    gl::GenFramebuffers(1, &shadowFbo_);
  }
  shadowSize_ = size;
  shadowTiles_ = tiles;
  shadowMatrices_.clear();  // nothing drawn in the new map yet
  gl::BindTexture(GL_TEXTURE_2D, shadowMap_);
  // The cascades lie side by side in one texture: two tiles of 2048 make it 4096 by 2048.
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size * tiles, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A lookup compares a given depth with the stored one and returns how far it passes, instead of
  // the depth itself. Linear filtering can then blend the results of neighbouring texels.
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  gl::BindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
  GLenum none = GL_NONE;
  // There is no colour attachment, so the framebuffer must not name one to draw into, or it would
  // be incomplete.
  gl::DrawBuffers(1, &none);
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

RendererDevice::Shadows RendererDevice::shadowPass(const Camera& camera, const DrawCollection& scene) {
  Shadows out;
  const RenderSettings& settings = RenderSettings::Current();
  Light* light = Light::main();
  int size = settings.shadowMapSize();
  // The result returned here has shadows off, and variantOf then leaves the shadow keywords out of
  // the shaders.
  if (!light || !light->shadows || size == 0) return out;
  ShaderProgram* program = shaders_.Get("Hidden/Shadow");
  if (!program) return out;
  // Two cascades are the most the shaders get, through uShadowMatrix0 and uShadowMatrix1; higher
  // settings count as two.
  int tiles = settings.shadowCascades >= 2 ? 2 : 1;
  ensureShadowMap(size, tiles);
  auto cascades = ComputeShadowCascades(camera, light->transform().forward(), light->shadowDistance, tiles, size);

  DrawCollection casters;
  std::vector<ShadowCaster> drawn;
  for (size_t i = 0; i < scene.items.size(); ++i)
    if (scene.castShadows[i] && castsShadow(*scene.items[i].material)) {
      const DrawItem& item = scene.items[i];
      casters.items.push_back(item);
      casters.meshes.push_back(scene.meshes[i]);
      casters.castShadows.push_back(true);
      // Holds what decides a caster's depth picture: its mesh and version, the range of indices
      // and where it stands. Two equal lists mean the same shadows.
      drawn.push_back({item.mesh, item.mesh->version, item.firstIndex, item.indexCount, item.model});
    }
  std::vector<glm::mat4> matrices;
  for (int i = 0; i < tiles; ++i) {  // clip space -> texture space of the cascade's tile
    // Written column by column. For the second of two tiles, x is scaled by 0.25 and moved by
    // 0.75, so -1..1 becomes 0.5..1, the right half of the map. y and depth become 0..1.
    glm::mat4 bias(0.5f / tiles, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, (0.5f + i) / tiles, 0.5f, 0.5f, 1);
    out.matrix[i] = bias * cascades[i].viewProjection;
    matrices.push_back(cascades[i].viewProjection);
  }
  out.on = true;
  // Zero says there is a single cascade, so no SHADOW_CASCADES variant is chosen.
  out.split = tiles > 1 ? cascades[0].farDepth : 0;
  // A still heap under a still light casts the shadows it cast last frame.
  if (drawn == shadowCasters_ && matrices == shadowMatrices_) {
    stats.shadowMapKept = true;
    return out;
  }
  shadowCasters_ = std::move(drawn);
  shadowMatrices_ = std::move(matrices);
  std::vector<DrawBatch> batches = BuildBatches(casters.items);

  gl::BindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  // Covers the whole map; each tile gets its own viewport in the loop below.
  gl::Viewport(0, 0, size * tiles, size);
  gl::DepthMask(GL_TRUE);
  gl::Clear(GL_DEPTH_BUFFER_BIT);
  gl::Enable(GL_DEPTH_TEST);
  gl::DepthFunc(GL_LEQUAL);
  // Both sides of a surface cast, so open meshes throw a shadow whichever way they face.
  gl::Disable(GL_CULL_FACE);
  gl::Enable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths slightly away from the light, so that rounding does not make lit
  // surfaces shadow themselves.
  gl::PolygonOffset(1.5f, 2.0f);
  program->Use();
  for (int i = 0; i < tiles; ++i) {
    gl::Viewport(i * size, 0, size, size);
    program->Set("uViewProj", cascades[i].viewProjection);
    int before = stats.drawCalls;
    // The passes become 0 and 10, so the cascades share no merged buffers with each other or with
    // passes 1 and 2.
    for (const DrawBatch& b : batches) drawer_.Draw(casters, b, kPassShadow + 10 * i, stats);
    stats.shadowDrawCalls += stats.drawCalls - before;
  }
  gl::Disable(GL_POLYGON_OFFSET_FILL);
  return out;
}

// Every surface but outlines takes part, see-through ones too: glass hides what is behind it
// from the lines as it does from the eye, and gets its own silhouette.
void RendererDevice::depthIdsPass(const Camera& camera, const DrawCollection& scene) {
  // The same size as the camera's colour picture, so that a pixel's number and colour lie at the
  // same place.
  glm::ivec2 size = camera.targetTexture ? camera.targetSize() : picture_;
  if (!depthIds_ || depthIds_->width() != size.x || depthIds_->height() != size.y)
    depthIds_ = std::make_unique<GpuTarget>(size.x, size.y, 0, true);
  depthIds_->BindForDrawing();
  gl::ClearColor(0, 0, 1, 1);
  gl::DepthMask(GL_TRUE);
  gl::Disable(GL_BLEND);
  gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  drawObjectIds(camera, scene, [&](size_t i) { return scene.items[i].material->shader != "Outline"; }, false);
  depthIdsTexture_ = depthIds_->colorTexture();
}

// Each mesh in one instanced call, whatever its material does.
void RendererDevice::drawObjectIds(const Camera& camera, const DrawCollection& scene,
                                   const std::function<bool(size_t)>& keep, bool secondOutput) {
  // The second-output variant goes with a target whose number picture is output 1; the plain one
  // writes to output 0 of depthIds_.
  ShaderProgram* program = shaders_.Get("Hidden/DepthIds", secondOutput ? std::set<std::string>{"SECOND_OUTPUT"}
                                                                       : std::set<std::string>{});
  if (!program) return;
  DrawCollection surfaces;
  for (size_t i = 0; i < scene.items.size(); ++i)
    if (keep(i)) {
      surfaces.items.push_back(scene.items[i]);
      // Only the copy changes its material; the scene's own items are still needed as they were.
      surfaces.items.back().material = &depthIdsMaterial_;
      surfaces.meshes.push_back(scene.meshes[i]);
      surfaces.castShadows.push_back(scene.castShadows[i]);
    }
  if (surfaces.items.empty()) return;
  std::vector<DrawBatch> batches = BuildBatches(surfaces.items, 1);

  glm::vec4 r = viewportOf(camera);
  gl::Viewport(GLint(r.x), GLint(r.y), GLsizei(r.z), GLsizei(r.w));
  gl::Disable(GL_BLEND);
  // Depth is written even for see-through surfaces, so that the nearest number stays.
  gl::DepthMask(GL_TRUE);
  gl::Enable(GL_DEPTH_TEST);
  // With the second output, opaque surfaces are already in the depth buffer and meet their own
  // depth again, which a strict test would reject. The separate pass starts from cleared depth and
  // has no such need.
  gl::DepthFunc(secondOutput ? GL_LEQUAL : GL_LESS);
  gl::Enable(GL_CULL_FACE);
  gl::CullFace(GL_BACK);
  gl::FrontFace(GL_CCW);
  program->Use();
  setCamera(*program, camera);
  program->Set("uFar", camera.farClipPlane);
  for (const DrawBatch& b : batches) drawer_.Draw(surfaces, b, kPassDepthIds, stats);
}

DetailView RendererDevice::detailOf(const Camera& camera) const {
  DetailView view;
  view.maxPixelError = RenderSettings::Current().meshErrorPixels;
  view.eye = camera.transform().position();
  view.orthographic = camera.orthographic;
  float height = viewportOf(camera).w;
  // Pixels covered by one world unit, at distance 1 in perspective. A height of 1280 gives 128 for
  // an orthographic size of 5, and about 1109 for a 60 degree field of view. The lower bound keeps
  // a size of 0 from dividing by zero.
  view.pixelsPerUnit = camera.orthographic ? height / (2 * std::max(camera.orthographicSize, 1e-3f))
                                           : height / (2 * std::tan(glm::radians(camera.fieldOfView) / 2));
  return view;
}

std::set<std::string> RendererDevice::variantOf(const Material& m, const Shadows& shadows, bool objectIds) const {
  std::set<std::string> keywords = m.keywords();
  // Other shaders get only the keywords their material asks for. Unlit leaves further down, after
  // the texture and number keywords but before those for light and shadow.
  if (m.shader != "Lit" && m.shader != "Unlit") return keywords;
  if (m.mainTexture) keywords.insert("MAIN_TEXTURE");
  if (objectIds) keywords.insert("OBJECT_IDS");
  if (m.shader == "Unlit") return keywords;
  const RenderSettings& settings = RenderSettings::Current();
  if (shadows.on) keywords.insert("RECEIVE_SHADOWS");
  if (shadows.on && shadows.split > 0) keywords.insert("SHADOW_CASCADES");
  if (shadows.on && settings.softShadows) keywords.insert("SOFT_SHADOWS");
  if (settings.lighting == Lighting::PerVertex) keywords.insert("VERTEX_LIGHTING");
  return keywords;
}

// uViewportSize is the camera's rectangle on the screen, so that widths in pixels (outlines)
// keep their size on the screen whatever the render scale.
void RendererDevice::setCamera(ShaderProgram& program, const Camera& camera) {
  program.Set("uViewProj", camera.viewProjectionMatrix());
  program.Set("uView", camera.worldToCameraMatrix());
  program.Set("uCameraPos", camera.transform().position());
  glm::vec4 r = camera.pixelRect();
  program.Set("uViewportSize", glm::vec2(r.z, r.w));
}

void RendererDevice::applyMaterial(ShaderProgram& program, const Material& m, int firstUnit) {
  program.Set("uColor", m.color);
  gl::ActiveTexture(GL_TEXTURE0 + kMaterialUnit);
  gl::BindTexture(GL_TEXTURE_2D, textures_.Get(m.mainTexture));
  program.Set("uMainTex", kMaterialUnit);
  // Defaults of the properties our shaders read, then the material's own values.
  program.Set("_OutlineWidth", 3.0f);
  program.Set("_EdgeColor", glm::vec4(0, 0, 0, 1));
  program.Set("_NonEdgeColor", glm::vec4(1));
  program.Set("_SampleRange", 1.0f);
  program.Set("_DepthDiffThreshold", 2.0f);
  program.Set("_EffectPercentage", 0.1f);
  program.Set("_SceneryClipMin", glm::vec4(-1e30f));
  program.Set("_SceneryClipMax", glm::vec4(1e30f));
  for (auto& [name, value] : m.floats()) program.Set(name, value);
  for (auto& [name, value] : m.vectors()) program.Set(name, value);
  int unit = firstUnit;
  for (auto& [name, image] : m.textures()) {
    // A texture the shader does not read uses up no unit. From unit 1 there is room for four, and
    // further ones are skipped rather than bound over the shadow map.
    if (!program.Has(name) || unit >= kShadowUnit) continue;
    gl::ActiveTexture(GL_TEXTURE0 + unit);
    gl::BindTexture(GL_TEXTURE_2D, textures_.Get(image));
    program.Set(name, unit++);
  }
  gl::ActiveTexture(GL_TEXTURE0);
}

void RendererDevice::drawBatches(const Camera& camera, const DrawCollection& scene,
                                 const std::vector<DrawBatch>& batches, const Shadows& shadows, bool transparent,
                                 const GpuTarget* ids, std::vector<bool>* idsLeft) {
  Light* light = Light::main();
  gl::Enable(GL_DEPTH_TEST);
  gl::DepthFunc(GL_LEQUAL);
  gl::FrontFace(GL_CCW);
  gl::Enable(GL_CULL_FACE);
  if (transparent) {
    gl::Enable(GL_BLEND);
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // See-through surfaces are tested against depth but write none, so one does not cut away
    // another behind it that is drawn later.
    gl::DepthMask(GL_FALSE);
  } else {
    gl::Disable(GL_BLEND);
    gl::DepthMask(GL_TRUE);
  }
  gl::ActiveTexture(GL_TEXTURE0 + kShadowUnit);
  gl::BindTexture(GL_TEXTURE_2D, shadowMap_);
  gl::ActiveTexture(GL_TEXTURE0);

  // Outlines come after the surfaces they ring, so that no rim hides a surface's number; the
  // depth test gives the same colours in either order.
  std::vector<const DrawBatch*> order;
  // Within each of the two sweeps the batches keep the order they came in.
  for (bool outlines : {false, true})
    for (const DrawBatch& b : batches)
      if ((b.material->renderQueue >= kTransparentQueue) == transparent && (b.material->shader == "Outline") == outlines)
        order.push_back(&b);
  for (const DrawBatch* batch : order) {
    const DrawBatch& b = *batch;
    // Of the shaders drawn here, only these two get the OBJECT_IDS variant that writes a number.
    bool withIds = ids && (b.material->shader == "Lit" || b.material->shader == "Unlit");
    ShaderProgram* program = shaders_.Get(b.material->shader, variantOf(*b.material, shadows, withIds));
    if (!program) continue;
    if (ids) {
      // A shader that does not write output 1 would leave undefined values there, so the output is
      // switched off for its batch.
      ids->DrawInto(true, withIds);
      if (!withIds && idsLeft && b.material->shader != "Outline")
        for (int i : b.items) (*idsLeft)[size_t(i)] = true;
    }
    program->Use();
    setCamera(*program, camera);
    // The shaders get the direction towards the light, hence the minus. Without a light it points
    // straight up and the light's colour is black, which leaves the ambient colours.
    program->Set("uLightDir", light ? -light->transform().forward() : glm::vec3(0, 1, 0));
    program->Set("uLightColor", light ? glm::vec3(light->color) * light->intensity : glm::vec3(0));
    program->Set("uShadowStrength", light ? light->shadowStrength : 0.0f);
    program->Set("uSky", AmbientLight::sky);
    program->Set("uGround", AmbientLight::ground);
    program->Set("uShadowMap", kShadowUnit);
    program->Set("uShadowMatrix0", shadows.matrix[0]);
    program->Set("uShadowMatrix1", shadows.matrix[1]);
    program->Set("uCascadeSplit", shadows.split);
    // The size of a shadow texel in texture coordinates: two tiles of 2048 give 1/4096 across and
    // 1/2048 down. The lower bounds avoid dividing by zero before a map has been made.
    program->Set("uShadowTexel", glm::vec2(1.0f / std::max(shadowSize_ * std::max(shadowTiles_, 1), 1),
                                           1.0f / std::max(shadowSize_, 1)));
    applyMaterial(*program, *b.material, 1);
    if (withIds) program->Set("uFar", camera.farClipPlane);
    // An outline shows only its back faces, so the surface in front covers all but the rim.
    gl::CullFace(b.material->shader == "Outline" ? GL_FRONT : GL_BACK);
    drawer_.Draw(scene, b, kPassColor, stats);
  }
  // The particles and transparent batches that follow must not write numbers.
  if (ids) ids->DrawInto(true, false);
  gl::CullFace(GL_BACK);
  gl::DepthMask(GL_TRUE);
  gl::Disable(GL_BLEND);
}

void RendererDevice::drawParticles(const Camera& camera) {
  // The quads are spanned by the camera's own axes, so they face it.
  glm::vec3 right = camera.transform().right(), up = camera.transform().up();
  gl::Enable(GL_DEPTH_TEST);
  gl::DepthMask(GL_FALSE);
  gl::Disable(GL_CULL_FACE);
  gl::Enable(GL_BLEND);
  for (ParticleSystem* system : ParticleSystem::all()) {
    if (system->particleCount() == 0 || !(camera.cullingMask & Layers::Bit(system->gameObject().layer()))) continue;
    const Material& m = system->material ? *system->material : *particleMaterial_;
    // With empty shadows, even a particle material using the Lit shader gets no shadow keywords.
    ShaderProgram* program = shaders_.Get(m.shader, variantOf(m, Shadows{}));
    if (!program) continue;
    particleVertices_.clear();
    particleIndices_.clear();
    BuildParticleQuads(*system, right, up, particleVertices_, particleIndices_);
    // One mesh serves all systems in turn, so each must be drawn before the next upload replaces
    // its contents.
    particles_.Upload(particleVertices_, particleIndices_);
    bool additive = m.GetFloat("_Additive", 0) > 0.5f;
    // Additive particles add their light and keep all of what is behind them; the others cover it
    // by their alpha. The target's alpha builds up the same way in both cases.
    gl::BlendFuncSeparate(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program->Use();
    setCamera(*program, camera);
    applyMaterial(*program, m, 1);
    drawer_.DrawWorldSpace(particles_, stats);
    stats.particles += system->particleCount();
  }
  gl::DepthMask(GL_TRUE);
  gl::Disable(GL_BLEND);
  gl::Enable(GL_CULL_FACE);
}

namespace {

// Ties one effect to one source and one destination, and notes whether it drew at all, so that
// runImageEffects can pass over an effect that did nothing. It only borrows the device and the
// destination.
class EffectPass : public ImageEffectContext {
 public:
  EffectPass(RendererDevice& device, GLuint source, const GpuTarget& destination)
      : device_(device), source_(source), destination_(destination) {}
  void Blit(const Material& material) override {
    device_.Blit(material, source_, destination_);
    drew = true;
  }
  bool drew = false;

 private:
  RendererDevice& device_;
  GLuint source_;
  const GpuTarget& destination_;
};

}  // namespace

void RendererDevice::runImageEffects(Camera& camera, GpuTarget& target, bool present) {
  // The effects read the colour texture, which holds a multisampled picture only after this.
  target.Resolve();
  effectFar_ = camera.farClipPlane;
  float halfHeight = camera.orthographic ? camera.orthographicSize : std::tan(glm::radians(camera.fieldOfView) / 2);
  glm::vec2 extent(halfHeight * camera.aspect(), halfHeight);
  // Laid out so that xy + zw * distance gives half the view's size in either projection: constant
  // when orthographic, growing with distance in perspective. A 60 degree field of view has a half
  // height of 0.577 at distance 1.
  effectViewExtent_ = camera.orthographic ? glm::vec4(extent, 0, 0) : glm::vec4(0, 0, extent);
  effectViewToWorld_ = glm::inverse(camera.worldToCameraMatrix());
  int w = target.width(), h = target.height();
  // Two buffers take turns, because a pass cannot read the texture it draws into. The first effect
  // reads the target and writes A, the second reads A and writes B, the third reads B and writes
  // A.
  for (auto* t : {&effectA_, &effectB_})
    if (!*t || (*t)->width() != w || (*t)->height() != h) *t = std::make_unique<GpuTarget>(w, h, 0, false);
  GLuint current = target.colorTexture();
  GpuTarget* next = effectA_.get();
  bool changed = false;
  const std::vector<ImageEffect*>& effects = camera.imageEffects();
  for (size_t i = 0; i < effects.size(); ++i) {
    // The last effect of the screen's last picture draws straight into the window.
    bool last = present && i + 1 == effects.size();
    EffectPass pass(*this, current, last ? *window_ : *next);
    effects[i]->OnRenderImage(pass);
    // An effect that drew nothing leaves the source and destination as they are for the next one.
    if (!pass.drew) continue;
    if (last) {
      presented_ = true;
      // The result is already in the window, so neither the copy below nor the blit in Render is
      // wanted.
      changed = false;
      break;
    }
    changed = true;
    current = next->colorTexture();
    next = next == effectA_.get() ? effectB_.get() : effectA_.get();
  }
  // The result lies in A or B and still has to be copied to where it belongs. This also covers a
  // last effect that drew nothing after earlier ones did. If none drew, presented_ stays false and
  // Render copies the picture itself.
  if (changed) {
    Material copy("Hidden/Blit");
    Blit(copy, current, present ? *window_ : target);
    presented_ = present;
  }
  // The next camera may have no number picture, and its effects must not read this one's.
  depthIdsTexture_ = 0;
}

void RendererDevice::Blit(const Material& material, GLuint source, const GpuTarget& destination) {
  ShaderProgram* program = shaders_.Get(material.shader, material.keywords());
  if (!program) return;
  destination.BindForDrawing();
  gl::Disable(GL_DEPTH_TEST);
  gl::DepthMask(GL_FALSE);
  gl::Disable(GL_CULL_FACE);
  gl::Disable(GL_BLEND);
  program->Use();
  applyMaterial(*program, material, 1);
  gl::ActiveTexture(GL_TEXTURE0);
  // Has to follow applyMaterial, which binds the material's own main texture to this same unit.
  gl::BindTexture(GL_TEXTURE_2D, source);
  program->Set("_MainTex", 0);
  gl::ActiveTexture(GL_TEXTURE0 + kDepthIdsUnit);
  // A plain white texture stands in when the camera has no number picture, so the shader has
  // something defined to read.
  gl::BindTexture(GL_TEXTURE_2D, depthIdsTexture_ ? depthIdsTexture_ : textures_.white());
  program->Set("_CameraDepthIdsTexture", kDepthIdsUnit);
  gl::ActiveTexture(GL_TEXTURE0);
  program->Set("uTexelSize", glm::vec2(1.0f / destination.width(), 1.0f / destination.height()));
  program->Set("uFar", effectFar_);
  program->Set("uViewExtent", effectViewExtent_);
  program->Set("uViewToWorld", effectViewToWorld_);
  gl::BindVertexArray(emptyVao_);
  gl::DrawArrays(GL_TRIANGLES, 0, 3);
  stats.drawCalls++;
  gl::BindVertexArray(0);
  // Put back for the passes that follow, whose depth clears would do nothing with writes off.
  gl::DepthMask(GL_TRUE);
  gl::Enable(GL_DEPTH_TEST);
}
