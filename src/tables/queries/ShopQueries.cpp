/*
 * Serves three shop tables: how many chapter chests can be opened, the gold price for a level, and
 * when a mystic shop appears and of which type. The chest methods rely on row ids that run from 1
 * without a gap. The gold lookup is a halving search over rows sorted by Level. For the mystic
 * shop, Init must run first, since it fills the tables and stores the saved chance that RandomShop
 * and AddRatio change.
 */
#include <algorithm>
#include <climits>
#include <string>

#include "framework/links/GameLogic.h"
#include "tables/Box_ChapterBoxModel.h"
#include "tables/QueryTables.h"
#include "tables/Shop_GoldModel.h"
#include "tables/Shop_MysticShopModel.h"
#include "tables/TableReport.h"
#include "tables/generated/Shop_MysticShopShowModel.h"
#include "tables/queries/DropRolls.h"

namespace TableTool {

// ---- Chapter chests ----------------------------------------------------

Box_ChapterBoxModel::Box_ChapterBoxModel() { Initialise(); }

// Counts up from id 1 to the first missing id, so rows after a gap are not seen. The result is
// kept, except that an empty table leaves 0 and is looked at again on the next call.
void Box_ChapterBoxModel::EnsureMaxID() {
  if (mMaxID != 0) return;
  int32_t id = 1;
  while (GetBeanById(id)) ++id;
  mMaxID = id - 1;
}

// The number of chests whose Chapter has been reached, less those opened; it relies on Chapter
// rising with the id. With chapters 2, 4 and 6, being at chapter 5 with one opened stops at k = 2
// and gives 1. The result is negative when opened is larger than the number reached, which
// GetOpenCount raises to 0.
int32_t Box_ChapterBoxModel::GetOpenCountRaw(int32_t chapter, int32_t opened) {
  EnsureMaxID();
  if (mMaxID == 0) return 0;
  // Rows 1 to mMaxID are known to exist once mMaxID is not 0, so the lookups from here on need no
  // null test.
  if (chapter < GetBeanById(1)->Chapter) return 0;
  if (chapter >= GetBeanById(mMaxID)->Chapter) return mMaxID - opened;
  for (int32_t k = 1; k < mMaxID; ++k)
    if (GetBeanById(k)->Chapter <= chapter && chapter < GetBeanById(k + 1)->Chapter) return k - opened;
  return 0;
}

int32_t Box_ChapterBoxModel::GetOpenCount(int32_t chapter, int32_t opened) {
  return std::max(0, GetOpenCountRaw(chapter, opened));
}

std::vector<const Box_ChapterBox*> Box_ChapterBoxModel::GetCurrentList() {
  EnsureMaxID();
  std::vector<const Box_ChapterBox*> list;
  // Starts at 0 because EnsureMaxID never looks at that id; a row 0 is listed if there is one.
  for (int32_t id = 0; id <= mMaxID; ++id)
    if (const Box_ChapterBox* row = GetBeanById(id)) list.push_back(row);
  return list;
}

int32_t Box_ChapterBoxModel::GetNextLevel(int32_t id) const {
  const Box_ChapterBox* row = GetBeanById(id);
  // A missing row gives the largest value, which no chapter can exceed.
  return row ? row->Chapter : INT32_MAX;
}

const Box_ChapterBox* Box_ChapterBoxModel::GetNext(int32_t id) const { return GetBeanById(id + 1); }

std::vector<Drop_DropModel::DropData> Box_ChapterBoxModel::GetDrops(int32_t id) const {
  const Box_ChapterBox* row = GetBeanById(id);
  if (row == nullptr) {
    Zek::link::SdkManager::Bugly_Report("Box_ChapterBoxModel", "GetDrops id[" + std::to_string(id) + "] is invalid.");
    return {};
  }
  return DropRolls::GetDropDatas(row->Reward);
}

// ---- Gold per diamond --------------------------------------------------

Shop_GoldModel::Shop_GoldModel() { Initialise(); }

// Finds the Price of the last row whose Level is not above the given one; rows must be sorted by
// Level. With levels 1, 5, 10 and 20 and a level of 7, the range 0..3 becomes 1..3, then 1..1, and
// row 1 is taken. A level below the first row gets the first row's price.
int32_t Shop_GoldModel::GetGold(const BeanList& rows, int32_t level, int32_t s, int32_t e) const {
  while (s != e) {
    // Two rows are settled here because the midpoint would equal s, and setting s to it would loop
    // forever.
    if (e - s == 1) return rows[static_cast<size_t>(rows[static_cast<size_t>(e)]->Level <= level ? e : s)]->Price;
    const int32_t m = s + (e - s) / 2;
    if (level < rows[static_cast<size_t>(m)]->Level)
      e = m - 1;
    else
      s = m;
  }
  return rows[static_cast<size_t>(s)]->Price;
}

int32_t Shop_GoldModel::GetDiamond2Gold(int32_t maxLevel) const {
  const auto& rows = GetAllBeans();
  if (rows.empty()) {
    TableReport::Bugly_Report("Shop_GoldModel_Extra", "GetDiamond2Gold Shop_Gold is empty.", "");
    return 0;
  }
  return GetGold(rows, maxLevel, 0, static_cast<int32_t>(rows.size()) - 1);
}

// ---- Mystic shop -------------------------------------------------------

namespace {
void ReportMystic(const std::string& message) { TableReport::Bugly_Report("Shop_MysticShopModel_Extra", message, ""); }
}  // namespace

// A row joins one weighted table per position: positions 1 and 3 with ShopType 2 put it in
// mList[1][2] and mList[3][2].
void Shop_MysticShopModel::ShopData::Add(const Shop_MysticShop& row) {
  for (int32_t position : row.Position) mList[position][row.ShopType].Add(row.ID, row.Weights);
}

std::vector<int32_t> Shop_MysticShopModel::ShopData::GetList(int32_t) const { return {}; }

std::string Shop_MysticShopModel::ShopData::ToString() const {
  std::string text;
  for (size_t p = 1; p <= mList.size(); ++p) {
    std::string inner;
    auto it = mList.find(static_cast<int32_t>(p));
    if (it != mList.end())
      for (const auto& [kind, table] : it->second) inner += std::to_string(kind) + ":" + table.ToString();
    text += "Pos:" + std::to_string(p) + " : " + inner + "\n";
  }
  return text;
}

Shop_MysticShopModel::Shop_MysticShopModel() { Initialise(); }

// Keeps the pointer to the saved chance without owning it, so that object must outlive its use
// here. A row with several stages is added to the data of each.
void Shop_MysticShopModel::Init(MysticShopData* saved) {
  mMysticShopData = saved;
  for (const auto& row : GetAllBeans()) {
    for (int32_t stage : row->Stage) {
      ShopData& data = mEquipList[stage];
      data.stageid = stage;
      data.Add(*row);
    }
  }
  for (const auto& show : QueryTables::Get().Shop_MysticShopShow()->GetAllBeans()) {
    Zek::Util::WeightRandom kinds;
    // Keys start at 1 because they are the shop types themselves: the first probability belongs to
    // type 1, as GetSellCount expects.
    for (size_t k = 0; k < show->ShopTypeProb.size(); ++k)
      kinds.Add(static_cast<int32_t>(k + 1), show->ShopTypeProb[k]);
    mCountList[show->ID] = kinds;
  }
}

// Gives 1 when a shop appears and 0 otherwise. Each early return comes before the draw, so a room
// that cannot hold a shop leaves the saved chance as it was.
int32_t Shop_MysticShopModel::RandomShop(int32_t stage, int32_t roomId, int32_t roomType) {
  if (roomType == 3) return 0;
  const Shop_MysticShopShow* show = QueryTables::Get().Shop_MysticShopShow()->GetBeanById(stage);
  if (!show) {
    ReportMystic("RandomShop stage:[" + std::to_string(stage) + "] is not in Shop_MysticShopShow.xls");
    return 0;
  }
  if (show->ShowRoom.size() != 2) {
    ReportMystic("RandomShop stage:[" + std::to_string(stage) + "].ShowRoom.Length[" +
                 std::to_string(show->ShowRoom.size()) + "] != 2");
    return 0;
  }
  // ShowRoom holds the first and last allowed room, both included. Room 0 is refused even if the
  // range covers it.
  if (roomId == 0 || roomId < show->ShowRoom[0] || roomId > show->ShowRoom[1]) return 0;
  if (!mMysticShopData) return 0;  // Init not run: no saved chance to draw against
  if (mMysticShopData->stage != stage) mMysticShopData->Reset(stage, show->ShowProb);
  // The draw is one of 0 to 9999, so a rate of 500 wins in 500 of 10000 cases, or 5%.
  if (Zek::link::GameLogic::Random(0, 10000) < mMysticShopData->rate) {
    mMysticShopData->ResetRate(show->ShowProb);
    return 1;
  }
  mMysticShopData->AddRate(show->AddProb);
  return 0;
}

void Shop_MysticShopModel::AddRatio(int32_t stage) {
  const Shop_MysticShopShow* show = QueryTables::Get().Shop_MysticShopShow()->GetBeanById(stage);
  if (!show) {
    ReportMystic("RandomShop stage:[" + std::to_string(stage) + "] is not in Shop_MysticShopShow.xls");
    return;
  }
  if (mMysticShopData) mMysticShopData->AddRate(show->AddProb);
}

// Draws with the weights Init stored for this chapter. The 0 for an unknown chapter is not a shop
// type, and GetSellCount would report it as well.
int32_t Shop_MysticShopModel::GetRandomShopType(int32_t chapter) {
  auto it = mCountList.find(chapter);
  if (it == mCountList.end()) {
    ReportMystic("stage " + std::to_string(chapter) + " is not in mCountList!");
    return 0;
  }
  return it->second.GetRandom();
}

int32_t Shop_MysticShopModel::GetSellCount(int32_t shopType) {
  static const std::map<int32_t, int32_t> mSellCounts{{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}};
  auto it = mSellCounts.find(shopType);
  if (it == mSellCounts.end()) {
    ReportMystic("the shoptype:" + std::to_string(shopType) + " is not in mSellCounts!");
    return 0;
  }
  return it->second;
}

std::vector<int32_t> Shop_MysticShopModel::GetListByStage(int32_t stage, int32_t shopType) const {
  auto it = mEquipList.find(stage);
  if (it == mEquipList.end()) {
    ReportMystic("GetListByStage[" + std::to_string(stage) + "] is not in mList.");
    return {};
  }
  return it->second.GetList(shopType);
}

}  // namespace TableTool
