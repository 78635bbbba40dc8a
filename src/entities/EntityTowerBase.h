// EntityTowerBase and the towers 8001 to 8005: called entities driven by
// their AI, kept in the registry's tower list, with their collider counter
// lowered, no HP bar and facing yaw 0 from the start.
#pragma once

#include "entities/EntityCallBase.h"

class EntityTowerBase : public EntityCallBase {
 public:
  EntityTowerBase() { ClassName = "EntityTowerBase"; }
  void OnInit() override;
  void OnCreateModel() override;
  void UpdateProcess(float delta) override;
  void UpdateFixed() override;
  std::optional<int64_t> GetBossHP() override;
};

class EntityTower8001 : public EntityTowerBase {};
class EntityTower8002 : public EntityTowerBase {};
class EntityTower8003 : public EntityTowerBase {};
class EntityTower8004 : public EntityTowerBase {};
class EntityTower8005 : public EntityTowerBase {};
