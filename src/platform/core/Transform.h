// Transform: the place of a GameObject in the hierarchy and in space. Holds the
// local position, rotation and scale relative to the parent; world values are
// composed up the parent chain. Children keep their order (sibling index).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace engine {

enum class Space { Self, World };

class Transform final : public Component {
 public:
  ~Transform() override;

  // World space.
  Vector3 position() const;
  void SetPosition(Vector3 position);
  Quaternion rotation() const;
  void SetRotation(Quaternion rotation);
  // Degrees in [0, 360); y is the ground heading (0 = +z, 90 = +x).
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  void SetPositionAndRotation(Vector3 position, Quaternion rotation);
  // Product of the scales up the chain (exact without rotated, non-uniform parents).
  Vector3 lossyScale() const;

  // Relative to the parent.
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    Touch();
  }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion rotation) {
    localRotation_ = rotation.Normalized();
    Touch();
  }
  Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) {
    localRotation_ = Quaternion::Euler(degrees);
    Touch();
  }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    Touch();
  }

  // Change stamps, for readers that cache a world pose: every change of a
  // transform's local values or parent takes the next value of one counter
  // shared by all transforms. The world pose has not changed since the
  // counter read `since` when no stamp up the parent chain is newer.
  static uint64_t StampNow() { return stampCounter_; }
  bool ChangedSince(uint64_t since) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
      if (t->stamp_ > since) return true;
    }
    return false;
  }

  // World axes of this transform.
  Vector3 forward() const { return rotation() * Vector3::Forward(); }
  Vector3 right() const { return rotation() * Vector3::Right(); }
  Vector3 up() const { return rotation() * Vector3::Up(); }
  // Turns so that forward() points along `direction` (ignored when zero).
  void SetForward(Vector3 direction);
  // Turns so that forward() points at the world point (ignored when on it).
  void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::Up());
  void LookAt(const Transform* target, Vector3 worldUp = Vector3::Up());

  void Translate(Vector3 translation, Space relativeTo = Space::Self);
  void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);

  // Local point, direction (rotation only) and vector (rotation and scale) to world, and back.
  Vector3 TransformPoint(Vector3 localPoint) const;
  Vector3 InverseTransformPoint(Vector3 worldPoint) const;
  Vector3 TransformDirection(Vector3 localDirection) const { return rotation() * localDirection; }
  Vector3 InverseTransformDirection(Vector3 worldDirection) const { return rotation().Inverse() * worldDirection; }
  Vector3 TransformVector(Vector3 localVector) const;
  Vector3 InverseTransformVector(Vector3 worldVector) const;

  // Hierarchy.
  Transform* parent() const { return parent_; }
  Transform* root() const;
  // With worldPositionStays the world pose (position, rotation, scale as far as
  // it can be kept) stays the same; without, the local values are kept. A
  // parent inside this transform's own subtree is refused.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  std::size_t childCount() const { return children_.size(); }
  // nullptr when out of range.
  Transform* GetChild(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  // A direct child by name, or a descendant by "a/b/c" path; nullptr when absent.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Makes every child a root, keeping world poses.
  void DetachChildren();

 private:
  friend class GameObject;
  friend class Engine;
  Transform();
  // Removes from the parent's children without any hooks (destroy sweep).
  void Unlink();
  void Touch() { stamp_ = ++stampCounter_; }

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  static inline uint64_t stampCounter_ = 0;
  uint64_t stamp_ = ++stampCounter_;
};

}  // namespace engine
