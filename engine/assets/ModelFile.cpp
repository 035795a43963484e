/*
 * Converts a ModelAsset to and from the bytes of a .mdl file. Write and Read walk the same
 * sequence: magic, version, materials, mesh, collider, anchors. There are no tags between them, so
 * a field added on one side must be added at the same place on the other, with a new kVersion.
 * Writer appends to a growing buffer; Reader moves a position through borrowed bytes and throws at
 * the first bad value, which Read turns into a log line and none. Save and Load add the disk
 * access.
 */
#include "engine/assets/ModelFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace ModelFile {
namespace {

constexpr char kMagic[4] = {'T', 'M', 'D', 'L'};
constexpr uint32_t kMaxCount = 1u << 22;
constexpr uint32_t kMaxString = 4096;

class Writer {
 public:
  void U8(uint8_t v) { bytes_.push_back(v); }
  void U32(uint32_t v) { Raw(&v, 4); }
  void F32(float v) { Raw(&v, 4); }
  void Vec(const float* v, int n) {
    for (int i = 0; i < n; ++i) F32(v[i]);
  }
  void Str(const std::string& s) {
    U32(uint32_t(s.size()));
    Raw(s.data(), s.size());
  }
  void Raw(const void* p, size_t n) {
    auto b = static_cast<const uint8_t*>(p);
    bytes_.insert(bytes_.end(), b, b + n);
  }
  std::vector<uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// Throws std::runtime_error on any inconsistency; Read turns that into none.
class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  void Raw(void* out, size_t n) {
    // pos_ never passes size_, so the subtraction cannot wrap, whereas pos_ + n could for a huge
    // n. Nothing is copied or advanced on failure.
    if (n > size_ - pos_) throw std::runtime_error("truncated at byte " + std::to_string(pos_));
    std::memcpy(out, data_ + pos_, n);
    pos_ += n;
  }
  uint8_t U8() {
    uint8_t v;
    Raw(&v, 1);
    return v;
  }
  uint32_t U32() {
    uint32_t v;
    Raw(&v, 4);
    return v;
  }
  float F32() {
    float v;
    Raw(&v, 4);
    // Vec and ReadQuat read through here too, so no NaN or infinity gets into a model. The
    // position has already moved past the number, hence the - 4.
    if (!std::isfinite(v)) throw std::runtime_error("non-finite number at byte " + std::to_string(pos_ - 4));
    return v;
  }
  void Vec(float* v, int n) {
    for (int i = 0; i < n; ++i) v[i] = F32();
  }
  // A count of items of at least itemBytes each: checked against the bytes left.
  uint32_t Count(size_t itemBytes, uint32_t limit = kMaxCount) {
    uint32_t n = U32();
    // Checked before callers resize, so a damaged count cannot ask for a huge allocation. With 100
    // bytes left and 48-byte vertices, 2 passes and 3 (144 bytes) is refused.
    if (n > limit || size_t(n) * itemBytes > size_ - pos_)
      throw std::runtime_error("bad count " + std::to_string(n) + " at byte " + std::to_string(pos_ - 4));
    return n;
  }
  std::string Str() {
    uint32_t n = Count(1, kMaxString);
    std::string s(n, '\0');
    Raw(s.data(), n);
    return s;
  }
  bool AtEnd() const { return pos_ == size_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

void WriteQuat(Writer& w, const glm::quat& q) {
  // The components are named one by one, w first, so the file does not depend on how glm lays out
  // a quaternion in memory.
  w.F32(q.w), w.F32(q.x), w.F32(q.y), w.F32(q.z);
}

glm::quat ReadQuat(Reader& r) {
  glm::quat q;
  q.w = r.F32(), q.x = r.F32(), q.y = r.F32(), q.z = r.F32();
  return q;
}

void WriteMesh(Writer& w, const MeshData& mesh) {
  w.Str(mesh.name);
  w.U32(uint32_t(mesh.vertices.size()));
  for (const MeshVertex& v : mesh.vertices) {
    w.Vec(&v.position.x, 3);
    w.Vec(&v.normal.x, 3);
    w.Vec(&v.color.x, 4);
    w.Vec(&v.uv.x, 2);
  }
  w.U32(uint32_t(mesh.indices.size()));
  for (uint32_t i : mesh.indices) w.U32(i);
  w.U32(uint32_t(mesh.subMeshes.size()));
  for (const SubMesh& s : mesh.subMeshes) {
    w.U32(s.firstIndex);
    w.U32(s.indexCount);
    w.U32(uint32_t(s.materialSlot));
  }
  w.Vec(&mesh.boundsMin.x, 3);
  w.Vec(&mesh.boundsMax.x, 3);
}

MeshData ReadMesh(Reader& r, size_t materialCount) {
  MeshData mesh;
  mesh.name = r.Str();
  // 12 floats of 4 bytes: position 3, normal 3, colour 4, uv 2. A new vertex field changes this
  // size as well as both loops.
  mesh.vertices.resize(r.Count(12 * 4));
  for (MeshVertex& v : mesh.vertices) {
    r.Vec(&v.position.x, 3);
    r.Vec(&v.normal.x, 3);
    r.Vec(&v.color.x, 4);
    r.Vec(&v.uv.x, 2);
  }
  uint32_t indexCount = r.Count(4);
  if (indexCount % 3 != 0) throw std::runtime_error("index count is not a multiple of 3");
  mesh.indices.resize(indexCount);
  for (uint32_t& i : mesh.indices) {
    i = r.U32();
    if (i >= mesh.vertices.size()) throw std::runtime_error("index out of range");
  }
  mesh.subMeshes.resize(r.Count(12));
  for (SubMesh& s : mesh.subMeshes) {
    s.firstIndex = r.U32();
    s.indexCount = r.U32();
    uint32_t slot = r.U32();
    // Added in 64 bits: a first index of 4294967295 plus a count of 2 would wrap to 1 in 32 bits
    // and pass.
    if (uint64_t(s.firstIndex) + s.indexCount > indexCount) throw std::runtime_error("sub-mesh out of range");
    // A model without materials may still use slot 0.
    if (slot >= std::max<size_t>(materialCount, 1)) throw std::runtime_error("sub-mesh material out of range");
    s.materialSlot = int(slot);
  }
  r.Vec(&mesh.boundsMin.x, 3);
  r.Vec(&mesh.boundsMax.x, 3);
  return mesh;
}

void WriteCollider(Writer& w, const ColliderData& collider) {
  w.U32(uint32_t(collider.parts.size()));
  for (const ColliderPart& p : collider.parts) {
    w.U8(uint8_t(p.kind));
    w.Vec(&p.center.x, 3);
    WriteQuat(w, p.rotation);
    w.Vec(&p.size.x, 3);
    w.U32(uint32_t(p.points.size()));
    for (const glm::vec3& q : p.points) w.Vec(&q.x, 3);
  }
}

ColliderData ReadCollider(Reader& r) {
  ColliderData collider;
  // 45 bytes is the smallest part: the kind byte, 10 floats and the point count. At most 256 parts
  // are accepted.
  collider.parts.resize(r.Count(1 + 11 * 4, 256));
  for (ColliderPart& p : collider.parts) {
    uint8_t kind = r.U8();
    // Checked before the cast. Hull is the highest kind accepted, so a kind numbered above it
    // needs this bound raised.
    if (kind > uint8_t(ColliderPart::Kind::Hull)) throw std::runtime_error("unknown collider kind");
    p.kind = ColliderPart::Kind(kind);
    r.Vec(&p.center.x, 3);
    p.rotation = ReadQuat(r);
    r.Vec(&p.size.x, 3);
    uint32_t points = r.Count(12);
    // The upper limit applies to every kind, the lower one to hulls only; four points are the
    // fewest that enclose a volume.
    if (points > kMaxHullPoints) throw std::runtime_error("hull has more than 32 points");
    if (p.kind == ColliderPart::Kind::Hull && points < 4) throw std::runtime_error("hull has fewer than 4 points");
    p.points.resize(points);
    for (glm::vec3& q : p.points) r.Vec(&q.x, 3);
  }
  return collider;
}

}  // namespace

std::vector<uint8_t> Write(const ModelAsset& model) {
  Writer w;
  w.Raw(kMagic, 4);
  w.U32(kVersion);
  w.U32(uint32_t(model.materials.size()));
  for (const ModelMaterial& m : model.materials) {
    w.Str(m.name);
    w.Vec(&m.color.x, 4);
    w.F32(m.smoothness);
  }
  WriteMesh(w, model.mesh);
  WriteCollider(w, model.collider);
  w.U32(uint32_t(model.anchors.size()));
  for (const ModelAnchor& a : model.anchors) {
    w.Str(a.name);
    w.Vec(&a.position.x, 3);
    WriteQuat(w, a.rotation);
  }
  return std::move(w.bytes());
}

std::optional<ModelAsset> Read(const uint8_t* data, size_t size, const std::string& source) {
  try {
    Reader r(data, size);
    char magic[4];
    r.Raw(magic, 4);
    if (std::memcmp(magic, kMagic, 4) != 0) throw std::runtime_error("not a model file");
    uint32_t version = r.U32();
    if (version != kVersion) throw std::runtime_error("unsupported version " + std::to_string(version));
    ModelAsset model;
    // Materials come before the mesh because ReadMesh checks the sub-mesh slots against their
    // number. The smallest one takes 24 bytes: an empty name's length and 5 floats.
    model.materials.resize(r.Count(4 + 5 * 4, 256));
    for (ModelMaterial& m : model.materials) {
      m.name = r.Str();
      r.Vec(&m.color.x, 4);
      m.smoothness = r.F32();
    }
    model.mesh = ReadMesh(r, model.materials.size());
    model.collider = ReadCollider(r);
    model.anchors.resize(r.Count(4 + 7 * 4, 1024));
    for (ModelAnchor& a : model.anchors) {
      a.name = r.Str();
      r.Vec(&a.position.x, 3);
      a.rotation = ReadQuat(r);
    }
    // Bytes left over mean that the reader and the data disagree about the layout.
    if (!r.AtEnd()) throw std::runtime_error("trailing bytes");
    return model;
  } catch (const std::exception& e) {
    Log::Error("Model " + source + " is damaged: " + e.what());
    return std::nullopt;
  }
}

bool Save(const std::string& path, const ModelAsset& model) {
  std::vector<uint8_t> bytes = Write(model);
  return Files::WriteAtomic(path, bytes.data(), bytes.size());
}

std::optional<ModelAsset> Load(const std::string& path) {
  auto bytes = Files::ReadBytes(path);
  if (!bytes) {
    Log::Error("Model " + path + " cannot be read");
    return std::nullopt;
  }
  return Read(bytes->data(), bytes->size(), path);
}

}  // namespace ModelFile
