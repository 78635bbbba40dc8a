// The card collection with its draw plan and draw cost: every card of the
// card table by id with its level (0 locked), the fixed plan of drop rows
// that decides the next card, and the draw counter that picks the cost row.
// All three belong to the main save file.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "save/LocalSaveParts.h"
#include "save/SaveJson.h"

class LocalSaveParts::CardOne {
 public:
  int32_t CardID = 0;
  int32_t level = 0;

  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("CardID", s.CardID);
    v("level", s.level);
  }
  bool Unlock() const { return level > 0; }
  // True for a card without a table row (nothing more to draw for it).
  bool IsMaxLevel() const;
};

class LocalSaveParts::CardData : public SavePart<LocalSaveParts::CardData> {
 public:
  static constexpr const char* kSaveName = "CardData";
  std::vector<CardOne> mList;  // collection order, stored by card id

  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("mList", savejson::Keyed<&CardOne::CardID>(s.mList));
  }
  // Raised after every AddOne.
  static inline std::function<void()> CardUpdateEvent;

  // Fills an empty collection from the card table (groups above 100).
  void Init();
  CardOne* AddOne(int32_t cardId);
  void SetOne(int32_t cardId, int32_t level);
  CardOne* GetCardByID(int32_t cardId);
  bool GetAllMax() const;
  void Clear();

 protected:
  void OnRefresh() override;
};

class LocalSaveParts::DropCard : public SavePart<LocalSaveParts::DropCard> {
 public:
  static constexpr const char* kSaveName = "DropCard";
  static constexpr int32_t kFirstRow = 1001;
  // Re-rolls of one row that all name a card at its limit before the plan
  // gives up for this draw.
  static constexpr int32_t kMaxRerolls = 100;
  int32_t count = 0;
  int32_t dropid = kFirstRow;

  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("count", s.count);
    v("dropid", s.dropid);
  }

  // The next card of the plan without counting it; nothing when the row
  // yields nothing or only cards at their limit.
  std::optional<DropData> GetRandom(CardData& cards) const;
  void GetSucceed();
  // Rebuilds the plan's position from a number of draws made.
  void InitCount(int32_t draws);

 protected:
  void OnRefresh() override;
};

class LocalSaveParts::FakeCardCost : public SavePart<LocalSaveParts::FakeCardCost> {
 public:
  static constexpr const char* kSaveName = "FakeCardCost";
  int32_t count = 0;
  int32_t fakerid = 1;

  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("count", s.count);
    v("fakerid", s.fakerid);
  }

  void AddCount();
  void InitCount(int32_t value);
  int32_t GetCost() const;
  int32_t GetNeedLevel() const;

 protected:
  void OnRefresh() override;
};
