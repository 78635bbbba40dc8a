// Entity tests start from an empty engine with a fresh clock and driver, no
// pause, a seeded random, the entity link at its defaults, the fixture tables
// and the fixture object templates. A recording entity kind, body, hit
// reaction, animator and move and aim controllers write what they are asked
// to do into one shared list, in order.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityCtrlBase.h"
#include "entities/EntityParts.h"
#include "entities/HitEditBase.h"
#include "entities/HitStruct.h"
#include "platform/core/Log.h"

namespace entitytest {

// What the recording parts were asked, in order.
std::vector<std::string>& Record();
bool Recorded(const std::string& entry);
int IndexOf(const std::string& entry);

// Serves the fixture tables and points the resources at the fixture content.
void UseFixtureContent();

class RecordingEntity : public EntityBase {
 public:
  RecordingEntity() { ClassName = "RecordingEntity"; }

  void OnInitBefore() override;
  void InitCharacter() override;
  // The animation front end the entity made for itself is swapped for this
  // one, so that tests read the events it is sent (a recording one unless a
  // test says otherwise).
  static inline std::function<std::unique_ptr<EntityAnimator>()> makeAnimator;
  void CreateHP() override;
  void OnCreateModel() override;
  void OnInit() override;
  void InitBossHP() override;
  void StartInit() override;
  void UpdateChallengeValue() override;
  void SetCollider(bool enable) override;
  void UpdateProcess(float delta) override;
  void UpdateFixed() override;
  void OnDeadBefore() override;
  void OnDeInitLogic() override;
  void OnDeInit() override;
  void ApplyHit(const HitStruct& hit) override;
  // Records "AddSkillAuto <id>", then installs the innate skill.
  void AddSkillAuto(int32_t skillId) override;

  // The protected halves of the tear-down, for the tests.
  void TearDownLogic() { DeInitLogic(); }
  void TearDownBody(bool effect) { DeInitMesh(effect); }

  int steps = 0;
  int64_t lastHit = 0;
  // Every hit it was sent, in order.
  std::vector<HitStruct> hits;
  // The heals it was sent, in order.
  std::vector<int64_t> recovered;
  // Throws from OnInit while set (a kind whose initialisation fails).
  static inline bool throwInOnInit = false;
};

class RecordingHitEdit : public HitEditBase {
 public:
  void Init(EntityBase* entity) override;
  void DeInit() override;
};

class RecordingBody : public BodyMaskBase {
 public:
  void SetEntity(EntityBase* entity) override;
  void DeInit() override;
  void CacheEffect() override;
};

class RecordingAnimator : public EntityAnimator {
 public:
  void Init(EntityBase& entity) override;
  void DeInit() override;
  void SendEvent(std::string_view state) override;
  void DizzyEnd() override;
};

class RecordingMove : public EntityMoveControl {
 public:
  void Start() override;
  void DeInit() override;
  void ResetRigidBody() override;
};

class RecordingAttack : public EntityAttackControl {
 public:
  void Start() override;
  void DeInit() override;
};

class RecordingWeapon : public EntityWeapon {
 public:
  void UnInstall() override;
};

// A controller that records every command it gets, and may act on it.
class ProbeCtrl : public EntityCtrlBase {
 public:
  void ExcuteCommend(EBattleAction id, const BattleCommandData& payload) override;
  std::string_view TypeName() const override { return "ProbeCtrl"; }
  void OnRemove() override;
  std::string tag = "probe";
  std::function<void(ProbeCtrl&, EBattleAction)> onCommand;
  // Every hit that reached the entity as a command, in order.
  std::vector<HitStruct> hits;
};

// The run's challenge, for the life of the object, is one that forbids
// healing.
class NoHealChallenge {
 public:
  NoHealChallenge();
  ~NoHealChallenge();
  NoHealChallenge(const NoHealChallenge&) = delete;
  NoHealChallenge& operator=(const NoHealChallenge&) = delete;
};

// A controller that records the buffs sent to its entity: their ids, and
// "buff <id>" in the record.
class BuffRecorder : public EntityCtrlBase {
 public:
  void ExcuteCommend(EBattleAction id, const BattleCommandData& payload) override;
  std::string_view TypeName() const override { return "BuffRecorder"; }
  std::vector<int32_t> buffs;
  // The arguments sent with each (empty for none).
  std::vector<std::vector<float>> args;
};

// A controller that throws from its command and its update.
class ThrowingCtrl : public EntityCtrlBase {
 public:
  void OnStart(std::vector<EBattleAction>&) override { SetUseUpdate(); }
  void ExcuteCommend(EBattleAction id, const BattleCommandData& payload) override;
  void OnUpdate(float delta) override;
  std::string_view TypeName() const override { return "ThrowingCtrl"; }
};

class EntitiesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  static void Steps(int n);
  // Error lines written since SetUp that contain `part`.
  int Errors(const std::string& part) const;
  std::vector<std::string> errors;

 private:
  int logId_ = 0;
};

}  // namespace entitytest
