// Checks the models baked by the build against the manifest they were made from.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/assets/ModelFile.h"
#include "engine/core/Files.h"
#include "tools/meshbake/Credits.h"
#include "tools/meshbake/FieldPieces.h"
#include "tools/meshbake/KindBaker.h"
#include "tools/meshbake/Manifest.h"

namespace {

const std::string kSource = TRIO_SOURCE_ASSETS;
const std::string kBuilt = TRIO_BUILT_ASSETS;

// Read on first use and then kept for all tests. A manifest that can't be read becomes an empty
// list, which fails the count check in the Manifest test.
const std::vector<KindRow>& Kinds() {
  static const std::vector<KindRow> kinds = ReadManifest(kSource + "/models/manifest.csv").value_or(std::vector<KindRow>{});
  return kinds;
}

// Loaded in the same way as the kinds; an empty list fails the count check in the box test.
const std::vector<ContainerRow>& Boxes() {
  static const std::vector<ContainerRow> boxes =
      ReadContainers(kSource + "/models/containers.csv").value_or(std::vector<ContainerRow>{});
  return boxes;
}

std::optional<ModelAsset> Baked(const std::string& path) { return ModelFile::Load(kBuilt + "/" + path + ".mdl"); }

TEST(Manifest, IdsAndNamesAreUniqueAndLookAlikesExist) {
  ASSERT_GE(Kinds().size(), 150u);
  std::set<std::string> ids, names;
  std::set<int> colors;
  for (const KindRow& k : Kinds()) {
    // all_of holds for an empty string too, so emptiness is checked separately.
    EXPECT_TRUE(!k.id.empty() && std::all_of(k.id.begin(), k.id.end(), ::isdigit)) << k.id;
    EXPECT_TRUE(ids.insert(k.id).second) << "duplicate id " << k.id;
    EXPECT_TRUE(names.insert(k.resName).second) << "duplicate name " << k.resName;
    EXPECT_TRUE(k.size >= 1 && k.size <= 3) << k.id;
    EXPECT_FALSE(k.licence.empty() || k.creator.empty()) << k.id;
    colors.insert(k.color);
  }
  // A second pass, because sameId may name a kind further down the manifest and ids must be
  // complete first.
  for (const KindRow& k : Kinds()) {
    if (k.sameId.empty()) continue;
    EXPECT_TRUE(ids.count(k.sameId)) << k.id << " looks like missing " << k.sameId;
    // The count takes in the row itself, so a lone member gives 1 and fails. The kind that sameId
    // points to counts only if its own row carries the same sameId.
    auto group = std::count_if(Kinds().begin(), Kinds().end(), [&](const KindRow& o) { return o.sameId == k.sameId; });
    EXPECT_GE(group, 2) << "look-alike group " << k.sameId << " has one member";
  }
  for (const char* tutorial : {"55", "56", "10", "45"}) EXPECT_TRUE(ids.count(tutorial)) << tutorial;
  EXPECT_GE(colors.size(), 8u);
}

TEST(BakedKinds, EveryKindHasAMeshInItsSizeClassAndAHull) {
  for (const KindRow& k : Kinds()) {
    auto model = Baked("Models/Items/" + k.resName);
    ASSERT_TRUE(model) << k.resName;
    const MeshData& mesh = model->mesh;
    // There are three indices to a triangle, so a mesh has at least 12 triangles and at most the
    // budget.
    EXPECT_GE(mesh.indices.size(), 3u * 12) << k.resName;
    EXPECT_LE(mesh.indices.size(), 3 * kItemTriangleBudget) << k.resName;
    glm::vec3 size = mesh.boundsMax - mesh.boundsMin;
    // Only the longest side has to match the size class; the other two may be shorter.
    EXPECT_NEAR(std::max({size.x, size.y, size.z}), SizeClassExtent(k.size), 0.01f) << k.resName;
    // The sum of the two corners is twice the centre, so the model may sit at most 0.005 off the
    // origin.
    EXPECT_NEAR(glm::length(mesh.boundsMin + mesh.boundsMax), 0.0f, 0.01f) << k.resName << " is not centred";
    ASSERT_EQ(model->collider.parts.size(), 1u) << k.resName;
    const ColliderPart& hull = model->collider.parts[0];
    EXPECT_EQ(hull.kind, ColliderPart::Kind::Hull) << k.resName;
    // Four points are the fewest that can enclose a volume.
    EXPECT_GE(hull.points.size(), 4u) << k.resName;
    EXPECT_LE(hull.points.size(), ModelFile::kMaxHullPoints) << k.resName;
    for (glm::vec3 p : hull.points)
      EXPECT_TRUE(glm::all(glm::lessThanEqual(p, mesh.boundsMax + 1e-4f)) &&
                  glm::all(glm::greaterThanEqual(p, mesh.boundsMin - 1e-4f)))
          << k.resName << " hull leaves the mesh";
  }
}

TEST(BakedKinds, ColouredKindsAreNotGrey) {
  const int kWhite = 9, kBlack = 10;
  for (const KindRow& k : Kinds()) {
    // White and black have next to no spread between their channels, so the test below would fail
    // them wrongly.
    if (k.color == kWhite || k.color == kBlack) continue;
    auto model = Baked("Models/Items/" + k.resName);
    ASSERT_TRUE(model) << k.resName;
    float saturated = 0;
    for (const MeshVertex& v : model->mesh.vertices) {
      glm::vec3 c(v.color);
      // A pure grey has equal channels and a spread of 0. A vertex of (0.8, 0.5, 0.5) has 0.3 and
      // counts as coloured; (0.5, 0.45, 0.4) has 0.1 and doesn't. More than a fifth of the
      // vertices must count.
      float spread = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
      if (spread > 0.15f) saturated += 1;
    }
    EXPECT_GT(saturated / float(model->mesh.vertices.size()), 0.2f) << k.resName << " reads grey";
  }
}

TEST(BakedField, BoxesHaveSevenSlotsAndALighterVariant) {
  ASSERT_GE(Boxes().size(), 8u);
  for (const ContainerRow& box : Boxes()) {
    auto full = Baked("Models/Container/" + box.name), low = Baked("Models/Container/" + box.name + "_low");
    ASSERT_TRUE(full && low) << box.name;
    // The light variant needs fewer than half the indices of the full one: against 3000, 1497
    // passes and 1500 fails.
    EXPECT_LT(low->mesh.indices.size() * 2, full->mesh.indices.size()) << box.name;
    for (const ModelAsset* m : {&*full, &*low}) {
      auto slots = m->AnchorsWithPrefix("Slot");
      ASSERT_EQ(slots.size(), 7u) << box.name;
      for (size_t i = 0; i < slots.size(); ++i) {
        // Seven slots spread evenly over a width of 5 about the middle: slot 0 at -2.5, slot 3 at
        // 0, slot 6 at 2.5. The anchors must therefore come back in order from low x to high.
        EXPECT_NEAR(slots[i]->position.x, -2.5f + float(i) * 5.0f / 6.0f, 1e-5f) << box.name;
        EXPECT_FLOAT_EQ(slots[i]->position.y, 0.38f) << box.name;
      }
    }
    // The style is what follows the first three characters of the name, so a box named Box1 would
    // need Floor1 and Wall1. A name shorter than three characters would make substr throw.
    std::string style = box.name.substr(3);
    EXPECT_TRUE(Baked("Models/Field/Floor" + style)) << box.name;
    EXPECT_TRUE(Baked("Models/Field/Wall" + style)) << box.name;
  }
}

TEST(BakedField, BallMagnetAndBombAreThere) {
  for (const char* half : {"Models/Field/BallTop", "Models/Field/BallBottom"}) {
    auto ball = Baked(half);
    ASSERT_TRUE(ball) << half;
    // Adding a row to the containers file therefore means adding a material to both halves of the
    // ball.
    EXPECT_EQ(ball->materials.size(), Boxes().size()) << "one ball material per style";
    EXPECT_TRUE(ball->FindAnchor("Hinge")) << half;
  }
  // The loop above has already stopped the test if either half fails to load, so both can be
  // dereferenced. The halves meet at height 0, with 0.01 of play.
  auto top = Baked("Models/Field/BallTop"), bottom = Baked("Models/Field/BallBottom");
  EXPECT_GT(top->mesh.boundsMin.y, -0.01f);
  EXPECT_LT(bottom->mesh.boundsMax.y, 0.01f);
  auto magnet = Baked("Models/Field/Magnet");
  ASSERT_TRUE(magnet);
  EXPECT_EQ(magnet->AnchorsWithPrefix("Point").size(), 9u);
  // Each point has to hang below the lowest part of the magnet's mesh.
  for (const ModelAnchor* p : magnet->AnchorsWithPrefix("Point")) EXPECT_LT(p->position.y, magnet->mesh.boundsMin.y);
  auto bomb = Baked("Models/Field/Bomb");
  ASSERT_TRUE(bomb);
  EXPECT_FALSE(bomb->collider.parts.empty());
}

TEST(Credits, ShippedCreditsMatchTheManifest) {
  auto shipped = Files::ReadText(kSource + "/CREDITS.md");
  ASSERT_TRUE(shipped) << "assets/CREDITS.md is missing";
  // The whole text is compared, so a manifest change that alters the credits needs the file
  // generated again.
  EXPECT_EQ(*shipped, CreditsText(Kinds())) << "run: meshbake --manifest assets/models/manifest.csv --credits assets/CREDITS.md";
  for (const KindRow& k : Kinds()) {
    // Finding the text at position 0 makes these prefix tests, so longer licence names that begin
    // with CC-BY are covered too.
    if (k.source.rfind("sh3f:", 0) == 0 && k.licence.rfind("CC-BY", 0) == 0) {
      EXPECT_NE(shipped->find(k.creator), std::string::npos) << k.resName << " needs its creator credited";
    }
  }
}

}  // namespace
