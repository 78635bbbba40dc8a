// EntityBossBase and the numbered bosses: a boss's death gives the living
// hero buff 2172; some bosses start facing a random diagonal, start a split
// family, and report a boss-bar total that counts the monsters they turn
// into.
#pragma once

#include "entities/EntityMonsterBase.h"

class EntityBossBase : public EntityMonsterBase {
 public:
  static constexpr int32_t kBossKillBuff = 2172;
  EntityBossBase() { ClassName = "EntityBossBase"; }
  void OnDeadBefore() override;

 protected:
  // Faces 45 + 90 k degrees, k uniform in 0..3.
  void FaceRandomDiagonal();
  // Own maximum HP plus count × the mode's maximum HP of each id.
  int64_t OwnPlus(std::initializer_list<std::pair<int32_t, int32_t>> parts);
};

class EntityBoss5004 : public EntityBossBase {
 public:
  EntityBoss5004() { ClassName = "EntityBoss5004"; }
  void OnInit() override;
  void InitAfter() { FaceRandomDiagonal(); }
  std::optional<int64_t> GetBossHP() override;
};

class EntityBoss5008 : public EntityBossBase {
 public:
  EntityBoss5008() { ClassName = "EntityBoss5008"; }
};

class EntityBoss5014 : public EntityBossBase {
 public:
  EntityBoss5014() { ClassName = "EntityBoss5014"; }
  void OnInit() override;
  void InitAfter() { FaceRandomDiagonal(); }
  std::optional<int64_t> GetBossHP() override;
};

class EntityBoss5018 : public EntityBossBase {
 public:
  EntityBoss5018() { ClassName = "EntityBoss5018"; }
  void OnInit() override;
  void InitAfter() {}
  std::optional<int64_t> GetBossHP() override;
};

class EntityBoss5021 : public EntityBossBase {
 public:
  EntityBoss5021() { ClassName = "EntityBoss5021"; }
};

class EntityBoss5023 : public EntityBossBase {
 public:
  EntityBoss5023() { ClassName = "EntityBoss5023"; }
};

class EntityBoss5027 : public EntityBossBase {
 public:
  EntityBoss5027() { ClassName = "EntityBoss5027"; }
  void OnInit() override;
  std::optional<int64_t> GetBossHP() override;
};
