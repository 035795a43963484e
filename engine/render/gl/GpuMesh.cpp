#include "engine/render/gl/GpuMesh.h"

#include <cstddef>
#include <glm/matrix.hpp>

InstanceData InstanceData::Of(const glm::mat4& model, uint32_t objectId) {
  InstanceData d;
  d.model = model;
  glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(model)));
  for (int c = 0; c < 3; ++c) d.normal[c] = glm::vec4(n[c], 0);
  d.normal[0].w = float(objectId);
  return d;
}

GpuMesh::GpuMesh(GLuint instanceBuffer, bool dynamic) : dynamic_(dynamic) {
  gl::GenVertexArrays(1, &vao_);
  gl::GenBuffers(1, &vbo_);
  gl::GenBuffers(1, &ibo_);
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
  auto attribute = [](GLuint location, GLint size, size_t offset) {
    gl::EnableVertexAttribArray(location);
    gl::VertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offset));
  };
  attribute(0, 3, offsetof(MeshVertex, position));
  attribute(1, 3, offsetof(MeshVertex, normal));
  attribute(2, 4, offsetof(MeshVertex, color));
  attribute(3, 2, offsetof(MeshVertex, uv));
  gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  for (GLuint column = 0; column < 7; ++column) {
    gl::EnableVertexAttribArray(4 + column);
    gl::VertexAttribPointer(4 + column, column < 4 ? 4 : 3, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                            reinterpret_cast<void*>(sizeof(glm::vec4) * column));
    gl::VertexAttribDivisor(4 + column, 1);
  }
  gl::EnableVertexAttribArray(11);
  gl::VertexAttribPointer(11, 1, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          reinterpret_cast<void*>(offsetof(InstanceData, normal) + 3 * sizeof(float)));
  gl::VertexAttribDivisor(11, 1);
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  gl::BindVertexArray(0);
}

GpuMesh::~GpuMesh() {
  gl::DeleteVertexArrays(1, &vao_);
  gl::DeleteBuffers(1, &vbo_);
  gl::DeleteBuffers(1, &ibo_);
  if (ids_) gl::DeleteBuffers(1, &ids_);
}

void GpuMesh::Upload(const std::vector<MeshVertex>& vertices, const std::vector<uint32_t>& indices) {
  GLenum usage = dynamic_ ? GL_STREAM_DRAW : GL_STATIC_DRAW;
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
  gl::BufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(MeshVertex)), vertices.data(), usage);
  gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(), usage);
  gl::BindVertexArray(0);
  indexCount_ = uint32_t(indices.size());
}

void GpuMesh::UploadObjectIds(const std::vector<float>& ids) {
  gl::BindVertexArray(vao_);
  if (!ids_) {
    gl::GenBuffers(1, &ids_);
    gl::BindBuffer(GL_ARRAY_BUFFER, ids_);
    gl::EnableVertexAttribArray(12);
    gl::VertexAttribPointer(12, 1, GL_FLOAT, GL_FALSE, sizeof(float), nullptr);
  }
  gl::BindBuffer(GL_ARRAY_BUFFER, ids_);
  gl::BufferData(GL_ARRAY_BUFFER, GLsizeiptr(ids.size() * sizeof(float)), ids.data(), dynamic_ ? GL_STREAM_DRAW : GL_STATIC_DRAW);
  gl::BindVertexArray(0);
}
