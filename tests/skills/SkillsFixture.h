// Skills tests start from an empty engine with a fresh clock, a seeded
// random, the fixture tables (buff, skill and effect rows) and entities made
// from a plain template whose body counts its element looks. Buff hits and
// reports are recorded in order; effect objects (from the run's real pools
// and the fixture's effect templates), thunder lines and sounds are read
// from the scene.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "entities/BodyMaskBase.h"
#include "entities/EElementType.h"
#include "entities/EntityBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class BuffCtrl;
class SoundManager;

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
  // Effect objects of that path in use (handed out by the battle's pools and
  // not given back).
  static int Live(std::string_view path);
  // The thunder lines shown, as (from, to), sorted.
  static std::vector<std::pair<EntityBase*, EntityBase*>> Lines();
  // The thunder sounds (5000010) playing.
  static int ThunderSounds();
  static constexpr std::string_view kThunderSoundPath = "battle_thunder";
  // Takes every effect and sound shown so far off the scene.
  static void ClearShown();

  std::vector<Hit> hits;
  ReleaseManager* release = nullptr;
  std::vector<std::string> reports;
  SoundManager* sound = nullptr;
};

}  // namespace skilltest
