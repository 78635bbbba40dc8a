// The credits window (window 51): the names of the people who made the game,
// one per row, and a close button. ProducterOneCtrl is one name's row.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "ui/widgets/InfinityBase.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class Text;
}
class ButtonCtrl;

class ProducterMediator : public MediatorBase {
 public:
  ProducterMediator() : MediatorBase("ProducterUIPanel") {}
};

class ProducterOneCtrl : public engine::Component {
 public:
  void Awake() override;
  void Init(const std::string& name);
  engine::Text* Text_Name = nullptr;
};

// A recycling list of producer rows, which the window does not use (it
// lays its rows out itself).
class ProducterInfinity : public InfinityBase<ProducterOneCtrl> {};

class ProducterUICtrl : public MediatorCtrlBase {
 public:
  // The names, in display order; not translated.
  static const std::array<const char*, 3> mProducters;

  void OnInit() override;
  void OnOpen() override { InitUI(); }
  void InitUI();

  ButtonCtrl* Button_Close = nullptr;
  std::vector<engine::Text*> mList;

 private:
  bool built_ = false;
};
