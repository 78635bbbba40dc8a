// The activities window (window 23): one page per activity type on a
// carousel, and under it the centred type's difficulties. Choosing a difficulty
// closes the window and starts that activity's run. ActiveOneCtrl is a type
// page, ActiveInfoCtrl the difficulty row, ActiveDiffCtrl one difficulty.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "stage_tables/ActivityList.h"
#include "ui/widgets/ScrollIntCtrl.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class ButtonCtrl;

class ActiveMediator : public MediatorBase {
 public:
  ActiveMediator() : MediatorBase("ActiveUIPanel") {}
};

class ActiveOneCtrl : public engine::Component {
 public:
  void Awake() override;
  void Init(const TableTool::ActivityList::ActivityTypeData& data);

  engine::Text* Text_Name = nullptr;
  engine::Image* Image_Icon = nullptr;
  engine::Text* Text_Count = nullptr;
  ButtonCtrl* mButton = nullptr;
  TableTool::ActivityList::ActivityTypeData activedata;
};

class ActiveDiffCtrl : public engine::Component {
 public:
  void Awake() override;
  void Init(int32_t index, const TableTool::Stage_Level_activity& data);
  void OnClick();

  engine::Text* Text_Diff = nullptr;
  engine::Text* Text_Attack = nullptr;
  engine::Text* Text_Unlock = nullptr;
  engine::GameObject* unlockobj = nullptr;
  engine::GameObject* lockobj = nullptr;
  ButtonCtrl* mButton = nullptr;
  int32_t mIndex = 0;
  TableTool::Stage_Level_activity mData;
};

class ActiveInfoCtrl : public engine::Component {
 public:
  static constexpr float kStep = 170;
  static constexpr float kFirstX = -240;
  static constexpr const char* kDiffTemplate = "UIPanel/ActiveUI/ActiveDiff";

  void Awake() override;
  void Init(const TableTool::ActivityList::ActivityTypeData& data);
  // The buttons in use, in order.
  std::vector<ActiveDiffCtrl*> Buttons() const;

  engine::Transform* diffparent = nullptr;
  std::vector<engine::Ref<engine::GameObject>> mObjPool;
  size_t used = 0;
};

// The carousel of type pages: the centred page grows to 1.5.
class ScrollIntActiveCtrl : public ScrollIntCtrl<ActiveOneCtrl> {};

class ActiveUICtrl : public MediatorCtrlBase {
 public:
  static constexpr int32_t kStartSound = 1000003;
  static constexpr const char* kPageTemplate = "UIPanel/ActiveUI/ActiveOne";

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void InitUI();
  void UpdateActiveOne(int32_t index, ActiveOneCtrl* one);
  void OnScrollEnd(int32_t index, ActiveOneCtrl* one);
  void OnBeginDrag();
  // Centres page `index` at once, as the carousel does when it settles.
  void ScrollTo(int32_t index);
  // The clips the information panel played, oldest first.
  const std::vector<std::string>& ClipLog() const { return clips_; }
  // The pages the carousel holds views for (those near the centre).
  std::vector<ActiveOneCtrl*> Pages() const;

  engine::GameObject* copyitems = nullptr;
  ButtonCtrl* Button_Close = nullptr;
  ScrollIntActiveCtrl* mScrollInt = nullptr;
  engine::RectTransform* mScrollChild = nullptr;
  ActiveInfoCtrl* mInfoCtrl = nullptr;
  engine::CanvasGroup* mInfoAni = nullptr;
  std::vector<TableTool::ActivityList::ActivityTypeData> mDataList;
  int32_t currentChoose = 0;
  engine::Ref<ActiveOneCtrl> mChooseActive;

 private:
  void Play(const char* clip);
  bool built_ = false;
  std::vector<std::string> clips_;
};
