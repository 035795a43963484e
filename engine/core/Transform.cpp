/*
 * Keeps each object's local pose and derives the world pose from it on demand. A setter stores
 * local values and calls markDirty(), which flags the whole subtree; the next world read rebuilds
 * the matrix and rotation through the parents and caches them. World setters convert into the
 * parent's space and end in the local ones. Two counters shared by all transforms, one for moves
 * and one for parent changes, let outside caches see that something changed.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {

uint64_t g_transformVersion = 1;
uint64_t g_hierarchyVersion = 1;

float wrapDegrees(float a) {
  a = std::fmod(a, 360.f);
  if (a < 0) a += 360.f;
  // Rounding can leave a hair under a full turn, which counts as 0: -30 gives 330, but -0.00001
  // gives 0 rather than 359.99999.
  if (a >= 360.f - 1e-4f) a = 0;
  return a;
}

}  // namespace

glm::quat EulerToQuat(const glm::vec3& d) {
  glm::vec3 r = glm::radians(d);
  glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  // The rightmost factor acts first. QuatToEuler() is worked out for this order, so the two must
  // change together.
  return qy * qx * qz;
}

glm::vec3 QuatToEuler(const glm::quat& q) {
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // m[col][row]; R = Ry * Rx * Rz gives R(1,2) = -sin x.
  float sx = std::clamp(-m[2][1], -1.f, 1.f);
  // asin() covers -90 to 90, so other x angles come back as another triple for the same rotation:
  // (120, 0, 0) gives about (60, 180, 180).
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near 90 degrees up or down, y and z turn about the same axis and can't be told apart. The
    // whole turn goes to y: (90, 30, 10) comes back as about (90, 20, 0).
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

void Transform::markDirty() {
  dirty_ = true;
  version_ = ++g_transformVersion;
  // Doesn't stop at children that are dirty already: their version has to change too, or a cache
  // would miss the move.
  for (Transform* c : children_) c->markDirty();
}

uint64_t Transform::version() const { return version_; }

uint64_t Transform::LatestVersion() { return g_transformVersion; }

uint64_t Transform::HierarchyVersion() { return g_hierarchyVersion; }

void Transform::hierarchyChanged() { ++g_hierarchyVersion; }

void Transform::updateWorld() const {
  if (!dirty_) return;
  glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1), localScale_);
  if (parent_) {
    world_ = parent_->localToWorldMatrix() * local;
    // Kept apart from the matrix, where scale is mixed in and the rotation can't simply be read
    // back.
    worldRotation_ = parent_->rotation() * localRotation_;
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
  }
  dirty_ = false;
}

void Transform::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  markDirty();
}
void Transform::SetLocalRotation(const glm::quat& q) {
  localRotation_ = glm::normalize(q);
  markDirty();
}
void Transform::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  markDirty();
}
glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) { SetLocalRotation(EulerToQuat(d)); }

const glm::mat4& Transform::localToWorldMatrix() const {
  updateWorld();
  return world_;
}
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }
glm::quat Transform::rotation() const {
  updateWorld();
  return worldRotation_;
}
glm::vec3 Transform::lossyScale() const {
  glm::vec3 s = localScale_;
  // Multiplies axis by axis and ignores rotation, so it is an approximation under a rotated,
  // unevenly scaled parent.
  for (Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
  return s;
}

void Transform::SetPosition(const glm::vec3& p) {
  SetLocalPosition(parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1)) : p);
}
void Transform::SetRotation(const glm::quat& q) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}
void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
  SetPosition(p);
  SetRotation(q);
}
glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(EulerToQuat(d)); }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const {
  return glm::inverse(rotation()) * d;
}

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
  SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
  glm::quat q = EulerToQuat(eulerDegrees);
  // As the left factor q turns about the world axes, as the right factor about the object's own.
  if (worldSpace)
    SetRotation(q * rotation());
  else
    SetLocalRotation(localRotation_ * q);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  glm::vec3 dir = target - position();
  if (glm::length(dir) < 1e-6f) return;
  dir = glm::normalize(dir);
  // Straight up or down, the cross product with the default up vector would be close to zero and
  // couldn't be normalised, so z stands in.
  glm::vec3 upAxis = std::abs(glm::dot(dir, glm::normalize(worldUp))) > 0.9999f ? glm::vec3(0, 0, 1) : worldUp;
  glm::vec3 r = glm::normalize(glm::cross(upAxis, dir));
  glm::vec3 u = glm::cross(dir, r);
  SetRotation(glm::quat_cast(glm::mat3(r, u, dir)));
}

std::vector<Transform*>& Transform::siblings() {
  return parent_ ? parent_->children_ : gameObject_->scene().roots_;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
  glm::vec3 pos = position();
  glm::quat rot = rotation();
  glm::vec3 scale = lossyScale();
  bool wasActive = gameObject_->activeInHierarchy();

  // siblings() goes by parent_, so this call means the old list and the one after the assignment
  // the new.
  std::erase(siblings(), this);
  parent_ = newParent;
  siblings().push_back(this);
  hierarchyChanged();

  if (worldPositionStays) {
    glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1);
    // World scale 6 under a parent scale of -2 gives 6 / 2 * -1 = -3. The floor avoids dividing by
    // zero, and a parent scale of 0 gives 0.
    localScale_ = scale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale);
    localPosition_ = parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(pos, 1)) : pos;
    localRotation_ = parent_ ? glm::inverse(parent_->rotation()) * rot : rot;
  }
  markDirty();
  gameObject_->hierarchyActivityChanged(wasActive);
}

Transform* Transform::GetChild(int index) const {
  return index >= 0 && index < int(children_.size()) ? children_[index] : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    // Takes the first child of that name and doesn't go back: with two children called Box,
    // "Box/Slot3" looks in the first alone.
    for (Transform* c : cur->children_)
      if (c->gameObject().name() == part) {
        next = c;
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  // An empty path leaves cur at the start and returns null, not this transform.
  return const_cast<Transform*>(cur == this ? nullptr : cur);
}

Transform* Transform::FindDeep(std::string_view name) const {
  for (Transform* c : children_) {
    if (c->gameObject().name() == name) return c;
    if (Transform* t = c->FindDeep(name)) return t;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  auto& list = const_cast<Transform*>(this)->siblings();
  return int(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = siblings();
  std::erase(list, this);
  // The index counts after the removal: in [A, B, C], moving A to 2 gives [B, C, A]. The clamp
  // also brings down the index from SetAsLastSibling(), which still counts this transform.
  index = std::clamp(index, 0, int(list.size()));
  list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(int(siblings().size())); }

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}
