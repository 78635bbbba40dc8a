// The card tile: a card's picture, quality frame, level and name, or the
// locked picture for a card not yet drawn; a tap hands the tile on.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "save/cards/CardData.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
class Tween;
}  // namespace engine
class ButtonCtrl;

class CardOneCtrl : public engine::Component {
 public:
  using CardOne = LocalSaveParts::CardOne;
  struct Colour {
    uint8_t r, g, b;
  };
  // Caption and level colours by quality 1..3; any other quality takes
  // quality 1's.
  static const std::array<Colour, 3> mLevelContentColors;
  static const std::array<Colour, 3> mLevelColors;
  static Colour LevelContentColor(int32_t quality);
  static Colour LevelColor(int32_t quality);
  // The level text: "满级" at the limit, empty while locked, else the level.
  static std::string LevelText(const CardOne& card);
  // The name's language key for a card id.
  static std::string NameKey(int32_t cardId);

  void Awake() override;

  void InitCard(const CardOne& card);
  void UpdateUI();
  void SetNameShow(bool show);
  void SetAlpha(float alpha);
  std::shared_ptr<engine::Tween> PlayCanvas(float start, float end, float time);
  void SetButtonEnable(bool enable);
  void SetTextShow(bool show);
  void SetLock(bool) {}
  void OnClick();
  void OnLanguageChange();

  const CardOne& carddata() const { return mCard; }

  ButtonCtrl* button = nullptr;
  engine::Text* buttonText = nullptr;
  engine::Image* Image_Icon = nullptr;
  engine::Image* Image_Quality = nullptr;
  engine::Text* Text_LevelContent = nullptr;
  engine::Text* Text_Level = nullptr;
  engine::Text* Text_Name = nullptr;
  engine::Image* Image_Unknow = nullptr;
  engine::CanvasGroup* mCanvas = nullptr;
  const TableTool::Skill_slotout* mData = nullptr;
  std::function<void(CardOneCtrl*)> Event_Click;

 private:
  void Gather();
  bool gathered_ = false;
  CardOne mCard;
};
