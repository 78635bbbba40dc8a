// The purchase receipt window (window 59): a store purchase's id and its
// whole receipt, cut into lines of 1000 characters stacked in a scroll view,
// for checking a purchase by eye. Only the local test store's purchases open
// it; receipts of a real store are never shown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/mvc/Proxy.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class ScrollRect;
class Text;
}  // namespace engine
class ButtonCtrl;
class LocalSceneObjectPool;

class PurChaseOKMediator : public MediatorBase {
 public:
  PurChaseOKMediator() : MediatorBase("PurChaseOKUIPanel") {}
};

class PurChaseOKProxy : public Proxy {
 public:
  struct Transfer {
    int32_t purchase_state = 0;
    std::string id;
    std::string receipt;
  };
  explicit PurChaseOKProxy(Transfer t) : Proxy("PurChaseOKProxy", std::move(t)) {}
};

class PurChaseOKUICtrl : public MediatorCtrlBase {
 public:
  static constexpr size_t kLineLength = 1000;
  static constexpr const char* kLine = "UIPanel/PurChaseOKUI/ReceiptLine";
  static constexpr const char* kLines = "ReceiptLine";

  // The receipt's lines: 1000 characters (code points) each, the last one
  // "empty" when the receipt's length is a whole number of lines.
  static std::vector<std::string> SplitReceipt(const std::string& receipt);
  // Registers the proxy and opens window 59.
  static void Show(PurChaseOKProxy::Transfer transfer);

  void OnInit() override;
  void OnOpen() override;

  engine::Text* Text_Title = nullptr;
  engine::Text* Text_ID = nullptr;
  engine::Text* Text_Receipt = nullptr;
  engine::ScrollRect* mScrollRect = nullptr;
  ButtonCtrl* Button_Close = nullptr;
  ButtonCtrl* Button_Shadow = nullptr;
  LocalSceneObjectPool* mPool = nullptr;
  PurChaseOKProxy::Transfer mTransfer;
};
