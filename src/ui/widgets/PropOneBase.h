// PropOneBase: the clickable icon of one reward or item: a quality frame,
// the item's picture, a count, a caption, a slot-type mark and a gold frame.
// It holds the icon's record and leaves the drawing to its subclass.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <variant>

#include "platform/core/Component.h"
#include "tables/Drop_DropModel.h"
#include "tables/PropType.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class PropOneBase;

// The record an icon draws: a currency or an equipment entry.
class PropOneEquipData {
 public:
  struct CurrencyData {
    int32_t id = 0;
    int64_t count = 0;
  };
  struct EquipData {
    int32_t id = 0;
    int32_t count = 0;
  };
  struct Transfer {
    TableTool::PropType type = TableTool::PropType::eCurrency;
    // Empty, or the payload that matches `type` (a mismatch is reported).
    std::variant<std::monostate, CurrencyData, EquipData> data;
  };
};

class PropOneBase : public engine::Component {
 public:
  using Transfer = PropOneEquipData::Transfer;
  using ClickEvent = std::function<void(PropOneBase*, const Transfer&)>;

  // Binds the button's click (replacing any other listener) and finds the
  // parts below the icon, then runs OnAwake.
  void Awake() override;

  void Init(const Transfer& record);
  void InitCurrency(int32_t id, int64_t count);
  void InitEquip(int32_t id, int32_t count);
  // Equipment (type 3) and currency (type 1) entries; any other type leaves
  // the icon as it was.
  void InitProp(const TableTool::Drop_DropModel::DropData& entry);
  void SetButtonEnable(bool value);
  // What a click does: OnClickEvent, then the OnClicked hook.
  void Click();

  // The parts, found by name below the icon ("Button" is the icon's own
  // button, or one of its children's).
  engine::Button* mButton = nullptr;
  engine::Image *Image_BG = nullptr, *Image_Icon = nullptr, *Image_Type = nullptr, *Image_QualityGold = nullptr;
  engine::Text *Text_Value = nullptr, *Text_Content = nullptr, *Text_Button = nullptr;
  // Unset until the first Init.
  std::optional<Transfer> data;
  ClickEvent OnClickEvent;

 protected:
  virtual void OnAwake() {}
  virtual void OnInit() {}
  virtual void OnClicked() {}
};
