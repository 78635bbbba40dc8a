// The idle harvest: gold and upgrade materials gathered per minute since
// the harvest started, up to the configured longest harvest, and the
// per-layer, guide and drop counters kept beside the chapter.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/util/WeightRandom.h"
#include "platform/core/MathTypes.h"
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
  void AddGold(int32_t add);
  void AddItem(const DropData& entry);
  // Gold first (when above 0), then every item with a count above 0.
  DropList GetList() const;
  // The gathered gold to the wallet, then Clear and the harvest notice.
  void Get_to_pack();
  void Clear();
  // Clear, then both clocks at now (not saved by itself).
  void Unlock();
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
  // The run ends (RunEnd::run) whose gold this file holds, while the run
  // snapshot still lists them.
  std::vector<std::string> paidRunEnds;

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
    v("paidRunEnds", s.paidRunEnds);
  }

  // Last start-up step: a player who has reached any layer is past the
  // battle guide.
  void Init();
  void InitData(int32_t chapter, int32_t layer);
  void AddLayerCount(int32_t chapter, int32_t layer);
  int32_t GetLayerCount(int32_t chapter, int32_t layer);
  // Tries of layer 1, 0 without an entry.
  int32_t GetLayerOneTryCount() const;
  void AddEquipAllLayer();
  // Equipment may drop: enough card draws, more than one wearable item, a
  // chapter past the first, or else enough layers for the equipment guide.
  bool Get_Equip_Drop() const;
  // Materials may drop: equipment may, and enough card draws.
  bool Get_EquipExp_Drop() const;
  void SetGuideBattleProcess(int32_t value);
  void SetEquipDropRate(int64_t value);
  void InitTransID(uint32_t id);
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

 private:
  bool mCtrl = false;

 public:
  static constexpr uint16_t GAME_SYSTEM_DIAMONDBOX = 1;
  // Only the next step of the diamond-box guide is taken.
  void SetIndex(int32_t step);
  // Shows the guide mask on the rectangle and answers true when the step is
  // the current one, 0 or 1, and the normal box has a free opening.
  bool CheckDiamondBox(const engine::Rect& rect, int32_t step);
  void create_mask(const engine::Rect& rect);
  void remove();
  bool is_system_open(int32_t bit) const;
  void system_open(int32_t bit);
  void SetGameSystemMask(int64_t mask);
  // The first opening of the diamond-box system: its bit, both box clocks
  // restarted, and the server told.
  void check_diamondbox_first_open();
  void send_system_open(int32_t bit, std::function<void(bool)> callback);
  // The guide mask view is shown.
  bool HasMask() const { return mCtrl; }

 protected:
  void OnRefresh() override;
};
