// The rules of an activity challenge: made by class name ("ChallengeMode" +
// the number of the activity's first argument) from the class registry,
// initialised with its activity row (which also makes its extra conditions,
// "ChallengeCondition" + id, from the further arguments), started when the
// battle window opens and de-initialised when the run's challenge ends. The
// flags answer the plain rules (heal, drop experience, attack, no bomberman,
// no hidden monsters) until a condition changes them. A challenge is decided
// once: its first success or failure sets the run's win flag and opens the
// game-over window; later outcomes are ignored.
#pragma once

#include <any>
#include <cfloat>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/clocks/SequencePool.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "tables/generated/Stage_Level_activity.h"

namespace engine {
class Text;
}
class ChallengeConditionBase;

class ChallengeModeBase {
 public:
  using Registry = engine::ClassRegistry<ChallengeModeBase>;
  enum class Outcome { eNone, eSuccess, eFailure };

  ChallengeModeBase();
  virtual ~ChallengeModeBase();

  // Parses the arguments, makes the conditions, then OnInit.
  void Init(const TableTool::Stage_Level_activity& row);
  // OnStart, then every condition's start in list order.
  void Start();
  // Sets the UI parent; a started mode finds its widgets under the new one.
  void SetUIParent(engine::Transform* parent);
  void SendEvent(const std::string& name, const std::any& body) { OnSendEvent(name, body); }
  std::any GetEvent(const std::string& name) { return OnGetEvent(name); }
  void MonsterDead() { OnMonsterDead(); }
  std::string GetSuccessString() { return OnGetSuccessString(); }
  std::vector<std::string> GetConditions() const;
  // A condition's result changed: any failed condition fails the
  // challenge; all satisfied succeed it; no conditions, nothing.
  void CheckCondition();
  void OnSuccess() { Decide(true); }
  void OnFailure() { Decide(false); }
  void InitRewards();
  // Grants a gold reward once per challenge; other rewards are not granted here.
  void GetRewards();
  void SetMonsterHide(float range) {
    bMonsterHide = true;
    mHideRange = range;
  }
  bool GetMonsterHide() const { return bMonsterHide; }
  float GetMonsterHideRange() const { return mHideRange; }
  // The conditions' stop in list order, the list emptied, then OnDeInit.
  void DeInit();

  Outcome Decided() const { return outcome_; }
  const std::vector<std::unique_ptr<ChallengeConditionBase>>& Conditions() const { return mConditions; }

  // Parses a whole decimal integer (no sign but '-', no spaces, no rest).
  static std::optional<int32_t> ParseInt(std::string_view text);
  // The pieces of `text` between `sep`s, empty ones included.
  static std::vector<std::string> Split(const std::string& text, char sep);
  // Reports a problem of the challenge under `name` (the log and the error
  // report).
  static void Report(std::string_view name, std::string_view message);

  int32_t ID = 0;
  TableTool::Stage_Level_activity mActivity;
  std::optional<std::string> mData;
  engine::Ref<engine::Transform> mParent;  // the challenge's UI parent; null once it is gone
  int32_t rewardtype = 0;
  int32_t rewardid = 0;
  int32_t rewardcount = 0;
  bool bMonsterHide = false;
  float mHideRange = FLT_MAX;
  bool RecoverHP = true;
  bool DropExp = true;
  bool AttackEnable = true;
  bool BombermanEnable = false;
  float BombermanTime = 0.5f;

 protected:
  virtual void OnStart() = 0;
  virtual void OnSendEvent(const std::string& /*name*/, const std::any& /*body*/) {}
  virtual std::any OnGetEvent(const std::string& /*name*/) { return {}; }
  virtual void OnInit() = 0;
  virtual void OnDeInit() = 0;
  virtual std::string OnGetSuccessString() = 0;
  virtual void OnMonsterDead() {}
  // The UI parent changed after the start: find the widgets again.
  virtual void OnUIParent() {}

  // A countdown of `repeats` one-second steps, on the scaled clock unless
  // `unscaled`; `step` runs after each second. Killed by KillCountdown.
  void StartCountdown(int32_t repeats, bool unscaled, std::function<void()> step);
  void KillCountdown() { countdown_.Clear(); }
  // The mode's delayed actions (scaled clock), killed with the mode.
  Zek::Util::SequencePool& Pool() { return pool_; }
  // The text widget at `path` under the UI parent, or none (reported under
  // `reportName`).
  engine::Text* FindText(std::string_view path, std::string_view reportName) const;

 private:
  void Decide(bool win);

  std::vector<std::unique_ptr<ChallengeConditionBase>> mConditions;
  Zek::Util::SequencePool countdown_;
  Zek::Util::SequencePool pool_;
  Outcome outcome_ = Outcome::eNone;
  bool rewardClaimed_ = false;
  bool started_ = false;
};

// Registers a challenge mode or condition class under its own name.
#define CHALLENGE_REGISTER(Base, Class)                                               \
  namespace {                                                                         \
  const bool Class##_registered = Base::Registry::Instance().Register<Class>(#Class); \
  }
