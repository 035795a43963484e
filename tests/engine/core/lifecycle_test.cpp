/*
 * Pins down when component callbacks run as objects are created, activated, disabled, cloned,
 * destroyed or loaded with a scene. A Recorder adds an entry to g_calls for each callback, and the
 * tests compare that list, in order, with what their calls and steps should have caused. Waking
 * and enabling happen inside the call that causes them, while Start and the updates wait for a
 * step, and destroyed objects go at the end of one. The list is shared between tests, so SetUp
 * clears it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "tests/support/TestWorld.h"

namespace {

std::vector<std::string> g_calls;

// Deriving from Cloneable is what lets Instantiate() carry this component into a copy, tag
// included.
class Recorder : public Cloneable<Recorder> {
 public:
  std::string tag = "r";
  GameObject* buddy = nullptr;
  void Awake() override { g_calls.push_back(tag + ".Awake"); }
  void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
  void Start() override { g_calls.push_back(tag + ".Start"); }
  void Update() override { g_calls.push_back(tag + ".Update"); }
  void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
  void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
  // A copied pointer still aims at the original tree. Remap turns a reference to an object inside
  // that tree into one to its copy; without it the clone would go on using the original's part.
  void OnCloned(const CloneMap& map) override { buddy = map.Remap(buddy); }
};

class Quiet : public Component {};

class LifecycleTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    g_calls.clear();
  }
};

TEST_F(LifecycleTest, OrderOfFirstFrame) {
  GameObject* o = GameObject::Create("o");
  o->AddComponent<Recorder>();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnActivation) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", parent);
  // The parent is switched off before the component is added, so the component starts life
  // inactive and not even Awake may run.
  parent->SetActive(false);
  child->AddComponent<Recorder>();
  Step();
  EXPECT_TRUE(g_calls.empty());
  // The parent's state does not change the child's own flag, only the combined one.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(g_calls.back(), "r.OnDisable");
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateButKeepsAwake) {
  GameObject* o = GameObject::Create("o");
  auto* r = o->AddComponent<Recorder>();
  r->SetEnabled(false);
  Step(2);
  // The component was disabled before its first frame, so Start is held back along with the
  // updates.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
  // Enabling brings the Start that was held back, in the same frame as the first updates.
  r->SetEnabled(true);
  Step();
  EXPECT_EQ(g_calls.back(), "r.LateUpdate");
  EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "r.Start"), g_calls.end());
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  GameObject* o = GameObject::Create("o");
  GameObject* child = GameObject::Create("child", o);
  // The tag is set after AddComponent() has returned, so Awake and OnEnable are logged under "r".
  // The clear below drops them before anything is compared.
  child->AddComponent<Recorder>()->tag = "c";
  Step();
  g_calls.clear();
  GameObject::Destroy(o);
  EXPECT_TRUE(g_calls.empty());
  EXPECT_TRUE(o->IsDestroyed());  // still a valid object until the frame ends, but no longer found
  EXPECT_EQ(GameObject::Find("o"), nullptr);
  Step();
  // The doomed child still takes part in this one frame; only after both updates is it disabled
  // and then destroyed, together with its parent.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Update", "c.LateUpdate", "c.OnDisable", "c.OnDestroy"}));
  EXPECT_EQ(GameObject::Find("o"), nullptr);
  EXPECT_EQ(Scene::Current().objectCount(), 0u);
}

TEST_F(LifecycleTest, DelayedDestroy) {
  GameObject* o = GameObject::Create("o");
  GameObject::Destroy(o, 0.5f);
  // 20 frames are about 0.33 s, short of the 0.5 s delay; 40 frames are about 0.67 s, past it.
  Step(20);
  EXPECT_NE(GameObject::Find("o"), nullptr);
  Step(20);
  EXPECT_EQ(GameObject::Find("o"), nullptr);
}

TEST_F(LifecycleTest, ComponentDestroyLeavesTheObject) {
  GameObject* o = GameObject::Create("o");
  auto* r = o->AddComponent<Recorder>();
  Step();
  g_calls.clear();
  GameObject::Destroy(r);
  Step();
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(g_calls.back(), "r.OnDestroy");
}

TEST_F(LifecycleTest, LayersClampToThirtyTwo) {
  GameObject* o = GameObject::Create("o");
  GameObject* c = GameObject::Create("c", o);
  o->SetLayerRecursively(31);
  EXPECT_EQ(c->layer(), 31);
  // 31 is the highest layer, so 40 is cut down to it.
  o->SetLayer(40);
  EXPECT_EQ(o->layer(), 31);
}

TEST_F(LifecycleTest, CloneCopiesTreeAndRemapsInnerReferences) {
  GameObject* root = GameObject::Create("Item");
  GameObject* part = GameObject::Create("Part", root);
  part->transform().SetLocalPosition({0, 1, 0});
  auto* r = root->AddComponent<Recorder>();
  r->tag = "orig";
  // The reference points into the tree that is about to be cloned, which is the case OnCloned has
  // to handle.
  r->buddy = part;
  root->AddComponent<Quiet>();  // not copyable: left out
  g_calls.clear();

  GameObject* copy = Instantiate(root);
  ASSERT_NE(copy, root);
  auto* rc = copy->GetComponent<Recorder>();
  ASSERT_NE(rc, nullptr);
  EXPECT_EQ(rc->tag, "orig");
  ASSERT_NE(rc->buddy, nullptr);
  EXPECT_NE(rc->buddy, part);
  EXPECT_EQ(rc->buddy, &copy->transform().Find("Part")->gameObject());
  EXPECT_EQ(copy->GetComponent<Quiet>(), nullptr);
  // The copy wakes with its tag already in place; a tag copied after waking would have logged
  // "r.Awake".
  EXPECT_EQ(g_calls, (std::vector<std::string>{"orig.Awake", "orig.OnEnable"}));
}

TEST_F(LifecycleTest, PrefabsLoadByPathAndMissingOnesAreNone) {
  // The prefab is registered as a function that builds the object below a given parent.
  Resources::RegisterPrefab("Prefabs/Items/Test", [](Transform* parent) {
    GameObject* o = GameObject::Create("Test", parent);
    o->AddComponent<Recorder>();
    return o;
  });
  EXPECT_EQ(Resources::Load<Prefab>("Prefabs/Items/Nope"), nullptr);
  // A failed load can be passed straight on, since a null prefab gives a null object. The cast
  // picks the prefab overload, because a bare nullptr would fit the GameObject one too.
  EXPECT_EQ(Instantiate(static_cast<const Prefab*>(nullptr)), nullptr);
  GameObject* parent = GameObject::Create("parent");
  GameObject* made = Instantiate(Resources::Load<Prefab>("Prefabs/Items/Test"), &parent->transform());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->transform().parent(), &parent->transform());
  EXPECT_NE(made->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(Resources::Load<TextAsset>("Data/NoSuchTable"), nullptr);
}

TEST_F(LifecycleTest, SceneLoadKeepsOnlyPersistentRoots) {
  Scene::RegisterScene(7, "Seven", [] { GameObject::Create("FromSeven"); });
  GameObject* keep = GameObject::Create("Keep");
  keep->DontDestroyOnLoad();
  GameObject::Create("Gone");
  auto op = Scene::Current().LoadSceneAsync(7);
  // The call only asks for the scene; the swap happens during the next step, and op reports when
  // it is done.
  EXPECT_FALSE(op->isDone);
  Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_NE(GameObject::Find("Keep"), nullptr);
  EXPECT_NE(GameObject::Find("FromSeven"), nullptr);
  EXPECT_EQ(GameObject::Find("Gone"), nullptr);
  EXPECT_EQ(Scene::Current().activeSceneIndex(), 7);
}

}  // namespace

namespace {

// A window builds its first scene before its first frame, so that the first picture shows it;
// the scene's components still wake at once and start in that first frame.
TEST_F(LifecycleTest, ASceneAskedForBeforeTheFirstFrameCanBeBuiltAtOnce) {
  Scene::RegisterScene(8, "Eight", [] { GameObject::Create("FromEight")->AddComponent<Recorder>(); });
  GameObject::Create("Gone");
  Scene::Current().LoadScene(8);
  // Swaps the scene now instead of during the next step, so Gone is already missing in the checks
  // below.
  Scene::Current().LoadPendingScene();
  EXPECT_EQ(Scene::Current().activeSceneIndex(), 8);
  EXPECT_EQ(GameObject::Find("Gone"), nullptr);
  ASSERT_NE(GameObject::Find("FromEight"), nullptr);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  Scene::Current().LoadPendingScene();  // nothing asked for: nothing rebuilt
  Step();
  // A second build would have added another Awake and OnEnable to this list.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

}  // namespace
