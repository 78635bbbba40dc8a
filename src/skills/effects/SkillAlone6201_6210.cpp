/*
 * Runs the hero's area attacks from timers: a slash in a forward sector, an aura with a rest
 * phase, and a growing ring with optional rain. In each card ResetFields sets the base values,
 * RefreshWithId adds the tag bonuses and starts updateSeq, and its ticks lead to SingleAttack,
 * which asks StrikeAllowed before hitting. Damage is rounded up and sent negative. Callbacks that
 * capture the card do so by raw pointer, so their sequences must end before it does. The last
 * class has no timer and only passes a skill id to the owner's card hook.
 */
#include "skills/effects/SkillAlone6201_6210.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityAction.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/RectTransform.h"
#include "tables/generated/Fx_fx.h"
#include "tables/generated/LocalModels.h"
#include "tables/generated/Skill_skill.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

SKILLS_REGISTER_CLASS(SkillAlone6201);
SKILLS_REGISTER_CLASS(SkillAlone6202);
SKILLS_REGISTER_CLASS(SkillAlone6206);
SKILLS_REGISTER_CLASS(SkillAlone6210);

namespace {

constexpr int32_t kSlashEffect = 2100015;
constexpr int32_t kAuraEffect = 2100016;
constexpr int32_t kAuraPlusEffect = 2100017;
constexpr int32_t kAuraBuff6201 = 7107;
constexpr int32_t kSmallRingEffect = 2100022;
constexpr int32_t kLargeRingEffect = 2100027;
constexpr int32_t kRingSelfBuff = 7203;
constexpr int32_t kWeakBuff = 2095;
constexpr int32_t kRainBullet = 5539;
constexpr float kRainPeriod = 5;
constexpr int32_t kHpBarNode6201 = 7;

float HeroBaseAttack() {
  EntityBase* hero = SkillAloneCardBase::BattleHero();
  return hero != nullptr && hero->m_EntityData ? static_cast<float>(hero->m_EntityData->GetAttackBase()) : 0.0f;
}
// No manager or no hero gives an empty list, so callers can loop over the result without a check.
std::vector<EntityBase*> Around(EntityBase* hero, float range) {
  EntityManager* manager = EntityManager::Current();
  if (manager == nullptr || hero == nullptr) return {};
  return manager->GetRoundEntities(*hero, range, false);
}
// Bullet 5539 of the owner at the point, struck with its whole attack.
void DropRain(EntityBase* owner, engine::Vector3 point) {
  if (owner == nullptr) return;
  BulletBase* bullet = BulletPools::Bullet().CreateBullet(owner, kRainBullet, point, 0, false);
  if (bullet == nullptr) return;
  bullet->mBulletTransmit.SetEntityAttackRatio(1);
  bullet->mBulletTransmit.CalculateAttackWithEntityAttackRatio();
}
}  // namespace

// ---- Sector slash -------------------------------------------------------------------------------

void SkillAlone6201::ResetFields() {
  initInterval = 1;
  damageRatio = 1;
  attackCount = 1;
}

void SkillAlone6201::RefreshWithId(int32_t /*skillId*/) {
  damageRatio += TagPercent("SkillCard1Attack");
  initInterval -= TagPercent("SkillCard1CD");
  attackCount += TagValue("SkillCard1BulletCount");
  // The period includes the volley itself, so the pause after the last strike stays initInterval:
  // 3 strikes give 1 + 0.3 x 2 = 1.6 s.
  updateSeq = StartRepeatingTimer(initInterval + singleInterval * static_cast<float>(attackCount - 1),
                                  [this] { UpdateAttackLogic(); });
}

engine::SequencePtr SkillAlone6201::StartRepeatingTimerWithCount(float interval, int32_t repeatCount,
                                                                 std::function<void()> callback) {
  engine::SequencePtr seq = Repeating(interval, repeatCount, std::move(callback));
  // The callback is stored in the sequence, so a strong pointer here would make the sequence keep
  // itself alive.
  std::weak_ptr<engine::Sequence> weak = seq;
  seq->OnComplete([weak] {
    if (auto s = weak.lock()) s->Kill();
    engine::Log::Info("Sequence completed and killed.");
  });
  return seq;
}

void SkillAlone6201::UpdateAttackLogic() {
  // Ends what is left of the previous volley, so that two never overlap.
  Kill(attackSeq);
  SingleAttack();
  // The first strike has just been made; the timer adds the other attackCount - 1.
  if (attackCount >= 2)
    attackSeq = StartRepeatingTimerWithCount(singleInterval, attackCount - 1, [this] { SingleAttack(); });
}

void SkillAlone6201::SingleAttack() {
  if (!StrikeAllowed(m_Entity)) return;
  EntityBase* hero = BattleHero();
  if (hero == nullptr) return;
  const auto damage = static_cast<int64_t>(std::ceil(damageRatio * HeroBaseAttack()));
  const engine::Vector3 forward = hero->m_Body ? hero->m_Body->transform()->forward() : hero->transform()->forward();
  // The sector is split evenly about forward: 45 degrees reach 22.5 to each side.
  const float limit = attackAngle / 2;
  for (EntityBase* e : Around(hero, radius)) {
    const engine::Vector3 dir = (e->position() - hero->position()).Normalized();
    // Rounding can push the dot product just past 1 for a target straight ahead. acos would then
    // return NaN, the comparison below would fail and the target would be missed.
    const float cosine = std::clamp(engine::Vector3::Dot(forward.Normalized(), dir), -1.0f, 1.0f);
    const float angle = std::acos(cosine) * 180.0f / 3.14159265358979f;
    if (angle <= limit) GameLogic::SendHit_Skill(e, -damage);
  }
  PlayFireEffect();
}

void SkillAlone6201::PlayFireEffect() {
  if (m_Entity == nullptr) return;
  engine::Transform* node = m_Entity->m_Body ? m_Entity->m_Body->EffectMask() : m_Entity->transform();
  // The place comes from the effect node but the yaw from the body, so the slash points the way
  // the sector does.
  const engine::Transform* body = m_Entity->m_Body ? m_Entity->m_Body->transform() : m_Entity->transform();
  const engine::Vector3 pos = node->position() + engine::Vector3(0, 0.9f, 0);
  m_Entity->PlayEffect(kSlashEffect, pos, engine::Quaternion::Yaw(body->eulerAngles().y), HitType::Normal, true);
}

// ---- Aura ---------------------------------------------------------------------------------------

void SkillAlone6202::ResetFields() {
  damageRatio = 0.042f;
  radius = 8;
  cooldown = 3;
  isOnCooldown = false;
  elapsedTime = 0;
}

void SkillAlone6202::RefreshWithId(int32_t skillId) {
  // The plus form is five ids above the first, 7500116; CreateCircleEffect picks its effect by it.
  IsPlusSkill = skillId - Lv1SkillId == 5;
  damageRatio += TagPercent("SkillCard2Attack");
  // Takes a share of the cooldown, not flat seconds: 0.2 turns 3 s into 2.4 s.
  cooldown -= cooldown * TagPercent("SkillCard2CD");
  radius += static_cast<float>(TagValue("SkillCard2Range"));
  updateSeq = StartRepeatingTimer(attackInterval, [this] { UpdateAttackLogic(); });
  // Comes after the radius bonus, because the effect's scale is taken from radius.
  CreateCircleEffect();
}

void SkillAlone6202::CreateCircleEffect() {
  auto* model = TableTool::LocalModelManager::Instance().Fx_fx();
  const TableTool::Fx_fx* fx =
      model != nullptr ? model->GetBeanById(IsPlusSkill ? kAuraPlusEffect : kAuraEffect) : nullptr;
  if (fx == nullptr) return;
  EntityBase* hero = BattleHero();
  engine::GameObject* made = GameLogic::EffectGet(fx->Path);
  if (made == nullptr || hero == nullptr) return;
  engine::Transform* t = made->transform();
  t->SetParent(hero->transform(), false);
  t->SetLocalPosition(engine::Vector3(0, 0, 0));
  if (fx->Node == kHpBarNode6201) {
    if (auto* rect = made->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(engine::Vector2(0, 0));
  }
  t->SetLocalRotation(engine::Quaternion::Identity());
  // effRadius stands for the radius at scale 1: a radius of 8 gives 8 / 6 = 1.33.
  const float scale = radius / effRadius;
  t->SetLocalScale(engine::Vector3(scale, scale, scale));
  curEff = engine::Ref<engine::GameObject>(made);
}

void SkillAlone6202::ShowEffect(bool on) {
  if (engine::GameObject* o = curEff.Get()) o->SetActive(on);
}

void SkillAlone6202::UpdateAttackLogic() {
  // updateSeq keeps ticking through the rest; those ticks end here and do not count toward
  // elapsedTime.
  if (isOnCooldown) return;
  elapsedTime += attackInterval;
  // With ticks of 0.167 s the 30th brings elapsedTime to 5.01 and starts the rest, so 29 ticks can
  // strike.
  if (elapsedTime >= duration) {
    StartCooldown();
    return;
  }
  SingleAttack();
  // This also brings the effect back on the first tick after a rest.
  ShowEffect(true);
}

void SkillAlone6202::SingleAttack() {
  if (!StrikeAllowed(m_Entity)) return;
  EntityBase* hero = BattleHero();
  if (hero == nullptr) return;
  const auto damage = static_cast<int64_t>(std::ceil(damageRatio * HeroBaseAttack()));
  for (EntityBase* e : Around(hero, radius)) {
    GameLogic::SendHit_Skill(e, -damage);
    // A target that already has the buff is not sent it again on every tick.
    if (!e->getBuffType(kAuraBuff6201)) GameLogic::SendBuff(e, kAuraBuff6201, {});
  }
}

void SkillAlone6202::StartCooldown() {
  isOnCooldown = true;
  ShowEffect(false);
  engine::Log::Info("技能结束，进入冷却");
  // Here attackSeq is the rest timer: after cooldown seconds it calls ResetSkill.
  attackSeq = engine::Tweens::NewSequence();
  attackSeq->AppendInterval(cooldown);
  attackSeq->AppendCallback([this] { ResetSkill(); });
}

void SkillAlone6202::ResetSkill() {
  isOnCooldown = false;
  elapsedTime = 0;
  engine::Log::Info("技能冷却结束，可以再次使用");
  Kill(attackSeq);
}

// ---- Expanding ring and rain --------------------------------------------------------------------

void SkillAlone6206::ResetFields() {
  damageRatio = 0.5f;
  cooldown = 2;
  radius = 4;
  IsWithWeak = false;
}

// Both hold callbacks into this card, so neither may outlive it.
SkillAlone6206::~SkillAlone6206() {
  Kill(rainSeq);
  if (ringTween_) ringTween_->Kill();
}

void SkillAlone6206::OnUninstall() {
  SkillAloneCardBase::OnUninstall();
  // A growing ring calls back into the card: it ends with it.
  if (ringTween_) ringTween_->Kill();
  ringTween_ = nullptr;
}

void SkillAlone6206::RefreshWithId(int32_t /*skillId*/) {
  damageRatio += TagPercent("SkillCard6Attack");
  radius += static_cast<float>(TagValue("SkillCard6Range"));
  cooldown -= cooldown * TagPercent("SkillCard6CD");
  IsWithWeak = TagValue("SkillCard6IsWeak") == 1;
  updateSeq = StartRepeatingTimer(cooldown, [this] { UpdateAttackLogic(); });
  // The rain has its own timer beside updateSeq, so cooldown bonuses do not speed it up, and
  // ClearAll has to kill it separately.
  if (TagValue("SkillCard6IsRain") == 1) rainSeq = StartRepeatingTimer(kRainPeriod, [this] { UpdateRain(); });
}

void SkillAlone6206::ClearAll() {
  SkillAloneCardBase::ClearAll();
  Kill(rainSeq);
}

void SkillAlone6206::SingleAttack() {
  if (!StrikeAllowed(m_Entity)) return;
  // The set belongs to one ring; clearing it lets the new ring hit everyone once more.
  damagedEntities.clear();
  const float fireAttack = damageRatio * HeroBaseAttack();
  // Shared by the tween's callbacks, which run after this method has returned. The ring grows from
  // 30% of the radius to all of it, 1.2 to 4 at base values.
  auto value = std::make_shared<float>(radius * 0.3f);
  // A ring still growing would mark targets in the same damagedEntities, and the new ring would
  // then pass over them.
  if (ringTween_) ringTween_->Kill();
  auto tween = engine::Tweens::To([value] { return *value; }, [value](const float& v) { *value = v; }, radius, 0.6f);
  // fireAttack is captured at the start, so one ring deals the same damage throughout.
  tween->OnUpdate([this, value, fireAttack] { OnRadiusUpdate(*value, fireAttack); });
  ringTween_ = tween;
  CreateCircleEffect();
  GameLogic::SendBuff(m_Entity, m_Entity, kRingSelfBuff, {});
}

// Asks for everyone within the current radius at each update; damagedEntities leaves only those
// newly reached.
void SkillAlone6206::OnRadiusUpdate(float r, float fireAttack) {
  EntityBase* hero = BattleHero();
  const auto damage = static_cast<int64_t>(std::ceil(fireAttack));
  for (EntityBase* e : Around(hero, r)) {
    if (damagedEntities.count(e) != 0) continue;
    GameLogic::SendHit_Skill(e, -damage);
    if (IsWithWeak) GameLogic::SendBuff(e, kWeakBuff, {});
    damagedEntities.insert(e);
  }
}

void SkillAlone6206::CreateCircleEffect() {
  if (m_Entity == nullptr) return;
  const bool large = radius > 10;
  engine::Transform* foot = m_Entity->m_Body ? m_Entity->m_Body->FootMask() : m_Entity->transform();
  const engine::Vector3 at(foot->position().x, 0.1f, foot->position().z);
  engine::Ref<engine::GameObject> made = m_Entity->PlayEffect(large ? kLargeRingEffect : kSmallRingEffect, at,
                                                              engine::Quaternion::Identity(), HitType::Normal, true);
  engine::GameObject* o = made.Get();
  if (o == nullptr) return;
  engine::Transform* t = o->transform();
  const engine::Vector3 local = t->localPosition();
  t->SetLocalPosition(engine::Vector3(local.x, 1.8f, local.z));
  // Above 10 the large effect keeps its own size; up to and including 10 the small one is
  // stretched, so 6 gives 1.5 and 10 gives 2.5.
  const float scale = large ? 1.0f : radius / effRadius;
  t->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void SkillAlone6206::UpdateRain() {
  // StartRain reads the owner without a check of its own and leans on this test.
  if (StrikeAllowed(m_Entity)) StartRain();
}

void SkillAlone6206::StartRain() {
  const std::vector<engine::Vector3> points = GetRandomPositions(m_Entity->position(), rainRadius, rainCount);
  engine::Log::Info("targetPos length: " + std::to_string(points.size()));
  // The rain is not kept and outlives a clearing of the card: its drops
  // hold the owner, not the card.
  engine::Ref<EntityBase> owner(m_Entity);
  engine::SequencePtr seq = engine::Tweens::NewSequence();
  for (const engine::Vector3& point : points) {
    // The callback precedes the interval, so the first drop falls at once and the tenth after 9 x
    // 0.16 = 1.44 s. DropRain skips a drop whose owner reference is empty.
    seq->AppendCallback([owner, point] { DropRain(owner.Get(), point); });
    seq->AppendInterval(rainDropInterval);
  }
}

std::vector<engine::Vector3> SkillAlone6206::GetRandomPositions(engine::Vector3 center, float r, int32_t count) {
  std::vector<engine::Vector3> out;
  for (int32_t i = 0; i < count; ++i) {
    engine::Vector2 d;
    // Points outside the unit circle are drawn again, since the square's corners would favour the
    // diagonals; the zero point is refused because it has no direction.
    do {
      d = engine::Vector2(GameLogic::RandomFloat(-1, 1), GameLogic::RandomFloat(-1, 1));
    } while (d.x * d.x + d.y * d.y > 1 || (d.x == 0 && d.y == 0));
    const engine::Vector2 dir = d.Normalized();
    // Even in distance, not in area, so drops crowd toward the centre: on average half of them
    // land within r / 2, a quarter of the area.
    const float distance = GameLogic::RandomFloat(0, r);
    out.push_back(center + engine::Vector3(dir.x * distance, 0, dir.y * distance));
  }
  return out;
}

void SkillAlone6206::RainDrop(engine::Vector3 point) { DropRain(m_Entity, point); }

// ---- Level broadcaster --------------------------------------------------------------------------

void SkillAlone6210::OnInstall() {
  engine::Log::Info("SkillAlone6210 OnInstall");
  if (m_Entity == nullptr || !m_Entity->m_EntityAction) return;
  auto& hook = m_Entity->m_EntityAction->UpdateCardSkillAction;
  // The id goes out once, at install, so a card that joins the hook later does not get it. Without
  // skill data the id is 0.
  if (!hook.empty()) hook.Invoke(m_SkillData != nullptr ? m_SkillData->SkillID : 0);
}
