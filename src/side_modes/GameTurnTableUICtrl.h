// The lucky wheel window of a chapter run (window 12): it pauses the battle,
// fills its wheel with rewards drawn for the hero (two sizes of experience,
// the fixed HP skill, a level-up skill and an event skill), lets the player
// spin once (extra spins included), then slides aside to show the ad wheel
// panel and the close button. Closing resumes the battle and tells the room
// sequencer which kind was won.
#pragma once

#include <string>
#include <vector>

#include "framework/clocks/SequencePool.h"
#include "side_modes/GameTurnTableCtrl.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine
class AdTurnTableCtrl;
class ButtonCtrl;

class GameTurnTableMediator : public MediatorBase {
 public:
  GameTurnTableMediator() : MediatorBase("GameTurnTableUIPanel") {}
};

class GameTurnTableUICtrl : public MediatorCtrlBase {
 public:
  static constexpr int32_t kHPAddSkill = 1100001;
  static constexpr int32_t kOpenSound = 1000004;
  static constexpr int32_t kMaxRedraws = 100;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  // False (reported) when the hero or its level's experience row is missing.
  bool InitUI();
  static bool GetRerandom(int32_t skillId);
  static bool ContainsArrow(const std::vector<std::string>& attributes);

  engine::Transform* gameturnparent = nullptr;
  ButtonCtrl* Button_Start = nullptr;
  GameTurnTableCtrl* mTurnCtrl = nullptr;
  engine::Text* Text_Title = nullptr;
  engine::Text* Text_Start = nullptr;
  AdTurnTableCtrl* mAdTurnCtrl = nullptr;
  TurnTableType resultType = TurnTableType::eInvalid;
  Zek::Util::SequencePool mSeqPool;
  float adx = 0;
  bool show_currency = false;

 private:
  void OnClickStart();
  void OnTurnEnd(const std::shared_ptr<TurnTableData>& data);
  void CloseUnpaid();
  bool initialised_ = false;
};
