/*
 * Deals thunder hits and computes extra damage from the HP share of a target. BuffAlone2045
 * spreads buff 2046 to entities around its holder, while BuffAlone3300 counts its applications and
 * sends buff 3229, whose hit can add an explosion. Hits are a multiple of the source's attack
 * base, raised by tags on the source, and reach the holder as negative amounts. The getExtraDamage
 * methods share TargetShare and Threshold and return either the full damage passed in or 0.
 */
#include "skills/buffs/BuffAlone2043_3300.h"

#include <algorithm>
#include <string>

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityAction.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/data/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "skills/SkillHelper.h"
#include "tables/generated/Buff_alone.h"
#include "tables/generated/Fx_fx.h"
#include "tables/generated/LocalModels.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

SKILLS_REGISTER_CLASS(BuffAlone2043);
SKILLS_REGISTER_CLASS(BuffAlone2044);
SKILLS_REGISTER_CLASS(BuffAlone2045);
SKILLS_REGISTER_CLASS(BuffAlone2046);
SKILLS_REGISTER_CLASS(BuffAlone2062);
SKILLS_REGISTER_CLASS(BuffAlone2095);
SKILLS_REGISTER_CLASS(BuffAlone3229);
SKILLS_REGISTER_CLASS(BuffAlone3300);

namespace {

constexpr int32_t kExplosionSound = 2001136;
constexpr const char* kStormLook = "effect/attributes/Thunder_Storm3229";

float BuffAlone2043_3300Arg(const BuffAloneBase& b, size_t i) {
  return b.buff_data != nullptr && i < b.buff_data->Args.size() ? b.buff_data->Args[i] : 0.0f;
}

// A missing entity or missing data reads as 0, here and in the two helpers below. A bonus is then
// simply absent, and a hit based on an attack base of 0 comes out as 0, which the callers do not
// send.
float TagPercent(EntityBase* e, const std::string& name) {
  return e != nullptr && e->m_EntityData ? e->m_EntityData->GetTagPercent(name) : 0.0f;
}

int32_t TagValue(EntityBase* e, const std::string& name) {
  return e != nullptr && e->m_EntityData ? e->m_EntityData->GetTagValue(name) : 0;
}

float AttackBase(EntityBase* e) {
  return e != nullptr && e->m_EntityData ? static_cast<float>(e->m_EntityData->GetAttackBase()) : 0.0f;
}

// The share of HP the source's current target has left; none without a
// source or target.
bool TargetShare(EntityBase* source, float& share) {
  EntityBase* target = source != nullptr ? source->m_HatredTarget() : nullptr;
  // share is not written on this path, so callers must test the result before they use it.
  if (target == nullptr || !target->m_EntityData) return false;
  share = target->m_EntityData->GetHPPercent();
  return true;
}

// With no argument the limit is 1, so the "at least" buffs then ask for a share of 1 or more.
float Threshold(const std::vector<float>& args) { return args.empty() ? 1.0f : args[0]; }

}  // namespace

// ---- Thunder ----------------------------------------------------------------------------------

void BuffAlone2045::OnStart() {
  range = BuffAlone2043_3300Arg(*this, 0);
  odds = BuffAlone2043_3300Arg(*this, 1);
}

void BuffAlone2045::ExcuteBuff(const BuffData&) {
  EntityManager* m = SkillHelper::Registry();
  if (m_Entity == nullptr || m == nullptr) return;
  // A copy: each buff sent may search the registry again.
  const std::vector<EntityBase*> list = m->GetRoundSelfEntities(*m_Entity, range, false);
  // The tag raises or lowers the built-in count: with count 3, a tag of 2 and four entities in
  // range, most is 5 and all four get the buff.
  const int32_t most = count + TagValue(m_Entity, "ThunderSkillMaxCount");
  // A negative total has to be raised to 0 before the cast, because as size_t it would turn into a
  // huge number and lift the limit altogether.
  const size_t n = std::min(list.size(), static_cast<size_t>(std::max(most, 0)));
  for (size_t i = 0; i < n; ++i) GameLogic::SendBuff(list[i], m_Entity, 2046, {});
}

void BuffAlone2046::ExcuteFirstEffects() {
  EntityBase* source = Source();
  if (source == nullptr) return;
  attackPlus += TagPercent(source, "ThunderSkillMaxDamagePlus");
  // On the first run a tag of 0.3 makes the factor 1.2 + 0.3 = 1.5, so an attack base of 200 gives
  // a hit of 300, sent as -300.
  const float hit = attackPlus * AttackBase(source);
  if (hit != 0) SendToHolder(m_Entity, -hit);
}

void BuffAlone3229::Excute_Thunder() {
  EntityBase* source = Source();
  // Unlike 2046, this hit is also dropped when the source has died in the meantime, and the storm
  // with it.
  if (source == nullptr || source->GetIsDead()) return;
  attackPlus += TagPercent(source, "ThunderSkill3DamagePlus");
  const float damage = attackPlus * AttackBase(source);
  if (damage != 0) SendToHolder(m_Entity, -damage);
  // The storm does not depend on the hit above: it can follow even when damage was 0. It does need
  // a holder, whose position is its centre.
  if (TagValue(source, "ThunderAddStorm") > 0 && m_Entity != nullptr) {
    const float range = TagPercent(source, "ThunderAddStormRange");
    // A range tag that is absent, zero or negative falls back to a radius of 2.
    Explosion(m_Entity->position(), range > 0 ? range : 2.0f);
  }
}

void BuffAlone3229::Explosion(engine::Vector3 pos, float radius) {
  // The bullet is created for the hero, not for the source of the buff. Without a bullet the look
  // is not shown either.
  BulletBase* bullet =
      BulletPools::Bullet().CreateBoomBullet2(SkillHelper::Hero(), pos, 1, radius, kExplosionSound, 1, false);
  if (bullet == nullptr) return;
  bullet->mBulletTransmit.SetHitStructElement(EElementType::eThunder);
  if (engine::GameObject* look = GameLogic::EffectGet(kStormLook)) {
    // The look is scaled to match the blast: radius 2 gives scale 1, radius 3 gives 1.5.
    const float s = radius * 0.5f;
    look->transform()->SetLocalScale({s, s, s});
    look->transform()->SetPosition(pos);
  }
}

void BuffAlone3300::OnResetBuffTime() {
  // The first application only counts; the second resets the counter and goes on, so applications
  // 2, 4 and 6 strike.
  if (++exCount < 2) return;
  exCount = 0;
  // The counter is already back at 0 here, so a missing holder uses up the strike.
  if (m_Entity == nullptr) return;
  const engine::Vector3 at = m_Entity->position();
  GameLogic::PlayEffect(6310000, at);
  // The holder's current target serves as source of both buffs sent below, and may be null. The
  // tags, however, are read from the hero.
  EntityBase* source = m_Entity->m_HatredTarget();
  GameLogic::SendBuff(m_Entity, source, 3229, {});
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayBattleSpecial(5000022, at);
  EntityBase* hero = SkillHelper::Hero();
  if (TagValue(hero, "ThunderAddDizzy") > 0) GameLogic::SendBuff(m_Entity, source, 3301, {});
  const float draw = GameLogic::Random(0.0f, 1.0f);
  // The draw must lie below the tag, so a hero without the tag never charges. With nobody
  // listening on OnCharged, the charged state is not set either.
  if (hero != nullptr && hero->m_EntityAction && draw < TagPercent(hero, "ThunderChargedPlus") &&
      !hero->m_EntityAction->OnCharged.empty()) {
    hero->m_EntityAction->OnCharged.Invoke();
    hero->m_EntityAction->SetIsCharged(true);
  }
}

// ---- Extra damage by the target's HP --------------------------------------------------------------

float BuffAlone2043::getExtraDamage(float damage, const std::vector<float>& args) {
  EntityBase* source = Source();
  float share = 0;
  // Only this variant also refuses a dead source; the three below ask just for a source with a
  // target.
  if (source == nullptr || source->GetIsDead() || !TargetShare(source, share)) return 0;
  return share >= Threshold(args) ? damage : 0;
}

float BuffAlone2044::getExtraDamage(float damage, const std::vector<float>& args) {
  float share = 0;
  if (!TargetShare(Source(), share)) return 0;
  // The limit itself counts on both sides: with args {0.5}, a share of exactly 0.5 passes here and
  // in 2043, while 0.4 passes only here.
  return share <= Threshold(args) ? damage : 0;
}

// 2062 and 2095 expect a source with a target; without one they deal
// nothing rather than read a missing entity.
float BuffAlone2062::getExtraDamage(float damage, const std::vector<float>& args) {
  float share = 0;
  if (!TargetShare(Source(), share)) return 0;
  return share >= Threshold(args) ? damage : 0;
}

float BuffAlone2095::getExtraDamage(float damage, const std::vector<float>& args) {
  float share = 0;
  if (!TargetShare(Source(), share)) return 0;
  return share >= Threshold(args) ? damage : 0;
}

void BuffAlone2095::OnStart() {
  if (m_Entity == nullptr || !m_Entity->m_EntityData) return;
  // The old value must be read before the flag is raised; otherwise OnRemove would give back true
  // every time.
  frailtyFound_ = m_Entity->m_EntityData->Frailty;
  frailtySet_ = true;
  m_Entity->m_EntityData->Frailty = true;
}

void BuffAlone2095::OnRemove() {
  // Gives back the frailty it found, so another source's frailty stays.
  if (frailtySet_ && m_Entity != nullptr && m_Entity->m_EntityData) m_Entity->m_EntityData->Frailty = frailtyFound_;
  // Clearing the mark makes a second OnRemove harmless to a frailty set later. If OnStart left
  // early, the mark was never set and nothing is given back.
  frailtySet_ = false;
}

void BuffAlone2095::CreateEffect() {
  // An effect already present is kept, so repeated calls do not stack looks.
  if (effect || buff_data == nullptr || m_Entity == nullptr) return;
  auto* model = TableTool::LocalModelManager::Instance().Fx_fx();
  const TableTool::Fx_fx* fx = model != nullptr ? model->GetBeanById(buff_data->FxId) : nullptr;
  if (fx == nullptr) return;
  engine::GameObject* o = GameLogic::EffectGet(fx->Path);
  if (o == nullptr) return;
  if (BodyMaskBase* body = m_Entity->m_Body.Get()) o->transform()->SetParent(body->transform(), false);
  o->transform()->SetLocalPosition({0, 5.35f, 0});
  o->transform()->SetLocalScale({1, 1, 1});
  effect = engine::Ref<engine::GameObject>(o);
}
