// SkillAloneAttrGoodBase: the contact component of skill objects that hurt
// the enemies they touch, with the run-wide registry of such objects. At
// every room change the registry hands back the objects marked to go and
// makes the others blink (hidden for 0.2 s). Several components may sit on
// one object and its children; they are initialised and torn down together.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/ContactListener.h"
#include "platform/tween/Tweens.h"

class EntityBase;
namespace engine {
class ParticleSystem;
class MeshRenderer;
}  // namespace engine

class SkillAloneAttrGoodBase : public engine::Component, public engine::ContactListener {
 public:
  // One registered object with its components.
  struct EffectClass {
    engine::Ref<engine::GameObject> o;
    std::vector<engine::Ref<SkillAloneAttrGoodBase>> list;
    bool bGotoRoomDeInit = false;
  };

  // ---- The run-wide registry ----------------------------------------------------------
  // Registers an object not yet registered and initialises all its
  // components (inactive ones included) with the owner and arguments; none
  // when the object is missing or already registered.
  static std::optional<std::vector<SkillAloneAttrGoodBase*>> Add(EntityBase* owner, engine::GameObject* object,
                                                                 bool bGotoRoomDeInit, std::vector<float> args);
  // De-initialises the components of a registered object and takes it out of
  // the registry (so a pooled object handed out again registers afresh);
  // false when it is missing or not registered.
  static bool Remove(engine::GameObject* object);
  // The room step: objects marked to go are removed and handed back to the
  // effect pool, the others blink.
  static void OnGotoNextRoom();
  static void InitData();
  static void DeInitData();
  static const std::vector<EffectClass>& Registered() { return mList(); }

  // ---- Per component --------------------------------------------------------------------
  void Init(EntityBase* owner, std::vector<float> arguments);
  void DeInit();
  void KillSequence();
  void OntoNextRoom();
  void OnTriggerEnter(engine::Collider* other) override;
  // A skill hit of minus the owner's attack (its weapon's attack added, 20
  // without a weapon) x ratio, truncated toward zero.
  void Attack(EntityBase* target, float hitratio);
  // The same hit under the damage label `name`.
  void Attack(EntityBase* target, float hitratio, const char* name);
  void AttackByArg(EntityBase* target);

  // ---- Virtual operations, in slot order ----------------------------------------------------
  virtual void OnInit() {}
  virtual void OnDeInit() {}
  virtual void TriggerEnter(EntityBase* entity) { Attack(entity, 1); }

  engine::Ref<EntityBase> m_Entity;
  std::vector<float> args;
  std::vector<engine::ParticleSystem*> particles;
  std::vector<engine::MeshRenderer*> meshes;
  engine::SequencePtr seq;

 private:
  static std::vector<EffectClass>& mList();
  static std::vector<EffectClass>::iterator Find(engine::GameObject* object);
};
