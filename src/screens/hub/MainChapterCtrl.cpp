/*
 * Lays out one 560-wide cell for each chapter reached and keeps the battle data's chapter in step
 * with the cell on view. Awake finds the pager and arrows and wires their handlers, so it has to
 * run before Init, which rebuilds the row of items from the save. Arrow taps and finished drags
 * change currentstage and meet in ShownUpdate, which redraws the item, stores the choice, tells
 * OnStageUpdate and sets the arrows. Items from an earlier Init are parked in pool_ and used
 * again.
 */
#include "screens/hub/MainChapterCtrl.h"

#include "screens/hub/HubParts.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "framework/links/SdkManager.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/widgets/RectTransform.h"
#include "save/LocalSave.h"
#include "save/stages/Stage.h"
#include "stage_tables/StageTables.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/ScrollRectBase.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::Part;
}  // namespace

// ---- MainUILevelItem ---------------------------------------------------------------------------

void MainUILevelItem::Awake() {
  Button_Click = gameObject()->GetComponent<ButtonCtrl>();
  if (engine::Transform* t = transform()->Find("stageparent")) stageparent = t->gameObject();
  if (Button_Click != nullptr) {
    // The handler holds a Ref and asks it at each click, so a click that comes when the item is
    // gone does nothing. OnButtonClick is also read at the click, which lets the strip assign it
    // after Awake.
    engine::Ref<MainUILevelItem> self(this);
    Button_Click->onClick = [self] {
      if (MainUILevelItem* item = self.Get())
        if (item->OnButtonClick) item->OnButtonClick();
    };
  }
}

// kArtFormat is a plain prefix, and the number is appended with at least two digits: 3 ends in
// "Stage03", 12 in "Stage12" and 100 in "Stage100".
std::string MainUILevelItem::ArtPath(int32_t chapter) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", chapter);
  return std::string(kArtFormat) + digits;
}

void MainUILevelItem::Init(int32_t chapter) {
  stageId = chapter;
  // Only notes whether the table knows the chapter; InitStage tries to load the art either way.
  hasRow = TableTool::StageTables::Instance().Chapters().GetBeanByChapter(chapter) != nullptr;
  InitStage();
}

void MainUILevelItem::InitStage() {
  // Counting down keeps the remaining indexes valid even if a child leaves the list as soon as it
  // is destroyed.
  if (stageparent != nullptr)
    for (size_t i = stageparent->transform()->childCount(); i-- > 0;)
      engine::Destroy(stageparent->transform()->GetChild(i)->gameObject());
  // Covers art that hangs directly under the item because there was no stageparent to clear.
  if (stageitem) engine::Destroy(stageitem.Get());
  // Emptied before the load, so a failed load leaves no reference to the old art.
  stageitem = {};
  const std::string path = ArtPath(stageId);
  // A failed load is reported and goes no further: the item stays in the strip without art and can
  // still be tapped. "error1" marks a load that gave null, "error2" one that threw.
  try {
    engine::AssetRef<engine::ObjectTemplate> art = ResourceManager1::Load<engine::ObjectTemplate>(path);
    if (!art) {
      Zek::link::SdkManager::Bugly_Report("MainUILevelitem", "error1",
                                          "path:[" + path + "] ResourceManager.Load is null");
      return;
    }
    stageitem = engine::Instantiate(art, stageparent != nullptr ? stageparent->transform() : transform());
  } catch (const std::exception&) {
    Zek::link::SdkManager::Bugly_Report("MainUILevelitem", "error2",
                                        "Create StageItem erro stageId : " + std::to_string(stageId));
  }
}

// ---- MainChapterCtrl ---------------------------------------------------------------------------

void MainChapterCtrl::Awake() {
  mScrollRect = gameObject()->GetComponent<ScrollRectBase>();
  if (mScrollRect != nullptr) {
    if (engine::Transform* t = transform()->Find("Content"))
      mScrollRect->m_Content = t->gameObject()->GetComponent<engine::RectTransform>();
    engine::Ref<MainChapterCtrl> self(this);
    // Nothing has to follow the movement itself; the strip acts on the page where a drag ends.
    mScrollRect->ValueChanged = [](engine::Vector2) {};
    mScrollRect->EndDragItem = [self](int page) {
      if (MainChapterCtrl* c = self.Get()) c->OnDrag(page);
    };
  }
  Button_Left = Part<ButtonCtrl>(transform(), "Button_Left");
  Button_Right = Part<ButtonCtrl>(transform(), "Button_Right");
  engine::Ref<MainChapterCtrl> self(this);
  if (Button_Left != nullptr)
    Button_Left->onClick = [self] {
      if (MainChapterCtrl* c = self.Get()) c->StepBack();
    };
  if (Button_Right != nullptr)
    Button_Right->onClick = [self] {
      if (MainChapterCtrl* c = self.Get()) c->StepForward();
    };
}

// The result lies between 1 and the table's last chapter: with ten chapters, a saved 12 gives 10
// and a saved 0 gives 1. Without a save it is 1.
int32_t MainChapterCtrl::Reached() const {
  int32_t reached =
      LocalSave::HasInstance() && LocalSave::Instance().mStage ? LocalSave::Instance().mStage->CurrentStage : 1;
  // A save naming a chapter past the table's last offers the chapters there
  // are; it is reported once.
  const int32_t last = std::max(1, TableTool::StageTables::Instance().Chapters().GetMaxChapter());
  if (reached > last) {
    // ShownUpdate and StepForward both ask for this number, so without the flag the same report
    // would go out again at each page move.
    if (!reportedPastLast_) {
      reportedPastLast_ = true;
      Zek::link::SdkManager::Bugly_Report("MainChapterCtrl", "reached chapter " + std::to_string(reached) +
                                                                 " is past the last chapter " + std::to_string(last));
    }
    reached = last;
  }
  return std::max(1, reached);
}

// Returns null when the template does not load or carries no MainUILevelItem; Init skips such an
// item. A pooled item still has its old handler, place and chapter, all of which Init overwrites.
MainUILevelItem* MainChapterCtrl::TakeItem() {
  if (!pool_.empty()) {
    MainUILevelItem* item = pool_.back();
    pool_.pop_back();
    item->gameObject()->SetActive(true);
    return item;
  }
  engine::AssetRef<engine::ObjectTemplate> source = ResourceManager1::Load<engine::ObjectTemplate>(kItemTemplate);
  engine::Transform* content =
      mScrollRect != nullptr && mScrollRect->m_Content != nullptr ? mScrollRect->m_Content->transform() : transform();
  engine::Ref<engine::GameObject> made =
      source ? engine::Instantiate(source, content) : engine::Ref<engine::GameObject>();
  return made ? made->GetComponent<MainUILevelItem>() : nullptr;
}

void MainChapterCtrl::Init() {
  currentstage = GameLogic::BattleData().Level_CurrentStage();
  // An item is either in mList or in pool_, never in both. Parking the old ones first lets a
  // repeated Init reuse them instead of making new objects.
  for (MainUILevelItem* item : mList) {
    item->gameObject()->SetActive(false);
    pool_.push_back(item);
  }
  mList.clear();
  const int32_t reached = Reached();
  if (mScrollRect != nullptr) mScrollRect->SetWhole(kCell, reached);
  for (int32_t n = 1; n <= reached; ++n) {
    MainUILevelItem* item = TakeItem();
    if (item == nullptr) continue;
    engine::Ref<MainChapterCtrl> self(this);
    item->OnButtonClick = [self] {
      if (MainChapterCtrl* c = self.Get()) c->OnClickItem();
    };
    // Chapter n stands at (n - 1) * 560, so chapter 3 is at 1120, which is page 2 of the pager.
    if (auto* rect = item->gameObject()->GetComponent<engine::RectTransform>())
      rect->SetAnchoredPosition({static_cast<float>(n - 1) * kCell, 0});
    item->Init(n);
    mList.push_back(item);
  }
  // Pages count from zero and chapters from one, hence the minus one here and the plus one in
  // OnDrag.
  if (mScrollRect != nullptr) mScrollRect->SetPage(currentstage - 1, false);
  ShownUpdate();
}

void MainChapterCtrl::OnClickItem() { WindowUI::ShowWindow(WindowID::WindowID_StageList); }

// Needs mList filled. A currentstage outside the list stores and announces nothing, but the arrows
// are still set.
void MainChapterCtrl::ShownUpdate() {
  const int32_t index = currentstage - 1;
  if (index >= 0 && index < static_cast<int32_t>(mList.size())) {
    mList[static_cast<size_t>(index)]->Init(currentstage);
    // Stored before OnStageUpdate runs, so a listener that reads the battle data finds the new
    // chapter.
    GameLogic::BattleData().SetLevel_CurrentStage(currentstage);
    if (OnStageUpdate) OnStageUpdate();
  }
  if (Button_Left != nullptr) Button_Left->gameObject()->SetActive(currentstage > 1);
  // With four chapters reached, chapter 4 hides the right arrow and chapter 1 the left one.
  if (Button_Right != nullptr) Button_Right->gameObject()->SetActive(currentstage < Reached());
}

void MainChapterCtrl::StepBack() {
  if (currentstage <= 1) return;
  --currentstage;
  if (mScrollRect != nullptr) mScrollRect->SetPage(currentstage - 1, true);
  ShownUpdate();
}

void MainChapterCtrl::StepForward() {
  if (currentstage >= Reached()) return;
  // Called before the increment, so the old chapter number is already the next page's index: from
  // chapter 2 it asks for page 2, which shows chapter 3.
  if (mScrollRect != nullptr) mScrollRect->SetPage(currentstage, true);
  ++currentstage;
  ShownUpdate();
}

void MainChapterCtrl::OnDrag(int page) {
  currentstage = page + 1;
  ShownUpdate();
}

namespace {
const bool kMainChapterCtrlRegistered = [] {
  engine::ComponentTypes::Register<MainUILevelItem>("MainUILevelItem");
  engine::ComponentTypes::Register<MainChapterCtrl>("MainChapterCtrl");
  return true;
}();
}  // namespace
