// Queued and timed volleys of ids 5003 to 5127.
#include "attacks/weapons/Weapon5003_5127.h"

#include "attacks/weapons/CatalogueShots.h"
#include "attacks/weapons/Weapon5001_5125.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entity_view/AnimationCtrlBase.h"
#include "entity_view/AnimatorBase.h"
#include "entity_view/AttackControl.h"
#include "framework/data/SoundManager.h"
#include "framework/driver/Updater.h"
#include "framework/util/MathZek.h"
#include "framework/util/Utils.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletTransmit.h"

using engine::Vector3;
using Zek::Util::MathZek;
using Zek::Util::Updater;

namespace {
// Spreads volleys over time by three means: the weapon's action queue, per-frame updates and tween
// sequences. OnAttack mostly lines up callbacks and waits, and the bullets leave when those
// callbacks run, so the weapon object they capture must still exist then. WeaponQueuedBursts takes
// a count, a wait and a burst function, which reduces many ids to a constructor. The turning
// weapons register an update that StopTurning must remove again, both when their turning ends and
// at uninstall.
constexpr int32_t kWeapon5003_5127HeldSkill = 1100003;
constexpr int32_t kShot = 2005001;
constexpr int32_t kLob = 2003004;

float K(int32_t k) { return static_cast<float>(k); }

// Turns by the angle of the flat offset between the two: height is zeroed, so a target on higher
// ground gives the same heading as one level with the shooter. Nothing happens if either entity is
// null or the attack control is not an AttackControl.
void TurnToward(EntityBase* e, EntityBase* target) {
  if (e == nullptr || target == nullptr) return;
  if (auto* aim = dynamic_cast<AttackControl*>(e->m_AttackCtrl.get()))
    aim->RotateHero(Zek::Util::Utils::getAngle(
        Vector3(target->position().x - e->position().x, 0, target->position().z - e->position().z)));
}
}  // namespace

void WeaponQueuedBursts::Sound(int32_t id) {
  EntityBase* e = Owner();
  if (e != nullptr && SoundManager::Instance != nullptr) SoundManager::Instance->PlayBulletCreate(id, e->position());
}

void WeaponQueuedBursts::OnAttack(const std::vector<std::any>& /*args*/) {
  for (int32_t c = 0; c < n_; ++c) {
    // The index is captured by value, so each queued burst keeps its own c after the loop has
    // ended.
    action->AddActionDelegate([this, c] { burst_(*this, c); });
    // A wait follows the last burst too: 2 bursts with 0.3 s queue 0.6 s of waiting in all.
    action->AddActionWait(wait_);
  }
}

Weapon5003::Weapon5003()
    : WeaponQueuedBursts(2, 0.3f, [](WeaponQueuedBursts& w, int32_t) {
        // The sound belongs to the burst, so it plays once for each group of three and not once
        // per bullet.
        w.Sound(kShot);
        CatalogueShots::Shots(w, {-45, 0, 45});
      }) {}

Weapon5004::Weapon5004()
    : WeaponQueuedBursts(5, 0.2f, [](WeaponQueuedBursts& w, int32_t) {
        w.Sound(kShot);
        w.CreateBulletOverride(0);
      }) {}

namespace {
void SevenLobs(WeaponQueuedBursts& w, int32_t) {
  w.Sound(kLob);
  // k = 3 gives 0 and k = 6 gives 90, a half circle in front of the shooter.
  for (int32_t k = 0; k < 7; ++k) w.CreateBulletOverride(-90.0f + 30.0f * K(k));
}
// One call makes a single row of five; the second row comes from the count of 2 that the
// constructors pass.
void TwoFives(WeaponQueuedBursts& w, int32_t) {
  w.Sound(kShot);
  CatalogueShots::Shots(w, {-60, -30, 0, 30, 60});
}
// One call makes one pair; the count of 5 passed by the constructors brings the total to ten
// pairs' worth of single shots, that is 5 x 2 = 10 bullets.
void TenPairs(WeaponQueuedBursts& w, int32_t) {
  w.Sound(kShot);
  CatalogueShots::Shots(w, {-10, 10});
}
WeaponQueuedBursts::Burst SidePair(float x) {
  // x is captured by value because the returned function is called long after SidePair has
  // returned. Both bullets have yaw 0, so they fly parallel, 2x apart.
  return [x](WeaponQueuedBursts& w, int32_t) {
    w.Sound(kShot);
    w.CreateBulletOverride(Vector3(x, 0, 0), 0, false);
    w.CreateBulletOverride(Vector3(-x, 0, 0), 0, false);
  };
}
}  // namespace

Weapon5006::Weapon5006() : WeaponQueuedBursts(3, 0.2f, SevenLobs) {}
Weapon5027::Weapon5027() : WeaponQueuedBursts(3, 0.2f, SevenLobs) {}

Weapon5007::Weapon5007()
    : WeaponQueuedBursts(5, 0.15f, [](WeaponQueuedBursts& w, int32_t c) {
        w.Sound(kLob);
        for (int32_t k = 0; k < 5; ++k) {
          // Even bursts start from x = -0.4 to 0.4 and odd ones from -0.8 to 0.8, while the yaws
          // run from -40 to 40 in both. Alternate rows therefore differ in width but not in
          // direction.
          const float x = c % 2 == 0 ? -0.4f + 0.2f * K(k) : -0.8f + 0.4f * K(k);
          w.CreateBulletOverride(Vector3(x, 0, 0), -40.0f + 20.0f * K(k), false);
        }
      }) {}

Weapon5014::Weapon5014()
    : WeaponQueuedBursts(3, 0.3f, [](WeaponQueuedBursts& w, int32_t) { w.CreateBulletOverride(0); }) {}

void Weapon5014::OnInstall() {
  // Must name the same skill as the RemoveSkill in OnUnInstall, or the owner would keep it after
  // the weapon is gone.
  if (EntityBase* e = Owner()) e->AddSkill(kWeapon5003_5127HeldSkill);
}

void Weapon5014::OnUnInstall() {
  if (EntityBase* e = Owner()) e->RemoveSkill(kWeapon5003_5127HeldSkill);
}

Weapon5022::Weapon5022() : WeaponQueuedBursts(5, 0.12f, SidePair(1)) {}
Weapon5067::Weapon5067() : WeaponQueuedBursts(5, 0.12f, SidePair(0.5f)) {}
Weapon5023::Weapon5023() : WeaponQueuedBursts(2, 0.3f, TwoFives) {}
Weapon5068::Weapon5068() : WeaponQueuedBursts(2, 0.3f, TwoFives) {}
Weapon5024::Weapon5024() : WeaponQueuedBursts(5, 0.2f, TenPairs) {}
Weapon5069::Weapon5069() : WeaponQueuedBursts(5, 0.2f, TenPairs) {}

Weapon5026::Weapon5026()
    : WeaponQueuedBursts(5, 0.15f, [](WeaponQueuedBursts& w, int32_t) {
        w.Sound(kLob);
        // Each bullet has its own draw around its 45 degree step. Neighbours can swap order: k = 1
        // reaches up to 75 while k = 2 can fall to 60.
        for (int32_t k = 0; k < 8; ++k) w.CreateBulletOverride(45.0f * K(k) + GameLogic::Random(-30.0f, 30.0f));
      }) {}

// The burst index sets the yaw, so the single shots walk round the circle: 0, -45 and so on to
// -315, with 8 x 0.037 = 0.296 s of waits.
Weapon5078::Weapon5078()
    : WeaponQueuedBursts(8, 0.037f, [](WeaponQueuedBursts& w, int32_t i) { w.CreateBulletOverride(-45.0f * K(i)); }) {}

Weapon5079::Weapon5079()
    : WeaponQueuedBursts(8, 0.037f, [](WeaponQueuedBursts& w, int32_t i) {
        const float a = -45.0f * K(i);
        // The start point lies one unit from the shooter in the direction of flight: a = -90 gives
        // the offset (-1, 0, 0).
        w.CreateBulletOverride(Vector3(MathZek::Sin(a), 0, MathZek::Cos(a)), a, false);
      }) {}

void Weapon5028::OnAttack(const std::vector<std::any>& /*args*/) {
  for (int n = 0; n < 2; ++n) {
    action->AddActionDelegate([this, n] {
      if (n == 0) {
        CreateBulletOverride(0);
        return;
      }
      // Size and side are drawn separately, so the second shot is at least 3 degrees off centre on
      // either side. Both draws happen when the queued action runs, not when the attack begins.
      const float r = GameLogic::Random(3.0f, 10.0f);
      const float sign = GameLogic::Random(0, 2) != 0 ? -1.0f : 1.0f;
      CreateBulletOverride(r * sign);
    });
    action->AddActionWait(0.2f);
  }
}

// A fan of count shots has count - 1 gaps, so count must be greater than 1. This has to run before
// OnAttack, which reads perangle.
void Weapon5040::OnInstall() { perangle = allangle / static_cast<float>(count - 1); }

void Weapon5040::OnAttack(const std::vector<std::any>& /*args*/) {
  for (int i = 0; i < 4; ++i) {
    // This half climbs from the left edge and the next loop descends from the right edge. An
    // allangle of 120 with a count of 5 would give steps of 30: -60, -30, 0, 30, then 60, 30, 0,
    // -30. Both loops make four shots whatever count is.
    const float a = perangle * K(i) - allangle * 0.5f;
    action->AddActionDelegate([this, a] { CreateBulletOverride(a); });
    action->AddActionWait(0.1f);
  }
  for (int j = 0; j < 4; ++j) {
    const float a = allangle * 0.5f - perangle * K(j);
    action->AddActionDelegate([this, a] { CreateBulletOverride(a); });
    action->AddActionWait(0.1f);
  }
}

// ---- Turning sprays ---------------------------------------------------------------------------

void WeaponTurningSpray::OnInstall() {
  turning_ = true;
  // Registered under key_ with the turning_ flag raised; StopTurning relies on both to undo it.
  Updater::AddUpdate(key_, Updater::UpdateCallback(this, &WeaponTurningSpray::Turn));
}

void WeaponTurningSpray::StopTurning() {
  // Called from the end of the spray and again from uninstall; the flag lets only the first call
  // remove the update.
  if (!turning_) return;
  turning_ = false;
  Updater::RemoveUpdate(key_, Updater::UpdateCallback(this, &WeaponTurningSpray::Turn));
}

void WeaponTurningSpray::OnUnInstall() { StopTurning(); }

void WeaponTurningSpray::Turn(float /*delta*/) {
  EntityBase* e = Owner();
  // A dead shooter stops turning, but the update stays registered until StopTurning.
  if (e == nullptr || e->GetIsDead()) return;
  TurnToward(e, e->m_HatredTarget());
}

void WeaponTurningSpray::OnAttack(const std::vector<std::any>& /*args*/) {
  for (int32_t i = 0; i < count; ++i) {
    // The yaw is drawn when the shot leaves, and relative to a facing that Turn may have changed
    // since the attack began.
    action->AddActionDelegate([this] { CreateBulletOverride(GameLogic::Random(-range, range)); });
    // Random waits are drawn while queueing and follow every shot, the last included. The fixed
    // wait is left out after the last shot.
    if (randomWaits_)
      action->AddActionWait(GameLogic::Random(0.0f, 0.1f));
    else if (i < count - 1)
      action->AddActionWait(0.2f);
  }
  // Queued behind all the shots, so the shooter goes on tracking its target throughout the spray.
  action->AddActionDelegate([this] { StopTurning(); });
}

// ---- 5045: a line ahead -----------------------------------------------------------------------

void Weapon5045::OnInit() {
  // Drops the update of an earlier init first, so that a repeated OnInit does not register Turn
  // twice.
  StopTurning();
  starttime = Updater::AliveTime();
  attackprevtime = 0.5f;
  turning_ = true;
  Updater::AddUpdate("Weapon5045", Updater::UpdateCallback(this, &Weapon5045::Turn));
}

void Weapon5045::StopTurning() {
  if (!turning_) return;
  turning_ = false;
  Updater::RemoveUpdate("Weapon5045", Updater::UpdateCallback(this, &Weapon5045::Turn));
}

void Weapon5045::Turn(float /*delta*/) {
  // Tracking lasts for attackprevtime from OnInit: with a start at 10.0 it ends on the first
  // update at or after 10.5, and the update removes itself.
  if (Updater::AliveTime() - starttime >= attackprevtime) {
    StopTurning();
    return;
  }
  EntityBase* e = Owner();
  if (e == nullptr) return;
  if (EntityBase* target = e->m_HatredTarget())
    if (e->m_AttackCtrl) e->m_AttackCtrl->RotateHero(target);
}

void Weapon5045::OnUnInstall() { StopTurning(); }

void Weapon5045::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = Owner();
  // The heading is taken once, so the bullets keep one direction even if the shooter turns while
  // they are being placed.
  dir = Zek::Util::Utils::GetDirection(e != nullptr ? e->eulerAngles().y : 0);
  dir.y = 0;
  for (int i = 0; i < 5; ++i) {
    action->AddActionDelegate([this, i] {
      EntityBase* shooter = Owner();
      engine::Transform* t = CreateBullet(0);
      if (t == nullptr || shooter == nullptr) return;
      // The distances are 3.5, 7, 10.5, 14 and 17.5. They are measured from where the shooter
      // stands when each action runs, so a moving shooter shifts the later ones.
      t->SetPosition(shooter->position() + dir * (3.5f * K(i + 1)));
      auto* bullet = t->gameObject()->GetComponent<BulletBase>();
      if (bullet == nullptr) return;
      // CreateBullet is used here in place of CreateBulletOverride, so this action hands over the
      // position, attributes and target itself.
      bullet->SetBulletAttribute(BulletTransmit(shooter, BulletID, false, 0));
      bullet->SetTarget(Target.Get(), 1);
    });
    if (i < count - 1) action->AddActionWait(0.07f);
  }
}

// ---- Waving pairs -----------------------------------------------------------------------------

void Weapon5047::OnInit() {
  // The flag records that the speed change was really sent. A second OnInit does not send it
  // again, and with no controller it stays false, so OnUnInstall has nothing to undo.
  if (slowed_) return;
  if (AnimationCtrlBase* ctrl = AnimatorBase::Ctrl(Owner())) {
    ctrl->UpdateAnimationSpeed("AttackEnd", -0.5f);
    slowed_ = true;
  }
}

void Weapon5047::OnUnInstall() {
  if (!slowed_) return;
  // Cleared before the controller is looked up, so a repeated uninstall cannot send the opposite
  // change twice.
  slowed_ = false;
  if (AnimationCtrlBase* ctrl = AnimatorBase::Ctrl(Owner())) ctrl->UpdateAnimationSpeed("AttackEnd", 0.5f);
}

namespace {
void WaveShot(WeaponBase& w, float yaw, float curve) {
  // A bullet that was not created is skipped, so callers need no check of their own.
  if (BulletBase* b = w.CreateBulletOverride(yaw)) b->SetArgs({curve});
}
}  // namespace

void Weapon5047::OnAttack(const std::vector<std::any>& /*args*/) {
  for (int32_t i = 0; i < count; ++i) {
    // Waiting before every burst but the first leaves no idle time after the last one.
    if (i > 0) action->AddActionWait(0.15f);
    action->AddActionDelegate([this] {
      // Each yaw gets two bullets that differ only in the argument passed on, which makes six
      // bullets per burst.
      for (float yaw : {0.0f, 60.0f, -60.0f}) {
        WaveShot(*this, yaw, 100011);
        WaveShot(*this, yaw, 100012);
      }
    });
  }
}

void Weapon5049::OnAttack(const std::vector<std::any>& /*args*/) {
  for (int32_t i = 0; i < count; ++i) {
    if (i > 0) action->AddActionWait(0.15f);
    action->AddActionDelegate([this, i] {
      // All four bullets of a row share one argument, and rows alternate: i = 0 passes 100011, i =
      // 1 passes 100012, i = 2 passes 100011 again. A float holds both values exactly.
      for (float yaw : {-45.0f, -15.0f, 15.0f, 45.0f}) WaveShot(*this, yaw, 100011.0f + static_cast<float>(i % 2));
    });
  }
}

void Weapon5052::OnAttack(const std::vector<std::any>& /*args*/) {
  for (int i = 0; i < 7; ++i) {
    if (i > 0) action->AddActionWait(0.2f);
    action->AddActionDelegate([this] { CreateBulletOverride(0); });
  }
}

void Weapon5080::OnAttack(const std::vector<std::any>& /*args*/) {
  for (int i = 0; i < 3; ++i) {
    const float a = CatalogueShots::Fan(i, 3, 90);
    // The angle is worked out while queueing and captured by value. No wait is queued between the
    // shots, so only the action queue itself separates them.
    action->AddActionDelegate([this, a] { CreateBulletOverride(a); });
  }
}

void Weapon5081::OnAttack(const std::vector<std::any>& /*args*/) {
  for (int i = 0; i < 4; ++i) {
    const float a = CatalogueShots::Fan(i, 4, 120);
    action->AddActionDelegate([this, a] { CreateBulletOverride(a); });
  }
}

// ---- Tween-timed shots ------------------------------------------------------------------------

void Weapon5093::KillSequence() {
  if (seq) seq->Kill(false);
  // Dropping the pointer makes a further call do nothing.
  seq = nullptr;
}

void Weapon5093::OnAttack(const std::vector<std::any>& /*args*/) {
  // A new attack first ends the previous sequence, so two of them never fire side by side.
  KillSequence();
  seq = engine::Tweens::NewSequence();
  seq->AppendCallback([this] { CreateBulletOverride(0); });
  seq->AppendInterval(0.4f);
  seq->AppendCallback([this] { CreateBulletOverride(0); });
  // The shots fall at 0 and 0.4 s; this last interval adds no shot and only extends the sequence
  // to 0.8 s.
  seq->AppendInterval(0.4f);
}

void Weapon5108::OnAttack(const std::vector<std::any>& /*args*/) {
  if (EntityBase* e = Owner(); e != nullptr && SoundManager::Instance != nullptr)
    SoundManager::Instance->PlayBulletCreate(kShot, e->position());
  for (int32_t i = 0; i < 3; ++i) {
    // Drawn once per column and captured by value, so the four bullets of a column follow one line
    // while the three columns shift independently.
    const float o = GameLogic::Random(-20.0f, 20.0f);
    // Each column has its own sequence, so the three run side by side: three bullets each at 0,
    // 0.2, 0.4 and 0.6 s, twelve in all.
    engine::SequencePtr s = mPool.Get();
    for (int n = 0; n < 4; ++n) {
      s->AppendCallback([this, i, o] {
        const float a = CatalogueShots::Fan(i, 3, 90) + o;
        // Sine and cosine of the yaw put the start one unit out along the flight line.
        // GiveRebounds accepts a null bullet, so the result needs no check.
        GiveRebounds(CreateBulletOverride(Vector3(MathZek::Sin(a), 0, MathZek::Cos(a)), a, false), 2);
      });
      s->AppendInterval(0.2f);
    }
  }
}

void Weapon5112::OnAttack(const std::vector<std::any>& /*args*/) {
  engine::SequencePtr s = mSeqPool.Get();
  // Drawn once per attack, so the whole sweep runs in one direction.
  const bool reverse = MathZek::RandomBool();
  for (int32_t k = 0; k < 7; ++k) {
    // Reversed, k = 0 gives j = 6 and k = 6 gives j = 0: the same seven angles in the opposite
    // order, with the last shot 6 x 0.07 = 0.42 s after the first.
    const int32_t j = reverse ? 6 - k : k;
    s->AppendCallback([this, j] {
      const float a = CatalogueShots::Fan(j, 7, 150);
      CreateBulletOverride(Vector3(MathZek::Sin(a), 0, MathZek::Cos(a)), a, false);
    });
    s->AppendInterval(0.07f);
  }
}

WEAPONS_REGISTER_CLASS(Weapon5003)
WEAPONS_REGISTER_CLASS(Weapon5004)
WEAPONS_REGISTER_CLASS(Weapon5006)
WEAPONS_REGISTER_CLASS(Weapon5007)
WEAPONS_REGISTER_CLASS(Weapon5011)
WEAPONS_REGISTER_CLASS(Weapon5014)
WEAPONS_REGISTER_CLASS(Weapon5022)
WEAPONS_REGISTER_CLASS(Weapon5023)
WEAPONS_REGISTER_CLASS(Weapon5024)
WEAPONS_REGISTER_CLASS(Weapon5026)
WEAPONS_REGISTER_CLASS(Weapon5027)
WEAPONS_REGISTER_CLASS(Weapon5028)
WEAPONS_REGISTER_CLASS(Weapon5040)
WEAPONS_REGISTER_CLASS(Weapon5044)
WEAPONS_REGISTER_CLASS(Weapon5045)
WEAPONS_REGISTER_CLASS(Weapon5047)
WEAPONS_REGISTER_CLASS(Weapon5049)
WEAPONS_REGISTER_CLASS(Weapon5052)
WEAPONS_REGISTER_CLASS(Weapon5067)
WEAPONS_REGISTER_CLASS(Weapon5068)
WEAPONS_REGISTER_CLASS(Weapon5069)
WEAPONS_REGISTER_CLASS(Weapon5072)
WEAPONS_REGISTER_CLASS(Weapon5078)
WEAPONS_REGISTER_CLASS(Weapon5079)
WEAPONS_REGISTER_CLASS(Weapon5080)
WEAPONS_REGISTER_CLASS(Weapon5081)
WEAPONS_REGISTER_CLASS(Weapon5093)
WEAPONS_REGISTER_CLASS(Weapon5103)
WEAPONS_REGISTER_CLASS(Weapon5108)
WEAPONS_REGISTER_CLASS(Weapon5112)
WEAPONS_REGISTER_CLASS(Weapon5127)
