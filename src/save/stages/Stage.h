// The player's progress through the chapters and the challenge ladder, and
// the fixed plan of drop rows that decides a chapter's equipment drop.
// Layers are counted across all chapters. Parts of the main save file.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "save/LocalSaveParts.h"
#include "save/SaveJson.h"

class LocalSaveParts::Stage : public SavePart<LocalSaveParts::Stage> {
 public:
  static constexpr const char* kSaveName = "Stage";
  int32_t CurrentStage = 0;
  bool FirstIn = false;
  int32_t MaxLevel = 0;
  int32_t BoxLayerID = 0;
  bool bRefresh = false;
  int32_t CurrentSource = 0;
  int32_t CurrentDungeonDifficulty = 0;
  bool bNewBestLevel = false;  // not stored

  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("CurrentStage", s.CurrentStage);
    v("FirstIn", s.FirstIn);
    v("MaxLevel", s.MaxLevel);
    v("BoxLayerID", s.BoxLayerID);
    v("bRefresh", s.bRefresh);
    v("CurrentSource", s.CurrentSource);
    v("CurrentDungeonDifficulty", s.CurrentDungeonDifficulty);
  }

  void UpdateMaxLevel(int32_t layer);
  void InitMaxLevel(int32_t layer);
  // Overall layer -> chapter and layer within it; the last layer of a
  // chapter moves to the next chapter with layer 0.
  static void GetStageLayer(int32_t layer, int32_t& chapter, int32_t& inChapter);
  // The same, keeping the last layer of a chapter in that chapter.
  static void GetLayerBoxStageLayer(int32_t layer, int32_t& chapter, int32_t& inChapter);
  // Layers of chapters 1 .. c.
  static int32_t GetAllMaxLevel(int32_t c);
  // The best layer's layer within its chapter.
  int32_t GetCurrentMaxLevel() const;
  // A layer box was claimed: the next one, saved.
  void GetStageBoxEnd();
  std::string ToString() const;

 protected:
  void OnRefresh() override;
};

class LocalSaveParts::ChallengeData : public SavePart<LocalSaveParts::ChallengeData> {
 public:
  static constexpr const char* kSaveName = "ChallengeData";
  int32_t ChallengeID = 2101;
  bool bFirstIn = false;
  bool isinit = false;

  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("ChallengeID", s.ChallengeID);
    v("bFirstIn", s.bFirstIn);
    v("isinit", s.isinit);
  }

  void ChallengeSucceed();

 protected:
  void OnRefresh() override;
};

class LocalSaveParts::FakeStageDrop : public SavePart<LocalSaveParts::FakeStageDrop> {
 public:
  static constexpr const char* kSaveName = "FakeStageDrop";
  int32_t stage = -1;
  int32_t count = 0;
  int32_t fakerid = -1;

  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("stage", s.stage);
    v("count", s.count);
    v("fakerid", s.fakerid);
  }

  // The equipment drop of `chapter`, the chapter being played; nothing when
  // the chapter has no scripted drop.
  std::optional<DropList> GetDropList(int32_t chapter);
  // A new chapter restarts the plan at its first row.
  void UpdateStage(int32_t chapter, int32_t planRow);

 protected:
  void OnRefresh() override;
};
