#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/MeshData.h"
#include "engine/render/gl/GL.h"

// Vertex and index buffers of one mesh on the GPU, with a vertex array that also reads the
// per-instance model matrices (locations 4-7) from the shared instance buffer.
class GpuMesh {
 public:
  GpuMesh(GLuint instanceBuffer, bool dynamic);
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  void Upload(const std::vector<MeshVertex>& vertices, const std::vector<uint32_t>& indices);
  void Bind() const { gl::BindVertexArray(vao_); }
  uint32_t indexCount() const { return indexCount_; }
  uint64_t version = 0;  // of the MeshData last uploaded

 private:
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  bool dynamic_;
  uint32_t indexCount_ = 0;
};
