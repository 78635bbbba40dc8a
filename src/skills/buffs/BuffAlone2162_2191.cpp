/*
 * Runs small buffs whose ticks arrive in `ExcuteBuff` and whose hit or attack events arrive in
 * handlers added by `OnStart`. Both ways change the same counters, so a tick can build up what a
 * hit takes away, or the reverse. Stacked attributes are changed by undoing the amount last
 * applied and then applying the new total, which is why those buffs remember their previous level.
 * The first poison hands over to the bursting one, whose explosions count against a number kept on
 * `Updater`. Poison and slow strengths come from the hero's tags, not the holder's.
 */
#include "skills/buffs/BuffAlone2162_2191.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityAction.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/data/SoundManager.h"
#include "framework/driver/Updater.h"
#include "platform/core/Transform.h"
#include "skills/SkillHelper.h"
#include "tables/generated/Buff_alone.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

SKILLS_REGISTER_CLASS(BuffAlone2162);
SKILLS_REGISTER_CLASS(BuffAlone2163);
SKILLS_REGISTER_CLASS(BuffAlone2171);
SKILLS_REGISTER_CLASS(BuffAlone2176);
SKILLS_REGISTER_CLASS(BuffAlone2178);
SKILLS_REGISTER_CLASS(BuffAlone2179);
SKILLS_REGISTER_CLASS(BuffAlone2187);
SKILLS_REGISTER_CLASS(BuffAlone2191);

namespace {

constexpr int32_t kPoison = 2162;
constexpr int32_t kBurstingPoison = 2163;
constexpr int32_t kPoisonBomb = 5491;
constexpr int32_t kMostBombs = 4;
constexpr int32_t kAuraBuff = 2177;
constexpr int32_t kSpeedWeapon = 1000247;
constexpr int32_t kStrikeBuff = 6003;

EntityBase* Hero2162() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
}

EntityAction* BuffAlone2162_2191Action(EntityBase* e) { return e != nullptr ? e->m_EntityAction.get() : nullptr; }

// A missing entity or missing data reads as 0, so callers can add the result to a base amount
// without checking the hero first.
float BuffAlone2162_2191TagPercent(EntityBase* e, const std::string& name) {
  return e != nullptr && e->m_EntityData ? e->m_EntityData->GetTagPercent(name) : 0.0f;
}

int32_t BuffAlone2162_2191TagValue(EntityBase* e, const std::string& name) {
  return e != nullptr && e->m_EntityData ? e->m_EntityData->GetTagValue(name) : 0;
}

// An attribute text completed with a decimal number ("MoveSpeed% + 5").
void ApplyText2162(EntityBase* e, const std::string& head, float value) {
  // `std::to_string` writes six decimals; the trailing zeros and then a bare point are cut. 12.5
  // goes from "12.500000" to "12.5", and 5 from "5.000000" through "5." to "5".
  if (e == nullptr || !e->m_EntityData) return;
  std::string number = std::to_string(value);
  number.erase(number.find_last_not_of('0') + 1);
  if (!number.empty() && number.back() == '.') number.pop_back();
  e->m_EntityData->ExcuteAttributes(head + number);
}

void ApplyValue2162(EntityBase* e, const char* name, double value) {
  // The cast drops any fraction toward zero, so 12.9 is applied as 12 and -12.9 as -12.
  if (e != nullptr && e->m_EntityData) e->m_EntityData->ExcuteAttributes(name, static_cast<int64_t>(value));
}

}  // namespace

// ---- Poisons --------------------------------------------------------------------------------------

void BuffAlone2162::ExcuteBuff(const BuffData&) {
  // The hand-over waits until the holder counts at least one hurt from buff 2162. `flag` is
  // cleared before sending, so later ticks of this buff do not send 2163 again.
  if (m_Entity == nullptr || m_Entity->getBuffHurtCount(kPoison) <= 0 || !flag) return;
  flag = false;
  GameLogic::SendBuff(m_Entity, m_Entity->m_HatredTarget(), kBurstingPoison, {});
}

BuffAlone2163::~BuffAlone2163() { Unsubscribe(); }

void BuffAlone2163::OnStart() {
  index = 0;
  EntityBase* hero = Hero2162();
  // The tag adds to the default share: 0.2 with a tag of 0.1 makes each tick 0.3 of the base.
  damageAdd += BuffAlone2162_2191TagPercent(hero, "PoisonSkill2DamagePlus");
  if (hero != nullptr) {
    hero->Event_OnAttack.Add({this, &BuffAlone2163::OnAttack});
    // The hero subscribed to is remembered, so that `Unsubscribe` takes the handler off that same
    // entity even if `GameLogic::Self()` has changed since.
    hero_ = engine::Ref<EntityBase>(hero);
  }
}

void BuffAlone2163::OnRemove() { Unsubscribe(); }

void BuffAlone2163::Unsubscribe() {
  if (EntityBase* hero = hero_.Get()) hero->Event_OnAttack.Remove({this, &BuffAlone2163::OnAttack});
  // Emptying the reference makes a second call, from the destructor after `OnRemove`, do nothing.
  hero_ = engine::Ref<EntityBase>();
}

BuffAloneBase::BuffData BuffAlone2163::DealBuffData(const BuffData& data) {
  BuffData d = data;
  // Works on a copy, so the caller's row data keeps its own value. The share is stored negative
  // because the tick takes health away.
  d.value = -damageAdd;
  return d;
}

void BuffAlone2163::ExcuteBuff(const BuffData& data) {
  ++index;
  BuffAloneBase::ExcuteBuff(data);
  EntityBase* hero = Hero2162();
  // With no "Poison3Count" tag every third tick explodes; a tag of -1 makes it every second. A tag
  // of -3 would give 0, which the check below keeps out of the modulo.
  const int32_t every = BuffAlone2162_2191TagValue(hero, "Poison3Count") + 3;
  if (BuffAlone2162_2191TagValue(hero, "PoisonBombStatus") >= 1 && every != 0 && index % every == 0) {
    // Restarting the count, here and in `OnAttack`, means the next tick explosion is a full
    // interval away from the last one of either kind.
    index = 0;
    PoisonExplosion();
  }
}

void BuffAlone2163::OnAttack() {
  EntityBase* hero = Hero2162();
  // The event fires for the hero's attacks in general; this compares his current target with the
  // holder so that other poisoned enemies do not react.
  if (hero == nullptr || hero->m_HatredTarget() != m_Entity) return;
  if (GameLogic::Random(0.0f, 1.0f) < BuffAlone2162_2191TagPercent(hero, "AttackPoisonBombPlus")) {
    index = 0;
    PoisonExplosion();
  }
  // The removal may end this buff: nothing of it is read after.
  if (BuffAlone2162_2191TagValue(hero, "AttackPoisonRemoveStatus") > 0) RemovePoisonBuff();
}

void BuffAlone2163::PoisonExplosion() {
  // The counter is not a member of the buff, so the bombs of all poisoned holders count toward one
  // cap.
  if (Zek::Util::Updater::bombBulletNum > kMostBombs || m_Entity == nullptr) return;
  ++Zek::Util::Updater::bombBulletNum;
  EntityBase* hero = Hero2162();
  BodyMaskBase* body = m_Entity->m_Body.Get();
  engine::Transform* node = body != nullptr ? body->EffectMask() : nullptr;
  // The bomb appears at the body's effect node, or at the holder's own position when there is no
  // body or node.
  const engine::Vector3 at = node != nullptr ? node->position() : m_Entity->position();
  BulletBase* bullet = BulletPools::Bullet().CreateBullet(hero, kPoisonBomb, at, 0);
  if (bullet == nullptr) return;
  // The ratio must be set before the attack is calculated from it. A tag of 0.5 gives 1.5 times.
  bullet->mBulletTransmit.SetEntityAttackRatio(1.0f + BuffAlone2162_2191TagPercent(hero, "PoisonSkill3DamagePlus"));
  bullet->mBulletTransmit.CalculateAttackWithEntityAttackRatio();
  bullet->mBulletTransmit.SetHitStructElement(EElementType::ePoison);
  bullet->mBulletTransmit.SetCrit(0);
  const float s = 1.0f + BuffAlone2162_2191TagPercent(hero, "PoisonBombRangePlus");
  bullet->transform()->SetLocalScale({s, s, s});
}

void BuffAlone2163::RemovePoisonBuff() {
  // The holder is kept in a local because removing a buff may end this object, and `m_Entity`
  // could then no longer be read.
  EntityBase* holder = m_Entity;
  if (holder == nullptr) return;
  if (holder->getBuffType(kPoison)) GameLogic::RemoveBuff(holder, kPoison, {});
  GameLogic::RemoveBuff(holder, kBurstingPoison, {});
}

// ---- A one-hit shield ----------------------------------------------------------------------------

BuffAlone2171::~BuffAlone2171() { OnRemove(); }

void BuffAlone2171::OnStart() {
  if (EntityAction* a = BuffAlone2162_2191Action(m_Entity)) {
    a->OnHittedWithData.Add({this, &BuffAlone2171::OnHittedWithData});
    subscribed_ = true;
  }
}

void BuffAlone2171::OnRemove() {
  // The flag makes repeated calls harmless, since the destructor runs this again after a normal
  // removal.
  if (subscribed_)
    if (EntityAction* a = BuffAlone2162_2191Action(m_Entity))
      a->OnHittedWithData.Remove({this, &BuffAlone2171::OnHittedWithData});
  subscribed_ = false;
}

HitStruct BuffAlone2171::OnHittedWithData(HitStruct hit) {
  // Damage is negative in `real_hit`. A hit of -50 becomes 0 and uses up the shield, while a zero
  // or positive amount passes through and leaves it in place.
  if (hit.real_hit >= 0) return hit;
  hit.real_hit = 0;
  // Removes this buff from inside the chain it is running in.
  GameLogic::RemoveBuff(m_Entity, 2171, {});
  return hit;
}

// ---- An aura and a strike ------------------------------------------------------------------------

void BuffAlone2176::ExcuteBuff(const BuffData& data) {
  // The row's own effects run first and do not depend on the registry; without one, just the aura
  // is left out.
  BuffAloneBase::ExcuteBuff(data);
  EntityManager* registry = SkillHelper::Registry();
  if (registry == nullptr || m_Entity == nullptr) return;
  const std::vector<EntityBase*> around = registry->GetRoundEntities(*m_Entity, range, false);
  for (EntityBase* e : around) GameLogic::SendBuff(e, kAuraBuff, {});
}

void BuffAlone2179::ExcuteBuff(const BuffData&) {
  EntityManager* registry = SkillHelper::Registry();
  if (registry == nullptr || m_Entity == nullptr) return;
  const std::vector<EntityBase*> seen = registry->GetRandomEntitiesInCamera(m_Entity, 99, false);
  // With nobody in view the tick passes without effect, sound or buff.
  if (seen.empty()) return;
  EntityBase* first = seen.front();
  // The position is taken before the buff is sent, so effect and sound share the place where the
  // target stood.
  const engine::Vector3 at = first->position();
  GameLogic::PlayEffect(6310000, at);
  GameLogic::SendBuff(first, m_Entity, kStrikeBuff, {});
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayBattleSpecial(5000022, at);
}

// ---- Speed from one weapon's hits ----------------------------------------------------------------

BuffAlone2178::~BuffAlone2178() { OnRemove(); }

void BuffAlone2178::OnStart() {
  if (EntityAction* a = BuffAlone2162_2191Action(m_Entity)) {
    a->OnMakeHitWithData.Add({this, &BuffAlone2178::OnMakeHitWithData});
    subscribed_ = true;
  }
}

void BuffAlone2178::OnRemove() {
  if (subscribed_)
    if (EntityAction* a = BuffAlone2162_2191Action(m_Entity))
      a->OnMakeHitWithData.Remove({this, &BuffAlone2178::OnMakeHitWithData});
  subscribed_ = false;
}

HitStruct BuffAlone2178::OnMakeHitWithData(HitStruct hit, EntityBase*) {
  // A hit with any weapon restarts the countdown, but just those of weapon 1000247 raise the
  // level, so other hits can keep the speed alive.
  timer = 0;
  isCounter = true;
  if (hit.bulletdata == nullptr) return hit;
  if (hit.bulletdata->weapon != nullptr && hit.bulletdata->weapon->WeaponID == kSpeedWeapon)
    level = std::clamp(level + 1, 0, maxCount);
  if (level != lastLevel) {
    // The old total is taken off before the new one is added. From level 1 to 2 that is "- 5" then
    // "+ 10", a net gain of 5; at the cap of 5 levels the total stays at 25.
    if (lastLevel != 0) MinusEffect(static_cast<float>(lastLevel) * speedAdd);
    AddEffect(static_cast<float>(level) * speedAdd);
    lastLevel = level;
  }
  return hit;
}

void BuffAlone2178::AddEffect(float v) { ApplyText2162(m_Entity, "MoveSpeed% + ", v); }
void BuffAlone2178::MinusEffect(float v) { ApplyText2162(m_Entity, "MoveSpeed% - ", v); }

void BuffAlone2178::ExcuteBuff(const BuffData&) {
  // `isCounter` is set by a hit, so ticks before the first hit, or after the speed has been lost,
  // count nothing.
  if (!isCounter) return;
  timer += 1;
  // `timer` counts ticks, not seconds: with a duration of 3 the whole speed goes at the third tick
  // after the last hit, not level by level.
  if (timer < duration) return;
  MinusEffect(speedAdd * static_cast<float>(level));
  level = lastLevel = 0;
  timer = 0;
  isCounter = false;
}

// ---- Layers that vanish when hit -----------------------------------------------------------------

BuffAlone2187::~BuffAlone2187() { OnRemove(); }

void BuffAlone2187::OnStart() {
  // Both values are taken from the row together; a row with fewer than two arguments keeps the
  // defaults of 10 and 4.
  if (buff_data != nullptr && buff_data->Args.size() > 1) {
    dmgMinus = buff_data->Args[0];
    maxLayerCount = static_cast<int32_t>(buff_data->Args[1]);
  }
  if (m_Entity != nullptr) {
    m_Entity->Event_OnHitted.Add({this, &BuffAlone2187::OnHitted});
    subscribed_ = true;
  }
}

// The layers applied stay on the holder.
void BuffAlone2187::OnRemove() {
  if (subscribed_ && m_Entity != nullptr) m_Entity->Event_OnHitted.Remove({this, &BuffAlone2187::OnHitted});
  subscribed_ = false;
}

void BuffAlone2187::ExcuteBuff(const BuffData&) {
  // A negative maximum is raised to 0 first, because `std::clamp` needs its lower bound not to
  // exceed the upper one.
  layerCount = std::clamp(layerCount + 1, 0, std::max(maxLayerCount, 0));
  // At the maximum the count no longer changes, so further ticks leave the attributes alone.
  if (layerCount == last) return;
  if (last != 0) {
    // Undoes the previous total before the new one is applied. With 10 per layer, going from 1 to
    // 2 applies -1000 and then 2000 to both attributes.
    ApplyValue2162(m_Entity, "AttackValue%", dmgMinus * static_cast<float>(last) * -100.0f);
    ApplyValue2162(m_Entity, "MoveSpeed%", dmgMinus * static_cast<float>(last) * -100.0f);
  }
  ApplyValue2162(m_Entity, "AttackValue%", dmgMinus * static_cast<float>(layerCount) * 100.0f);
  ApplyValue2162(m_Entity, "MoveSpeed%", dmgMinus * static_cast<float>(layerCount) * 100.0f);
  last = layerCount;
}

void BuffAlone2187::OnHitted() {
  // Without layers there is nothing to take back. Otherwise all go at once, and `last` is reset
  // too, so that the next tick starts from one layer without undoing a total already gone.
  if (layerCount < 1) return;
  ApplyValue2162(m_Entity, "AttackValue%", dmgMinus * static_cast<float>(layerCount) * -100.0f);
  ApplyValue2162(m_Entity, "MoveSpeed%", dmgMinus * static_cast<float>(layerCount) * -100.0f);
  layerCount = last = 0;
}

// ---- A slow by the hero's tag --------------------------------------------------------------------

void BuffAlone2191::OnStart() {
  // The tag is a fraction and the attribute text wants percent: 0.2 becomes "AllSpeed% - 20".
  // `OnRemove` sends the same text with a plus sign.
  ApplyText2162(m_Entity, "AllSpeed% - ", BuffAlone2162_2191TagPercent(Hero2162(), "ReduceMoveSpeedPlus") * 100.0f);
}

void BuffAlone2191::OnRemove() {
  ApplyText2162(m_Entity, "AllSpeed% + ", BuffAlone2162_2191TagPercent(Hero2162(), "ReduceMoveSpeedPlus") * 100.0f);
}
