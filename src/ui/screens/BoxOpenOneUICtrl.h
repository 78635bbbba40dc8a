// The single-item reveal (window 43): one received item shown large until a
// tap anywhere closes the window; closing calls the entry's close action,
// which is how a reveal of several items moves on to the next one.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "ui/screens/BoxOpenOneProxy.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

class PropOneEquip;
class TapToCloseCtrl;

class BoxOpenOneMediator : public MediatorBase {
 public:
  BoxOpenOneMediator() : MediatorBase("BoxOpenOneUIPanel") {}
  std::vector<std::string> RequiredNodes() const override { return {"offset/item", "offset/TapToClose"}; }
};

class BoxOpenOneUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  PropOneEquip* mItem = nullptr;
  TapToCloseCtrl* mTapCloseCtrl = nullptr;
  BoxOpenOneProxy::Transfer mTransfer;
};
