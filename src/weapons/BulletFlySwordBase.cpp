// The sword's grow-in and wait.
#include "weapons/BulletFlySwordBase.h"

#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "weapons/BulletComponentType.h"

using engine::Vector3;

// Holds the flight back until a tween sequence has grown the sword and waited. The sequence's
// callback sets bStart, which UpdateProcess tests before it lets the base processing run.
void BulletFlySwordBase::OnInit() {
  bStart = false;
  // Only the x scale starts at zero, so the tween to one widens the sword without changing its
  // other sides.
  mTransform->SetLocalScale(Vector3(0, 1, 1));
  engine::SequencePtr seq = mSeqPool.Get();
  seq->Append(engine::Tweens::Scale(mTransform, Vector3::One(), scaleTime));
  seq->AppendInterval(waitTime);
  seq->AppendCallback([this] {
    TrailShow(true);
    bStart = true;
  });
}

void BulletFlySwordBase::OnSetBulletAttribute() {
  BulletBase::OnSetBulletAttribute();
  // Hidden after the base has set its attributes, until the sequence shows them.
  TrailShow(false);
}

void BulletFlySwordBase::UpdateProcess() {
  if (bStart) BulletBase::UpdateProcess();
}

namespace {
const bool kBulletFlySwordBaseRegistered = [] {
  RegisterBulletType<BulletFlySwordBase>("BulletFlySwordBase")
      .Field("scaleTime", &BulletFlySwordBase::scaleTime)
      .Field("waitTime", &BulletFlySwordBase::waitTime);
  return true;
}();
}  // namespace
