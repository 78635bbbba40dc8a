/*
 * Composes world poses from local values by recursing up the parent chain, and turns world values
 * into local ones by undoing the same steps from the root down. Only local values are stored, so a
 * world position or rotation being set is first converted through the parent, then stamped by
 * Touch. The hierarchy methods keep two links in agreement: a transform with a parent stands once
 * in that parent's child list, and a root stands in none.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// Division by a scale component; a zero scale maps to zero rather than infinity.
float SafeInverse(float s) { return std::fabs(s) > kEpsilon ? 1.0f / s : 0.0f; }
// An axis with zero scale comes back as zero: (6, 5, 8) over (2, 0, 4) gives (3, 0, 2).
Vector3 InverseScale(Vector3 v, Vector3 scale) {
  return {v.x * SafeInverse(scale.x), v.y * SafeInverse(scale.y), v.z * SafeInverse(scale.z)};
}

}  // namespace

Transform::Transform() {
  isTransform_ = true;
  phaseMask_ = 0;
}

Transform::~Transform() = default;

Vector3 Transform::position() const {
  return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
  // Under an unrotated parent at x = 10 with scale 2, world x = 14 is stored as (14 - 10) / 2 = 2.
  localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(position) : position;
  Touch();
}

Quaternion Transform::rotation() const {
  return parent_ != nullptr ? (parent_->rotation() * localRotation_).Normalized() : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
  Quaternion q = rotation.Normalized();
  // World rotation is parent * local, so the parent's inverse has to multiply from the left.
  localRotation_ = parent_ != nullptr ? (parent_->rotation().Inverse() * q).Normalized() : q;
  Touch();
}

// Either order of the two calls gives the same pose, since a transform's own rotation does not
// enter its position.
void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vector3 Transform::lossyScale() const {
  return parent_ != nullptr ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetForward(Vector3 direction) {
  if (direction.SqrMagnitude() < kEpsilon * kEpsilon) return;
  SetRotation(Quaternion::LookRotation(direction, Vector3::Up()));
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
  Vector3 direction = worldPoint - position();
  if (direction.SqrMagnitude() < kEpsilon * kEpsilon) return;
  SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
  if (target == nullptr) {
    Log::Error("Transform.LookAt: no target");
    return;
  }
  LookAt(target->position(), worldUp);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
  if (relativeTo == Space::World) {
    SetPosition(position() + translation);
  } else {
    // TransformDirection applies no scale, so the distance moved is in world units even for a
    // scaled transform.
    SetPosition(position() + TransformDirection(translation));
  }
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
  Quaternion turn = Quaternion::Euler(eulerDegrees);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the transform's own axes and needs no parent; the world
    // turn below goes on the left of the world rotation instead.
    localRotation_ = (localRotation_ * turn).Normalized();
    Touch();
  } else {
    SetRotation(turn * rotation());
  }
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
  // Scale, then rotation, then offset: with scale 2, no rotation and position x = 10, local x = 1
  // becomes 12 in the parent's space.
  Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, localPoint);
  return parent_ != nullptr ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
  // The outermost parent is undone first, then offset, rotation and scale, the exact reverse of
  // TransformPoint.
  Vector3 p = parent_ != nullptr ? parent_->InverseTransformPoint(worldPoint) : worldPoint;
  return InverseScale(localRotation_.Inverse() * (p - localPosition_), localScale_);
}

Vector3 Transform::TransformVector(Vector3 localVector) const {
  Vector3 v = localRotation_ * Vector3::Scale(localScale_, localVector);
  return parent_ != nullptr ? parent_->TransformVector(v) : v;
}

Vector3 Transform::InverseTransformVector(Vector3 worldVector) const {
  Vector3 v = parent_ != nullptr ? parent_->InverseTransformVector(worldVector) : worldVector;
  return InverseScale(localRotation_.Inverse() * v, localScale_);
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_ != nullptr) t = t->parent_;
  return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  // The walk starts at this transform, so it counts as its own child; SetParent relies on that to
  // refuse a transform as its own parent.
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == ancestor) return true;
  }
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (gameObject()->destroying_) {
    Log::Error("Transform.SetParent: '" + gameObject()->name() + "' is being destroyed");
    return;
  }
  if (parent != nullptr && parent->IsChildOf(this)) {
    Log::Error("Transform.SetParent: '" + gameObject()->name() + "' cannot become a child of its own descendant '" +
               parent->gameObject()->name() + "'");
    return;
  }
  if (parent != nullptr && (!parent->IsAlive() || parent->gameObject()->destroying_)) {
    Log::Error("Transform.SetParent: the new parent of '" + gameObject()->name() + "' is destroyed");
    return;
  }
  // The world pose must be read before Unlink, while the old parent still contributes to it.
  Vector3 worldPosition = position();
  Quaternion worldRotation = rotation();
  Vector3 worldScale = lossyScale();
  Unlink();
  parent_ = parent;
  // Unlink stamps only a transform that had a parent, so a former root gets its new stamp here
  // even when its local values are kept.
  Touch();
  if (parent_ != nullptr) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    // A world scale of 2 under a parent of world scale 4 becomes a local 0.5; an axis the parent
    // scales to zero gets 0.
    localScale_ = parent_ != nullptr ? InverseScale(worldScale, parent_->lossyScale()) : worldScale;
  }
  Engine::Instance().RefreshActive(gameObject());
}

void Transform::Unlink() {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  Touch();
}

Transform* Transform::Find(std::string_view path) const {
  if (path.empty()) return nullptr;
  const Transform* current = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view segment = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Refuses empty segments, so "/a", "a//b" and "a/" all give nullptr.
    if (segment.empty() || (slash != std::string_view::npos && path.empty())) return nullptr;
    const Transform* next = nullptr;
    for (Transform* child : current->children_) {
      if (child->gameObject()->name() == segment) {
        // The first child of that name in sibling order wins and there is no backtracking: "a/b"
        // fails if only a second "a" holds "b".
        next = child;
        break;
      }
    }
    if (next == nullptr) return nullptr;
    current = next;
  }
  return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
  if (parent_ == nullptr) return 0;
  auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  // Taken out first, so the index counts places among the other siblings: moving A to 1 in A, B, C
  // gives B, A, C.
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_ == nullptr) return;
  // One past the last valid index; SetSiblingIndex clamps it after the removal.
  SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::DetachChildren() {
  while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

}  // namespace engine
