// Extra attacks of bosses and elites: aimed waves, the turning fan, the cross
// bursts behind their warnings, the splitter sweep and the charged fan.
#include "attacks/weapons/Weapon5433_5514.h"

#include <algorithm>

#include "ai/AIProperties.h"
#include "attacks/weapons/CatalogueShots.h"
#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "framework/data/SoundManager.h"
#include "framework/driver/Updater.h"
#include "framework/util/Utils.h"
#include "platform/core/Transform.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using engine::Vector3;
using Zek::Util::Updater;
namespace Comps = AIProperties::Comps;

namespace {
constexpr int32_t kShotSound5433 = 2001075;
constexpr int32_t kHandFx = 6000040;
constexpr int32_t kChargeFx = 6000018;
constexpr float kLineLength = 20;
constexpr float kLineTime = 1;

float K5433(int32_t k) { return static_cast<float>(k); }

void Sound5433(EntityBase* e) {
  if (e != nullptr && SoundManager::Instance != nullptr)
    SoundManager::Instance->PlayBulletCreate(kShotSound5433, e->position());
}

// The heading from the shooter to its hatred target, or its facing without one.
float TargetHeading(EntityBase* e) {
  if (e == nullptr) return 0;
  EntityBase* target = e->m_HatredTarget();
  return target != nullptr ? CatalogueShots::Heading(e->position(), target->position()) : e->eulerAngles().y;
}

// Turns the shooter to face its target at once; the heading faced.
float Face(EntityBase* e) {
  // TargetHeading gives 0 for a null shooter, so Face may be handed an unchecked Owner(). The
  // heading is returned even when there is no attack controller to turn.
  const float a = TargetHeading(e);
  if (e != nullptr && e->m_AttackCtrl) e->m_AttackCtrl->SetRotate(a);
  return a;
}

// Falls back from the body's left bullet node to the shooter's own position, and to a default
// vector when there is no shooter.
Vector3 Weapon5433_5514LeftBullet(EntityBase* e) {
  BodyMaskBase* body = e != nullptr ? e->m_Body.Get() : nullptr;
  if (body != nullptr) return body->LeftBullet()->position();
  return e != nullptr ? e->position() : Vector3();
}

// Prefers the first entry of BulletList, then the body's transform, then the entity's own. A null
// shooter gives null, which callers test.
engine::Transform* BulletNode5433(EntityBase* e) {
  BodyMaskBase* body = e != nullptr ? e->m_Body.Get() : nullptr;
  if (body == nullptr) return e != nullptr ? e->transform() : nullptr;
  if (!body->BulletList.empty() && body->BulletList[0] != nullptr) return body->BulletList[0];
  return body->transform();
}

Vector3 BodyPosition(EntityBase* e) {
  BodyMaskBase* body = e != nullptr ? e->m_Body.Get() : nullptr;
  if (body != nullptr) return body->transform()->position();
  return e != nullptr ? e->position() : Vector3();
}

// One bullet of the id from the left bullet node at a world heading.
void FromLeft(EntityBase* e, int32_t id, float heading) {
  if (e == nullptr) return;
  BulletPools::Bullet().CreateBullet(e, id, Weapon5433_5514LeftBullet(e), heading);
}

// Waves of one aimed shot each, 0.2 s apart: the step faces the target first.
void AimedWaves(ActionBasic& queue, EntityBase* shooter, int32_t n, int32_t id) {
  // The steps run after this function has returned, so each one reads the reference again when its
  // turn comes. Face and FromLeft both accept null.
  engine::Ref<EntityBase> e(shooter);
  for (int32_t i = 0; i < n; ++i) {
    // Face is evaluated as an argument, so the shooter has been told to turn before FromLeft reads
    // the muzzle position. Each wave aims afresh and follows a moving target.
    queue.AddActionDelegate([e, id] { FromLeft(e.Get(), id, Face(e.Get())); });
    queue.AddActionWait(0.2f);
  }
}

// Takes the angle from the attack controller when it is an AttackControl, and otherwise the
// entity's own yaw. WeaponCrossBurst stores the result at install.
float ControllerYaw(EntityBase* e) {
  if (e == nullptr) return 0;
  if (auto* aim = dynamic_cast<AttackControl*>(e->m_AttackCtrl.get())) return aim->GetCurrentAngle();
  return e->eulerAngles().y;
}
}  // namespace

// ---- 5433 ------------------------------------------------------------------------------------

Weapon5433::~Weapon5433() { StopUpdate(); }

// Uninstall and the destructor both call this. The flag makes the second call do nothing, and the
// destructor's call keeps the updater from holding a callback into a destroyed weapon.
void Weapon5433::StopUpdate() {
  if (!updating_) return;
  updating_ = false;
  // The name and callback must stay the same as those given to AddUpdate in OnInstall, or the
  // registration would not be matched.
  Updater::RemoveUpdate("5314", Updater::UpdateCallback(this, &Weapon5433::OnUpdate));
}

void Weapon5433::OnInstall() {
  Weapon1003::OnInstall();
  // Guards against registering twice if OnInstall runs again without an uninstall between.
  if (!updating_) {
    updating_ = true;
    Updater::AddUpdate("5314", Updater::UpdateCallback(this, &Weapon5433::OnUpdate));
  }
  // Lets OnUpdate turn the shooter again after an earlier attack froze it.
  isStop = false;
}

void Weapon5433::OnUnInstall() {
  Weapon1003::OnUnInstall();
  StopUpdate();
}

void Weapon5433::OnUpdate(float /*delta*/) {
  if (!isStop) Face(Owner());
}

void Weapon5433::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  const float a = Face(e);
  // Half the width of the fan, drawn once per attack so that the five shots stay evenly spaced.
  const float r = GameLogic::Random(30.0f, 50.0f);
  EntityBase* target = e->m_HatredTarget();
  for (int32_t i = 0; i < 5; ++i) {
    // Shots step by r / 2 from a - r to a + r. With a = 90 and r = 40 they leave at 50, 70, 90,
    // 110 and 130, the middle one straight at the target.
    BulletBase* b = BulletPools::Bullet().CreateBullet(e, 5314, Weapon5433_5514LeftBullet(e), a - r + K5433(i) * r / 2);
    if (b != nullptr && target != nullptr) b->SetTarget(target, 1);
  }
  // Set only after the fan has left. The update stays registered but does nothing until the next
  // install clears the flag.
  isStop = true;
}

// ---- 5434, 5435 ------------------------------------------------------------------------------

void Weapon5434::OnAttack(const std::vector<std::any>& /*args*/) {
  Sound5433(Owner());
  AimedWaves(*action, Owner(), 5, 1211);
}

void Weapon5435::OnAttack(const std::vector<std::any>& /*args*/) {
  Sound5433(Owner());
  // Read at each attack, so a changed wave count applies from the next one. Without this component
  // attackCount keeps the value it already has.
  if (auto* tuning = dynamic_cast<Comps::AIProperty5002*>(AIProperties::FindOn(Owner()))) {
    property5002 = tuning;
    attackCount = tuning->skill1WaveNum;
  }
  // A count of zero or less queues no waves, though the sound has already played.
  if (attackCount < 1) return;
  AimedWaves(*action, Owner(), attackCount, 1220);
}

// ---- 5437, 5438, 5440 ------------------------------------------------------------------------

void Weapon5437::OnInstall() {
  // Looked up at install, so a later change of the tuning's isMoreBullet is not seen until the
  // weapon is installed again.
  property = dynamic_cast<Comps::AIProperty5009*>(AIProperties::FindOn(Owner()));
  if (property != nullptr) isMoreBullet = property->isMoreBullet;
  WeaponBase::OnInstall();
}

void Weapon5437::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  // Takes the heading without Face, so firing does not turn the shooter. With a heading of 10 and
  // isMoreBullet set, the shots go to 10, -35 and 55.
  const float a = TargetHeading(e);
  FromLeft(e, 5437, a);
  if (!isMoreBullet) return;
  FromLeft(e, 5437, a - 45);
  FromLeft(e, 5437, a + 45);
}

void Weapon5438::OnAttack(const std::vector<std::any>& /*args*/) {
  // Aimed once, before the queue is filled, so the three shots keep one sweep even if the target
  // moves meanwhile.
  const float a = Face(Owner());
  for (int32_t i = 0; i < 3; ++i) {
    // With a = 100 and perAngle = 30 the steps fire at 70, 100 and 130.
    action->AddActionDelegate([this, a, i] { FromLeft(Owner(), 5438, a + perAngle * K5433(i) - perAngle); });
    action->AddActionWait(0.2f);
  }
}

void Weapon5440::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = Owner();
  FromLeft(e, 5440, Face(e));
}

// ---- 5467 ------------------------------------------------------------------------------------

void Weapon5467::OnInit() {
  WeaponBase::OnInit();
  BindClip("Sk1_Atk1_Start", [this] { OnAtk01(); });
}

void Weapon5467::OnInstall() {
  WeaponBase::OnInstall();
  EntityBase* e = Owner();
  if (engine::Transform* node = BulletNode5433(e))
    BulletHelper::CreateBulletFxWithRotation(e, kHandFx, node->position(), node->rotation(), node);
}

void Weapon5467::OnAtk01() {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  // Aims when the clip event arrives, not at install, so the fan goes to where the target is at
  // that moment.
  const float a = Face(e);
  engine::Transform* node = BulletNode5433(e);
  const Vector3 from = node != nullptr ? node->position() : e->position();
  BulletPools::Bullet().CreateBulletsInSectorShape(e, from, 5467, 5, 10, Zek::Util::Utils::GetDirection(a), 0, nullptr,
                                                   false);
}

// ---- 5493 ------------------------------------------------------------------------------------

void Weapon5493::OnInstall() {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  EntityBase* target = e->m_HatredTarget();
  // The direction is fixed here and reused by OnAttack, so a target that moves during the wind-up
  // can step out of the line of fire.
  dir = target != nullptr ? target->position() - e->position() : Zek::Util::Utils::GetDirection(e->eulerAngles().y);
  // Height is dropped before normalising, so the result lies flat with length 1: an offset of (3,
  // 2, 4) becomes (0.6, 0, 0.8). OnAttack relies on that length when it places the effect's end 10
  // units out.
  dir.y = 0;
  dir = dir.Normalized();
  e->updateTargetAdjustableFan(true, 45, 10, e->position(), Vector3(0, e->eulerAngles().y, 0));
}

void Weapon5493::OnUnInstall() {
  // Turns the warning off here too, for a wind-up that is interrupted before OnAttack could do it.
  if (EntityBase* e = Owner()) e->updateTargetAdjustableFan(false, 45, 10, e->position(), Vector3());
}

void Weapon5493::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  e->updateTargetAdjustableFan(false, 45, 10, e->position(), Vector3());
  const float a = Zek::Util::Utils::getAngle(dir.x, dir.z);
  if (e->m_AttackCtrl) e->m_AttackCtrl->SetRotate(a);
  BulletHelper::CreateBulletFx(e, kChargeFx, e->position(), e->position() + dir * 10);
  property3041 = dynamic_cast<Comps::AIProperty3041*>(AIProperties::FindOn(e));
  int32_t n = 1;
  if (property3041 != nullptr) {
    // At most four shots: a count of 6 fires 4, and a count of 0 fires none. Without the component
    // a single shot leaves.
    n = std::min(4, property3041->count);
    // The charge is spent by the attack, so the next one starts again from a single shot.
    property3041->count = 1;
  }
  engine::Transform* node = BulletNode5433(e);
  const Vector3 from = node != nullptr ? node->position() : e->position();
  EntityBase* target = e->m_HatredTarget();
  for (int32_t i = 0; i < n; ++i) {
    // The fan opens to one side of the stored direction: with a = 0 and n = 3 the shots leave at
    // 0, 10 and 20.
    BulletBase* b = BulletPools::Bullet().CreateBullet(e, 5493, from, a + 10 * K5433(i));
    if (b != nullptr && target != nullptr) b->SetTarget(target, 1);
  }
}

// ---- Cross bursts: 5506, 5514, 5507 ----------------------------------------------------------

void WeaponCrossBurst::Lines(float first) const {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  // Four ways give steps of 90 degrees, eight give 45. Burst computes the same step, and the two
  // must agree for the shots to match their warnings.
  const float step = 360.0f / K5433(ways_);
  for (int32_t i = 0; i < ways_; ++i)
    BulletHelper::CreateTipRedLine(e, e->position(), kLineLength, step * K5433(i) + first, kLineTime);
}

void WeaponCrossBurst::Burst(float first) {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  const float step = 360.0f / K5433(ways_);
  const Vector3 from = BodyPosition(e);
  // Passes each line's heading less the yaw saved at install. With four ways, first = 0 and
  // curAngle = 30, the angles are -30, 60, 150 and 240.
  for (int32_t i = 0; i < ways_; ++i) CreateBulletWithAngle(from, step * K5433(i) + first - curAngle, false);
}

void WeaponCrossBurst::OnInstall() {
  // Saved together with drawing the first lines; both bursts of the attack use this value, even if
  // the shooter turns later.
  curAngle = ControllerYaw(Owner());
  Lines(startAngle);
}

void WeaponCrossBurst::OnAttack(const std::vector<std::any>& /*args*/) {
  // Half a step puts the second ring in the gaps of the first: 45 degrees for four ways, 22.5 for
  // eight.
  const float half = 180.0f / K5433(ways_);
  action->AddActionWait(0.2f);
  action->AddActionDelegate([this] { Burst(startAngle); });
  // Only this wait differs between the two weapons. Counted from the attack, Weapon5506 bursts at
  // 0.2 s, warns again at 0.5 s and bursts at 0.7 s; for Weapon5514 the times are 0.2, 1.2 and 1.4
  // s.
  action->AddActionWait(middleWait_);
  action->AddActionDelegate([this, half] { Lines(half); });
  action->AddActionWait(0.2f);
  action->AddActionDelegate([this, half] { Burst(half); });
}

void Weapon5507::OnInstall() {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  // With startAngle at 45 the lines point to 45, 135, 225 and 315. OnAttack builds its angles from
  // the same expression, so change both together.
  for (int32_t i = 0; i < 4; ++i)
    BulletHelper::CreateTipRedLine(e, e->position(), kLineLength, 90 * K5433(i) + startAngle, kLineTime);
}

void Weapon5507::OnAttack(const std::vector<std::any>& /*args*/) {
  // Counted from the attack, while the lines were already drawn at install.
  action->AddActionWait(1);
  action->AddActionDelegate([this] {
    for (int32_t i = 0; i < 4; ++i) CreateBulletOverride(90 * K5433(i) + startAngle);
  });
}

WEAPONS_REGISTER_CLASS(Weapon5433)
WEAPONS_REGISTER_CLASS(Weapon5434)
WEAPONS_REGISTER_CLASS(Weapon5435)
WEAPONS_REGISTER_CLASS(Weapon5437)
WEAPONS_REGISTER_CLASS(Weapon5438)
WEAPONS_REGISTER_CLASS(Weapon5440)
WEAPONS_REGISTER_CLASS(Weapon5467)
WEAPONS_REGISTER_CLASS(Weapon5493)
WEAPONS_REGISTER_CLASS(Weapon5506)
WEAPONS_REGISTER_CLASS(Weapon5507)
WEAPONS_REGISTER_CLASS(Weapon5514)
