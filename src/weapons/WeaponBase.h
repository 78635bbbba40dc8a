// The weapon every shooter holds: binds one weapon-table row to its owner,
// swaps the owner's attack clips and attack speed while installed, answers
// the attack-cycle notices and fires the default volley of pooled bullets.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "entities/EntityParts.h"
#include "framework/actions/ActionBasic.h"
#include "framework/clocks/SequencePool.h"
#include "framework/util/ContentUseLog.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace TableTool {
class Weapon_weapon;
}
class BulletBase;
class EntityBase;

class WeaponBase : public EntityWeapon {
 public:
  WeaponBase();
  ~WeaponBase() override;
  WeaponBase(const WeaponBase&) = delete;
  WeaponBase& operator=(const WeaponBase&) = delete;

  // ---- Life cycle -----------------------------------------------------------------------
  void Init(EntityBase& entity, int32_t weaponid) override;
  void Install();
  void UnInstall() override;
  bool Rearm() override;
  bool IsInstalled() const { return bInit; }

  // ---- Attack ----------------------------------------------------------------------------
  void Attack() override { Attack({}); }
  void Attack(const std::vector<std::any>& args) {
    Zek::Util::ContentUseLog::Acted(Zek::Util::ContentUseLog::Kind::Weapon, m_WeaponID);
    OnAttack(args);
  }
  void SetTarget(EntityBase* entity);
  void SetDizzyCantRemove() { bDizzyRemove = false; }
  bool DizzyRemoves() const { return bDizzyRemove; }
  bool bAttackEndActionEnd() const { return _attackend_actionend; }
  void SetAttackEndActionEnd(bool value);
  void Event2EntityAttack();
  void OnAttackEnd();
  void ExcuteFireBefore();
  void ExcuteFireAfter();
  void CreateBullets(bool isCharged);
  void ChangeBulletModel(BulletBase* bulletBase);
  int32_t GetBulletId() const { return BulletID; }
  void ChangeBulletId(int32_t bulletId) { BulletID = bulletId; }
  static engine::Transform* GetWeaponNode(engine::Transform* body, int32_t weaponnode);
  void SetFlying(bool fly);
  void SetOrder(int32_t) override {}
  void GameDebugBulletDamage() {}

  // ---- Placement (the scene node, no snapshot) ------------------------------------------
  engine::Transform* CreateBullet(engine::Vector3 offsetpos, float rota, bool withTrail);
  engine::Transform* CreateBullet(float rota) { return CreateBullet(engine::Vector3{}, rota, false); }
  engine::Transform* CreateBullet(engine::Vector3 offsetpos) { return CreateBullet(offsetpos, 0, false); }
  engine::Transform* CreateBulletBase(engine::Vector3 startPoint, float angle, bool withTrail);
  engine::Transform* CreateBulletAlong(engine::Vector3 startPoint, engine::Vector3 dir, bool withTrail);
  engine::Transform* CreateBullet(engine::Vector3 startPoint, engine::Vector3 dir, bool withTrail) {
    return CreateBulletAlong(startPoint, dir, withTrail);
  }

  // ---- Creation (the bullet with a full snapshot) ---------------------------------------
  BulletBase* CreateBulletOverride(engine::Vector3 offsetpos, float rota, bool withTrail);
  BulletBase* CreateBulletOverride(float rota) { return CreateBulletOverride(engine::Vector3{}, rota, false); }
  BulletBase* CreateBulletOverride() { return CreateBulletOverride(engine::Vector3{}, 0, false); }
  BulletBase* CreateBulletOverride(engine::Vector3 offsetpos) { return CreateBulletOverride(offsetpos, 0, false); }
  BulletBase* CreateBulletOverrideScaled(engine::Vector3 offsetpos, float rota, engine::Vector3 scale);
  BulletBase* CreateBulletOverride(engine::Vector3 offsetpos, float rota, engine::Vector3 scale) {
    return CreateBulletOverrideScaled(offsetpos, rota, scale);
  }
  BulletBase* CreateBulletByOther(engine::Vector3 offsetpos, float rota, bool withTrail) {
    return CreateBulletOverride(offsetpos, rota, withTrail);
  }
  BulletBase* CreateBulletWithAngle(engine::Vector3 startPoint, float rota, bool withTrail);
  BulletBase* CreateBulletWithDir(engine::Vector3 startPoint, engine::Vector3 dir, bool withTrail);
  BulletBase* CreateBulletAdvance(engine::Vector3 startPoint, engine::Vector3 targetPosition, bool isIgnoreY,
                                  bool withTrail);

  // ---- Hooks -----------------------------------------------------------------------------
  bool UseLoopAnimation() const override { return false; }
  bool IsFinished() const override { return false; }
  void BeforeLoopAttack() override {}
  virtual void OnInit() {}
  virtual void OnInstall() {}
  virtual void OnUnInstall() {}
  void AttackJoyTouchDown() override {}
  void AttackJoyTouchUp() override {}
  virtual void OnAttack(const std::vector<std::any>& args);
  virtual void CreateGunMuzzle() {}
  virtual void CreateSingleGunMuzzle() {}
  virtual engine::Transform* OnGetGunMuzzle() { return nullptr; }
  engine::Transform* GetGunMuzzle() { return OnGetGunMuzzle(); }
  virtual void OnBulletCreate(BulletBase* /*bullet*/) {}
  virtual float GetWeaponAttackSpeed() const;

  // ---- State -----------------------------------------------------------------------------
  std::function<void(BulletBase*)> OnBulletCache;
  std::function<void()> Event_EntityAttack_AttackEnd;
  // Listeners of the attack-end notice, each by its owner (an attack object
  // of the AI); subscribing again replaces the owner's callback. A listener
  // may leave, or make others leave, from inside the notice.
  void SubscribeAttackEnd(const void* owner, std::function<void()> onEnd);
  void UnsubscribeAttackEnd(const void* owner);
  bool _attack_ani_end = false;
  const TableTool::Weapon_weapon* m_Data = nullptr;
  EntityBase* m_Entity = nullptr;
  int32_t BulletID = 0;
  std::string prevAttackPrev;
  std::string prevAttackEnd;
  int32_t ParabolaSize = 1;
  std::unique_ptr<ActionBasic> action;
  Zek::Util::SequencePool mSeqPool;

 protected:
  // Whether the object's class keeps nothing beyond this base's state, so a
  // rearm makes it as good as new. A class answers for its exact type only,
  // as a class derived from it may keep more.
  virtual bool RearmsAsNew() const { return typeid(*this) == typeid(WeaponBase); }
  // The owner while it still exists.
  EntityBase* Owner() const;
  // Stun of the owner: removes the weapon when allowed.
  void OnDizzy(bool value);
  // The end of the stun that removed the weapon puts it back.
  void OnDizzyRecover(bool value);
  void StopRecover();
  // One group of the volley.
  void FireGroup(int32_t count, int32_t bulletType, float bonus, bool isCharged,
                 const std::function<void(int32_t i, engine::Vector3& offset, float& yaw)>& place, bool front,
                 float extraYaw);

  bool _attackend_actionend = true;
  bool bInit = false;
  bool bDizzyRemove = true;
  bool attackEndHooked_ = false;
  bool recovering_ = false;
  engine::Ref<EntityBase> ownerRef_;
  // The attack-end handler found at the first install, run before this weapon's own.
  std::function<void()> attackEndBefore_;

 private:
  using AttackEndListeners = std::vector<std::pair<const void*, std::function<void()>>>;
  std::shared_ptr<AttackEndListeners> attackEndListeners_ = std::make_shared<AttackEndListeners>();
  static AttackEndListeners TakeNoticeCopy();
  static void GiveNoticeCopy(AttackEndListeners list);
  // The object placed and aimed; shared by every placement form.
  engine::GameObject* TakeBullet(bool underMuzzle, engine::Vector3 offsetpos);
  BulletBase* FinishBullet(engine::GameObject* o);
  BulletBase* Snapshot(engine::Transform* t, int32_t bulletType);
  float AimYaw(engine::Transform* from) const;
};

// Registers a weapon class under its class name for "Weapon" + id.
#define WEAPONS_REGISTER_CLASS(Derived) ENGINE_REGISTER_CLASS(EntityWeapon, Derived)
