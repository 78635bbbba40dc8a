// The chapter list (window 54): one card per chapter up to the last one
// offered and a coming-soon card, centred on the chosen chapter; the title
// names the chapter the carousel came to rest on, and the change button
// makes a reached chapter the next run's. StageListOneCtrl is one card.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/widgets/ScrollIntCtrl.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class Text;
}
class ButtonCtrl;

class StageListOneCtrl : public engine::Component {
 public:
  void Awake() override;
  void Init(int32_t chapter);
  void InitStage();

  engine::GameObject* commonparent = nullptr;
  engine::GameObject* commingparent = nullptr;
  engine::Text* Text_CommingSoon = nullptr;
  engine::Text* Text_Content = nullptr;
  engine::Text* Text_Stage = nullptr;
  engine::Text* Text_Info = nullptr;
  engine::Text* Text_Level = nullptr;
  engine::GameObject* stageparent = nullptr;
  engine::Ref<engine::GameObject> stageitem;
  int32_t stageId = 0;
  bool bCommingSoon = false;
};

// The chapter carousel: the chosen chapter grows to 1.75 in the centre.
class ScrollIntStageListCtrl : public ScrollIntCtrl<StageListOneCtrl> {
 public:
  void Awake() override {
    ScrollIntCtrl<StageListOneCtrl>::Awake();
    SetScale(1, 1.75f);
  }
};

class StageListMediator : public MediatorBase {
 public:
  StageListMediator() : MediatorBase("StageListUIPanel") {}
  std::vector<std::string> RequiredNodes() const override {
    return {"offset/title/Text_Title", "offset/Row/Content", "offset/Button_Change", "offset/lockparent/Text_Lock",
            "offset/Button_Close"};
  }
};

class StageListUICtrl : public MediatorCtrlBase {
 public:
  static constexpr const char* kCardTemplate = "UIPanel/MainUI/StageListOne";
  static constexpr float kCard = 560;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void OnScrollEnd(int index);
  void OnChange();
  // The cards shown now, by chapter (null where a chapter has no view).
  std::vector<StageListOneCtrl*> Cards() const;

  engine::Text* Text_Title = nullptr;
  engine::GameObject* title_normal = nullptr;
  engine::GameObject* title_hero = nullptr;
  ButtonCtrl* Button_Close = nullptr;
  ScrollIntStageListCtrl* mScrollInt = nullptr;
  ButtonCtrl* Button_Change = nullptr;
  engine::Text* Text_Change = nullptr;
  engine::GameObject* lockparent = nullptr;
  engine::Text* Text_Lock = nullptr;
  int32_t mCurrentStage = 1;
  int32_t mCurrentMaxStage = 1;
  int32_t MaxStage = 10;
};
