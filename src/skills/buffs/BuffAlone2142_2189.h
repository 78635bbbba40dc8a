// Charged thunder: buffs that charge their holder on a timer and spend the
// charge on its next shot, as a volley of chaining thunder balls at its
// target, as a thunder buff laid at its next hit, or as one charged attack
// after which the buff ends.
#pragma once

#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "skills/SkillRoomToken.h"
#include "skills/buffs/BuffAlone2098_2107.h"
#include "skills/buffs/BuffAloneBase.h"

// A volley of thunder balls (bullet 5485) at the holder's target, fired by
// its first shot after a charge; a refused volley keeps the charge.
class BuffAlone2175 : public BuffAloneBase {
 public:
  ~BuffAlone2175() override;
  void OnStart() override;
  void OnRemove() override;
  void ExcuteBuff(const BuffData& data) override;
  void OnAttack();
  virtual void OnGotoNextRoom();
  virtual void AttachFX();
  virtual void ClearFx();
  bool CreateBullets();

  int32_t bulletId = 5485;
  float crit = 0;
  bool isSplitMode = false;
  float damageMul = 0.8f;
  bool isDamageAttenuate = false;
  int32_t bulletCount = 1;
  engine::SequencePtr seq;
  static engine::Ref<engine::GameObject> fxCharge;  // one for the class
  bool isCharged = false;
  int32_t fxId = 4000030;

 protected:
  // The charge effect of this class.
  virtual engine::Ref<engine::GameObject>& SharedFx() { return fxCharge; }
  virtual bool LogsSteps() const { return true; }
  void Subscribe();
  void Unsubscribe();

 private:
  bool subscribed_ = false;
  SkillRoomToken room_;
};

// As 2175 at full attack, with the hero's ball-count tag, ending at the next
// room change.
class BuffAlone2189 : public BuffAlone2175 {
 public:
  BuffAlone2189() { damageMul = 1; }
  void OnStart() override;
  void OnRemove() override { Clear(); }
  void Clear();
  void OnGotoNextRoom() override;
  static engine::Ref<engine::GameObject> fxCharge2189;

 protected:
  engine::Ref<engine::GameObject>& SharedFx() override { return fxCharge2189; }
  bool LogsSteps() const override { return false; }
};

// A charge that lays a thunder buff on the holder's target at its next hit.
class BuffAlone2142 : public BuffAlone2098 {
 public:
  ~BuffAlone2142() override;
  void OnCharged() override;
  void OnDisCharged() override;
  void OnHitted();
  // Also drops a hit handler still waiting, which would outlive the buff.
  void OnRemove() override;
  bool regEvent = false;
};

// One charged attack: its first discharge ends the buff.
class BuffAlone2184 : public BuffAlone2099 {
 public:
  void OnBuffDisCharged() override;
};
