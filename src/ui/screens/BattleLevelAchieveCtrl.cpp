/*
 * Shows how the current run stands against its achievement condition. Show(true) looks up the
 * record of the active id, makes the view for its condition type and hands it the record; Update
 * then refreshes that view while the panel is shown. The view keeps only the id and fetches the
 * condition again on each refresh, writing text and colour together. When the record or the
 * template is missing, the failure is reported and the panel stays without a view.
 */
#include "ui/screens/BattleLevelAchieveCtrl.h"

#include <fmt/format.h>

#include "battle/AchieveConditionCache.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "framework/data/LanguageManager.h"
#include "framework/links/SdkManager.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/scene/GameTools.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/widgets/Text.h"
#include "save/parts/SaveDataParts.h"
#include "tables/generated/Achieve_Achieve.h"

void BattleConditionUIBase::Init(const LocalSave::AchieveDataOne& record) {
  mData = record.achieveid;
  // A text assigned earlier is kept; otherwise it is looked up by name. OnInit runs last, so an
  // override already has the id and the text.
  if (Text_Content == nullptr)
    if (engine::Transform* t = transform()->Find("Text_Content"))
      Text_Content = t->gameObject()->GetComponent<engine::Text>();
  OnInit();
}

AchieveConditionBase* BattleConditionUIBase::Condition() const { return AchieveConditionCache::Instance().Get(mData); }

// Colour and text are set in one place, so they describe the same moment. Without a condition the
// line takes the unmet colour.
void BattleConditionUIBase::Write(const std::string& text) {
  if (Text_Content == nullptr) return;
  AchieveConditionBase* condition = Condition();
  Text_Content->SetText(text);
  Text_Content->SetColor(condition != nullptr && condition->IsFinish() ? kMetColor : kUnmetColor);
}

// Three hits against a limit of 5 end the line in ":3/5". Without a condition the part after the
// slash is empty.
void BattleConditionUI1001::OnRefresh() {
  AchieveConditionBase* condition = Condition();
  Write(Zek::Util::Utils::FormatString("{0}:{1}/{2}", LanguageManager::Instance().GetLanguageByTID("成就_受伤次数"),
                                       GameLogic::BattleData().GetHittedCount(),
                                       condition != nullptr ? condition->GetBattleMaxString() : std::string()));
}

void BattleConditionUI1002::OnRefresh() {
  AchieveConditionBase* condition = Condition();
  Write(Zek::Util::Utils::FormatString("{0}/{1}",
                                       Zek::Util::Utils::GetSecond2String(GameLogic::BattleData().GetGameTime()),
                                       condition != nullptr ? condition->GetBattleMaxString() : std::string()));
}

// ---- The panel --------------------------------------------------------------------------------

void BattleLevelAchieveCtrl::Awake() {
  if (engine::Transform* c = transform()->Find("child")) child = c->gameObject();
}

void BattleLevelAchieveCtrl::Update() {
  // mCondition is null until Show(true) has made a view, and again after a failed one, so the
  // panel then idles.
  if (bShow && mCondition != nullptr) mCondition->Refresh();
}

void BattleLevelAchieveCtrl::Show(bool show) {
  if (child != nullptr) child->SetActive(show);
  bShow = show;
  // Hiding keeps the old view, which is no longer refreshed; the next Show(true) destroys it and
  // builds a new one for the id active then.
  if (!show) return;
  if (mCondition != nullptr) engine::Destroy(mCondition->gameObject());
  mCondition = nullptr;
  const int32_t id = GameLogic::BattleData().ActiveID();
  LocalSave::AchieveDataOne* record = nullptr;
  if (LocalSave::HasInstance()) {
    LocalSave::AchieveDataOne& one = LocalSave::Instance().Achieve_Get(id);
    // A record without its mData() counts as missing, because the condition type below is read
    // from it.
    if (one.mData() != nullptr) record = &one;
  }
  if (record == nullptr) {
    Zek::link::SdkManager::Bugly_Report("BattleLevelAchieveCtrl",
                                        Zek::Util::Utils::FormatString("Achieveid[{0}]  dont in achievelist!!!", id));
    return;
  }
  // Condition type 1001 gives "UIPanel/BattleUI/condition/condition1001", so a new type needs a
  // template of that name.
  const std::string path = Zek::Util::Utils::FormatString(kConditionTemplate, record->mData()->CondType);
  auto source = ResourceManager1::Load<engine::ObjectTemplate>(path);
  if (!source) {
    Zek::link::SdkManager::Bugly_Report("BattleLevelAchieveCtrl", path + " is missing");
    return;
  }
  engine::Ref<engine::GameObject> made = engine::Instantiate(source);
  GameTools::SetParentNormal(made.Get(), child != nullptr ? child->transform() : transform());
  // Asks for the base class, so this panel need not know which view the template carries.
  mCondition = made->GetComponent<BattleConditionUIBase>();
  if (mCondition != nullptr) mCondition->Init(*record);
}

namespace {
const bool kBattleLevelAchieveCtrlRegistered = [] {
  engine::ComponentTypes::Register<BattleLevelAchieveCtrl>("BattleLevelAchieveCtrl");
  engine::ComponentTypes::Register<BattleConditionUI1001>("BattleConditionUI1001");
  engine::ComponentTypes::Register<BattleConditionUI1002>("BattleConditionUI1002");
  return true;
}();
}  // namespace
