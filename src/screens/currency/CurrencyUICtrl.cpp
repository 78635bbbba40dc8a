/*
 * Drives the currency bar from three sides: OnInit binds the nodes and buttons once, notifications
 * refresh the numbers or start icon flights, and Update runs the key recovery. Amounts pass from
 * LocalSave through UpdateCurrency to the labels, and the recovery writes its new keys and start
 * time to the save before it asks for that refresh. Flights pass through Fly to a single
 * CurrencyFlyCtrl, made on first use and stopped on close. The mediators share a static name that
 * tells Open which variant of the bar to fetch.
 */
#include "screens/currency/CurrencyUICtrl.h"

#include <cstdlib>

#include <utility>

#include "framework/data/GameConfig.h"
#include "framework/links/SdkManager.h"
#include "framework/util/Utils.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/parts/UserInfo.h"
#include "screens/currency/KeyBuyUICtrl.h"
#include "screens/hub/HubParts.h"
#include "services/device/PlatformHelper.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/ProgressCtrl.h"
#include "ui/widgets/ProgressTextCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::At;
using hubparts::Part;

// Serves the error reports only; a type without an icon in the bar reads "Other" there.
const char* TypeName(CurrencyType type) {
  switch (type) {
    case CurrencyType::Gold:
      return "Gold";
    case CurrencyType::Diamond:
      return "Diamond";
    case CurrencyType::Key:
      return "Key";
    default:
      return "Other";
  }
}
}  // namespace

// ---- CurrencyLevelCtrl ------------------------------------------------------------------------

void CurrencyLevelCtrl::Awake() {
  Text_Level = Part<engine::Text>(transform(), "Text_Level");
  mProgressCtrl = Part<ProgressCtrl>(transform(), "mProgressCtrl");
}

void CurrencyLevelCtrl::UpdateUI() {
  if (!LocalSave::HasInstance() || LocalSave::Instance().GetUserInfo() == nullptr) return;
  LocalSave& save = LocalSave::Instance();
  const int32_t level = save.GetLevel();
  if (Text_Level != nullptr) Text_Level->SetText(std::to_string(level));
  const int64_t need = save.GetExpByLevel(level);
  const auto exp = static_cast<int32_t>(save.GetExp());
  // A level with no experience requirement shows a full bar, which also avoids a division by zero.
  // With 50 of 200 the fill is 0.25.
  if (mProgressCtrl != nullptr)
    mProgressCtrl->SetValue(need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 1.0f);
}

// ---- CurrencyModuleMediator -------------------------------------------------------------------

std::shared_ptr<MediatorBase> CurrencyModuleMediator::Open() {
  // Looks under the remembered name first and under kName if that finds nothing. With no
  // remembered name the first lookup already uses kName, so the second is skipped.
  auto bar = Facade::Instance()->RetrieveMediator(openName_.empty() ? std::string(kName) : openName_);
  if (!bar && !openName_.empty()) bar = Facade::Instance()->RetrieveMediator(kName);
  return std::dynamic_pointer_cast<MediatorBase>(bar);
}

void CurrencyModuleMediator::OnRegisterEvery() {
  // The name is one static for all variants, so the variant registered last is the one Open finds.
  openName_ = MediatorName();
  MediatorBase::OnRegisterEvery();
}

void CurrencyModuleMediator::OnRemoveAfter() {
  // Only the variant that owns the name clears it. If another bar registers before this one is
  // removed, the newcomer's name stays in place.
  if (openName_ == MediatorName()) openName_.clear();
  MediatorBase::OnRemoveAfter();
}

// ---- CurrencyUICtrl ---------------------------------------------------------------------------

const std::map<CurrencyType, std::string>& CurrencyUICtrl::mCurrencyPathList() {
  static const std::map<CurrencyType, std::string> list{{CurrencyType::Gold, "CurrencyFly_Gold"},
                                                        {CurrencyType::Diamond, "CurrencyFly_Diamond"},
                                                        {CurrencyType::Key, "CurrencyFly_Key"}};
  return list;
}

void CurrencyUICtrl::OnInit() {
  // Binding happens once per controller; a repeated OnInit keeps the nodes, handlers and period
  // already set.
  if (bound_) return;
  bound_ = true;
  engine::Transform* root = transform();
  Button_Key = Part<ButtonCtrl>(root, "Button_Key");
  Button_Gold = Part<ButtonCtrl>(root, "Button_Gold");
  Button_Diamond = Part<ButtonCtrl>(root, "Button_Diamond");
  mProgressCtrl = Part<ProgressTextCtrl>(root, "mProgressCtrl");
  mLevelCtrl = Part<CurrencyLevelCtrl>(root, "mLevelCtrl");
  Image_Key = At(root, "Image_Key");
  Image_Gold = At(root, "Image_Gold");
  Image_Diamond = At(root, "Image_Diamond");
  Text_Gold = Part<engine::Text>(root, "Text_Gold");
  Text_Diamond = Part<engine::Text>(root, "Text_Diamond");
  Text_Time = Part<engine::Text>(root, "Text_Time");
  keyrotate = Part<engine::LegacyAnimation>(root, "keyrotate");
  mUseKey = At(root, "mUseKey");
  Text_UseKey = Part<engine::Text>(root, "mUseKey/Text_UseKey");
  if (mUseKey != nullptr) mUseKey->SetActive(false);
  // The setting is the change a run's start makes (a negative number); the
  // label shows what the run costs.
  if (Text_UseKey != nullptr) Text_UseKey->SetText("-" + std::to_string(std::abs(GameConfig::GetModeLevelKey())));
  if (auto* rect = gameObject()->GetComponent<engine::RectTransform>())
    rect->SetAnchoredPosition({0, PlatformHelper::GetFringeHeight()});
  // Read once here; KeyRecover does nothing while the period is below 1.
  PerKeyTime = GameConfig::GetKeyRecoverTime();
  if (Button_Key != nullptr)
    Button_Key->onClick = [] {
      // The source is set before the window is shown, because KeyBuyUICtrl::OnOpen sends it with
      // its first event.
      KeyBuyUICtrl::SetSource(KeyBuySource::ECURRENCY);
      WindowUI::ShowWindow(WindowID::WindowID_KeyBuy);
    };
  if (Button_Gold != nullptr)
    Button_Gold->onClick = [] {
      Facade::Instance()->SendNotification("MainUI_GotoShop", std::string("ShopOneGold"), std::nullopt);
    };
  if (Button_Diamond != nullptr)
    Button_Diamond->onClick = [] {
      Facade::Instance()->SendNotification("MainUI_GotoShop", std::string("ShopOneDiamond"), std::nullopt);
    };
}

void CurrencyUICtrl::OnOpen() { InitUI(); }

void CurrencyUICtrl::OnClose() {
  // The flight controller exists only once something has asked for it, so there may be nothing to
  // stop.
  if (mFlyCtrl) mFlyCtrl->DeInit();
}

CurrencyFlyCtrl* CurrencyUICtrl::FlyCtrl() {
  if (!mFlyCtrl) mFlyCtrl = std::make_unique<CurrencyFlyCtrl>();
  return mFlyCtrl.get();
}

void CurrencyUICtrl::UpdateCurrency() {
  if (!LocalSave::HasInstance() || LocalSave::Instance().GetUserInfo() == nullptr) return;
  LocalSave& save = LocalSave::Instance();
  // Each refresh takes the start time from the save again, replacing the copy that KeyRecover
  // counts from. Whoever changes that copy must store it in the save before calling this.
  mKeyStartTime = save.GetKeyTime();
  if (mProgressCtrl != nullptr) {
    mProgressCtrl->SetMax(GameConfig::GetMaxKeyCount());
    mProgressCtrl->SetCurrent(save.GetKey());
  }
  if (mLevelCtrl != nullptr) mLevelCtrl->UpdateUI();
  const LocalSave::UserInfo* info = save.GetUserInfo();
  if (Text_Gold != nullptr) Text_Gold->SetText(std::to_string(info->Show_Gold));
  if (Text_Diamond != nullptr) Text_Diamond->SetText(std::to_string(info->Show_Diamond));
  // The log line takes the key text as the bar displays it and falls back to the saved count when
  // the text bar is missing. Comparing with shown_ keeps repeated refreshes out of the log.
  const std::string shown =
      "keys " +
      (mProgressCtrl != nullptr && mProgressCtrl->text != nullptr ? mProgressCtrl->text->text()
                                                                  : std::to_string(save.GetKey())) +
      ", gold " + std::to_string(info->Show_Gold) + ", diamonds " + std::to_string(info->Show_Diamond);
  if (shown != shown_) {
    shown_ = shown;
    engine::Log::Info("CurrencyUICtrl: " + shown);
  }
}

void CurrencyUICtrl::Update() { KeyRecover(); }

// Credits the whole periods that have passed since mKeyStartTime, or shows the time left in the
// current one. Time spent away is caught up in one step, since the count comes from the clock and
// not from the frames.
void CurrencyUICtrl::KeyRecover() {
  if (Text_Time == nullptr || !LocalSave::HasInstance() || LocalSave::Instance().GetUserInfo() == nullptr) return;
  LocalSave& save = LocalSave::Instance();
  if (save.IsKeyMax()) {
    // This runs every frame while the keys are full, so the label is cleared only if it still
    // holds text.
    if (!Text_Time->text().empty()) Text_Time->SetText("");
    return;
  }
  if (PerKeyTime < 1) return;  // no recovery period configured
  const int64_t elapsed = Zek::Util::Utils::CurrentTime() - mKeyStartTime;
  // The cast drops the unfinished period. With a period of 300 and 750 elapsed, n is 2, the start
  // moves on by 600, and the remaining 150 count towards the next key.
  const auto n = static_cast<int64_t>(static_cast<float>(elapsed) / static_cast<float>(PerKeyTime));
  if (n >= 1) {
    save.Modify_Key(n, false);
    mKeyStartTime += n * PerKeyTime;
    // The new start must reach the save before UpdateCurrency, which reads it back. In the other
    // order the old start would return and the same periods would be credited again on the next
    // frame.
    save.SetKeyTime(mKeyStartTime);
    UpdateCurrency();
    return;
  }
  // A start time ahead of the clock gives a negative elapsed time: no key is credited and the
  // countdown shows more than one period.
  Text_Time->SetText(Zek::Util::Utils::GetSecond2String(static_cast<int32_t>(PerKeyTime - elapsed)));
}

// Plays the label that drops from the key icon when a run is paid for. Position and alpha are
// reset first, since the previous play left them at their end values.
void CurrencyUICtrl::PlayUseKey() {
  if (mUseKey == nullptr) return;
  mUseKey->SetActive(true);
  auto* group = mUseKey->GetComponent<engine::CanvasGroup>();
  if (group != nullptr) group->SetAlpha(1);
  engine::Transform* t = mUseKey->transform();
  t->SetLocalPosition({0, 0, 0});
  engine::SequencePtr seq = engine::Tweens::NewSequence();
  if (group != nullptr) {
    // The tween can outlive the bar, so its functions hold a Ref and test it before each use.
    engine::Ref<engine::CanvasGroup> g(group);
    seq->Append(engine::Tweens::To([g] { return g ? g->alpha() : 0.0f; },
                                   [g](const float& a) {
                                     if (g) g->SetAlpha(a);
                                   },
                                   0.8f, 1.0f));
    // Join runs the move alongside the fade. Without a CanvasGroup there is no fade to join, so
    // the other branch appends the move by itself.
    seq->Join(engine::Tweens::LocalMoveY(t, -100, 1.0f));
  } else {
    seq->Append(engine::Tweens::LocalMoveY(t, -100, 1.0f));
  }
  engine::Ref<engine::GameObject> label(mUseKey);
  // Appended last, so the label is hidden only when the movement has ended.
  seq->AppendCallback([label] {
    if (label) label->SetActive(false);
  });
}

bool CurrencyUICtrl::GetUseStartPos(CurrencyType type, engine::Vector3& out) {
  // A type outside these three and a node missing from the panel both end as null, and both are
  // reported below.
  engine::GameObject* icon = type == CurrencyType::Key       ? Image_Key
                             : type == CurrencyType::Diamond ? Image_Diamond
                             : type == CurrencyType::Gold    ? Image_Gold
                                                             : nullptr;
  if (icon == nullptr) {
    Zek::link::SdkManager::Bugly_Report(
        "CurrencyUICtrl", std::string("currencyui dont have CurrencyType.") + TypeName(type) + " in CurrencyUICtrl.cs");
    return false;
  }
  out = icon->transform()->position();
  return true;
}

void CurrencyUICtrl::Fly(CurrencyType type, int64_t count, engine::Vector3 from, engine::Vector3 to,
                         std::function<void()> callback) {
  // Both callers have already passed GetUseStartPos, which knows the same three types. This report
  // therefore marks a path list and an icon choice that no longer agree.
  auto path = mCurrencyPathList().find(type);
  if (path == mCurrencyPathList().end()) {
    Zek::link::SdkManager::Bugly_Report("CurrencyUICtrl", std::string("no flight for CurrencyType.") + TypeName(type));
    return;
  }
  FlyCtrl()->UseAction(path->second, transform(), from, to, count, std::move(callback));
}

void CurrencyUICtrl::OnHandleNotification(const Notification& notification) {
  const std::string& name = notification.Name;
  if (name == "PUB_UI_UPDATE_CURRENCY") {
    UpdateCurrency();
  } else if (name == "UseCurrencyKey") {
    PlayUseKey();
  } else if (name == "UseCurrency") {
    // The pointer form of any_cast gives null for a body of another type, so such a notification
    // is ignored instead of throwing.
    const auto* use = std::any_cast<CurrencyFlyCtrl::CurrencyUseStruct>(&notification.Body);
    engine::Vector3 from{};
    // Spending flies from the bar's icon to the given point and hands on the callback. GetCurrency
    // below uses the same lookup for the opposite direction, with the icon as the goal and no
    // callback.
    if (use != nullptr && GetUseStartPos(use->type, from)) Fly(use->type, use->count, from, use->endpos, use->callback);
  } else if (name == "GetCurrency") {
    const auto* get = std::any_cast<CurrencyFlyCtrl::CurrencyGetStruct>(&notification.Body);
    engine::Vector3 to{};
    if (get != nullptr && GetUseStartPos(get->type, to)) Fly(get->type, get->count, get->startpos, to, nullptr);
  } else if (name == "CurrencyKeyRotate") {
    if (keyrotate != nullptr) keyrotate->Play("KeyRotate");
  }
}

std::any CurrencyUICtrl::OnGetEvent(const std::string& query) {
  // An unknown query or a missing icon yields an empty any, so the asker must check before casting
  // the result to Vector3.
  engine::GameObject* icon = query == "GetEvent_GetGoldPosition"      ? Image_Gold
                             : query == "GetEvent_GetDiamondPosition" ? Image_Diamond
                             : query == "GetEvent_GetKeyPosition"     ? Image_Key
                                                                      : nullptr;
  if (icon == nullptr) return {};
  return icon->transform()->position();
}

UI_REGISTER_MEDIATOR(CurrencyModuleMediator)
UI_REGISTER_MEDIATOR(CurrencyEquipMediator)
UI_REGISTER_MEDIATOR(CurrencyBattleKeyMediator)

namespace {
// The initialiser runs during static initialisation and registers both components by name; the
// constant itself is there only to trigger it.
const bool kCurrencyUICtrlRegistered = [] {
  engine::ComponentTypes::Register<CurrencyLevelCtrl>("CurrencyLevelCtrl");
  engine::ComponentTypes::Register<CurrencyUICtrl>("CurrencyUICtrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
