// The numbered soldiers: monsters of the base with one small twist each (a
// start effect, a split family, a front guard while walking, a fixed
// facing, a weapon, a scaled turning node, a fire look and a buff on contact,
// two bullets on each accepted hit).
#pragma once

#include "entities/EntityMonsterBase.h"
#include "entities/EntityMonsterStrenghBase.h"

class EntitySoldier3002 : public EntityMonsterBase {
 public:
  void StartInit() override;
};
class EntitySoldier3005 : public EntityMonsterBase {};
class EntitySoldier3032 : public EntityMonsterBase {};
class EntitySoldier3016 : public EntityMonsterBase {};
class EntitySoldier3037 : public EntityMonsterBase {};
class EntitySoldier3072 : public EntityMonsterBase {};
class EntitySoldier3082 : public EntityMonsterBase {};
class EntitySoldier3089 : public EntityMonsterBase {
 public:
  // Faces a random diagonal at once; nothing calls it.
  void InitAfter();
};
class EntitySoldier3019 : public EntityMonsterBase {
 public:
  void StartInit() override;
};
class EntitySoldier3020 : public EntityMonsterBase {
 public:
  void StartInit() override;
};
// Guards its face while it walks.
class EntitySoldier3039 : public EntityMonsterBase {
 public:
  HittedData OnHittedData(const HittedData& data, bool bulletthrough, float bulletangle) override;
};
class EntitySoldier3041 : public EntityMonsterBase {
 public:
  void OnInit() override;
};
class EntitySoldier3054 : public EntityMonsterBase {
 public:
  void StartInit() override;
};
class EntitySoldier3058 : public EntityMonsterBase {
 public:
  void StartInit() override;
  engine::Vector3 localScale{6, 6, 6};
};
class EntitySoldier3079 : public EntityMonsterBase {
 public:
  static constexpr int32_t kContactBuff = 2004;
  void StartInit() override;
  void OnHitEntity(EntityBase* e) override;
};
class EntitySoldier3086 : public EntityMonsterBase {
 public:
  bool SetHitted(const HittedData& data) override;
};
class EntitySoldier3113 : public EntityMonsterStrenghBase {
 public:
  void StartInit() override;
};
