// The two diamond boxes whose free openings regenerate over time (large
// 1023, normal 1026): per box the openings held, the most it can hold and
// the time stamp from which the next one regenerates. Part of the main
// save file. Time stamps are UTC seconds, so the counts do not depend on
// the device's time zone.
#pragma once

#include <cstdint>
#include <map>

#include <nlohmann/json.hpp>

#include "save/LocalSaveParts.h"
#include "save/SaveJson.h"

class LocalSaveParts::TimeBoxData : public SavePart<LocalSaveParts::TimeBoxData> {
 public:
  static constexpr const char* kSaveName = "TimeBoxData";
  enum TimeBoxType : int32_t { BoxChoose_DiamondLarge = 1023, BoxChoose_DiamondNormal = 1026 };
  struct TimeBoxOne {
    int32_t maxcount = 1;
    int32_t count = 1;
    int64_t time = 0;

    template <class Self, class Visit>
    static void Fields(Self& s, Visit& v) {
      v("maxcount", s.maxcount);
      v("count", s.count);
      v("time", s.time);
    }
    bool IsMax() const { return count >= maxcount; }
    void UpdateCount(int32_t change, bool over);
    void SetCount(int32_t c) { count = c; }
  };

  std::map<int32_t, TimeBoxOne> list;  // stored by the box's name

  static const char* TypeName(int32_t type);

  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    static const std::vector<std::pair<int32_t, const char*>> kNames = {
        {BoxChoose_DiamondLarge, TypeName(BoxChoose_DiamondLarge)},
        {BoxChoose_DiamondNormal, TypeName(BoxChoose_DiamondNormal)}};
    v("list", savejson::Named(s.list, kNames));
  }

  void Init();
  TimeBoxOne* Get(int32_t type);
  const TimeBoxOne* Get(int32_t type) const;
  void SetTime(int32_t type, int64_t time);
  void SetCount(int32_t type, int32_t count);
  void UpdateCount(int32_t type, int32_t change, bool over);
  // The shop's red mark follows the diamond boxes' counts.
  void UpdateRedNode(int32_t type);

 protected:
  void OnRefresh() override;
};

// Sizes the shop's gold packs by hours of idle harvest; stores nothing.
class LocalSaveParts::ShopLocal : public LocalSaveBase {
 public:
  static constexpr int32_t mTimes[3] = {8, 24, 72};
  bool bRefresh = true;
  // The save model whose harvest card sizes the packs; null alone. Kept
  // when the part is given new values in place.
  LocalSaveParts* owner = nullptr;
  ShopLocal() = default;
  ShopLocal(const ShopLocal&) = default;
  ShopLocal& operator=(const ShopLocal& other) {
    if (this == &other) return *this;
    bRefresh = other.bRefresh;
    return *this;
  }
  void ToJson(nlohmann::ordered_json& out) const override { out = nlohmann::ordered_json::object(); }
  void FromJson(const nlohmann::json&) override {}
  void Init() { bRefresh = true; }
  static int32_t get_gold_time(int32_t index);
  // Harvest gold per minute x hours x 60, in 64 bits; 0 outside 0 .. 2.
  int64_t get_buy_golds(int32_t index) const;

 protected:
  void OnRefresh() override { bRefresh = true; }
};
