// The single hit window on the scaled battle clock.
#include "weapons/BulletHitOnceBase.h"

#include "weapons/BulletComponentType.h"

namespace {

// Opens the hit box for a short time using two timers and makes no flight step. OnInit closes the
// box and starts both timers; OnUpdate opens it when the first ends, closes it when the second
// ends, and drops each timer once used.
std::unique_ptr<ConditionTime> HitOnceTimer(int32_t ms) {
  std::unique_ptr<ConditionTime> c = ConditionBase::Create<ConditionTime>();
  c->time = static_cast<float>(ms) / 1000.0f;
  return c;
}

}  // namespace

void BulletHitOnceBase::OnInit() {
  BoxEnable(false);
  mCondition1 = HitOnceTimer(DelayTimeEnable);
  // The default delay of 100 opens at 0.1 s and closes at 0.2 s.
  mCondition2 = HitOnceTimer(DelayTimeEnable + 100);
}

void BulletHitOnceBase::OnUpdate() {
  if (mCondition1 && mCondition1->IsEnd()) {
    BoxEnable(true);
    mCondition1.reset();
  }
  // Tested after the opening, so a step that passes both times leaves the box closed.
  if (mCondition2 && mCondition2->IsEnd()) {
    BoxEnable(false);
    mCondition2.reset();
  }
}

namespace {
const bool kBulletHitOnceBaseRegistered = [] {
  RegisterBulletType<BulletHitOnceBase>("BulletHitOnceBase")
      .Field("DelayTimeEnable", &BulletHitOnceBase::DelayTimeEnable);
  return true;
}();
}  // namespace
