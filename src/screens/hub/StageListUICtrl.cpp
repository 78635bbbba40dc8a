/*
 * Fills a carousel with chapter cards and keeps the title, the lock notice and the change button
 * in step with the card at rest. OnInit finds the parts and wires the callbacks, OnOpen sets the
 * bounds and builds the cards, OnScrollEnd decides what the centred chapter allows, and OnChange
 * stores that chapter for battle. Card indexes count from 0 and chapters from 1, hence the
 * conversions by one between them.
 */
#include "screens/hub/StageListUICtrl.h"

#include "screens/hub/HubParts.h"

#include <algorithm>
#include <cstdio>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "framework/data/LanguageManager.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "screens/hub/MainChapterCtrl.h"
#include "stage_tables/StageTables.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/ScrollRectBase.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::At;
using hubparts::Part;
std::string StageListUICtrlTid(const std::string& id, const std::vector<std::string>& args = {}) {
  return LanguageManager::Instance().GetLanguageByTID(id, args);
}
TableTool::ChapterList& Chapters() { return TableTool::StageTables::Instance().Chapters(); }
// Without a save, chapter 1 counts as reached.
int32_t ReachedChapter() { return LocalSave::HasInstance() ? LocalSave::Instance().Stage_GetStage() : 1; }
}  // namespace

// ---- One card ---------------------------------------------------------------------------------

void StageListOneCtrl::Awake() {
  commonparent = At(transform(), "commonparent");
  commingparent = At(transform(), "commingparent");
  Text_CommingSoon = Part<engine::Text>(transform(), "commingparent/Text_CommingSoon");
  Text_Content = Part<engine::Text>(transform(), "Text_Content");
  Text_Stage = Part<engine::Text>(transform(), "commonparent/Text_Stage");
  Text_Info = Part<engine::Text>(transform(), "commonparent/Text_Info");
  Text_Level = Part<engine::Text>(transform(), "commonparent/Text_Level");
  stageparent = At(transform(), "commonparent/stageparent");
}

// Both parents are switched on each call, so one card can turn from a chapter into a coming-soon
// card and back. The coming-soon path returns early: it loads no art and leaves stageId as it was.
void StageListOneCtrl::Init(int32_t n) {
  if (Text_Content != nullptr) Text_Content->SetText("");
  const int32_t h = Chapters().GetMaxChapter_Hero();
  // A card past the content's last chapter has no chapter to show, whatever
  // the hero-mode bound allows: it is a coming-soon card.
  bCommingSoon = n > h || n > Chapters().GetMaxChapter();
  if (commingparent != nullptr) commingparent->SetActive(bCommingSoon);
  if (commonparent != nullptr) commonparent->SetActive(!bCommingSoon);
  if (bCommingSoon) {
    if (Text_CommingSoon != nullptr) {
      Text_CommingSoon->SetColor(Chapters().GetChapterColor(n));
      Text_CommingSoon->SetText(StageListUICtrlTid(h == 6 ? "stagelist_hero" : "Main_CommingSoon"));
    }
    return;
  }
  stageId = n;
  if (Text_Stage != nullptr) Text_Stage->SetText(StageListUICtrlTid("ChapterIndex_x", {std::to_string(n)}));
  if (Text_Info != nullptr) Text_Info->SetText(StageListUICtrlTid("ChapterInfo_" + std::to_string(n)));
  if (Text_Level != nullptr)
    Text_Level->SetText(StageListUICtrlTid("stagelist_stagelength") + " : " +
                        std::to_string(Chapters().GetCurrentMaxLevel(n)));
  InitStage();
}

// Uses stageId, so Init has to set it first. The earlier art is destroyed before the new one is
// made, which keeps the card at one piece of art however often it is filled.
void StageListOneCtrl::InitStage() {
  if (stageitem) engine::Destroy(stageitem.Get());
  // Emptied before the load, so that a failed load leaves no reference to the art just destroyed.
  stageitem = {};
  engine::AssetRef<engine::ObjectTemplate> art =
      ResourceManager1::Load<engine::ObjectTemplate>(MainUILevelItem::ArtPath(stageId));
  if (art) stageitem = engine::Instantiate(art, stageparent != nullptr ? stageparent->transform() : transform());
}

// ---- The window -------------------------------------------------------------------------------

void StageListUICtrl::OnInit() {
  Text_Title = Part<engine::Text>(transform(), "title/Text_Title");
  title_normal = At(transform(), "title/title_normal");
  title_hero = At(transform(), "title/title_hero");
  Button_Close = Part<ButtonCtrl>(transform(), "Button_Close");
  mScrollInt = Part<ScrollIntStageListCtrl>(transform(), "Row");
  Button_Change = Part<ButtonCtrl>(transform(), "Button_Change");
  Text_Change = Part<engine::Text>(transform(), "Button_Change/Text_Change");
  lockparent = At(transform(), "lockparent");
  Text_Lock = Part<engine::Text>(transform(), "lockparent/Text_Lock");
  if (Button_Close != nullptr) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_StageList); };
  // The callbacks hold this reference instead of a bare pointer and test it at each call, so a
  // late scroll end or click does nothing once the controller is gone.
  engine::Ref<StageListUICtrl> self(this);
  // An unset mScrollChild marks a carousel that is not wired yet; a second OnInit then skips
  // loading the template and setting the callbacks again.
  if (mScrollInt != nullptr && mScrollInt->mScrollChild == nullptr) {
    mScrollInt->m_Content = Part<engine::RectTransform>(transform(), "Row/Content");
    mScrollInt->mScrollChild = Part<engine::RectTransform>(transform(), "Row/Content/Items");
    mScrollInt->copyItem = ResourceManager1::Load<engine::ObjectTemplate>(kCardTemplate);
    // Index 0 is chapter 1.
    mScrollInt->OnUpdateOne = [](int32_t index, StageListOneCtrl* card) { card->Init(index + 1); };
    mScrollInt->OnScrollEnd = [self](int32_t index, StageListOneCtrl*) {
      if (StageListUICtrl* c = self.Get()) c->OnScrollEnd(index);
    };
  }
  if (Button_Change != nullptr)
    Button_Change->onClick = [self] {
      if (StageListUICtrl* c = self.Get()) c->OnChange();
    };
}

void StageListUICtrl::OnOpen() {
  const int32_t r = ReachedChapter();
  // Up to chapter 10 the list offers 10 chapters; from 11 on it runs to the last chapter in the
  // tables. A player at chapter 3 gets MaxStage 10, and Init below makes 11 cards, the last one
  // past MaxStage.
  MaxStage = r >= 11 ? Chapters().GetMaxChapter() : 10;
  mCurrentMaxStage = r;
  WindowUI::ShowCurrency(WindowID::WindowID_Currency);
  const int32_t chosen = GameLogic::BattleData().Level_CurrentStage();
  if (mScrollInt != nullptr) {
    mScrollInt->Init(MaxStage + 1);
    mScrollInt->GotoInt(chosen - 1, false);
  }
  // Called directly so that title, lock and button match the chosen chapter as soon as the window
  // opens, without relying on the unanimated jump to report an end.
  OnScrollEnd(chosen - 1);
}

// The result is empty without a carousel, and its entries can be null, so callers have to test
// each one.
std::vector<StageListOneCtrl*> StageListUICtrl::Cards() const {
  std::vector<StageListOneCtrl*> cards;
  if (mScrollInt != nullptr)
    for (const auto& data : mScrollInt->mList) cards.push_back(data.one);
  return cards;
}

// There are three cases. With MaxStage 10 and chapter 3 reached, index 10 (chapter 11) hides both
// the button and the lock; index 4 (chapter 5) shows the lock, naming chapter 4 as the goal; index
// 1 (chapter 2) shows the change button.
void StageListUICtrl::OnScrollEnd(int index) {
  mCurrentStage = index + 1;
  const bool hero = GameLogic::BattleData().IsHeroMode(mCurrentStage);
  if (title_hero != nullptr) title_hero->SetActive(hero);
  if (title_normal != nullptr) title_normal->SetActive(!hero);
  auto show = [](auto* part, bool on) {
    if (part != nullptr) part->gameObject()->SetActive(on);
  };
  if (mCurrentStage > MaxStage) {
    show(Button_Change, false);
    if (lockparent != nullptr) lockparent->SetActive(false);
    if (Text_Title != nullptr) Text_Title->SetText(StageListUICtrlTid("stagelist_hero_title"));
    // Leaves before the last line, which would replace this title with a full name looked up for a
    // chapter past MaxStage.
    return;
  }
  if (mCurrentStage > mCurrentMaxStage) {
    show(Button_Change, false);
    if (lockparent != nullptr) lockparent->SetActive(true);
    if (Text_Lock != nullptr)
      Text_Lock->SetText(StageListUICtrlTid("Chapter_UnlockGoal", {std::to_string(mCurrentStage - 1)}));
  } else {
    show(Button_Change, true);
    if (lockparent != nullptr) lockparent->SetActive(false);
  }
  if (Text_Title != nullptr) Text_Title->SetText(Chapters().GetChapterFullName(mCurrentStage));
}

// Makes no check of its own: it relies on OnScrollEnd having hidden the button for chapters that
// are locked or past MaxStage.
void StageListUICtrl::OnChange() {
  GameLogic::BattleData().SetLevel_CurrentStage(mCurrentStage);
  WindowUI::CloseWindow(WindowID::WindowID_StageList);
}

// Undoes OnOpen: the currency window shown there is closed, and the carousel is torn down before
// the next opening runs its Init again.
void StageListUICtrl::OnClose() {
  WindowUI::CloseCurrency();
  if (mScrollInt != nullptr) mScrollInt->DeInit();
}

// Only the button's label is set here; the title and lock texts are written by OnScrollEnd, and
// the cards' texts by their Init.
void StageListUICtrl::OnLanguageChange() {
  if (Text_Change != nullptr) Text_Change->SetText(StageListUICtrlTid("Chapter_Change"));
}

UI_REGISTER_MEDIATOR(StageListMediator)

namespace {
// The constant exists for its initialiser, which registers the types by name during static
// initialisation.
const bool kStageListUICtrlRegistered = [] {
  engine::ComponentTypes::Register<StageListOneCtrl>("StageListOneCtrl");
  engine::ComponentTypes::Register<ScrollIntStageListCtrl>("ScrollIntStageListCtrl")
      .Field("Speed", &ScrollIntStageListCtrl::Speed)
      .Field("showCount", &ScrollIntStageListCtrl::showCount);
  engine::ComponentTypes::Register<StageListUICtrl>("StageListUICtrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
