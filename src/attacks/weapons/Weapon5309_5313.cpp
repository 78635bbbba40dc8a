// Weapons 5309, 5310 and 5313.
#include "attacks/weapons/Weapon5309_5313.h"

#include <algorithm>
#include <cmath>

#include "attacks/weapons/CatalogueShots.h"
#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entity_view/AttackControl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "weapons/BulletHelper.h"

using engine::Vector3;

namespace {

// Fires a leaping slam, a steering volley and a split pair, mostly as steps put on the action
// queue. The leap lifts the shooter, moves it with a tween and queues the shot and the landing
// when the tween completes. The volley alternates shots with steering: each shot reads the
// targetPos that the step before it wrote, the first one taking it from OnInit. The split pair
// reuses the volley's class but fires at once, with the side angle drawn at install. Aim lines
// live from install to the attack, and uninstalling clears whatever is left.
engine::Transform* Node0(EntityBase* e) {
  BodyMaskBase* body = e->m_Body.Get();
  if (body != nullptr && !body->BulletList.empty() && body->BulletList[0] != nullptr) return body->BulletList[0];
  return e->transform();
}

Vector3 Weapon5309_5313BodyForward(EntityBase* e) {
  BodyMaskBase* body = e->m_Body.Get();
  return body != nullptr ? body->transform()->forward() : e->transform()->forward();
}

// The hero's position `ago` seconds back, or the target's current one.
Vector3 PassbyPoint(EntityBase* target, float ago) {
  if (auto* hero = dynamic_cast<EntityHero*>(target)) return hero->GetPassbyPoint(ago);
  return target->position();
}

void Turn(EntityBase* e, float heading) {
  if (auto* aim = dynamic_cast<AttackControl*>(e->m_AttackCtrl.get())) aim->RotateHero(heading);
}

// Heading 0 gives (0, 0, 1) and 90 gives (1, 0, 0); the factor turns degrees into radians.
Vector3 Along(float heading) {
  const float r = heading * 0.017453292f;
  return {std::sin(r), 0, std::cos(r)};
}

}  // namespace

// ---- 5309, the jump slam ----------------------------------------------------------------------

Weapon5309::~Weapon5309() {
  // The leap moves the owner through a raw pointer and must end with the weapon.
  if (leap_) leap_->Kill(false);
}

void Weapon5309::Fx(int32_t id) {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  // Kept by Ref so that the uninstall can hand back those that still exist.
  if (engine::GameObject* o = BulletHelper::CreateBulletFx(e, id, e->position(), Vector3())) fxCache.push_back(o);
}

void Weapon5309::OnInstall() { Fx(fxs[0]); }

void Weapon5309::AttackAsync() {
  EntityBase* e = Owner();
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  // A second attack in mid-leap is dropped, since it would lift the shooter again and start a
  // rival tween.
  if (target == nullptr || airborne_.Airborne()) return;
  const Vector3 t = target->position();
  Turn(e, CatalogueShots::Heading(e->position(), t));
  airborne_.Lift(e);
  // Where the hero will be in 0.5 s if it keeps its speed.
  const Vector3 before = PassbyPoint(target, 0.2f);
  // A hero that moved 0.6 in the last 0.2 s runs at 3 per second, so the landing lies 1.5 ahead of
  // it. For a target that isn't a hero both points are equal and the leap goes straight to it.
  Vector3 landing = t + (t - before) / 0.2f * 0.5f;
  // A height change in the last 0.2 s must not carry over into the landing point.
  landing.y = t.y;
  JumpAttack(landing, totalRiseTime * 0.67f);
}

void Weapon5309::JumpAttack(Vector3 landing, float riseTime) {
  Fx(fxs[1]);
  EntityBase* e = Owner();
  if (e == nullptr) return;
  std::weak_ptr<bool> alive = Alive();
  leap_ = engine::Tweens::To([e] { return e->position(); }, [e](const Vector3& p) { e->SetPosition(p); }, landing,
                             riseTime);
  leap_->OnComplete([this, alive] {
    // The weapon may be gone when the tween completes, so the token is checked before action or
    // any other member is touched.
    if (auto live = alive.lock(); !live || !*live) return;
    // The landing effect comes 0.23 s after touchdown and the shot 0.1 s after that; the shooter
    // stays airborne in state until the shot has left.
    action->AddActionWait(0.23f);
    action->AddActionDelegate([this] { Fx(fxs[2]); });
    action->AddActionWait(0.1f);
    action->AddActionDelegate([this] { CreateBullet(Vector3()); });
  });
}

void Weapon5309::CreateBullet(Vector3 /*ignored*/) {
  CreateBulletOverride(0);
  Land();
}

// A full attack gets here twice, after its shot and again at uninstall, so landing has to be
// accepted when nothing is lifted.
void Weapon5309::Land() { airborne_.Land(Owner()); }

void Weapon5309::OnUnInstall() {
  // The tween goes before the landing, so that it can't move a shooter that has already been put
  // back.
  if (leap_) leap_->Kill(false);
  leap_ = nullptr;
  // An uninstall in mid-leap drops the queued landing with the queue: what
  // the leap changed is put back here, or the boss would stay flying and
  // untouchable for the rest of the room.
  Land();
  for (auto& o : fxCache)
    if (engine::GameObject* g = o.Get()) GameLogic::EffectCache(g);
  fxCache.clear();
}

// ---- 5310, the steering volley ----------------------------------------------------------------

void Weapon5310::OnInit() {
  EntityBase* e = Owner();
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (target == nullptr) return;
  // The first beam leaves before any steering step, so it goes to where the target stood here.
  targetPos = target->position();
  toHeroDir = (targetPos - e->position()).Normalized();
}

void Weapon5310::OnInstall() {
  if (Owner() == nullptr) return;
  mRedLinesCtrl = std::make_unique<RedLineCtrl>();
  mRedLinesCtrl->Init(Owner(), true, 0, 0);
  mRedLinesCtrl->SetLineEnable(true);
}

void Weapon5310::RemoveRedLine() {
  // Both the attack and the uninstall call this; the second call finds nothing to remove.
  if (!mRedLinesCtrl) return;
  mRedLinesCtrl->SetLineEnable(false);
  mRedLinesCtrl->DeInit();
  mRedLinesCtrl.reset();
}

void Weapon5310::OnAttack(const std::vector<std::any>& /*args*/) {
  RemoveRedLine();
  AttackLaser(6, 30);
}

// Queues everything up front as shot, wait, steer. With the default frames the beams leave at 0,
// 0.264, 0.561, 0.825, 1.155 and 1.353 s. The limit is copied into each step because the steps run
// after this method has returned.
void Weapon5310::AttackLaser(int count, float limit) {
  for (int i = 0; i < count; ++i) {
    action->AddActionDelegate([this] { Shot(); });
    // A beam without an entry in frameShoot waits 0 s instead of reading past its end.
    const int32_t frames = i < static_cast<int>(frameShoot.size()) ? frameShoot[static_cast<size_t>(i)] : 0;
    action->AddActionWait(static_cast<float>(frames) * 0.033f);
    action->AddActionDelegate([this, limit] { SteerStep(limit); });
  }
}

void Weapon5310::Shot() {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  CreateBulletAdvance(Node0(e)->position(), targetPos, true, false);
}

float Weapon5310::Steer(float from, float to, float limit) {
  // Takes the short way round: from 350 to 10 is +20, not -340. The result isn't wrapped, so with
  // a limit of 30 that turn returns 370.
  float delta = std::remainder(to - from, 360.0f);
  const float a = std::fabs(delta);
  // Scales the turn down to the limit: 90 degrees with a limit of 30 gives a third. Equal headings
  // skip the division by zero.
  const float t = a > 0 ? std::clamp(limit / a, 0.0f, 1.0f) : 1.0f;
  return from + delta * t;
}

void Weapon5310::SteerStep(float limit) {
  EntityBase* e = Owner();
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  // Without a target the aim point stays, and the next beam repeats the last direction.
  if (target == nullptr) return;
  targetPos = PassbyPoint(target, 0.4f);
  toHeroDir = (targetPos - e->position()).Normalized();
  const float facing = CatalogueShots::Heading(Vector3(), Weapon5309_5313BodyForward(e));
  const float heading = Steer(facing, CatalogueShots::Heading(Vector3(), toHeroDir), limit);
  Turn(e, heading);
  // Replaces the hero's point with one 10 ahead on the limited heading; otherwise the next beam
  // would go straight at the hero and the turn limit would mean nothing.
  targetPos = e->position() + Along(heading) * 10.0f;
}

void Weapon5310::OnUnInstall() { RemoveRedLine(); }

// ---- 5313, the split pair ---------------------------------------------------------------------

void Weapon5313::OnInstall() {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  engine::Transform* n = Node0(e);
  BulletHelper::CreateBulletFxWithRotation(e, 6100009, n->position(), n->rotation());
  // The side is drawn before the size, so the second beam can't fall within 20 degrees of the
  // first.
  offsetAngle = GameLogic::RandomPercent(0.5f) ? GameLogic::Random(20.0f, 45.0f) : GameLogic::Random(-45.0f, -20.0f);
  mRedLinesCtrl1 = std::make_unique<RedLineCtrl>();
  mRedLinesCtrl1->Init(e, true, 0, 0);
  mRedLinesCtrl1->SetLineEnable(true);
  mRedLinesCtrl2 = std::make_unique<RedLineCtrl>();
  // The same offsetAngle aims the second shot later, so it must not change between install and
  // attack.
  mRedLinesCtrl2->Init(e, true, 0, offsetAngle);
  mRedLinesCtrl2->SetLineEnable(true);
}

void Weapon5313::RemoveRedLines() {
  // Goes over pointers to the two owners, so that the reset empties the members themselves.
  for (auto* line : {&mRedLinesCtrl1, &mRedLinesCtrl2}) {
    if (!*line) continue;
    (*line)->SetLineEnable(false);
    (*line)->DeInit();
    line->reset();
  }
}

void Weapon5313::OnAttack(const std::vector<std::any>& /*args*/) {
  RemoveRedLines();
  AttackLaser(2, 90);
}

// Ignores both arguments: the two beams leave in this call, from one start point and without the
// queue. Without a target neither is fired.
void Weapon5313::AttackLaser(int /*count*/, float /*limit*/) {
  EntityBase* e = Owner();
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (target == nullptr) return;
  targetPos = PassbyPoint(target, 0.4f);
  if (auto* aim = dynamic_cast<AttackControl*>(e->m_AttackCtrl.get())) aim->RotateHero(target);
  const Vector3 start = Node0(e)->position();
  CreateBulletWithAngle(start, 0, false);
  CreateBulletWithAngle(start, offsetAngle, false);
}

void Weapon5313::OnUnInstall() {
  RemoveRedLines();
  // The install here never builds the base class's single aim line, so this call normally finds
  // none.
  Weapon5310::OnUnInstall();
}

WEAPONS_REGISTER_CLASS(Weapon5309)
WEAPONS_REGISTER_CLASS(Weapon5310)
WEAPONS_REGISTER_CLASS(Weapon5313)
