// The chest wheel window: the proxy's checks, the wheel's loading, its spin
// and its close.
#include "side_modes/EventChest1UICtrl.h"

#include <charconv>

#include "battle/EventChest1Proxy.h"
#include "battle/GameLogic.h"
#include "battle/RoomGenerateBase.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Sequence.h"
#include "screens/hub/HubParts.h"
#include "services/SdkManager.h"
#include "tables/queries/DropRolls.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
void EventChest1UICtrlReport(const std::string& message) {
  SdkManager::Bugly_Report(EventChest1UICtrl::kReportName, message, {});
}

// Accepts a text only if the whole of it is one int32_t: "12" gives 12, while "", " 12", "12a" and
// a number out of range give no value.
std::optional<int32_t> EventChest1UICtrlInt(const std::string& text) {
  int32_t v = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return v;
}
}  // namespace

// The parts are looked up on each call, but the wheel is bound and its callback set only on the
// first one, guarded by initialised_.
void EventChest1UICtrl::OnInit() {
  Button_Start = hubparts::Part<ButtonCtrl>(transform(), "Button_Start");
  mTurnCtrl = hubparts::Part<EventChest1TurnCtrl>(transform(), "mTurnCtrl");
  if (initialised_) return;
  initialised_ = true;
  // 1. The wheel's report.
  if (mTurnCtrl != nullptr) {
    mTurnCtrl->Bind();
    engine::Ref<EventChest1UICtrl> self(this);
    // The type is stored before the close is requested, because OnClose hands resultType to the
    // room. The Ref guards the write in case the window object is already gone.
    mTurnCtrl->TurnEnd = [self](TurnTableType type) {
      // 7. Turn end: the window closes itself.
      if (EventChest1UICtrl* c = self.Get()) c->resultType = type;
      WindowUI::CloseWindow(WindowID::WindowID_EventChect1);
    };
  }
}

// Fills args from the proxy. The early failures leave args with its former content, so a false
// result must keep the caller from loading the wheel.
bool EventChest1UICtrl::ReadProxy() {
  std::shared_ptr<Facade> facade = Facade::Instance();
  std::shared_ptr<Proxy> proxy =
      facade->HasProxy(EventChest1Proxy::NAME) ? facade->RetrieveProxy(EventChest1Proxy::NAME) : nullptr;
  if (!proxy) {
    EventChest1UICtrlReport("OnOpen proxy is null.");
    return false;
  }
  if (!proxy->Data.has_value()) {
    EventChest1UICtrlReport("OnOpen proxy.Data is null.");
    return false;
  }
  // The cast matches only an exact std::vector<std::string>; any other stored type gives null and
  // is reported.
  const auto* texts = std::any_cast<std::vector<std::string>>(&proxy->Data);
  if (texts == nullptr) {
    EventChest1UICtrlReport("OnOpen proxy.Data is not string[].");
    return false;
  }
  args = *texts;
  // Too many texts are reported but still usable, as InitUI reads just the first two; with fewer
  // than two there is nothing to roll for one of the slots.
  if (args.size() != 2) {
    EventChest1UICtrlReport("OnOpen proxy.Data.Length != 2.");
    if (args.size() < 2) return false;
  }
  return true;
}

void EventChest1UICtrl::OnOpen() {
  // 2. Opening.
  resultType = TurnTableType::eInvalid;
  const bool usable = ReadProxy();
  // Pauses even when the arguments are unusable, since the window still closes through OnClose,
  // which resumes the battle.
  GameLogic::SetPause(true);
  if (Button_Start != nullptr) {
    engine::Ref<EventChest1UICtrl> self(this);
    Button_Start->onClick = [self] {
      EventChest1UICtrl* c = self.Get();
      if (c == nullptr) return;
      // The button goes before the wheel starts, so a second click cannot start another spin.
      // OnOpen shows it again.
      if (c->Button_Start != nullptr) c->Button_Start->gameObject()->SetActive(false);
      if (c->mTurnCtrl != nullptr) c->mTurnCtrl->Init();
    };
    Button_Start->gameObject()->SetActive(true);
  }
  // The short circuit matters: InitUI does not run on arguments that ReadProxy refused.
  if (!usable || !InitUI()) CloseUnloaded();
}

bool EventChest1UICtrl::InitUI() {
  // 3. Both drop ids, one roll each.
  const std::optional<int32_t> small = args.size() > 0 ? EventChest1UICtrlInt(args[0]) : std::nullopt;
  const std::optional<int32_t> big = args.size() > 1 ? EventChest1UICtrlInt(args[1]) : std::nullopt;
  if (!small || !big) {
    EventChest1UICtrlReport("OnOpen proxy.Data is not all int.");
    return false;
  }
  std::array<std::optional<EventChest1TurnCtrl::DropData>, 2> equips;
  // The order small, big matches the entries InitGood expects.
  const int32_t ids[2] = {*small, *big};
  for (size_t i = 0; i < 2; ++i) {
    std::vector<EventChest1TurnCtrl::DropData> roll = TableTool::DropRolls::Instance().GetDropList(ids[i]);
    // Only the first line of a roll is used. An empty roll is no failure: its entry stays empty
    // and the slot shows its plain icon.
    if (!roll.empty()) equips[i] = roll.front();
  }
  if (mTurnCtrl == nullptr) return false;
  mTurnCtrl->InitGood(equips);
  return true;
}

void EventChest1UICtrl::CloseUnloaded() {
  // A wheel that was not loaded is never spun: the window closes on the next
  // step with no result, so the room's door opens and the run goes on.
  if (Button_Start != nullptr) Button_Start->gameObject()->SetActive(false);
  engine::SequencePtr seq = closeSeq_.Get();
  seq->AppendCallback([] { WindowUI::CloseWindow(WindowID::WindowID_EventChect1); });
  seq->SetUpdate(true);
}

void EventChest1UICtrl::OnClose() {
  // 8. Closing.
  closeSeq_.Clear();
  if (mTurnCtrl != nullptr) mTurnCtrl->DeInit();
  GameLogic::SetPause(false);
  // The room is told after the battle resumes. A window closed without a spin sends eInvalid, the
  // value set in OnOpen.
  if (RoomGenerateBase* room = GameLogic::RoomSequencer())
    room->EventClose({static_cast<int32_t>(WindowID::WindowID_EventChect1), resultType});
}

UI_REGISTER_MEDIATOR(EventChest1Mediator)

namespace {
const bool kEventChest1UICtrlRegistered = [] {
  engine::ComponentTypes::Register<EventChest1UICtrl>("EventChest1UICtrl")
      .Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
