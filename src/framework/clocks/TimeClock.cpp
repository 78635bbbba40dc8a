/*
 * Keeps each clock on the heap in a map keyed by id, and gives the per-frame driver a callback
 * bound to the clock's raw address. That callback has to be withdrawn before the map frees the
 * clock.
 */
#include "framework/clocks/TimeClock.h"

#include "framework/driver/Updater.h"
#include "framework/util/Utils.h"

namespace Zek::Util {

void TimeClock::TimeClockOne::Update(float delta) {
  time += delta;
  if (delaytime <= time) {
    // Subtracting instead of zeroing stops drift: interval 0.5, 0.4 gathered and a step of 0.2
    // leave 0.1.
    time -= delaytime;
    if (action) action();
  }
}

int64_t TimeClock::Register(std::string_view name, float interval, std::function<void()> callback) {
  auto clock = std::make_unique<TimeClockOne>();
  clock->delaytime = interval;
  clock->action = std::move(callback);
  clock->name = std::string(name);
  Updater::AddUpdate(Utils::FormatString("TimeClockOne.{0}", name), {clock.get(), &TimeClockOne::Update});
  mList.emplace(++mClockIndex, std::move(clock));
  return mClockIndex;
}

void TimeClock::Unregister(int64_t id) {
  auto it = mList.find(id);
  if (it == mList.end()) return;
  Updater::RemoveUpdate("TimeClockOne", {it->second.get(), &TimeClockOne::Update});
  mList.erase(it);
}

void TimeClock::Clear() {
  for (auto& [id, clock] : mList) Updater::RemoveUpdate("TimeClockOne", {clock.get(), &TimeClockOne::Update});
  mList.clear();
  mClockIndex = 0;
}

}  // namespace Zek::Util
