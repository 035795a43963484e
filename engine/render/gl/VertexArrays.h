#pragma once
#include <cstddef>

#include "engine/render/gl/GL.h"

// A vertex array with a vertex and an index buffer of its own.
namespace gl {

// Makes the three, the array bound with its index buffer and the vertex buffer current, ready
// for the vertex layout.
void MakeVertexArray(GLuint& vao, GLuint& vbo, GLuint& ibo);
void DeleteVertexArray(GLuint& vao, GLuint& vbo, GLuint& ibo);
// A vertex attribute of `size` floats at `offset` in vertices of `stride` bytes.
void FloatAttribute(GLuint location, GLint size, size_t stride, size_t offset);

}  // namespace gl
