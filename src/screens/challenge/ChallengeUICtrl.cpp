// The challenges window, its stops and its card.
#include "screens/challenge/ChallengeUICtrl.h"

#include <algorithm>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "framework/data/LanguageManager.h"
#include "framework/data/SoundManager.h"
#include "framework/data/SpriteManager.h"
#include "framework/links/SdkManager.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/startup/LuaClient.h"
#include "framework/util/Utils.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "screens/challenge/ChallengeConditionUICtrl.h"
#include "screens/hub/HubParts.h"
#include "stage_tables/StageTables.h"
#include "tables/Equip_equipModel.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Skill_slotoutModel.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/ScrollRectBase.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::At;
using hubparts::Part;
using Zek::Util::Utils;

std::string Text(const char* key, const std::vector<std::string>& args = {}) {
  return LanguageManager::Instance().GetLanguageByTID(key, args);
}

// Closing without starting drops the challenge prepared for the card.
void CloseWithoutRun() {
  GameLogic::BattleData().Challenge_DeInit();
  WindowUI::CloseWindow(WindowID::WindowID_Challenge);
}
}  // namespace

// ---- A stop ------------------------------------------------------------------------------------

void ChallengeOneCtrl::Awake() {
  Text_ID = Part<engine::Text>(transform(), "Text_ID");
  dots = At(transform(), "dots");
}

// index is the place in the list and data.ID the challenge's id; the two are kept apart in mIndex
// and mData.
void ChallengeOneCtrl::Init(int32_t index, const TableTool::Stage_Level_activity& data, int32_t count) {
  mIndex = index;
  mData = data.ID;
  // The number shown counts from kFirstID: that id reads 1, and kFirstID + 4 reads 5.
  if (Text_ID != nullptr) Text_ID->SetText(std::to_string(data.ID - (ChallengeUICtrl::kFirstID - 1)));
  // The last stop has no dots: with a count of 5, stops 0 to 3 show them and stop 4 does not.
  if (dots != nullptr) dots->SetActive(index < count - 1);
}

// ---- The card ----------------------------------------------------------------------------------

void ChallengeInfoCtrl::Awake() {
  Text_Title = Part<engine::Text>(transform(), "Text_Title");
  Text_SuccessContent = Part<engine::Text>(transform(), "Text_SuccessContent");
  Text_Success = Part<engine::Text>(transform(), "Text_Success");
  Text_RewardContent = Part<engine::Text>(transform(), "Text_RewardContent");
  Text_RewardCount = Part<engine::Text>(transform(), "Text_RewardCount");
  Image_RewardIcon = Part<engine::Image>(transform(), "Image_RewardIcon");
  Text_ChallengeButton = Part<engine::Text>(transform(), "Button_Challenge/Text_ChallengeButton");
  Button_Challenge = Part<ButtonCtrl>(transform(), "Button_Challenge");
  mConditionUICtrl = Part<ChallengeConditionUICtrl>(transform(), "mConditionUICtrl");
  // The button keeps the handler, so it holds a Ref and does nothing once the card is gone.
  engine::Ref<ChallengeInfoCtrl> self(this);
  if (Button_Challenge != nullptr)
    Button_Challenge->onClick = [self] {
      if (ChallengeInfoCtrl* c = self.Get()) c->OnClickChallenge();
    };
}

// Challenge_Init has to come before the goal text and the condition list, since both are read from
// the run record it prepares. The window calls this again whenever the card moves to another
// challenge, and the id of the latest call is the one the button starts.
void ChallengeInfoCtrl::Init(int32_t id) {
  // 1. Prepare the challenge in the run record.
  m_ID = id;
  BattleModuleData& data = GameLogic::BattleData();
  data.Challenge_Init(id);
  const int32_t number = id - (ChallengeUICtrl::kFirstID - 1);
  // 2-4. Number, goal and conditions.
  if (Text_Title != nullptr) Text_Title->SetText(Text("Challenge_Title", {std::to_string(number)}));
  if (Text_Success != nullptr) Text_Success->SetText(data.Challenge_GetSuccessString());
  if (mConditionUICtrl != nullptr) mConditionUICtrl->Init();
  // 5. The reward: type, id, count.
  const TableTool::Stage_Level_activity* row = TableTool::StageTables::Instance().Activities().GetBeanById(id);
  // A missing row is turned into an empty reward, so it takes the same reporting path as a row
  // that is too short.
  const std::vector<int32_t> reward = row != nullptr ? row->Reward : std::vector<int32_t>{};
  if (reward.size() < 3) {
    Zek::link::SdkManager::Bugly_Report("ChallengeUICtrl",
                                        Utils::FormatString("ActiveData[{0}] reward.length < 3", id));
  } else {
    auto& tables = TableTool::LocalModelManager::Instance();
    const int32_t type = reward[0], rewardId = reward[1], count = reward[2];
    // The type decides what the id refers to. For 5 it is a Skill_slotout row, whose GroupID picks
    // the card picture; for 3 it is an Equip_equip row, whose EquipIcon picks the picture. For 1
    // the id is not used and only the count is written. So {3, id, 2} shows that item's icon with
    // "2个", and {1, id, 500} shows "500". An id without a row still gets its count.
    if (type == 5) {
      const auto* card = tables.Skill_slotout() != nullptr ? tables.Skill_slotout()->GetBeanById(rewardId) : nullptr;
      if (Image_RewardIcon != nullptr && card != nullptr)
        Image_RewardIcon->SetSprite(SpriteManager::GetCard(card->GroupID));
      if (Text_RewardCount != nullptr) Text_RewardCount->SetText(Utils::FormatString("{0}个", count));
    } else if (type == 3) {
      const auto* equip = tables.Equip_equip() != nullptr ? tables.Equip_equip()->GetBeanById(rewardId) : nullptr;
      if (Image_RewardIcon != nullptr && equip != nullptr)
        Image_RewardIcon->SetSprite(SpriteManager::GetEquip(equip->EquipIcon));
      if (Text_RewardCount != nullptr) Text_RewardCount->SetText(Utils::FormatString("{0}个", count));
    } else if (type == 1) {
      if (Text_RewardCount != nullptr) Text_RewardCount->SetText(std::to_string(count));
    }
  }
  // 6. The fixed labels.
  if (Text_SuccessContent != nullptr) Text_SuccessContent->SetText(Text("Challenge_Success"));
  if (Text_RewardContent != nullptr) Text_RewardContent->SetText(Text("Challenge_Reward"));
  if (Text_ChallengeButton != nullptr) Text_ChallengeButton->SetText(Text("Challenge_Button"));
}

void ChallengeInfoCtrl::OnClickChallenge() { StartChallenge(m_ID); }

// The id is looked up in the challenge list before anything changes, so a refused start leaves the
// window open and the run record as it was.
bool ChallengeInfoCtrl::StartChallenge(int32_t id) {
  const auto& list = TableTool::StageTables::Instance().Activities().GetChallengeList();
  const bool known = std::any_of(list.begin(), list.end(), [id](const auto* row) { return row->ID == id; });
  if (!known) {
    Zek::link::SdkManager::Bugly_Report("ChallengeUICtrl",
                                        Utils::FormatString("challenge [{0}] is no challenge of the content.", id));
    engine::Log::Error(Utils::FormatString("challenge [{0}] is no challenge of the content", id));
    return false;
  }
  // Closes the window directly and not through CloseWithoutRun, whose Challenge_DeInit would drop
  // the challenge that is about to be played.
  WindowUI::CloseWindow(WindowID::WindowID_Challenge);
  GameLogic::BattleData().Challenge_UpdateMode(id);
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayUI(kStartSound);
  WindowUI::ShowWindow(WindowID::WindowID_Battle);
  // Sent last, after the mode is set and the battle window has been asked for.
  LuaClient::loadLuaFunc(ChallengeUICtrl::kBattleScreenMessage);
  return true;
}

// ---- The window --------------------------------------------------------------------------------

void ChallengeUICtrl::OnInit() {
  // The widgets are looked up and wired only once, however often OnInit is called.
  if (built_) return;
  built_ = true;
  Text_Title = Part<engine::Text>(transform(), "Text_Title");
  Button_Close = Part<ButtonCtrl>(transform(), "Button_Close");
  Button_Shadow = Part<ButtonCtrl>(transform(), "Button_Shadow");
  mInfoCtrl = Part<ChallengeInfoCtrl>(transform(), "mInfoCtrl");
  mScrollRect = Part<ScrollRectBase>(transform(), "mScrollRect");
  copyitems = At(transform(), "copyitems");
  if (mScrollRect != nullptr) mScrollRect->m_Content = Part<engine::RectTransform>(transform(), "mScrollRect/Content");
  if (Button_Close != nullptr) Button_Close->onClick = CloseWithoutRun;
  if (Button_Shadow != nullptr) Button_Shadow->onClick = CloseWithoutRun;
  if (copyitems != nullptr) copyitems->SetActive(false);
}

// Brings an id into the range of the list: kFirstID - 1 becomes kFirstID, and one past the last id
// becomes the last. This relies on mList being in ascending order, with its last id not below
// kFirstID, because std::clamp needs a lower bound that does not exceed the upper one. An empty
// list has no last row to read, so the id is returned as it is.
int32_t ChallengeUICtrl::ShownID(int32_t id) const {
  if (mList.empty()) return id;
  return std::clamp(id, kFirstID, mList.back()->ID);
}

// Pages count from 0, so kFirstID is page 0 and kFirstID + 3 is page 3. That matches the stops
// only while the ids follow one another without gaps, since InitUI places stops by list index.
// Without a scroll rect, finish is called at once, so the step that waits for the paging still
// happens.
void ChallengeUICtrl::Page(int32_t id, bool animated, std::function<void()> finish) {
  if (mScrollRect != nullptr)
    mScrollRect->SetPage(ShownID(id) - kFirstID, animated, std::move(finish));
  else if (finish)
    finish();
}

// masked_ remembers what this window last asked for, so a repeated call does not reach WindowUI.
// That is why OnClose can lower the mask without knowing whether it was raised.
void ChallengeUICtrl::Mask(bool show) {
  if (masked_ == show) return;
  masked_ = show;
  WindowUI::ShowMask(show);
}

// Can run again on a window that was used before: a pending entry sequence is dropped first, so
// its callback cannot act on the new state, and the old stops are hidden and reused. The list must
// be filled before any call to Page or ShownID, because both take their range from mList.
void ChallengeUICtrl::InitUI() {
  // 1. Stops back to the pool; the saved challenge; the card folded.
  mSeqPool.Clear();
  for (auto& stop : mPool)
    if (stop) stop->SetActive(false);
  used_ = 0;
  mCurrentID = LocalSave::Instance().Challenge_GetID();
  engine::Transform* card = mInfoCtrl != nullptr ? mInfoCtrl->transform() : nullptr;
  if (card != nullptr) {
    // A scale tween still running would overwrite the zero scale set next.
    engine::Tweens::Kill(card);
    card->SetLocalScale({0, 0, 0});
  }
  // 2. One stop per challenge row.
  TableTool::ActivityList& activities = TableTool::StageTables::Instance().Activities();
  activities.Init();
  mList.assign(activities.GetChallengeList().begin(), activities.GetChallengeList().end());
  engine::Transform* content =
      mScrollRect != nullptr && mScrollRect->m_Content != nullptr ? mScrollRect->m_Content->transform() : nullptr;
  const auto count = static_cast<int32_t>(mList.size());
  for (int32_t i = 0; i < count; ++i) {
    // As with the condition lines, new stops are made only when the pool runs out: 6 stops before
    // and 8 now means two more. A template that does not load ends the loop with the stops already
    // placed.
    if (used_ == mPool.size()) {
      engine::AssetRef<engine::ObjectTemplate> source = ResourceManager1::Load<engine::ObjectTemplate>(kStopTemplate);
      if (!source) break;
      mPool.push_back(engine::Instantiate(source, content));
    }
    engine::GameObject* o = mPool[used_++].Get();
    if (o == nullptr) continue;
    o->SetActive(true);
    // Stops sit side by side, kStopWidth apart, which is also the page width given to SetWhole
    // below, so page i shows stop i.
    if (auto* rect = o->GetComponent<engine::RectTransform>())
      rect->SetAnchoredPosition({kStopWidth * static_cast<float>(i), 0});
    if (auto* stop = o->GetComponent<ChallengeOneCtrl>()) stop->Init(i, *mList[static_cast<size_t>(i)], count);
  }
  // 3. One page per stop; no dragging.
  if (mScrollRect != nullptr) {
    // Page width and count are set before the Page calls below ask for a page.
    mScrollRect->SetWhole(kStopWidth, count);
    mScrollRect->SetUseDrag(false);
  }
  if (mInfoCtrl == nullptr) return;
  if (LocalSave::Instance().Challenge_IsFirstIn()) {
    // 4. Right after a win: the beaten challenge first, then on to the next.
    Page(mCurrentID - 1, false);
    // Inits the card with the beaten challenge, so the run record holds that one until MoveToNext
    // prepares the current one. After the last challenge is won, the current id may lie past the
    // list: with last id L and current id L + 1, ShownID gives L both times, and the card comes
    // back with the same challenge.
    mInfoCtrl->Init(ShownID(mCurrentID - 1));
    PlayInfo(true);
    Mask(true);
    // The sequence and the paging both finish later, so their callbacks check the Ref before using
    // the window.
    engine::Ref<ChallengeUICtrl> self(this);
    engine::SequencePtr seq = mSeqPool.Get();
    // Keeps the beaten challenge on view for kEntryDelay before the move starts.
    seq->AppendInterval(kEntryDelay);
    seq->AppendCallback([self] {
      ChallengeUICtrl* c = self.Get();
      if (c == nullptr) return;
      // Called only when the delay has run out. If the window closes sooner, OnClose clears the
      // sequence and this call is not made.
      LocalSave::Instance().Challenge_SetFirstIn();
      c->PlayInfo(false);
      // The card shrinks while the stops scroll, and MoveToNext brings it back only when the
      // paging reports its end.
      c->Page(c->mCurrentID, true, [self] {
        if (ChallengeUICtrl* w = self.Get()) w->MoveToNext();
      });
      c->Mask(false);
    });
    return;
  }
  // 5. Straight to the current challenge.
  Page(mCurrentID, false);
  mInfoCtrl->Init(ShownID(mCurrentID));
  PlayInfo(true);
}

// Each call ends the previous tween and sets the starting scale itself, so showing runs from 0 to
// 1 and hiding from 1 to 0, even if the last animation was cut short. OutBack overshoots slightly
// before settling at full size; InBack swells a little before shrinking.
void ChallengeUICtrl::PlayInfo(bool show) {
  engine::Transform* card = mInfoCtrl != nullptr ? mInfoCtrl->transform() : nullptr;
  if (card == nullptr) return;
  engine::Tweens::Kill(card);
  card->SetLocalScale(show ? engine::Vector3{0, 0, 0} : engine::Vector3{1, 1, 1});
  engine::Tweens::Scale(card, show ? 1.0f : 0.0f, kInfoSeconds)
      ->SetEase(show ? engine::Ease::OutBack : engine::Ease::InBack);
}

// PlayInfo has just set the scale to 0, so the texts and the icon change while the card cannot be
// seen.
void ChallengeUICtrl::MoveToNext() {
  PlayInfo(true);
  if (mInfoCtrl != nullptr) mInfoCtrl->Init(ShownID(mCurrentID));
}

void ChallengeUICtrl::OnClose() {
  // The entry animation ends with the window: no mask left raised.
  mSeqPool.Clear();
  // Does nothing when no entry animation raised the mask or its callback has already lowered it.
  Mask(false);
}

// Gives only the stops of the latest InitUI, in list order; pooled stops beyond used_ are left
// out.
std::vector<ChallengeOneCtrl*> ChallengeUICtrl::Stops() const {
  std::vector<ChallengeOneCtrl*> out;
  for (size_t i = 0; i < used_ && i < mPool.size(); ++i)
    if (mPool[i]) out.push_back(mPool[i]->GetComponent<ChallengeOneCtrl>());
  return out;
}

UI_REGISTER_MEDIATOR(ChallengeMediator)

namespace {
// As in the other screens, the constant exists to run the registration at start-up, and bInitSize
// is the one field exposed by name here.
const bool kChallengeUICtrlRegistered = [] {
  engine::ComponentTypes::Register<ChallengeOneCtrl>("ChallengeOneCtrl");
  engine::ComponentTypes::Register<ChallengeInfoCtrl>("ChallengeInfoCtrl");
  engine::ComponentTypes::Register<ChallengeUICtrl>("ChallengeUICtrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
