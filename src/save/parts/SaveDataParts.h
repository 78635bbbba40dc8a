// The parts of the main save that hold only what the main record gives
// them so far: the editor settings, achievements, activity counts and
// purchases. Each marks the main file on Refresh.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "save/parts/MainFilePart.h"
#include "tables/generated/Achieve_Achieve.h"

// The editor's room selection: with a selected map every room uses it;
// queued layout ids serve the next rooms.
class LocalSave::EditorInfo final : public MainFilePart<LocalSave::EditorInfo> {
 public:
  static constexpr const char* kSaveName = "EditorInfo";
  int32_t selectedChapter = 0;
  std::string selectedMap;
  int32_t selectedRoom = 0;
  int32_t heroLevel = 0;
  std::vector<std::string> selectList;

  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("selectedChapter", s.selectedChapter);
    v("selectedMap", s.selectedMap);
    v("selectedRoom", s.selectedRoom);
    v("heroLevel", s.heroLevel);
    v("selectList", s.selectList);
  }
};

// One achievement's progress.
class LocalSave::AchieveDataOne {
 public:
  int32_t achieveid = 0;
  int32_t currentcount = 0;
  bool isgot = false;

  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("achieveid", s.achieveid);
    v("currentcount", s.currentcount);
    v("isgot", s.isgot);
  }
  // The achievement's table row; null without one.
  const TableTool::Achieve_Achieve* mData() const;
  // The target: the first condition argument; -1 (reported at every ask)
  // for a row without arguments, so such an achievement counts as finished.
  int32_t maxcount() const;
  bool isfinish() const { return currentcount >= maxcount(); }

 private:
  mutable int32_t _maxcount = -1;
};

class LocalSave::AchieveData final : public MainFilePart<LocalSave::AchieveData> {
 public:
  static constexpr const char* kSaveName = "AchieveData";
  std::vector<AchieveDataOne> list;  // stored by achievement id

  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("list", savejson::Keyed<&AchieveDataOne::achieveid>(s.list));
  }
  void Init() {}
  // The record of an id, made (and saved) when it has none.
  AchieveDataOne& InitID(int32_t id);
};

// The entries left of one group of the activity table.
struct LocalSave::ActiveOne {
  int32_t Index = 0;
  int32_t Count = 0;

  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("Index", s.Index);
    v("Count", s.Count);
  }
};

class LocalSave::ActiveData final : public MainFilePart<LocalSave::ActiveData> {
 public:
  static constexpr const char* kSaveName = "ActiveData";
  std::vector<ActiveOne> list;

  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("list", s.list);
  }
  // An empty list gets one entry per activity group with that group's
  // first number of entries.
  void Init();
};

// Purchase records as lower-case JSON texts.
class LocalSave::PurchaseData final : public MainFilePart<LocalSave::PurchaseData> {
 public:
  static constexpr const char* kSaveName = "PurchaseData";
  std::vector<std::string> mList;

  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("mList", s.mList);
  }
  void AddPurchase(const std::string& record);
  // Removes the first record whose "transactionid" is the id (lower case).
  void RemovePurchase(const std::string& transactionId);
  // Whether a record's "transactionid" is the id (lower case).
  bool HasPurchase(const std::string& transactionId) const;
};
