// The wait sequences and what each waiting bullet does once started.
#include "weapons/BulletWaitBase.h"

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "framework/util/Utils.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "weapons/BulletComponentType.h"

using engine::Vector3;

// ---- Plain wait ------------------------------------------------------------------------

void BulletWaitBase::OnInit() {
  // Cleared on every init, so an object used again waits again.
  bStart = false;
  engine::SequencePtr seq = mSeqPool.Get();
  seq->AppendInterval(waitTime);
  seq->AppendCallback([this] { bStart = true; });
}

void BulletWaitBase::UpdateProcess() {
  // Until the callback sets bStart, the whole base step is held back, not just the movement.
  if (bStart) BulletBase::UpdateProcess();
}

// ---- Rise, then wait ---------------------------------------------------------------------

void BulletUpWaitBase::OnInit() {
  bStart = false;
  engine::SequencePtr seq = mSeqPool.Get();
  seq->Append(engine::Tweens::MoveY(mTransform, upHeight, upTime));
  // Sequence steps run one after another, so the wait counts from the end of the rise: upTime 0.5
  // and waitTime 1 release the bullet after 1.5 seconds.
  seq->AppendInterval(waitTime);
  seq->AppendCallback([this] { bStart = true; });
}

void BulletUpWaitBase::UpdateProcess() {
  if (bStart) BulletBase::UpdateProcess();
}

// ---- Four-way start ----------------------------------------------------------------------

void BulletWaitMove4::OnInit() {
  bStart = false;
  // The box stays off during the wait and is switched on again in the callback.
  BoxEnable(false);
  engine::SequencePtr seq = mSeqPool.Get();
  seq->AppendInterval(waitTime);
  seq->AppendCallback([this] {
    BoxEnable(true);
    // The heading is a random multiple of 90 degrees, drawn when the wait ends and not at init.
    bulletAngle = static_cast<float>(GameLogic::Random(0, 4) * 90);
    const Vector3 e = mTransform->eulerAngles();
    mTransform->SetEulerAngles(Vector3(e.x, bulletAngle, e.z));
    // The move direction is renewed after bulletAngle changes and before bStart lets OnUpdate run,
    // so the first step already uses the new heading.
    UpdateMoveDirection();
    bStart = true;
  });
}

void BulletWaitMove4::OnUpdate() {
  // Gates OnUpdate alone, unlike the plain wait, which holds back UpdateProcess.
  if (bStart) BulletBase::OnUpdate();
}

// ---- Back to the shooter -----------------------------------------------------------------

void BulletWaitFly2Self::OnInit() {
  bStart = false;
  engine::SequencePtr seq = mSeqPool.Get();
  seq->AppendInterval(waitTime);
  seq->AppendCallback([this] { bStart = true; });
}

void BulletWaitFly2Self::UpdateProcess() {
  if (!bStart) return;
  BulletBase::UpdateProcess();
  // Checked again after the base step, so that a bullet no longer initialised is neither steered
  // nor ended here.
  if (!bInit) return;
  EntityBase* shooter = GetEntity();
  // Without a shooter there is nothing to return to, so the bullet ends.
  if (shooter == nullptr) {
    overDistance();
    return;
  }
  const Vector3 p = mTransform->position();
  const Vector3 s = shooter->position();
  // Aimed anew on each step, so the bullet follows a moving shooter. The base step has already
  // run, so this heading serves the next one.
  bulletAngle = Zek::Util::Utils::getAngle(s.x - p.x, s.z - p.z);
  UpdateMoveDirection();
  const float dx = s.x - p.x, dz = s.z - p.z;
  // Compares squares on the ground plane and ignores height: offsets of 0.3 and 0.3 give 0.18,
  // below 0.25, and end the flight.
  if (dx * dx + dz * dz < 0.5f * 0.5f) overDistance();
}

// ---- One window, then the end ------------------------------------------------------------

void BulletWaitOverBase::OnInit() {
  bStart = false;
  SetBoxEnableOnce(0.3f);
  engine::SequencePtr seq = mSeqPool.Get();
  seq->AppendInterval(waitTime);
  // This sequence never sets bStart; when waitTime has passed it ends the bullet directly.
  seq->AppendCallback([this] { overDistance(); });
}

namespace {
// The constant exists for its initialiser, which registers the types during static initialisation.
// The field names are the keys under which the members are registered, so renaming one changes its
// key.
const bool kBulletWaitBaseRegistered = [] {
  RegisterBulletType<BulletWaitBase>("BulletWaitBase").Field("waitTime", &BulletWaitBase::waitTime);
  RegisterBulletType<BulletUpWaitBase>("BulletUpWaitBase")
      .Field("upTime", &BulletUpWaitBase::upTime)
      .Field("upHeight", &BulletUpWaitBase::upHeight)
      .Field("waitTime", &BulletUpWaitBase::waitTime);
  RegisterBulletType<BulletWaitMove4>("BulletWaitMove4").Field("waitTime", &BulletWaitMove4::waitTime);
  RegisterBulletType<BulletWaitFly2Self>("BulletWaitFly2Self").Field("waitTime", &BulletWaitFly2Self::waitTime);
  RegisterBulletType<BulletWaitOverBase>("BulletWaitOverBase").Field("waitTime", &BulletWaitOverBase::waitTime);
  return true;
}();
}  // namespace
