/*
 * Runs the match's battle panel on top of the level HUD. OnInit makes the score panel from its
 * template, and OnOpen shows it and hands its transform to the challenge, which finds the score
 * component there. Notifications then drive it: gold is forwarded to the challenge as the own
 * score, and a death starts a delayed revive countdown that pauses the game. OnClose stops both
 * timers and gives back the pause if this panel still holds it.
 */
#include "side_modes/BattleMatchDefenceTimeCtrl.h"

#include <cmath>

#include "battle/BattleModuleData.h"
#include "battle/ChallengeModeBase.h"
#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "entities/EntityHero.h"
#include "framework/links/SdkManager.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/scene/GameTools.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/widgets/RectTransform.h"
#include "services/device/PlatformHelper.h"
#include "side_modes/BattleMatchDefenceTime_ConditionCtrl.h"
#include "ui/mvc/Notification.h"
#include "ui/screens/BattleHUDWidgets.h"
#include "ui/screens/PopWindowUICtrl.h"

void BattleMatchDefenceTimeCtrl::OnInit() {
  BattleLevelUICtrl::OnInit();
  if (mDeadCtrl == nullptr)
    if (engine::GameObject* d = PanelParts::ObjectAt(this, "mDeadCtrl"))
      mDeadCtrl = d->GetComponent<BattleMatchDefenceTime_DeadCtrl>();
  if (mCtrl == nullptr) {
    auto source = ResourceManager1::Load<engine::ObjectTemplate>(kConditionTemplate);
    engine::Ref<engine::GameObject> made = source ? engine::Instantiate(source) : engine::Ref<engine::GameObject>();
    if (made) {
      GameTools::SetParentNormal(made.Get(), GameNode::m_InGame2());
      if (auto* rect = made->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({0, PlatformHelper::GetFringeHeight()});
      // The score panel's own transform, not the layer it hangs on: ChallengeMode106 looks for the
      // ConditionCtrl component on exactly this object.
      parent = made->transform();
      mCtrl = made->GetComponent<BattleMatchDefenceTime_ConditionCtrl>();
    } else {
      Zek::link::SdkManager::Bugly_Report("BattleMatchDefenceTimeCtrl",
                                          std::string(kConditionTemplate) + " is missing");
    }
  }
  if (mExpCtrl != nullptr) mExpCtrl->SetFringe();
  if (mDeadCtrl != nullptr) mDeadCtrl->Show(false);
}

void BattleMatchDefenceTimeCtrl::OnOpen() {
  mPool.Clear();
  ChallengeModeBase* challenge = GameLogic::BattleData().Challenge();
  // Without a challenge, experience counts as dropping.
  if (mExpCtrl != nullptr) mExpCtrl->SetDropExp(challenge == nullptr || challenge->DropExp);
  if (parent != nullptr) parent->gameObject()->SetActive(true);
  BattleLevelUICtrl::OnOpen();
  GameLogic::BattleData().Challenge_SetUIParent(parent);
}

void BattleMatchDefenceTimeCtrl::OnClose() {
  mPool.Clear();
  if (mDeadCtrl != nullptr) mDeadCtrl->KillSequence();
  // Released only when held here, so closing does not undo a pause taken by someone else.
  if (revivePaused_) GameLogic::SetPause(false);
  revivePaused_ = false;
  if (parent != nullptr) parent->gameObject()->SetActive(false);
  BattleLevelUICtrl::OnClose();
}

void BattleMatchDefenceTimeCtrl::OnHandleNotification(const Notification& notification) {
  BattleLevelUICtrl::OnHandleNotification(notification);
  if (notification.Name == "BATTLE_GET_GOLD") {
    // Fractions of gold are cut: 12.9 counts as 12. The std::any then holds an int32_t, one of the
    // types the receiving mode accepts.
    const auto gold = static_cast<int32_t>(std::trunc(GameLogic::BattleData().GetGold()));
    GameLogic::BattleData().Challenge_SendEvent("MatchDefenceTime_me_updatescore", std::any(gold));
  } else if (notification.Name == "MatchDefenceTime_me_dead") {
    // The wait sits in mPool, so closing or reopening the panel within the 0.6 seconds cancels the
    // revive before it pauses anything.
    mPool.Get()->AppendInterval(kDeadDelay).AppendCallback([this] { StartRevive(); });
  }
}

void BattleMatchDefenceTimeCtrl::StartRevive() {
  // One pause per revive: a fall during a running countdown starts it again
  // and keeps the pause it already holds.
  if (!revivePaused_) GameLogic::SetPause(true);
  revivePaused_ = true;
  if (mDeadCtrl == nullptr) return;
  mDeadCtrl->Show(true);
  // The pause is given back before the hero is revived. The hero is looked up only now, since the
  // one that fell may be gone after the countdown.
  mDeadCtrl->SetTime(kReviveSeconds, [this] {
    if (revivePaused_) GameLogic::SetPause(false);
    revivePaused_ = false;
    engine::GameObject* self = GameLogic::Self();
    if (EntityHero* hero = self != nullptr ? self->GetComponent<EntityHero>() : nullptr) hero->DoRebornInternal();
  });
}

namespace {
const bool kBattleMatchDefenceTimeCtrlRegistered = [] {
  engine::ComponentTypes::Register<BattleMatchDefenceTimeCtrl>("BattleMatchDefenceTimeCtrl")
      .Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
