/*
 * Supplies the clocks, run check and parent node that TimerBase asks of its flavours.
 */
#include "framework/timers/Timer.h"

#include "framework/driver/EngineClock.h"
#include "framework/driver/Updater.h"
#include "framework/links/GameLogic.h"
#include "framework/standin/GameNode.h"
#include "framework/timers/TimerUI.h"

namespace Zek::Util {

double Timer::Now() { return Updater::AliveTime(); }
bool Timer::RunInProgress() { return Zek::link::GameLogic::InGame(); }
engine::Transform* Timer::ParentNode() {
  // Without a battle node the null result makes GetInstance leave the timer object without a
  // parent.
  engine::GameObject* battle = Zek::link::GameNode::m_Battle.Get();
  return battle ? battle->transform() : nullptr;
}

double TimerUI::Now() { return EngineClock::Time(); }

}  // namespace Zek::Util
