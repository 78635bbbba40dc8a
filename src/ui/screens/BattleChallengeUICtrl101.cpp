/*
 * Adds to the plain battle HUD what a challenge run needs: a parent for the challenge's own UI
 * and, when monsters are hidden, an overlay that stays on the hero. The overlay is made once and
 * then switched on and off with the HUD. Its Init subscribes to the hero's position event, whose
 * handler places it anew, and its DeInit unsubscribes, so OnOpen and OnClose must keep these calls
 * paired.
 */
#include "ui/screens/BattleChallengeUICtrl101.h"

#include "battle/BattleModuleData.h"
#include "battle/ChallengeModeBase.h"
#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "entities/EntityBase.h"
#include "framework/links/SdkManager.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/scene/GameTools.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/widgets/RectTransform.h"
#include "ui/screens/PopWindowUICtrl.h"

void ChallengeHideCtrl::Init() {
  engine::GameObject* self = GameLogic::Self();
  EntityBase* hero = self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
  // Init may run again with another hero. The handler is first taken off the old one, so that only
  // the current hero moves the overlay; AddUnique covers a repeat with the same hero.
  if (EntityBase* before = hero_.Get(); before != nullptr && before != hero)
    before->Event_PositionBy.Remove({this, &ChallengeHideCtrl::OnHeroMoved});
  hero_ = hero;
  if (hero == nullptr) return;
  hero->Event_PositionBy.AddUnique({this, &ChallengeHideCtrl::OnHeroMoved});
  // Places the overlay at once, as the event would not do so until the hero next moves.
  Place();
}

void ChallengeHideCtrl::DeInit() {
  if (EntityBase* hero = hero_.Get()) hero->Event_PositionBy.Remove({this, &ChallengeHideCtrl::OnHeroMoved});
  hero_ = nullptr;
}

// The offset is not added up; Place reads the hero's full position each time, so no error can
// build up.
void ChallengeHideCtrl::OnHeroMoved(engine::Vector3 /*by*/) { Place(); }

void ChallengeHideCtrl::Place() {
  EntityBase* hero = hero_.Get();
  if (hero == nullptr) return;
  engine::Vector3 at = Zek::Util::Utils::World2Screen(hero->transform()->position());
  at.z = 0;
  if (auto* rect = gameObject()->GetComponent<engine::RectTransform>())
    rect->SetAnchoredPosition({at.x, at.y});
  else
    transform()->SetLocalPosition(at);
}

// ---- The HUD ----------------------------------------------------------------------------------

void BattleChallengeUICtrl101::OnInit() {
  BattleLevelUICtrl::OnInit();
  if (parent == nullptr)
    if (engine::GameObject* p = PanelParts::ObjectAt(this, "parent")) parent = p->transform();
}

void BattleChallengeUICtrl101::OnOpen() {
  BattleModuleData& run = GameLogic::BattleData();
  ChallengeModeBase* challenge = run.Challenge();
  // A run without a challenge counts as one that drops experience.
  if (mExpCtrl != nullptr) mExpCtrl->SetDropExp(challenge == nullptr || challenge->DropExp);
  BattleLevelUICtrl::OnOpen();
  if (challenge == nullptr) return;
  challenge->SetUIParent(parent);
  if (!challenge->bMonsterHide) return;
  if (!mHideCtrl) {
    auto source = ResourceManager1::Load<engine::ObjectTemplate>(ChallengeHideCtrl::kTemplate);
    engine::Ref<engine::GameObject> made = source ? engine::Instantiate(source) : engine::Ref<engine::GameObject>();
    // On failure the HUD stays open without the overlay, and as mHideCtrl is still empty, the next
    // OnOpen tries again.
    if (!made) {
      Zek::link::SdkManager::Bugly_Report("BattleChallengeUICtrl101",
                                          std::string(ChallengeHideCtrl::kTemplate) + " is missing");
      return;
    }
    GameTools::SetParentNormal(made.Get(), GameNode::m_Front());
    ChallengeHideCtrl* hide = made->GetComponent<ChallengeHideCtrl>();
    // The component is added only when the template does not bring its own.
    mHideCtrl = hide != nullptr ? hide : made->AddComponent<ChallengeHideCtrl>();
  }
  // OnClose switched the kept overlay off and dropped its hero, so each opening turns it on and
  // looks the hero up again.
  mHideCtrl->gameObject()->SetActive(true);
  mHideCtrl->Init();
}

void BattleChallengeUICtrl101::OnClose() {
  BattleLevelUICtrl::OnClose();
  if (!mHideCtrl) return;
  mHideCtrl->DeInit();
  mHideCtrl->gameObject()->SetActive(false);
}

namespace {
const bool kBattleChallengeUICtrl101Registered = [] {
  engine::ComponentTypes::Register<BattleChallengeUICtrl101>("BattleChallengeUICtrl101")
      .Field("bInitSize", &MediatorCtrlBase::bInitSize);
  engine::ComponentTypes::Register<ChallengeHideCtrl>("ChallengeHideCtrl");
  return true;
}();
}  // namespace
