// A simple body on the ground plane. Colliders on its object and below move
// with it. Kinematic bodies are moved by their transform only; other bodies
// also move by their velocity each physics step (axes frozen by the
// constraints excepted) and take part in solid contacts. There is no
// gravity, mass or collision response: movers stop at walls by casting.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace engine {

class PhysicsSystem;

enum class RigidbodyConstraints : uint32_t {
  None = 0,
  FreezePositionX = 1 << 1,
  FreezePositionY = 1 << 2,
  FreezePositionZ = 1 << 3,
  FreezeRotationX = 1 << 4,
  FreezeRotationY = 1 << 5,
  FreezeRotationZ = 1 << 6,
  FreezePosition = (1 << 1) | (1 << 2) | (1 << 3),
  FreezeRotation = (1 << 4) | (1 << 5) | (1 << 6),
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints c) {
  return (static_cast<uint32_t>(set) & static_cast<uint32_t>(c)) == static_cast<uint32_t>(c);
}

class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  // World units per second. Non-finite values are reported and become zero.
  Vector3 velocity() const { return velocity_; }
  void SetVelocity(Vector3 velocity);
  bool isKinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints) { constraints_ = constraints; }
  // Moves the body's transform (the colliders follow at the next sync).
  void MovePosition(Vector3 position);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsSystem;
  // One physics step of `dt` seconds of motion.
  void Integrate(float dt);

  Vector3 velocity_;
  bool kinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  int registryIndex_ = -1;
};

}  // namespace engine
