// The match-making panel of the match mode: the Match button, its caption
// ("匹配" idle, "取消匹配" while matching) and the node shown while a match
// is sought. Matching itself happens outside the game.
#pragma once

#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class ButtonCtrl;

class MatchDefenceTimeUICtrl : public MediatorCtrlBase {
 public:
  static constexpr float kButtonHeightShare = 0.23f;

  void OnInit() override;
  void OnOpen() override { StopMatch(); }
  void OnClose() override {}
  void OnLanguageChange() override {}

  void InitUI() {}
  void StartMatch();
  void StopMatch();

  ButtonCtrl* Button_Match = nullptr;
  engine::Text* Text_Match = nullptr;
  engine::GameObject* match_obj = nullptr;
};
