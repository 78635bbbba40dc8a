// CharPartnerCtrl: the hero screen's partner choice. A tap switches between
// no partner and the partner hero, stored in the preference the run reads
// when the hero lands in its first room; the button names the choice.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace engine {
class Text;
}
class ButtonCtrl;

class CharPartnerCtrl : public engine::Component {
 public:
  static constexpr const char* kPreference = "Battle_PartnerId";
  // The role the partner choice stores: the run's default role, whose
  // partner is the partner character of the role table.
  static constexpr const char* kPartnerRole = "111010";

  void Awake() override;
  void OnEnable() override;
  // Whether a partner is chosen for the next runs.
  static bool Chosen();
  void OnClickPartner();
  // The button's text: the chosen partner's name, or that there is none.
  void UpdateText();
  static std::string PartnerName();

  ButtonCtrl* Button_Partner = nullptr;
  engine::Text* Text_Partner = nullptr;
};
