/*
 * Keeps the partner choice as the presence of one stored key and mirrors it on the button's label.
 * A tap deletes the key or writes the role, saves, and then refreshes the text, which reads the
 * store again. The name comes from the stored role, turned into a character id and looked up in
 * the support-role table.
 */
#include "screens/char/CharPartnerCtrl.h"

#include <charconv>

#include "battle/ReleaseModeManager.h"
#include "framework/data/LanguageManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/GameObject.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Text.h"
#include "screens/hub/HubParts.h"
#include "tables/generated/LocalModels.h"
#include "ui/widgets/ButtonCtrl.h"

void CharPartnerCtrl::Awake() {
  Button_Partner = hubparts::Part<ButtonCtrl>(transform(), "Button_Partner");
  Text_Partner = hubparts::Part<engine::Text>(transform(), "Button_Partner/Text_Partner");
  // The handler holds a Ref and tests it, so a tap that comes once the component is gone does
  // nothing.
  engine::Ref<CharPartnerCtrl> self(this);
  if (Button_Partner != nullptr)
    Button_Partner->onClick = [self] {
      if (CharPartnerCtrl* c = self.Get()) c->OnClickPartner();
    };
}

void CharPartnerCtrl::OnEnable() { UpdateText(); }

bool CharPartnerCtrl::Chosen() { return PlayerPrefsEncrypt::HasKey(kPreference); }

void CharPartnerCtrl::OnClickPartner() {
  if (Chosen())
    PlayerPrefsEncrypt::DeleteKey(kPreference);
  else
    PlayerPrefsEncrypt::SetString(kPreference, kPartnerRole);
  PlayerPrefsEncrypt::Save();
  UpdateText();
}

// The partner character the stored role gives (as the run makes it), named
// by its support-role row.
std::string CharPartnerCtrl::PartnerName() {
  const std::string text = PlayerPrefsEncrypt::GetString(kPreference, kPartnerRole);
  int32_t role = ReleaseModeManager::kDefaultRole;
  // from_chars leaves its target alone when the text does not begin with a number, so role then
  // keeps kDefaultRole. The stored "111010" gives 111010.
  std::from_chars(text.data(), text.data() + text.size(), role);
  const int32_t character = ReleaseModeManager::RoleModel(role, ReleaseModeManager::kPartnerModelFallback, false);
  const auto* row = TableTool::LocalModelManager::Instance().Role_rolesupport()->GetBeanById(character);
  // A character without a row is named by its bare number.
  return row != nullptr ? row->Name : std::to_string(character);
}

void CharPartnerCtrl::UpdateText() {
  if (Text_Partner == nullptr) return;
  LanguageManager& language = LanguageManager::Instance();
  Text_Partner->SetText(Chosen() ? language.GetLanguageByTID("CharUI_Partner", {PartnerName()})
                                 : language.GetLanguageByTID("CharUI_Partner_None"));
}

namespace {
const bool kCharPartnerCtrlRegistered = [] {
  engine::ComponentTypes::Register<CharPartnerCtrl>("CharPartnerCtrl");
  return true;
}();
}  // namespace
