// The player's progress through the chapters and the challenge ladder, and
// the fixed plan of drop rows that decides a chapter's equipment drop.
// Layers are counted across all chapters. Parts of the main save file.
#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "save/LocalSaveBase.h"
#include "save/LocalSaveParts.h"

class LocalSaveParts::Stage : public LocalSaveBase {
 public:
  int32_t CurrentStage = 0;
  bool FirstIn = false;
  int32_t MaxLevel = 0;
  int32_t BoxLayerID = 0;
  bool bRefresh = false;
  int32_t CurrentSource = 0;
  int32_t CurrentDungeonDifficulty = 0;
  bool bNewBestLevel = false;  // not stored

  nlohmann::ordered_json ToJsonObject() const;
  void ToJson(nlohmann::ordered_json& out) const override { out = ToJsonObject(); }
  void FromJson(const nlohmann::json& j) override;

  void UpdateMaxLevel(int32_t layer);
  void InitMaxLevel(int32_t layer);
  // Overall layer -> chapter and layer within it; the last layer of a
  // chapter moves to the next chapter with layer 0.
  static void GetStageLayer(int32_t layer, int32_t& chapter, int32_t& inChapter);
  // The same, keeping the last layer of a chapter in that chapter.
  static void GetLayerBoxStageLayer(int32_t layer, int32_t& chapter, int32_t& inChapter);
  // Layers of chapters 1 .. c.
  static int32_t GetAllMaxLevel(int32_t c);

 protected:
  void OnRefresh() override;
};

class LocalSaveParts::ChallengeData : public LocalSaveBase {
 public:
  int32_t ChallengeID = 2101;
  bool bFirstIn = false;
  bool isinit = false;

  nlohmann::ordered_json ToJsonObject() const;
  void ToJson(nlohmann::ordered_json& out) const override { out = ToJsonObject(); }
  void FromJson(const nlohmann::json& j) override;
  void ChallengeSucceed();

 protected:
  void OnRefresh() override;
};

class LocalSaveParts::FakeStageDrop : public LocalSaveBase {
 public:
  int32_t stage = -1;
  int32_t count = 0;
  int32_t fakerid = -1;

  nlohmann::ordered_json ToJsonObject() const;
  void ToJson(nlohmann::ordered_json& out) const override { out = ToJsonObject(); }
  void FromJson(const nlohmann::json& j) override;
  // The equipment drop of the chapter being played; nothing when the
  // chapter has no scripted drop.
  std::optional<DropList> GetDropList();

 protected:
  void OnRefresh() override;
};
