/*
 * Contrasts four ways of holding a single instance: a component that is looked up and gives way to
 * a newer one, one that is made on request, one where the first component stays, and a plain
 * object set up on first use. Step() runs between a change and the checks on what was removed,
 * because removal is tested as finished only after a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/core/Singleton.h"
#include "tests/support/TestWorld.h"

namespace {

class Manager : public SingletonComponent<Manager> {};
class Persistent : public SingletonDontDestory<Persistent> {};
class FirstWins : public SingletonDontDestoryComponent<FirstWins> {};

struct Counter : Singleton<Counter> {
  int inits = 0;
  void Init() override { ++inits; }
};

class SingletonTest : public WorldTest {};

TEST_F(SingletonTest, InstanceNeverCreates) {
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_FALSE(Manager::Exists());
  EXPECT_EQ(Scene::Current().objectCount(), 0u);
}

TEST_F(SingletonTest, SecondInstanceReplacesTheFirstWithAWarning) {
  Manager* first = GameObject::Create("a")->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), first);
  Manager* second = GameObject::Create("b")->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), second);
  EXPECT_TRUE(log.Contains("Two Instance Manager", Log::Level::Warning));
  Step();
  // Just the component goes; its object "a" must still be found, or this line would dereference
  // null. The keepers tested below lose the whole object instead.
  EXPECT_EQ(GameObject::Find("a")->GetComponent<Manager>(), nullptr);  // old one destroyed
  GameObject::Destroy(&second->gameObject());
  Step();
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_FALSE(Manager::Exists());
}

TEST_F(SingletonTest, OnDemandSingletonIsMadeOnceAndSurvivesSceneLoads) {
  EXPECT_FALSE(Persistent::ExitInstance());
  Persistent* p = Persistent::Instance();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->gameObject().name(), "Persistent");
  EXPECT_EQ(Persistent::Instance(), p);
  // The new scene builds nothing, so the one object counted after the load has to be the surviving
  // singleton.
  Scene::RegisterScene(3, "Three", [] {});
  Scene::Current().LoadScene(3);
  Step();
  EXPECT_EQ(Persistent::Instance(), p);
  EXPECT_EQ(Scene::Current().objectCount(), 1u);
}

TEST_F(SingletonTest, OnDemandSingletonReturnsNoneWhileQuitting) {
  Persistent* p = Persistent::Instance();
  Engine::NotifyQuit();
  // With the object gone, a normal request would make a new one. The quit notice has to come first
  // for the request to return null.
  GameObject::DestroyImmediate(&p->gameObject());
  EXPECT_EQ(Persistent::Instance(), nullptr);
  // Lets later tests have the instance made again.
  Persistent::ResetQuitting();
}

TEST_F(SingletonTest, FirstComponentWinsForKeepers) {
  FirstWins* a = GameObject::Create("a")->AddComponent<FirstWins>();
  // Initialisation happens within AddComponent, before any frame has run.
  EXPECT_TRUE(a->IsInit);
  GameObject::Create("b")->AddComponent<FirstWins>();
  Step();
  EXPECT_EQ(FirstWins::Instance(), a);
  EXPECT_EQ(GameObject::Find("b"), nullptr);
}

TEST_F(SingletonTest, PlainSingletonInitsOnce) {
  Counter::Instance();
  Counter::Instance();
  EXPECT_EQ(Counter::Instance().inits, 1);
}

}  // namespace
