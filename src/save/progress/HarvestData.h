// The idle harvest: gold and upgrade materials gathered per minute since
// the harvest started, up to the configured longest harvest, and the
// per-layer, guide and drop counters kept beside the chapter.
#pragma once

#include <cstdint>
#include <map>

#include <nlohmann/json.hpp>

#include "framework/util/WeightRandom.h"
#include "save/LocalSaveParts.h"
#include "save/SaveJson.h"

// A harvest item as stored: its kind, id, count and unique id.
template <>
struct savejson::FieldsOf<LocalSaveParts::DropData> {
  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("type", s.type);
    v("id", s.id);
    v("count", s.count);
    v("uniqueid", s.uniqueId);
  }
};

class LocalSaveParts::HarvestData : public SavePart<LocalSaveParts::HarvestData> {
 public:
  static constexpr const char* kSaveName = "HarvestData";
  int64_t beforeexcutetime = -1;
  int64_t startservertime = 0;
  int32_t gold = 0;
  std::map<int32_t, DropData> mItems;  // by the item's id

  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("beforeexcutetime", s.beforeexcutetime);
    v("startservertime", s.startservertime);
    v("gold", s.gold);
    v("mItems", s.mItems);
  }

  // Item weights and the longest harvest (configuration 140, days), the
  // seconds computed in 64 bits.
  void Init();
  bool is_available() const;
  int64_t get_harvest_time() const;
  bool get_can_reward() const;
  int64_t get_current_refresh_minutes();
  bool refresh_rewards();
  void AddItem(const DropData& entry);
  void Clear();
  void init_last_time(int64_t time);
  int64_t mMaxTime = 0;

 protected:
  void OnRefresh() override;

 private:
  Zek::Util::WeightRandom mEquipExpWeight;
};

class LocalSaveParts::LocalSaveExtra : public SavePart<LocalSaveParts::LocalSaveExtra> {
 public:
  static constexpr const char* kSaveName = "LocalSaveExtra";
  int32_t stage = 1;
  std::map<int32_t, int32_t> list;
  int32_t overopencount = 0;
  int32_t battleinmode = 1001;
  int32_t guideequipalllayer = 0;
  int32_t guidebattleProcess = 0;
  int64_t EquipDropRate = 0;
  uint32_t mTransID = 0;
  int32_t chapterTryCount = 0;

  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("stage", s.stage);
    v("list", s.list);
    v("overopencount", s.overopencount);
    v("battleinmode", s.battleinmode);
    v("guideequipalllayer", s.guideequipalllayer);
    v("guidebattleProcess", s.guidebattleProcess);
    v("EquipDropRate", s.EquipDropRate);
    v("mTransID", s.mTransID);
    v("chapterTryCount", s.chapterTryCount);
  }

  // Last start-up step: a player who has reached any layer is past the
  // battle guide.
  void Init();
  void InitData(int32_t chapter, int32_t layer);
  void AddLayerCount(int32_t chapter, int32_t layer);
  int32_t GetLayerCount(int32_t chapter, int32_t layer);
  uint32_t GetTransID();

 protected:
  void OnRefresh() override;
};

class LocalSaveParts::GuideData : public SavePart<LocalSaveParts::GuideData> {
 public:
  static constexpr const char* kSaveName = "GuideData";
  int32_t mDiamondBox = 0;
  int64_t mGameSystemMask = 0;

  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("mDiamondBox", s.mDiamondBox);
    v("mGameSystemMask", s.mGameSystemMask);
  }
  bool is_system_open(int32_t bit) const;

 protected:
  void OnRefresh() override;
};
