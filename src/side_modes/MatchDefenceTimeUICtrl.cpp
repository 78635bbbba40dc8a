/*
 * Finds the match panel's parts by path, sets the height of its button row and switches it between
 * idle and matching. OnOpen goes through StopMatch, so a reopened panel starts idle.
 */
#include "side_modes/MatchDefenceTimeUICtrl.h"

#include "framework/links/GameLogic.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/screens/PopWindowUICtrl.h"
#include "ui/widgets/ButtonCtrl.h"

void MatchDefenceTimeUICtrl::OnInit() {
  // Parts already set are kept; only null ones are looked up.
  if (Button_Match == nullptr) Button_Match = PanelParts::ButtonCtrlAt(this, "buttons/Button_Match");
  if (Text_Match == nullptr) Text_Match = PanelParts::TextAt(this, "buttons/Button_Match/Text_Match");
  if (match_obj == nullptr) match_obj = PanelParts::ObjectAt(this, "match_obj");
  if (Button_Match == nullptr) return;
  Button_Match->onClick = [] {};
  engine::Transform* holder = Button_Match->transform()->parent();
  // Only y changes: a height of 1000 gives 0.23 * 1000 = 230.
  if (auto* rect = holder != nullptr ? holder->gameObject()->GetComponent<engine::RectTransform>() : nullptr)
    rect->SetAnchoredPosition(
        {rect->anchoredPosition().x, kButtonHeightShare * static_cast<float>(Zek::link::GameLogic::Height())});
}

void MatchDefenceTimeUICtrl::StartMatch() {
  if (match_obj != nullptr) match_obj->SetActive(true);
  PanelParts::SetText(Text_Match, "取消匹配");
}

void MatchDefenceTimeUICtrl::StopMatch() {
  if (match_obj != nullptr) match_obj->SetActive(false);
  PanelParts::SetText(Text_Match, "匹配");
}

namespace {
// The constant exists for its initialiser, which registers the component during static
// initialisation, before any panel asks for it by name.
const bool kMatchDefenceTimeUICtrlRegistered = [] {
  engine::ComponentTypes::Register<MatchDefenceTimeUICtrl>("MatchDefenceTimeUICtrl")
      .Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
