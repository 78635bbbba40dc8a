// The card collection with its draw plan and draw cost: every card of the
// card table by id with its level (0 locked), the fixed plan of drop rows
// that decides the next card, and the draw counter that picks the cost row.
// All three belong to the main save file.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "save/LocalSaveParts.h"
#include "save/SaveJson.h"
#include "tables/generated/Skill_slotout.h"

class LocalSaveParts::CardOne {
 public:
  int32_t CardID = 0;
  int32_t level = 0;

  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("CardID", s.CardID);
    v("level", s.level);
  }
  CardOne() = default;
  CardOne(int32_t id, int32_t lv) : CardID(id), level(lv) {}
  bool Unlock() const { return level > 0; }
  // True for a card without a table row (nothing more to draw for it).
  bool IsMaxLevel() const;
  // The card's Skill_slotout row; null without one.
  const TableTool::Skill_slotout* data() const;
  // "Up_{name}" localised for the index-th base attribute.
  std::string GetTypeName(int32_t index) const;
  // The index-th attribute's value text after n levels: the base value,
  // grown by (n - 1) steps when n is above 0; a percentage as "v%".
  std::string GetAttribute(int32_t index, int32_t n) const;
  std::string GetCurrentAttribute(int32_t index) const { return GetAttribute(index, level - 1); }
  std::string GetNextAttribute(int32_t index) const { return GetAttribute(index, level); }
  // "12f" -> 0.012 in general number format; any other text unchanged.
  static std::string GetValue(const std::string& text);
  std::string ToString() const { return "ID:" + std::to_string(CardID); }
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
  bool IsEmpty() const { return mList.empty(); }
  int32_t GetCount() const { return static_cast<int32_t>(mList.size()); }
  const std::vector<CardOne>& GetCards() const { return mList; }
  bool HaveCard(int32_t cardId);
  // The card's position in collection order; 0 (reported) when not held.
  int32_t GetIndex(int32_t cardId) const;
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
