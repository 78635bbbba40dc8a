// PropOneEquip: the item icon that draws equipment and currencies from its
// record: the count with a font size that follows the icon's width, the
// quality frame, the picture, the slot-type mark and the gold frame.
#pragma once

#include <cstdint>

#include "platform/core/MathTypes.h"
#include "ui/widgets/PropOneBase.h"

class PropOneEquip : public PropOneBase {
 public:
  using CurrencyData = PropOneEquipData::CurrencyData;
  using EquipData = PropOneEquipData::EquipData;
  static constexpr int32_t kReviveCurrency = 4;
  static constexpr float kCurrencyIconSize = 100.0f;

  void SetAlreadyGet(bool value) { bAlreadyGot = value; }
  // Where flying rewards start: the world position of the quality frame.
  engine::Vector3 GetMiddlePosition() const;

  // Stored, not drawn.
  bool bAlreadyGot = true;
  // The currency count shown.
  int64_t gold = 0;
  // The picture's size when the icon woke.
  engine::Vector2 ImageSize;

 protected:
  void OnAwake() override;
  void OnInit() override;

 private:
  void DrawEquip(const EquipData& equip);
  void DrawCurrency(const CurrencyData& currency);
};
