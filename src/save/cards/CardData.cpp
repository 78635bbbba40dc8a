#include "save/cards/CardData.h"

#include "framework/links/SdkManager.h"
#include "tables/QueryTables.h"
#include "tables/Skill_slotoutModel.h"
#include "tables/generated/Drop_FakeDropModel.h"
#include "tables/generated/Drop_harvestModel.h"
#include "tables/generated/Skill_slotoutcostModel.h"

using TableTool::QueryTables;

namespace {
ProgressServices& Services() { return LocalSaveParts::Current()->services; }
}  // namespace

bool LocalSaveParts::CardOne::IsMaxLevel() const {
  const auto* row = QueryTables::Get().Skill_slotout()->GetBeanById(CardID);
  return !row || level >= row->LevelLimit;
}

nlohmann::ordered_json LocalSaveParts::CardData::ToJsonObject() const {
  nlohmann::ordered_json cards = nlohmann::ordered_json::object();
  for (const auto& c : mList) cards[std::to_string(c.CardID)] = {{"CardID", c.CardID}, {"level", c.level}};
  return {{"mList", cards}};
}

void LocalSaveParts::CardData::FromJson(const nlohmann::json& j) {
  mList.clear();
  if (!j.is_object() || !j.contains("mList") || !j["mList"].is_object()) return;
  for (const auto& [key, value] : j["mList"].items()) {
    if (!value.is_object()) continue;
    mList.push_back({value.value("CardID", 0), value.value("level", 0)});
  }
}

void LocalSaveParts::CardData::OnRefresh() { Services().markMain(); }

void LocalSaveParts::CardData::Init() {
  if (!mList.empty()) return;
  for (const auto& row : QueryTables::Get().Skill_slotout()->GetAllBeans())
    if (row->GroupID > 100) mList.push_back({row->GroupID, 0});
  Refresh();
}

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
  return GetCardByID(cardId);
}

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

nlohmann::ordered_json LocalSaveParts::DropCard::ToJsonObject() const { return {{"count", count}, {"dropid", dropid}}; }
void LocalSaveParts::DropCard::FromJson(const nlohmann::json& j) {
  if (!j.is_object()) return;
  count = j.value("count", 0);
  dropid = j.value("dropid", kFirstRow);
}
void LocalSaveParts::DropCard::OnRefresh() { Services().markMain(); }

std::optional<LocalSaveParts::DropData> LocalSaveParts::DropCard::GetRandom(CardData& cards) const {
  const auto* row = QueryTables::Get().Drop_FakeDrop()->GetBeanById(dropid);
  if (!row) {
    Zek::link::SdkManager::Bugly_Report("LocalSave_BoxDrop", "Drop_FakeDrop[" + std::to_string(dropid) + "] get null.");
    return std::nullopt;
  }
  // The row is rolled again while it names a card at its limit, but not
  // forever: a row whose every card is maxed gives no card.
  for (int32_t attempt = 0; attempt < kMaxRerolls; ++attempt) {
    DropList drops = Services().rollDrop(row->DropID);
    if (drops.empty()) {
      Zek::link::SdkManager::Bugly_Report("LocalSave_BoxDrop",
                                          "Drop_Drop[" + std::to_string(row->DropID) + "] get null.");
      return std::nullopt;
    }
    const CardOne* card = cards.GetCardByID(drops.front().id);
    if (!(card && card->IsMaxLevel())) return drops.front();
  }
  return std::nullopt;
}

void LocalSaveParts::DropCard::GetSucceed() {
  const auto* row = QueryTables::Get().Drop_FakeDrop()->GetBeanById(dropid);
  ++count;
  if (row && count >= row->RandNum) {
    count = 0;
    dropid = row->JumpDrop;
  }
}

void LocalSaveParts::DropCard::InitCount(int32_t draws) {
  count = 0;
  dropid = kFirstRow;
  auto* plan = QueryTables::Get().Drop_FakeDrop();
  while (true) {
    const auto* row = plan->GetBeanById(dropid);
    // A missing row or a non-positive RandNum would never use up the draws.
    if (!row || row->RandNum <= 0 || draws < row->RandNum) break;
    draws -= row->RandNum;
    dropid = row->JumpDrop;
    if (draws == 0) break;
  }
  count = draws;
}

// ---- Draw cost -------------------------------------------------------------

nlohmann::ordered_json LocalSaveParts::FakeCardCost::ToJsonObject() const {
  return {{"count", count}, {"fakerid", fakerid}};
}
void LocalSaveParts::FakeCardCost::FromJson(const nlohmann::json& j) {
  if (!j.is_object()) return;
  count = j.value("count", 0);
  fakerid = j.value("fakerid", 1);
}
void LocalSaveParts::FakeCardCost::OnRefresh() { Services().markMain(); }

void LocalSaveParts::FakeCardCost::AddCount() {
  ++count;
  const auto* row = QueryTables::Get().Skill_slotoutcost()->GetBeanById(fakerid);
  if (row && count >= row->LowerLimit) ++fakerid;
  Refresh();
}

void LocalSaveParts::FakeCardCost::InitCount(int32_t value) {
  count = value;
  fakerid = value + 1;
  Refresh();
  Services().notify("MainUI_CardRedCountUpdate");
}

int32_t LocalSaveParts::FakeCardCost::GetCost() const {
  const auto* row = QueryTables::Get().Skill_slotoutcost()->GetBeanById(fakerid);
  return row ? row->CoinCost : 0;
}

int32_t LocalSaveParts::FakeCardCost::GetNeedLevel() const {
  const auto* row = QueryTables::Get().Skill_slotoutcost()->GetBeanById(fakerid);
  return row ? row->NeedLevel : 0;
}
