#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/Resources.h"
#include "tests/support/TestWorld.h"

namespace {

// A resource whose loader counts its reads; "missing" logs and gives none, "broken" throws,
// "slow" takes a while.
struct Counted {
  std::string path;
  std::thread::id readOn;
  bool prepared = false;
};

std::atomic<int> g_reads{0};

class PreloadTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    g_reads = 0;
    Resources::RegisterLoader<Counted>([](const std::string& path) -> std::shared_ptr<Counted> {
      ++g_reads;
      if (path == "missing") {
        Log::Warning("Counted: nothing at " + path);
        return nullptr;
      }
      if (path == "broken") throw std::runtime_error("bad bytes");
      if (path == "slow") std::this_thread::sleep_for(std::chrono::milliseconds(50));
      return std::make_shared<Counted>(Counted{path, std::this_thread::get_id()});
    });
  }
};

TEST_F(PreloadTest, TheFirstLoadTakesWhatTheWorkerReadAndPrepared) {
  Resources::Preload<Counted>("a", [](Counted& c) { c.prepared = true; });
  Resources::Preload<Counted>("a");  // asked twice, read once
  Counted* a = Resources::Load<Counted>("a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->path, "a");
  EXPECT_TRUE(a->prepared);
  EXPECT_NE(a->readOn, std::this_thread::get_id());
  EXPECT_EQ(Resources::Load<Counted>("a"), a);
  Resources::Preload<Counted>("a");  // already loaded: not read again
  EXPECT_EQ(Resources::Load<Counted>("a"), a);
  EXPECT_EQ(g_reads, 1);
}

TEST_F(PreloadTest, AFailedReadAheadIsLoggedAndGivesNoneAsALoadWould) {
  struct Case {
    const char* path;
    const char* logged;
  };
  for (const Case& c : {Case{"missing", "Counted: nothing at missing"}, Case{"broken", "loading broken failed: bad bytes"}}) {
    SCOPED_TRACE(c.path);
    bool prepared = false;
    Resources::Preload<Counted>(c.path, [&prepared](Counted&) { prepared = true; });
    EXPECT_EQ(Resources::Load<Counted>(c.path), nullptr);
    EXPECT_FALSE(prepared);
    EXPECT_TRUE(log.Contains(c.logged, Log::Level::Warning));
  }
}

// A read still under way when the resources are dropped never comes back as a stale result.
TEST_F(PreloadTest, UnloadingWaitsForReadsUnderWayAndForgetsThem) {
  Resources::Preload<Counted>("slow");
  Resources::UnloadAll();
  EXPECT_EQ(g_reads, 1);
  ASSERT_NE(Resources::Load<Counted>("slow"), nullptr);
  EXPECT_EQ(g_reads, 2);
}

}  // namespace
