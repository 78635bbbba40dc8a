/*
 * Cuts a long receipt into pieces and lays them out as pooled text rows. Show stores the input in
 * a proxy and opens the window; OnInit builds the pool, and each OnOpen collects the old rows,
 * reads the proxy, splits the receipt and stacks one row per piece. CodePoints gives SplitReceipt
 * byte offsets, so that cuts fall between characters and not inside one.
 */
#include "services/windows/PurChaseOKUICtrl.h"

#include "framework/pools/LocalSceneObjectPool.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/scene/GameTools.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"
#include "screens/hub/HubParts.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::Part;

void ClosePurchaseOK() { WindowUI::CloseWindow(WindowID::WindowID_PurchaseOK); }

// Byte offsets of every code point's start in a UTF-8 text, and the end.
std::vector<size_t> CodePoints(const std::string& text) {
  // A byte of the form 10xxxxxx continues a character and is skipped. For "aé", three bytes long,
  // the result is 0, 1, 3.
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  starts.push_back(text.size());
  return starts;
}
}  // namespace

std::vector<std::string> PurChaseOKUICtrl::SplitReceipt(const std::string& receipt) {
  const std::vector<size_t> at = CodePoints(receipt);
  // The last offset is the end of the text and not a character, hence the minus 1; it also makes
  // at[to] valid when to equals n.
  const size_t n = at.size() - 1;
  std::vector<std::string> lines;
  // 2500 characters give k from 0 to 2 and pieces of 1000, 1000 and 500. 2000 characters also
  // reach k 2, where from and to are both 2000, so a third line "empty" follows; an empty receipt
  // gives just that one line.
  for (size_t k = 0; k <= n / kLineLength; ++k) {
    const size_t from = kLineLength * k, to = std::min(kLineLength * (k + 1), n);
    if (from >= to) {
      lines.emplace_back("empty");
      break;
    }
    lines.push_back(receipt.substr(at[from], at[to] - at[from]));
  }
  return lines;
}

void PurChaseOKUICtrl::Show(PurChaseOKProxy::Transfer transfer) {
  // Registered before the window is shown, since OnOpen reads its input from there.
  Facade::Instance()->RegisterProxy(std::make_shared<PurChaseOKProxy>(std::move(transfer)));
  WindowUI::ShowWindow(WindowID::WindowID_PurchaseOK);
}

void PurChaseOKUICtrl::OnInit() {
  Text_Title = Part<engine::Text>(transform(), "Text_Title");
  Text_ID = Part<engine::Text>(transform(), "Text_ID");
  Text_Receipt = Part<engine::Text>(transform(), "Text_Receipt");
  mScrollRect = Part<engine::ScrollRect>(transform(), "mScrollRect");
  Button_Close = Part<ButtonCtrl>(transform(), "Button_Close");
  Button_Shadow = Part<ButtonCtrl>(transform(), "Button_Shadow");
  // The guard keeps a repeated call from building a second pool. Text_Receipt is hidden because
  // the pooled rows show the receipt in its place.
  if (mPool == nullptr) {
    mPool = LocalSceneObjectPool::Create(gameObject());
    mPool->CreateCache(kLines, ResourceManager1::Load<engine::ObjectTemplate>(kLine));
    if (Text_Receipt != nullptr) Text_Receipt->gameObject()->SetActive(false);
  }
  for (ButtonCtrl* b : {Button_Close, Button_Shadow})
    if (b != nullptr) b->onClick = [] { ClosePurchaseOK(); };
}

void PurChaseOKUICtrl::OnOpen() {
  // 1. Lines of an earlier opening back to the pool.
  if (mPool != nullptr) mPool->Collect(kLines);
  // 2. The input.
  std::shared_ptr<Proxy> proxy = Facade::Instance()->RetrieveProxy("PurChaseOKProxy");
  // A missing proxy and Data of another type both end as null; the window then has no rows, and
  // its texts stay as they were.
  const auto* transfer = proxy ? std::any_cast<PurChaseOKProxy::Transfer>(&proxy->Data) : nullptr;
  if (transfer == nullptr) return;
  mTransfer = *transfer;
  // 3.-6. The id, then the receipt's lines stacked down the content.
  if (Text_ID != nullptr) Text_ID->SetText(mTransfer.id);
  engine::RectTransform* content = mScrollRect != nullptr ? mScrollRect->content() : nullptr;
  float height = 0;
  for (const std::string& line : SplitReceipt(mTransfer.receipt)) {
    engine::Ref<engine::GameObject> item = mPool != nullptr ? mPool->DeQueue(kLines) : nullptr;
    // Stacking stops at the first row the pool cannot give, or at once when there is no content to
    // hold rows.
    if (!item || content == nullptr) break;
    GameTools::SetParentNormal(item.Get(), content->gameObject());
    auto* text = item->GetComponent<engine::Text>();
    if (text != nullptr) text->SetText(line);
    if (auto* rect = item->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, -height});
    // Measured after SetText, as the preferred height depends on the row's text. Rows 300 and 200
    // high sit at 0 and -300, and the content becomes 500 high.
    height += text != nullptr ? text->preferredHeight() : 0;
  }
  if (content != nullptr) content->SetSizeDelta({content->sizeDelta().x, height});
  // 7. The title.
  if (Text_Title != nullptr) Text_Title->SetText("读取消息流失败");
}

UI_REGISTER_MEDIATOR(PurChaseOKMediator)

namespace {
const bool kPurChaseOKUICtrlRegistered = [] {
  engine::ComponentTypes::Register<PurChaseOKUICtrl>("PurChaseOKUICtrl")
      .Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
