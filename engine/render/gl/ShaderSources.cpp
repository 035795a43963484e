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
  "layout(location = 8) in mat3 aNormalMatrix;\n" \
  "layout(location = 11) in float aObjectId;\n" \
  "layout(location = 12) in float aMergedObjectId;\n"

// Which object is seen at a pixel (its number, two channels) and how far away (linear view depth
// over the far plane, two channels), packed in an RGBA8 texel.
#define PACK_OBJECT_ID                                                    \
  "uniform float uFar;\n"                                                 \
  "vec4 packObjectId(float id, float viewDepth) {\n"                      \
  "  float depth = floor(clamp(viewDepth / uFar, 0.0, 1.0) * 65535.0);\n" \
  "  vec2 number = vec2(mod(id, 256.0), floor(id / 256.0));\n"           \
  "  return vec4(number, mod(depth, 256.0), floor(depth / 256.0)) / 255.0;\n" \
  "}\n"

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
  "  float shine = max(dot(n, normalize(uLightDir + toEye)), 0.0);\n"                          \
  "  shine *= shine; shine *= shine; shine *= shine; shine *= shine; shine *= shine;\n"        \
  "  float edge = 1.0 - max(dot(n, toEye), 0.0);\n"                                            \
  "  Lighting l;\n"                                                                            \
  "  l.inShadow = ambient + direct * (1.0 - uShadowStrength);\n"                               \
  "  l.lit = ambient + direct * mix(1.0 - uShadowStrength, 1.0, facing);\n"                    \
  "  l.specular = uLightColor * (shine * 0.25 * facing);\n"                                    \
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
#ifdef OBJECT_IDS
flat out float vObjectId;
#endif
#ifdef RECEIVE_SHADOWS
// Where the surface lies in the shadow map, a little out along its normal against acne: affine
// in the world position, so the vertices can carry it.
uniform mat4 uShadowMatrix0;
out vec4 vShadow0;
#ifdef SHADOW_CASCADES
uniform mat4 uShadowMatrix1;
out vec4 vShadow1;
#endif
#endif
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
#ifdef OBJECT_IDS
  vObjectId = aObjectId + aMergedObjectId;
#endif
#ifdef RECEIVE_SHADOWS
  vec4 offset = vec4(world.xyz + vNormal * 0.02, 1.0);
  vShadow0 = uShadowMatrix0 * offset;
#ifdef SHADOW_CASCADES
  vShadow1 = uShadowMatrix1 * offset;
#endif
#endif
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
// not read), RECEIVE_SHADOWS reads the shadow map (SOFT_SHADOWS with four taps instead of one,
// SHADOW_CASCADES from the second of two maps beyond the first one's reach),
// VERTEX_LIGHTING takes the light from the vertices; OBJECT_IDS also writes the object-id picture
// (output 1), so the scene is drawn once for both.
#define OBJECT_ID_OUTPUT \
  "#ifdef OBJECT_IDS\n" PACK_OBJECT_ID "flat in float vObjectId;\nlayout(location = 1) out vec4 fragObjectId;\n#endif\n"
const char* kLitFragment = OBJECT_ID_OUTPUT R"(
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
layout(location = 0) out vec4 fragColor;

#ifdef RECEIVE_SHADOWS
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
in vec4 vShadow0;
#ifdef SHADOW_CASCADES
uniform float uCascadeSplit;  // view depth where the second cascade takes over
in vec4 vShadow1;
#endif

float shadowAt() {
#ifdef SHADOW_CASCADES
  vec4 p = vViewDepth > uCascadeSplit ? vShadow1 : vShadow0;
#else
  vec4 p = vShadow0;
#endif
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
  shadow = shadowAt();
#endif
  fragColor = vec4(base.rgb * mix(l.inShadow, l.lit, shadow) + l.specular * shadow + l.rim, base.a);
#ifdef OBJECT_IDS
  fragObjectId = packObjectId(vObjectId, vViewDepth);
#endif
}
)";

const char* kUnlitFragment = OBJECT_ID_OUTPUT R"(
uniform vec4 uColor;
#ifdef MAIN_TEXTURE
uniform sampler2D uMainTex;
#endif
in vec4 vColor;
in vec2 vUV;
#ifdef OBJECT_IDS
in float vViewDepth;
#endif
layout(location = 0) out vec4 fragColor;
void main() {
  fragColor = uColor * vColor;
#ifdef MAIN_TEXTURE
  fragColor *= texture(uMainTex, vUV);
#endif
#ifdef OBJECT_IDS
  fragObjectId = packObjectId(vObjectId, vViewDepth);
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

// The object-id picture alone (packObjectId), cleared to 0 and far. SECOND_OUTPUT writes it as
// output 1, into the second picture of a target drawn with the colour.
const char* kDepthIdsVertex = MESH_INPUTS R"(
uniform mat4 uViewProj;
uniform mat4 uView;
flat out float vObjectId;
out float vViewDepth;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vObjectId = aObjectId + aMergedObjectId;
  vViewDepth = -(uView * world).z;
  gl_Position = uViewProj * world;
}
)";

const char* kDepthIdsFragment = PACK_OBJECT_ID R"(
flat in float vObjectId;
in float vViewDepth;
#ifdef SECOND_OUTPUT
layout(location = 1) out vec4 fragObjectId;
#else
layout(location = 0) out vec4 fragObjectId;
#endif
void main() { fragObjectId = packObjectId(vObjectId, vViewDepth); }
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

// Lines around what stands in front of something else. A pixel is on a line when a neighbour
// within the line width belongs to another object that is nearer (a silhouette), or to the same
// object but much nearer than the surface's own slope predicts (a crease: a handle before its
// mug, the rim of a bowl). The line lies on the farther side, so objects keep their whole face.
// A line between two scenery surfaces (or scenery and nothing) is drawn only where the point it
// lies on is inside the world-space box "_SceneryClipMin" - "_SceneryClipMax". Both tests read whole texels:
// identities are never blended.
const char* kEdgeFragment = R"(
uniform sampler2D _MainTex;
uniform sampler2D _CameraDepthIdsTexture;
uniform vec4 _EdgeColor;
uniform vec4 _NonEdgeColor;
uniform float _SampleRange;         // line width in pixels
uniform float _DepthDiffThreshold;  // a crease is a jump of more than this many pixel sizes
uniform float _EffectPercentage;
uniform vec4 _SceneryClipMin;
uniform vec4 _SceneryClipMax;
uniform float uFar;
uniform vec2 uTexelSize;
uniform vec4 uViewExtent;  // half the view's width and height at view depth d: xy + zw * d
in vec3 vWorldAtEye;       // the pixel's world point at view depth 0 ...
in vec3 vWorldPerDepth;    // ... and how it moves per unit of view depth
out vec4 fragColor;

struct Surface { float id; float depth; };

ivec2 lastTexel;

Surface at(ivec2 p) {
  vec4 t = texelFetch(_CameraDepthIdsTexture, clamp(p, ivec2(0), lastTexel), 0) * 255.0 + 0.5;
  return Surface(floor(t.x) + floor(t.y) * 256.0, (floor(t.z) + floor(t.w) * 256.0) / 65535.0 * uFar);
}

// Another object in front of s: nearer, or as near (within two steps of the stored depth) with
// the higher number, so that one side of a seam between equally near objects carries the line.
bool inFront(Surface other, Surface s) {
  float tie = 2.0 / 65535.0 * uFar;
  return other.id != s.id && (other.depth < s.depth - tie || (abs(other.depth - s.depth) <= tie && other.id > s.id));
}

// Nothing drawn counts as scenery: the edge where the scenery ends is the scenery's own.
bool scenery(Surface s) { return s.id >= 32768.0 || s.id == 0.0; }

void main() {
  ivec2 p = ivec2(gl_FragCoord.xy);
  vec4 source = texelFetch(_MainTex, p, 0);  // the picture is as large as the destination
  lastTexel = textureSize(_CameraDepthIdsTexture, 0) - 1;
  Surface c = at(p);
  vec2 halfView = uViewExtent.xy + uViewExtent.zw * c.depth;
  float width = max(round(_SampleRange), 1.0);
  float jump = _DepthDiffThreshold * 2.0 * halfView.y * uTexelSize.y * width;
  bool sceneryDropped = false;
  if (scenery(c)) {
    vec3 world = vWorldAtEye + vWorldPerDepth * c.depth;
    sceneryDropped = any(lessThan(world, _SceneryClipMin.xyz)) || any(greaterThan(world, _SceneryClipMax.xyz));
  }
  // Neighbours one line width away along both axes: every pixel within that width of a
  // boundary sees across it, so lines are whole at any width.
  bool line = false;
  for (int axis = 0; axis < 2; ++axis) {
    ivec2 o = axis == 0 ? ivec2(int(width), 0) : ivec2(0, int(width));
    Surface a = at(p + o), b = at(p - o);
    // A silhouette: the neighbour is another object in front.
    line = line || (inFront(a, c) && !(sceneryDropped && scenery(a)));
    line = line || (inFront(b, c) && !(sceneryDropped && scenery(b)));
    // A crease: along the same object, c lies far behind what its two sides predict.
    line = line || (a.id == c.id && b.id == c.id && !sceneryDropped && a.depth + b.depth - 2.0 * c.depth < -jump);
  }
  float edge = line ? 0.0 : 1.0;
  // The edge colour's alpha says how strongly edges cover the picture.
  vec4 withEdges = mix(source, vec4(_EdgeColor.rgb, 1.0), _EdgeColor.a * (1.0 - edge));
  vec4 edgesOnly = mix(_EdgeColor, _NonEdgeColor, edge);
  fragColor = vec4(mix(withEdges, edgesOnly, _EffectPercentage).rgb, 1.0);
}
)";

// The full-screen triangle of the edge lines, with each pixel's world point as a function of its
// view depth: both parts are affine across the screen, so the vertices can carry them.
const char* kEdgeVertex = R"(
uniform vec4 uViewExtent;
uniform mat4 uViewToWorld;
out vec3 vWorldAtEye;
out vec3 vWorldPerDepth;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vec2 ndc = p * 2.0 - 1.0;
  vWorldAtEye = (uViewToWorld * vec4(ndc * uViewExtent.xy, 0.0, 1.0)).xyz;
  vWorldPerDepth = (uViewToWorld * vec4(ndc * uViewExtent.zw, -1.0, 0.0)).xyz;
  gl_Position = vec4(ndc, 0.0, 1.0);
}
)";

const char* kBlitFragment = R"(
uniform sampler2D _MainTex;
in vec2 vUV;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, vUV); }
)";

// A kept UI picture (premultiplied alpha) laid over the screen, texel for texel.
const char* kUILayerFragment = R"(
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() { fragColor = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0); }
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
      {"Hidden/DepthIds", {kDepthIdsVertex, kDepthIdsFragment}},
      {"Hidden/Blit", {kFullScreenVertex, kBlitFragment}},
      {"Hidden/UI", {kUIVertex, kUIFragment}},
      {"Hidden/UILayer", {kFullScreenVertex, kUILayerFragment}},
      {"UI/Spotlight", {kUIVertex, kUISpotlightFragment}},
      {"MyShader/EdgeEffectDepthNormal", {kEdgeVertex, kEdgeFragment}},
  };
  return shaders;
}

}  // namespace

const ShaderSource* FindShaderSource(const std::string& name) {
  auto it = library().find(name);
  return it == library().end() ? nullptr : &it->second;
}
