// AI tests start from an empty engine with a fresh clock and driver, a
// seeded random, the entity and AI links at their defaults and a small
// table of characters. Entities are bare: a scene object with the entity
// component, live numbers, the real aim controller and a recording
// animator and weapon; a hero stands as everyone's target.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ai/AIBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityParts.h"
#include "platform/core/ClassRegistry.h"
#include "support/ReplacedMoves.h"

class EntityMonsterBase;
class MapCreator;
class ReleaseManager;

namespace aitest {

// What the recording parts were asked, in order.
std::vector<std::string>& Record();
int Count(const std::string& entry);

class RecAnimator : public EntityAnimator {
 public:
  void Init(EntityBase&) override {}
  void DeInit() override {}
  void SendEvent(std::string_view state) override;
  void SetString(std::string_view name, std::string_view value) override;
  bool IsCurrentState(std::string_view state) const override { return attacking && state == "AttackPrev"; }
  float GetAnimationTime(std::string_view state) const override { return state == "Call" ? callTime : 0.0f; }
  bool attacking = false;
  float callTime = 1.0f;
};

class RecWeapon : public EntityWeapon {
 public:
  void Init(EntityBase&, int32_t id) override;
  void UnInstall() override {}
  void AttackJoyTouchDown() override;
  void AttackJoyTouchUp() override;
};

// An AI whose list is built by a function set before it starts.
class ScriptAI : public AIBase {
 public:
  std::function<void(ScriptAI&)> build;
  std::function<void(ScriptAI&)> deinit;
  int builds = 0;
  float prevSpeed = 0, endSpeed = 0;  // what the speed brackets added
  using AIBase::GetActionWait;
  using AIBase::Make;
  void ChangeAttackSpeeds(float prev, float end) override {
    prevSpeed += prev;
    endSpeed += end;
  }

 protected:
  void OnInit() override {
    ++builds;
    if (build) build(*this);
  }
  void OnAIDeInit() override {
    if (deinit) deinit(*this);
  }
};

class AITest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A bare entity of the character id at (x, 0, z).
  EntityBase* MakeEntity(int32_t id, float x = 0, float z = 0, EntityType type = EntityType::Soldier);
  // The AI bound to the entity and started.
  template <class T = ScriptAI>
  T* Start(EntityBase* e, std::function<void(T&)> prepare = {}) {
    auto ai = std::make_unique<T>();
    T* raw = ai.get();
    if (prepare) prepare(*raw);
    raw->SetEntity(e);
    raw->Init(false);
    ais_.push_back(std::move(ai));
    return raw;
  }
  ScriptAI* Script(EntityBase* e, std::function<void(ScriptAI&)> build);
  static void Steps(int n);
  // Ends every AI started so far (between the cases of a table).
  void StopAll();
  static RecAnimator* Anim(EntityBase* e) { return static_cast<RecAnimator*>(e->m_AniCtrl.get()); }
  // Every move class of the game, and every one its AIs name that it does
  // not make yet, makes the move `make` gives for its name until the test
  // ends.
  void ReplaceMoves(ReplacedMoves::Make make) { moves_.Replace(std::move(make), UnbuiltMoves()); }
  static const std::vector<std::string>& UnbuiltMoves() {
    static const std::vector<std::string> names = {
        "AIMove1083", "AIMove1084", "AIMove1122", "AIMove1302", "AIMove1306", "AIMove1312",       "AIMove1313",
        "AIMove1314", "AIMove1315", "AIMove1316", "AIMove1317", "AIMove3046", "AIMovePartner1001"};
    return names;
  }
  // The battle's release holder with its effect and bullet pools (one per
  // test), the effects and bullets drawn from the fixture's rows and plain
  // templates in a scratch content folder.
  ReleaseManager* MakeBattle();
  // The battle (as MakeBattle) in an open room of size x size cells around
  // the origin; its map builder.
  MapCreator& MakeOpenRoom(int size = 11);
  // Monsters of these ids can be summoned, split off and spawned through the
  // battle's map builder (MakeBattle): a plain monster template each in the
  // scratch content. They stand with a quiet script AI until the test ends,
  // which notes each one in `summoned` as it starts.
  void Summonable(const std::vector<int32_t>& ids);
  struct Summoned {
    int32_t id;
    engine::Vector3 spot;
    float at;  // the driver's time when it started
  };
  std::vector<Summoned> summoned;
  // The monsters the map builder made so far, in the order they were made.
  static std::vector<EntityMonsterBase*> Made();
  // The quarter of the room a point lies in (0 upper left, 1 upper right,
  // 2 lower left, 3 lower right).
  static int QuarterOf(const MapCreator& map, engine::Vector3 p);
  // A bullet the AIs fired: its id, heading in [0, 360) to the hundredth,
  // the game time it was read and where it started.
  struct Fired {
    int32_t id;
    float heading;
    float at;
    engine::Vector3 from;
  };
  // Reads the shared pool's bullets made since the last read into `fired`.
  void Watch();
  // Steps one frame at a time, reading the bullets after each.
  void StepsWatching(int n);
  std::vector<Fired> fired;
  // The scene objects of an effect path now shown (taken and not given back).
  static int Shown(const std::string& path);
  // Warning and error lines since SetUp that contain `part`.
  int Reports(const std::string& part) const;

  EntityBase* hero = nullptr;
  std::vector<std::string> reports;

 private:
  std::vector<engine::Ref<engine::GameObject>> objects_;
  std::vector<std::unique_ptr<AIBase>> ais_;
  int logId_ = 0;
  // The game's numbered weapons, stood in for by the recording weapon while
  // a test runs and put back after it.
  std::map<std::string, engine::ClassRegistry<EntityWeapon>::Factory> weapons_;
  // The game's AIs of the summonable ids, put back after the test.
  std::map<std::string, engine::ClassRegistry<AIBase>::Factory> ais_replaced_;
  ReplacedMoves moves_;
  std::filesystem::path contentRoot_;
  bool rootChanged_ = false;
  ReleaseManager* battle_ = nullptr;
  uint64_t lastBullet_ = 0;
};

}  // namespace aitest
