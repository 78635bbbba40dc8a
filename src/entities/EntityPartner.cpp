/*
 * Sets up a hero that an AI drives. OnInit builds the controllers and subscribes to the room
 * event; StartInit installs the weapon and skills and switches the AI on last, so it starts with
 * an equipped partner. Tear-down goes the other way: subscription and AI end before the EntityHero
 * part runs.
 */
#include "entities/EntityPartner.h"

#include <set>
#include <string>
#include <utility>

#include "ai/AIBase.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EntityData.h"
#include "entities/EntityRunMode.h"
#include "entity_view/HeroAttackControl.h"
#include "entity_view/MoveControlHero.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Sequence.h"
#include "tables/generated/LocalModels.h"

namespace {
const bool kEntityPartnerRegistered = [] {
  engine::ComponentTypes::Register<EntityPartner>("EntityPartner");
  return true;
}();

// Searches depth first and never tests the starting node itself. Each child is compared before its
// descendants, but a whole branch comes before the next sibling: with children A and X, an X below
// A wins.
engine::Transform* FindNamed(engine::Transform* node, std::string_view name) {
  if (node == nullptr) return nullptr;
  for (std::size_t i = 0; i < node->childCount(); ++i) {
    engine::Transform* c = node->GetChild(i);
    if (c->gameObject()->name() == name) return c;
    if (engine::Transform* deeper = FindNamed(c, name)) return deeper;
  }
  return nullptr;
}
}  // namespace

EntityPartner::EntityPartner() {
  (void)kEntityPartnerRegistered;
  ClassName = "EntityPartner";
}

EntityPartner::~EntityPartner() {
  if (roomToken_ != 0) {
    if (ReleaseModeManager* mode = EntityRunMode::Get()) mode->UnsubscribeGotoNextRoom(roomToken_);
  }
  // After OnDeInitLogic the pointer is already empty, so the AI gets no second DeInit here.
  if (mPartnerAI) mPartnerAI->DeInit();
}

void EntityPartner::OnInitBefore() {
  SetEntityType(EntityType::Hero);
  IsPartner = true;
}

// EntityHero::OnInit is not called, so a step added there does not reach the partner.
void EntityPartner::OnInit() {
  auto move = std::make_unique<MoveControlHero>();
  move->Init(this);
  m_MoveCtrl = std::move(move);
  auto attack = std::make_unique<HeroAttackControl>();
  attack->Init(this);
  m_AttackCtrl = std::move(attack);
  if (m_EntityData) m_EntityData->HittedInterval = 0.5f;
  engine::Transform* absorb = FindNamed(child != nullptr ? child->transform() : transform(), "Coin_Absorb");
  Coin_Absorb = absorb != nullptr ? engine::Ref<engine::GameObject>(absorb->gameObject()) : nullptr;
  m_AttackCtrl->SetRotate(0);
  // The token check keeps a repeated OnInit from subscribing twice and losing the first token.
  if (ReleaseModeManager* mode = EntityRunMode::Get(); mode != nullptr && roomToken_ == 0) {
    engine::Ref<EntityPartner> self(this);
    roomToken_ = mode->SubscribeGotoNextRoom([self](const RoomGenerateBase::Room&) {
      if (self != nullptr) self->OnGotoNextRoom();
    });
  }
}

void EntityPartner::StartInit() {
  roleInfo = TableTool::LocalModelManager::Instance().Role_rolesupport()->GetBeanById(ClassID);
  if (roleInfo == nullptr) {
    // Without its row the partner still fights, with the default weapon.
    static std::set<int32_t> told;
    // The insert succeeds only for a new id, so each ClassID is logged once, however many partners
    // start with it.
    if (told.insert(ClassID).second)
      engine::Log::Error("EntityPartner: partner " + std::to_string(ClassID) +
                         " has no Role_Rolesupport row; default weapon, no skills");
    InitWeapon(kDefaultWeapon);
  } else {
    InitWeapon(roleInfo->Weapon);
    for (int32_t id : roleInfo->Skills) LearnSkill(id);
  }
  setAIEnable(true);
}

void EntityPartner::OnDeInitLogic() {
  if (roomToken_ != 0) {
    if (ReleaseModeManager* mode = EntityRunMode::Get()) mode->UnsubscribeGotoNextRoom(roomToken_);
    roomToken_ = 0;
  }
  setAIEnable(false);
  EntityHero::OnDeInitLogic();
}

bool EntityPartner::SetHitted(const HittedData& /*data*/) { return false; }

void EntityPartner::Action_OngotoNextRoom() {
  // Running sequences are killed before the move, so they cannot go on acting on the partner at
  // its new place.
  for (const auto& seq : mSequenceList)
    if (seq) seq->Kill(false);
  mSequenceList.clear();
  if (engine::GameObject* self = GameLogic::Self())
    if (self != gameObject()) SetPosition(self->transform()->position());
}

void EntityPartner::setAIEnable(bool enable) {
  if (enable) {
    if (mPartnerAI) return;
    // An unregistered AI leaves mPartnerAI null, and a later call can try again.
    if (!AIBase::Registry::Instance().Contains("AIHeroPartner")) return;
    retiredAI_.reset();
    mPartnerAI = AIBase::Registry::Instance().Create("AIHeroPartner");
    mPartnerAI->SetEntity(this);
    mPartnerAI->Init(false);
  } else if (mPartnerAI) {
    mPartnerAI->DeInit();
    // The stopped AI is kept until the next start or the partner's destruction, so a stop called
    // from the AI's own code does not free the object still running.
    retiredAI_ = std::move(mPartnerAI);
  }
}
