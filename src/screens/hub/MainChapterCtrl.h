// The battle page's chapter strip: one item per chapter the player has
// reached, in a pager with arrows to the previous and the next chapter.
// Moving to a chapter makes it the next run's chapter; a tap on the item
// opens the chapter list. MainUILevelItem is one item with its chapter art.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ButtonCtrl;
class ScrollRectBase;

class MainUILevelItem : public engine::Component {
 public:
  static constexpr const char* kArtFormat = "UIPanel/MainUI/Stage/Stage";

  void Awake() override;
  void Init(int32_t chapter);
  void InitStage();
  static std::string ArtPath(int32_t chapter);

  ButtonCtrl* Button_Click = nullptr;
  engine::GameObject* stageparent = nullptr;
  std::function<void()> OnButtonClick;
  int32_t stageId = 1;
  engine::Ref<engine::GameObject> stageitem;
  bool hasRow = false;
};

class MainChapterCtrl : public engine::Component {
 public:
  static constexpr const char* kItemTemplate = "UIPanel/MainUI/ChapterItem";
  static constexpr float kCell = 560;

  void Awake() override;
  void Init();
  void OnClickItem();
  void StepBack();
  void StepForward();
  void OnDrag(int page);

  engine::GameObject* copychapter = nullptr;
  ScrollRectBase* mScrollRect = nullptr;
  ButtonCtrl* Button_Left = nullptr;
  ButtonCtrl* Button_Right = nullptr;
  std::function<void()> OnStageUpdate;
  std::vector<MainUILevelItem*> mList;
  int32_t currentstage = 1;

 private:
  void ShownUpdate();
  int32_t Reached() const;
  MainUILevelItem* TakeItem();
  std::vector<MainUILevelItem*> pool_;
  // A save past the last chapter is reported once by each strip.
  mutable bool reportedPastLast_ = false;
};
