// The achievements window (window 44): one page per chapter, side by side,
// each listing that chapter's achievements (collectable first, then those in
// progress, then the collected ones) with their description, progress,
// rewards and collect button. AchieveItemCtrl is a chapter page and
// AchieveOneCtrl one achievement's row.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/widgets/InfinityBase.h"
#include "ui/widgets/ScrollIntCtrl.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine
class ButtonCtrl;
class ProgressCtrl;

class AchieveMediator : public MediatorBase {
 public:
  AchieveMediator() : MediatorBase("AchieveUIPanel") {}
};

class AchieveOneCtrl : public engine::Component {
 public:
  static constexpr const char* kRewardTemplate = "UIPanel/AchieveUI/AchieveReward";

  void Awake() override;
  void Init(int32_t index, int32_t achieveid);
  void Refresh();
  // Grants the row's rewards and marks them taken, once.
  void GetReward();
  // Where rewards of these widths stand, first to last: the last at 0 and
  // each earlier one left of the next by the next one's width.
  static std::vector<float> RewardPositions(const std::vector<float>& widths);

  engine::Text* Text_Name = nullptr;
  engine::Text* Text_Info = nullptr;
  engine::Text* Text_Get = nullptr;
  ButtonCtrl* Button_Get = nullptr;
  ProgressCtrl* mProgressCtrl = nullptr;
  engine::Text* Text_Progress = nullptr;
  engine::CanvasGroup* mCanvasGroup = nullptr;
  engine::GameObject* rewardparent = nullptr;
  engine::GameObject* gotparent = nullptr;
  std::function<void(int32_t, AchieveOneCtrl*)> OnClickButton;
  std::vector<engine::Ref<engine::GameObject>> mPool;
  size_t mUsed = 0;
  int32_t mAchieveID = 0;
  int32_t mIndex = 0;
};

// A chapter page's list: the recycling list of achievement rows.
class AchieveInfinity : public InfinityBase<AchieveOneCtrl> {
 public:
  // The rows in use, in list order.
  std::vector<AchieveOneCtrl*> Rows() const;
};

class AchieveItemCtrl : public engine::Component {
 public:
  static constexpr const char* kRowTemplate = "UIPanel/AchieveUI/AchieveOne";
  static constexpr float kRowHeight = 92;

  void Awake() override;
  void Init(int32_t chapter);
  // The page order of a chapter's ids: collectable, in progress, collected;
  // by id within each. Sorts a copy: the table's own list stays as it is.
  static std::vector<int32_t> Sorted(const std::vector<int32_t>& ids);
  std::vector<AchieveOneCtrl*> Rows() const;

  AchieveInfinity* mInfinity = nullptr;
  std::vector<int32_t> mList;
  int32_t mStageID = 0;

 private:
  void FillRow(int32_t index, AchieveOneCtrl* row);
  bool listReady_ = false;
};

// The chapter pager: the centred page grows to 1.25.
class ScrollIntAchieveCtrl : public ScrollIntCtrl<AchieveItemCtrl> {
 public:
  void Awake() override {
    ScrollIntCtrl<AchieveItemCtrl>::Awake();
    SetScale(1, 1.25f);
  }
};

class AchieveUICtrl : public MediatorCtrlBase {
 public:
  static constexpr const char* kPageTemplate = "UIPanel/AchieveUI/AchieveItem";
  static constexpr float kPageWidth = 900;

  void OnInit() override;
  void OnOpen() override { InitUI(); }
  void OnClose() override;
  void InitUI();
  void UpdateActiveOne(int32_t index, AchieveItemCtrl* page);
  // Centres page `index` (the pager's arrows).
  void ScrollTo(int32_t index);
  std::vector<AchieveItemCtrl*> Pages() const;
  int32_t CurrentPage() const { return mScrollInt != nullptr ? mScrollInt->mCurrentIndex : 0; }

  ButtonCtrl* Button_Close = nullptr;
  ButtonCtrl* Button_Left = nullptr;
  ButtonCtrl* Button_Right = nullptr;
  ScrollIntAchieveCtrl* mScrollInt = nullptr;
  engine::RectTransform* mScrollChild = nullptr;
  engine::GameObject* copyitems = nullptr;

 private:
  bool built_ = false;
  int32_t count_ = 0;
};
