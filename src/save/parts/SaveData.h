// The main file's record ("localsave.txt"): the record's own parts (user,
// editor, achievements, activity, purchases) and, by reference, the save
// model's card, stage, box, shop and progress parts, which read and write
// their keys through LocalSaveParts::MainPartsToJson/FromJson. A record made
// without a save model owns a set of parts of its own (tools, tests), so a
// new record is complete. Reading fills the record in place; absent keys keep
// the constructed defaults.
#pragma once

#include <memory>

#include "save/boxes/TimeBoxData.h"
#include "save/cards/CardData.h"
#include "save/parts/SaveDataParts.h"
#include "save/parts/UserInfo.h"
#include "save/progress/HarvestData.h"
#include "save/stages/Stage.h"

class LocalSave::SaveData final : public LocalSaveBase {
 public:
  // A standalone record with its own parts.
  SaveData() : ownParts_(std::make_unique<LocalSaveParts>()), parts_(*ownParts_) {}
  // The record of a save model: its parts are the model's.
  explicit SaveData(LocalSaveParts& parts) : parts_(parts) {}

 private:
  std::unique_ptr<LocalSaveParts> ownParts_;
  LocalSaveParts& parts_;

 public:
  bool bInit = false;
  UserInfo userInfo;
  EditorInfo editorInfo;
  CardData& mCardData = *parts_.mCardData;
  ChallengeData& mChallengeData = *parts_.mChallengeData;
  TimeBoxData& mTimeBoxData = *parts_.mTimeBox;
  Stage& mStage = *parts_.mStage;
  AchieveData mAchieveData;
  TableTool::Shop_MysticShopModel::MysticShopData& mMysticShopData = parts_.mMysticShopData;
  LocalSaveExtra& mExtra = *parts_.SaveExtra;
  FakeStageDrop& mFakeStage = *parts_.mFakeStageDrop;
  FakeCardCost& mFakeCardCost = *parts_.mFakeCardCost;
  ShopLocal& mShopLocal = *parts_.mShop;
  ActiveData mActiveData;
  DropCard& mDropCard = *parts_.mBoxDropCard;
  PurchaseData mPurchase;
  HarvestData& mHarvest = *parts_.mHarvest;
  GuideData& mGuideData = *parts_.mGuideData;

  void ToJson(nlohmann::ordered_json& out) const override {
    // The record's key order; the parts' keys are filled in place below.
    static constexpr const char* kKeys[] = {
        "bInit",      "userInfo",     "editorInfo",      "mCardData", "mChallengeData", "mTimeBoxData",
        "mStage",     "mAchieveData", "mMysticShopData", "mExtra",    "mFakeStage",     "mFakeCardCost",
        "mShopLocal", "mActiveData",  "mDropCard",       "mPurchase", "mHarvest",       "mGuideData"};
    for (const char* key : kKeys) out[key] = nullptr;
    savejson::Writer writer{out};
    OwnFields(*this, writer);
    parts_.MainPartsToJson(out);
  }
  // A main record without its user record would start the player afresh:
  // such a file is no save of this game's writer and is not taken.
  static bool Usable(const nlohmann::json& in) {
    const auto it = in.find("userInfo");
    return it != in.end() && it->is_object();
  }
  void FromJson(const nlohmann::json& in) override {
    savejson::ReadPart("SaveData", in, [this](savejson::Reader& reader) {
      OwnFields(*this, reader);
      parts_.MainPartsFromJson(reader);
    });
  }

 protected:
  void OnRefresh() override { LocalSave::Instance().DoThreadSave(LocalSave::EThreadWriteType::eLocal); }

 private:
  template <class Self, class Visit>
  static void OwnFields(Self& s, Visit& v) {
    v("bInit", s.bInit);
    v("userInfo", s.userInfo);
    v("editorInfo", s.editorInfo);
    v("mAchieveData", s.mAchieveData);
    v("mActiveData", s.mActiveData);
    v("mPurchase", s.mPurchase);
  }
};
