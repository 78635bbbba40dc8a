// Base of the collider components: a shape on the ground plane that follows
// its object's transform (position, yaw, lossy scale) and layer, with the
// enabled and trigger flags. A collider under a Rigidbody (on its object or
// a parent) moves with that body; one without is static. Its entry in the
// collision world exists from Awake to OnDestroy and takes part in queries
// and contacts while the component is enabled and its object active.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsTypes.h"

namespace engine {

class ContactListener;
class GameObject;
class Rigidbody;
class PhysicsSystem;

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);

  // The body this collider moves with, or nullptr for a static collider.
  Rigidbody* attachedRigidbody() const { return body_.Get(); }
  // World-space bounds at the transform's current pose; empty when disabled
  // or when the shape is invalid.
  Bounds bounds() const;
  // The point of the collider nearest to `point` (the point itself inside,
  // or when the collider is disabled).
  Vector3 ClosestPoint(Vector3 point) const;

  // The collision world's id, valid from Awake to OnDestroy.
  ColliderId id() const { return id_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  explicit Collider(ShapeKind kind);
  // Subclasses change the shape through this, which updates the world.
  ColliderShape& shape() { return shape_; }
  const ColliderShape& shape() const { return shape_; }
  void ShapeChanged();

 private:
  friend class PhysicsSystem;
  ColliderPose CurrentPose() const;
  // Reads the transform, layer and body into the world entry.
  void Sync(bool refreshBody);
  void RefreshBody();

  // The contact listeners of the objects told about this collider's
  // contacts, found again when the body or a component list changes.
  struct Listener {
    Ref<Component> component;
    ContactListener* hooks;
  };
  struct ListenerCache {
    GameObject* objects[2] = {nullptr, nullptr};
    std::uint64_t versions[2] = {0, 0};
    bool built = false;
    std::vector<Listener> listeners;
  };

  ColliderShape shape_;
  bool trigger_ = false;
  ListenerCache listenerCache_;
  ColliderId id_;
  // What the last Sync read: the transform stamp counter and the layer; a
  // sync with neither changed has nothing to do.
  uint64_t syncedStamp_ = 0;
  int syncedLayer_ = -1;
  Ref<Rigidbody> body_;
  int registryIndex_ = -1;  // place in PhysicsSystem's list
};

}  // namespace engine
