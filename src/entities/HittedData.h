// How a target takes one hit (its reaction record) and what a bullet keeps of
// the first hit of a sweep so that the further targets of the same sweep
// replay it instead of computing it again.
#pragma once

#include <cstdint>

#include "entities/HitStruct.h"
#include "platform/core/MathTypes.h"

enum class EHittedType : int32_t { eInvincible = 0, eNormal = 1, eDefence = 2 };

struct HittedData {
  HittedData() = default;
  explicit HittedData(engine::Vector3 angle) : bodyAngle(angle) {}

  EHittedType type = EHittedType::eNormal;
  float hitratio = 1;   // factor on a bullet's value before defence
  float backtatio = 1;  // knock-back ratio
  BulletBase* bullet = nullptr;
  engine::Vector3 bodyAngle;  // direction used without a bullet
  HitType hittype = HitType::Normal;

  // The bullet's yaw when a bullet is set, else the body angle's y, else 0.
  float angle() const;
  void SetBullet(BulletBase* b) { bullet = b; }
  void AddBackRatio(float ratio) { backtatio *= ratio; }
  bool GetCanHitted() const { return type != EHittedType::eInvincible; }
  bool GetPlayHitted() const { return type != EHittedType::eDefence; }
};

// The first hit of a sweep as a bullet keeps it, per weapon id.
struct HitCacheStruct {
  HittedData hittedData;
  HitStruct data;
  bool IsSetHitted = false;
  bool IsAddHittedCount = false;
  bool IsSendHit_Rebound = false;
  bool IsCreateHPChanger = false;
  bool IsOnLight45 = false;
  int32_t hittedEffectId = 0;
  float negAngle = 0;
};
