/*
 * Holds the card levels, picks the next card from a plan of drop rows and prices each draw. The
 * three parts do not call one another to complete a draw: GetRandom proposes a card, AddOne grants
 * it, GetSucceed moves the plan on and AddCount moves the cost on, so the caller has to combine
 * them. The position in the plan and the cost row are stored as table ids, and each use looks the
 * row up again and copes with a missing one.
 */
#include "save/cards/CardData.h"

#include <cstdlib>

#include "framework/data/LanguageManager.h"
#include "framework/links/SdkManager.h"
#include "framework/util/Utils.h"
#include "tables/QueryTables.h"
#include "tables/Skill_slotoutModel.h"
#include "tables/generated/Drop_FakeDropModel.h"
#include "tables/generated/Drop_harvestModel.h"
#include "tables/generated/Skill_slotoutcostModel.h"
#include "tables/queries/GoodsData.h"

using TableTool::QueryTables;

bool LocalSaveParts::CardOne::IsMaxLevel() const {
  const auto* row = QueryTables::Get().Skill_slotout()->GetBeanById(CardID);
  return !row || level >= row->LevelLimit;
}

const TableTool::Skill_slotout* LocalSaveParts::CardOne::data() const {
  return QueryTables::Get().Skill_slotout()->GetBeanById(CardID);
}

std::string LocalSaveParts::CardOne::GetTypeName(int32_t index) const {
  const auto* row = data();
  if (!row || index < 0 || static_cast<size_t>(index) >= row->BaseAttributes.size()) return "";
  const auto attr = TableTool::GoodsData::GetGoodData(row->BaseAttributes[static_cast<size_t>(index)]);
  return LanguageManager::Instance().GetLanguageByTID("Up_" + attr.goodType);
}

// With base 5, step 2 and n = 3 the text is "9" (5 + 2 * 2). Percentages are held in hundredths:
// base 250, step 0.5 and n = 3 give 250 + 100 = 350, shown as 3.5%.
std::string LocalSaveParts::CardOne::GetAttribute(int32_t index, int32_t n) const {
  const auto* row = data();
  if (!row || index < 0 || static_cast<size_t>(index) >= row->BaseAttributes.size()) return "";
  auto attr = TableTool::GoodsData::GetGoodData(row->BaseAttributes[static_cast<size_t>(index)]);
  if (n > 0) {
    // An attribute with no step of its own stays at its base value at every level.
    const float step =
        static_cast<size_t>(index) < row->AddAttributes.size() ? row->AddAttributes[static_cast<size_t>(index)] : 0.0f;
    const float grown = static_cast<float>(n - 1) * step;
    // The cast cuts off fractions, so a percentage is scaled by 100 first to keep two decimals.
    attr.value += attr.percent ? static_cast<int64_t>(grown * 100.0f) : static_cast<int64_t>(grown);
  }
  if (attr.percent) return Zek::Util::Utils::FormatString("{0}", static_cast<float>(attr.value) / 100.0f) + "%";
  return std::to_string(attr.value);
}

std::string LocalSaveParts::CardOne::GetValue(const std::string& text) {
  if (text.empty() || text.back() != 'f') return text;
  const std::string number = text.substr(0, text.size() - 1);
  char* end = nullptr;
  const double v = std::strtod(number.c_str(), &end);
  // The whole text before the 'f' must be a number; "f" alone or "12xf" comes back unchanged.
  if (number.empty() || end != number.c_str() + number.size()) return text;
  return Zek::Util::Utils::FormatString("{0}", static_cast<float>(v / 1000.0));
}

bool LocalSaveParts::CardData::HaveCard(int32_t cardId) {
  const CardOne* card = GetCardByID(cardId);
  return card && card->level > 0;
}

int32_t LocalSaveParts::CardData::GetIndex(int32_t cardId) const {
  for (size_t i = 0; i < mList.size(); ++i)
    if (mList[i].CardID == cardId) return static_cast<int32_t>(i);
  Zek::link::SdkManager::Bugly_Report("LocalSave_Card",
                                      "CardData.GetIndex " + std::to_string(cardId) + " is dont have!");
  // 0 is also the first card's position, so the result alone does not show that the card is
  // missing.
  return 0;
}

void LocalSaveParts::CardData::OnRefresh() { ProgressLink::Get().markMain(); }

void LocalSaveParts::CardData::Init() {
  // A filled collection is left as it is, which keeps its levels. Clear therefore empties the list
  // before calling this to get the cards back at level 0.
  if (!mList.empty()) return;
  for (const auto& row : QueryTables::Get().Skill_slotout()->GetAllBeans())
    if (row->GroupID > 100) mList.push_back({row->GroupID, 0});
  Refresh();
}

// Does not check the level limit; GetRandom is what filters out maxed cards. Adding a new card can
// reallocate mList, so card pointers obtained earlier must not be used afterwards.
LocalSaveParts::CardOne* LocalSaveParts::CardData::AddOne(int32_t cardId) {
  CardOne* card = GetCardByID(cardId);
  if (card) {
    ++card->level;
  } else {
    mList.push_back({cardId, 1});
    card = &mList.back();
  }
  Refresh();
  if (CardUpdateEvent) CardUpdateEvent();
  // Searched again because a CardUpdateEvent handler may have changed mList, which would leave
  // `card` dangling.
  return GetCardByID(cardId);
}

// An id that is not held is ignored, and CardUpdateEvent is not raised here.
void LocalSaveParts::CardData::SetOne(int32_t cardId, int32_t level) {
  if (CardOne* card = GetCardByID(cardId)) {
    card->level = level;
    Refresh();
  }
}

LocalSaveParts::CardOne* LocalSaveParts::CardData::GetCardByID(int32_t cardId) {
  for (auto& c : mList)
    if (c.CardID == cardId) return &c;
  return nullptr;
}

// An empty collection answers true.
bool LocalSaveParts::CardData::GetAllMax() const {
  for (const auto& c : mList)
    if (!c.IsMaxLevel()) return false;
  return true;
}

void LocalSaveParts::CardData::Clear() {
  mList.clear();
  Init();
}

// ---- Draw plan -------------------------------------------------------------

void LocalSaveParts::DropCard::OnRefresh() { ProgressLink::Get().markMain(); }

std::optional<LocalSaveParts::DropData> LocalSaveParts::DropCard::GetRandom(CardData& cards) const {
  const auto* row = QueryTables::Get().Drop_FakeDrop()->GetBeanById(dropid);
  if (!row) {
    Zek::link::SdkManager::Bugly_Report("LocalSave_BoxDrop", "Drop_FakeDrop[" + std::to_string(dropid) + "] get null.");
    return std::nullopt;
  }
  // The row is rolled again while it names a card at its limit, but not
  // forever: a row whose every card is maxed gives no card.
  for (int32_t attempt = 0; attempt < kMaxRerolls; ++attempt) {
    DropList drops = ProgressLink::Get().rollDrop(row->DropID);
    if (drops.empty()) {
      Zek::link::SdkManager::Bugly_Report("LocalSave_BoxDrop",
                                          "Drop_Drop[" + std::to_string(row->DropID) + "] get null.");
      return std::nullopt;
    }
    // Only the first entry of the roll counts. A card that is not in the collection is accepted,
    // as AddOne can add it.
    const CardOne* card = cards.GetCardByID(drops.front().id);
    if (!(card && card->IsMaxLevel())) return drops.front();
  }
  return std::nullopt;
}

// With RandNum 3, the third call brings count to 3, resets it to 0 and moves to the JumpDrop row.
// Without a row only count grows.
void LocalSaveParts::DropCard::GetSucceed() {
  const auto* row = QueryTables::Get().Drop_FakeDrop()->GetBeanById(dropid);
  ++count;
  if (row && count >= row->RandNum) {
    count = 0;
    dropid = row->JumpDrop;
  }
}

// Replays the draws in whole rows instead of one by one. If the first row has RandNum 3 and the
// next 5, 7 draws leave 7 - 3 = 4, which is below 5, so the plan stands on the second row with
// count 4.
void LocalSaveParts::DropCard::InitCount(int32_t draws) {
  count = 0;
  dropid = kFirstRow;
  auto* plan = QueryTables::Get().Drop_FakeDrop();
  while (true) {
    const auto* row = plan->GetBeanById(dropid);
    // A missing row or a non-positive RandNum would never use up the draws.
    if (!row || row->RandNum <= 0 || draws < row->RandNum) break;
    // Each pass takes away at least one draw, so the loop ends even when the JumpDrop rows form a
    // circle.
    draws -= row->RandNum;
    dropid = row->JumpDrop;
    if (draws == 0) break;
  }
  count = draws;
}

// ---- Draw cost -------------------------------------------------------------

void LocalSaveParts::FakeCardCost::OnRefresh() { ProgressLink::Get().markMain(); }

void LocalSaveParts::FakeCardCost::AddCount() {
  ++count;
  const auto* row = QueryTables::Get().Skill_slotoutcost()->GetBeanById(fakerid);
  // Unlike in DropCard, count is not reset, so LowerLimit is compared with the total of draws. One
  // call moves at most one row on, and without a row fakerid stays put.
  if (row && count >= row->LowerLimit) ++fakerid;
  Refresh();
}

void LocalSaveParts::FakeCardCost::InitCount(int32_t value) {
  count = value;
  // Assumes one cost row per draw: 0 draws give row 1, 5 draws give row 6. This matches AddCount
  // as long as row n has LowerLimit n.
  fakerid = value + 1;
  Refresh();
  ProgressLink::Get().notify("MainUI_CardRedCountUpdate");
}

int32_t LocalSaveParts::FakeCardCost::GetCost() const {
  const auto* row = QueryTables::Get().Skill_slotoutcost()->GetBeanById(fakerid);
  return row ? row->CoinCost : 0;
}

int32_t LocalSaveParts::FakeCardCost::GetNeedLevel() const {
  const auto* row = QueryTables::Get().Skill_slotoutcost()->GetBeanById(fakerid);
  return row ? row->NeedLevel : 0;
}
