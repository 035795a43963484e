/*
 * Sends stars, coins and a tool flag across the effects layer and checks where they are at chosen
 * moments. UIFXManager builds its pools when it starts and hands out stars and coins in turn
 * through counters that wrap round; each item then runs its own flight and ends hidden. The
 * layer's flight calls take world positions, while the items are checked in local ones. Time moves
 * only by running frames, so the order of steps and checks matters. Later tests cover burst
 * scaling, camera conversions and text typed out by character.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/platform/GameFonts.h"
#include "game/platform/QualityManager.h"
#include "game/screens/framework/AnimaItem.h"
#include "game/screens/framework/UIParticleFx.h"
#include "game/screens/framework/UIParticleScale.h"
#include "game/screens/level/CoinItem.h"
#include "game/screens/level/TeleLabel.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/screens/level/UIFXManager.h"
#include "tests/game/screens/ScreenFixture.h"

// The effects layer on a full-screen canvas, its pools built.
class EffectsTest : public ScreenTest {
 protected:
  // The tier has to be forced before the layer starts, because the start decides by tier whether
  // the burst pools are built: Low has them, Worst does not.
  void SetUp() override {
    ScreenTest::SetUp();
    QualityManager::Override(Quality::Low);
    fx = UIFXManager::Create(canvasObject);
    Step();  // pools are built when the layer starts
  }
  void TearDown() override {
    ScreenTest::TearDown();
    QualityManager::Reset();
  }
  // Turns seconds into frames at 60 a second, rounded to the nearest: 0.55 gives 33 and 0.14 gives
  // 8. A check can therefore fall up to half a frame off the time asked for.
  void Seconds(float s) { Step(int(s * 60 + 0.5f)); }
  int ActiveStars() const {
    int n = 0;
    for (AnimaItem* star : fx->StarArray) n += star->gameObject().activeSelf();
    return n;
  }
  static glm::vec2 Local(Component* c) { return glm::vec2(c->transform().localPosition()); }

  UIFXManager* fx = nullptr;
};

TEST_F(EffectsTest, PoolsAreBuiltOnceWithTheirNamesAndStayHidden) {
  ASSERT_EQ(fx->StarArray.size(), 20u);
  ASSERT_EQ(fx->CoinsArray.size(), 20u);
  EXPECT_EQ(fx->BoxItemFxList.size(), 5u);
  EXPECT_EQ(fx->ClickEffectList.size(), 6u);
  for (size_t i = 0; i < fx->StarArray.size(); ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "star%02zu", i);
    EXPECT_EQ(fx->StarArray[i]->gameObject().name(), name);
    EXPECT_FALSE(fx->StarArray[i]->gameObject().activeSelf()) << name;
  }
  EXPECT_EQ(fx->BoxItemFxList[1]->gameObject().name(), "bjint01");
  for (CoinItem* coin : fx->CoinsArray) EXPECT_FALSE(coin->gameObject().activeSelf());
  ASSERT_NE(fx->TimeFreezeItem, nullptr);
  EXPECT_FALSE(fx->TimeFreezeItem->gameObject().activeSelf());

  fx->Start();  // a second start adds nothing
  EXPECT_EQ(fx->StarArray.size(), 20u);
  EXPECT_EQ(fx->ClickEffectList.size(), 6u);
}

TEST_F(EffectsTest, WeakestTierBuildsNoBurstPools) {
  QualityManager::Override(Quality::Worst);
  UIFXManager* weak = UIFXManager::Create(canvasObject);
  Step();
  EXPECT_EQ(weak->StarArray.size(), 20u);
  EXPECT_TRUE(weak->BoxItemFxList.empty());
  EXPECT_TRUE(weak->ClickEffectList.empty());
  weak->ShowClickMatchEffect({0, 0, 0});  // nothing to show, nothing breaks
}

TEST(UIFXManager, StarsOfOneMatchLeaveBetweenAFifthAndOneTenthPerExtraStar) {
  struct Case { int num, i; float delay; };
  // The delays fit 0.2 + 0.1 * (num - 1) * i / num. For three stars the second waits 0.2 + 0.2 * 2
  // / 3 = 0.333 s.
  for (Case c : {Case{1, 1, 0.2f}, Case{3, 1, 0.267f}, Case{3, 2, 0.333f}, Case{3, 3, 0.4f}, Case{5, 5, 0.6f}})
    EXPECT_NEAR(UIFXManager::MatchStarDelay(c.num, c.i), c.delay, 0.0005f) << c.num << " stars, star " << c.i;
}

TEST_F(EffectsTest, EachStarOfAMatchLandsOnceOnTheCounterThenHides) {
  glm::vec3 counter = fx->ParentRect->transform().TransformPoint({200, 500, 0});
  int landed = 0;
  fx->ShowMatchCollectStar(3, {360, 400, 0}, counter, [&] { ++landed; });
  EXPECT_EQ(ActiveStars(), 3);
  Seconds(0.55f);  // the first leaves at 0.267 s and flies 0.4 s
  EXPECT_EQ(landed, 0);
  // Now 0.85 s in: the last star left at 0.4 s and landed at 0.8 s.
  Seconds(0.3f);
  EXPECT_EQ(landed, 3);
  EXPECT_TRUE(fx->UIStarIsShow);  // the landing burst
  Seconds(0.3f);
  EXPECT_EQ(ActiveStars(), 0);
  EXPECT_EQ(landed, 3);
  EXPECT_NEAR(Local(fx->StarArray[0]).x, 200, 0.5f);
  EXPECT_NEAR(Local(fx->StarArray[0]).y, 500, 0.5f);

  fx->ShowMatchCollectStar(0, {0, 0, 0}, counter, [&] { ++landed; });
  EXPECT_EQ(ActiveStars(), 0);
  EXPECT_EQ(fx->StarCounter, 3);
}

TEST_F(EffectsTest, MoreThanTwentyStarsInFlightRestartTheOldest) {
  int landed = 0;
  // No frame runs between the matches, so no star has landed by itself. The fifth match wraps
  // round to stars 0 to 4, and taking each one fires its waiting callback, which gives the 5
  // below.
  for (int match = 0; match < 5; ++match) fx->ShowMatchCollectStar(5, {0, 0, 0}, {0, 300, 0}, [&] { ++landed; });
  EXPECT_EQ(ActiveStars(), 20);
  EXPECT_EQ(fx->StarCounter, 5);  // 25 launches around a pool of 20
  EXPECT_EQ(landed, 5) << "the five oldest, taken for the newest, count at once";
  Seconds(2);
  EXPECT_EQ(landed, 25);  // every star once: the restarted items land once more, for their new match
  EXPECT_EQ(ActiveStars(), 0);
}

TEST_F(EffectsTest, AStarTakenForANewFlightCountsOnceWhereverItWas) {
  AnimaItem* star = fx->StarArray[0];
  int first = 0, second = 0;
  star->PlayJumpCollect(0.2f, {0, 0}, {0, 300}, [&] { ++first; }, nullptr);
  Seconds(0.3f);
  // The star has waited 0.2 s and flown 0.1 of its 0.4 s. Taking it now calls the old landing
  // callback at once, so a match's count is not lost when its star is reused.
  star->PlayJumpCollect(0.2f, {0, 0}, {0, 300}, [&] { ++second; }, nullptr);  // still on its way
  EXPECT_EQ(first, 1);
  Seconds(0.65f);
  EXPECT_EQ(second, 1);
  star->PlayJumpCollect(0.2f, {0, 0}, {0, 300}, [&] { ++first; }, nullptr);  // landed, pulsing
  EXPECT_EQ(second, 1) << "a landed star is not counted again";
  // Stopping drops the waiting callback, where taking the star over would have called it; first
  // therefore stays at 1.
  star->StopAnima();
  star->PlayJumpCollect(0.2f, {0, 0}, {0, 300}, [&] { ++second; }, nullptr);
  Seconds(1);
  EXPECT_EQ(first, 1) << "a stopped flight never lands";
  EXPECT_EQ(second, 2);
}

TEST_F(EffectsTest, LandingsWithinHalfASecondShareOneBurst) {
  ASSERT_NE(fx->UIstarFX, nullptr);
  fx->ShowStarUIFX({100, 100});
  glm::vec3 first = fx->UIstarFX->transform().localPosition();
  Seconds(0.2f);
  // A call while the burst shows neither moves nor extends it. Had it restarted the half second at
  // 0.2 s, the burst would last until 0.7 s and the checks at 0.55 s would fail.
  fx->ShowStarUIFX({-100, -100});
  EXPECT_EQ(fx->UIstarFX->transform().localPosition(), first);
  Seconds(0.35f);
  EXPECT_FALSE(fx->UIStarIsShow);
  EXPECT_FALSE(fx->UIstarFX->gameObject().activeSelf());
  fx->ShowStarUIFX({-100, -100});
  EXPECT_NE(fx->UIstarFX->transform().localPosition(), first);
}

TEST_F(EffectsTest, OnlyTheTimeFreezeFlagFliesAndCallsBackOnce) {
  using Tool = GameDefine::ToolType;
  glm::vec3 from = fx->ParentRect->transform().TransformPoint({100, -500, 0});
  glm::vec3 to = fx->ParentRect->transform().TransformPoint({0, 560, 0});
  // The other tools neither show the flag nor call back, so a caller cannot wait on the callback
  // for them.
  for (Tool tool : {Tool::TakeBack, Tool::Tips, Tool::Shake, Tool::VideoAddCoin}) {
    int calls = 0;
    fx->ShowToolFlag(tool, from, to, [&] { ++calls; });
    Seconds(1);
    EXPECT_EQ(calls, 0) << int(tool);
    EXPECT_FALSE(fx->TimeFreezeItem->gameObject().activeSelf()) << int(tool);
  }
  int calls = 0;
  fx->ShowToolFlag(Tool::TimeFreeze, from, to, [&] { ++calls; });
  EXPECT_TRUE(fx->TimeFreezeItem->gameObject().activeSelf());
  EXPECT_NEAR(Local(fx->TimeFreezeItem).y, -500, 0.5f);
  // The checks at 0.45 s and 0.55 s put the arrival at about half a second.
  Seconds(0.45f);
  EXPECT_EQ(calls, 0);
  Seconds(0.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(Local(fx->TimeFreezeItem).x, 0, 0.5f);
  EXPECT_NEAR(Local(fx->TimeFreezeItem).y, 560, 0.5f);
  Seconds(0.5f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(fx->TimeFreezeItem->gameObject().activeSelf());
}

TEST_F(EffectsTest, CoinsBurstWithinTheRadiusThenDiveIntoTheCounter) {
  GameObject* button = GameObject::Create("Button", canvasObject);
  ui::RectTransform::Of(*button).SetAnchoredPosition({-150, -300});
  glm::vec3 counter = fx->ParentRect->transform().TransformPoint({250, 550, 0});
  fx->PlayCoinCollectNew(&button->transform(), counter, 5, 100);
  glm::vec2 s{-150, -300};
  for (int i = 1; i <= 5; ++i) {
    CoinItem* coin = fx->CoinsArray[size_t(i)];  // the counter moves on before each coin
    EXPECT_TRUE(coin->gameObject().activeSelf()) << i;
    EXPECT_NEAR(glm::distance(Local(coin), s), 0, 0.5f) << i;
  }
  EXPECT_FALSE(fx->CoinsArray[0]->gameObject().activeSelf());
  // The counter is about 939 units from the button, so the limit of 100 shows that the coins are
  // still spreading and have not yet flown off to it.
  Seconds(0.5f);
  for (int i = 1; i <= 5; ++i) EXPECT_LE(glm::distance(Local(fx->CoinsArray[size_t(i)]), s), 100.5f) << i;
  Seconds(0.55f);  // every dive (0.2 to 0.5 s) is over
  for (int i = 1; i <= 5; ++i) {
    CoinItem* coin = fx->CoinsArray[size_t(i)];
    EXPECT_NEAR(glm::distance(Local(coin), glm::vec2(250, 550)), 0, 0.5f) << i;
    EXPECT_NEAR(coin->endpos.x, 250, 0.5f);
  }
  Seconds(0.3f);
  for (CoinItem* coin : fx->CoinsArray) EXPECT_FALSE(coin->gameObject().activeSelf());

  fx->PlayCoinCollectNew(&button->transform(), counter, 25, 100);
  int flying = 0;
  for (CoinItem* coin : fx->CoinsArray) flying += coin->gameObject().activeSelf();
  EXPECT_EQ(flying, 20);
  fx->PlayCoinCollectNew(nullptr, counter, 3, 100);  // no start: nothing
  // Ends at 10. The call without a start added nothing; counting its 3 coins would give 13.
  EXPECT_EQ(fx->Coins_Counter, (5 + 25) % 20);
}

TEST_F(EffectsTest, ANewFadeReplacesTheRunningOne) {
  GameObject* panel = Sheet("Panel", false);
  auto* group = panel->GetComponent<ui::CanvasGroup>();
  // The panel has no AnimaItem yet, so Get adds one; asking again returns the same item, and null
  // gives null.
  AnimaItem* fader = AnimaItem::Get(panel);
  EXPECT_EQ(AnimaItem::Get(panel), fader);
  EXPECT_EQ(AnimaItem::Get(nullptr), nullptr);
  int shown = 0, hidden = 0;
  fader->PlayAlhpaAnima(group, true, 1, [&] { ++shown; });
  Seconds(0.5f);
  EXPECT_GT(group->alpha, 0.2f);
  EXPECT_LT(group->alpha, 0.95f);
  fader->PlayAlhpaAnima(group, false, 0.2f, [&] { ++hidden; });
  // A second is longer than the rest of the first fade, so had it kept running it would have
  // raised alpha again and counted in shown.
  Seconds(1);
  EXPECT_EQ(group->alpha, 0);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(hidden, 1);
}

TEST_F(EffectsTest, ClearAllStarStopsEveryFlightWithoutALanding) {
  int landed = 0;
  fx->ShowMatchCollectStar(4, {0, 0, 0}, {0, 300, 0}, [&] { ++landed; });
  // At 0.1 s all four stars are still waiting; the first would leave at 0.275 s and the last would
  // land at 0.9 s, within the second that follows. Clearing discards the landings, unlike reusing
  // a star.
  Seconds(0.1f);
  fx->ClearAllStar();
  Seconds(1);
  EXPECT_EQ(landed, 0);
  EXPECT_EQ(ActiveStars(), 0);
}

// Narrow screens shrink the bursts below a UIParticleScale in proportion; 9:16 and wider keep them.
class ParticleScaleTest : public ScreenTest {
 protected:
  void TearDown() override {
    Screen::width = 720;
    Screen::height = 1280;
    ScreenTest::TearDown();
  }
};

TEST_F(ParticleScaleTest, NarrowScreensShrinkTheBursts) {
  struct Case { int width, height; float factor; };
  // The factor is width over height divided by 9/16, capped at 1: 1080 / 2340 = 0.4615, and 0.4615
  // / 0.5625 = 0.8205.
  for (Case c : {Case{1080, 2340, 0.8205f}, Case{1080, 1920, 1}, Case{720, 1280, 1}, Case{1280, 720, 1}}) {
    Screen::width = c.width;
    Screen::height = c.height;
    GameObject* root = GameObject::Create("Effects", canvasObject);
    GameObject* burst = GameObject::Create("Burst", root);
    burst->AddComponent<UIParticleFx>();
    // The factor multiplies the scale a burst already has: 2 * 0.8205 = 1.641. The inactive one
    // below is scaled too, or it would be too large when shown later.
    burst->transform().SetLocalScale(2);
    GameObject* hidden = GameObject::Create("Hidden", root);
    hidden->AddComponent<UIParticleFx>();
    hidden->SetActive(false);
    auto* scale = root->AddComponent<UIParticleScale>();
    Step();
    EXPECT_EQ(scale->scaleDatas.size(), 2u);
    EXPECT_NEAR(burst->transform().localScale().x, 2 * c.factor, 0.001f) << c.width << "x" << c.height;
    EXPECT_NEAR(hidden->transform().localScale().y, c.factor, 0.001f) << c.width << "x" << c.height;
  }
}

TEST_F(EffectsTest, TheLayerShrinksItsOwnBurstsOnNarrowScreens) {
  Screen::width = 1080;
  Screen::height = 2340;
  UIFXManager* narrow = UIFXManager::Create(canvasObject);
  Step(2);
  // Put back before the first assertion: a failed ASSERT leaves the test at once, and this fixture
  // does not restore the size.
  Screen::width = 720;
  Screen::height = 1280;
  ASSERT_NE(narrow->gameObject().GetComponent<UIParticleScale>(), nullptr);
  ASSERT_FALSE(narrow->ClickEffectList.empty());
  EXPECT_NEAR(narrow->ClickEffectList.back()->transform().localScale().x, 0.8205f, 0.001f);
  EXPECT_NEAR(narrow->UIstarFX->transform().localScale().x, 0.8205f, 0.001f);
}

// The flights as the screens use them: their timing, paths, landings and the bursts' lifetimes.

TEST_F(EffectsTest, AMatchStarBendsOnItsWayAndPulsesWhereItLands) {
  const glm::vec2 from{-200, -400}, to{200, 400};
  AnimaItem* star = fx->StarArray[0];
  int landed = 0, bursts = 0;
  star->PlayJumpCollect(0.2f, from, to, [&] { ++landed; }, [&](glm::vec2 p) {
    ++bursts;
    EXPECT_EQ(p, to);
  });
  Seconds(0.2f);
  EXPECT_LT(glm::distance(Local(star), from), 0.5f) << "waits where it starts";
  // Height is at its midpoint, 0, while x has covered only half cubed, 0.125, of its 400 units and
  // stands at -150.
  Seconds(0.2f);  // half the flight: straight up, slowly across
  EXPECT_NEAR(Local(star).y, 0, 12);
  EXPECT_NEAR(Local(star).x, -200 + 400 * 0.125f, 12);
  Seconds(0.2f);
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(bursts, 1);
  EXPECT_LT(glm::distance(Local(star), to), 0.5f);
  Seconds(0.1f);
  EXPECT_GT(star->transform().localScale().x, 1.3f) << "the landing pulse";
  Seconds(0.15f);
  EXPECT_FALSE(star->gameObject().activeSelf());
  EXPECT_EQ(landed, 1);
}

TEST_F(EffectsTest, TimeToStarsLeavesOneStarPerStepAndEachHopsDownOnItsWay) {
  glm::vec3 clock = fx->ParentRect->transform().TransformPoint({-300, 600, 0});
  glm::vec3 counter = fx->ParentRect->transform().TransformPoint({300, 600, 0});
  int landed = 0;
  fx->ShowTimeToStarFx(clock, counter, 3, 0.25f, [&] { ++landed; });
  Step();
  EXPECT_EQ(ActiveStars(), 1);
  // Start and end are both at height 600, so a star 40 lower owes that to the hop.
  Seconds(0.14f);  // halfway through the first hop: the jump dips below the line
  EXPECT_LT(Local(fx->StarArray[0]).y, 600 - 40);
  EXPECT_GT(Local(fx->StarArray[0]).x, -300);
  EXPECT_LT(Local(fx->StarArray[0]).x, 300);
  // Now 0.35 s in. The second star left at 0.25 s, and the first has landed but is not hidden yet,
  // so two are active. The next landings come before the checks at 0.6 s and 0.85 s.
  Seconds(0.2f);
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(ActiveStars(), 2);
  Seconds(0.25f);
  EXPECT_EQ(landed, 2);
  Seconds(0.25f);
  EXPECT_EQ(landed, 3);
  Seconds(0.5f);
  EXPECT_EQ(ActiveStars(), 0);
  EXPECT_EQ(fx->StarCounter, 3) << "three stars of the pool, one after the other";
  EXPECT_EQ(landed, 3);
}

TEST_F(EffectsTest, TheChallengeStarSwellsOnTheWayAndVanishesOnArrival) {
  glm::vec3 from = fx->ParentRect->transform().TransformPoint({0, -300, 0});
  glm::vec3 to = fx->ParentRect->transform().TransformPoint({0, 300, 0});
  fx->ShowChallengeTargetStar(from, to);
  AnimaItem* star = fx->StarArray[0];
  EXPECT_EQ(fx->StarCounter, 1);
  Seconds(0.125f);
  EXPECT_NEAR(star->transform().localScale().x, 3, 0.05f);
  // Being 0.45 of the way after about 0.225 s means a flight of 0.5 s. The tolerance of 12 is less
  // than one frame's travel, 20 units.
  Seconds(0.1f);
  EXPECT_NEAR(star->transform().localScale().x, 3, 0.05f) << "holds its size a moment";
  EXPECT_NEAR(Local(star).y, -300 + 600 * 0.45f, 12) << "moves at an even pace";
  EXPECT_FALSE(fx->UIStarIsShow);
  Seconds(0.3f);
  EXPECT_FALSE(star->gameObject().activeSelf());
  EXPECT_TRUE(fx->UIStarIsShow) << "a burst where it landed";
  EXPECT_NEAR(glm::vec2(fx->UIstarFX->transform().localPosition()).y, 300, 1);
}

TEST_F(EffectsTest, BurstsStayTheirTimeAndHideOnTheirOwn) {
  struct Case {
    const char* name;
    std::function<void()> show;
    UIParticleFx* burst;
    float seconds;  // 0: until hidden
  };
  ASSERT_FALSE(fx->ClearFx.empty());
  const Case cases[] = {
      {"cleared field", [&] { fx->ShowClearFx(); }, fx->ClearFx[0], 3},
      {"coins", [&] { fx->ShowCoinFx(); }, fx->CoinFx, 3},
      {"coin rain", [&] { fx->ShowCoinRainFx(); }, fx->CoinRainFx, 3},
      {"extra box", [&] { fx->ShowExtraBoxFx(); }, fx->ExtraBoxFx, 5},
      {"new theme", [&] { fx->ShowNewThemeFx(); }, fx->NewThemeFx, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.burst, nullptr);
    c.show();
    EXPECT_TRUE(c.burst->gameObject().activeSelf());
    // Timed bursts are checked 0.1 s before and 0.1 s after their end. One with 0 has no end, so
    // it is watched for 6 s, longer than the longest timed one.
    Seconds(c.seconds > 0 ? c.seconds - 0.1f : 6);
    EXPECT_TRUE(c.burst->gameObject().activeSelf());
    if (c.seconds > 0) {
      Seconds(0.2f);
      EXPECT_FALSE(c.burst->gameObject().activeSelf());
    }
  }
  fx->HideNewThemeFx();
  EXPECT_FALSE(fx->NewThemeFx->gameObject().activeSelf());
  fx->ShowExtraBoxFx();
  fx->HideExtraBoxFx();
  EXPECT_FALSE(fx->ExtraBoxFx->gameObject().activeSelf()) << "the extra box closes its burst at once";
}

TEST_F(EffectsTest, APointOfTheLayerComesBackThroughTheFieldsCamera) {
  GameObject* eye = GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  auto* cam = eye->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 6;
  // Turn first, then place: the position is worked out from forward(), 30 units back from (0, 0,
  // 0.7) along the line of sight.
  eye->transform().SetEulerAngles({55, 0, 0});
  eye->transform().SetPosition(glm::vec3(0, 0, 0.7f) - eye->transform().forward() * 30.f);
  Step();
  for (glm::vec2 local : {glm::vec2(0, 0), glm::vec2(-300, 500), glm::vec2(250, -560)}) {
    SCOPED_TRACE(testing::Message() << local.x << ", " << local.y);
    glm::vec3 ui = fx->ParentRect->transform().TransformPoint({local, 0});
    EXPECT_LT(glm::distance(fx->GetUIPosByUICamera(ui), local), 0.01f);
    // With an orthographic camera the depth of 30 moves the world point along the view but not its
    // place on screen, so the way back gives the same local point.
    glm::vec3 world = fx->GetUIPosToWorldPos(ui, 30);
    EXPECT_LT(glm::distance(fx->GetUIPosByWorldCamera(world), local), 0.05f);
    glm::vec2 view = fx->GetViewPosByWorldCamera(world);
    EXPECT_NEAR(view.x, 0.5f + local.x / float(Screen::width), 1e-3f);
    EXPECT_NEAR(view.y, 0.5f + local.y / float(Screen::height), 1e-3f);
  }
}

// A lesson's words typed out one character at a time; new words start over.
TEST_F(ScreenTest, TheTypewriterShowsOneMoreCharacterEachStep) {
  GameObject* label = GameObject::Create("Words", canvasObject);
  ui::RectTransform::Of(*label).SetSizeDelta({500, 100});
  auto* text = label->AddComponent<ui::Text>();
  text->font = GameFonts::Load("Fonts/Fredoka");
  ASSERT_NE(text->font, nullptr);
  auto* typer = label->AddComponent<TeleLabel>();
  typer->DeltaTime = 0.1f;
  typer->ShowText("Tap a cup");
  const int n = text->characterCount();
  ASSERT_GE(n, 8);
  EXPECT_EQ(text->text, "Tap a cup");
  EXPECT_EQ(text->maxVisibleCharacters, 0);
  Step(int(0.35f * 60));
  EXPECT_EQ(text->maxVisibleCharacters, 3);
  typer->ShowText("Now the box");
  EXPECT_EQ(text->maxVisibleCharacters, 0) << "the new words start from nothing";
  // The old nine characters would have ended 0.9 s after their start, and this is 1 s. The new
  // words are 0.65 s in, at about 6 characters, hence the range of 5 to 7.
  Step(int(0.65f * 60));  // past the end of the old words
  EXPECT_TRUE(typer->IsRevealing()) << "the old words' typing was stopped";
  EXPECT_GE(text->maxVisibleCharacters, 5);
  EXPECT_LE(text->maxVisibleCharacters, 7);
  // Ends 1.35 s after the new words began, past the 1.1 s that eleven characters take. -1 lifts
  // the limit, where 0 shows nothing.
  loop.RunSeconds(0.7f);
  EXPECT_EQ(text->maxVisibleCharacters, -1) << "all shown";
  EXPECT_FALSE(typer->IsRevealing());
  EXPECT_EQ(typer->TextContent, "Now the box");
}
