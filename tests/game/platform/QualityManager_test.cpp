/*
 * Checks how memory sizes turn into a graphics tier and into two switches, one for no shadows and
 * one for no antialiasing. The manager keeps sizes, tier and switches in static members, so the
 * fixture clears them around each test. Tests of the whole decision clear old state, set pretend
 * sizes, call CurrentQuality(), and only then read the switches.
 */
#include "game/platform/QualityManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/support/TestWorld.h"

namespace {

class QualityManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { forget(); }
  void TearDown() override { forget(); }
  // Reset() and the two sizes are cleared separately. An empty size means nothing was reported:
  // system memory is then measured on the machine, and graphics memory comes from the default
  // setting.
  static void forget() {
    QualityManager::Reset();
    QualityManager::ReportedSystemMemoryMegabytes.reset();
    QualityManager::GraphicsMemoryMegabytes.reset();
  }
  // Only stores the sizes. It has to run before the first CurrentQuality(), because a tier once
  // decided ignores later sizes until forget().
  static void device(int64_t systemMB, std::optional<int64_t> graphicsMB) {
    QualityManager::ReportedSystemMemoryMegabytes = systemMB;
    QualityManager::GraphicsMemoryMegabytes = graphicsMB;
  }
  LogCapture log;
};

TEST_F(QualityManagerTest, SystemMemoryTiers) {
  // The sizes sit on both sides of each limit, and a limit belongs to the higher tier: 511 is
  // Worst, 512 is Low.
  for (auto [mb, tier] : std::vector<std::pair<int64_t, Quality>>{{0, Quality::Worst}, {511, Quality::Worst},
                                                                 {512, Quality::Low}, {1023, Quality::Low},
                                                                 {1024, Quality::Medium}, {2099, Quality::Medium},
                                                                 {2100, Quality::High}, {64000, Quality::High}})
    EXPECT_EQ(QualityManager::GetMemoryQuality(mb), tier) << mb << " MB";
}

TEST_F(QualityManagerTest, GraphicsMemoryTiersAndFlags) {
  struct Case {
    int64_t mb;
    Quality tier;
    bool noShadow, noAntiAliasing;
  };
  // The switches have limits of their own. Shadows are off below 1024 and antialiasing is off up
  // to and including 1024, so 1023, 1024 and 1025 are all Medium with three different pairs of
  // switches.
  for (const Case& c : {Case{511, Quality::Worst, true, true}, Case{512, Quality::Low, true, true},
                        Case{999, Quality::Low, true, true}, Case{1000, Quality::Medium, true, true},
                        Case{1023, Quality::Medium, true, true}, Case{1024, Quality::Medium, false, true},
                        Case{1025, Quality::Medium, false, false}, Case{1499, Quality::Medium, false, false},
                        Case{1500, Quality::High, false, false}}) {
    SCOPED_TRACE(std::to_string(c.mb) + " MB");
    QualityManager::Reset();
    // This call also sets the switches checked below, so it must come first.
    EXPECT_EQ(QualityManager::GetGMemoryQuality(c.mb), c.tier);
    EXPECT_EQ(QualityManager::IsNoShadow, c.noShadow);
    EXPECT_EQ(QualityManager::IsNoantiAliasing, c.noAntiAliasing);
  }
}

TEST_F(QualityManagerTest, TheDeviceGetsTheLowerOfBothTiers) {
  struct Case {
    int64_t systemMB;
    int64_t graphicsMB;
    Quality tier;
    bool noShadow, noAntiAliasing;
  };
  // The switches follow graphics memory alone. With 800 / 2048 the system size pulls the tier down
  // to Low, yet shadows and antialiasing stay on.
  for (const Case& c : {Case{3000, 1024, Quality::Medium, false, true}, Case{3000, 1023, Quality::Medium, true, true},
                        Case{800, 2048, Quality::Low, false, false}, Case{4096, 4096, Quality::High, false, false},
                        Case{400, 4096, Quality::Worst, false, false}}) {
    SCOPED_TRACE(std::to_string(c.systemMB) + " / " + std::to_string(c.graphicsMB));
    forget();
    device(c.systemMB, c.graphicsMB);
    EXPECT_EQ(QualityManager::CurrentQuality(), c.tier);
    EXPECT_EQ(QualityManager::IsNoShadow, c.noShadow);
    EXPECT_EQ(QualityManager::IsNoantiAliasing, c.noAntiAliasing);
    EXPECT_EQ(QualityManager::WillShowFx(), c.tier != Quality::Worst);
  }
}

TEST_F(QualityManagerTest, TheTierIsDecidedOnceAndLogged) {
  device(3000, 1023);
  EXPECT_EQ(QualityManager::CurrentQuality(), Quality::Medium);
  // These sizes alone would give Worst; the answer stays Medium because the first call fixed it.
  device(300, 300);
  EXPECT_EQ(QualityManager::CurrentQuality(), Quality::Medium);
  for (const char* line : {"Quality :Medium", "Mem: 3000", "Graphic Mem :1023", "IsNoShadow:True", "IsNoantiAliasing:True"})
    EXPECT_TRUE(log.Contains(line)) << line;
}

TEST_F(QualityManagerTest, ASoftwareRendererIsLowAtMost) {
  struct Case {
    int64_t systemMB, graphicsMB;
    Quality tier;
  };
  // The renderer lowers a tier but does not raise one: 3000 / 1200 drops from Medium to Low, while
  // 400 MB of system memory stays Worst.
  for (const Case& c : {Case{8000, 4096, Quality::Low}, Case{3000, 1200, Quality::Low}, Case{800, 4096, Quality::Low},
                        Case{400, 4096, Quality::Worst}}) {
    SCOPED_TRACE(std::to_string(c.systemMB) + " / " + std::to_string(c.graphicsMB));
    forget();
    device(c.systemMB, c.graphicsMB);
    QualityManager::SoftwareRenderer = true;
    EXPECT_EQ(QualityManager::CurrentQuality(), c.tier);
  }
  EXPECT_TRUE(log.Contains("Software renderer"));
}

TEST_F(QualityManagerTest, WithoutAReportTheGraphicsMemorySettingIsUsed) {
  device(8000, std::nullopt);
  // Called for its log line; the tier itself depends on the default setting.
  QualityManager::CurrentQuality();
  EXPECT_TRUE(log.Contains("Graphic Mem :" + std::to_string(QualityManager::DefaultGraphicsMemoryMegabytes)));
}

TEST_F(QualityManagerTest, SystemMemoryIsTheMachinesOwn) {
  // The cast comes first so that the product is computed in 64 bits: 2097152 pages of 4096 bytes
  // are 8589934592 bytes, or 8192 MB.
  int64_t physical = int64_t(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) / (1024 * 1024);
  EXPECT_NEAR(double(QualityManager::SystemMemoryMegabytes()), double(physical), 2.0);
}

TEST_F(QualityManagerTest, TheQualityOptionPinsTheTier) {
  for (auto [name, tier] : std::vector<std::pair<std::string, Quality>>{
           {"worst", Quality::Worst}, {"Low", Quality::Low}, {"medium", Quality::Medium}, {"High", Quality::High}}) {
    Quality parsed = Quality::Low;
    ASSERT_TRUE(QualityManager::ParseTier(name, parsed)) << name;
    EXPECT_EQ(parsed, tier);
    forget();
    device(300, 300);  // a device that would be Worst
    QualityManager::Override(parsed);
    EXPECT_EQ(QualityManager::CurrentQuality(), tier) << name;
    // Graphics memory of 300 MB would switch shadows off, but a pinned tier leaves them on, even
    // for Worst.
    EXPECT_FALSE(QualityManager::IsNoShadow);
  }
  Quality untouched = Quality::High;
  // A failed parse leaves the output as it was. The last name fails on its trailing space.
  for (const char* bad : {"", "ultra", "3", "MEDIUM "}) EXPECT_FALSE(QualityManager::ParseTier(bad, untouched)) << bad;
  EXPECT_EQ(untouched, Quality::High);
}

}  // namespace
