/*
 * Decides what a monster drops, with one strategy object per monster chosen by game mode. Init
 * copies the table values the rolls need and then lets the strategy prepare itself; the rolls are
 * left to DropManager. DropGold is the one that keeps state between hits, as it hands out its
 * coins in step with the HP lost.
 */
#include "maps/DropBase.h"

#include "tables/Soldier_soldier.h"
#include "tables/generated/LocalModels.h"

void DropBase::Init(const TableTool::Soldier_soldier* row, int64_t maxHP) {
  if (row != nullptr) {
    monster.CharID = row->CharID;
    monster.EquipRate = row->EquipRate;
    monster.GoldDropGold1 = row->GoldDropGold1;
    auto* characters = TableTool::LocalModelManager::Instance().Character_Char();
    // Without a character row TypeID keeps its default of 11.
    const TableTool::Character_Char* character = characters != nullptr ? characters->GetBeanById(row->CharID) : nullptr;
    if (character != nullptr) monster.TypeID = character->TypeID;
  }
  MaxHP = currentHP = maxHP;
  // Comes last because DropGold rolls its coins from the monster data filled above.
  OnInit();
}

std::unique_ptr<DropBase> DropBase::ForMode(int32_t gameMode) {
  if (gameMode == 1010) return std::make_unique<DropGold>();
  if (gameMode >= 2101 && gameMode <= 2104) return std::make_unique<DropChallenge101>();
  return std::make_unique<DropDefault>();
}

std::vector<BattleDropData> DropDefault::OnGetDropDead() {
  DropManager::Instance().GetRandomLevel(mList, monster);
  return mList;
}

void DropGold::OnInit() {
  mList.clear();
  DropManager::Instance().GetRandomGoldHitted(mList, monster);
  listcount = allcount = static_cast<int32_t>(mList.size());
}

std::vector<BattleDropData> DropGold::OnGetDropDead() {
  // Coins not yet released by hits are still in mList, so they fall together with the level drops.
  DropManager::Instance().GetRandomLevel(mList, monster);
  return mList;
}

std::vector<BattleDropData> DropGold::OnGetHittedList(int64_t hp) {
  mHittedList.clear();
  // hp is a signed change, negative for a loss.
  currentHP += hp;
  if (MaxHP <= 0) return mHittedList;
  // Single precision, truncated toward zero: the coins still held.
  const auto held =
      static_cast<int32_t>(static_cast<float>(currentHP) / static_cast<float>(MaxHP) * static_cast<float>(listcount));
  const int32_t release = allcount - held;
  // HP below zero makes held negative and release larger than the coins left; the empty check ends
  // the loop.
  for (int32_t i = 0; i < release && !mList.empty(); ++i) {
    mHittedList.push_back(std::move(mList.front()));
    mList.erase(mList.begin());
  }
  allcount = held;
  return mHittedList;
}
