// The skill choice window (window 11): three reels that spin and land, each
// on one skill of the nine offered; a tap on a reel takes its skill. Play is
// paused while it is open, and the offer is kept in the run snapshot so that
// a resumed run offers the same skills.
#pragma once

#include <array>
#include <vector>

#include "ui/screens/ChooseSkillOneCtrl.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"
#include "ui/window/WindowProxies.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

class ChooseSkillModuleMediator : public MediatorBase {
 public:
  ChooseSkillModuleMediator() : MediatorBase("ChooseSkillUIPanel") {}

 protected:
  std::vector<std::string> OnListNotificationInterests() override {
    return {"BATTLE_CHOOSESKILL_ACTION_END", "BATTLE_CHOOSESKILL_SKILL_CHOOSE"};
  }
};

class ChooseSkillUICtrl : public MediatorCtrlBase {
 public:
  static constexpr int kBaseSteps = 10;
  static constexpr int kStepsPerReel = 5;

  // The nine symbols' skills from a draw: a small pool may give fewer than
  // nine, and an empty slot would show no icon and land on no skill, so the
  // draw repeats in order to fill them, and the second and third reels'
  // landings (slots 4 and 8) take skills no earlier reel offers where the
  // draw has them.
  static std::vector<int32_t> FillNine(std::vector<int32_t> drawn);

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void OnHandleNotification(const Notification& notification) override;

  engine::GameObject* cantclickObj = nullptr;
  std::array<engine::Text*, 3> skillnameList{};
  engine::Text *Text_Level = nullptr, *Text_Content = nullptr;
  engine::GameObject* levelparent = nullptr;
  engine::Animator *Ani_bg = nullptr, *Ani_skill = nullptr, *Ani_level = nullptr, *Ani_content = nullptr;
  std::array<engine::Button*, 3> skillbutton{};
  std::array<ChooseSkillButtonCtrl*, 3> chooseskillbutton{};
  std::array<ChooseSkillOneCtrl*, 9> chooseones{};
  std::array<ChooseSkillColumnCtrl*, 3> columns{};
  engine::Button* Button_Info = nullptr;
  int32_t level = 0;
  std::optional<ChooseSkillProxy::Transfer> mTransfer;

 private:
  void InitUI();
  void SetAnimators(bool enabled);
  void Pick(int32_t skillId);
  bool found_ = false;
};
