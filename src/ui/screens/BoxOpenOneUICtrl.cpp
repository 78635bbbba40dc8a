#include "ui/screens/BoxOpenOneUICtrl.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/PropOneEquip.h"
#include "ui/window/TapToCloseCtrl.h"
#include "ui/window/WindowUI.h"

void BoxOpenOneUICtrl::OnInit() {
  if (engine::Transform* t = transform()->Find("item")) mItem = t->gameObject()->GetComponent<PropOneEquip>();
  if (engine::Transform* t = transform()->Find("TapToClose"))
    mTapCloseCtrl = t->gameObject()->GetComponent<TapToCloseCtrl>();
  if (mTapCloseCtrl != nullptr) mTapCloseCtrl->OnClose = [] { WindowUI::CloseWindow(WindowID::WindowID_BoxOpenOne); };
}

void BoxOpenOneUICtrl::OnOpen() {
  auto proxy = Facade::Instance()->RetrieveProxy("BoxOpenOneProxy");
  const auto* data = proxy ? std::any_cast<BoxOpenOneProxy::Transfer>(&proxy->Data) : nullptr;
  if (data == nullptr) {
    mTransfer = {};
    return;
  }
  mTransfer = *data;
  if (mItem != nullptr) mItem->InitProp(mTransfer.data);
  if (mTapCloseCtrl != nullptr) mTapCloseCtrl->Show(true);
}

void BoxOpenOneUICtrl::OnClose() {
  // Taken out first: the close action may open this window again.
  std::function<void()> onClose = std::move(mTransfer.data.onClose);
  mTransfer.data.onClose = nullptr;
  if (onClose) onClose();
}

UI_REGISTER_MEDIATOR(BoxOpenOneMediator)

namespace {
const bool registered = [] {
  engine::ComponentTypes::Register<BoxOpenOneUICtrl>("BoxOpenOneUICtrl")
      .Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
