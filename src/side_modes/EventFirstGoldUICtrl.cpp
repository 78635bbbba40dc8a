// The first-gold wheel: the chapter's money slots on the shared wheel.
#include "side_modes/EventFirstGoldUICtrl.h"

#include <charconv>

#include "battle/GameLogic.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/res/ComponentTypes.h"
#include "save/LocalSave.h"
#include "stage_tables/StageTables.h"
#include "tables/generated/Stage_Level_stagechapterModel.h"
#include "ui/screens/EventRoomWindow.h"
#include "ui/screens/PopWindowUICtrl.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
// A whole number of an entry; 0 when it does not read.
int64_t EventFirstGoldNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  int64_t value = 0;
  // Both tests are needed: from_chars succeeds on a leading number alone, so "12x" would read as
  // 12 without the check that the end was reached.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}
}  // namespace

// For example "1,200" gives a Gold slot of 200 and "2,5" a Diamond slot of 5. "1,0" gives an Empty
// slot, and so does "1,2,3", because the part after the first comma, "2,3", is not one whole
// number.
std::vector<std::shared_ptr<TurnTableData>> EventFirstGoldUICtrl::Slots(const std::vector<std::string>& goldTurn,
                                                                        const std::array<int32_t, 6>& qualities) {
  std::vector<std::shared_ptr<TurnTableData>> list;
  // Entries past the sixth are ignored, which also keeps the index inside qualities.
  for (size_t i = 0; i < goldTurn.size() && i < kSlots; ++i) {
    const std::string_view entry = goldTurn[i];
    const size_t comma = entry.find(',');
    // Without a comma, substr takes the whole entry as the kind, and the amount below becomes 0,
    // so the slot ends up Empty.
    const int64_t k = EventFirstGoldNumber(entry.substr(0, comma));
    const int64_t n = comma == std::string_view::npos ? 0 : EventFirstGoldNumber(entry.substr(comma + 1));
    auto slot = std::make_shared<TurnTableData>();
    if (n < 1) {
      slot->type = TurnTableType::Empty;
    } else {
      slot->type = k == 1 ? TurnTableType::Gold : TurnTableType::Diamond;
      // Stored as int64_t, so a reader has to cast the std::any to exactly that type. An Empty
      // slot carries no value.
      slot->value = n;
    }
    slot->quality = qualities[i];
    list.push_back(std::move(slot));
  }
  // Two entries, for example, are followed by four Empty slots, so the wheel gets six records even
  // from an empty list.
  while (list.size() < kSlots) {
    auto slot = std::make_shared<TurnTableData>();
    slot->type = TurnTableType::Empty;
    slot->quality = 1;
    list.push_back(std::move(slot));
  }
  return list;
}

void EventFirstGoldUICtrl::OnInit() {
  Text_Title = PanelParts::TextAt(this, "Text_Title");
  Button_Start = PanelParts::ButtonCtrlAt(this, "Button_Start");
  Text_Start = PanelParts::TextAt(this, "Button_Start/Text_Start");
  if (engine::GameObject* o = PanelParts::ObjectAt(this, "mTurnCtrl")) mTurnCtrl = o->GetComponent<GameTurnTableCtrl>();
  if (mTurnCtrl != nullptr) {
    mTurnCtrl->Bind();
    // Keeps the won type before asking for the close; a null record counts as eInvalid.
    mTurnCtrl->TurnEnd = [this](std::shared_ptr<TurnTableData> won) {
      resultType = won != nullptr ? won->type : TurnTableType::eInvalid;
      WindowUI::CloseWindow(WindowID::WindowID_EventFirstGold);
    };
  }
}

void EventFirstGoldUICtrl::OnOpen() {
  OnLanguageChange();
  EventRoomWindow::PlayOpenSound();
  if (LocalSave::HasInstance()) LocalSave::Instance().BattleIn_UpdateGoldTurn();
  GameLogic::SetPause(true);
  resultType = TurnTableType::eInvalid;
  // The click handler hides the button for the spin, so each opening has to bring it back.
  if (Button_Start != nullptr) Button_Start->gameObject()->SetActive(true);
  PanelParts::OnClick(Button_Start, [this] {
    if (Button_Start != nullptr) Button_Start->gameObject()->SetActive(false);
    if (mTurnCtrl != nullptr) mTurnCtrl->Init();
  });
  // With no current chapter the wheel is loaded from an empty list, which gives six Empty slots.
  const TableTool::Stage_Level_stagechapter* chapter =
      TableTool::StageTables::Instance().Chapters().GetCurrentStageLevel();
  if (mTurnCtrl != nullptr)
    mTurnCtrl->InitGood(Slots(chapter != nullptr ? chapter->GoldTurn : std::vector<std::string>{}, qualities));
}

// Releases the pause taken in OnOpen, whether or not the wheel was spun.
void EventFirstGoldUICtrl::OnClose() { GameLogic::SetPause(false); }

void EventFirstGoldUICtrl::OnLanguageChange() {
  // Called from OnOpen as well as on a language change, so the texts are current at each opening.
  PanelParts::SetText(Text_Title, EventRoomWindow::Lang("GameTurn_Title"));
  PanelParts::SetText(Text_Start, EventRoomWindow::Lang("开始"));
}

UI_REGISTER_MEDIATOR(EventFirstGoldMediator)

namespace {
const bool kEventFirstGoldUICtrlRegistered = [] {
  engine::ComponentTypes::Register<EventFirstGoldUICtrl>("EventFirstGoldUICtrl");
  return true;
}();
}  // namespace
