/*
 * Fills the bubble for one card tile and places it on screen. A caller hands a tile to Init, which
 * writes the texts, centres the box on the tile and moves it sideways if an edge sticks out; Show
 * then switches the bubble on or off. Awake must have found the child objects first, since Init
 * and Show return at once without them. The edge test works in design-screen units, while the
 * transforms are moved in world units, so both directions of that conversion appear here.
 */
#include "screens/card/CardInfoCtrl.h"

#include <fmt/format.h>

#include <vector>

#include "battle/GameLogic.h"
#include "framework/data/LanguageManager.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Text.h"
#include "screens/card/CardOneCtrl.h"
#include "screens/hub/HubParts.h"

namespace {
using hubparts::At;
using hubparts::Part;

// Looks through all the base attributes, where CardIsHarvest tests just the first. A substring
// match is needed because an attribute string holds a value besides its type.
bool IsHarvestCard(const LocalSaveParts::CardOne& card) {
  const auto* row = card.data();
  if (row == nullptr) return false;
  for (const std::string& attr : row->BaseAttributes)
    if (attr.find("Global_HarvestLevel") != std::string::npos) return true;
  return false;
}
}  // namespace

// With width 720, edges at -30 and 370 give 30, and edges at 400 and 800 give -80. The left edge
// is tested first, so a box wider than the screen keeps its left side visible.
float CardInfoCtrl::EdgeShift(float leftX, float rightX, float width) {
  if (leftX < 0) return -leftX;
  if (rightX > width) return width - rightX;
  return 0;
}

std::string CardInfoCtrl::Description(const CardOneCtrl& tile) {
  const LocalSaveParts::CardOne& card = tile.carddata();
  const std::string key = fmt::format("宝物描述{0}", card.CardID);
  if (IsHarvestCard(card)) return LanguageManager::Instance().GetLanguageByTID(key);
  std::vector<std::string> args;
  if (const auto* row = card.data())
    for (size_t i = 0; i < row->BaseAttributes.size(); ++i)
      args.push_back(card.GetNextAttribute(static_cast<int32_t>(i)));
  return LanguageManager::Instance().GetLanguageByTID(key, args);
}

void CardInfoCtrl::Awake() {
  child = At(transform(), "child");
  if (engine::GameObject* o = At(transform(), "child/bgparent")) bgparent = o->transform();
  if (engine::GameObject* o = At(transform(), "child/bgparent/arrowparent")) arrowparent = o->transform();
  Text_Name = Part<engine::Text>(transform(), "child/bgparent/Text_Name");
  Text_Info = Part<engine::Text>(transform(), "child/bgparent/Text_Info");
  if (engine::GameObject* o = At(transform(), "child/bgparent/left")) left = o->transform();
  if (engine::GameObject* o = At(transform(), "child/bgparent/right")) right = o->transform();
  ani = gameObject()->GetComponent<engine::LegacyAnimation>();
}

float CardInfoCtrl::ScreenX(const engine::Transform* t) const {
  // The window's root spans the design screen, centred on its own origin.
  const engine::Transform* root = transform()->root();
  // A root scale of 0 counts as 1 to avoid dividing by zero.
  const float scale = root->lossyScale().x != 0 ? root->lossyScale().x : 1.0f;
  return (t->position().x - root->position().x) / scale + static_cast<float>(GameLogic::DesignWidth) / 2.0f;
}

void CardInfoCtrl::Init(CardOneCtrl* tile) {
  if (tile == nullptr || child == nullptr) return;
  const engine::Vector3 at = tile->transform()->position();
  child->transform()->SetPosition(at);
  const LocalSaveParts::CardOne& card = tile->carddata();
  if (card.Unlock()) {
    if (Text_Name != nullptr)
      Text_Name->SetText(LanguageManager::Instance().GetLanguageByTID(CardOneCtrl::NameKey(card.CardID)));
    if (Text_Info != nullptr) Text_Info->SetText(Description(*tile));
  } else {
    if (Text_Name != nullptr) Text_Name->SetText("?");
    if (Text_Info != nullptr) Text_Info->SetText(LanguageManager::Instance().GetLanguageByTID("CardUI_Lock"));
  }
  if (bgparent == nullptr || left == nullptr || right == nullptr) return;
  // The box starts centred over the tile, then moves inside the screen.
  bgparent->SetPosition(at);
  // The box was put back on the tile just above, so the edges measured here carry no shift from an
  // earlier tile. The shift is in design units and is multiplied by the scale: 30 at scale 0.5
  // moves the box 15 world units.
  const float scale = transform()->root()->lossyScale().x != 0 ? transform()->root()->lossyScale().x : 1.0f;
  const float shift = EdgeShift(ScreenX(left), ScreenX(right), static_cast<float>(GameLogic::DesignWidth));
  bgparent->SetPosition({at.x + shift * scale, at.y, 0});
}

void CardInfoCtrl::Show(bool show) {
  if (child == nullptr) return;
  child->SetActive(show);
  if (show && ani != nullptr) ani->Play("Card_InfoShow");
}

namespace {
const bool kCardInfoCtrlRegistered = [] {
  engine::ComponentTypes::Register<CardInfoCtrl>("CardInfoCtrl");
  return true;
}();
}  // namespace
