/*
 * Wraps the GL calls that set up and free a vertex array with its two buffers.
 */
#include "engine/render/gl/VertexArrays.h"

namespace gl {

void MakeVertexArray(GLuint& vao, GLuint& vbo, GLuint& ibo) {
  GenVertexArrays(1, &vao);
  GenBuffers(1, &vbo);
  GenBuffers(1, &ibo);
  BindVertexArray(vao);
  BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  BindBuffer(GL_ARRAY_BUFFER, vbo);
}

void DeleteVertexArray(GLuint& vao, GLuint& vbo, GLuint& ibo) {
  DeleteVertexArrays(1, &vao);
  DeleteBuffers(1, &vbo);
  DeleteBuffers(1, &ibo);
}

// The attribute reads from the buffer bound to GL_ARRAY_BUFFER at this moment and is recorded in
// the bound vertex array, so both must be bound first.
void FloatAttribute(GLuint location, GLint size, size_t stride, size_t offset) {
  EnableVertexAttribArray(location);
  VertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, GLsizei(stride), reinterpret_cast<void*>(offset));
}

}  // namespace gl
