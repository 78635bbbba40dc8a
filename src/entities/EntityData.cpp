/*
 * Holds the fighting state of one entity: HP, shields, stun, bullet modifiers, pets and element
 * looks, on top of an attribute set that it owns. Init builds the attributes, fills the HP from
 * them and subscribes to the entity's events; InitAfter adds the shield, and DeInit unsubscribes.
 * Changes of the maximum HP and the shield arrive through attribute callbacks, and the handlers
 * pass them on to the entity's listeners. Many effects can come from several sources at once, so
 * they are kept as counters, and the visible switch happens when a counter leaves or reaches zero.
 */
#include "entities/EntityData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/SelfAttributeData.h"
#include "framework/data/GameConfig.h"
#include "framework/driver/Updater.h"
#include "framework/util/MathZek.h"
#include "framework/util/Utils.h"
#include "maps/MapCreator.h"
#include "save/LocalSave.h"
#include "tables/generated/LocalModels.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/BulletSlopeBase.h"

namespace {

// Drops the fraction toward zero, so 12.9 gives 12 and -12.9 gives -12. Converting a NaN or an
// out-of-range float to an integer is undefined in C++, so those cases are answered first: NaN
// gives 0 and the rest stop at the int64 limits.
int64_t TruncToInt64(float f) {
  if (std::isnan(f)) return 0;
  if (f >= 9.2233720368547758e18f) return INT64_MAX;
  if (f <= -9.2233720368547758e18f) return INT64_MIN;
  return static_cast<int64_t>(f);
}

}  // namespace

// ---- Nested records --------------------------------------------------------------------

void EntityData::StaticAddData::Update(EntityBase* /*entity*/, bool moving, int64_t amount) {
  // The amount is only stored, for whoever reads value; unlike MoveAddData it changes no
  // attribute.
  value = moving ? 0 : amount;
}

void EntityData::MoveAddData::Update(EntityBase* entity, bool moving, int64_t amount) {
  EntityData* data = entity != nullptr ? entity->m_EntityData.get() : nullptr;
  if (data == nullptr) return;
  // If the amount changes while it is applied, the old value must be taken off before it is
  // overwritten, or the wrong sum would be removed later. With 10 applied and a new amount of 15
  // while moving, the steps are -10, then +15.
  if (amount != value) {
    if (bAdded) {
      data->ExcuteAttributes(goodType, -value);
      bAdded = false;
    }
    value = amount;
  }
  // bAdded keeps repeated move events from applying the bonus twice.
  if (moving && !bAdded) {
    data->ExcuteAttributes(goodType, value);
    bAdded = true;
  } else if (!moving && bAdded) {
    data->ExcuteAttributes(goodType, -value);
    bAdded = false;
  }
}

// ---- Construction and life cycle -------------------------------------------------------------

EntityData::EntityData() {
  // eThunderFire has no entry: it is not counted itself but derived in GetHeadType when thunder
  // and fire are both present.
  for (EElementType e :
       {EElementType::eNone, EElementType::eThunder, EElementType::eFire, EElementType::eIce, EElementType::ePoison}) {
    mBuffAttrList.emplace(e, BuffAttrData{});
  }
  // An empty set stands in until Init, so attribute is not null even before an entity is bound.
  attribute = std::make_unique<EntityAttributeBase>();
}

EntityData::~EntityData() = default;

void EntityData::Init(EntityBase* entity, int32_t charId) {
  // 1. Its entity and character
  m_Entity = entity;
  // CharID must be set before InitAttribute, which falls back to it when the entity has no data
  // row.
  CharID = charId;
  mDeadRecover = 1;
  mDeadStatus = false;
  // 2, 3. Attributes and the level cap
  InitAttribute();
  MaxLevel = 15;
  // The entity starts at full HP, read after InitAttribute has copied in any hero values.
  CurrentHP = MaxHP = attribute->HPValue.ValueLong();
  // 4. The survivor test comes second and wins.
  if (static_cast<int32_t>(GameLogic::BattleData().GetMode()) == 3101) MaxLevel = 20;
  if (GameLogic::BattleData().isEnterSurvivor()) {
    // The cap is the number of rows in the experience table.
    MaxLevel = static_cast<int32_t>(TableTool::LocalModelManager::Instance().Exp_exp()->GetAllBeans().size());
  }
  // 5 to 7.
  encirclSpeed = GameConfig::GetValue<float>(2003);
  activeSkillEnergyAddPercent = 1;
  activeSkillInitialValuePercent = 0;
  UpgradeSystemSkillsValuePercent = 1;
  attribute->Reborn_Refresh_Count(LocalSave::HasInstance() ? LocalSave::Instance().BattleIn_GetRebornSkill() : 0);
  // 8, 9. Critical hits and kills heard
  if (m_Entity != nullptr) {
    m_Entity->OnCrit.Add(engine::Callback<void(int64_t)>(this, &EntityData::OnCritHandler));
    m_Entity->OnMonsterDeadAction.Add(engine::Callback<void(EntityBase*)>(this, &EntityData::OnMonsterDead));
    m_Entity->Event_OnAttack.Add(engine::Callback<void()>(this, &EntityData::OnAttackCreate));
    m_Entity->OnMoveEvent.Add(engine::Callback<void(bool)>(this, &EntityData::OnMoveEvent));
    m_Entity->Event_OnHitted.Add(engine::Callback<void()>(this, &EntityData::OnHittedCreate));
  }
  // Sets up the standing-still bonuses at once, without waiting for the first move event.
  OnMoveEvent(false);
}

void EntityData::InitAttribute() {
  const bool partner = m_Entity != nullptr && m_Entity->IsPartner;
  const bool hero = m_Entity != nullptr && m_Entity->IsSelf();
  // The id of the bound data row goes before CharID.
  const int32_t rowId = m_Entity != nullptr && m_Entity->m_Data != nullptr ? m_Entity->m_Data->CharID : CharID;
  // The hero starts from a set without a table row and a partner from its row; both then receive
  // the hero's attributes from CopyTo.
  if (hero) {
    attribute = std::make_unique<EntityAttributeBase>();
  } else {
    attribute = std::make_unique<EntityAttributeBase>(rowId);
  }
  if (hero || partner) SelfAttributeData::Instance().CopyTo(*attribute, *this);
  // Subscribed after the copy, so OnHPUpdate does not run for the values set up here; Init fills
  // the HP itself. The subscription belongs to this attribute object and has to be made again
  // whenever the object is replaced.
  attribute->OnHPUpdate.Add(engine::Callback<void(int64_t)>(this, &EntityData::OnHPUpdate));
}

void EntityData::InitAfter() {
  attribute->Shield_ValueAction.Add(engine::Callback<void(int64_t)>(this, &EntityData::UpdateShieldValueChange));
  // The starting amount is read once; from then on the callback delivers changes, which
  // UpdateShieldValueChange adds.
  Shield_CurrentHitValue = attribute->Shield.ValueLong();
  UpdateShieldValue();
}

void EntityData::DeInit() {
  // The updater entry is removed before the null test, so it goes away even when no entity is
  // bound.
  Zek::Util::Updater::RemoveUpdate("EntityData_Update.RebornUpdate",
                                   Zek::Util::Updater::UpdateCallback(this, &EntityData::OnRebornUpdate));
  if (m_Entity == nullptr) return;
  m_Entity->OnCrit.Remove(engine::Callback<void(int64_t)>(this, &EntityData::OnCritHandler));
  m_Entity->OnMonsterDeadAction.Remove(engine::Callback<void(EntityBase*)>(this, &EntityData::OnMonsterDead));
  m_Entity->Event_OnAttack.Remove(engine::Callback<void()>(this, &EntityData::OnAttackCreate));
  m_Entity->OnMoveEvent.Remove(engine::Callback<void(bool)>(this, &EntityData::OnMoveEvent));
  m_Entity->Event_OnHitted.Remove(engine::Callback<void()>(this, &EntityData::OnHittedCreate));
}

void EntityData::OnMoveEvent(bool moving) {
  // Both records are made on the first call, which Init makes itself.
  if (!mStaticReducePercent) {
    mStaticReducePercent = std::make_unique<StaticAddData>();
    mStaticReducePercent->goodType = "StaticReduce%";
    mStaticReduce = std::make_unique<StaticAddData>();
    mStaticReduce->goodType = "StaticReduce";
  }
  // With a StaticReduce of 20, value is 20 while standing and 0 while moving. The attribute is
  // read on each move event, so a change made between two events shows at the next one.
  mStaticReducePercent->Update(m_Entity, moving, attribute->StaticReducePercent.ValueLong());
  mStaticReduce->Update(m_Entity, moving, attribute->StaticReduce.ValueLong());
}

// ---- HP and attack ------------------------------------------------------------------------------

float EntityData::GetHPPercent() const {
  // Without a maximum the entity counts as unhurt, which avoids the division by zero and gives no
  // bonus for lost HP.
  if (MaxHP == 0) return 1.0f;
  return static_cast<float>(CurrentHP) / static_cast<float>(MaxHP);
}

// Keeps the maximum at 1 or more. A rise is also added to the current HP: at 60 of 100, a new
// maximum of 150 gives 110 of 150. A fall only cuts: 110 of 150 with a new maximum of 50 gives 50
// of 50. Listeners are told last, when both numbers are final.
void EntityData::OnHPUpdate(int64_t previous) {
  int64_t next = attribute->HPValue.ValueLong();
  if (next < 2) next = 1;
  MaxHP = next;
  const int64_t rise = next - previous;
  if (rise > 0) CurrentHP += rise;
  if (rise > 0 || CurrentHP > next) CurrentHP = std::min(CurrentHP, next);
  if (m_Entity != nullptr) m_Entity->OnMaxHpUpdate.Invoke(previous, next);
}

// Adds extra to the attribute, reads the result and takes extra off again, so the stored attack
// ends unchanged. If the attribute reads 120 with extra included and Attack_Value is 0.5, the
// result is 120 * 1.5 = 180.
int64_t EntityData::GetAttackBase(int32_t extra) {
  attribute->AttackValue.UpdateValueCount(extra);
  const int64_t value = attribute->AttackValue.ValueLong();
  attribute->AttackValue.UpdateValueCount(-extra);
  return TruncToInt64(static_cast<float>(value) * (1.0f + attribute->Attack_Value.Value));
}

int64_t EntityData::GetAttack(int32_t extra) {
  // The bonus grows with the share of HP lost. With a base of 180, a modifier of 1 and
  // mHP2AttackRatio 0.5 at half HP, the result is 180 * (1 + 0.5 * 0.5) = 225.
  const float lost = 1.0f - GetHPPercent();
  return TruncToInt64(static_cast<float>(GetAttackBase(extra)) * attribute->AttackModify.Value() *
                      (1.0f + mHP2AttackRatio * lost));
}

int32_t EntityData::GetBodyHit() {
  if (!enableBodyHitRate) return static_cast<int32_t>(attribute->BodyHit.ValueLong());
  // The rate is read once, so that exactly what was added is taken off after the read.
  const int64_t rate = attribute->BodyHitAttackRate.ValueLong();
  attribute->BodyHit.UpdateValuePercent(rate);
  const int64_t value = attribute->BodyHit.ValueLong();
  attribute->BodyHit.UpdateValuePercent(-rate);
  return static_cast<int32_t>(value);
}

int64_t EntityData::GetBulletsNum(const EntityBase* entity) {
  if (entity == nullptr || entity->m_EntityData == nullptr) return 0;
  const EntityAttributeBase& a = *entity->m_EntityData->attribute;
  // Bullet_ForSide counts double: 1 forward, 0 backward, 1 ForSide and 2 side make 1 + 0 + 2 + 2 =
  // 5.
  return a.Bullet_Forward.ValueLong() + a.Bullet_Backward.ValueLong() + 2 * a.Bullet_ForSide.ValueLong() +
         a.Bullet_Side.ValueLong();
}

float EntityData::GetHP2HPAddPercent() const {
  if (MaxHP == 0) return 0;
  // Nothing at full HP and the whole percentage near zero: 0.4 at a quarter of the HP gives 0.3.
  return attribute->HP2HPAddPercent.Value * (1.0f - GetHPPercent());
}

void EntityData::ExcuteHitAdd() {
  if (attribute->HitVampireResult > 0) GameLogic::Send_Recover(m_Entity, attribute->HitVampireResult);
  // The entity's hit hook runs even when there is nothing to heal.
  if (m_Entity != nullptr) m_Entity->OnHitTarget();
}

void EntityData::ExcuteKillAdd() {
  if (attribute->KillVampireResult > 0) GameLogic::Send_Recover(m_Entity, attribute->KillVampireResult);
}

void EntityData::OnCritEvent(int64_t /*value*/) {
  if (attribute->CritAddHP.Value > 0) {
    // The heal is a share of the maximum HP, not of the damage: 0.25 with 1000 maximum HP heals
    // 250.
    GameLogic::Send_Recover(m_Entity, TruncToInt64(attribute->CritAddHP.Value * static_cast<float>(MaxHP)));
  }
}

// ---- Shields -------------------------------------------------------------------------------------

void EntityData::AddShieldCount(int64_t n) {
  // The total and the remaining count move together, so a new charge can be used at once.
  Shield_Count += n;
  Shield_CurrentCount += n;
  UpdateShieldCount();
}

void EntityData::ResetShieldCount() {
  // The reset leaves one charge, not zero.
  Shield_Count = 1;
  Shield_CurrentCount = 1;
  UpdateShieldCount();
}

// This is not a plain test: a true answer has already used up one charge and told the listeners,
// so call it once per hit.
bool EntityData::GetCanShieldCount() {
  if (Shield_CurrentCount < 1) return false;
  --Shield_CurrentCount;
  if (m_Entity != nullptr) m_Entity->OnUseShieldAction.Invoke();
  UpdateShieldCount();
  return true;
}

void EntityData::UpdateShieldCount() {
  if (m_Entity != nullptr) m_Entity->Shield_CountAction.Invoke(Shield_CurrentCount);
}

void EntityData::ResetShieldHitValue() {
  Shield_CurrentHitValue = attribute->Shield.ValueLong();
  UpdateShieldValue();
}

void EntityData::UpdateShieldValueChange(int64_t change) {
  Shield_CurrentHitValue += change;
  UpdateShieldValue();
}

// Takes the hit from the shield and returns the part absorbed. With 50 left, a hit of 30 returns
// 30 and leaves 20; the next hit of 30 returns 20 and leaves 0, which also removes the shield
// effect. An empty shield returns 0 for a positive hit and skips the refresh.
int64_t EntityData::GetShieldHitValue(int64_t amount) {
  int64_t absorbed = 0;
  if (Shield_CurrentHitValue >= amount) {
    Shield_CurrentHitValue -= amount;
    absorbed = amount;
  } else {
    if (Shield_CurrentHitValue < 1) return 0;
    absorbed = Shield_CurrentHitValue;
    Shield_CurrentHitValue = 0;
  }
  UpdateShieldValue();
  return absorbed;
}

void EntityData::UpdateShieldValue() {
  // The script HP bar's refresh is sent by the HP-bar messages when a bar exists.
  OnShieldObjUpdate();
}

void EntityData::OnShieldObjUpdate() {
  // The null test keeps a second effect from being added while one is shown. If none can be
  // fetched, the handle stays null and the next shield update tries again.
  if (Shield_CurrentHitValue > 0 && mShieldObj == nullptr) {
    mShieldObj = GameLogic::EffectGet("Effect/Battle/Shield");
    if (mShieldObj == nullptr) return;
    engine::Transform* at = nullptr;
    // The body's effect point is preferred, with the entity's own transform as the fallback.
    if (m_Entity != nullptr && m_Entity->m_Body != nullptr) {
      at = m_Entity->m_Body->EffectMask();
    } else if (m_Entity != nullptr) {
      at = m_Entity->transform();
    }
    if (at != nullptr) mShieldObj->transform()->SetParent(at, false);
    // The local values are reset after the parent is set, so the effect sits exactly on its parent
    // wherever it was before.
    mShieldObj->transform()->SetLocalPosition(engine::Vector3());
    mShieldObj->transform()->SetLocalRotation(engine::Quaternion::Identity());
    mShieldObj->transform()->SetLocalScale(engine::Vector3::One());
  } else if (Shield_CurrentHitValue == 0 && mShieldObj != nullptr) {
    GameLogic::EffectCache(mShieldObj.Get());
    // The object now belongs to the effect cache, so the handle must be dropped; the next shield
    // fetches one afresh.
    mShieldObj.Reset();
  }
}

// ---- Counters ---------------------------------------------------------------------------------------

void EntityData::Modify_HitCreate2(int32_t count, float percent, float probability) {
  // The counts add up, but the percentage and the probability are those of the latest call.
  mHitCreate2 += count;
  mHitCreate2Percent = percent;
  mHitCreate2Probability = probability;
}

void EntityData::Modify_FlyStone(int32_t count) {
  mFlyStoneCount += count;
  // With two sources active, removing one leaves a count of 1 and the ability stays on.
  if (m_Entity != nullptr) m_Entity->SetFlyStone(mFlyStoneCount > 0);
}

void EntityData::Modify_FlyWater(int32_t count) {
  mFlyWaterCount += count;
  if (m_Entity != nullptr) m_Entity->SetFlyWater(mFlyWaterCount > 0);
}

void EntityData::Modify_ThroughEnemy(int32_t count, float ratio) {
  mThroughEnemy += count;
  // The ratio is taken when the count arrives at 1 and not changed by later sources: 0.8 followed
  // by 0.5 stays 0.8. It goes back to 1 when the last source is removed.
  if (count > 0 && mThroughEnemy == 1) mThroughRatio = ratio;
  if (count < 0 && mThroughEnemy == 0) mThroughRatio = 1;
}

void EntityData::Modify_BabyResistBullet(int32_t count) {
  const int32_t before = mBabyResistBulletCount;
  mBabyResistBulletCount += count;
  // The pets' colliders are switched only at the first source and after the last one; calls in
  // between change just the counter.
  if (before == 0 && count > 0) BabyResistBullet(true);
  if (count < 0 && mBabyResistBulletCount == 0) BabyResistBullet(false);
}

void EntityData::Modify_MissHP(bool on) {
  MissHP_Count += on ? 1 : -1;
  // The entity's HP bar reads the counter at its next step.
}

void EntityData::Modify_BulletSpeedHitted(int32_t count, float ratio, float seconds) {
  // All three are running sums, so a source is undone by passing the same amounts negated.
  mBulletSpeedHittedCount += count;
  mBulletSpeedHitted += ratio;
  mBulletSpeedHittedTime += seconds;
}

// A negative p undoes the same positive one: +0.25 multiplies by 1.25 and -0.25 divides by 1.25.
// Multiplying by 0.75 instead would leave the speed at 0.9375 of its start.
void EntityData::ChangeEncirlSpeedPercent(float p) {
  if (p < 0) {
    encirclSpeed /= (1.0f - p);
  } else {
    encirclSpeed *= (1.0f + p);
  }
}

// ---- Stun -------------------------------------------------------------------------------------------------

bool EntityData::GetCanDizzy() {
  const float now = Zek::Util::Updater::AliveTime();
  // A true answer also starts the next waiting time, so asking uses up the chance. A refusal
  // leaves the old time in place.
  if (now - mDizzyTime >= attribute->Monster_DizzyDelay.Value) {
    mDizzyTime = now;
    return true;
  }
  return false;
}

// Reacts only to the first stun and to the end of the last. The calls +1, +1, -1, -1 start the
// animation at the first and end it at the fourth. DizzyCount changes after the events, so a
// listener of OnDizzy still reads the old count.
void EntityData::UpdateDizzy(int32_t count) {
  if (count == 1 && DizzyCount == 0) {
    if (m_Entity != nullptr) {
      if (m_Entity->m_AniCtrl) m_Entity->m_AniCtrl->SendEvent("Dizzy");
      m_Entity->OnDizzy.Invoke(true);
    }
  } else if (count == -1 && DizzyCount == 1) {
    if (m_Entity != nullptr) {
      if (m_Entity->m_AniCtrl) m_Entity->m_AniCtrl->DizzyEnd();
      m_Entity->OnDizzy.Invoke(false);
    }
  }
  DizzyCount += count;
}

// ---- Bullet speed and rate limits ---------------------------------------------------------------------------

float EntityData::GetBulletSpeedRatio(engine::Vector3 bulletPosition) {
  float factor = 1.0f;
  // Slows or speeds a bullet that is nearer to the entity than the range. The second factor below
  // applies for a time after the entity was last hit, and the two multiply: 0.5 and 0.5 give 0.25.
  if (mBulletSpeed1Range > 0 && m_Entity != nullptr &&
      engine::Vector3::Distance(bulletPosition, m_Entity->position()) < mBulletSpeed1Range) {
    factor *= mBulletSpeed1Ratio;
  }
  if (mBulletSpeedHittedCount > 0 && m_Entity != nullptr &&
      Zek::Util::Updater::AliveTime() - m_Entity->HittedLastTime < mBulletSpeedHittedTime) {
    factor *= mBulletSpeedHitted;
  }
  mBulletSpeed = factor;
  return factor;
}

bool EntityData::GetPlayHittedSound() {
  const float now = Zek::Util::Updater::AliveTime();
  // At most one hit sound per 0.2 seconds; the time is moved on only when a sound is allowed.
  if (now - hittedSoundTime > 0.2f) {
    hittedSoundTime = now;
    return true;
  }
  return false;
}

bool EntityData::GetCanTrapHit() {
  const float now = Zek::Util::Updater::AliveTime();
  // Works like the sound limit with 0.5 seconds, so standing in a trap does not count as a hit on
  // each frame.
  if (now - mTrapHitTime > 0.5f) {
    mTrapHitTime = now;
    return true;
  }
  return false;
}

// ---- Meteorites -----------------------------------------------------------------------------------------------

void EntityData::AddAttackMeteorite(std::shared_ptr<Zek::Util::AttackCallData> entry) {
  if (!entry) return;
  // Read before the call below, because entry is moved from there and C++ does not fix the order
  // in which arguments are evaluated.
  const int32_t weight = entry->weight;
  mAttackMeteorite.Add(std::move(entry), weight);
}

void EntityData::OnAttackMeteorite() {
  const int32_t w = mAttackMeteorite.GetAllWeight();
  if (w <= 0 || m_Entity == nullptr) return;
  // The total weight doubles as the chance in percent: entries of 10 and 20 give 30 in 100 for one
  // meteorite, and a total of 100 or more does not fail the roll. Which entry falls is drawn
  // afterwards.
  if (GameLogic::RandomFloat(0.0f, 100.0f) > static_cast<float>(w)) return;
  std::shared_ptr<Zek::Util::AttackCallData> entry = mAttackMeteorite.GetRandom();
  if (!entry) return;
  // Rounded up, so a ratio of 0.25 with an attack of 101 gives 26, not 25.
  const int64_t attack = Zek::Util::MathZek::CeilToInt(entry->hitratio * static_cast<float>(GetAttackBase()));
  // It falls from 21 above the entity on a free point within 7 of it.
  ReleaseManager* release = GameLogic::Release();
  MapCreator* map = release != nullptr ? release->MapCreatorIfAny() : nullptr;
  if (map == nullptr) return;
  const engine::Vector3 at = m_Entity->position();
  const engine::Vector3 target = map->RandomPositionRange(m_Entity->gameObject(), 7);
  BulletSlopeBase* bullet =
      BulletPools::Bullet().CreateSlopeBullet(m_Entity, entry->id, at + engine::Vector3(0, 21, 0), target);
  // The bullet's attack is set after its creation, with the value worked out above.
  if (bullet != nullptr) bullet->mBulletTransmit.SetAttack(attack);
}

// ---- Pets ---------------------------------------------------------------------------------------------------------

void EntityData::AddBaby(EntityBase* baby) {
  if (baby != nullptr) mBabies.emplace_back(baby);
}

void EntityData::RemoveBaby(EntityBase* baby) {
  // Removes the first match only; an unknown pet changes nothing.
  auto it = std::find_if(mBabies.begin(), mBabies.end(), [baby](const auto& b) { return b.Get() == baby; });
  if (it != mBabies.end()) mBabies.erase(it);
}

// Returns a fresh list without the handles whose pet is gone. The loops below run over this copy,
// so a pet that adds or removes itself during a call does not disturb them.
std::vector<EntityBase*> EntityData::GetBabyEntities() const {
  std::vector<EntityBase*> out;
  for (const auto& b : mBabies)
    if (b != nullptr) out.push_back(b.Get());
  return out;
}

void EntityData::AddBabyAttribute(const std::string& text) {
  mBabyAttributes.push_back(text);
  // The text is stored first, so the pets refresh with the new list already in place.
  BabyUpdateAttributes();
}

void EntityData::RemoveBabyAttribute(const std::string& text) {
  // Takes out one copy of the text; the same text added by another source stays. The pets refresh
  // even when nothing was found.
  auto it = std::find(mBabyAttributes.begin(), mBabyAttributes.end(), text);
  if (it != mBabyAttributes.end()) mBabyAttributes.erase(it);
  BabyUpdateAttributes();
}

void EntityData::BabyUpdateAttributes() {
  for (EntityBase* b : GetBabyEntities()) b->UpdateAttributes();
}

void EntityData::AddBabyLearnSkillId(int32_t skillId) {
  // A weapon skill is not kept for the pets: it goes to the entity itself when that is the hero,
  // and for others it has no effect.
  if (!Zek::Util::Utils::CheckIsWeaponSkill(skillId)) {
    mBabySkillIds.push_back(skillId);
    BabyUpdateSkillIds();
  } else if (m_Entity != nullptr && m_Entity->IsSelf()) {
    m_Entity->AddWeaponSkill(skillId);
  }
}

void EntityData::BabyUpdateSkillIds() {
  for (EntityBase* b : GetBabyEntities()) b->UpdateSkillIds();
}

void EntityData::BabyResistBullet(bool on) {
  for (EntityBase* b : GetBabyEntities()) b->SetCollider(on);
}

void EntityData::SetBabyPosition(engine::Vector3 position) {
  const std::vector<EntityBase*> babies = GetBabyEntities();
  for (size_t i = 0; i < babies.size(); ++i) {
    // Pets stand in turn 2 in front of and 2 behind the point along z, so pets 0 and 2 are given
    // the same place.
    babies[i]->SetPosition(position + engine::Vector3(0, 0, i % 2 == 0 ? 2.0f : -2.0f));
  }
}

// ---- Element looks --------------------------------------------------------------------------------------------------

const std::map<EElementType, ElementDataClass>& EntityData::ElementData() {
  // Built once, on the first call. Each row holds the trail priority and path, the head priority
  // and path, and the colour. A priority of 0 means the element has no such look, since the
  // searches below start from 0 and need more.
  static const std::map<EElementType, ElementDataClass> table = [] {
    std::map<EElementType, ElementDataClass> t;
    t[EElementType::eNone] = {0, "", 0, "", engine::Color(0, 0, 0, 0)};
    t[EElementType::eThunder] = {0, "", 20, "Effect/Attributes/ThunderHead", engine::Color(1, 1, 49.0f / 255, 1)};
    t[EElementType::eFire] = {0, "", 10, "Effect/Attributes/FireHead", engine::Color(1, 90.0f / 255, 0, 1)};
    t[EElementType::eIce] = {10, "Effect/Attributes/IceTrail", 0, "", engine::Color(0, 244.0f / 255, 1, 1)};
    t[EElementType::ePoison] = {20, "Effect/Attributes/PoisonTrail", 0, "",
                                engine::Color(165.0f / 255, 0, 201.0f / 255, 1)};
    // This head is not chosen by its priority, which equals that of thunder; GetHeadType picks it
    // when both parts are active.
    t[EElementType::eThunderFire] = {0, "", 20, "Effect/Attributes/ThunderFireHead",
                                     engine::Color(1, 1, 49.0f / 255, 1)};
    return t;
  }();
  return table;
}

void EntityData::AddElement(EElementType element) {
  auto it = mBuffAttrList.find(element);
  // find adds no entry, so an element outside the constructor's list is ignored.
  if (it == mBuffAttrList.end()) return;
  // The same element can come from several sources, and its look stays until the last is removed.
  // Both looks are worked out anew after each change.
  it->second.count += 1;
  ArrowTrailType = GetTrailType();
  ArrowHeadType = GetHeadType();
}

void EntityData::RemoveElement(EElementType element) {
  auto it = mBuffAttrList.find(element);
  if (it == mBuffAttrList.end()) return;
  it->second.count -= 1;
  ArrowTrailType = GetTrailType();
  ArrowHeadType = GetHeadType();
}

int32_t EntityData::GetElementCount() const {
  int32_t n = 0;
  // Counts different elements, not sources: fire twice and ice once make 2.
  for (const auto& [e, data] : mBuffAttrList) n += data.count > 0;
  return n;
}

EElementType EntityData::GetTrailType() const {
  int32_t best = 0;
  EElementType result = EElementType::eNone;
  for (const auto& [e, data] : mBuffAttrList) {
    if (data.count < 1) continue;
    auto row = ElementData().find(e);
    if (row == ElementData().end()) continue;
    // The highest priority wins, so ice (10) with poison (20) shows the poison trail. On a tie the
    // earlier element in map order stays, and with no trail the result is eNone.
    if (row->second.TrailPriority > best && !row->second.TrailPath.empty()) {
      result = e;
      best = row->second.TrailPriority;
    }
  }
  return result;
}

EElementType EntityData::GetHeadType() const {
  int32_t best = 0;
  EElementType result = EElementType::eNone;
  for (const auto& [e, data] : mBuffAttrList) {
    if (data.count < 1) continue;
    auto row = ElementData().find(e);
    if (row == ElementData().end()) continue;
    // Among single elements thunder (20) goes before fire (10); ice and poison have no head.
    if (row->second.HeadPriority > best && !row->second.HeadPath.empty()) {
      result = e;
      best = row->second.HeadPriority;
    }
  }
  auto thunder = mBuffAttrList.find(EElementType::eThunder);
  auto fire = mBuffAttrList.find(EElementType::eFire);
  // Overrides the search above: thunder and fire together show the combined head instead of the
  // thunder one.
  if (thunder != mBuffAttrList.end() && fire != mBuffAttrList.end() && thunder->second.count >= 1 &&
      fire->second.count >= 1) {
    engine::Log::Info("雷火");
    result = EElementType::eThunderFire;
  }
  return result;
}
