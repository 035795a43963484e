// A screenshot taken through the native bridge is the picture on screen, saved as PNG.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GLContext.h"
#include "game/platform/Platform.h"
#include "tests/support/TempDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr int kSize = 64;

class ScreenshotTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    GLContext::Options o;
    o.width = o.height = kSize;
    context_ = GLContext::Create(o);
    // Skipping here leaves out the test body, but TearDown() still runs, so it has to cope with
    // members that were not filled.
    if (!context_) GTEST_SKIP() << "no OpenGL context here";
    // Matches the screen to the context's size, so the saved picture has the expected width.
    Screen::width = Screen::height = kSize;
    dir.emplace();
  }
  void TearDown() override {
    // The renderer goes first because its graphics objects need a living context. The data folder
    // goes last, after the world that may still use it.
    renderer_.reset();
    context_.reset();
    WorldTest::TearDown();
    dir.reset();
  }
  void DrawFrame(glm::vec4 background) {
    // Made on the first draw, so the test of an empty screen runs with no renderer at all.
    if (!renderer_) renderer_ = std::make_unique<Renderer>();
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->backgroundColor = background;
    renderer_->Render({kSize, kSize});
  }

  std::unique_ptr<GLContext> context_;
  std::unique_ptr<Renderer> renderer_;
  std::optional<TempDataDir> dir;
};

TEST_F(ScreenshotTest, NothingIsCapturedBeforeAFrameIsDrawn) {
  EXPECT_FALSE(Renderer::CaptureScreen().has_value());
}

TEST_F(ScreenshotTest, TheBridgeSavesTheScreenInTheDataFolder) {
  DrawFrame({1, 0, 0, 1});
  bool started = false;
  std::string saved;
  Platform::Instance()->TakeScreenshot([&] { started = true; }, [&](const std::string& path) { saved = path; });
  // The start callback runs before TakeScreenshot() returns, while the path is given a few frames
  // to arrive.
  EXPECT_TRUE(started);
  Step(3);
  ASSERT_FALSE(saved.empty()) << "no screenshot was saved";
  EXPECT_EQ(std::filesystem::path(saved).parent_path(), std::filesystem::path(dir->path()));
  std::optional<Image> picture = Image::LoadPng(saved);
  ASSERT_TRUE(picture.has_value());
  ASSERT_EQ(picture->width, kSize);
  // Points at the channel bytes of the centre pixel. Pure red should read 255, 0, 0, and the
  // limits leave some room for rounding.
  const uint8_t* middle = picture->at(kSize / 2, kSize / 2);
  EXPECT_GT(middle[0], 240);
  EXPECT_LT(middle[1], 15);
  EXPECT_EQ(middle[3], 255) << "a screenshot is opaque";
}

}  // namespace
