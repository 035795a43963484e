/*
 * Keeps the GL entry points in one list of type and name pairs, which is expanded with a different
 * macro for each job: declaring the pointers here, then defining and loading them in GL.cpp. A new
 * entry point therefore needs one new line in the list and nothing else. Names leave out the gl
 * prefix, since the namespace stands in for it: the entry Clear is called as gl::Clear and looked
 * up as "glClear". Load must succeed, with a context current, before any of them is called.
 */
#pragma once
#include <GL/glcorearb.h>

// The OpenGL entry points the renderer uses, loaded at run time from the current context.
// Only calls that also exist in OpenGL ES 3.0 are listed, so a phone build can use the same code.
#define TRIO_GL_FUNCTIONS(X)                                                            \
  X(PFNGLGETERRORPROC, GetError)                                                        \
  X(PFNGLGETSTRINGPROC, GetString)                                                      \
  X(PFNGLGETSTRINGIPROC, GetStringi)                                                    \
  X(PFNGLGETINTEGERVPROC, GetIntegerv)                                                  \
  X(PFNGLGETFLOATVPROC, GetFloatv)                                                      \
  X(PFNGLENABLEPROC, Enable)                                                            \
  X(PFNGLDISABLEPROC, Disable)                                                          \
  X(PFNGLVIEWPORTPROC, Viewport)                                                        \
  X(PFNGLSCISSORPROC, Scissor)                                                          \
  X(PFNGLCLEARPROC, Clear)                                                              \
  X(PFNGLCLEARCOLORPROC, ClearColor)                                                    \
  X(PFNGLCLEARBUFFERFVPROC, ClearBufferfv)                                              \
  X(PFNGLCOLORMASKPROC, ColorMask)                                                      \
  X(PFNGLDEPTHMASKPROC, DepthMask)                                                      \
  X(PFNGLDEPTHFUNCPROC, DepthFunc)                                                      \
  X(PFNGLCULLFACEPROC, CullFace)                                                        \
  X(PFNGLFRONTFACEPROC, FrontFace)                                                      \
  X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)                                      \
  X(PFNGLPOLYGONOFFSETPROC, PolygonOffset)                                              \
  X(PFNGLPIXELSTOREIPROC, PixelStorei)                                                  \
  X(PFNGLREADPIXELSPROC, ReadPixels)                                                    \
  X(PFNGLFINISHPROC, Finish)                                                            \
  X(PFNGLGENBUFFERSPROC, GenBuffers)                                                    \
  X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                                              \
  X(PFNGLBINDBUFFERPROC, BindBuffer)                                                    \
  X(PFNGLBUFFERDATAPROC, BufferData)                                                    \
  X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                                              \
  X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                                          \
  X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                                    \
  X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                                          \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)                          \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                                  \
  X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor)                                  \
  X(PFNGLVERTEXATTRIB4FPROC, VertexAttrib4f)                                            \
  X(PFNGLDRAWELEMENTSPROC, DrawElements)                                                \
  X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced)                              \
  X(PFNGLDRAWARRAYSPROC, DrawArrays)                                                    \
  X(PFNGLCREATESHADERPROC, CreateShader)                                                \
  X(PFNGLDELETESHADERPROC, DeleteShader)                                                \
  X(PFNGLSHADERSOURCEPROC, ShaderSource)                                                \
  X(PFNGLCOMPILESHADERPROC, CompileShader)                                              \
  X(PFNGLGETSHADERIVPROC, GetShaderiv)                                                  \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                                        \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                              \
  X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                              \
  X(PFNGLATTACHSHADERPROC, AttachShader)                                                \
  X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)                                    \
  X(PFNGLLINKPROGRAMPROC, LinkProgram)                                                  \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                                \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                                      \
  X(PFNGLUSEPROGRAMPROC, UseProgram)                                                    \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                                    \
  X(PFNGLUNIFORM1IPROC, Uniform1i)                                                      \
  X(PFNGLUNIFORM1FPROC, Uniform1f)                                                      \
  X(PFNGLUNIFORM2FPROC, Uniform2f)                                                      \
  X(PFNGLUNIFORM3FPROC, Uniform3f)                                                      \
  X(PFNGLUNIFORM4FPROC, Uniform4f)                                                      \
  X(PFNGLUNIFORM4FVPROC, Uniform4fv)                                                    \
  X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                                        \
  X(PFNGLGENTEXTURESPROC, GenTextures)                                                  \
  X(PFNGLDELETETEXTURESPROC, DeleteTextures)                                            \
  X(PFNGLBINDTEXTUREPROC, BindTexture)                                                  \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                              \
  X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                                    \
  X(PFNGLTEXPARAMETERIPROC, TexParameteri)                                              \
  X(PFNGLTEXPARAMETERFPROC, TexParameterf)                                              \
  X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap)                                            \
  X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                                          \
  X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                                    \
  X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                                          \
  X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)                                \
  X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)                          \
  X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)                            \
  X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                                        \
  X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)                                  \
  X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                                        \
  X(PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC, RenderbufferStorageMultisample)            \
  X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)                                          \
  X(PFNGLDRAWBUFFERSPROC, DrawBuffers)

namespace gl {

// Turns a list entry into an extern variable, so each entry point is a pointer shared by the whole
// program and not a function. A call such as gl::Clear(mask) goes through that pointer, and
// calling it while it is still null crashes. The macro is undefined right after use, while
// TRIO_GL_FUNCTIONS stays defined because GL.cpp expands it again.
#define TRIO_GL_DECLARE(type, name) extern type name;
// The type in an entry must belong to the name beside it. Load casts whatever address it gets to
// that type, so a mismatched pair still compiles and then calls the driver with the wrong
// signature. A name listed here is also required at start-up: if the context cannot supply it,
// Load returns false, even if nothing ever calls it. An optional feature is better asked for
// through HasExtension.
TRIO_GL_FUNCTIONS(TRIO_GL_DECLARE)
#undef TRIO_GL_DECLARE

// Loads every entry point from the current context; false (and a log line) when one is missing.
bool Load();
// The result of the last Load, and false before the first. It stays false after a load with a gap,
// although the pointers that were found are set by then. It says nothing about whether a context
// is current now, which GL calls still need.
bool Loaded();
// Whether the context names an extension, e.g. "GL_EXT_texture_filter_anisotropic".
bool HasExtension(const char* name);

}  // namespace gl

// Not in the core header set for every version; the value is fixed by the extension.
#ifndef GL_TEXTURE_MAX_ANISOTROPY_EXT
#define GL_TEXTURE_MAX_ANISOTROPY_EXT 0x84FE
// The upper limit to query from the driver, where the name above is the texture parameter to set.
// Both are defined under the one test, so a header that already has the first is taken to have
// this one too. They mean something only where the context names the anisotropic filtering
// extension; elsewhere GL reports an invalid enum, so check HasExtension before using either.
#define GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT 0x84FF
#endif
