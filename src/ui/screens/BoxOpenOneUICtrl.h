// The revealed item window (window 43): one item taken out of a chest or a
// reward, an equipment piece (a title that grows with the count, its name,
// description and quality frame) or a currency amount, revealed and closed
// one second after the reveal; a click during the reveal jumps to its end, a
// click after it closes at once. Closing calls the entry's close action,
// which is how a reveal of several items moves on to the next one.
// BoxOpenOneEquipCtrl and BoxOpenOneCurrencyCtrl are its two parts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "save/LocalSaveParts.h"
#include "save/equip/EquipOne.h"
#include "ui/screens/BoxOpenOneProxy.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class ButtonCtrl;

class BoxOpenOneMediator : public MediatorBase {
 public:
  BoxOpenOneMediator() : MediatorBase("BoxOpenOneUIPanel") {}
  std::vector<std::string> RequiredNodes() const override {
    return {"offset/Button_Close", "offset/currency", "offset/equip"};
  }
};

class BoxOpenOneEquipCtrl : public engine::Component {
 public:
  void Awake() override;
  // Fills the part for `item` and returns its 2.1 s reveal.
  engine::SequencePtr Init(const LocalSaveParts::EquipOne& item, int32_t count);
  void DeInit();
  // The title level of a count: 1 below 6, 2 up to 10, 3 above.
  static int32_t TitleLevel(int32_t count);
  static engine::Color GetColor(int32_t level);

  engine::Text* Text_Title = nullptr;
  engine::Text* Text_Name = nullptr;
  engine::Text* Text_Info = nullptr;
  engine::Transform* equipparent = nullptr;
  engine::Image* Image_Icon = nullptr;
  engine::Image* Image_BG = nullptr;
  engine::GameObject* mAddParent = nullptr;
  engine::Text* Text_Count = nullptr;
  engine::Image* Image_White = nullptr;
  engine::GameObject* fx_open = nullptr;
  engine::SequencePtr seq;
  LocalSaveParts::EquipOne equipdata;
};

class BoxOpenOneCurrencyCtrl : public engine::Component {
 public:
  void Awake() override;
  // Fills the part for `entry` and returns its 0.3 s reveal.
  engine::SequencePtr Init(const TableTool::Drop_DropModel::DropData& entry);
  void DeInit();

  engine::Image* Image_Icon = nullptr;
  engine::Text* Text_Count = nullptr;
  engine::Text* Text_Content = nullptr;
  engine::Transform* child = nullptr;
  engine::GameObject* fx_open = nullptr;
  engine::GameObject* gift = nullptr;
  engine::Text* Text_Gift = nullptr;
};

class BoxOpenOneUICtrl : public MediatorCtrlBase {
 public:
  static constexpr float kCloseDelay = 1.0f;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnClickButton();

  ButtonCtrl* Button_Close = nullptr;
  BoxOpenOneCurrencyCtrl* mCurrencyCtrl = nullptr;
  BoxOpenOneEquipCtrl* mEquipCtrl = nullptr;
  // 0 while revealing, 1 once revealed.
  int32_t state = 0;
  BoxOpenOneProxy::Transfer mTransfer;
  engine::SequencePtr seq;
  engine::SequencePtr seq_close;

 private:
  void Report(const std::string& message) const;
  void StartDelayedClose();
};
