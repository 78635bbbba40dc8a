// The pets' element looks, hit-effect mapping, hit sound and explosion end.
#include "weapons/PetBullets.h"

#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "tables/generated/LocalModels.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletWorld.h"

namespace pet_bullets {

EElementType ElementOf(const EntityBase* shooter) {
  if (shooter == nullptr || !shooter->m_EntityData) return EElementType::eNone;
  const EntityData& d = *shooter->m_EntityData;
  return d.ArrowHeadType != EElementType::eNone ? d.ArrowHeadType : d.ArrowTrailType;
}

std::string ElementModel(const std::string& model, EElementType element) {
  switch (element) {
    case EElementType::eThunder:
      return model + "_Thunder";
    case EElementType::eFire:
      return model + "_Fire";
    case EElementType::eIce:
      return model + "_Ice";
    case EElementType::ePoison:
      return model + "_Poison";
    default:
      return model;
  }
}

int32_t ElementEffect(int32_t effectid, EElementType element) {
  switch (element) {
    case EElementType::eThunder:
      return effectid * 100 + 3;
    case EElementType::eFire:
      return effectid * 100 + 1;
    case EElementType::eIce:
      return effectid * 100 + 2;
    case EElementType::ePoison:
      return effectid * 100 + 4;
    default:
      return effectid;
  }
}

// A model of an earlier life, built for another element, goes.
void DropEarlierModel(engine::Transform* t) {
  if (t != nullptr && t->childCount() > 1) engine::Destroy(t->GetChild(0)->gameObject());
}

}  // namespace pet_bullets

using namespace pet_bullets;

std::string Bullet9002::HandleBulletModel() {
  return ElementModel(BulletBase::HandleBulletModel(), ElementOf(GetEntity()));
}

int32_t Bullet9002::HandleBulletModel(int32_t effectid) { return ElementEffect(effectid, ElementOf(GetEntity())); }

void Bullet9002::OnInit() {
  DropEarlierModel(transform());
  Unhook();
  if (EntityBase* shooter = GetEntity()) {
    shooter->OnShowHittedEffectAction.Add(EntityBase::SkillIdDelegate::Handler(
        this, static_cast<int32_t (Bullet9002::*)(int32_t)>(&Bullet9002::HandleBulletModel)));
    hooked_ = shooter;
  }
}

void Bullet9002::Unhook() {
  if (EntityBase* s = hooked_.Get())
    s->OnShowHittedEffectAction.Remove(EntityBase::SkillIdDelegate::Handler(
        this, static_cast<int32_t (Bullet9002::*)(int32_t)>(&Bullet9002::HandleBulletModel)));
  hooked_ = nullptr;
}

void Bullet9002::OnDeInit() {
  Unhook();
  BulletBase::OnDeInit();
}

void Bullet9002::OnHitHero(EntityBase*) {
  if (m_Data != nullptr && m_Data->DeadSoundID != 0)
    BulletWorld::PlayDead(m_Data->DeadSoundID, transform()->position());
}

int32_t Bullet900401::HandleBulletModel(int32_t effectid) { return ElementEffect(effectid, ElementOf(GetEntity())); }

void Bullet900401::ShowDeadEffect() {
  if (m_Data != nullptr && m_Data->DeadEffectID != 0)
    PlayEffect(HandleBulletModel(m_Data->DeadEffectID), transform()->position(), transform()->rotation());
}

namespace {
const bool kRegistered = [] {
  RegisterBulletType<Bullet9002>("Bullet9002");
  RegisterBulletType<Bullet900401>("Bullet900401");
  return true;
}();
}  // namespace
