/*
 * Plays the level-up as a timed series of pops and gives control back to the caller when it
 * closes. Show puts the input in a LevelUpProxy and opens the window; OnOpen copies the input out,
 * builds one line for each currency reward and ends in InitUI, which queues the pops. The animated
 * parts start at zero scale, so each stays invisible until its turn in the sequence. The pause
 * taken in OnOpen is held until OnClose, which is why the animation must not depend on scaled
 * time.
 */
#include "screens/hub/LevelUpUICtrl.h"

#include "screens/hub/HubParts.h"

#include "battle/GameLogic.h"
#include "framework/data/LanguageManager.h"
#include "framework/links/SdkManager.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/GoldTextCtrl.h"
#include "ui/window/TapToCloseCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
constexpr const char* kRewardTemplate = "UIPanel/MainUI/LevelUpReward";
using hubparts::At;
using hubparts::Part;
void Pop(engine::SequencePtr& seq, engine::GameObject* o) {
  if (o == nullptr) return;
  // The object may be destroyed between queueing and its turn, so the callback holds a Ref and
  // tests it when it runs.
  engine::Ref<engine::GameObject> obj(o);
  seq->AppendCallback([obj] {
    if (!obj) return;
    obj->transform()->SetLocalScale({1.5f, 1.5f, 1});
    // This tween is not joined to the sequence and doesn't take over its setting, so it needs its
    // own SetUpdate(true) to move while the game is paused.
    engine::Tweens::Scale(obj->transform(), 1.0f, LevelUpUICtrl::kPop)->SetUpdate(true);
  });
  seq->AppendInterval(LevelUpUICtrl::kStep);
}
}  // namespace

bool LevelUpUICtrl::Show(int32_t level, std::vector<LevelReward> rewards, std::function<void()> onclose) {
  // The proxy has to be registered before the window is shown, because OnOpen fetches the input
  // from it by name.
  Facade::Instance()->RegisterProxy(
      std::make_shared<LevelUpProxy>(LevelUpProxy::Transfer{level, std::move(onclose), std::move(rewards)}));
  WindowUI::ShowWindow(WindowID::WindowID_LevelUp);
  return WindowUI::IsWindowOpened(WindowID::WindowID_LevelUp);
}

void LevelUpUICtrl::OnInit() {
  Text_LevelUp = Part<engine::Text>(transform(), "Text_LevelUp");
  LevelUpItem = At(transform(), "LevelUpItem");
  LevelItem = At(transform(), "LevelItem");
  Text_Level = Part<engine::Text>(transform(), "LevelItem/Text_Level");
  mLineCtrl = Part<engine::Text>(transform(), "Line");
  rewardparent = At(transform(), "rewardparent");
  mCloseCtrl = Part<TapToCloseCtrl>(transform(), "TapToClose");
  if (engine::GameObject* templates = At(transform(), "copyitems")) templates->SetActive(false);
}

void LevelUpUICtrl::OnOpen() {
  GameLogic::SetPause(true);
  // Remembers that this window holds a pause, so that OnClose releases exactly the one taken here.
  mPaused = true;
  if (mCloseCtrl != nullptr) mCloseCtrl->Show(false);
  for (engine::GameObject* o : {LevelUpItem, LevelItem})
    if (o != nullptr) o->transform()->SetLocalScale({0, 0, 1});
  if (mLineCtrl != nullptr) {
    mLineCtrl->transform()->SetLocalScale({0, 0, 1});
    mLineCtrl->SetFontSize(40);
    mLineCtrl->SetText(LanguageManager::Instance().GetLanguageByTID("levelup_rewards"));
  }
  // Lines left from the previous opening go first; a Ref may already be empty if its object was
  // destroyed elsewhere.
  for (auto& r : mRewards)
    if (r) engine::Destroy(r.Get());
  mRewards.clear();
  if (mCloseCtrl != nullptr) mCloseCtrl->OnClose = [] { WindowUI::CloseWindow(WindowID::WindowID_LevelUp); };

  auto proxy = Facade::Instance()->RetrieveProxy(LevelUpProxy::NAME);
  // The pointer form of any_cast gives null for an empty value or another type, so the one test
  // below covers a missing proxy as well as unusable data.
  const auto* data = proxy ? std::any_cast<LevelUpProxy::Transfer>(&proxy->Data) : nullptr;
  if (data == nullptr) {
    mHasTransfer = false;
    mTransfer = {};
    Zek::link::SdkManager::Bugly_Report("LevelUpProxy", "WindowID_LevelUp LevelUpProxy dont transfer!");
    return;
  }
  mHasTransfer = true;
  mTransfer = *data;
  if (Text_Level != nullptr) Text_Level->SetText(std::to_string(mTransfer.level));
  engine::AssetRef<engine::ObjectTemplate> copy = ResourceManager1::Load<engine::ObjectTemplate>(kRewardTemplate);
  int k = 0;
  for (const LevelReward& r : mTransfer.rewards) {
    // Only rewards of type 1 get a line. A skipped one leaves no hole, because k counts the lines
    // built: of three rewards with the middle one of another type, the two shown stand at y 0 and
    // -70.
    if (r.type != 1 || !copy || rewardparent == nullptr) continue;
    engine::Ref<engine::GameObject> line = engine::Instantiate(copy, rewardparent->transform());
    if (!line) continue;
    line->SetActive(true);
    line->transform()->SetLocalScale({0, 0, 1});
    if (auto* rect = line->GetComponent<engine::RectTransform>())
      rect->SetAnchoredPosition({0, -kRewardGap * static_cast<float>(k)});
    if (auto* gold = line->GetComponent<GoldTextCtrl>()) {
      gold->SetCurrencyType(r.id);
      gold->SetValue(r.count);
      // The plus sign goes in front of whatever the label holds at this moment, so this step comes
      // after the type and value are set.
      if (engine::Transform* t = line->transform()->Find("Text"))
        if (auto* text = t->gameObject()->GetComponent<engine::Text>()) text->SetText("+" + text->text());
    }
    mRewards.push_back(line);
    ++k;
  }
  // The title contains the level, so it is written only once mTransfer is filled.
  OnLanguageChange();
  InitUI();
}

// Queues the title item, the level item, the line and then the rewards, 0.3 s apart, and shows the
// close control last. With two rewards the five pops start at 0, 0.3, 0.6, 0.9 and 1.2 s, and the
// close control appears at 1.5 s.
void LevelUpUICtrl::InitUI() {
  mSeqPool.Clear();
  engine::SequencePtr seq = mSeqPool.Get();
  seq->SetUpdate(true);
  Pop(seq, LevelUpItem);
  Pop(seq, LevelItem);
  Pop(seq, mLineCtrl != nullptr ? mLineCtrl->gameObject() : nullptr);
  for (auto& r : mRewards) Pop(seq, r.Get());
  engine::Ref<LevelUpUICtrl> self(this);
  seq->AppendCallback([self] {
    if (LevelUpUICtrl* c = self.Get())
      if (c->mCloseCtrl != nullptr) c->mCloseCtrl->Show(true);
  });
}

void LevelUpUICtrl::OnClose() {
  mSeqPool.Clear();
  if (mPaused) {
    mPaused = false;
    GameLogic::SetPause(false);
  }
  // The action is moved out and the member emptied before the call, so a second OnClose during or
  // after it can't run it twice. The explicit nullptr is needed because a moved-from std::function
  // has no guaranteed state. The pause is already released when the action runs.
  std::function<void()> onclose = std::move(mTransfer.onclose);
  mTransfer.onclose = nullptr;
  if (onclose) onclose();
}

void LevelUpUICtrl::OnLanguageChange() {
  if (Text_LevelUp != nullptr)
    Text_LevelUp->SetText(
        LanguageManager::Instance().GetLanguageByTID("levelup_title", {std::to_string(mTransfer.level)}));
}

UI_REGISTER_MEDIATOR(LevelUpMediator)

namespace {
// The constant exists to run the lambda during static initialisation, which registers the type
// under its name.
const bool kLevelUpUICtrlRegistered = [] {
  engine::ComponentTypes::Register<LevelUpUICtrl>("LevelUpUICtrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
