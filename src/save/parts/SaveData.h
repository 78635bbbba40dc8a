// The main file's record ("localsave.txt"): every part of the main save,
// each made by its own constructor, so a new record is complete. Reading
// fills a freshly constructed record; absent keys keep these defaults.
#pragma once

#include "save/parts/SaveDataParts.h"
#include "save/parts/UserInfo.h"

class LocalSave::SaveData final : public SavePart<LocalSave::SaveData> {
 public:
  bool bInit = false;
  UserInfo userInfo;
  EditorInfo editorInfo;
  CardData mCardData;
  ChallengeData mChallengeData;
  TimeBoxData mTimeBoxData;
  Stage mStage;
  AchieveData mAchieveData;
  MysticShopData mMysticShopData;
  LocalSaveExtra mExtra;
  FakeStageDrop mFakeStage;
  FakeCardCost mFakeCardCost;
  ShopLocal mShopLocal;
  ActiveData mActiveData;
  DropCard mDropCard;
  PurchaseData mPurchase;
  HarvestData mHarvest;
  GuideData mGuideData;

  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("bInit", s.bInit);
    v("userInfo", s.userInfo);
    v("editorInfo", s.editorInfo);
    v("mCardData", s.mCardData);
    v("mChallengeData", s.mChallengeData);
    v("mTimeBoxData", s.mTimeBoxData);
    v("mStage", s.mStage);
    v("mAchieveData", s.mAchieveData);
    v("mMysticShopData", s.mMysticShopData);
    v("mExtra", s.mExtra);
    v("mFakeStage", s.mFakeStage);
    v("mFakeCardCost", s.mFakeCardCost);
    v("mShopLocal", s.mShopLocal);
    v("mActiveData", s.mActiveData);
    v("mDropCard", s.mDropCard);
    v("mPurchase", s.mPurchase);
    v("mHarvest", s.mHarvest);
    v("mGuideData", s.mGuideData);
  }

 protected:
  void OnRefresh() override { LocalSave::Instance().DoThreadSave(LocalSave::EThreadWriteType::eLocal); }
};
