// SkillCreateBase: a timed skill object (a cloud) an effect places where a
// monster died. Init reads the subclass's arguments, its life time among
// them, and after that time tells its effect through the callback; Deinit
// stops it and hands the object back to the effect pool. SkillCreate1003
// strikes the nearest enemy at intervals, SkillCreate1012 carries a rotating
// beam, SkillCreate1022 lays buff 1031 on the enemies that touch it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/ContactListener.h"
#include "platform/tween/Tweens.h"

class EntityBase;
namespace engine {
class Transform;
}

class SkillCreateBase : public engine::Component {
 public:
  void Init(EntityBase* owner, const std::vector<std::string>& args);
  void SetTimeCallback(std::function<void(SkillCreateBase*)> callback) { mCallback = std::move(callback); }
  void Deinit();
  // The full class name, for reports.
  virtual std::string ClassName() const { return "SkillCreateBase"; }

  engine::Ref<EntityBase> m_Entity;
  std::function<void(SkillCreateBase*)> mCallback;
  float time = 0;  // seconds
  engine::SequencePtr seq;

 protected:
  void Awake() override { OnAwake(); }
  // ---- Virtual operations, in slot order ----------------------------------------------------
  virtual void OnAwake() {}
  virtual void OnInit(const std::vector<std::string>& /*args*/) {}
  virtual void OnDeinit() {}

  // Argument k as a float, 0 when missing or not a number.
  static float ArgFloat(const std::vector<std::string>& args, size_t k);
};

class SkillCreate1003 : public SkillCreateBase {
 public:
  std::string ClassName() const override { return "SkillCreate1003"; }
  // One strike: the nearest enemy of the owner within range, if any.
  void Strike();

  engine::Transform* mCloud = nullptr;
  float hitratio = 0;
  float range = 0;
  engine::SequencePtr seqcloud;
  engine::Ref<engine::GameObject> line;

 protected:
  void OnAwake() override;
  void OnInit(const std::vector<std::string>& args) override;
  void OnDeinit() override;
};

class SkillCreate1012 : public SkillCreateBase {
 public:
  std::string ClassName() const override { return "SkillCreate1012"; }

  engine::Transform* child = nullptr;
  float hitratio = 0;
  float range = 0;
  engine::Ref<engine::GameObject> bullet;

 protected:
  void OnAwake() override;
  void OnInit(const std::vector<std::string>& args) override;
  void OnDeinit() override;
};

class SkillCreate1022 : public SkillCreateBase, public engine::ContactListener {
 public:
  std::string ClassName() const override { return "SkillCreate1022"; }
  void OnTriggerEnter(engine::Collider* other) override;

  engine::Transform* mCloud = nullptr;

 protected:
  void OnAwake() override;
  void OnInit(const std::vector<std::string>& args) override;
};
