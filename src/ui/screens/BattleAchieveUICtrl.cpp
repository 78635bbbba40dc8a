// The battle achievements window and its rows.
#include "ui/screens/BattleAchieveUICtrl.h"

#include <algorithm>

#include "battle/AchieveConditionBase.h"
#include "battle/AchieveConditionCache.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "framework/data/SpriteManager.h"
#include "framework/links/SdkManager.h"
#include "framework/pools/LocalSceneObjectPool.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/util/Utils.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "stage_tables/StageTables.h"
#include "tables/generated/Achieve_AchieveModel.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/queries/AchievementLists.h"
#include "ui/screens/PopWindowUICtrl.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
// Without a save instance, every challenge counts as unfinished.
bool BattleAchieveFinished(int32_t id) {
  return LocalSave::HasInstance() && LocalSave::Instance().Achieve_IsFinish(id);
}

engine::Image* BattleAchieveImageAt(engine::Component* root, const char* path) {
  engine::GameObject* o = PanelParts::ObjectAt(root, path);
  return o != nullptr ? o->GetComponent<engine::Image>() : nullptr;
}
}  // namespace

// ---- Row ---------------------------------------------------------------------------------

void BattleAchieveOneCtrl::Awake() {
  mButton = gameObject()->GetComponent<ButtonCtrl>();
  Text_Content = PanelParts::TextAt(this, "Text_Content");
  Image_BG = gameObject()->GetComponent<engine::Image>();
  Image_Finish = BattleAchieveImageAt(this, "Image_Finish");
  // The finished state is asked for at the tap, with the id the row holds then, so a row that was
  // set up again for another id answers for the new one. A finished row ignores taps.
  PanelParts::OnClick(mButton, [this] {
    if (!BattleAchieveFinished(id_) && OnButtonClick) OnButtonClick(id_);
  });
}

// Rows come back from the pool, so both looks are set outright: sprite and mark are written for
// finished and unfinished alike, and nothing of the row's last id stays visible.
void BattleAchieveOneCtrl::Init(int32_t achieveid) {
  id_ = achieveid;
  auto* rows = TableTool::LocalModelManager::Instance().Achieve_Achieve();
  mData = rows != nullptr ? rows->GetBeanById(achieveid) : nullptr;
  const bool finished = BattleAchieveFinished(achieveid);
  if (Image_BG != nullptr)
    Image_BG->SetSprite(SpriteManager::GetUICommon(finished ? "ButtonSmall_Green" : "ButtonSmall_Yellow"));
  if (Image_Finish != nullptr) Image_Finish->gameObject()->SetActive(finished);
  AchieveConditionBase* condition = AchieveConditionCache::Instance().Get(achieveid);
  // A row with Index 3 and the condition text "abc" reads "挑战3:abc". An id without a table row
  // shows number 0, and one without a condition shows nothing after the colon.
  PanelParts::SetText(Text_Content, Zek::Util::Utils::FormatString(
                                        "挑战{0}:{1}", mData != nullptr ? mData->Index : 0,
                                        condition != nullptr ? condition->GetConditionString() : std::string()));
}

// ---- Window ------------------------------------------------------------------------------

std::vector<int32_t> BattleAchieveUICtrl::Order(std::vector<int32_t> ids,
                                                const std::function<bool(int32_t)>& finished) {
  // With ids 5, 2, 9, 4, of which 2 and 4 are finished, the result is 5, 9, 2, 4. `finished` is
  // asked again at each comparison, so its answers must not change during the sort, or the
  // ordering would contradict itself.
  std::stable_sort(ids.begin(), ids.end(), [&finished](int32_t a, int32_t b) {
    const bool fa = finished(a), fb = finished(b);
    if (fa != fb) return !fa;
    return a < b;
  });
  return ids;
}

void BattleAchieveUICtrl::StartChallenge(int32_t achieveid) {
  // The run record takes the challenge run's mode from the activity row of
  // the id. Without one the new run would have no mode and so no rooms, and
  // the current run's snapshot would be gone: the tap is reported and the
  // current run goes on.
  if (TableTool::StageTables::Instance().Activities().GetBeanById(achieveid) == nullptr) {
    Zek::link::SdkManager::Bugly_Report(
        "BattleAchieveUICtrl",
        Zek::Util::Utils::FormatString("challenge [{0}] has no activity row: no run starts", achieveid));
    return;
  }
  // From here on the current run is given up, so a check that may refuse the challenge belongs
  // above this line.
  if (LocalSave::HasInstance()) LocalSave::Instance().BattleIn_DeInit();
  WindowUI::ShowLoading(
      [achieveid] {
        WindowUI::ShowWindow(WindowID::WindowID_Main);
        // The mode goes into the run record before the battle window is shown, because the
        // challenge HUD reads the run's challenge as it opens. The id is captured by value, so the
        // callback does not depend on the tapped row.
        GameLogic::BattleData().Challenge_MainUpdateMode(achieveid);
        WindowUI::ShowWindow(WindowID::WindowID_Battle);
      },
      nullptr, nullptr, BattleLoadProxy::LoadingType::eMiss);
}

void BattleAchieveUICtrl::OnInit() {
  // A repeated OnInit must not create a second pool and cache, so this block runs once; the
  // lookups after it run each time.
  if (!made_) {
    made_ = true;
    if (engine::GameObject* o = PanelParts::ObjectAt(this, "Scroll View"))
      mScrollRect = o->GetComponent<engine::ScrollRect>();
    mGrid = PanelParts::ObjectAt(this, "Scroll View/Viewport/Content");
    copyachieve = PanelParts::ObjectAt(this, "copyitems/BattleAchieveOne");
    mPool = LocalSceneObjectPool::Create(gameObject());
    mPool->CreateCache(kRow,
                       ResourceManager1::Load<engine::ObjectTemplate>("UIPanel/BattleAchieveUI/BattleAchieveOne"));
  }
  copyitems = PanelParts::ObjectAt(this, "copyitems");
  // The panel's own sample row lies under copyitems and is kept out of sight; the rows shown are
  // drawn from the pool.
  if (copyitems != nullptr) copyitems->SetActive(false);
  Button_Close = PanelParts::ButtonCtrlAt(this, "Button_Close");
  PanelParts::OnClick(Button_Close, [] { WindowUI::CloseWindow(WindowID::WindowID_BattleAchieve); });
}

void BattleAchieveUICtrl::OnOpen() {
  // OnClose undoes this pause, so the two calls must stay paired.
  GameLogic::SetPause(true);
  Fill();
}

void BattleAchieveUICtrl::OnClose() { GameLogic::SetPause(false); }

void BattleAchieveUICtrl::Fill() {
  // The rows of the last filling go back to the pool before new ones are drawn. mList holds plain
  // pointers that own nothing, so it is emptied along with them.
  if (mPool != nullptr) mPool->Collect(kRow);
  mList.clear();
  TableTool::AchievementLists::Instance().Init();
  const std::vector<int32_t> ids =
      Order(TableTool::AchievementLists::Instance().GetStageList(GameLogic::BattleData().Level_CurrentStage(), false),
            BattleAchieveFinished);
  // The rows' parent is the scroll rect's content, or else the grid found by path, or else the
  // window itself, so they have a parent even when a part of the panel is absent.
  engine::Transform* content = mScrollRect != nullptr && mScrollRect->content() != nullptr
                                   ? mScrollRect->content()->transform()
                                   : (mGrid != nullptr ? mGrid->transform() : transform());
  for (int32_t id : ids) {
    engine::Ref<engine::GameObject> row = mPool != nullptr ? mPool->DeQueue(kRow) : engine::Ref<engine::GameObject>{};
    auto* one = row ? row->GetComponent<BattleAchieveOneCtrl>() : nullptr;
    // An id for which the pool gives no usable row is left out of the list, and the rest still
    // show.
    if (one == nullptr) continue;
    engine::Transform* t = row->transform();
    t->SetParent(content, false);
    // A reused row may still carry the placement of its last use, so position, scale and rotation
    // are reset relative to the new parent.
    t->SetLocalPosition(engine::Vector3::Zero());
    t->SetLocalScale(engine::Vector3::One());
    t->SetLocalRotation(engine::Quaternion::Identity());
    one->Init(id);
    // The row passes its own id when tapped, so the handler captures nothing and cannot outlive
    // something it needs.
    one->OnButtonClick = [](int32_t achieveid) { StartChallenge(achieveid); };
    mList.push_back(one);
  }
}

UI_REGISTER_MEDIATOR(BattleAchieveMediator)

namespace {
// The constant exists for its initializer, which registers both component types under their names
// during static initialization.
const bool kBattleAchieveUICtrlRegistered = [] {
  engine::ComponentTypes::Register<BattleAchieveUICtrl>("BattleAchieveUICtrl");
  engine::ComponentTypes::Register<BattleAchieveOneCtrl>("BattleAchieveOneCtrl");
  return true;
}();
}  // namespace
