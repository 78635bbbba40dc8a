/*
 * Lets the player put owned card items into numbered slots and shows a button for each item. The
 * encrypted preference, a JSON object from slot to equip id, is the only record of what is worn:
 * Worn parses it afresh at each call, Toggle edits that copy and Write stores it. Awake must run
 * before UpdateUI, because it fills the button and caption lists. UpdateUI notes in shown_ which
 * item each button stands for, and the click handlers look it up there.
 */
#include "screens/card/CardWearCtrl.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "framework/data/LanguageManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/equip/EquipOne.h"
#include "screens/hub/HubParts.h"
#include "skills/SkillContentCheck.h"
#include "tables/generated/Equip_equip.h"
#include "tables/generated/LocalModels.h"
#include "ui/widgets/ButtonCtrl.h"

namespace {
using hubparts::Part;
}  // namespace

// The search before each push keeps the first of its kind: equip ids 7, 9, 7 give 7, 9.
std::vector<int32_t> CardWearCtrl::Owned() {
  std::vector<int32_t> out;
  if (!LocalSave::HasInstance()) return out;
  for (const LocalSave::EquipOne* item : LocalSave::Instance().GetHaveEquips(true)) {
    if (item == nullptr || item->data() == nullptr) continue;
    if (!SkillContentCheck::IsCardRow(item->PropType(), item->Position()) || item->data()->Skills.empty()) continue;
    if (std::find(out.begin(), out.end(), item->EquipID) == out.end()) out.push_back(item->EquipID);
  }
  return out;
}

std::map<std::string, int32_t> CardWearCtrl::Worn() {
  std::map<std::string, int32_t> out;
  // The last argument turns parse exceptions off, so broken text yields a value that is no object
  // and the result is empty.
  const nlohmann::json j = nlohmann::json::parse(PlayerPrefsEncrypt::GetString(kPreference, "{}"), nullptr, false);
  if (!j.is_object()) return out;
  // Entries are judged one by one: {"1": 5, "2": 0, "3": "x"} gives only slot 1, and the other two
  // count as free.
  for (const auto& [key, value] : j.items())
    if (value.is_number_integer() && value.get<int32_t>() != 0) out[key] = value.get<int32_t>();
  return out;
}

bool CardWearCtrl::IsWorn(int32_t equipId) {
  for (const auto& [slot, id] : Worn())
    if (id == equipId) return true;
  return false;
}

// Replaces the whole preference, so entries that Worn skipped are gone after the next write.
void CardWearCtrl::Write(const std::map<std::string, int32_t>& worn) {
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [slot, id] : worn) j[slot] = id;
  PlayerPrefsEncrypt::SetString(kPreference, j.dump());
}

// Taking off comes first and does not ask for ownership, so a worn card that has left the bag can
// still be removed.
bool CardWearCtrl::Toggle(int32_t equipId) {
  std::map<std::string, int32_t> worn = Worn();
  for (auto it = worn.begin(); it != worn.end(); ++it) {
    if (it->second != equipId) continue;
    // The erase invalidates the iterator, so the loop must not go on after it.
    worn.erase(it);
    Write(worn);
    return true;
  }
  const std::vector<int32_t> owned = Owned();
  if (std::find(owned.begin(), owned.end(), equipId) == owned.end()) return false;
  // Slots do not move up when one is freed: with 1 and 3 taken, the next card goes to 2.
  for (int32_t slot = 1; slot <= kSlots; ++slot) {
    const std::string key = std::to_string(slot);
    if (worn.count(key) != 0) continue;
    worn[key] = equipId;
    Write(worn);
    return true;
  }
  return false;
}

void CardWearCtrl::Awake() {
  Text_Hint = Part<engine::Text>(transform(), "Text_Hint");
  for (int32_t i = 0; i < kButtons; ++i) {
    const std::string name = "Card" + std::to_string(i);
    ButtonCtrl* b = Part<ButtonCtrl>(transform(), name.c_str());
    // A button that was not found is stored as null too, so that index i means the same in
    // buttons, captions and shown_.
    buttons.push_back(b);
    captions.push_back(Part<engine::Text>(transform(), (name + "/Text").c_str()));
    if (b != nullptr) {
      b->onClick = [this, i] {
        if (static_cast<size_t>(i) < shown_.size() && Toggle(shown_[static_cast<size_t>(i)])) UpdateUI();
      };
    }
  }
}

void CardWearCtrl::UpdateUI() {
  shown_ = Owned();
  LanguageManager& lang = LanguageManager::Instance();
  if (Text_Hint != nullptr)
    Text_Hint->SetText(lang.GetLanguageByTID(shown_.empty() ? "CardUI_WearNone" : "CardUI_WearHint"));
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i] == nullptr) continue;
    const bool used = i < shown_.size();
    buttons[i]->gameObject()->SetActive(used);
    if (!used || captions[i] == nullptr) continue;
    // An item without a table row is captioned with its id.
    const auto* row = TableTool::LocalModelManager::Instance().Equip_equip()->GetBeanById(shown_[i]);
    const std::string name = row != nullptr ? row->Name : std::to_string(shown_[i]);
    captions[i]->SetText(IsWorn(shown_[i]) ? lang.GetLanguageByTID("CardUI_Worn") + " " + name : name);
  }
}

namespace {
const bool kCardWearCtrlRegistered = [] {
  engine::ComponentTypes::Register<CardWearCtrl>("CardWearCtrl");
  return true;
}();
}  // namespace
