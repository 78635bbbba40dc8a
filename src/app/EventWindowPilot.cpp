#include "app/EventWindowPilot.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "services/windows/AdTurnTableCtrl.h"
#include "side_modes/EventAdTurnTableUICtrl.h"
#include "side_modes/EventFirstGoldUICtrl.h"
#include "side_modes/EventRewardTurnUICtrl.h"
#include "side_modes/GameThreeMediator.h"
#include "side_modes/GameThreeUICtrl.h"
#include "side_modes/GameTurnTableUICtrl.h"
#include "ui/mvc/Facade.h"
#include "ui/screens/EventAngelUICtrl.h"
#include "ui/screens/EventDemonUICtrl.h"
#include "ui/screens/EventRoomWindow.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/WindowUI.h"

namespace app {
namespace {

// The windows the pilot answers, in the order it looks for them. The two
// shops close as they stand: the mystery shop sells nothing, and the
// start-of-run shop's offers cost the saved gold and diamonds, which the
// pilot does not spend.
constexpr WindowID kAnswered[] = {
    WindowID::WindowID_EventAngel,       WindowID::WindowID_EventDemon,     WindowID::WindowID_GameTurnTable,
    WindowID::WindowID_EventFirstGold,   WindowID::WindowID_GameThree,      WindowID::WindowID_EventRewardTurn,
    WindowID::WindowID_EventAdTurnTable, WindowID::WindowID_EventBlackShop, WindowID::WindowID_EventFirstShop};

template <class T>
T* WindowCtrl(const char* mediator) {
  if (!Facade::HasCore(Facade::DEFAULT_KEY)) return nullptr;
  auto m = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator(mediator));
  return m ? dynamic_cast<T*>(m->ctrl()) : nullptr;
}

EntityData* HeroData() {
  EntityHero* hero = EventRoomWindow::Hero();
  return hero != nullptr ? hero->m_EntityData.get() : nullptr;
}

// A skill the hero holds already: a second copy adds nothing.
bool HeroHolds(int32_t skill) {
  EntityHero* hero = EventRoomWindow::Hero();
  if (hero == nullptr) return false;
  const std::vector<int32_t>& held = hero->GetSkillList();
  return std::find(held.begin(), held.end(), skill) != held.end();
}

bool HeroIsLow() {
  const EntityData* data = HeroData();
  return data != nullptr && data->GetHPPercent() < EventWindowPilot::kLowHPShare;
}

}  // namespace

bool EventWindowPilot::Tap(ButtonCtrl* button) {
  if (button == nullptr || !button->gameObject()->activeInHierarchy() || !button->bEnable || !button->onClick)
    return false;
  // The click may close the window and its button with it: run a copy.
  const std::function<void()> click = button->onClick;
  click();
  return true;
}

void EventWindowPilot::AfterFrame() {
  WindowID open = WindowID::WindowID_Invaild;
  for (WindowID id : kAnswered) {
    if (WindowUI::IsWindowOpened(id)) {
      open = id;
      break;
    }
  }
  if (open != open_) {
    open_ = open;
    frames_ = 0;
    look_ = 0;
  }
  if (open_ == WindowID::WindowID_Invaild) return;
  ++frames_;
  if (frames_ >= kGiveUpFrames) {
    engine::Log::Warning("pilot: window " + std::to_string(static_cast<int32_t>(open_)) + " not answered; closed");
    WindowUI::CloseWindow(open_);
    frames_ = 0;
    look_ = 0;
    return;
  }
  if (++look_ < kLookFrames) return;
  // After a tap the pilot looks again before the next one: a window that
  // a tap closed and that opens again at once is a new window to read.
  if (Answer(open_)) look_ = 0;
}

bool EventWindowPilot::Answer(WindowID id) {
  switch (id) {
    case WindowID::WindowID_EventAngel:
      return AnswerAngel();
    case WindowID::WindowID_EventDemon:
      return AnswerDemon();
    case WindowID::WindowID_GameTurnTable:
      return AnswerLuckyWheel();
    case WindowID::WindowID_EventFirstGold:
      return AnswerFirstGoldWheel();
    case WindowID::WindowID_GameThree:
      return AnswerCups();
    case WindowID::WindowID_EventRewardTurn:
      return AnswerRewardWheel();
    case WindowID::WindowID_EventAdTurnTable:
      return AnswerAdWheel();
    default:
      engine::Log::Info("pilot: window " + std::to_string(static_cast<int32_t>(id)) + " closed");
      WindowUI::CloseWindow(id);
      return true;
  }
}

bool EventWindowPilot::AnswerAngel() {
  // The skill, unless the hero is low (then the heal of 40 or 80 % is worth
  // more) or holds it already. Without a skill on offer only the heal stands.
  auto* angel = WindowCtrl<EventAngelUICtrl>("EventAngelMediator");
  if (angel == nullptr) return false;
  const int32_t skill = angel->mData.getid;
  if (!HeroIsLow() && !HeroHolds(skill) && Tap(angel->buttonok1)) {
    engine::Log::Info("pilot: the angel's skill " + std::to_string(skill));
    return true;
  }
  if (!Tap(angel->buttonok2)) return false;
  engine::Log::Info("pilot: the angel's heal");
  return true;
}

bool EventWindowPilot::AnswerDemon() {
  // Signed while the hero keeps at least half its HP after the price and
  // does not hold the skill already; refused otherwise, and when there is no
  // bargain to sign.
  auto* demon = WindowCtrl<EventDemonUICtrl>("EventDemonMediator");
  if (demon == nullptr) return false;
  const EntityData* data = HeroData();
  const bool affordable =
      data != nullptr && demon->mGetid != 0 && !HeroHolds(demon->mGetid) &&
      static_cast<float>(data->CurrentHP - demon->Price()) >= static_cast<float>(data->MaxHP) * kLowHPShare;
  const int32_t skill = demon->mGetid;
  if (affordable && Tap(demon->buttonok)) {
    engine::Log::Info("pilot: the demon's skill " + std::to_string(skill));
    return true;
  }
  if (!Tap(demon->buttoncancel)) return false;
  engine::Log::Info("pilot: the demon refused");
  return true;
}

bool EventWindowPilot::AnswerLuckyWheel() {
  // The free spin; once the wheel has paid and the ad wheel slid in, its
  // close button, leaving the ad's second spin.
  auto* wheel = WindowCtrl<GameTurnTableUICtrl>("GameTurnTableMediator");
  if (wheel == nullptr) return false;
  if (Tap(wheel->Button_Start)) {
    engine::Log::Info("pilot: the lucky wheel spins");
    return true;
  }
  if (wheel->mAdTurnCtrl == nullptr || !Tap(wheel->mAdTurnCtrl->Button_Cancel)) return false;
  engine::Log::Info("pilot: the lucky wheel's ad spin left");
  return true;
}

bool EventWindowPilot::AnswerFirstGoldWheel() {
  // A free spin for gold or diamonds; the window closes when the wheel stops.
  auto* wheel = WindowCtrl<EventFirstGoldUICtrl>("EventFirstGoldMediator");
  if (wheel == nullptr || !Tap(wheel->Button_Start)) return false;
  engine::Log::Info("pilot: the first-gold wheel spins");
  return true;
}

bool EventWindowPilot::AnswerCups() {
  // Once the cups stand still the pilot picks the cup the ball went under
  // (the one nearest the ball). The game grants nothing either way and
  // closes itself after its last try.
  GameThreeUICtrl* cups = GameThreeMediator::ctrl.Get();
  if (cups == nullptr || cups->sieve == nullptr) return false;
  const float ballX = cups->sieve->transform()->localPosition().x;
  ButtonCtrl* pick = nullptr;
  float best = 0;
  for (size_t i = 0; i < cups->list.size() && i < cups->buttonlist.size(); ++i) {
    const float distance = std::fabs(cups->list[i]->localPosition().x - ballX);
    if (pick == nullptr || distance < best) {
      pick = cups->buttonlist[i];
      best = distance;
    }
  }
  if (!Tap(pick)) return false;
  engine::Log::Info("pilot: the cup game's pick");
  return true;
}

bool EventWindowPilot::AnswerRewardWheel() {
  // Its spin is priced in diamonds: the pilot leaves it.
  auto* wheel = WindowCtrl<EventRewardTurnUICtrl>("EventRewardTurnMediator");
  if (wheel == nullptr || !Tap(wheel->Button_Close)) return false;
  engine::Log::Info("pilot: the reward wheel left");
  return true;
}

bool EventWindowPilot::AnswerAdWheel() {
  // Its spin asks for an ad: the pilot leaves it.
  auto* wheel = WindowCtrl<EventAdTurnTableUICtrl>("EventAdTurnTableMediator");
  if (wheel == nullptr || !Tap(wheel->Button_Cancel)) return false;
  engine::Log::Info("pilot: the ad wheel left");
  return true;
}

}  // namespace app
