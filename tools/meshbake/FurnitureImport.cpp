/*
 * Turns one catalogue model into a flat list of coloured triangles. The model's whole folder is
 * first loaded into memory, and both Assimp and the texture loader look files up in that map.
 * Materials are read next, then every triangle is rotated, mirrored in z and given vertex colours
 * from its material and texture. A tint, if given, is applied last because it needs the areas of
 * all triangles. Each triangle owns three consecutive vertices, and the tinting step depends on
 * that layout.
 */
#include "tools/meshbake/FurnitureImport.h"

#include <assimp/IOSystem.hpp>
#include <assimp/Importer.hpp>
#include <assimp/MemoryIOWrapper.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <map>

#include "engine/core/Log.h"
#include "tools/meshbake/MeshKit.h"

namespace {

using Files = std::map<std::string, std::vector<unsigned char>>;

// Splits on either slash, drops empty and "." parts and lets ".." remove the part before it, so
// "a\b/../c.png" becomes "a/c.png". A ".." with nothing before it is ignored, and a leading slash
// disappears.
std::string Normalise(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : "/") + p;
  return out;
}

// An exact match wins; otherwise the first name in map order that is equal apart from case is
// used, since model files may spell a texture's name differently. The pointer refers into the map
// and is valid only while the map keeps that entry.
const std::vector<unsigned char>* FindFile(const Files& files, const std::string& path) {
  std::string want = Normalise(path);
  if (auto it = files.find(want); it != files.end()) return &it->second;
  auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
  };
  for (auto& [name, bytes] : files)
    if (lower(name) == lower(want)) return &bytes;
  return nullptr;
}

// Lets the importer open the model's files straight from memory.
class MemoryFiles : public Assimp::IOSystem {
 public:
  // Keeps a reference, so the map must outlive this object and the streams it opens.
  explicit MemoryFiles(const Files& files) : files_(files) {}
  bool Exists(const char* file) const override { return FindFile(files_, file) != nullptr; }
  char getOsSeparator() const override { return '/'; }
  Assimp::IOStream* Open(const char* file, const char* mode) override {
    if (mode && std::string(mode).find('w') != std::string::npos) return nullptr;
    const auto* bytes = FindFile(files_, file);
    if (!bytes) return nullptr;
    // The false flag leaves the buffer owned by the map; closing the stream frees only the stream
    // object.
    return new Assimp::MemoryIOStream(bytes->data(), bytes->size(), false);
  }
  void Close(Assimp::IOStream* stream) override { delete stream; }

 private:
  const Files& files_;
};

struct Texture {
  int width = 0, height = 0;
  std::vector<unsigned char> pixels;  // RGBA

  // Average over a small square so a coarse mesh gets the texture's local colour, not one texel.
  glm::vec4 Sample(float u, float v) const {
    // Coordinates outside 0..1 repeat the texture. v is flipped because image rows start at the
    // top: v = 0.25 samples three quarters of the way down. A whole-number v gives fv = 1 and cy =
    // height, which the wrapping below turns into row 0.
    float fu = u - std::floor(u), fv = 1.0f - (v - std::floor(v));
    int cx = int(fu * float(width)), cy = int(fv * float(height));
    // A 512x256 texture gives r = 4, a square of 9x9 texels; small textures still use 3x3.
    int r = std::max(1, std::min(width, height) / 64);
    glm::vec4 sum(0);
    int n = 0;
    for (int y = cy - r; y <= cy + r; ++y) {
      for (int x = cx - r; x <= cx + r; ++x) {
        // The second modulo handles negative positions: with width 64, x = -2 becomes 62.
        int wx = ((x % width) + width) % width, wy = ((y % height) + height) % height;
        const unsigned char* p = &pixels[(size_t(wy) * size_t(width) + size_t(wx)) * 4];
        sum += glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
        ++n;
      }
    }
    glm::vec4 srgb = sum / float(n);
    // Converts the averaged sRGB colour to linear values. Alpha is not gamma-encoded, so it is
    // returned unchanged.
    auto lin = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return {lin(srgb.r), lin(srgb.g), lin(srgb.b), srgb.a};
  }
};

std::optional<Texture> LoadTexture(const Files& files, const std::string& path) {
  const auto* bytes = FindFile(files, path);
  if (!bytes) return std::nullopt;
  Texture t;
  int channels = 0;
  // Asking for 4 channels makes every image RGBA whatever its own format, which the pixel count
  // below and the indexing in Sample rely on.
  unsigned char* data = stbi_load_from_memory(bytes->data(), int(bytes->size()), &t.width, &t.height, &channels, 4);
  if (!data) return std::nullopt;
  t.pixels.assign(data, data + size_t(t.width) * size_t(t.height) * 4);
  stbi_image_free(data);
  return t;
}

struct Material {
  glm::vec4 color{0.8f, 0.8f, 0.8f, 1};
  std::optional<Texture> texture;
};

std::vector<Material> ReadMaterials(const aiScene& scene, const Files& files, const std::string& folder) {
  std::vector<Material> out;
  for (unsigned i = 0; i < scene.mNumMaterials; ++i) {
    const aiMaterial& m = *scene.mMaterials[i];
    Material mat;
    aiColor4D diffuse;
    // Alpha is set to 1 here and comes only from the opacity property read next.
    if (m.Get(AI_MATKEY_COLOR_DIFFUSE, diffuse) == AI_SUCCESS) mat.color = {diffuse.r, diffuse.g, diffuse.b, 1};
    float opacity = 1;
    if (m.Get(AI_MATKEY_OPACITY, opacity) == AI_SUCCESS) mat.color.a = opacity;
    aiString file;
    // Texture names are relative to the model's folder. If the image is missing or can't be
    // decoded, the optional stays empty and the plain colour is used.
    if (m.GetTexture(aiTextureType_DIFFUSE, 0, &file) == AI_SUCCESS) mat.texture = LoadTexture(files, folder + file.C_Str());
    out.push_back(std::move(mat));
  }
  return out;
}

float Luminance(glm::vec4 c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// Recolours the material with the largest area, keeping its light and dark parts.
void ApplyTint(MeshData& mesh, const std::vector<int>& materialOf, glm::vec4 tint) {
  // Entry t of materialOf belongs to vertices 3t to 3t + 2. The cross product's length is twice
  // the triangle's area, which doesn't change which material is largest.
  std::map<int, float> area;
  for (size_t t = 0; t < materialOf.size(); ++t) {
    glm::vec3 a = mesh.vertices[3 * t].position, b = mesh.vertices[3 * t + 1].position, c = mesh.vertices[3 * t + 2].position;
    area[materialOf[t]] += glm::length(glm::cross(b - a, c - a));
  }
  if (area.empty()) return;
  int largest = std::max_element(area.begin(), area.end(), [](auto& x, auto& y) { return x.second < y.second; })->first;
  float mean = 0;
  int n = 0;
  for (size_t t = 0; t < materialOf.size(); ++t)
    if (materialOf[t] == largest)
      for (int k = 0; k < 3; ++k) mean += Luminance(mesh.vertices[3 * t + size_t(k)].color), ++n;
  // The lower limit avoids a division by zero when the material is black.
  mean = std::max(mean / float(std::max(n, 1)), 1e-3f);
  for (size_t t = 0; t < materialOf.size(); ++t) {
    if (materialOf[t] != largest) continue;
    for (int k = 0; k < 3; ++k) {
      glm::vec4& c = mesh.vertices[3 * t + size_t(k)].color;
      // A vertex of mean luminance gets shade 1.0, one at half the mean 0.8 and a black one 0.6.
      // One at twice the mean would get 1.4 and is held at 1.3.
      float shade = std::clamp(0.6f + 0.4f * Luminance(c) / mean, 0.3f, 1.3f);
      c = MeshKit::Shade(glm::vec4(glm::vec3(tint), c.a), shade);
    }
  }
}

}  // namespace

std::optional<MeshData> ImportFurniture(const FurnitureArchive& archive, const FurnitureEntry& entry,
                                        const std::string& tint) {
  Files files = archive.ReadFolderOf(entry.model);
  if (!FindFile(files, entry.model)) {
    Log::Error(archive.path() + ": model " + entry.model + " is missing");
    return std::nullopt;
  }
  Assimp::Importer importer;
  // The importer takes ownership of the handler. The map is declared before the importer, so it is
  // destroyed after it.
  importer.SetIOHandler(new MemoryFiles(files));
  // Pre-transforming bakes the node transforms into the vertices, so the loop below can walk the
  // meshes without the node tree. Sorting by primitive type puts points and lines, including
  // collapsed triangles, into meshes of their own, which the type check then skips.
  const aiScene* scene = importer.ReadFile(entry.model, aiProcess_Triangulate | aiProcess_PreTransformVertices |
                                                            aiProcess_SortByPType | aiProcess_FindDegenerates);
  if (!scene || !scene->mRootNode) {
    Log::Error(archive.path() + ": " + entry.model + " does not load: " + importer.GetErrorString());
    return std::nullopt;
  }
  std::string folder = entry.model.substr(0, entry.model.rfind('/') + 1);
  std::vector<Material> materials = ReadMaterials(*scene, files, folder);
  const auto& r = entry.rotation;
  MeshData mesh;
  mesh.name = entry.id;
  std::vector<int> materialOf;
  for (unsigned mi = 0; mi < scene->mNumMeshes; ++mi) {
    const aiMesh& m = *scene->mMeshes[mi];
    if (!(m.mPrimitiveTypes & aiPrimitiveType_TRIANGLE)) continue;
    const Material& mat = materials.at(m.mMaterialIndex);
    for (unsigned f = 0; f < m.mNumFaces; ++f) {
      const aiFace& face = m.mFaces[f];
      if (face.mNumIndices != 3) continue;
      // Reverse the order: the z flip below mirrors the model into the game's axes.
      for (int k : {0, 2, 1}) {
        unsigned idx = face.mIndices[k];
        aiVector3D p = m.mVertices[idx];
        glm::vec3 q{r[0] * p.x + r[1] * p.y + r[2] * p.z, r[3] * p.x + r[4] * p.y + r[5] * p.z,
                    r[6] * p.x + r[7] * p.y + r[8] * p.z};
        MeshVertex v;
        // The catalogue rotation is applied before the flip. With the identity rotation, (1, 2, 3)
        // ends up at (1, 2, -3).
        v.position = {q.x, q.y, -q.z};
        v.color = mat.color;
        if (mat.texture && m.HasTextureCoords(0)) {
          glm::vec4 texel = mat.texture->Sample(m.mTextureCoords[0][idx].x, m.mTextureCoords[0][idx].y);
          // The texture is multiplied by the diffuse colour, while alpha comes from the material
          // and the texture's own alpha is ignored.
          v.color = glm::vec4(glm::vec3(texel) * glm::vec3(mat.color), mat.color.a);
        }
        // Vertices are never shared between triangles, so each corner can hold its own colour and
        // indices simply count up.
        mesh.indices.push_back(uint32_t(mesh.vertices.size()));
        mesh.vertices.push_back(v);
      }
      materialOf.push_back(int(m.mMaterialIndex));
    }
  }
  if (!tint.empty()) ApplyTint(mesh, materialOf, MeshKit::Hex(tint));
  if (mesh.indices.empty()) {
    Log::Error(archive.path() + ": " + entry.model + " has no triangles");
    return std::nullopt;
  }
  return mesh;
}
