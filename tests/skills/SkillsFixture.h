// Skills tests start from an empty engine with a fresh clock, a seeded
// random, the fixture tables (buff, skill and effect rows) and entities made
// from a plain template whose body counts its element looks. Buff hits,
// reports, effect objects, thunder lines and sounds are recorded in order.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "entities/BodyMaskBase.h"
#include "entities/EElementType.h"
#include "entities/EntityBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class BuffCtrl;

#include "battle/ReleaseManager.h"

namespace skilltest {

// A body that counts the element looks laid on it.
class SkillsTestBody : public BodyMaskBase {
 public:
  void AddElement(EElementType e) override { ++looks[e]; }
  void RemoveElement(EElementType e) override { --looks[e]; }
  std::map<EElementType, int> looks;
};

struct Hit {
  EntityBase* target = nullptr;
  EntityBase* source = nullptr;
  int64_t value = 0;
  EElementType element = EElementType::eNone;
  int32_t buffId = 0;
};

class SkillsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A live entity of that character row (1001 hero row, 3002 soldier, 5018
  // boss row), with `attack` as its attack count.
  EntityBase* Make(int32_t charId = 3002, int64_t attack = 100);
  static void Steps(int n);
  // Steps whole frames until `seconds` of battle clock have passed.
  static void StepSeconds(float seconds);
  static float Now();
  static BuffCtrl* Buffs(EntityBase* e);
  static void Send(EntityBase* target, int32_t buffId, EntityBase* source = nullptr, std::vector<float> args = {});
  static void Remove(EntityBase* target, int32_t buffId);
  static SkillsTestBody* Body(EntityBase* e);
  // Hits recorded on that target.
  std::vector<int64_t> HitsOn(EntityBase* target) const;
  int Reports(const std::string& part) const;

  std::vector<Hit> hits;
  ReleaseManager* release = nullptr;
  std::vector<std::string> reports;
  std::vector<std::string> effects;  // "get <path>" / "cache <path>"
  std::vector<std::pair<EntityBase*, EntityBase*>> lines;
  std::vector<int32_t> sounds;
  std::vector<std::pair<EntityBase*, int32_t>> played;  // effects played at entities
};

}  // namespace skilltest
