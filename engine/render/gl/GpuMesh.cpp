/*
 * Records a mesh's attribute layout once and refills its buffers on demand. The vertex array draws
 * on two sources, the mesh's own vertices and the shared instance buffer, so an upload replaces
 * contents and leaves the layout alone.
 */
#include "engine/render/gl/GpuMesh.h"

#include <cstddef>
#include <glm/matrix.hpp>

#include "engine/render/gl/VertexArrays.h"

InstanceData InstanceData::Of(const glm::mat4& model, uint32_t objectId) {
  InstanceData d;
  d.model = model;
  // Keeps normals perpendicular under uneven scale: scaling x by 2 scales the normal's x by 0.5.
  glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(model)));
  for (int c = 0; c < 3; ++c) d.normal[c] = glm::vec4(n[c], 0);
  d.normal[0].w = float(objectId);
  return d;
}

GpuMesh::GpuMesh(GLuint instanceBuffer, bool dynamic) : dynamic_(dynamic) {
  gl::MakeVertexArray(vao_, vbo_, ibo_);
  gl::FloatAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
  gl::FloatAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
  gl::FloatAttribute(2, 4, sizeof(MeshVertex), offsetof(MeshVertex, color));
  gl::FloatAttribute(3, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
  // An attribute remembers the buffer bound when it is set, so those below read instances.
  gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  for (GLuint column = 0; column < 7; ++column) {
    // Counts on seven vec4 columns lying back to back: column 5 starts at byte 80, which is
    // normal[1], and goes to location 9.
    gl::FloatAttribute(4 + column, column < 4 ? 4 : 3, sizeof(InstanceData), sizeof(glm::vec4) * column);
    gl::VertexAttribDivisor(4 + column, 1);
  }
  gl::FloatAttribute(11, 1, sizeof(InstanceData), offsetof(InstanceData, normal) + 3 * sizeof(float));
  gl::VertexAttribDivisor(11, 1);
  gl::BindVertexArray(0);
}

GpuMesh::~GpuMesh() { gl::DeleteVertexArray(vao_, vbo_, ibo_); }

void GpuMesh::Upload(const std::vector<MeshVertex>& vertices, const std::vector<uint32_t>& indices) {
  GLenum usage = dynamic_ ? GL_STREAM_DRAW : GL_STATIC_DRAW;
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
  gl::BufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(MeshVertex)), vertices.data(), usage);
  // The index buffer binding is part of the vertex array bound above.
  gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(), usage);
  gl::BindVertexArray(0);
  indexCount_ = uint32_t(indices.size());
}
