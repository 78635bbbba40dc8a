/*
 * Drives the activities window: activity types become carousel pages, and the page in the centre
 * decides which difficulty buttons stand in the panel below. InitUI filters the types into
 * mDataList and starts the carousel, which fills its pages through UpdateActiveOne by index into
 * that list. Dragging or tapping a page hides the panel; OnScrollEnd refills it from the settled
 * page's activedata and shows it again. A tap on a difficulty hands its row to ActivityRunStart.
 * The carousel's callbacks are set in OnInit, so that has to run before InitUI.
 */
#include "screens/active/ActiveUICtrl.h"

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "framework/data/SoundManager.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/startup/GameDebugger.h"
#include "framework/util/Utils.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "screens/active/ActivityRunStart.h"
#include "screens/hub/HubParts.h"
#include "stage_tables/StageTables.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::At;
using hubparts::Part;
using Zek::Util::Utils;

engine::Ref<engine::GameObject> Copy(const char* path, engine::Transform* parent) {
  engine::AssetRef<engine::ObjectTemplate> source = ResourceManager1::Load<engine::ObjectTemplate>(path);
  if (!source) return {};
  engine::Ref<engine::GameObject> made = engine::Instantiate(source, parent);
  if (made) made->SetActive(true);
  return made;
}

void ActiveUICtrlPlace(engine::GameObject* o, float x, float y) {
  if (o == nullptr) return;
  if (auto* rect = o->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({x, y});
}
}  // namespace

// ---- A type page ------------------------------------------------------------------------------

void ActiveOneCtrl::Awake() {
  Text_Name = Part<engine::Text>(transform(), "Text_Name");
  Image_Icon = Part<engine::Image>(transform(), "Image_Icon");
  Text_Count = Part<engine::Text>(transform(), "Text_Count");
  // The button is on the page object itself. Its handler is set in UpdateActiveOne, where the
  // page's index is known.
  mButton = gameObject()->GetComponent<ButtonCtrl>();
}

void ActiveOneCtrl::Init(const TableTool::ActivityList::ActivityTypeData& data) {
  activedata = data;
  const TableTool::Stage_Level_activity* first = data.GetData(0);
  if (Text_Name != nullptr) Text_Name->SetText(first != nullptr ? first->Notes : std::string());
  // The count goes by data.index, the type's own place, and not by the page number: if an earlier
  // type is left out, the pages after it move up but their indexes do not.
  if (Text_Count != nullptr)
    Text_Count->SetText(Utils::FormatString("剩余次数：{0}", LocalSave::Instance().GetActiveCount(data.index)));
}

// ---- One difficulty ----------------------------------------------------------------------------

void ActiveDiffCtrl::Awake() {
  Text_Diff = Part<engine::Text>(transform(), "Text_Diff");
  Text_Attack = Part<engine::Text>(transform(), "Text_Attack");
  Text_Unlock = Part<engine::Text>(transform(), "Text_Unlock");
  unlockobj = At(transform(), "unlockobj");
  lockobj = At(transform(), "lockobj");
  mButton = gameObject()->GetComponent<ButtonCtrl>();
  engine::Ref<ActiveDiffCtrl> self(this);
  if (mButton != nullptr)
    mButton->onClick = [self] {
      if (ActiveDiffCtrl* c = self.Get()) c->OnClick();
    };
}

void ActiveDiffCtrl::Init(int32_t index, const TableTool::Stage_Level_activity& data) {
  mIndex = index;
  mData = data;
  const bool unlocked = TableTool::ActivityList::Unlock(data);
  if (unlockobj != nullptr) unlockobj->SetActive(unlocked);
  if (lockobj != nullptr) lockobj->SetActive(!unlocked);
  if (Text_Diff != nullptr) Text_Diff->SetText(Utils::FormatString("难度:{0}", data.Difficult));
  if (Text_Unlock != nullptr) Text_Unlock->SetText(Utils::FormatString("开启等级:{0}", data.LevelCondition));
}

void ActiveDiffCtrl::OnClick() {
  GameDebugger::Log("ActiveDiffCtrl click");
  // A row whose type has no run (the window lists none) is reported and the
  // window stays.
  if (!ActivityRunStart::Startable(mData.Type)) {
    ActivityRunStart::Start(mData);
    return;
  }
  WindowUI::CloseWindow(WindowID::WindowID_Active);
  // Start settles the final value: it keeps the id for a type with a sequencer and resets it to 0
  // for the others.
  GameLogic::BattleData().SetActiveID(mData.ID);
  GameDebugger::Log("ActiveID = " + std::to_string(mData.ID));
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayUI(ActiveUICtrl::kStartSound);
  // The run's source and mode are set by the start, which opens the battle.
  ActivityRunStart::Start(mData);
}

// ---- The difficulty row ------------------------------------------------------------------------

void ActiveInfoCtrl::Awake() { diffparent = transform()->Find("diffparent"); }

void ActiveInfoCtrl::Init(const TableTool::ActivityList::ActivityTypeData& data) {
  // Buttons are pooled, and hiding them all first keeps the extra ones of a type with more
  // difficulties from staying on screen.
  for (auto& o : mObjPool)
    if (o) o->SetActive(false);
  used = 0;
  for (size_t i = 0; i < data.mIds.size(); ++i) {
    const TableTool::Stage_Level_activity* row = data.GetData(static_cast<int32_t>(i));
    if (row == nullptr) continue;
    if (used == mObjPool.size()) mObjPool.push_back(Copy(kDiffTemplate, diffparent));
    engine::GameObject* o = mObjPool[used].Get();
    if (o == nullptr) continue;
    o->SetActive(true);
    if (auto* diff = o->GetComponent<ActiveDiffCtrl>()) diff->Init(static_cast<int32_t>(i), *row);
    // Steps of 170 from -240 put the buttons at -240, -70, 100 and so on. As i counts places in
    // the type's id list, a row that is missing leaves a gap.
    ActiveUICtrlPlace(o, kStep * static_cast<float>(i) + kFirstX, 0);
    ++used;
  }
}

std::vector<ActiveDiffCtrl*> ActiveInfoCtrl::Buttons() const {
  std::vector<ActiveDiffCtrl*> out;
  // Stops at used, so after a type with five difficulties one with three gives three buttons,
  // although the pool still holds five.
  for (size_t i = 0; i < used && i < mObjPool.size(); ++i)
    if (mObjPool[i]) out.push_back(mObjPool[i]->GetComponent<ActiveDiffCtrl>());
  return out;
}

// ---- The window ---------------------------------------------------------------------------------

void ActiveUICtrl::OnInit() {
  if (built_) return;
  built_ = true;
  copyitems = At(transform(), "copyitems");
  Button_Close = Part<ButtonCtrl>(transform(), "Button_Close");
  mScrollInt = Part<ScrollIntActiveCtrl>(transform(), "mScrollInt");
  mScrollChild = Part<engine::RectTransform>(transform(), "mScrollInt/Content/mScrollChild");
  mInfoCtrl = Part<ActiveInfoCtrl>(transform(), "mInfoCtrl");
  // This sits on the same object as mInfoCtrl; Play changes its alpha to hide or show the whole
  // panel.
  mInfoAni = Part<engine::CanvasGroup>(transform(), "mInfoCtrl");
  if (Button_Close != nullptr)
    Button_Close->onClick = [] {
      GameDebugger::Log("ActiveUICtrl close");
      WindowUI::CloseWindow(WindowID::WindowID_Active);
    };
  if (mScrollInt != nullptr) {
    engine::Ref<ActiveUICtrl> self(this);
    mScrollInt->m_Content = Part<engine::RectTransform>(transform(), "mScrollInt/Content");
    mScrollInt->mScrollChild = mScrollChild;
    mScrollInt->copyItem = ResourceManager1::Load<engine::ObjectTemplate>(kPageTemplate);
    mScrollInt->OnUpdateOne = [self](int32_t index, ActiveOneCtrl* one) {
      if (ActiveUICtrl* c = self.Get()) c->UpdateActiveOne(index, one);
    };
    // The size callback has nothing to do.
    mScrollInt->OnUpdateSize = [](int32_t, ActiveOneCtrl*) {};
    mScrollInt->OnBeginDragEvent = [self] {
      if (ActiveUICtrl* c = self.Get()) c->OnBeginDrag();
    };
    mScrollInt->OnScrollEnd = [self](int32_t index, ActiveOneCtrl* one) {
      if (ActiveUICtrl* c = self.Get()) c->OnScrollEnd(index, one);
    };
  }
  if (copyitems != nullptr) copyitems->SetActive(false);
}

void ActiveUICtrl::OnOpen() { InitUI(); }

void ActiveUICtrl::InitUI() {
  TableTool::ActivityList& list = TableTool::StageTables::Instance().Activities();
  list.Init();
  // A type with no run is left out (each of its rows reported once); the
  // pages keep their types' places in the save's counts.
  mDataList.clear();
  for (const auto& type : list.GetDifficults()) {
    bool listed = true;
    // Listed is called on the left of && so that it runs for each row even after one has failed;
    // the other way round, the later rows would go unreported. A single row with no run leaves out
    // the whole type.
    for (size_t i = 0; i < type.mIds.size(); ++i)
      if (const TableTool::Stage_Level_activity* row = type.GetData(static_cast<int32_t>(i)))
        listed = ActivityRunStart::Listed(*row) && listed;
    if (listed) mDataList.push_back(type);
  }
  // A save made before the activity table was read gets its counts now.
  LocalSave::Instance().InitActive();
  // The save's counts have to be in place by here, because the pages read them as the carousel
  // fills.
  currentChoose = 0;
  // The carousel fills its first pages and settles on the first one.
  if (mScrollInt != nullptr) mScrollInt->Init(static_cast<int32_t>(mDataList.size()));
}

void ActiveUICtrl::UpdateActiveOne(int32_t index, ActiveOneCtrl* one) {
  if (one == nullptr || index < 0 || index >= static_cast<int32_t>(mDataList.size())) return;
  one->Init(mDataList[static_cast<size_t>(index)]);
  // Tapping a page that is not centred brings it to the centre.
  engine::Ref<ActiveUICtrl> self(this);
  // Set again on each fill, because the handler carries the index and a view can be filled for
  // another one.
  if (one->mButton != nullptr)
    one->mButton->onClick = [self, index] {
      if (ActiveUICtrl* c = self.Get(); c != nullptr && c->mScrollInt != nullptr) {
        // A tap is no drag, so the panel is hidden by hand here; OnScrollEnd shows it again.
        c->OnBeginDrag();
        c->mScrollInt->GotoInt(index, true);
      }
    };
  // The first page fills the panel at once, without waiting for a scroll to end. While a chosen
  // page exists, filling page 0 again leaves the panel with the chosen type.
  if (index == 0 && !mChooseActive) {
    mChooseActive = engine::Ref<ActiveOneCtrl>(one);
    if (mInfoCtrl != nullptr) mInfoCtrl->Init(one->activedata);
  }
}

void ActiveUICtrl::ScrollTo(int32_t index) {
  if (mScrollInt != nullptr) mScrollInt->GotoInt(index, false);
}

void ActiveUICtrl::OnScrollEnd(int32_t index, ActiveOneCtrl* one) {
  if (one == nullptr) return;
  // Filled before it is shown, so the previous type's buttons are not seen under the new page.
  if (mInfoCtrl != nullptr) mInfoCtrl->Init(one->activedata);
  Play("Info_Show");
  currentChoose = index;
  mChooseActive = engine::Ref<ActiveOneCtrl>(one);
}

void ActiveUICtrl::OnBeginDrag() { Play("Info_Hide"); }

void ActiveUICtrl::Play(const char* clip) {
  clips_.emplace_back(clip);
  // The clip name only picks an alpha: Info_Show gives 1 and any other name 0. The string_view
  // compares the characters, where == on two char pointers would compare addresses.
  if (mInfoAni != nullptr) mInfoAni->SetAlpha(std::string_view(clip) == "Info_Show" ? 1.0f : 0.0f);
}

void ActiveUICtrl::OnClose() {
  // The lookups and callbacks from OnInit stay, so the next opening needs only InitUI.
  if (mScrollInt != nullptr) mScrollInt->DeInit();
}

std::vector<ActiveOneCtrl*> ActiveUICtrl::Pages() const {
  std::vector<ActiveOneCtrl*> out;
  if (mScrollInt == nullptr) return out;
  // Carousel entries that hold no view right now are left out, so the result can be shorter than
  // mDataList.
  for (const auto& data : mScrollInt->mList)
    if (data.one != nullptr) out.push_back(data.one);
  return out;
}

UI_REGISTER_MEDIATOR(ActiveMediator)

namespace {
// Initialising this constant is what registers the components by name, so it has a use although
// its value is not read here.
const bool kActiveUICtrlRegistered = [] {
  engine::ComponentTypes::Register<ActiveOneCtrl>("ActiveOneCtrl");
  engine::ComponentTypes::Register<ActiveDiffCtrl>("ActiveDiffCtrl");
  engine::ComponentTypes::Register<ActiveInfoCtrl>("ActiveInfoCtrl");
  engine::ComponentTypes::Register<ScrollIntActiveCtrl>("ScrollIntActiveCtrl");
  engine::ComponentTypes::Register<ActiveUICtrl>("ActiveUICtrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
