/*
 * Opens the two diamond box sizes and arranges reward lists. Both openings look up their chapter's
 * row and pass its drop id to Open, which checks for a first opening and rolls through DropRolls.
 * The two sizes share one saved key per player, so opening one uses up the first-opening rule for
 * the other. The list helpers change the caller's list in place.
 */
#include "tables/queries/DiamondBoxes.h"

#include <utility>

#include "framework/links/SdkManager.h"
#include "framework/scene/GameTools.h"
#include "save/PlayerPrefsEncrypt.h"
#include "tables/Equip_equipModel.h"
#include "tables/generated/Box_SilverBoxModel.h"
#include "tables/generated/Box_SilverNormalBoxModel.h"
#include "tables/generated/LocalModelManager.h"

namespace TableTool {

namespace {

// True when the line is equipment whose row says weapon (Position 1).
bool FirstIsWeapon(const std::vector<DropRolls::DropData>& roll) {
  // Only the front line counts, and an id without an equipment row passes as no weapon.
  if (roll.empty() || roll.front().type != PropType::eEquip) return false;
  auto* equips = LocalModelManager::Instance().Equip_equip();
  const auto* row = equips ? equips->GetBeanById(roll.front().id) : nullptr;
  return row != nullptr && row->Position == 1;
}

}  // namespace

std::string DiamondBoxes::FirstGetKey(uint64_t serverUserId) {
  return "GetDiamondBox1_FirstGet_" + std::to_string(serverUserId);
}

std::vector<DiamondBoxes::DropData> DiamondBoxes::Open(uint64_t serverUserId, int32_t singleDrop, bool rowFound,
                                                       const char* table, int32_t stage) {
  const std::string key = FirstGetKey(serverUserId);
  bool first = false;
  // The key's presence is the mark, not its value. It is set before the row check, so an opening
  // without a row counts as the first too.
  if (!PlayerPrefsEncrypt::HasKey(key)) {
    PlayerPrefsEncrypt::SetInt(key, 0);
    first = true;
  }
  if (!rowFound) {
    Zek::link::SdkManager::Bugly_Report("Drop_DropModel_Extra",
                                        std::string(table) + " has no row for stage " + std::to_string(stage));
    return {};
  }
  std::vector<DropData> roll = DropRolls::Instance().GetDropList(singleDrop);
  // The roll above is the first of the kFirstOpeningRolls, which leaves at most 99 more here.
  if (!first) return roll;
  // Bounded: a row that only yields weapons keeps its last roll.
  for (int i = 1; i < kFirstOpeningRolls && FirstIsWeapon(roll); ++i)
    roll = DropRolls::Instance().GetDropList(singleDrop);
  return roll;
}

std::vector<DiamondBoxes::DropData> DiamondBoxes::GetDiamondBoxNormal(uint64_t serverUserId, int32_t stage) {
  auto* model = LocalModelManager::Instance().Box_SilverNormalBox();
  const auto* row = model ? model->GetBeanById(stage) : nullptr;
  return Open(serverUserId, row ? row->SingleDrop : 0, row != nullptr, "Box_SilverNormalBox", stage);
}

std::vector<DiamondBoxes::DropData> DiamondBoxes::GetDiamondBoxLarge(uint64_t serverUserId, int32_t stage) {
  auto* model = LocalModelManager::Instance().Box_SilverBox();
  const auto* row = model ? model->GetBeanById(stage) : nullptr;
  return Open(serverUserId, row ? row->SingleDrop : 0, row != nullptr, "Box_SilverBox", stage);
}

void DiamondBoxes::GetDiamondBox_ExcuteOne(std::vector<DropData>& list, int32_t singleDrop, int32_t giftDrop) {
  // The single roll goes in first, so gifts can merge into its lines as well as into those already
  // in the list.
  std::vector<DropData> single = DropRolls::Instance().GetDropList(singleDrop);
  for (DropData& line : single) list.push_back(std::move(line));
  DropRolls::GetDiamondBox_ExcuteHave(list, DropRolls::Instance().GetDropList(giftDrop));
}

void DiamondBoxes::RandomList(std::vector<DropData>& list) {
  std::vector<DropData> others;
  // Walking from the back keeps the unvisited indexes right after an erase and collects the other
  // lines in reverse: equipment A, gold, equipment B, key ends as A and B shuffled, then key,
  // gold.
  for (size_t i = list.size(); i-- > 0;) {
    if (list[i].type != PropType::eEquip) {
      others.push_back(std::move(list[i]));
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  GameTools::RandomSort(list);
  for (DropData& line : others) list.push_back(std::move(line));
}

}  // namespace TableTool
