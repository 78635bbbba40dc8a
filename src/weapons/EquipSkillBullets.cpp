// The bullets of equipment weapons and equipment skills and their
// registration by class name.
#include "weapons/EquipSkillBullets.h"

#include <cmath>
#include <cstdlib>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/data/GameConfig.h"
#include "framework/driver/Updater.h"
#include "framework/util/MathZek.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "save/LocalSave.h"
#include "tables/Weapon_weapon.h"
#include "weapons/BulletComponentType.h"
#include "weapons/DroneWeapons.h"

using engine::Vector3;
using Zek::Util::Updater;

namespace {
// Gives each equipment bullet its own motion or damage rule on top of the common bullet base. One
// grows as a ring round the hero, one hangs before flying, two turn towards enemies, and one
// scales its hits by distance flown. The two upgradeable bullets set defaults in OnInit, then take
// numbers from the saved upgrade texts through WeaponSkillsUp and ReadNumberEquipSkill, and
// unreadable text leaves the defaults. Registration by name runs at the end, during static
// initialization.
constexpr float kIceGrowTime1000180 = 0.4f;
constexpr float kAheadDistance1010501 = 0.7f;
constexpr float kHangTime1010501 = 0.4f;
// Applied to z movement only, and not to the distance counted against the range.
constexpr float kZStretch1010701 = 1.23f;
// Key of the GameConfig value that gives the base turn limit, in degrees per tracking step.
constexpr int32_t kTurnConfig141610 = 2007;

// A whole text read as a number; false, leaving `out`, for anything else.
bool ReadNumberEquipSkill(const std::string& text, float& out) {
  // Needed because strtof reads nothing from an empty text and stops at its terminator, which
  // would pass the check below as 0.
  if (text.empty()) return false;
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  // Trailing characters fail, as in "12a", and so do "inf", "nan" and numbers too large for a
  // float.
  if (end == nullptr || *end != '\0' || !std::isfinite(v)) return false;
  out = v;
  return true;
}
}  // namespace

namespace equip_skill_bullets {
std::vector<std::string> WeaponSkillsUp() {
  // An empty list means no upgrades to the callers, so they keep their defaults.
  if (!LocalSave::HasInstance()) return {};
  return LocalSave::Instance().Equip_GetWeaponSkillsUp();
}
}  // namespace equip_skill_bullets

// ---- 1000180 ----------------------------------------------------------------------------

void Bullet1000180::OnInit() {
  EntityBase* shooter = m_Entity.Get();
  const int32_t more =
      shooter != nullptr && shooter->m_EntityData ? shooter->m_EntityData->GetTagValue("IceMaxRange") : 0;
  // The tag widens the ring in whole metres.
  curRange = range + static_cast<float>(more);
  m_collider = capsuleList.empty() ? nullptr : capsuleList.front();
  // Starts from nothing, so no hit area is left from an earlier radius before the first update.
  if (m_collider != nullptr) m_collider->SetRadius(0);
  mEffect = nullptr;
  EntityBase* hero = drone_weapons::Hero();
  if (effectID != 0 && hero != nullptr) {
    mEffect = GameLogic::PlayEffectWithRet(effectID, hero->position());
    if (engine::GameObject* fx = mEffect.Get()) fx->transform()->SetLocalScale(Vector3(0, 0, 0));
  }
  attack_starttime = 0;
  attack_range = 0;
}

void Bullet1000180::OnUpdate() {
  BulletBase::OnUpdate();
  if (EntityBase* hero = drone_weapons::Hero()) {
    const Vector3 h = hero->position();
    // Follows the hero in x and z but stays at height 0, whatever the hero's height.
    const Vector3 ground(h.x, 0, h.z);
    if (mTransform != nullptr) mTransform->SetPosition(ground);
    if (engine::GameObject* fx = mEffect.Get()) fx->transform()->SetPosition(ground);
  }
  attack_starttime += Updater::delta();
  // Tests the radius of the previous update, so the last step may end slightly past `curRange`;
  // after that the size holds while the ring still follows the hero.
  if (attack_range <= curRange) {
    // Radius comes from total time, at 0.4 s per metre: 1.2 s gives 3 m.
    attack_range = attack_starttime / kIceGrowTime1000180;
    // The look has scale 1 when the radius equals `initRange`; with an `initRange` of 6, a radius
    // of 3 gives 0.5.
    const float s = attack_range / initRange;
    if (engine::GameObject* fx = mEffect.Get()) fx->transform()->SetLocalScale(Vector3(s, s, s));
    if (m_collider != nullptr) m_collider->SetRadius(attack_range);
  }
}

void Bullet1000180::OnDeInit() {
  BulletBase::OnDeInit();
  if (engine::GameObject* fx = mEffect.Get()) GameLogic::EffectCache(fx);
  mEffect = nullptr;
}

// ---- 1000247 ----------------------------------------------------------------------------

void Bullet1000247::OnInit() { mCondition.reset(); }

// ---- 1010501 ----------------------------------------------------------------------------

void Bullet1010501::OnInit() {
  mDelayTime = Updater::AliveTime();
  // Puts the bullet ahead at once; the wait in OnUpdate then holds it there.
  if (mTransform != nullptr) OnMove(kAheadDistance1010501);
}

void Bullet1010501::OnUpdate() {
  // The whole base update is held back during the wait, not just the movement.
  if (Updater::AliveTime() - mDelayTime > kHangTime1010501) BulletBase::OnUpdate();
}

// ---- 1010701 ----------------------------------------------------------------------------

void Bullet1010701::Refresh() {
  // Seconds of straight flight before the bullet may turn.
  move1time = 0.6f;
  waittime = 0;
  currenttime = Updater::AliveTime();
  mTarget = nullptr;
  bFind = false;
}

// Must come after Refresh, which clears the target. A target given here also makes OnUpdate skip
// its own search.
void Bullet1010701::OnArrowEject(EntityBase* nexttarget) { mTarget = nexttarget; }

void Bullet1010701::OnUpdate() {
  if (mTransform == nullptr) return;
  const float t = Updater::AliveTime() - currenttime;
  const float d = FrameDistance();
  if (t >= move1time) {
    if (!bFind) {
      // One search per flight: if it finds nobody, or the target dies later, the bullet keeps its
      // last heading.
      bFind = true;
      EntityManager* manager = EntityManager::Current();
      EntityBase* shooter = m_Entity.Get();
      if (mTarget == nullptr && manager != nullptr && shooter != nullptr)
        mTarget = manager->GetNearEntity(*shooter, mTransform->position(), false);
    }
    EntityBase* target = mTarget.Get();
    if (target != nullptr && !target->GetIsDead()) {
      const Vector3 p = mTransform->position();
      const Vector3 q = target->position();
      const float heading = Zek::Util::Utils::getAngle(q.x - p.x, q.z - p.z);
      // Turns by at most `perangle` in one update, so the path curves instead of snapping to the
      // enemy.
      bulletAngle = Zek::Util::MathZek::MoveTowardsAngle(bulletAngle, heading, perangle);
      UpdateMoveDirection();
    }
  }
  mTransform->SetPosition(mTransform->position() + Vector3(d * moveX, 0, d * moveY * kZStretch1010701));
  // Counts the unstretched step: a move of 1 straight along z covers 1.23 but adds 1. The base
  // update is not called, so the end of range has to be handled here.
  CurrentDistance += d;
  if (CurrentDistance >= mDistance) overDistance();
}

// ---- 141410 -----------------------------------------------------------------------------

void Bullet141410::OnInit() {
  Bullet1001::OnInit();
  // Reset before the early returns below, so no percentages remain from an earlier use.
  onePrecent = 100;
  twoPrecent = 100;
  const std::vector<std::string> up = equip_skill_bullets::WeaponSkillsUp();
  if (up.empty()) return;
  const std::string& text = up.front();
  // The first upgrade holds both numbers: "80;50" gives 80 for the middle band and 50 for the near
  // one.
  const size_t cut = text.find(';');
  // An upgrade text that is not two numbers leaves the full damage.
  float one = 100, two = 100;
  if (cut == std::string::npos || !ReadNumberEquipSkill(text.substr(0, cut), one) ||
      !ReadNumberEquipSkill(text.substr(cut + 1), two))
    return;
  onePrecent = one;
  twoPrecent = two;
}

int64_t Bullet141410::HandleHitByCurDistance(int64_t hit) {
  const float range = m_Data != nullptr ? m_Data->Distance : 0;
  // A row without range counts every hit as far.
  const float a = range > 0 ? CurrentDistance / range : 1;
  // With a range of 10, a hit at 6 is full, at 3 uses `onePrecent` and at 2 uses `twoPrecent`.
  // Exactly half falls in the middle band and exactly a quarter in the near one.
  const double factor = a > 0.5f ? 1.0 : (a > 0.25f ? onePrecent / 100.0 : twoPrecent / 100.0);
  // Rounds down: 33 at 50 percent is 16.5 and gives 16.
  return static_cast<int64_t>(std::floor(factor * static_cast<double>(hit)));
}

// ---- 141610 -----------------------------------------------------------------------------

void Bullet141610::OnInit() {
  Bullet1001::OnInit();
  EntityBase* shooter = m_Entity.Get();
  target = shooter != nullptr ? shooter->m_HatredTarget() : nullptr;
  targetCount = 0;
  curangle = GameConfig::GetValue<float>(kTurnConfig141610);
  radio = 1;
  const std::vector<std::string> up = equip_skill_bullets::WeaponSkillsUp();
  float v = 0;
  // The first upgrade adds to the configured turn limit, while the second replaces the attack
  // ratio.
  if (!up.empty() && ReadNumberEquipSkill(up[0], v)) curangle += v;
  if (up.size() > 1 && ReadNumberEquipSkill(up[1], v)) radio = v;
}

void Bullet141610::SetBulletAttribute(BulletTransmit bullet) {
  // The base call comes first because it takes in the new snapshot that the ratio is then added
  // to.
  Bullet1001::SetBulletAttribute(std::move(bullet));
  if (mBulletTransmit.bulletType == 3) mBulletTransmit.AddAttackRatio(radio);
}

void Bullet141610::OnBulletTrack() {
  // Steers only while both counters equal their maximum; at other values the heading is left
  // alone.
  if (mReboundWallCount != mReboundWallMaxCount || mArrowEjectCount != mArrowEjectMaxCount) return;
  if (mTransform == nullptr) return;
  EntityBase* t = target.Get();
  if (t != nullptr && !t->GetIsDead()) {
    const Vector3 p = mTransform->position();
    const Vector3 q = t->position();
    const Vector3 to(q.x - p.x, 0, q.z - p.z);
    const float a = Zek::Util::Utils::getAngle(to.x, to.z);
    // A turn below may step under 0; this brings it back, so -5 becomes 355 and can be compared
    // with a target angle of 350.
    if (bulletAngle < 0) bulletAngle += 360;
    const float b = bulletAngle;
    // The difference is not wrapped at 360. From 10 to 350 it is 340, so the other branch turns
    // step by step through 0 until the two are close.
    if (std::fabs(a - b) <= curangle) {
      bulletAngle = a;
    } else {
      const Vector3 f = mTransform->forward();
      // The sign of this cross product tells on which side of the bullet's forward the target
      // lies, which gives the shorter way round.
      const float up = f.z * to.x - f.x * to.z;
      bulletAngle = b + curangle * (up > 0 ? 1.0f : -1.0f);
    }
    UpdateMoveDirection();
    return;
  }
  // At most two searches after the target is lost or dead. One found here is steered at from the
  // next call, and when both fail the bullet flies on straight.
  if (targetCount <= 1) {
    ++targetCount;
    EntityManager* m = EntityManager::Current();
    target = m != nullptr ? m->FindTargetExclude(m_Entity.Get()) : nullptr;
  }
}

namespace {
// The value only makes the lambda run at start-up. Field names tie texts to members, so a renamed
// member needs its line here changed.
const bool kEquipSkillBulletsRegistered = [] {
  RegisterBulletType<Bullet1000180>("Bullet1000180")
      .Field("range", &Bullet1000180::range)
      .Field("initRange", &Bullet1000180::initRange)
      .Field("effectID", &Bullet1000180::effectID);
  RegisterBulletType<Bullet1000247>("Bullet1000247");
  RegisterBulletType<Bullet1010501>("Bullet1010501");
  RegisterBulletType<Bullet1010701>("Bullet1010701").Field("perangle", &Bullet1010701::perangle);
  RegisterBulletType<Bullet141410>("Bullet141410");
  RegisterBulletType<Bullet141610>("Bullet141610");
  return true;
}();
}  // namespace
