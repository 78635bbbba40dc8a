/*
 * Shows the row of chapter chests, the rewards of the next one, and either its target or the
 * button that takes it. OnInit finds the parts and reads the chest list; OnOpen fills the row, and
 * UpdateReward then reads the save to pick the chest, lay out its rewards and scroll to it. A
 * click runs SendLayer, whose successful reply applies the rewards, closes the chest in the save
 * and calls PlayRewards, which flies the currencies and has UpdateReward run again. The steps
 * share currentid, a chest number that counts from 1, while the row counts from 0.
 */
#include "screens/hub/LayerBoxUICtrl.h"

#include <algorithm>

#include "framework/data/LanguageManager.h"
#include "framework/data/SpriteManager.h"
#include "framework/links/SdkManager.h"
#include "framework/pools/LocalSceneObjectPool.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/net/NetManager.h"
#include "save/stages/Stage.h"
#include "screens/currency/CurrencyFlyCtrl.h"
#include "screens/hub/HubParts.h"
#include "services/device/PlatformHelper.h"
#include "tables/Box_ChapterBoxModel.h"
#include "tables/generated/LocalModelManager.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/TipsUIManager.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::At;
using hubparts::Part;
constexpr const char* kLayerBoxTag = "LayerBoxUICtrl";
constexpr const char* kRewards = "LayerRewardOne";

std::string LayerBoxTid(const std::string& id, const std::vector<std::string>& args = {}) {
  return LanguageManager::Instance().GetLanguageByTID(id, args);
}
void LayerBoxSetText(engine::Text* t, const std::string& s) {
  if (t != nullptr) t->SetText(s);
}
// Switches the whole object that carries the part, so hiding a button hides its label too. A
// missing part is passed over.
template <class T>
void Show(T* part, bool on) {
  if (part != nullptr) part->gameObject()->SetActive(on);
}
TableTool::Box_ChapterBoxModel* Chests() { return TableTool::LocalModelManager::Instance().Box_ChapterBox(); }
// A threshold of the chest table as "chapter-level".
std::string StageLayer(int32_t threshold) { return LanguageManager::Instance().GetStageLayer(threshold); }
}  // namespace

// ---- One chest and one reward -----------------------------------------------------------------

void LayerBoxOneCtrl::Awake() {
  Image_BG = Part<engine::Image>(transform(), "Image_BG");
  Text_Stage = Part<engine::Text>(transform(), "Text_Stage");
  Text_Count = Part<engine::Text>(transform(), "Text_Count");
}

void LayerBoxOneCtrl::Init(const TableTool::Box_ChapterBox* row) {
  m_Data = row;
  if (row == nullptr) return;
  // These are the values shown if the split below leaves them untouched: chapter 1, with the row's
  // threshold as the level.
  int32_t chapter = 1;
  int32_t level = row->Chapter;
  LocalSaveParts::Stage::GetLayerBoxStageLayer(row->Chapter, chapter, level);
  LayerBoxSetText(Text_Stage, LayerBoxTid("ChapterIndex_x", {std::to_string(chapter)}));
  LayerBoxSetText(Text_Count, std::to_string(level));
}

void LayerRewardOneCtrl::Awake() {
  Image_Icon = Part<engine::Image>(transform(), "Image_Icon");
  Text_Count = Part<engine::Text>(transform(), "Text_Count");
  Text_Content = Part<engine::Text>(transform(), "Text_Content");
}

void LayerRewardOneCtrl::Init(int32_t currencyId, int32_t count) {
  id = currencyId;
  // The object comes from a pool and may have shown another reward before, so its word and icon
  // are cleared before either is set again.
  LayerBoxSetText(Text_Content, "");
  Show(Image_Icon, false);
  LayerBoxSetText(Text_Count, "x" + std::to_string(count));
  // This currency is shown by a word instead of an icon, so the method ends with the icon still
  // hidden.
  if (currencyId == static_cast<int32_t>(CurrencyType::Reborn)) {
    LayerBoxSetText(Text_Content, LayerBoxTid("currency_reborn"));
    return;
  }
  Show(Image_Icon, true);
  if (Image_Icon != nullptr) Image_Icon->SetSprite(SpriteManager::GetUICommonCurrency(static_cast<CurrencyType>(id)));
}

// ---- The window -------------------------------------------------------------------------------

std::vector<LayerBoxUICtrl::DropData> LayerBoxUICtrl::SortRewards(std::vector<DropData> rewards) {
  // Id 3 comes first, id 1 second and the rest after them. The sort is stable, so the rest keep
  // their table order: ids 5, 1, 2, 3 become 3, 1, 5, 2.
  const auto rank = [](const DropData& d) { return d.id == 3 ? 0 : d.id == 1 ? 1 : 2; };
  std::stable_sort(rewards.begin(), rewards.end(),
                   [&](const DropData& a, const DropData& b) { return rank(a) < rank(b); });
  return rewards;
}

void LayerBoxUICtrl::OnInit() {
  // A second call would create another reward pool and set up the row again, so only the first one
  // does the work.
  if (built_) return;
  built_ = true;
  window = Part<engine::RectTransform>(transform(), "window");
  Text_Title = Part<engine::Text>(transform(), "window/Text_Title");
  Text_RewardsContent = Part<engine::Text>(transform(), "window/Text_RewardsContent");
  Button_Close = Part<ButtonCtrl>(transform(), "window/Button_Close");
  mScrollInt = Part<ScrollIntLayerBoxCtrl>(transform(), "window/Row");
  mScrollChild = Part<engine::RectTransform>(transform(), "window/Row/Content/Items");
  GoodsParent = transform()->Find("window/GoodsParent");
  Text_Condition = Part<engine::Text>(transform(), "window/Text_Condition");
  Text_Rewards = Part<engine::Text>(transform(), "window/Text_Rewards");
  Button_Get = Part<ButtonCtrl>(transform(), "window/Button_Get");
  Text_Get = Part<engine::Text>(transform(), "window/Button_Get/Text_Get");
  Text_Target = Part<engine::Text>(transform(), "window/Text_Target");
  Text_Got = Part<engine::Text>(transform(), "window/Text_Got");
  if (window != nullptr) window->SetAnchoredPosition({0, PlatformHelper::GetFringeHeight()});
  if (Button_Close != nullptr) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_LayerBox); };
  mRewardPool = LocalSceneObjectPool::Create(gameObject());
  mRewardPool->CreateCache(kRewards, ResourceManager1::Load<engine::ObjectTemplate>(kRewardTemplate));
  if (mScrollInt != nullptr) {
    mScrollInt->m_Content = Part<engine::RectTransform>(transform(), "window/Row/Content");
    mScrollInt->mScrollChild = mScrollChild;
    mScrollInt->copyItem = ResourceManager1::Load<engine::ObjectTemplate>(kBoxTemplate);
    // The callbacks hold a Ref and test it at each call, so one that outlives the window does
    // nothing.
    engine::Ref<LayerBoxUICtrl> self(this);
    mScrollInt->OnUpdateOne = [self](int32_t index, LayerBoxOneCtrl* item) {
      if (LayerBoxUICtrl* c = self.Get()) c->UpdateOne(index, item);
    };
    mScrollInt->OnScrollEnd = [self](int32_t, LayerBoxOneCtrl* item) {
      if (LayerBoxUICtrl* c = self.Get(); c != nullptr && item != nullptr) c->mChoose = item;
    };
    // The row moves only by the window's own commands.
    mScrollInt->SetDragDisableForce(true);
  }
  engine::Ref<LayerBoxUICtrl> self(this);
  if (Button_Get != nullptr)
    Button_Get->onClick = [self] {
      // The chest number is read at the click and not when the handler is made, so the click asks
      // for the chest UpdateReward chose last.
      if (LayerBoxUICtrl* c = self.Get()) c->SendLayer(c->currentid);
    };
  if (TableTool::Box_ChapterBoxModel* chests = Chests()) mDataList = chests->GetCurrentList();
}

void LayerBoxUICtrl::OnOpen() {
  WindowUI::ShowCurrency(WindowID::WindowID_Currency);
  // The flag stays true until the first UpdateReward of this opening ends, so GotoInt gets false
  // for that first move and true for the later ones. The row has to be built before UpdateReward
  // sends it to a box.
  bFirst = true;
  BuildRow();
  UpdateReward();
}

void LayerBoxUICtrl::OnClose() {
  WindowUI::CloseCurrency();
  ClearRow();
}

void LayerBoxUICtrl::BuildRow() {
  ClearRow();
  if (mScrollInt != nullptr) mScrollInt->Init(static_cast<int32_t>(mDataList.size()));
}

void LayerBoxUICtrl::ClearRow() {
  if (mScrollInt != nullptr) mScrollInt->DeInit();
  // The chosen box belongs to the row, so the pointer is dropped with it. UpdateOne can then
  // choose box 0 of the next row.
  mChoose = nullptr;
}

std::vector<LayerBoxOneCtrl*> LayerBoxUICtrl::Boxes() const {
  std::vector<LayerBoxOneCtrl*> boxes;
  if (mScrollInt != nullptr)
    for (const auto& data : mScrollInt->mList) boxes.push_back(data.one);
  return boxes;
}

void LayerBoxUICtrl::UpdateOne(int index, LayerBoxOneCtrl* item) {
  if (index < 0 || index >= static_cast<int>(mDataList.size())) return;
  item->Init(mDataList[static_cast<size_t>(index)]);
  // Box 0 is the choice until a scroll ends on another. The null test keeps a later update of box
  // 0 from taking the choice back.
  if (index == 0 && mChoose == nullptr) mChoose = item;
}

void LayerBoxUICtrl::ClearRewards() {
  // The pool may hand the same objects out again, so the pointers to them are dropped in the same
  // step.
  if (mRewardPool != nullptr) mRewardPool->Collect(kRewards);
  mRewards.clear();
}

void LayerBoxUICtrl::UpdateReward() {
  LocalSave& save = LocalSave::Instance();
  TableTool::Box_ChapterBoxModel* chests = Chests();
  const int32_t count = static_cast<int32_t>(mDataList.size());
  Show(Text_Rewards, true);
  currentid = save.Stage_GetNextID();
  // Keeps the number before the cap below. With 20 chests and 21 as the next, currentid becomes
  // 20, so drops and target are read for a chest in the list, while first stays 21 and marks that
  // all are taken.
  const int32_t first = currentid;
  LayerBoxSetText(
      Text_Condition,
      LayerBoxTid("Main_StageCount", {StageLayer(chests != nullptr ? chests->GetNextLevel(currentid) : INT32_MAX)}));
  Show(Text_Got, false);
  if (currentid > count) currentid = count;
  ClearRewards();
  std::vector<DropData> rewards =
      SortRewards(chests != nullptr ? chests->GetDrops(currentid) : std::vector<DropData>{});
  const int n = static_cast<int>(rewards.size());
  for (int i = 0; i < n && mRewardPool != nullptr; ++i) {
    engine::Ref<engine::GameObject> made = mRewardPool->DeQueue(kRewards);
    auto* one = made ? made->GetComponent<LayerRewardOneCtrl>() : nullptr;
    if (one == nullptr) continue;
    if (GoodsParent != nullptr) made->transform()->SetParent(GoodsParent, false);
    one->Init(rewards[static_cast<size_t>(i)].id, rewards[static_cast<size_t>(i)].count);
    // Centres the icons around the parent's middle: with three they sit at minus one spacing, 0
    // and plus one spacing, with two at minus and plus half a spacing.
    if (auto* rect = made->GetComponent<engine::RectTransform>())
      rect->SetAnchoredPosition({(1.0f - n) * 0.5f * kRewardSpacing + i * kRewardSpacing, 0});
    mRewards.push_back(one);
  }
  const int32_t reached = save.mStage ? save.mStage->MaxLevel : 0;
  // Without the chest table the target is INT32_MAX, which keeps the button hidden and the target
  // text on view.
  const int32_t target = chests != nullptr ? chests->GetNextLevel(currentid) : INT32_MAX;
  LayerBoxSetText(Text_Target, LayerBoxTid("LayerBox_Target", {StageLayer(target)}));
  // The target text and the button exclude each other, and a stage exactly at the target already
  // opens the chest.
  Show(Text_Target, reached < target);
  Show(Button_Get, reached >= target);
  // Chest 5 is box 4 of the row. With an empty list the cap makes currentid 0, and the move is
  // skipped.
  if (mScrollInt != nullptr && currentid >= 1) mScrollInt->GotoInt(currentid - 1, !bFirst);
  // Once every chest is taken this overrules what was set above: the icons go, the row rests on
  // its last box, and the text for taken chests replaces target and button.
  if (first > count) {
    ClearRewards();
    if (mScrollInt != nullptr) mScrollInt->GotoInt(std::max(count - 1, 0), false);
    Show(Text_Target, false);
    Show(Button_Get, false);
    Show(Text_Got, true);
  }
  bFirst = false;
}

void LayerBoxUICtrl::SendLayer(int32_t id) {
  // One take at a time: a second click before the reply would send the
  // same chest again and apply its rewards twice.
  if (sending_) return;
  TableTool::Box_ChapterBoxModel* chests = Chests();
  std::vector<DropData> rewards = chests != nullptr ? chests->GetDrops(id) : std::vector<DropData>{};
  const Zek::Net::ItemGrant grant = Zek::Net::ItemGrant::Of(rewards);
  // The reply handler keeps this packet and pays out the amounts written in it, without reading
  // the table again.
  std::shared_ptr<GameProtocol::CReqItemPacket> packet = Zek::Net::NetManager::GetItemPacket(&grant, false);
  packet->m_nPacketType = 4;
  // The field has 16 bits, so chest numbers up to 65535 travel whole.
  packet->m_nExtraInfo = static_cast<uint16_t>(id & 0xFFFF);
  // Set before the send, so that a reply arriving during the call could still clear it.
  sending_ = true;
  engine::Ref<LayerBoxUICtrl> self(this);
  Zek::Net::NetManager::SendConfirmed(packet, [self, packet, id, rewards](Zek::Net::NetResponse& response) {
    LayerBoxUICtrl* c = self.Get();
    if (c == nullptr) return;
    // Cleared before the result is looked at, so the player can click again after a failure.
    c->sending_ = false;
    if (!response.IsSuccess()) {
      if (response.error != nullptr) TipsUIManager::Instance().ShowCode(response.error->m_nStatusCode, 0);
      return;
    }
    // The reply stands for the chest that was asked for: a chest taken
    // meanwhile (another window, a restored save) is not taken twice.
    if (id != LocalSave::Instance().Stage_GetNextID()) {
      Zek::link::SdkManager::Bugly_Report(kLayerBoxTag,
                                          "reply for chest " + std::to_string(id) + " which is not the next");
      return;
    }
    LocalSave& save = LocalSave::Instance();
    if (packet->m_nCoinAmount != 0) save.Modify_Gold(packet->m_nCoinAmount, false);
    if (packet->m_nDiamondAmount != 0) save.Modify_Diamond(packet->m_nDiamondAmount, false);
    if (packet->m_nNormalDiamondItem != 0) save.Modify_DiamondExtraCount(1026, packet->m_nNormalDiamondItem);
    if (packet->m_nLargeDiamondItem != 0) save.Modify_DiamondExtraCount(1023, packet->m_nLargeDiamondItem);
    // The equipment of the reward goes into the bag with the reply.
    for (const auto& record : packet->arrayEquipItems) save.AddProp(record);
    // This comes before PlayRewards, whose refresh asks the save for the next chest and may run at
    // once.
    save.Stage_GetNextEnd();
    c->PlayRewards(rewards);
    Facade::BroadcastNotification("MainUI_LayerUpdate");
  });
}

void LayerBoxUICtrl::PlayRewards(const std::vector<DropData>& rewards) {
  const std::vector<LayerRewardOneCtrl*> shown = mRewards;
  // Two rewards with the same id both start from the first icon of that id. A reward without an
  // icon starts from the centre.
  const auto startOf = [&](int32_t id) {
    for (LayerRewardOneCtrl* one : shown)
      if (one->id == id) return one->transform()->position();
    return CurrencyFlyCtrl::Centre();
  };
  std::vector<std::pair<int32_t, engine::Vector3>> starts;
  // The positions are read before ClearRewards gives the icons back to the pool. One entry is made
  // per reward, so starts[i] belongs to rewards[i] in the loop below.
  for (const DropData& d : rewards) starts.emplace_back(d.id, startOf(d.id));
  ClearRewards();
  // With the button hidden, no new take can be clicked until UpdateReward decides again whether to
  // show it.
  Show(Button_Get, false);
  Show(Text_Rewards, false);
  // Each flight gets its own copy of refresh, and the copies share this flag. With three
  // currencies flying, the first call updates the window and the others return.
  auto refreshed = std::make_shared<bool>(false);
  engine::Ref<LayerBoxUICtrl> self(this);
  const auto refresh = [self, refreshed] {
    if (*refreshed) return;
    *refreshed = true;
    if (LayerBoxUICtrl* c = self.Get()) c->UpdateReward();
  };
  bool flying = false;
  for (size_t i = 0; i < rewards.size(); ++i) {
    const DropData& d = rewards[i];
    // Skipping a reward here only skips its flight, as the reply handler has already applied the
    // packet's amounts and equipment.
    if (!d.can_fly() || d.count < 1) continue;
    const auto type = static_cast<CurrencyType>(d.id);
    if (!CurrencyFlyCtrl::HasBar()) {
      // Without a currency bar nothing flies; the keys, which arrive only
      // with their icons, are given at once.
      if (type == CurrencyType::Key) CurrencyFlyCtrl::Land(type, d.count);
      continue;
    }
    flying = true;
    CurrencyFlyCtrl::PlayGet(type, d.count, starts[i].second, nullptr, refresh, true);
  }
  // With no flight there is no callback to wait for, and without this call the window would stay
  // with its rewards and button hidden.
  if (!flying) refresh();
  mRewards.clear();
}

// Sets only the fixed texts. Those that carry a chapter or a level are written with their numbers
// by UpdateReward and by each box's Init.
void LayerBoxUICtrl::OnLanguageChange() {
  LayerBoxSetText(Text_Title, LayerBoxTid("LayerBox_Title"));
  LayerBoxSetText(Text_RewardsContent, LayerBoxTid("LayerBox_Rewards"));
  LayerBoxSetText(Text_Got, LayerBoxTid("LayerBox_Got"));
  LayerBoxSetText(Text_Get, LayerBoxTid("LayerBox_Get"));
}

UI_REGISTER_MEDIATOR(LayerBoxMediator)

namespace {
// The constant exists for its initializer, which registers the four component classes and their
// named fields during static initialization.
const bool kLayerBoxUICtrlRegistered = [] {
  engine::ComponentTypes::Register<LayerBoxOneCtrl>("LayerBoxOneCtrl");
  engine::ComponentTypes::Register<ScrollIntLayerBoxCtrl>("ScrollIntLayerBoxCtrl")
      .Field("Speed", &ScrollIntLayerBoxCtrl::Speed)
      .Field("showCount", &ScrollIntLayerBoxCtrl::showCount);
  engine::ComponentTypes::Register<LayerRewardOneCtrl>("LayerRewardOneCtrl");
  engine::ComponentTypes::Register<LayerBoxUICtrl>("LayerBoxUICtrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
