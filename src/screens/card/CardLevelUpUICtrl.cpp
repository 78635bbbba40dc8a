/*
 * Plays the level-up window from a card handed over through a proxy. Show registers the proxy and
 * opens the window; OnOpen copies the card out of it, prepares the title and tile, and lets
 * UpdateUI build one tween sequence: title, tile, attribute lines, then the tap-to-close prompt.
 * The tile and the lines are created on first need and reused by later openings, so each opening
 * has to reset their position, scale and visibility. For the harvest card at level 1, OnOpen also
 * unlocks the harvest and sends a request for it.
 */
#include "screens/card/CardLevelUpUICtrl.h"

#include <fmt/format.h>

#include "framework/data/LanguageManager.h"
#include "framework/links/SdkManager.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/util/Utils.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/net/NetManager.h"
#include "save/progress/HarvestData.h"
#include "screens/card/CardOneCtrl.h"
#include "screens/hub/HubParts.h"
#include "services/SdkManager.h"
#include "tables/queries/GoodsData.h"
#include "ui/mvc/Facade.h"
#include "ui/window/TapToCloseCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::At;
using hubparts::Part;
using Zek::Net::NetManager;
using Zek::Net::NetResponse;
using Zek::Net::SendType;

constexpr const char* kCardTemplate = "UIPanel/CardUI/CardOne";
constexpr const char* kAttTemplate = "UIPanel/CardLevelUpUI/AttributeOne";
constexpr const char* kAtt2Template = "UIPanel/CardLevelUpUI/AttributeUnLock";

// An index outside the card's attributes, or a card without a table row, gives an empty name.
std::string TypeName(const LocalSaveParts::CardOne& card, int32_t index) {
  const auto* row = card.data();
  if (row == nullptr || index < 0 || static_cast<size_t>(index) >= row->BaseAttributes.size()) return "";
  const auto attr = TableTool::GoodsData::GetGoodData(row->BaseAttributes[static_cast<size_t>(index)]);
  return LanguageManager::Instance().GetLanguageByTID("Up_" + attr.goodType);
}

// Grows to 1.3 in 0.2 s and settles at 1.0 in 0.1 s, from whatever scale the transform has at the
// start. UpdateAttribute sets that to 0 first, which is what makes the line appear from nothing.
std::shared_ptr<engine::Tween> Pop(engine::Transform* t) {
  engine::SequencePtr seq = engine::Tweens::NewSequence();
  seq->Append(engine::Tweens::Scale(t, 1.3f, 0.2f));
  seq->Append(engine::Tweens::Scale(t, 1.0f, 0.1f));
  return seq;
}

// Returns line i of the pool, switching it back on, or creates one under the parent and adds it to
// the pool's end. The pool keeps plain pointers; the objects themselves hang under the parent. The
// result is null when the template or the parent is missing, so callers must test it. Position and
// texts are left to the caller, because a reused line still has those of its last use.
template <class Line>
Line* TakeLine(std::vector<Line*>& pool, size_t i, const char* path, engine::Transform* parent) {
  if (i < pool.size()) {
    pool[i]->gameObject()->SetActive(true);
    return pool[i];
  }
  engine::AssetRef<engine::ObjectTemplate> copy = ResourceManager1::Load<engine::ObjectTemplate>(path);
  if (!copy || parent == nullptr) return nullptr;
  engine::Ref<engine::GameObject> o = engine::Instantiate(copy, parent);
  if (!o) return nullptr;
  o->SetActive(true);
  o->transform()->SetLocalScale({1, 1, 1});
  o->transform()->SetLocalRotation(engine::Quaternion::Identity());
  Line* line = o->GetComponent<Line>();
  // A template that lacks the line component gets it added here.
  if (line == nullptr) line = o->AddComponent<Line>();
  pool.push_back(line);
  return line;
}
}  // namespace

// The empty check must come before front(), which is undefined on an empty vector. A card without
// a table row counts as not harvest.
bool CardIsHarvest(const LocalSaveParts::CardOne& card) {
  const auto* row = card.data();
  return row != nullptr && !row->BaseAttributes.empty() &&
         row->BaseAttributes.front().find("Global_HarvestLevel") != std::string::npos;
}

void CardLevelUpAttCtrl::Awake() {
  Text_Name = Part<engine::Text>(transform(), "Text_Name");
  Text_Before = Part<engine::Text>(transform(), "Text_Before");
  Text_After = Part<engine::Text>(transform(), "Text_After");
  Image_Arrow = Part<engine::Image>(transform(), "Image_Arrow");
}

void CardLevelUpAttCtrl::UpdateUI(const LocalSaveParts::CardOne& card, int32_t index) {
  mData = card;
  if (Text_Name != nullptr) Text_Name->SetText(TypeName(card, index));
  const bool harvest = CardIsHarvest(card);
  // Set on each update, in both directions, because a pooled line may have shown the harvest card
  // before and would otherwise keep its arrow hidden.
  if (Image_Arrow != nullptr) Image_Arrow->gameObject()->SetActive(!harvest);
  if (Text_Before != nullptr) Text_Before->SetText(harvest ? "" : fmt::format("+{0}", card.GetCurrentAttribute(index)));
  if (Text_After != nullptr) Text_After->SetText(harvest ? "" : fmt::format("+{0}", card.GetNextAttribute(index)));
}

std::shared_ptr<engine::Tween> CardLevelUpAttCtrl::GetTweener() { return Pop(transform()); }

std::string CardLevelUpAtt2Ctrl::LineText(const LocalSaveParts::CardOne& card, int32_t index) {
  std::string type = TypeName(card, index);
  if (CardIsHarvest(card)) return type;
  const auto* row = card.data();
  const auto attr = TableTool::GoodsData::GetGoodData(row->BaseAttributes[static_cast<size_t>(index)]);
  // The sign is chosen from the value in the table's attribute string, while the number printed
  // after it comes from the card.
  return fmt::format("{0} {1} {2}", type, attr.value < 1 ? "-" : "+", card.GetCurrentAttribute(index));
}

void CardLevelUpAtt2Ctrl::Awake() { Text_Value = Part<engine::Text>(transform(), "Text_Value"); }

void CardLevelUpAtt2Ctrl::UpdateUI(const LocalSaveParts::CardOne& card, int32_t index) {
  mData = card;
  if (Text_Value != nullptr) Text_Value->SetText(LineText(card, index));
}

std::shared_ptr<engine::Tween> CardLevelUpAtt2Ctrl::GetTweener() { return Pop(transform()); }

// Returns a reference to one shared sender, so assigning to the result replaces the sender for
// later requests. It is created on the first call.
CardLevelUpUICtrl::Sender& CardLevelUpUICtrl::Send() {
  static Sender send = [](std::shared_ptr<GameProtocol::CProtocolBase> request, SendType type,
                          NetManager::Callback callback) {
    NetManager::SendInternal(std::move(request), type, std::move(callback));
  };
  return send;
}

void CardLevelUpUICtrl::Show(const LocalSaveParts::CardOne& card, std::function<void()> onclose) {
  // The proxy must be registered before the window opens, since OnOpen takes the card and the
  // close action from it.
  Facade::Instance()->RegisterProxy(std::make_shared<CardLevelUpProxy>(card, std::move(onclose)));
  WindowUI::ShowWindow(WindowID::WindowID_CardLevelUp);
}

void CardLevelUpUICtrl::OnInit() {
  Text_CardName = Part<engine::Text>(transform(), "title/Text_CardName");
  mCloseCtrl = Part<TapToCloseCtrl>(transform(), "TapToClose");
  if (engine::GameObject* o = At(transform(), "CardParent")) CardParent = o->transform();
  if (engine::GameObject* o = At(transform(), "AttributeParent")) AttributeParent = o->transform();
}

void CardLevelUpUICtrl::OnOpen() {
  auto proxy = Facade::Instance()->RetrieveProxy(CardLevelUpProxy::NAME);
  if (!proxy) return;
  onEventClose = proxy->Event_Para0;
  // The pointer form of any_cast yields null instead of throwing when the proxy holds something
  // other than a card.
  const auto* card = std::any_cast<LocalSaveParts::CardOne>(&proxy->Data);
  if (card == nullptr) {
    Zek::link::SdkManager::Bugly_Report("CardLevelUpProxy", "CardLevelUpProxy holds no card");
    return;
  }
  mData = *card;
  if (Text_CardName != nullptr) {
    Text_CardName->SetText(LanguageManager::Instance().GetLanguageByTID(CardOneCtrl::NameKey(mData.CardID)));
    // UpdateUI slides the title to y 100, so it has to start from 0 again; on a second opening it
    // would otherwise already be at its goal and not move.
    Text_CardName->transform()->SetLocalPosition({0, 0, 0});
  }
  if (mCloseCtrl != nullptr) mCloseCtrl->OnClose = [this] { OnClickClose(); };
  // The level tested is the one in the save, not the one in the copied card. HasInstance comes
  // before Instance so that the save is not touched when there is none.
  if (mData.CardID == LocalSave::Card_GetHarvestID() && LocalSave::HasInstance() &&
      LocalSave::Instance().Card_GetHarvestLevel() == 1)
    StartHarvest();
  // The tile is created once and kept for later openings. If its template is missing, that is
  // reported and the window goes on without a tile.
  if (mCardCtrl == nullptr && CardParent != nullptr) {
    engine::AssetRef<engine::ObjectTemplate> copy = ResourceManager1::Load<engine::ObjectTemplate>(kCardTemplate);
    if (copy) {
      engine::Ref<engine::GameObject> o = engine::Instantiate(copy, CardParent);
      if (o) {
        o->transform()->SetLocalPosition({0, 0, 0});
        o->transform()->SetLocalScale({1, 1, 1});
        o->transform()->SetLocalRotation(engine::Quaternion::Identity());
        mCardCtrl = o->GetComponent<CardOneCtrl>();
      }
    } else {
      Zek::link::SdkManager::Bugly_Report("CardLevelUpUICtrl", std::string("no template ") + kCardTemplate);
    }
  }
  if (mCardCtrl != nullptr) {
    // InitCard must come first: it shows the name and sets alpha to 1, which the calls after it
    // undo. The name is hidden on the tile because the window's title shows it, and alpha 0 is
    // where the fade-in starts.
    mCardCtrl->InitCard(mData);
    mCardCtrl->SetNameShow(false);
    mCardCtrl->transform()->SetLocalPosition({0, 0, 0});
    mCardCtrl->SetAlpha(0);
  }
  UpdateUI();
}

void CardLevelUpUICtrl::StartHarvest() {
  LocalSave& save = LocalSave::Instance();
  // The local unlock happens before the request is built, so it stands even if no packet comes
  // back or the request fails.
  if (save.mHarvest) save.mHarvest->Unlock();
  Zek::Net::ItemGrant grant;
  auto packet = NetManager::GetItemPacket(&grant, false);
  if (!packet) return;
  packet->m_nPacketType = kHarvestPacket;
  Send()(packet, SendType::eCache, [](NetResponse& response) {
    // The reply may arrive after the save is gone, so the instance is checked again. The callback
    // captures nothing and does not depend on the window still being open. The harvest's last time
    // is set from the clock at the moment of the reply.
    if (!response.IsSuccess() || !LocalSave::HasInstance()) return;
    LocalSave& s = LocalSave::Instance();
    if (s.mHarvest) s.mHarvest->init_last_time(Zek::Util::Utils::GetTimeStamp());
    SdkManager::send_event_harvest("unlock", "", "", 0, 0);
  });
}

void CardLevelUpUICtrl::UpdateUI() {
  mSeqPool.Clear();
  // Hidden until the sequence ends, so that the prompt comes after the last attribute line.
  if (mCloseCtrl != nullptr) mCloseCtrl->Show(false);
  // Both pools are hidden because the last opening may have used the other kind of line;
  // UpdateAttribute switches on the ones it needs.
  for (auto* l : mAttList) l->gameObject()->SetActive(false);
  for (auto* l : mAtt2List) l->gameObject()->SetActive(false);
  engine::SequencePtr seq = mSeqPool.Get();
  if (Text_CardName != nullptr) seq->Append(engine::Tweens::LocalMoveY(Text_CardName->transform(), 100, 0.3f));
  if (mCardCtrl != nullptr) {
    // PlayCanvas returns null when the tile has no canvas group; the tile then moves without a
    // fade. With a fade, title and tile take 0.3 s each and a line another 0.3 s, so two lines
    // bring the prompt at about 1.2 s.
    if (auto fade = mCardCtrl->PlayCanvas(0, 1, 0.3f)) seq->Append(fade);
    seq->Join(engine::Tweens::LocalMoveY(mCardCtrl->transform(), 100, 0.3f));
  }
  // Has to run before the callback is appended, as it adds the lines to the same sequence.
  UpdateAttribute(seq);
  TapToCloseCtrl* close = mCloseCtrl;
  engine::Ref<CardLevelUpUICtrl> self(this);
  seq->AppendCallback([self, close] {
    if (self && close != nullptr) close->Show(true);
  });
}

// Level 1 takes the unlock lines, any other level the before-and-after lines. A card without a
// table row has n = 0 and adds no lines.
void CardLevelUpUICtrl::UpdateAttribute(engine::SequencePtr& seq) {
  const auto* row = mData.data();
  const size_t n = row != nullptr ? row->BaseAttributes.size() : 0;
  auto place = [](engine::Component* line, size_t i) {
    line->transform()->SetLocalPosition({0, -kLineGap * static_cast<float>(i), 0});
    line->transform()->SetLocalScale({0, 0, 0});
  };
  if (mData.level == 1) {
    for (size_t i = 0; i < n; ++i) {
      CardLevelUpAtt2Ctrl* line = TakeLine(mAtt2List, i, kAtt2Template, AttributeParent);
      if (line == nullptr) continue;
      place(line, i);
      line->UpdateUI(mData, static_cast<int32_t>(i));
      seq->Append(line->GetTweener());
    }
    for (size_t i = n; i < mAtt2List.size(); ++i) mAtt2List[i]->gameObject()->SetActive(false);
  } else {
    for (size_t i = 0; i < n; ++i) {
      CardLevelUpAttCtrl* line = TakeLine(mAttList, i, kAttTemplate, AttributeParent);
      if (line == nullptr) continue;
      place(line, i);
      line->UpdateUI(mData, static_cast<int32_t>(i));
      seq->Append(line->GetTweener());
    }
    for (size_t i = n; i < mAttList.size(); ++i) mAttList[i]->gameObject()->SetActive(false);
  }
}

void CardLevelUpUICtrl::OnClickClose() {
  // Works on a copy, so the running action stays alive even if it leads to onEventClose being
  // assigned again. The action runs before the window is told to close.
  std::function<void()> onclose = onEventClose;
  if (onclose) onclose();
  WindowUI::CloseWindow(WindowID::WindowID_CardLevelUp);
}

UI_REGISTER_MEDIATOR(CardLevelUpMediator)

namespace {
// Initialising this constant is what runs the registrations; its value has no other use.
const bool kCardLevelUpUICtrlRegistered = [] {
  engine::ComponentTypes::Register<CardLevelUpAttCtrl>("CardLevelUpAttCtrl");
  engine::ComponentTypes::Register<CardLevelUpAtt2Ctrl>("CardLevelUpAtt2Ctrl");
  engine::ComponentTypes::Register<CardLevelUpUICtrl>("CardLevelUpUICtrl")
      .Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
