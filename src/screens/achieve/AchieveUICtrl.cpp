/*
 * Draws the achievements window from the save's records and the achievement table, and grants
 * rewards when a row's button is tapped. Control runs down through callbacks: the pager has
 * UpdateActiveOne fill a page, the page's Init filters and sorts the chapter's ids into mList, and
 * the recycling list has FillRow bind a row to one of them. A tap runs back up through
 * OnClickButton, which changes the save and then rebuilds the page so that its order follows the
 * new state. The pager's callbacks are set in OnInit, so that has to run before InitUI starts it.
 */
#include "screens/achieve/AchieveUICtrl.h"

#include <algorithm>

#include "battle/AchieveConditionCache.h"
#include "framework/data/LanguageManager.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/startup/GameDebugger.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/parts/SaveData.h"
#include "save/parts/SaveDataParts.h"
#include "screens/hub/HubParts.h"
#include "stage_tables/StageTables.h"
#include "tables/QueryTables.h"
#include "tables/generated/Achieve_AchieveModel.h"
#include "tables/queries/AchievementLists.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/GoldTextCtrl.h"
#include "ui/widgets/ProgressCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::At;
using hubparts::Part;
using Zek::Util::Utils;

engine::Ref<engine::GameObject> Make(const char* path, engine::Transform* parent) {
  engine::AssetRef<engine::ObjectTemplate> source = ResourceManager1::Load<engine::ObjectTemplate>(path);
  if (!source) return {};
  engine::Ref<engine::GameObject> made = engine::Instantiate(source, parent);
  if (made) made->SetActive(true);
  return made;
}

void Place(engine::GameObject* o, float x, float y) {
  if (o == nullptr) return;
  if (auto* rect = o->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({x, y});
}

void Show(engine::GameObject* o, bool show) {
  if (o != nullptr) o->SetActive(show);
}

// The laid-out width of a reward label.
float LaidOutWidth(engine::GameObject* o) {
  // The object must not be null; Refresh skips empty pool slots before it measures. One without a
  // GoldTextCtrl counts as 0 wide.
  auto* gold = o->GetComponent<GoldTextCtrl>();
  return gold != nullptr ? gold->GetWidth() : 0;
}
}  // namespace

// ---- One achievement --------------------------------------------------------------------------

void AchieveOneCtrl::Awake() {
  Text_Name = Part<engine::Text>(transform(), "Text_Name");
  Text_Info = Part<engine::Text>(transform(), "Text_Info");
  Text_Get = Part<engine::Text>(transform(), "Button_Get/Text_Get");
  Button_Get = Part<ButtonCtrl>(transform(), "Button_Get");
  mProgressCtrl = Part<ProgressCtrl>(transform(), "mProgressCtrl");
  Text_Progress = Part<engine::Text>(transform(), "mProgressCtrl/Text_Progress");
  mCanvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
  rewardparent = At(transform(), "rewardparent");
  gotparent = At(transform(), "gotparent");
  // The button keeps this handler, so it holds a Ref and tests it on each tap instead of capturing
  // a raw pointer to a row that may be gone.
  engine::Ref<AchieveOneCtrl> self(this);
  if (Button_Get != nullptr)
    Button_Get->onClick = [self] {
      AchieveOneCtrl* c = self.Get();
      if (c == nullptr) return;
      GameDebugger::Log("AchieveOneCtrl collect " + std::to_string(c->mAchieveID));
      // FillRow sets this callback; until then it is empty, and calling an empty std::function
      // throws.
      if (c->OnClickButton) c->OnClickButton(c->mIndex, c);
    };
}

void AchieveOneCtrl::Init(int32_t index, int32_t achieveid) {
  if (mCanvasGroup != nullptr) mCanvasGroup->SetAlpha(1);
  mAchieveID = achieveid;
  mIndex = index;
  LocalSave::Instance().Achieve_Get(achieveid);
  Refresh();
}

// Walks from the right end, with x as the next free spot. Widths {50, 30, 40} give {-70, -40, 0}:
// the last stands at 0, the middle one at -40 and the first at -70. The first width moves nothing.
std::vector<float> AchieveOneCtrl::RewardPositions(const std::vector<float>& widths) {
  std::vector<float> xs(widths.size());
  float x = 0;
  for (size_t i = widths.size(); i-- > 0;) {
    xs[i] = x;
    x -= widths[i];
  }
  return xs;
}

void AchieveOneCtrl::Refresh() {
  const LocalSave::AchieveDataOne& record = LocalSave::Instance().Achieve_Get(mAchieveID);
  const bool got = record.isgot;
  const bool finished = record.isfinish();
  TableTool::Achieve_Achieve* row = TableTool::QueryTables::Get().Achieve_Achieve()->GetBeanById(mAchieveID);
  if (Text_Get != nullptr) Text_Get->SetText(LanguageManager::Instance().GetLanguageByTID("成就_领取"));
  Show(gotparent, got);
  Show(rewardparent, !got);
  const int32_t index = row != nullptr ? row->Index : 0;
  if (Text_Name != nullptr) Text_Name->SetText(Utils::FormatString("成就{0}", index));
  if (Text_Info != nullptr) {
    std::string info = Utils::FormatString("完成挑战{0}", index);
    if (row != nullptr && row->IsGlobal()) {
      // An achievement whose type has no condition shows no description.
      AchieveConditionBase* condition = AchieveConditionCache::Instance().Get(mAchieveID);
      info = condition != nullptr ? condition->GetConditionString() : std::string();
    }
    Text_Info->SetText(info);
  }
  // Button and bar exclude each other: finished but not yet taken shows the button, unfinished
  // shows the bar, and a taken achievement shows neither.
  if (Button_Get != nullptr) Show(Button_Get->gameObject(), finished && !got);
  if (mProgressCtrl != nullptr) {
    Show(mProgressCtrl->gameObject(), !finished && !got);
    const int32_t max = record.maxcount();
    // The casts keep the fraction, 3 of 12 giving 0.25 where integer division would give 0. A
    // maximum of 0 gives an empty bar instead of a division by zero.
    mProgressCtrl->SetValue(max > 0 ? static_cast<float>(record.currentcount) / static_cast<float>(max) : 0.0f);
    if (Text_Progress != nullptr)
      Text_Progress->SetText(std::to_string(record.currentcount) + "/" + std::to_string(max));
  }
  // The rewards, laid out from the last to the first.
  for (auto& o : mPool) Show(o.Get(), false);
  // The pool was just hidden and is handed out again from its start. This comes before the early
  // return, so a row that has turned to collected leaves no old reward objects active.
  mUsed = 0;
  if (got || row == nullptr || rewardparent == nullptr) return;
  const auto& rewards = row->GetRewards();
  // Rewards whose object could not be made stay null and 0 wide here, so Place skips them and they
  // take up no room.
  std::vector<engine::GameObject*> placed(rewards.size(), nullptr);
  std::vector<float> widths(rewards.size(), 0);
  for (size_t i = rewards.size(); i-- > 0;) {
    // Pool objects are taken in loop order: with three rewards the last gets object 0 and the
    // first gets object 2. The pool grows only when its objects are all handed out.
    if (mUsed == mPool.size()) mPool.push_back(Make(kRewardTemplate, rewardparent->transform()));
    engine::GameObject* o = mPool[mUsed++].Get();
    if (o == nullptr) continue;
    o->SetActive(true);
    if (auto* gold = o->GetComponent<GoldTextCtrl>()) {
      gold->SetCurrencyType(rewards[i].id);
      gold->SetValue(rewards[i].count);
    }
    placed[i] = o;
    widths[i] = LaidOutWidth(o);
  }
  const std::vector<float> xs = RewardPositions(widths);
  for (size_t i = 0; i < placed.size(); ++i) Place(placed[i], xs[i], 0);
}

void AchieveOneCtrl::GetReward() {
  LocalSave& save = LocalSave::Instance();
  LocalSave::AchieveDataOne& record = save.Achieve_Get(mAchieveID);
  // The save is checked again here whatever the button shows, so a repeated call, or one on an
  // unfinished achievement, grants nothing.
  if (record.isgot || !record.isfinish()) return;
  TableTool::Achieve_Achieve* row = TableTool::QueryTables::Get().Achieve_Achieve()->GetBeanById(mAchieveID);
  // Leaving before the flag is set keeps the achievement collectable when its table row is
  // missing.
  if (row == nullptr) return;
  // Taken first, so that nothing is granted twice.
  record.isgot = true;
  save.Data().mAchieveData.Refresh();
  save.AddProps(row->GetRewards());
  Refresh();
}

// ---- A chapter page -----------------------------------------------------------------------------

std::vector<AchieveOneCtrl*> AchieveInfinity::Rows() const {
  std::vector<AchieveOneCtrl*> rows;
  if (infinity == nullptr) return rows;
  for (const engine::Ref<engine::RectTransform>& child : infinity->rectChildren)
    if (child && child->gameObject()->activeSelf())
      if (auto* row = child->gameObject()->GetComponent<AchieveOneCtrl>()) rows.push_back(row);
  // Recycled rows can sit among the children in another order than on the list, so the index given
  // by Init decides.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const AchieveOneCtrl* a, const AchieveOneCtrl* b) { return a->mIndex < b->mIndex; });
  return rows;
}

void AchieveItemCtrl::Awake() {
  if (engine::Transform* t = transform()->Find("mInfinity"))
    mInfinity = t->gameObject()->GetComponent<AchieveInfinity>();
}

std::vector<int32_t> AchieveItemCtrl::Sorted(const std::vector<int32_t>& ids) {
  LocalSave& save = LocalSave::Instance();
  struct Key {
    int32_t id;
    bool got, finished;
  };
  std::vector<Key> keys;
  for (int32_t id : ids) keys.push_back({id, save.Achieve_Isgot(id), save.Achieve_IsFinish(id)});
  // If 1 is collected, 2 and 4 are in progress and 3 is finished, the result is 3, 2, 4, 1.
  // Finished is compared only between uncollected entries, so collected ones fall through to the
  // id.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    if (a.got != b.got) return !a.got;
    if (!a.got && a.finished != b.finished) return a.finished;
    return a.id < b.id;
  });
  std::vector<int32_t> out;
  for (const Key& k : keys) out.push_back(k.id);
  return out;
}

void AchieveItemCtrl::Init(int32_t chapter) {
  mStageID = chapter;
  // An achievement that cannot have a condition (reported once by the
  // cache) is left off the page: no run can advance it.
  std::vector<int32_t> ids;
  for (int32_t id : TableTool::AchievementLists::Instance().GetStageList(chapter, true))
    if (AchieveConditionCache::Instance().Get(id) != nullptr) ids.push_back(id);
  // Has to be in place before the list is started or refreshed below, since FillRow looks its ids
  // up here.
  mList = Sorted(ids);
  if (mInfinity == nullptr) return;
  const auto count = static_cast<int32_t>(mList.size());
  // Template and callback are set once, ahead of the list's own Init. The callback works on mList
  // as it is when it runs, so it also serves a chapter given to this page later.
  if (!listReady_) {
    listReady_ = true;
    mInfinity->copyItem = ResourceManager1::Load<engine::ObjectTemplate>(kRowTemplate);
    engine::Ref<AchieveItemCtrl> self(this);
    mInfinity->updatecallback = [self](int32_t index, AchieveOneCtrl* row) {
      if (AchieveItemCtrl* page = self.Get()) page->FillRow(index, row);
    };
    mInfinity->Init(count);
    return;
  }
  // Collecting changes the order but not the count, so setting the count is followed by a refresh
  // that fills the rows again.
  mInfinity->SetItemCount(count);
  mInfinity->Refresh();
}

void AchieveItemCtrl::FillRow(int32_t index, AchieveOneCtrl* row) {
  if (row == nullptr || index < 0 || index >= static_cast<int32_t>(mList.size())) return;
  // Collecting grants the row's rewards and redraws the page.
  engine::Ref<AchieveItemCtrl> self(this);
  row->OnClickButton = [self](int32_t, AchieveOneCtrl* one) {
    one->GetReward();
    if (AchieveItemCtrl* page = self.Get()) page->Init(page->mStageID);
  };
  row->Init(index, mList[static_cast<size_t>(index)]);
}

std::vector<AchieveOneCtrl*> AchieveItemCtrl::Rows() const {
  return mInfinity != nullptr ? mInfinity->Rows() : std::vector<AchieveOneCtrl*>{};
}

// ---- The window ---------------------------------------------------------------------------------

void AchieveUICtrl::OnInit() {
  if (built_) return;
  built_ = true;
  Button_Close = Part<ButtonCtrl>(transform(), "Button_Close");
  Button_Left = Part<ButtonCtrl>(transform(), "Button_Left");
  Button_Right = Part<ButtonCtrl>(transform(), "Button_Right");
  mScrollInt = Part<ScrollIntAchieveCtrl>(transform(), "mScrollInt");
  mScrollChild = Part<engine::RectTransform>(transform(), "mScrollInt/Content/mScrollChild");
  copyitems = At(transform(), "copyitems");
  if (Button_Close != nullptr)
    Button_Close->onClick = [] {
      GameDebugger::Log("AchieveUICtrl close");
      WindowUI::CloseWindow(WindowID::WindowID_Achieve);
    };
  engine::Ref<AchieveUICtrl> self(this);
  if (Button_Left != nullptr)
    Button_Left->onClick = [self] {
      // On page 0 this asks for -1, which ScrollTo ignores, so the arrow needs no end check of its
      // own.
      if (AchieveUICtrl* c = self.Get()) c->ScrollTo(c->CurrentPage() - 1);
    };
  if (Button_Right != nullptr)
    Button_Right->onClick = [self] {
      if (AchieveUICtrl* c = self.Get()) c->ScrollTo(c->CurrentPage() + 1);
    };
  if (mScrollInt != nullptr) {
    mScrollInt->m_Content = Part<engine::RectTransform>(transform(), "mScrollInt/Content");
    mScrollInt->mScrollChild = mScrollChild;
    mScrollInt->copyItem = ResourceManager1::Load<engine::ObjectTemplate>(kPageTemplate);
    mScrollInt->OnUpdateOne = [self](int32_t index, AchieveItemCtrl* page) {
      if (AchieveUICtrl* c = self.Get()) c->UpdateActiveOne(index, page);
    };
    // The size, begin-drag and rest callbacks do nothing.
    mScrollInt->OnUpdateSize = [](int32_t, AchieveItemCtrl*) {};
    mScrollInt->OnBeginDragEvent = [] {};
    mScrollInt->OnScrollEnd = [](int32_t, AchieveItemCtrl*) {};
  }
  if (copyitems != nullptr) copyitems->SetActive(false);
}

void AchieveUICtrl::InitUI() {
  // The lists must be ready before the pager starts, because each page it fills asks them for its
  // chapter. The count set next is also the limit that ScrollTo checks against.
  TableTool::AchievementLists::Instance().Init();
  count_ = TableTool::StageTables::Instance().Chapters().GetMaxChapter_Hero();
  if (mScrollInt != nullptr) mScrollInt->Init(count_);
}

void AchieveUICtrl::UpdateActiveOne(int32_t index, AchieveItemCtrl* page) {
  // Pages count from 0 and chapters from 1, so page 0 shows chapter 1.
  if (page != nullptr) page->Init(index + 1);
}

void AchieveUICtrl::ScrollTo(int32_t index) {
  if (index < 0 || index >= count_ || mScrollInt == nullptr) return;
  mScrollInt->GotoInt(index, true);
}

void AchieveUICtrl::OnClose() {
  // Pairs with the pager's Init in InitUI, which runs again at the next opening; the wiring made
  // in OnInit stays.
  if (mScrollInt != nullptr) mScrollInt->DeInit();
}

std::vector<AchieveItemCtrl*> AchieveUICtrl::Pages() const {
  std::vector<AchieveItemCtrl*> out;
  if (mScrollInt == nullptr) return out;
  // Entries without a view are skipped, so a position in the result is not the page's index.
  for (const auto& data : mScrollInt->mList)
    if (data.one != nullptr) out.push_back(data.one);
  return out;
}

UI_REGISTER_MEDIATOR(AchieveMediator)

namespace {
// The constant exists for its initialiser, which registers the components under these names during
// static initialisation.
const bool kAchieveUICtrlRegistered = [] {
  engine::ComponentTypes::Register<AchieveOneCtrl>("AchieveOneCtrl");
  engine::ComponentTypes::Register<AchieveItemCtrl>("AchieveItemCtrl");
  engine::ComponentTypes::Register<AchieveInfinity>("AchieveInfinity").Field("infinity", &AchieveInfinity::infinity);
  engine::ComponentTypes::Register<ScrollIntAchieveCtrl>("ScrollIntAchieveCtrl");
  engine::ComponentTypes::Register<AchieveUICtrl>("AchieveUICtrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
