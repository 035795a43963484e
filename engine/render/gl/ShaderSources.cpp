#include "engine/render/gl/ShaderSources.h"

#include <map>

namespace {

// Mesh vertices and the per-instance model matrix.
#define MESH_INPUTS                            \
  "layout(location = 0) in vec3 aPosition;\n" \
  "layout(location = 1) in vec3 aNormal;\n"   \
  "layout(location = 2) in vec4 aColor;\n"    \
  "layout(location = 3) in vec2 aUV;\n"       \
  "layout(location = 4) in mat4 aModel;\n"     \
  "layout(location = 8) in mat3 aNormalMatrix;\n"

// The light on a surface, split so that a shadow can still dim it: the colour is
// base * mix(inShadow, lit, s) + specular * s + rim, where s is 1 in full light. Shared by the
// per-pixel path and, with VERTEX_LIGHTING, the vertex stage (a low tier's cheaper picture).
#define LIGHTING_TYPE "struct Lighting { vec3 lit; vec3 inShadow; vec3 specular; vec3 rim; };\n"
#define LIGHTING                                                                               \
  "uniform vec3 uLightDir;\n" /* towards the light */                                          \
  "uniform vec3 uLightColor;\n"                                                                \
  "uniform vec3 uSky;\n"                                                                       \
  "uniform vec3 uGround;\n"                                                                    \
  "uniform vec3 uCameraPos;\n"                                                                 \
  "uniform float uShadowStrength;\n"                                                           \
  "Lighting lightAt(vec3 n, vec3 worldPos) {\n"                                                \
  "  vec3 toEye = normalize(uCameraPos - worldPos);\n"                                         \
  "  float ndl = dot(n, uLightDir);\n"                                                         \
  /* Wrapped diffuse keeps the dark side soft, as toy-like objects look best. */               \
  "  vec3 direct = uLightColor * clamp(ndl * 0.7 + 0.3, 0.0, 1.0);\n"                          \
  "  float facing = step(0.0, ndl + 0.25);\n"                                                  \
  "  vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);\n"                                    \
  /* Powers by repeated products: pow() is long code on a software rasterizer. */              \
  "  float spec = max(dot(n, normalize(uLightDir + toEye)), 0.0);\n"                           \
  "  spec *= spec; spec *= spec; spec *= spec; spec *= spec; spec *= spec;\n"                  \
  "  float edge = 1.0 - max(dot(n, toEye), 0.0);\n"                                            \
  "  Lighting l;\n"                                                                            \
  "  l.inShadow = ambient + direct * (1.0 - uShadowStrength);\n"                               \
  "  l.lit = ambient + direct * mix(1.0 - uShadowStrength, 1.0, facing);\n"                    \
  "  l.specular = uLightColor * (spec * 0.25 * facing);\n"                                     \
  "  l.rim = uSky * (edge * edge * edge * 0.18);\n"                                            \
  "  return l;\n"                                                                              \
  "}\n"

const char* kLitVertex = MESH_INPUTS R"(
uniform mat4 uViewProj;
uniform mat4 uView;
out vec3 vWorldPos;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUV;
out float vViewDepth;
#ifdef VERTEX_LIGHTING
)" LIGHTING_TYPE LIGHTING R"(
out vec3 vLit;
out vec3 vInShadow;
out vec3 vSpecular;
out vec3 vRim;
#endif
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vWorldPos = world.xyz;
  vNormal = normalize(aNormalMatrix * aNormal);
  vColor = aColor;
  vUV = aUV;
  vViewDepth = -(uView * world).z;
  gl_Position = uViewProj * world;
#ifdef VERTEX_LIGHTING
  Lighting l = lightAt(vNormal, vWorldPos);
  vLit = l.lit;
  vInShadow = l.inShadow;
  vSpecular = l.specular;
  vRim = l.rim;
#endif
}
)";

// Variants: MAIN_TEXTURE samples the material's texture (without it the texture is white and
// not read), RECEIVE_SHADOWS reads the shadow map (SOFT_SHADOWS with four taps instead of one),
// VERTEX_LIGHTING takes the light from the vertices.
const char* kLitFragment = R"(
uniform vec4 uColor;
#ifdef MAIN_TEXTURE
uniform sampler2D uMainTex;
#endif
)" LIGHTING_TYPE R"(
#ifndef VERTEX_LIGHTING
)" LIGHTING R"(
#endif
in vec3 vWorldPos;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUV;
in float vViewDepth;
#ifdef VERTEX_LIGHTING
in vec3 vLit;
in vec3 vInShadow;
in vec3 vSpecular;
in vec3 vRim;
#endif
out vec4 fragColor;

#ifdef RECEIVE_SHADOWS
uniform sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix0;
uniform mat4 uShadowMatrix1;
uniform float uCascadeSplit;  // view depth where the second cascade takes over; 0 for one map
uniform vec2 uShadowTexel;

float shadowAt(vec3 worldPos, vec3 n) {
  bool far = uCascadeSplit > 0.0 && vViewDepth > uCascadeSplit;
  vec4 p = (far ? uShadowMatrix1 : uShadowMatrix0) * vec4(worldPos + n * 0.02, 1.0);
  vec3 s = p.xyz / p.w;
  if (s.z >= 1.0) return 1.0;
#ifdef SOFT_SHADOWS
  // Four filtered taps half a texel apart: a soft edge for the price of four lookups.
  float sum = 0.0;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x)
      sum += texture(uShadowMap, vec3(s.xy + (vec2(x, y) - 0.5) * uShadowTexel, s.z - 0.0015));
  return sum / 4.0;
#else
  return texture(uShadowMap, vec3(s.xy, s.z - 0.0015));  // one filtered tap
#endif
}
#endif

void main() {
  vec4 base = uColor * vColor;
#ifdef MAIN_TEXTURE
  base *= texture(uMainTex, vUV);
#endif
  vec3 n = normalize(vNormal);
#ifdef VERTEX_LIGHTING
  Lighting l = Lighting(vLit, vInShadow, vSpecular, vRim);
#else
  Lighting l = lightAt(n, vWorldPos);
#endif
  float shadow = 1.0;
#ifdef RECEIVE_SHADOWS
  shadow = shadowAt(vWorldPos, n);
#endif
  fragColor = vec4(base.rgb * mix(l.inShadow, l.lit, shadow) + l.specular * shadow + l.rim, base.a);
}
)";

const char* kUnlitFragment = R"(
uniform vec4 uColor;
#ifdef MAIN_TEXTURE
uniform sampler2D uMainTex;
#endif
in vec4 vColor;
in vec2 vUV;
out vec4 fragColor;
void main() {
  fragColor = uColor * vColor;
#ifdef MAIN_TEXTURE
  fragColor *= texture(uMainTex, vUV);
#endif
}
)";

// Depth only, for the shadow map.
const char* kShadowVertex = MESH_INPUTS R"(
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * aModel * vec4(aPosition, 1.0); }
)";

const char* kShadowFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// View-space normal (two channels) and linear depth (two channels) packed in an RGBA8 picture.
const char* kDepthNormalsVertex = MESH_INPUTS R"(
uniform mat4 uViewProj;
uniform mat4 uView;
out vec3 vViewNormal;
out float vViewDepth;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vViewNormal = mat3(uView) * normalize(aNormalMatrix * aNormal);
  vViewDepth = -(uView * world).z;
  gl_Position = uViewProj * world;
}
)";

const char* kDepthNormalsFragment = R"(
uniform float uFar;
in vec3 vViewNormal;
in float vViewDepth;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vViewNormal);
  // Stereographic projection of the normal; normals facing the camera have z near +1.
  vec2 enc = n.xy / (n.z + 1.0) / 1.7777 * 0.5 + 0.5;
  float d = clamp(vViewDepth / uFar, 0.0, 1.0);
  vec2 depth = vec2(d, fract(d * 255.0));
  depth.x -= depth.y / 255.0;
  fragColor = vec4(enc, depth);
}
)";

// An inverted hull pushed out by a width in pixels, front faces culled. It is pushed away from
// the object's centre rather than along the normals, so hard-edged models get a closed rim too.
const char* kOutlineVertex = MESH_INPUTS R"(
uniform mat4 uViewProj;
uniform vec2 uViewportSize;
uniform float _OutlineWidth;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vec3 away = dot(aPosition, aPosition) > 1e-10 ? aPosition : aNormal;
  vec3 n = normalize(mat3(aModel) * away);
  vec4 clip = uViewProj * world;
  vec4 clipNormal = uViewProj * vec4(n, 0.0);
  vec2 dir = clipNormal.xy;
  if (dot(dir, dir) > 1e-12) dir = normalize(dir);
  clip.xy += dir * (_OutlineWidth * 2.0 / uViewportSize) * clip.w;
  gl_Position = clip;
}
)";

const char* kOutlineFragment = R"(
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

const char* kParticlesFragment = R"(
uniform vec4 uColor;
uniform sampler2D uMainTex;
in vec4 vColor;
in vec2 vUV;
out vec4 fragColor;
void main() {
  vec4 c = uColor * vColor * texture(uMainTex, vUV);
  if (c.a < 0.004) discard;
  fragColor = c;
}
)";

const char* kFullScreenVertex = R"(
out vec2 vUV;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUV = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kEdgeFragment = R"(
uniform sampler2D _MainTex;
uniform sampler2D _CameraDepthNormalsTexture;
uniform vec2 uTexelSize;
uniform vec4 _EdgeColor;
uniform vec4 _NonEdgeColor;
uniform float _SampleRange;
uniform float _NormalDiffThreshold;
uniform float _DepthDiffThreshold;
uniform float _EffectPercentage;
uniform float uFar;
in vec2 vUV;
out vec4 fragColor;

vec4 sampleDN(vec2 uv) { return texture(_CameraDepthNormalsTexture, uv); }
float depthOf(vec4 dn) { return (dn.z + dn.w / 255.0) * uFar; }
bool background(vec4 dn) { return dn.z + dn.w / 255.0 >= 0.999; }

// 1 where the two samples lie on the same surface, 0 across an edge.
float same(vec4 a, vec4 b) {
  if (background(a) != background(b)) return 0.0;
  vec2 dn = abs(a.xy - b.xy);
  bool normalsAlike = dn.x + dn.y < _NormalDiffThreshold;
  float da = depthOf(a), db = depthOf(b);
  bool depthAlike = abs(da - db) * _DepthDiffThreshold < 0.1 * min(da, db);
  return (normalsAlike && depthAlike) ? 1.0 : 0.0;
}

void main() {
  vec4 source = texture(_MainTex, vUV);
  vec2 r = uTexelSize * _SampleRange;
  float edge = same(sampleDN(vUV + r), sampleDN(vUV - r)) * same(sampleDN(vUV + vec2(-r.x, r.y)), sampleDN(vUV + vec2(r.x, -r.y)));
  // The edge colour's alpha says how strongly edges cover the picture.
  vec4 withEdges = mix(source, vec4(_EdgeColor.rgb, 1.0), _EdgeColor.a * (1.0 - edge));
  vec4 edgesOnly = mix(_EdgeColor, _NonEdgeColor, edge);
  fragColor = vec4(mix(withEdges, edgesOnly, _EffectPercentage).rgb, 1.0);
}
)";

const char* kBlitFragment = R"(
uniform sampler2D _MainTex;
in vec2 vUV;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, vUV); }
)";

const char* kUIVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
uniform float uFlipV;
out vec2 vUV;
out vec4 vColor;
void main() {
  vUV = vec2(aUV.x, mix(aUV.y, 1.0 - aUV.y, uFlipV));
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kUIFragment = R"(
uniform sampler2D uMainTex;
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uMainTex, vUV); }
)";

// The screen dimmed but for a round hole: "_Center" is the hole's centre in layout units from
// the screen's centre, "_Silder" its radius in layout units; the edge fades over a few units.
const char* kUISpotlightFragment = R"(
uniform sampler2D uMainTex;
uniform vec2 uScreenSize;
uniform float uUnitScale;
uniform vec4 _Center;
uniform float _Silder;
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
void main() {
  vec2 centre = uScreenSize * 0.5 + _Center.xy * uUnitScale;
  float radius = _Silder * uUnitScale;
  float outside = smoothstep(radius, radius + 8.0 * uUnitScale, distance(gl_FragCoord.xy, centre));
  fragColor = vColor * texture(uMainTex, vUV);
  fragColor.a *= outside;
}
)";

const std::map<std::string, ShaderSource>& library() {
  static const std::map<std::string, ShaderSource> shaders = {
      {"Lit", {kLitVertex, kLitFragment}},
      {"Unlit", {kLitVertex, kUnlitFragment}},
      {"Particles", {kLitVertex, kParticlesFragment}},
      {"Outline", {kOutlineVertex, kOutlineFragment}},
      {"Hidden/Shadow", {kShadowVertex, kShadowFragment}},
      {"Hidden/DepthNormals", {kDepthNormalsVertex, kDepthNormalsFragment}},
      {"Hidden/Blit", {kFullScreenVertex, kBlitFragment}},
      {"Hidden/UI", {kUIVertex, kUIFragment}},
      {"UI/Spotlight", {kUIVertex, kUISpotlightFragment}},
      {"MyShader/EdgeEffectDepthNormal", {kFullScreenVertex, kEdgeFragment}},
  };
  return shaders;
}

}  // namespace

const ShaderSource* FindShaderSource(const std::string& name) {
  auto it = library().find(name);
  return it == library().end() ? nullptr : &it->second;
}
