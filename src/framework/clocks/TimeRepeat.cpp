/*
 * Repeats a callback by comparing the driver's alive time with a moving start time. Construction
 * registers the object's own address with the driver, so the object must stay where it is until it
 * unregisters.
 */
#include "framework/clocks/TimeRepeat.h"

#include "framework/driver/Updater.h"
#include "framework/util/Utils.h"

namespace Zek::Util {

TimeRepeat::TimeRepeat(std::string_view n, float interval, std::function<void()> callback, bool first, float delay)
    : updatetime(interval), delaytime(delay), firstdo(first), mCallback(std::move(callback)), name(n) {
  Init();
}

TimeRepeat::~TimeRepeat() { UnRegister(); }

void TimeRepeat::Init() {
  const float now = Updater::AliveTime();
  // With now 10, delay 1 and interval 2, firstdo gives a start of 9 and a first firing at 11;
  // otherwise the start is 11 and the firing comes at 13.
  starttime = firstdo ? now + delaytime - updatetime : now + delaytime;
  Register();
}

void TimeRepeat::Register() {
  Updater::AddUpdate(Utils::FormatString("TimeRepeat.{0}", name), {this, &TimeRepeat::Update});
}

void TimeRepeat::UnRegister() { Updater::RemoveUpdate("TimeRepeat", {this, &TimeRepeat::Update}); }

void TimeRepeat::Update(float) {
  if (updatetime <= Updater::AliveTime() - starttime) {
    // Moves by one interval, not to the present, so lost time stays owed.
    starttime += updatetime;
    if (mCallback) mCallback();
  }
}

int32_t TimeRegister::Register(std::string_view name, float interval, std::function<void()> callback, bool firstdo,
                               float delay) {
  const int32_t index = ++mIndex;
  mList[index] = std::make_unique<TimeRepeat>(name, interval, std::move(callback), firstdo, delay);
  return index;
}

void TimeRegister::UnRegister(int32_t index) {
  auto it = mList.find(index);
  if (it == mList.end()) return;
  it->second->UnRegister();
  mList.erase(it);
}

}  // namespace Zek::Util
