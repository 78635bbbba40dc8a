// ShopOneStageDiscountOneCtrl: one reward of a discount offer: its count,
// and the icon of a currency, chest or random item, or the revival text.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ShopOneStageDiscountOneCtrl : public engine::Component {
 public:
  void Awake() override;
  // Shows the reward the panel sets on the entry.
  void Start() override { Init(type, count); }
  void Init(int32_t type, int32_t count);
  void OnLanguageUpdate() { Init(type, count); }

  engine::Text* Text_Count = nullptr;
  engine::Image* Image_Icon = nullptr;
  engine::Text* Text_Content = nullptr;
  int32_t type = 0;
  int32_t count = 0;
};
