/*
 * Takes one sample model through ModelFile::Write and back through Read, intact, cut short or
 * damaged, and then loads models from disk through Resources. An intact file must return each
 * compared field unchanged; a damaged one must give no model and an error in the log. The loader
 * tests swap the asset roots for a temporary directory and put them back afterwards.
 */
#include "engine/assets/ModelFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "tests/support/TestWorld.h"

namespace {

// Four vertices, two triangles and two materials, with one triangle per sub-mesh. The damage cases
// rely on these exact sizes, for example that 4 is the first invalid vertex index, so a change
// here means checking them again.
ModelAsset SampleModel() {
  ModelAsset m;
  m.materials = {{"Body", {1, 0.5f, 0.25f, 1}, 0.4f}, {"Trim", {0.1f, 0.2f, 0.3f, 0.5f}, 0.9f}};
  for (int i = 0; i < 4; ++i) {
    MeshVertex v;
    v.position = {float(i), float(i * 2), -float(i)};
    v.normal = glm::normalize(glm::vec3(1, float(i), 0.5f));
    v.color = {0.1f * float(i), 0.2f, 0.3f, 1};
    v.uv = {0.25f * float(i), 0.5f};
    m.mesh.vertices.push_back(v);
  }
  m.mesh.name = "Sample";
  m.mesh.indices = {0, 1, 2, 0, 2, 3};
  // Each entry is first index, index count and material slot: the second sub-mesh draws indices 3
  // to 5 with Trim.
  m.mesh.subMeshes = {{0, 3, 0}, {3, 3, 1}};
  // The bounds come from the vertices, so this has to follow the loop that fills them.
  m.mesh.RecalculateBounds();
  ColliderPart hull;
  hull.kind = ColliderPart::Kind::Hull;
  hull.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
  ColliderPart box;
  box.kind = ColliderPart::Kind::Box;
  box.center = {0, 0.5f, 0};
  box.rotation = glm::angleAxis(0.5f, glm::vec3(0, 1, 0));
  box.size = {2, 1, 3};
  m.collider.parts = {hull, box};
  m.anchors = {{"Slot0", {-2.5f, 0.38f, 0}, {1, 0, 0, 0}}, {"Hinge", {0, 0, 1.2f}, glm::angleAxis(1.0f, glm::vec3(1, 0, 0))}};
  return m;
}

std::optional<ModelAsset> ReadBytes(const std::vector<uint8_t>& bytes) {
  return ModelFile::Read(bytes.data(), bytes.size(), "test");
}

TEST(ModelFile, RoundTripKeepsEveryField) {
  ModelAsset in = SampleModel();
  auto out = ReadBytes(ModelFile::Write(in));
  ASSERT_TRUE(out);
  ASSERT_EQ(out->materials.size(), 2u);
  EXPECT_EQ(out->materials[1].name, "Trim");
  // Compared with ==, not a tolerance: floats must come back exactly as they were written.
  EXPECT_EQ(out->materials[1].color, in.materials[1].color);
  EXPECT_FLOAT_EQ(out->materials[1].smoothness, 0.9f);
  EXPECT_EQ(out->mesh.name, "Sample");
  ASSERT_EQ(out->mesh.vertices.size(), in.mesh.vertices.size());
  for (size_t i = 0; i < in.mesh.vertices.size(); ++i) {
    EXPECT_EQ(out->mesh.vertices[i].position, in.mesh.vertices[i].position);
    EXPECT_EQ(out->mesh.vertices[i].normal, in.mesh.vertices[i].normal);
    EXPECT_EQ(out->mesh.vertices[i].color, in.mesh.vertices[i].color);
    EXPECT_EQ(out->mesh.vertices[i].uv, in.mesh.vertices[i].uv);
  }
  EXPECT_EQ(out->mesh.indices, in.mesh.indices);
  ASSERT_EQ(out->mesh.subMeshes.size(), 2u);
  EXPECT_EQ(out->mesh.subMeshes[1].firstIndex, 3u);
  EXPECT_EQ(out->mesh.subMeshes[1].materialSlot, 1);
  EXPECT_EQ(out->mesh.boundsMax, in.mesh.boundsMax);
  ASSERT_EQ(out->collider.parts.size(), 2u);
  EXPECT_EQ(out->collider.parts[0].kind, ColliderPart::Kind::Hull);
  EXPECT_EQ(out->collider.parts[0].points, in.collider.parts[0].points);
  EXPECT_EQ(out->collider.parts[1].kind, ColliderPart::Kind::Box);
  EXPECT_EQ(out->collider.parts[1].size, in.collider.parts[1].size);
  EXPECT_EQ(out->collider.parts[1].rotation, in.collider.parts[1].rotation);
  ASSERT_EQ(out->anchors.size(), 2u);
  EXPECT_EQ(out->anchors[1].name, "Hinge");
  EXPECT_EQ(out->anchors[1].rotation, in.anchors[1].rotation);
  EXPECT_EQ(out->FindAnchor("Slot0")->position, in.anchors[0].position);
  EXPECT_EQ(out->AnchorsWithPrefix("Slot").size(), 1u);
}

TEST(ModelFile, EveryTruncationLoadsAsNoneAndLogs) {
  std::vector<uint8_t> bytes = ModelFile::Write(SampleModel());
  // The cut runs from an empty file to one that lacks only its last byte. Each must be refused
  // with exactly one error, so a reader that logs again while backing out would fail as well.
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    LogCapture log;
    std::vector<uint8_t> part(bytes.begin(), bytes.begin() + long(cut));
    EXPECT_FALSE(ReadBytes(part)) << "cut at " << cut;
    EXPECT_EQ(log.Count(Log::Level::Error), 1) << "cut at " << cut;
  }
}

// Byte offsets inside SampleModel's file, found by writing models that differ in one place.
size_t VertexCountOffset() {
  ModelAsset m = SampleModel();
  size_t before = 4 + 4 + 4;  // magic, version, material count
  // A material takes a 4-byte name length, the name, and five floats: four for the colour and one
  // for the smoothness. This sum repeats the file layout by hand, so it must change together with
  // the writer.
  for (auto& mat : m.materials) before += 4 + mat.name.size() + 5 * 4;
  // For the sample, 12 + 2 * 28 = 68 bytes come before the mesh name, which adds 4 + 6 for
  // "Sample": the vertex count starts at byte 78.
  return before + 4 + m.mesh.name.size();
}

// One way to spoil a file. model changes the asset before it is written, bytes changes the result
// afterwards; a row sets one and leaves the other null.
struct Damage {
  const char* name;
  std::function<void(ModelAsset&)> model;       // a model the writer accepts but the reader must not
  std::function<void(std::vector<uint8_t>&)> bytes;
};

TEST(ModelFile, DamagedFilesLoadAsNone) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Several rows sit just past a limit: sub-mesh 1 starts at 3, so a count of 4 ends at 7 with
  // only 6 indices, and slot 2 does not exist with two materials. Byte 4 is the first byte of the
  // version, right after the four of the magic. Setting the count to 0xffffffff checks that the
  // reader compares it with the bytes present.
  const Damage cases[] = {
      {"bad magic", nullptr, [](auto& b) { b[0] = 'X'; }},
      {"newer version", nullptr, [](auto& b) { b[4] = 2; }},
      {"trailing byte", nullptr, [](auto& b) { b.push_back(0); }},
      {"huge vertex count", nullptr, [](auto& b) { std::memset(&b[VertexCountOffset()], 0xff, 4); }},
      {"index past the vertices", [](ModelAsset& m) { m.mesh.indices[4] = 4; }, nullptr},
      {"index count not a multiple of three", [](ModelAsset& m) { m.mesh.indices.pop_back(); }, nullptr},
      {"sub-mesh past the indices", [](ModelAsset& m) { m.mesh.subMeshes[1].indexCount = 4; }, nullptr},
      {"sub-mesh material out of range", [](ModelAsset& m) { m.mesh.subMeshes[1].materialSlot = 2; }, nullptr},
      {"hull of 33 points", [](ModelAsset& m) { m.collider.parts[0].points.resize(33, glm::vec3(0.5f)); }, nullptr},
      {"hull of 3 points", [](ModelAsset& m) { m.collider.parts[0].points.resize(3); }, nullptr},
      {"unknown collider kind", [](ModelAsset& m) { m.collider.parts[1].kind = ColliderPart::Kind(9); }, nullptr},
      {"position not a number", [nan](ModelAsset& m) { m.mesh.vertices[2].position.y = nan; }, nullptr},
  };
  for (const Damage& d : cases) {
    ModelAsset m = SampleModel();
    if (d.model) d.model(m);
    std::vector<uint8_t> bytes = ModelFile::Write(m);
    if (d.bytes) d.bytes(bytes);
    // The capture starts after writing, so the error found below comes from the reader.
    LogCapture log;
    EXPECT_FALSE(ReadBytes(bytes)) << d.name;
    EXPECT_TRUE(log.Contains("damaged", Log::Level::Error)) << d.name;
  }
}

TEST(ModelFile, HullOfThirtyTwoPointsLoads) {
  ModelAsset m = SampleModel();
  // This is the largest hull allowed, one point below the damage case with 33. resize keeps the
  // five original points and fills up with copies of one point, so repeated points are accepted.
  m.collider.parts[0].points.resize(ModelFile::kMaxHullPoints, glm::vec3(0.5f));
  EXPECT_TRUE(ReadBytes(ModelFile::Write(m)));
}

class ModelLoaderTest : public WorldTest {
 protected:
  // The process id in the directory name keeps parallel test runs apart. The old roots are saved
  // before they are replaced, and UnloadAll drops models cached from them, so that loads really
  // look in the new directory.
  void SetUp() override {
    WorldTest::SetUp();
    root = std::filesystem::temp_directory_path() / ("model-loader-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Models/Items");
    saved = Files::AssetRoots();
    Files::SetAssetRoots({root.string()});
    Resources::UnloadAll();
  }
  // The roots are restored and the cache emptied before the directory goes, so later tests neither
  // search a deleted path nor get a model that came from it.
  void TearDown() override {
    Files::SetAssetRoots(saved);
    Resources::UnloadAll();
    std::filesystem::remove_all(root);
    WorldTest::TearDown();
  }
  std::filesystem::path root;
  std::vector<std::string> saved;
};

TEST_F(ModelLoaderTest, LoadsBakedModelsByPath) {
  ASSERT_TRUE(ModelFile::Save((root / "Models/Items/Dice.mdl").string(), SampleModel()));
  // The path is relative to an asset root and has no extension. It also becomes the model's path,
  // and a second load returns the same pointer.
  ModelAsset* model = Resources::Load<ModelAsset>("Models/Items/Dice");
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->path, "Models/Items/Dice");
  EXPECT_EQ(model->mesh.indices.size(), 6u);
  EXPECT_EQ(Resources::Load<ModelAsset>("Models/Items/Dice"), model);  // loaded once
}

TEST_F(ModelLoaderTest, MissingOrGarbageModelIsNoneAndLogged) {
  EXPECT_EQ(Resources::Load<ModelAsset>("Models/Items/Nothing"), nullptr);
  EXPECT_TRUE(log.Contains("Models/Items/Nothing", Log::Level::Warning));
  // This file exists but holds no model, so it is reported as damaged, an error, where the absent
  // file above gave only a warning.
  ASSERT_TRUE(Files::WriteAtomic((root / "Models/Items/Broken.mdl").string(), std::string("TMDL garbage")));
  EXPECT_EQ(Resources::Load<ModelAsset>("Models/Items/Broken"), nullptr);
  EXPECT_TRUE(log.Contains("damaged", Log::Level::Error));
}

}  // namespace
