// The fire-ball launcher thrown on critical hits and the upgrades that answer
// its messages (more, bigger, critical balls and the magma they leave), the
// fire and poison damage bonuses of the owner's hits, the poison upgrades and
// the longer circling of the ice balls.
#pragma once

#include <cstdint>

#include "entities/HitStruct.h"
#include "framework/clocks/SequencePool.h"
#include "platform/core/MathTypes.h"
#include "skills/effects/SkillAloneBase.h"

class EntityBase;
namespace GameEvents::Msgs {
class MsgOnSkillBeforeFireBall;
class MsgOnSkillAfterFireBall;
class MsgOnSkillBeforeFireBallMagma;
class MsgOnSkillBeforePoison;
class MsgOnSkillBeforePoisonArea;
class MsgOnSkillAfterPoison;
class MsgOnSkillBeforeIceBall;
class MsgOnSkillAlone2034;
}  // namespace GameEvents::Msgs

// A critical hit of the owner (not by a fire ball) throws fire balls at
// enemies in view 0.6 s later.
class SkillAlone2026 : public SkillAloneBase {
 public:
  static constexpr int32_t kFireBall = 5473;
  static constexpr int32_t kLaunchEffect = 6100022;
  ~SkillAlone2026() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

  int32_t bulletCount = 1;
  float scale = 1.0f;
  int32_t bulletId = kFireBall;
  float crit = 0;
  float damageMul = 1.5f;
  Zek::Util::SequencePool sequencePool;

 private:
  bool hooked_ = false;
  HitStruct OnMakeHitWithData(HitStruct hit, EntityBase* target);
  void Launch();
};

// Bigger, harder fire balls; a slightly bigger magma.
class SkillAlone2027 : public SkillAloneBase {
 public:
  ~SkillAlone2027() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float damageMul = 2.0f;
  float scale = 1.5f;

 private:
  void OnBeforeFireBall(GameEvents::Msgs::MsgOnSkillBeforeFireBall& message);
  void OnBeforeMagma(GameEvents::Msgs::MsgOnSkillBeforeFireBallMagma& message);
};

// Each fire ball leaves a magma bullet where it fell, 0.5 s later.
class SkillAlone2028 : public SkillAloneBase {
 public:
  static constexpr int32_t kMagma = 5475;
  ~SkillAlone2028() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float scale = 1.0f;
  int32_t bulletId = kMagma;
  float crit = 0;
  float damageMul = 0.5f;
  Zek::Util::SequencePool seqPool;

 private:
  void OnAfterFireBall(GameEvents::Msgs::MsgOnSkillAfterFireBall& message);
  void Drop(engine::Vector3 at);
};

// The owner's fire (2029) or poison (2034) damage grows by `damageAdd`.
class SkillAloneElementBonus : public SkillAloneBase {
 public:
  void OnUninstall() override;
  float damageAdd = 0;

 protected:
  void Hook(EElementType element);

 private:
  EElementType element_ = EElementType::eNone;
  bool hooked_ = false;
  HitStruct OnMakeHitWithData(HitStruct hit, EntityBase* target);
};

class SkillAlone2029 : public SkillAloneElementBonus {
 public:
  SkillAlone2029() { damageAdd = 0.8f; }
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
};

// Only one copy acts in a run.
class SkillAlone2034 : public SkillAloneElementBonus {
 public:
  SkillAlone2034() { damageAdd = 0.5f; }
  ~SkillAlone2034() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  bool marked_ = false;
  void OnMarker(GameEvents::Msgs::MsgOnSkillAlone2034& message);
};

// Fire balls always of that critical rate.
class SkillAlone2030 : public SkillAloneBase {
 public:
  ~SkillAlone2030() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float crit = 1.0f;

 private:
  void OnBeforeFireBall(GameEvents::Msgs::MsgOnSkillBeforeFireBall& message);
};

// That many fire balls in a launch.
class SkillAlone2031 : public SkillAloneBase {
 public:
  ~SkillAlone2031() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  int32_t count = 3;

 private:
  void OnBeforeFireBall(GameEvents::Msgs::MsgOnSkillBeforeFireBall& message);
};

// Wider poison; answers the poison messages only when no one answers them.
class SkillAlone2032 : public SkillAloneBase {
 public:
  ~SkillAlone2032() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float scale = 1.5f;

 private:
  bool hooked_ = false;
  void OnBeforePoison(GameEvents::Msgs::MsgOnSkillBeforePoison& message);
  void OnBeforePoisonArea(GameEvents::Msgs::MsgOnSkillBeforePoisonArea& message);
};

// A poison area (bullet 5477) at every poison drop reported.
class SkillAlone2033 : public SkillAloneBase {
 public:
  static constexpr int32_t kPoisonArea = 5477;
  ~SkillAlone2033() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  int32_t bulletId = kPoisonArea;
  float scale = 1.0f;
  float crit = 0;
  float damageMul = 0.5f;

 private:
  bool hooked_ = false;
  void OnAfterPoison(GameEvents::Msgs::MsgOnSkillAfterPoison& message);
};

// Two poison drops; the poison rain (buff 2173) already running checks 1 s
// less often.
class SkillAlone2035 : public SkillAloneBase {
 public:
  static constexpr int32_t kPoisonRain = 2173;
  ~SkillAlone2035() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;

 private:
  bool hooked_ = false;
  void OnBeforePoison(GameEvents::Msgs::MsgOnSkillBeforePoison& message);
};

// The ice balls circle `durationAdd` seconds longer (per copy).
class SkillAlone2037 : public SkillAloneBase {
 public:
  ~SkillAlone2037() override;
  using SkillAloneBase::OnInstall;
  void OnInstall() override;
  void OnUninstall() override;
  float durationAdd = 1.0f;

 private:
  void OnBeforeIceBall(GameEvents::Msgs::MsgOnSkillBeforeIceBall& message);
};
