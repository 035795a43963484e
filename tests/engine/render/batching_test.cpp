/*
 * Tests the way from scene objects to draw calls in two halves. BuildBatches is given draw items
 * made by hand and must order them by material queue and hand them out as single, instanced or
 * merged calls; a batch names its items by their index in the input vector. CollectDrawItems is
 * given real objects and must turn their layers, meshes and materials into such items. The moving
 * flag links the halves: collection sets it for a while after a move, and batching then instances
 * by mesh instead of merging.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/DrawBatching.h"
#include "engine/render/DrawCollection.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "tests/support/TestWorld.h"

namespace {

using Kind = DrawBatch::Kind;

// Covers the whole mesh with an identity matrix. The item holds bare pointers, so the mesh and
// material passed in have to outlive it; the tests keep them in a Fixture or a vector of their
// own.
DrawItem item(const MeshData& mesh, const Material& material) {
  return {&mesh, &material, 0, uint32_t(mesh.indices.size()), glm::mat4(1)};
}

struct Fixture {
  std::shared_ptr<MeshData> box = Primitives::Box(glm::vec3(1));
  std::shared_ptr<MeshData> ball = Primitives::Sphere(0.5f);
  std::shared_ptr<MeshData> can = Primitives::Cylinder(0.5f, 1);
  Material plain{"Lit", "Plain"};
  Material instanced = [] {
    Material m("Lit", "Items");
    m.enableInstancing = true;
    return m;
  }();
};

TEST(Batching, WithoutInstancingEveryItemIsItsOwnDrawCall) {
  Fixture f;
  // The five items are identical, so nothing but the material's instancing switch keeps them
  // apart.
  std::vector<DrawItem> items(5, item(*f.box, f.plain));
  auto batches = BuildBatches(items);
  ASSERT_EQ(batches.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(batches[size_t(i)].kind, Kind::Single);
    EXPECT_EQ(batches[size_t(i)].items, std::vector<int>{i});
  }
}

TEST(Batching, RepeatedMeshesOfAnInstancingMaterialShareOneCallAndTheRestIsMerged) {
  Fixture f;
  std::vector<DrawItem> items;
  for (int i = 0; i < 6; ++i) items.push_back(item(*f.box, f.instanced));
  items.push_back(item(*f.ball, f.instanced));
  items.push_back(item(*f.can, f.instanced));
  items.push_back(item(*f.ball, f.instanced));
  // Six boxes reach the 4 passed here and get an instanced call. Two balls and one can fall short
  // of it, so they are merged across their meshes, still in input order.
  auto batches = BuildBatches(items, 4);
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[0].kind, Kind::Instanced);
  EXPECT_EQ(batches[0].items, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(batches[1].kind, Kind::Merged);
  EXPECT_EQ(batches[1].items, (std::vector<int>{6, 7, 8}));
}

TEST(Batching, MovingObjectsAreInstancedByMeshInsteadOfMerged) {
  Fixture f;
  std::vector<DrawItem> items;
  for (int i = 0; i < 3; ++i) items.push_back(item(*f.box, f.instanced));
  items.push_back(item(*f.ball, f.instanced));
  items.push_back(item(*f.can, f.instanced));
  // Boxes 0 and 1 and the ball move; box 2 and the can stand still. The two moving boxes share a
  // call although they are fewer than 4, and the ball has no moving partner, so it is drawn alone.
  for (int i : {0, 1, 3}) items[size_t(i)].moving = true;
  auto batches = BuildBatches(items, 4);
  ASSERT_EQ(batches.size(), 3u);
  EXPECT_EQ(batches[0].kind, Kind::Instanced);
  EXPECT_EQ(batches[0].items, (std::vector<int>{0, 1})) << "the two moving boxes in one call";
  EXPECT_EQ(batches[1].kind, Kind::Single);
  EXPECT_EQ(batches[1].items, std::vector<int>{3}) << "the moving ball alone";
  EXPECT_EQ(batches[2].kind, Kind::Merged);
  EXPECT_EQ(batches[2].items, (std::vector<int>{2, 4})) << "the still box and can merged";
}

TEST(Batching, ManyKindsOfOneMaterialNeedFewCalls) {
  Fixture f;
  std::vector<std::shared_ptr<MeshData>> kinds;
  std::vector<DrawItem> items;
  // The meshes have five different shapes but are 100 separate objects, each used by three items.
  // Such short runs are not worth a call of their own, so all 300 items end up in one merged
  // batch. The vector keeps the meshes alive for the items' pointers.
  for (int k = 0; k < 100; ++k) kinds.push_back(Primitives::Sphere(0.5f, glm::vec4(1), 6 + k % 5));
  for (int i = 0; i < 300; ++i) items.push_back(item(*kinds[size_t(i % 100)], f.instanced));
  auto batches = BuildBatches(items);
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].items.size(), 300u);
}

TEST(Batching, MaterialsGoInRenderQueueOrderAndAOneItemRemainderIsSingle) {
  Fixture f;
  Material late("Lit", "Glass");
  late.renderQueue = 3000;
  late.enableInstancing = true;
  // The input mixes the two materials, with the late one first. Its queue of 3000 puts it behind
  // both plain items, which stay separate because their material does not instance.
  std::vector<DrawItem> items = {item(*f.box, late), item(*f.box, f.plain), item(*f.ball, late)};
  items.push_back(item(*f.box, f.plain));
  auto batches = BuildBatches(items);
  ASSERT_EQ(batches.size(), 3u);
  EXPECT_EQ(batches[0].material, &f.plain);
  EXPECT_EQ(batches[1].material, &f.plain);
  EXPECT_EQ(batches[2].material, &late);
  EXPECT_EQ(batches[2].kind, Kind::Merged);

  // One item is left with nothing to merge with, so it is drawn as it is.
  std::vector<DrawItem> lone = {item(*f.ball, f.instanced)};
  EXPECT_EQ(BuildBatches(lone)[0].kind, Kind::Single);
}

TEST(Batching, ItemsWithoutMeshMaterialOrIndicesAreLeftOut) {
  Fixture f;
  std::vector<DrawItem> items = {item(*f.box, f.plain), item(*f.box, f.plain)};
  items[0].material = nullptr;
  items[1].indexCount = 0;
  // The result has no batches at all, rather than batches without items, so a caller has nothing
  // empty to draw.
  EXPECT_TRUE(BuildBatches(items).empty());
}

class CollectionTest : public WorldTest {
 protected:
  GameObject* object(int layer, std::shared_ptr<MeshData> mesh, std::vector<std::shared_ptr<Material>> materials) {
    GameObject* go = GameObject::Create("Thing");
    go->SetLayer(layer);
    go->AddComponent<MeshFilter>(std::move(mesh));
    go->AddComponent<MeshRenderer>()->SetSharedMaterials(std::move(materials));
    return go;
  }
};

TEST_F(CollectionTest, TheCullingMaskPicksLayersAndInactiveObjectsAreLeftOut) {
  auto mesh = Primitives::Box(glm::vec3(1));
  auto m = std::make_shared<Material>();
  object(0, mesh, {m});
  object(9, mesh, {m});
  GameObject* hidden = object(9, mesh, {m});
  hidden->SetActive(false);
  // Of the three objects one is inactive, which leaves two for the full mask and one on layer 9.
  // Layer 3 holds none.
  EXPECT_EQ(CollectDrawItems(Layers::kEverything).items.size(), 2u);
  EXPECT_EQ(CollectDrawItems(Layers::Bit(9)).items.size(), 1u);
  EXPECT_EQ(CollectDrawItems(Layers::Bit(3)).items.size(), 0u);
}

TEST_F(CollectionTest, ASecondMaterialPastTheSubMeshesDrawsTheWholeMeshAgain) {
  auto mesh = Primitives::Box(glm::vec3(1));
  // Splits the indices into 0 to 17 and the rest, two ranges that cover the mesh without a gap or
  // overlap.
  mesh->subMeshes = {{0, 18, 0}, {18, uint32_t(mesh->indices.size()) - 18, 1}};
  auto a = std::make_shared<Material>("Lit", "A"), b = std::make_shared<Material>("Lit", "B");
  auto outline = std::make_shared<Material>("Outline", "ItemOutline");
  GameObject* go = object(0, mesh, {a, b});
  auto items = CollectDrawItems(Layers::kEverything).items;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].material, a.get());
  EXPECT_EQ(items[1].firstIndex, 18u);

  go->GetComponent<MeshRenderer>()->SetSharedMaterials({a, b, outline});
  items = CollectDrawItems(Layers::kEverything).items;
  // The third material has no sub-mesh of its own, so it adds one item for each of the two ranges,
  // making 2 + 2.
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[2].material, outline.get());
  // Adds up to the full index count if the first extra item starts at 0 and the two together cover
  // the mesh: 0 + 18 + the rest.
  EXPECT_EQ(items[2].firstIndex + items[2].indexCount + items[3].indexCount, mesh->indices.size());
}

TEST_F(CollectionTest, AnObjectMovesLatelyForAWhileAfterItWasMoved) {
  auto mesh = Primitives::Box(glm::vec3(1));
  GameObject* go = object(0, mesh, {std::make_shared<Material>()});
  go->transform().SetPosition({1, 0, 0});  // placed before it is first drawn
  // The first collection takes the place it finds as the start, so being placed after creation
  // does not count as a move.
  EXPECT_FALSE(CollectDrawItems(Layers::kEverything).items[0].moving);
  Step();
  go->transform().SetPosition({2, 0, 0});
  EXPECT_TRUE(CollectDrawItems(Layers::kEverything).items[0].moving);
  // Tests both sides of the limit: one step short of kStillFrames the object still counts as
  // moving, and the next step ends it.
  Step(int(MeshRenderer::kStillFrames) - 1);
  EXPECT_TRUE(CollectDrawItems(Layers::kEverything).items[0].moving);
  Step();
  EXPECT_FALSE(CollectDrawItems(Layers::kEverything).items[0].moving) << "still again";
}

TEST_F(CollectionTest, ASubMeshPastTheIndicesIsSkipped) {
  auto mesh = Primitives::Box(glm::vec3(1));
  // The range ends three indices past the buffer. It is dropped whole, not cut to fit, as drawing
  // it would read beyond the mesh.
  mesh->subMeshes = {{0, uint32_t(mesh->indices.size()) + 3, 0}};
  object(0, mesh, {std::make_shared<Material>()});
  EXPECT_TRUE(CollectDrawItems(Layers::kEverything).items.empty());
}

}  // namespace
