// The mystic shop: whether a room of a run offers it (a saved chance that
// grows with every eligible room without an offer and falls back when one
// is made), which kind it is and how many products each kind sells.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/util/WeightRandom.h"
#include "tables/generated/Shop_MysticShopModelBase.h"

namespace TableTool {

class Shop_MysticShopModel final : public Shop_MysticShopModelBase {
 public:
  // The saved offer chance, a part of the main save file: the stage it
  // belongs to and the chance out of 10000. Every change asks `onRefresh`
  // to mark the main file (the save wires it).
  struct MysticShopData {
    int32_t stage = 1;
    int32_t rate = 0;
    std::function<void()> onRefresh;

    void Refresh() {
      if (onRefresh) onRefresh();
    }
    void Reset(int32_t s, int32_t r) {
      stage = s;
      rate = r;
      Refresh();
    }
    void ResetRate(int32_t r) {
      rate = r;
      Refresh();
    }
    void AddRate(int32_t amount) {
      rate += amount;
      Refresh();
    }
  };

  // The products of one stage: position -> shop kind -> weighted product ids.
  struct ShopData {
    int32_t stageid = 0;
    std::map<int32_t, std::map<int32_t, Zek::Util::WeightRandom>> mList;

    void Add(const Shop_MysticShop& row);
    // Always empty: what a stage's product list holds is not settled yet.
    std::vector<int32_t> GetList(int32_t shopType) const;
    std::string ToString() const;
  };

  Shop_MysticShopModel();

  // Builds the product and kind tables and takes the saved chance (owned by
  // the save; must outlive the model's use).
  void Init(MysticShopData* saved);
  // 1 when a mystic shop is offered in this room, else 0. Room type 3 (a
  // boss room) never has one.
  int32_t RandomShop(int32_t stage, int32_t roomId, int32_t roomType);
  void AddRatio(int32_t stage);
  // A kind drawn for the run's chapter; 0 with a report when it has none.
  int32_t GetRandomShopType(int32_t chapter);
  static int32_t GetSellCount(int32_t shopType);
  std::vector<int32_t> GetListByStage(int32_t stage, int32_t shopType) const;

 private:
  std::map<int32_t, ShopData> mEquipList;
  std::map<int32_t, Zek::Util::WeightRandom> mCountList;
  MysticShopData* mMysticShopData = nullptr;
};

}  // namespace TableTool
