#pragma once
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/render/MeshData.h"
#include "engine/render/gl/GL.h"

// What each drawn copy of a mesh gets: its model matrix, the matrix for its normals (the
// inverse transpose, made once per object on the CPU rather than per vertex) and the object's
// number in the frame, kept in the normal matrix's unused fourth row.
struct InstanceData {
  glm::mat4 model{1};
  glm::vec4 normal[3]{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
  static InstanceData Of(const glm::mat4& model, uint32_t objectId = 0);
};

// Vertex and index buffers of one mesh on the GPU, with a vertex array that also reads the
// per-instance data (model matrix at locations 4-7, normal matrix at 8-10, object number at 11)
// from the shared instance buffer. A mesh merged from several objects carries their numbers per
// vertex at location 12 (elsewhere it reads 0), added to the instance's.
class GpuMesh {
 public:
  GpuMesh(GLuint instanceBuffer, bool dynamic);
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  void Upload(const std::vector<MeshVertex>& vertices, const std::vector<uint32_t>& indices);
  // One object number per vertex of the last upload.
  void UploadObjectIds(const std::vector<float>& ids);
  void Bind() const { gl::BindVertexArray(vao_); }
  uint32_t indexCount() const { return indexCount_; }
  uint64_t version = 0;  // of the MeshData last uploaded

 private:
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0, ids_ = 0;
  bool dynamic_;
  uint32_t indexCount_ = 0;
};
