// The rings an entity carries around itself: RotateClass (skill objects
// spread over an arc and turned a fixed angle per driver step), its paired
// variant RotateBallClass, RotateFollowData (follower entities circling a
// leader in numbered slots) and PartBodyData (the live count and cap of one
// part-body kind). EntityBase owns them; the skills only add and remove
// members.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

class EntityBase;

class RotateClass {
 public:
  virtual ~RotateClass();
  // Makes the ring node under the owner and starts turning it.
  void Init(EntityBase* parent, std::string name, float rotate, float allangle);
  void DeInit();
  void AddNewRotateAttribute(engine::GameObject* o);
  void Remove(engine::GameObject* o);
  // Member i gets the yaw (allangle / n) × i.
  void RotateAttributeUpdatePosition();
  void OnRotateAttributeUpdate(float delta);
  virtual void OnAddorMove() {}

  EntityBase* parent = nullptr;
  std::string name;
  float rotate = 0;
  float allangle = 0;
  float time = 0;
  engine::Ref<engine::GameObject> RotateAttribute;
  std::vector<engine::Ref<engine::GameObject>> mRotateAttrList;

 private:
  bool registered_ = false;
};

class RotateBallClass : public RotateClass {
 public:
  void SetRadius(float r) { radius = r; }
  // The child of t named by index in decimal, kept after the first look-up.
  engine::Transform* GetOne(engine::Transform* t, int index);
  // Child "0" of every member at local x = radius, child "1" at −radius.
  void LayoutBalls();
  void OnAddorMove() override { LayoutBalls(); }

  std::map<engine::Transform*, std::vector<engine::Transform*>> mList;
  float radius = 0;
};

class RotateFollowData {
 public:
  explicit RotateFollowData(int32_t followName) : name(followName) {}
  ~RotateFollowData();
  void Init(EntityBase* leader, float rotateStep, float radius);
  void DeInit();
  void Add(EntityBase* entity);
  void Remove(EntityBase* entity);
  engine::Vector3 GetPosition(EntityBase* entity) const;
  void OnUpdate(float delta);

  int32_t name = 0;
  EntityBase* parent = nullptr;
  float rotate = 0;
  float currentrotate = 0;
  float range = 0;
  std::vector<engine::Ref<EntityBase>> mList;

 private:
  void Renumber();
  bool registered_ = false;
};

struct PartBodyData {
  int32_t alivecount = 0;
  int32_t maxcount = 0;
};
