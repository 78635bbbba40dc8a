// The match-defence score panel: the match time, both names and scores and
// a tug-of-war bar split by the two scores, with the leader's name pulsing.
// BattleMatchDefenceTime_DeadCtrl is the revive countdown of the match's
// battle panel: ten seconds on the unscaled clock with the game paused, then
// the hero revives.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "framework/clocks/SequencePool.h"
#include "platform/core/Component.h"
#include "platform/tween/Sequence.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class BattleMatchDefenceTime_InfoCtrl;

class BattleMatchDefenceTime_ConditionCtrl : public engine::Component {
 public:
  static constexpr float kLeaderScale = 1.35f;
  static constexpr float kPulseScale = 1.5f;
  static constexpr float kPulseSeconds = 0.1f;

  void Awake() override;
  void OnDestroy() override { KillSeq(); }

  void SetTime(int32_t seconds);
  void SetMeName(const std::string& name);
  void SetOtherName(const std::string& name);
  void SetMeScore(int32_t score);
  void SetOtherScore(int32_t score);
  bool isWin() const { return score_me > score_other; }
  // Passes news of the opponent to the info line, when there is one.
  void ShowInfo(const std::string& eventName, const std::any& body);
  void KillSeq();
  // Whether the leader's name pulses now.
  bool Pulsing() const { return seq_name && seq_name->IsActive(); }

  engine::Text* Text_Time = nullptr;
  engine::Text* Text_Me_Name = nullptr;
  engine::Text* Text_Me_Score = nullptr;
  engine::Text* Text_Other_Name = nullptr;
  engine::Text* Text_Other_Score = nullptr;
  engine::RectTransform* Progress_BG = nullptr;
  engine::RectTransform* Progress_Me = nullptr;
  engine::RectTransform* Progress_Other = nullptr;
  engine::RectTransform* Progress_Light = nullptr;
  BattleMatchDefenceTime_InfoCtrl* mInfoCtrl = nullptr;
  float allwidth = 0;
  float height = 0;
  int32_t score_me = 0;
  int32_t score_other = 0;
  engine::Transform* t_name = nullptr;
  engine::SequencePtr seq_name;

 private:
  void update_progress();
  void Lead(engine::Transform* leader);
};

class BattleMatchDefenceTime_DeadCtrl : public engine::Component {
 public:
  static constexpr int32_t kReviveSeconds = 10;

  void Awake() override;
  void OnDestroy() override { KillSequence(); }
  // Starts the countdown (stopping a running one); `callback` runs at its end.
  void SetTime(int32_t seconds, std::function<void()> callback);
  void SetTime(int32_t seconds);
  void Show(bool show);
  void KillSequence() { mPool.Clear(); }
  void Deinit() { KillSequence(); }
  void OnLanguageChange();

  engine::GameObject* child = nullptr;
  engine::Text* Text_DeadContent = nullptr;
  engine::Text* Text_DeadTime = nullptr;
  int32_t mTime = 0;
  int32_t mCurrentTime = 0;
  std::function<void()> mCallback;

 private:
  Zek::Util::SequencePool mPool;
};
