#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/scene/GamePrefabs.h"
#include "tests/support/TestWorld.h"

namespace {

class PooledEffectTest : public WorldTest {};

// The pooled effects (match bursts, fire, booms) are built on live objects; each waits to be
// played, whatever its file says about looping or bursts.
TEST_F(PooledEffectTest, AnEffectOnALiveObjectWaitsToBePlayed) {
  for (const char* name : {"MatchFx/Match00", "MatchFx/Match01", "FireFx/Fire", "BoomFx/Boom00", "MagnetFx/MagnetGlow"}) {
    SCOPED_TRACE(name);
    GameObject* host = GameObject::Create(name);
    ParticleSystem* fx = AddEffect(host, name);
    ASSERT_NE(fx, nullptr);
    Step(30);
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_EQ(fx->particleCount(), 0u);
    fx->Play();
    Step(30);
    EXPECT_GT(fx->particleCount(), 0u) << "played when asked";
  }
  EXPECT_FALSE(log.Contains("Effect missing", Log::Level::Warning));
}

}  // namespace
