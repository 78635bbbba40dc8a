// The moves' timed steps.
#include "ai_moves/AIMoveSchedule.h"

#include <memory>

#include "framework/actions/ActionBattle.h"
#include "framework/actions/IEntityClock.h"

namespace {

// Waits until its time on the clock, then ends and makes its call.
class TimedStep : public ActionBattle::ActionBase {
 public:
  TimedStep(const IEntityClock* clock, float at, std::function<void()> call)
      : clock_(clock), at_(at), call_(std::move(call)) {}

 protected:
  void OnUpdate() override {
    // A frame's worth of rounding still counts as on time.
    constexpr float kEpsilon = 1e-4f;
    if (clock_ == nullptr || clock_->GetEntityAliveTime() + kEpsilon < at_) return;
    End();
    if (call_) call_();
  }

 private:
  const IEntityClock* clock_;
  float at_;
  std::function<void()> call_;
};

}  // namespace

AIMoveSchedule::AIMoveSchedule(ActionBattle& queue, const IEntityClock* clock)
    : queue_(queue), clock_(clock), origin_(clock != nullptr ? clock->GetEntityAliveTime() : 0) {}

void AIMoveSchedule::After(float wait, std::function<void()> call) {
  at_ += wait;
  queue_.AddAction(std::make_shared<TimedStep>(clock_, origin_ + at_, std::move(call)));
}
