// The other parts of the main save, with the fields and defaults the main
// record gives them. Their own fields and operations come with the progress,
// card, stage, shop and timed-box parts of the save; until then each stores
// what is listed here and marks the main file on Refresh (ShopLocal only
// raises its own flag).
#pragma once

#include <cstdint>

#include "save/parts/MainFilePart.h"

class LocalSave::EditorInfo final : public MainFilePart<LocalSave::EditorInfo> {
 public:
  template <class Self, class Visit>
  static void Fields(Self&, Visit&) {}
};

class LocalSave::CardData final : public MainFilePart<LocalSave::CardData> {
 public:
  void Init() {}
  template <class Self, class Visit>
  static void Fields(Self&, Visit&) {}
};

class LocalSave::ChallengeData final : public MainFilePart<LocalSave::ChallengeData> {
 public:
  int32_t ChallengeID = 2101;
  bool isinit = false;
  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("ChallengeID", s.ChallengeID);
    v("isinit", s.isinit);
  }
};

class LocalSave::TimeBoxData final : public MainFilePart<LocalSave::TimeBoxData> {
 public:
  void Init() {}
  template <class Self, class Visit>
  static void Fields(Self&, Visit&) {}
};

class LocalSave::Stage final : public MainFilePart<LocalSave::Stage> {
 public:
  int32_t CurrentStage = 0;
  bool FirstIn = true;
  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("CurrentStage", s.CurrentStage);
    v("FirstIn", s.FirstIn);
  }
};

class LocalSave::AchieveData final : public MainFilePart<LocalSave::AchieveData> {
 public:
  void Init() {}
  template <class Self, class Visit>
  static void Fields(Self&, Visit&) {}
};

class LocalSave::MysticShopData final : public MainFilePart<LocalSave::MysticShopData> {
 public:
  template <class Self, class Visit>
  static void Fields(Self&, Visit&) {}
};

class LocalSave::LocalSaveExtra final : public MainFilePart<LocalSave::LocalSaveExtra> {
 public:
  void Init() {}
  template <class Self, class Visit>
  static void Fields(Self&, Visit&) {}
};

class LocalSave::FakeStageDrop final : public MainFilePart<LocalSave::FakeStageDrop> {
 public:
  int32_t stage = -1;
  int32_t fakerid = -1;
  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("stage", s.stage);
    v("fakerid", s.fakerid);
  }
};

class LocalSave::FakeCardCost final : public MainFilePart<LocalSave::FakeCardCost> {
 public:
  int32_t fakerid = 1;
  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("fakerid", s.fakerid);
  }
};

class LocalSave::ShopLocal final : public SavePart<LocalSave::ShopLocal> {
 public:
  bool bRefresh = false;  // not stored
  void Init() {}
  template <class Self, class Visit>
  static void Fields(Self&, Visit&) {}

 protected:
  void OnRefresh() override { bRefresh = true; }
};

class LocalSave::ActiveData final : public MainFilePart<LocalSave::ActiveData> {
 public:
  void Init() {}
  template <class Self, class Visit>
  static void Fields(Self&, Visit&) {}
};

class LocalSave::DropCard final : public MainFilePart<LocalSave::DropCard> {
 public:
  int32_t dropid = 1001;
  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("dropid", s.dropid);
  }
};

class LocalSave::PurchaseData final : public MainFilePart<LocalSave::PurchaseData> {
 public:
  template <class Self, class Visit>
  static void Fields(Self&, Visit&) {}
};

class LocalSave::HarvestData final : public MainFilePart<LocalSave::HarvestData> {
 public:
  void Init() {}
  template <class Self, class Visit>
  static void Fields(Self&, Visit&) {}
};

class LocalSave::GuideData final : public MainFilePart<LocalSave::GuideData> {
 public:
  template <class Self, class Visit>
  static void Fields(Self&, Visit&) {}
};

// The silver box's equipment drop position; never stored, but its saves mark
// the main file.
class LocalSave::BoxDropEquip final : public MainFilePart<LocalSave::BoxDropEquip> {
 public:
  int32_t stage = -1;
  int32_t count = 0;
  int32_t dropid = 0;
  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("stage", s.stage);
    v("count", s.count);
    v("dropid", s.dropid);
  }
};

// The equipment bag, stored in "localequip.txt"; its items come with the bag.
class LocalSave::EquipData final : public SavePart<LocalSave::EquipData> {
 public:
  template <class Self, class Visit>
  static void Fields(Self&, Visit&) {}

 protected:
  void OnRefresh() override { LocalSave::Instance().DoThreadSave(LocalSave::EThreadWriteType::eEquip); }
};
