/*
 * Collects the name texts once, when the window is first initialised, and writes the fixed names
 * into them at every opening. Pairing is purely by position, so the order of the rows under
 * "mList" decides who appears where.
 */
#include "screens/credits/ProducterUICtrl.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Text.h"
#include "screens/hub/HubParts.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/WindowMediator.h"
#include "ui/window/WindowUI.h"

const std::array<const char*, 3> ProducterUICtrl::mProducters = {"Ilse Marrow", "Teodor Quill", "Wren Oduya"};

// Has to run before the window's OnInit, which leaves out rows whose Text_Name is still null.
void ProducterOneCtrl::Awake() { Text_Name = hubparts::Part<engine::Text>(transform(), "Text_Name"); }

void ProducterOneCtrl::Init(const std::string& name) {
  if (Text_Name != nullptr) Text_Name->SetText(name);
}

void ProducterUICtrl::OnInit() {
  // With two rows, a second pass would list them twice and the third name would overwrite the
  // first row.
  if (built_) return;
  built_ = true;
  Button_Close = hubparts::Part<ButtonCtrl>(transform(), "Button_Close");
  if (Button_Close != nullptr) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_Producer); };
  // The rows placed on the panel, in display order.
  if (engine::Transform* list = transform()->Find("mList"))
    for (std::size_t i = 0; i < list->childCount(); ++i)
      if (auto* row = list->GetChild(i)->gameObject()->GetComponent<ProducterOneCtrl>())
        if (row->Text_Name != nullptr) mList.push_back(row->Text_Name);
}

void ProducterUICtrl::InitUI() {
  // Stops at the shorter of the two: spare rows keep the text they had, and names beyond the last
  // row are not shown.
  for (size_t i = 0; i < mList.size() && i < mProducters.size(); ++i) mList[i]->SetText(mProducters[i]);
}

UI_REGISTER_MEDIATOR(ProducterMediator)

namespace {
const bool kProducterUICtrlRegistered = [] {
  engine::ComponentTypes::Register<ProducterOneCtrl>("ProducterOneCtrl");
  engine::ComponentTypes::Register<ProducterInfinity>("ProducterInfinity")
      .Field("infinity", &ProducterInfinity::infinity);
  engine::ComponentTypes::Register<ProducterUICtrl>("ProducterUICtrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
