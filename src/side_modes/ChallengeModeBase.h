// The rules of an activity challenge: made by class name ("ChallengeMode" +
// the number of the activity's first argument) from the class registry,
// initialised with its activity row, started when the battle window opens
// and de-initialised when the run's challenge ends. The base answers the
// plain rules (heal, drop experience, attack, no bomberman, no hidden
// monsters); each challenge overrides what it changes.
#pragma once

#include <any>
#include <cfloat>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "tables/generated/Stage_Level_activity.h"

class ChallengeModeBase {
 public:
  using Registry = engine::ClassRegistry<ChallengeModeBase>;
  virtual ~ChallengeModeBase() = default;

  virtual void Init(const TableTool::Stage_Level_activity& row) { activity = row; }
  virtual void Start() {}
  virtual void DeInit() {}
  virtual std::any GetEvent(const std::string& /*name*/) { return {}; }
  virtual void SendEvent(const std::string& /*name*/, const std::any& /*body*/) {}
  virtual std::string GetSuccessString() { return {}; }
  virtual std::vector<std::string> GetConditions() { return {}; }
  virtual void MonsterDead() {}
  virtual void GetRewards() {}

  bool RecoverHP = true;
  bool DropExp = true;
  bool AttackEnable = true;
  bool BombermanEnable = false;
  float BombermanTime = 0.5f;
  bool bMonsterHide = false;
  float mHideRange = FLT_MAX;
  engine::Ref<engine::Transform> mParent;  // the challenge's UI parent; null once it is gone
  TableTool::Stage_Level_activity activity;
};
