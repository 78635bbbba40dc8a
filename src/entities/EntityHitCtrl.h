// The hit-collider controller of an entity, made anew by every
// initialisation: it finds the entity's own hit collider (box, sphere or
// capsule), adds the child colliders on the outer-wall, stone and water
// layers that flying switches off one by one, scales them with the body and
// counts nested trigger requests. The child colliders go at tear-down. The
// children that are on keep the body out of the walls they meet.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace engine {
class BoxCollider;
class SphereCollider;
class CapsuleCollider;
class Collider;
class GameObject;
}  // namespace engine

class EntityBase;

class EntityHitCtrl {
 public:
  void Init(EntityBase* entity);
  // The three map child colliders, unless a monster of a survivor run.
  void InitCollider();
  void CreateCollider(const std::string& name, const std::string& layer, float newRadius);
  void SetCollider(bool enable);
  // The children stored under that name: off while flying, on otherwise.
  void SetFlyOne(const std::string& name, bool flying);
  void SetTrigger(bool on);
  bool GetTrigger() const;
  bool GetColliderTrigger() const;
  void SetBodyScale(float scale);
  void SetCollidersScale(float scale);
  float GetColliderHeight() const;
  float GetCollidersSize() const;
  // Destroys the child colliders' objects and forgets them.
  void RemoveColliders();
  bool GetColliderEnable() const { return bEnable; }

  // Walls. Each map child collider meets one kind of map obstacle:
  // "Entity2MapOutWall" the outer walls ("MapOutWall"), "Entity2Stone" the
  // stones ("Stone"), "Entity2Water" the water ("Waters").
  // The layers of all three obstacles.
  static int32_t AllWallsMask();
  // The obstacle layers that the map children switched on now meet: flying
  // over stones or water, or colliders off, takes theirs out; 0 without any.
  int32_t WallsMask() const;
  // The part of a relative move the body can make among the obstacles it
  // meets: it stops short of them and slides along them. The whole move
  // when no map child is on.
  engine::Vector3 WallStep(engine::Vector3 delta) const;

  // Contact notices; nothing raises them but the three operations below.
  void OnTriggerEnter(engine::Collider* other) { Event_TriggerEnter.Invoke(other); }
  void OnTriggerExit(engine::Collider* other) { Event_TriggerExit.Invoke(other); }
  void OnCollisionEnter(engine::Collider* other) { Event_CollisionEnter.Invoke(other); }

  EntityBase* entity() const { return m_Entity; }

  EntityBase* m_Entity = nullptr;
  engine::BoxCollider* m_BoxCollider = nullptr;
  engine::SphereCollider* m_SphereCollider = nullptr;
  engine::CapsuleCollider* m_CapsuleCollider = nullptr;
  bool bEnable = true;
  engine::Vector3 box_scale;
  float sphere_scale = 0;
  float capsule_scale = 0;
  std::vector<float> scales;
  std::map<std::string, engine::BoxCollider*> m_ChildsBoxCollider;
  std::map<std::string, engine::SphereCollider*> m_ChildsSphereCollider;
  std::map<std::string, engine::CapsuleCollider*> m_ChildsCapsuleCollider;
  engine::Event<engine::Collider*> Event_TriggerEnter;
  engine::Event<engine::Collider*> Event_TriggerExit;
  engine::Event<engine::Collider*> Event_CollisionEnter;
  int32_t triggerCount = 0;

 private:
  float ScaleFactor() const;
  // The first map child switched on, or none; `mask` gains the obstacle
  // layers of all that are on.
  engine::Collider* WallBody(int32_t& mask) const;
  std::vector<engine::Ref<engine::GameObject>> childObjects_;
};
