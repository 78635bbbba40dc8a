// The save model's card, stage, challenge and timed-box operations over
// their parts: the card collection and its draw plan and cost, the chapter
// and layer-box progress, the challenge ladder, the diamond boxes' free and
// extra openings and the chest of a game mode.
#include <algorithm>

#include "framework/files/FileUtils.h"
#include "framework/startup/GameDebugger.h"
#include "framework/util/Utils.h"
#include "save/LocalSaveParts.h"
#include "save/boxes/TimeBoxData.h"
#include "save/cards/CardData.h"
#include "save/progress/HarvestData.h"
#include "save/protocol/ProtocolRecords.h"
#include "save/stages/Stage.h"
#include "tables/QueryTables.h"
#include "tables/generated/Box_TimeBoxModel.h"

// ---- Cards -------------------------------------------------------------------

void LocalSaveParts::Card_Set(const std::vector<GameProtocol::CEquipmentItem>& items) {
  // The old collection is cleared first, so the items replace it instead of merging into it. An
  // empty item list therefore ends with no cards set.
  mCardData->Clear();
  for (const auto& item : items)
    mCardData->SetOne(static_cast<int32_t>(item.m_nEquipID), static_cast<int32_t>(item.m_nLevel));
}

LocalSaveParts::CardOne* LocalSaveParts::AddCard(int32_t cardId) { return mCardData->AddOne(cardId); }
const std::vector<LocalSaveParts::CardOne>& LocalSaveParts::GetCards() const { return mCardData->mList; }

// The pointers address the elements of mList itself, so a change through one edits the stored
// card. Adding or clearing cards can move or destroy those elements, so use the pointers at once
// and fetch the list again after AddCard or Card_Set.
std::vector<LocalSaveParts::CardOne*> LocalSaveParts::GetCardsList() {
  std::vector<CardOne*> out;
  for (auto& card : mCardData->mList) out.push_back(&card);
  return out;
}

int32_t LocalSaveParts::GetCardsCount() const { return mCardData->GetCount(); }

// A card counts as worn from level 1 on. One held at level 0 appears in GetCardsList but not here.
// The pointers have the same short life as those of GetCardsList.
std::vector<LocalSaveParts::CardOne*> LocalSaveParts::GetWearCards() {
  std::vector<CardOne*> out;
  for (auto& card : mCardData->mList)
    if (card.level > 0) out.push_back(&card);
  return out;
}

// True for an empty collection too, and also when cards are present but none of them is unlocked.
bool LocalSaveParts::GetNoCard() const {
  return std::none_of(mCardData->mList.begin(), mCardData->mList.end(), [](const CardOne& c) { return c.Unlock(); });
}

LocalSaveParts::CardOne* LocalSaveParts::GetCardByID(int32_t cardId) { return mCardData->GetCardByID(cardId); }
bool LocalSaveParts::Card_Have(int32_t cardId) { return mCardData->HaveCard(cardId); }

// An id that is not in the collection answers true, just like a card at its top level. A caller
// that must tell the two apart asks Card_Have first.
bool LocalSaveParts::GetCardMaxLevel(int32_t cardId) {
  const CardOne* card = mCardData->GetCardByID(cardId);
  return !card || card->IsMaxLevel();
}

bool LocalSaveParts::Card_GetAllMax() const { return mCardData->GetAllMax(); }
int32_t LocalSaveParts::Card_GetRandomGold() const { return mFakeCardCost->GetCost(); }
int32_t LocalSaveParts::Card_GetNeedLevel() const { return mFakeCardCost->GetNeedLevel(); }
int32_t LocalSaveParts::Card_GetRandomCount() const { return mFakeCardCost->count; }

// Draws from the same plan object as GetDropCardRandom. The result is only an entry: the card
// joins the collection when Card_ReceiveCard is given it. The optional may be empty, so check it
// before use.
std::optional<LocalSaveParts::DropData> LocalSaveParts::Card_GetRandomOnly() {
  return mBoxDropCard->GetRandom(*mCardData);
}

// Counts the draw in the object that Card_GetRandomGold, Card_GetNeedLevel and Card_GetRandomCount
// read, so call it once per card handed out. Only the entry's id is used: an entry with a count of
// 3 still makes a single AddOne call.
LocalSaveParts::CardOne* LocalSaveParts::Card_ReceiveCard(const DropData& entry) {
  mFakeCardCost->AddCount();
  return mCardData->AddOne(entry.id);
}

void LocalSaveParts::DropCard_Init(int32_t draws) { mBoxDropCard->InitCount(draws); }
std::optional<LocalSaveParts::DropData> LocalSaveParts::GetDropCardRandom() {
  return mBoxDropCard->GetRandom(*mCardData);
}
void LocalSaveParts::GetCardSucceed() { mBoxDropCard->GetSucceed(); }

// ---- Stages and challenges ----------------------------------------------------

namespace {

// One line in the error log for a reader without a stage part.
void NoStage(const char* text) { FileUtils::WriteError(text); }

}  // namespace

// Changes the value without a Refresh, unlike Stage_SetFirstIn, and does nothing when there is no
// stage part.
void LocalSaveParts::Stage_SetStage(int32_t chapter) {
  if (mStage) mStage->CurrentStage = chapter;
}

// A missing stage part is logged and reads as "not the first time", so no first-entry handling
// starts from it.
bool LocalSaveParts::Stage_GetFirstIn() const {
  if (!mStage) {
    NoStage("Stage_GetFirstIn stage is null.");
    return false;
  }
  return mStage->FirstIn;
}

void LocalSaveParts::Stage_SetFirstIn() {
  if (!mStage) return;
  mStage->FirstIn = false;
  mStage->Refresh();
}

// Falls back to 1, not 0, when there is no stage part; Stage_GetCurrentDungeonDifficulty does the
// same.
int32_t LocalSaveParts::Stage_GetCurrentSource() const {
  if (!mStage) {
    NoStage("CurrentSource is null.");
    return 1;
  }
  return mStage->CurrentSource;
}

void LocalSaveParts::Stage_SetCurrentSource(int32_t source) {
  if (mStage) mStage->CurrentSource = source;
}

int32_t LocalSaveParts::Stage_GetCurrentDungeonDifficulty() const {
  if (!mStage) {
    NoStage("CurrentDungeonDifficulty is null.");
    return 1;
  }
  return mStage->CurrentDungeonDifficulty;
}

void LocalSaveParts::Stage_SetCurrentDungeonDifficulty(int32_t difficulty) {
  if (mStage) mStage->CurrentDungeonDifficulty = difficulty;
}

// The next id is one past the stored BoxLayerID: 4 gives 5. Without a stage part the answer is 1,
// the same as for a stored 0.
int32_t LocalSaveParts::Stage_GetNextID() const { return mStage ? mStage->BoxLayerID + 1 : 1; }

// Stores the id as BoxLayerID itself, so after a call with 5 Stage_GetNextID answers 6.
void LocalSaveParts::Stage_InitNextID(int32_t id) {
  if (!mStage) return;
  mStage->BoxLayerID = id;
  mStage->Refresh();
}

void LocalSaveParts::Stage_GetNextEnd() {
  if (mStage) mStage->GetStageBoxEnd();
}

int32_t LocalSaveParts::Challenge_GetID() const { return mChallengeData->ChallengeID; }
// Counts from id 2101, which means none passed: an id of 2104 gives 3.
int32_t LocalSaveParts::Challenge_GetPassCount() const { return mChallengeData->ChallengeID - 2101; }
bool LocalSaveParts::Challenge_IsFirstIn() const { return mChallengeData->bFirstIn; }
void LocalSaveParts::Challenge_SetFirstIn() {
  mChallengeData->bFirstIn = false;
  mChallengeData->Refresh();
}
void LocalSaveParts::ChallengeSucceed() { mChallengeData->ChallengeSucceed(); }

void LocalSaveParts::ExcuteModeChest(int32_t dropId) { services.openChest(services.rollDrop(dropId)); }

// ---- Timed boxes --------------------------------------------------------------

bool LocalSaveParts::IsTimeBoxMax(int32_t type) const {
  // A const method does not make the object behind mTimeBox const, so the cast is what selects the
  // const Get. A type without a box reports that it is not at its maximum.
  const auto* box = static_cast<const TimeBoxData&>(*mTimeBox).Get(type);
  return box && box->IsMax();
}

void LocalSaveParts::UsserInfo_SetTimeBoxCount(int32_t type, int32_t count) { mTimeBox->SetCount(type, count); }

LocalSaveParts::DropList LocalSaveParts::GetDropTimeBoxRandom() const {
  // The drop row is keyed by the current stage. A stage without a row gives an empty list and
  // nothing is rolled.
  const auto* row = TableTool::QueryTables::Get().Box_TimeBox()->GetBeanById(Stage_GetStage());
  if (!row) return {};
  return services.rollDrop(row->DropId);
}

void LocalSaveParts::SetDiamondExtraCount(int32_t type, int32_t count) {
  // Each type other than BoxChoose_DiamondNormal is handled as the large box, here and in
  // GetDiamondExtraCount, so an unknown type would change the large count.
  const bool set = type == TimeBoxData::BoxChoose_DiamondNormal ? services.setDiamondNormalExtra(count)
                                                                : services.setDiamondLargeExtra(count);
  // The shop's red count is told to update only when the setter reports true.
  if (set) services.notify("MainUI_ShopRedCountUpdate");
}

// The guide check has to come before the new count is stored, because it looks for a count that is
// still 0. Going from 0 to 2 normal extras triggers it; going from 2 to 3, or any change to the
// large box, does not.
void LocalSaveParts::Modify_DiamondExtraCount(int32_t type, int32_t change) {
  if (type == TimeBoxData::BoxChoose_DiamondNormal && change > 0 && services.diamondNormalExtra() == 0)
    mGuideData->check_diamondbox_first_open();
  SetDiamondExtraCount(type, GetDiamondExtraCount(type) + change);
}

int32_t LocalSaveParts::GetDiamondExtraCount(int32_t type) const {
  return type == TimeBoxData::BoxChoose_DiamondNormal ? services.diamondNormalExtra() : services.diamondLargeExtra();
}

// Adds the box's own count to the extras: 1 and 2 give 3. If the type has no box, the extras alone
// still count.
int32_t LocalSaveParts::GetDiamondBoxFreeCount(int32_t type) const {
  const auto* box = static_cast<const TimeBoxData&>(*mTimeBox).Get(type);
  return (box ? box->count : 0) + GetDiamondExtraCount(type);
}
