/*
 * Connects the hub's page objects to the controllers that sit on their panels, and holds two
 * simple page controllers. MainUIPageBase first makes an empty holder, then loads the panel into
 * it, finds the controller there and initialises it. From then on it passes open, close,
 * notifications, language changes and queries to that controller. If loading or the search fails,
 * the page stays an empty holder and these calls do nothing. The two controllers fill their texts
 * in OnLanguageChange, not in OnInit.
 */
#include "screens/hub/MainUIPages.h"

#include "framework/data/LanguageManager.h"
#include "framework/links/SdkManager.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "screens/setting/SettingDebugMediator.h"
#include "services/device/PlatformHelper.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/ScrollRectBase.h"
#include "ui/window/WindowUI.h"

namespace {
// Answers null for a missing path as well as for an object without a Text, so callers need one
// check. root itself must not be null.
engine::Text* TextAt(engine::Transform* root, const char* path) {
  engine::Transform* t = root->Find(path);
  return t != nullptr ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
}
std::string MainUIPagesTid(const char* id) { return LanguageManager::Instance().GetLanguageByTID(id); }
}  // namespace

MainUIPageBase::MainUIPageBase(engine::GameObject* parent, std::string holder, std::string panel, bool onOffset,
                               ScrollRectBase* pager)
    : UIBase(parent), holderName_(std::move(holder)), panel_(std::move(panel)), onOffset_(onOffset), pager_(pager) {}

// Gives the page a place of its own at the parent's origin with scale 1, before OnInit puts the
// panel under it.
void MainUIPageBase::OnInitBefore() {
  holder_ = engine::GameObject::Create(holderName_, mParent ? mParent->transform() : nullptr);
  auto* rect = holder_->AddComponent<engine::RectTransform>();
  holder_->transform()->SetLocalPosition({0, 0, 0});
  holder_->transform()->SetLocalScale({1, 1, 1});
  rect->SetAnchoredPosition({0, 0});
}

void MainUIPageBase::OnInit() {
  engine::AssetRef<engine::ObjectTemplate> source = ResourceManager1::Load<engine::ObjectTemplate>(panel_);
  if (!source) {
    // A missing panel is reported and the page left empty, so the other pages of the hub can still
    // work.
    Zek::link::SdkManager::Bugly_Report("MainUIPage", "page panel " + panel_ + " is missing");
    return;
  }
  engine::Transform* under = holder_ ? holder_->transform() : (mParent ? mParent->transform() : nullptr);
  mView = engine::Instantiate(source, under);
  if (!mView) return;
  MediatorCtrlBase* ctrl = nullptr;
  // There are two panel layouts: the controller either sits on the direct child "offset", or is
  // the first one found anywhere in the view.
  if (onOffset_) {
    if (engine::Transform* t = mView->transform()->Find("offset"))
      ctrl = t->gameObject()->GetComponent<MediatorCtrlBase>();
  } else {
    ctrl = mView->GetComponentInChildren<MediatorCtrlBase>(true);
  }
  if (ctrl == nullptr) return;
  // Kept as a Ref, because the view owns the controller and may be destroyed before this page
  // object.
  ctrl_ = engine::Ref<MediatorCtrlBase>(ctrl);
  // The pager is handed over before Init, so the controller can already use it there. Pages made
  // without a pager skip this.
  if (pager_ != nullptr) ctrl->SetArgs(pager_);
  ctrl->Init();
}

void MainUIPageBase::OnOpen() {
  if (MediatorCtrlBase* c = Ctrl()) c->Open();
}
void MainUIPageBase::OnClose() {
  if (MediatorCtrlBase* c = Ctrl()) c->Close();
}
void MainUIPageBase::OnHandleNotification(const Notification& notification) {
  if (MediatorCtrlBase* c = Ctrl()) c->OnHandleNotification(notification);
}
void MainUIPageBase::OnLanguageChange() {
  if (MediatorCtrlBase* c = Ctrl()) c->OnLanguageChange();
}
// An empty any means there was no controller to ask; check has_value before casting the answer.
std::any MainUIPageBase::OnGetEvent(const std::string& query) {
  if (MediatorCtrlBase* c = Ctrl()) return c->OnGetEvent(query);
  return {};
}

void MainUIPage3Ctrl::OnInit() { Text_Soon = TextAt(transform(), "Text_Soon"); }
// The label gets its text here alone, so the page needs this call once after OnInit, not just when
// the language changes.
void MainUIPage3Ctrl::OnLanguageChange() {
  if (Text_Soon != nullptr) Text_Soon->SetText(MainUIPagesTid("Main_CommingSoon"));
}

void MainUIPage4Ctrl::OnInit() {
  engine::Transform* w = transform()->Find("window");
  window = w != nullptr ? w->gameObject() : nullptr;
  Text_Setting = TextAt(transform(), "titleparent/Text_Setting");
  Text_UserID = TextAt(transform(), "window/Text_UserID");
  Text_Version = TextAt(transform(), "window/Text_Version");
  // The window stays hidden from OnInit until the first OnOpen shows it.
  if (window != nullptr) window->SetActive(false);
  if (engine::Transform* b = transform()->Find("window/Button_Setting"))
    if (auto* button = b->gameObject()->GetComponent<ButtonCtrl>())
      button->onClick = [] { WindowUI::ShowWindow(WindowID::WindowID_Setting); };
  // The developer setting (the plain preference "DevTools" at 1) shows the
  // button of the tuning window.
  if (engine::Transform* b = transform()->Find("window/Button_Tuning")) {
    // Read once, when the page is built: a changed preference takes effect with the next build.
    // Just the exact text "1" turns it on, and a missing value counts as "0". When off, the button
    // is hidden and gets no handler.
    const bool dev = SettingDebugMediator::GetValue(kDevTools, "0") == "1";
    b->gameObject()->SetActive(dev);
    if (auto* button = b->gameObject()->GetComponent<ButtonCtrl>(); button != nullptr && dev)
      button->onClick = [] {
        engine::Log::Info("hub: the tuning window");
        WindowUI::ShowWindow(WindowID::WindowID_SettingDebug);
      };
  }
}

void MainUIPage4Ctrl::OnOpen() {
  bOpened = true;
  if (window != nullptr) window->SetActive(true);
  InitUI();
}

void MainUIPage4Ctrl::OnLanguageChange() {
  // The strings passed here are ids in the language table, not display text, so they must match
  // the table exactly, even those written in Chinese.
  if (Text_Setting != nullptr) Text_Setting->SetText(MainUIPagesTid("设置_标题"));
  if (Text_UserID != nullptr) {
    // The line stays blank without a save or while the server id is 0. The test uses the numeric
    // id, while the text shows the form from GetServerUserIDSub.
    const bool none = !LocalSave::HasInstance() || LocalSave::Instance().GetServerUserID() == 0;
    Text_UserID->SetText(none ? std::string()
                              : MainUIPagesTid("设置_玩家ID") + ": " + LocalSave::Instance().GetServerUserIDSub());
  }
  if (Text_Version != nullptr)
    Text_Version->SetText(MainUIPagesTid("AppVersion") + ": " + PlatformHelper::GetAppVersionName());
}

namespace {
// Registers both controllers by name during static initialisation; the constant exists just to run
// the lambda. bInitSize is a field of the shared base, so each type has to list it itself.
const bool kMainUIPagesRegistered = [] {
  engine::ComponentTypes::Register<MainUIPage3Ctrl>("MainUIPage3Ctrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
  engine::ComponentTypes::Register<MainUIPage4Ctrl>("MainUIPage4Ctrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
