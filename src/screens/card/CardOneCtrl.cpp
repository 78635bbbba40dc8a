/*
 * Draws one card tile and reports taps on it. InitCard stores a copy of the card and UpdateUI
 * redraws everything from that copy, so a later change to the card shows only after another
 * InitCard. The child widgets are looked up once, by whichever of Awake and UpdateUI runs first,
 * and a widget that is not found is skipped. UpdateUI also resets the name and the alpha, so
 * callers that want them hidden must do so after InitCard.
 */
#include "screens/card/CardOneCtrl.h"

#include <fmt/format.h>

#include "framework/data/LanguageManager.h"
#include "framework/data/SpriteManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/hub/HubParts.h"
#include "ui/widgets/ButtonCtrl.h"

const std::array<CardOneCtrl::Colour, 3> CardOneCtrl::mLevelContentColors = {Colour{107, 107, 107}, Colour{52, 93, 131},
                                                                             Colour{108, 81, 132}};
const std::array<CardOneCtrl::Colour, 3> CardOneCtrl::mLevelColors = {Colour{187, 187, 187}, Colour{76, 169, 240},
                                                                      Colour{200, 108, 255}};

namespace {
using hubparts::Part;

// Qualities 1, 2 and 3 give 0, 1 and 2; anything else, such as 0 or 4, gives 0, which keeps the
// colour arrays from being read out of range.
size_t QualityIndex(int32_t quality) { return quality >= 1 && quality <= 3 ? static_cast<size_t>(quality - 1) : 0; }

// Scales byte channels to 0..1, so 76 becomes about 0.3; the colour is fully opaque.
engine::Color ToColor(CardOneCtrl::Colour c) {
  return {static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f, static_cast<float>(c.b) / 255.0f, 1};
}
}  // namespace

CardOneCtrl::Colour CardOneCtrl::LevelContentColor(int32_t quality) {
  return mLevelContentColors[QualityIndex(quality)];
}
CardOneCtrl::Colour CardOneCtrl::LevelColor(int32_t quality) { return mLevelColors[QualityIndex(quality)]; }

std::string CardOneCtrl::LevelText(const CardOne& card) {
  const auto* row = card.data();
  // The limit is tested before the locked case, and only when the card has a table row. With a
  // limit of 5, level 4 gives "4" and level 5 gives the full-level text.
  if (row != nullptr && card.level >= row->LevelLimit) return "满级";
  if (card.level < 1) return "";
  return std::to_string(card.level);
}

// Card 101 gives "宝物名称101". The info bubble and the level-up window use the same key for their
// titles.
std::string CardOneCtrl::NameKey(int32_t cardId) { return fmt::format("宝物名称{0}", cardId); }

void CardOneCtrl::Gather() {
  // The flag makes repeated calls cheap, but it also means that children added or replaced later
  // are not picked up.
  if (gathered_) return;
  gathered_ = true;
  button = Part<ButtonCtrl>(transform(), "button");
  buttonText = Part<engine::Text>(transform(), "button/Text");
  Image_Icon = Part<engine::Image>(transform(), "Image_Icon");
  Image_Quality = Part<engine::Image>(transform(), "Image_Quality");
  Text_LevelContent = Part<engine::Text>(transform(), "Text_LevelContent");
  Text_Level = Part<engine::Text>(transform(), "Text_Level");
  Text_Name = Part<engine::Text>(transform(), "Text_Name");
  Image_Unknow = Part<engine::Image>(transform(), "Image_Unknow");
  mCanvas = gameObject()->GetComponent<engine::CanvasGroup>();
}

void CardOneCtrl::Awake() {
  Gather();
  if (button != nullptr) button->onClick = [this] { OnClick(); };
  // The panels' placeholder captions read "Level"; the tile shows the short form.
  for (engine::Text* t : gameObject()->GetComponentsInChildren<engine::Text>(true)) {
    engine::Log::Info("CardOneCtrl text " + t->gameObject()->name() + " = " + t->text());
    // Exact match: a text that merely contains the word stays as it is.
    if (t->text() == "Level") t->SetText("lv");
  }
  // Runs after the loop, so Text_LevelContent ends up with the caption from the language table.
  OnLanguageChange();
}

void CardOneCtrl::InitCard(const CardOne& card) {
  mCard = card;
  UpdateUI();
}

void CardOneCtrl::UpdateUI() {
  // Lets InitCard work on a tile whose Awake has not run yet.
  Gather();
  SetNameShow(true);
  SetAlpha(1);
  mData = mCard.data();
  // Without a table row the tile is drawn as quality 1, and the icon below is looked up by the
  // card's id instead of the row's GroupID.
  const int32_t quality = mData != nullptr ? mData->Quality : 1;
  if (Image_Icon != nullptr) {
    auto sprite = SpriteManager::GetCard(mData != nullptr ? mData->GroupID : mCard.CardID);
    // Picture 101 stands in when the card's own is not found.
    Image_Icon->SetSprite(sprite ? sprite : SpriteManager::GetCard(101));
  }
  if (Image_Quality != nullptr)
    Image_Quality->SetSprite(SpriteManager::GetCard(fmt::format("CardUI_Quality{0}", quality)));
  if (Image_Unknow != nullptr)
    Image_Unknow->SetSprite(SpriteManager::GetCard(fmt::format("CardUI_Unknow{0}", quality)));
  const bool unlocked = mCard.Unlock();
  if (Text_LevelContent != nullptr) Text_LevelContent->gameObject()->SetActive(unlocked);
  if (Image_Unknow != nullptr) Image_Unknow->gameObject()->SetActive(!unlocked);
  if (Image_Icon != nullptr) Image_Icon->gameObject()->SetActive(unlocked);
  // Undoes an earlier SetTextShow(false), since a tile can be drawn again for another card.
  SetTextShow(true);
  if (Text_Level != nullptr) Text_Level->SetText(LevelText(mCard));
  if (Text_Name != nullptr)
    Text_Name->SetText(LanguageManager::Instance().GetLanguageByTID(unlocked ? NameKey(mCard.CardID) : "CardUI_Lock"));
  if (Text_LevelContent != nullptr) Text_LevelContent->SetColor(ToColor(LevelContentColor(quality)));
  if (Text_Level != nullptr) Text_Level->SetColor(ToColor(LevelColor(quality)));
}

void CardOneCtrl::SetNameShow(bool show) {
  // Turns off the text component and leaves its object active, whereas SetTextShow switches the
  // whole object.
  if (Text_Name != nullptr) Text_Name->SetEnabled(show);
}

void CardOneCtrl::SetAlpha(float alpha) {
  if (mCanvas != nullptr) mCanvas->SetAlpha(alpha);
}

std::shared_ptr<engine::Tween> CardOneCtrl::PlayCanvas(float start, float end, float time) {
  // The tween reads its starting value from the canvas, so the start alpha must be set before it
  // is created; it is also visible at once, ahead of the first tween step.
  SetAlpha(start);
  // Callers must be ready for null, which means there is nothing to fade.
  if (mCanvas == nullptr) return nullptr;
  // The tween holds the canvas pointer rather than the tile, so the canvas has to outlive the
  // tween.
  engine::CanvasGroup* canvas = mCanvas;
  return engine::Tweens::To([canvas] { return canvas->alpha(); }, [canvas](const float& a) { canvas->SetAlpha(a); },
                            end, time);
}

void CardOneCtrl::SetButtonEnable(bool enable) {
  if (button != nullptr) button->SetEnabled(enable);
  if (buttonText != nullptr) buttonText->SetEnabled(enable);
}

void CardOneCtrl::SetTextShow(bool show) {
  if (Text_Level != nullptr) Text_Level->gameObject()->SetActive(show);
}

void CardOneCtrl::OnClick() {
  // Calling an empty std::function throws, so a tile without a listener ignores the tap. The
  // listener receives the tile itself and can read its card through carddata().
  if (Event_Click) Event_Click(this);
}

void CardOneCtrl::OnLanguageChange() {
  if (Text_LevelContent != nullptr)
    Text_LevelContent->SetText(LanguageManager::Instance().GetLanguageByTID("CardUI_Level"));
}

namespace {
const bool kCardOneCtrlRegistered = [] {
  engine::ComponentTypes::Register<CardOneCtrl>("CardOneCtrl");
  return true;
}();
}  // namespace
