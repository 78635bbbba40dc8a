// The pause window (window 24): stops the battle and shows the skills the
// hero learned in this run and the equipment picked up so far, with the
// sound and music toggles, continue, and a home button that abandons the run
// after a confirmation. The rows fill on real time, icon by icon.
#pragma once

#include <vector>

#include "platform/tween/Sequence.h"
#include "save/LocalSaveParts.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"
#include "ui/window/UIResourceCreator.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine
class LocalSceneObjectPool;
class ButtonCtrl;
class UILineCtrl;

class PauseModuleMediator : public MediatorBase {
 public:
  PauseModuleMediator() : MediatorBase("PauseUIPanel") {}
};

// One skill icon of the pause window's skill row.
class PauseUISkillIconCtrl : public engine::Component {
 public:
  void Awake() override;
  void Init(int32_t skillId);
  engine::Image* image = nullptr;
  engine::Text* Text_SkillID = nullptr;
};

class PauseUICtrl : public MediatorCtrlBase {
 public:
  static constexpr float kItemWidth = 125.0f;
  // The scene that starts the chapter run.
  static constexpr const char* kMainScene = "Main";
  static constexpr const char* kSkillIcon = "UIPanel/PauseUI/SkillLearnOne";
  static constexpr const char* kEquipIcon = UIResourceCreator::kPropOneEquip;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;

  // Where item i of n sits on a row; and the row's content width (the
  // template's width below 7 items).
  static float ItemX(int n, int i) { return (6 - n) * 62.5f - 312.5f + kItemWidth * i; }

  ButtonCtrl *Button_Sound = nullptr, *Button_Music = nullptr, *Button_Continue = nullptr, *Button_Home = nullptr;
  engine::Image *FG_Music = nullptr, *FG_Sound = nullptr, *IMG_Music = nullptr, *IMG_Sound = nullptr;
  engine::ScrollRect *mScrollRect = nullptr, *mScrollRectThing = nullptr;
  engine::RectTransform *mScrollContent = nullptr, *mScrollContentThing = nullptr;
  engine::Text* Text_Title = nullptr;
  // The headline of the skill list, a title line between two bars.
  UILineCtrl* mLineCtrl = nullptr;
  engine::SequencePtr seq, seq1;
  LocalSceneObjectPool* mPool = nullptr;
  std::vector<LocalSaveParts::EquipOne> mEquipDatas;

 private:
  void UpdateSound();
  void UpdateMusic();
  void UpdateSkills();
  void UpdateEquips();
  void LayoutRow(engine::ScrollRect* rect, engine::RectTransform* content, int n, float templateWidth);
  void GoHome();

  bool made_ = false;
  float skillContentWidth_ = 0, thingContentWidth_ = 0;
};
