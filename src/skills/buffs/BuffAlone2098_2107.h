// The charge buffs: each firing of the periodic effect charges the holder
// with a bonus and the next volley spends it. The members differ in their
// bonus, their charged-bullet effect id and when they may charge; the whole
// family shares one charge effect object.
#pragma once

#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "skills/SkillRoomToken.h"
#include "skills/buffs/BuffAloneBase.h"

// The family's base: +100 "AttackValue%" while charged.
class BuffAlone2098 : public BuffAloneBase {
 public:
  ~BuffAlone2098() override;
  void OnStart() override;
  void OnRemove() override;
  void ExcuteBuff(const BuffData& data) override;

  // ---- Family operations, in slot order ------------------------------------------------
  virtual void SetChargedBulletEffect();
  virtual void OnCharged();
  virtual void OnDisCharged();

  // The holder's volley: a held charge is spent.
  void OnAttack();
  // Charges this buff when it holds none.
  void Charge();
  void OnGotoNextRoom();
  // The shared charge effect, when one is shown.
  static engine::GameObject* ChargeEffect() { return fxCharge.Get(); }

  static engine::Ref<engine::GameObject> fxCharge;  // one for the whole family
  bool isCharged = false;
  int32_t fxId = 4000030;

 protected:
  // The bonus while charged, its attribute texts ending in " + " or " - ".
  virtual void ApplyBonus(bool on);
  // Whether the buff may charge now.
  virtual bool CanCharge() { return true; }
  void Apply(const char* name, bool on, int64_t value);
  void AttachFX();
  void ClearFx();
  void UpdateTime();

 private:
  void Unsubscribe();
  bool subscribed_ = false;
  SkillRoomToken room_;
};

// Attack and attack speed by the holder's charge tags, with a period cut by
// its time tag.
class BuffAlone2099 : public BuffAlone2098 {
 public:
  void OnStart() override;
  void SetChargedBulletEffect() override;
  void OnDisCharged() override;
  virtual void OnBuffDisCharged() {}
  int32_t dmgMul = 40;
  int32_t attackSpeedAdd = 0;

 protected:
  void ApplyBonus(bool on) override;
};

// +50 "CritRate%" while charged.
class BuffAlone2100 : public BuffAlone2098 {
 public:
  void SetChargedBulletEffect() override;

 protected:
  void ApplyBonus(bool on) override;
};

// +500 "AttackSpeed%" while charged.
class BuffAlone2101 : public BuffAlone2098 {
 protected:
  void ApplyBonus(bool on) override;
};

// +50 "AttackValue%" while charged, only against a target above half HP.
class BuffAlone2107 : public BuffAlone2098 {
 protected:
  void ApplyBonus(bool on) override;
  bool CanCharge() override;
};
