// The equipment merge window (window 31): the player picks a main item from
// the list of items that have a next quality, then taps further copies of
// exactly that item into the free slots of the slot row; with every slot
// filled the merge button sends one merge request. A successful reply
// raises the main item one quality, removes the copies and gives back what
// their levels cost, all at once, then the result window shows the merge.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/clocks/SequencePool.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "save/LocalSave.h"
#include "save/equip/EquipOne.h"
#include "save/net/NetResponse.h"
#include "save/protocol/ProtocolRequests.h"
#include "ui/mvc/Proxy.h"
#include "ui/widgets/InfinityBase.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine
class ButtonCtrl;
class EquipOneCtrl;
class EquipCombineChooseOne;
class EquipCombineParent;

class EquipCombineProxy : public Proxy {
 public:
  static constexpr const char* NAME = "EquipCombineProxy";
  struct Transfer {
    std::function<void()> onClose;
  };
  explicit EquipCombineProxy(Transfer t) : Proxy(NAME, std::move(t)) {}
};

class EquipCombineMediator : public MediatorBase {
 public:
  EquipCombineMediator() : MediatorBase("EquipCombineUIPanel") {}
};

// One cell of the candidate list.
class EquipCombineOne : public engine::Component {
 public:
  static constexpr const char* kTemplate = "UIPanel/CharUI/EquipCombineOne";
  void Awake() override;
  void Init(int32_t index, const LocalSave::EquipOne& item);
  void SetChoose(EquipCombineChooseOne* slot);
  void SetLock(bool lock);
  // The candidate wiggle: the item pulses while it may be placed.
  void PlayAni(bool play);
  void SetButtonEnable(bool enable);

  ButtonCtrl* mButton = nullptr;
  engine::GameObject* equiparent = nullptr;
  engine::GameObject* mLock = nullptr;
  engine::GameObject* mChoose_First = nullptr;
  engine::GameObject* mChoose_Second = nullptr;
  std::function<void(EquipCombineOne*)> OnButtonClick;
  EquipOneCtrl* mEquip = nullptr;
  EquipCombineChooseOne* mChoose = nullptr;
  int32_t mIndex = -1;
  LocalSave::EquipOne mData;
  bool wiggling = false;
  bool locked = false;
};

// The recycling grid of the window's list cells.
class EquipCombineInfinity : public InfinityBase<EquipCombineOne> {};

// One slot of the slot row: grey while empty, the placed copy's item once
// filled.
class EquipCombineChooseOne : public engine::Component {
 public:
  static constexpr const char* kTemplate = "UIPanel/CharUI/EquipCombineChoose";
  void Awake() override;
  void Init(int32_t index, const LocalSave::EquipOne& item);
  void ShowMask(bool show);
  void Set_Choose_Equip(EquipCombineOne* cell);
  void Clear();

  ButtonCtrl* mButton = nullptr;
  engine::GameObject* child = nullptr;
  engine::GameObject* mMask = nullptr;
  std::function<void(EquipCombineChooseOne*)> OnButtonClick;
  bool bMask = false;
  EquipOneCtrl* mEquip = nullptr;
  EquipCombineOne* mEquipChoose = nullptr;
  LocalSave::EquipOne mEquipData;
  int32_t mIndex = -1;
};

class EquipCombineUICtrl : public MediatorCtrlBase {
 public:
  static constexpr int32_t LineCount = 5;
  static constexpr float height = 140, BottomHeight = 200;
  static constexpr int32_t kAttempts = 3, kSpacing = 10;
  static constexpr float kFlySeconds = 0.3f;

  // A merge request goes out with kAttempts attempts kSpacing seconds apart
  // (NetManager::SendConfirmed).

  // Registers the record and opens window 31.
  static void Show(std::function<void()> onClose);

  // Set-up runs once: the window system calls it at every open and close.
  bool mSetUp = false;
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void InitUI();
  void set_guide_info(int32_t state);
  void OnClickOne(EquipCombineOne* cell);
  void OnCombineDown(EquipCombineChooseOne* slot);
  void OnClickCombine();
  // Draws list cell `cell` for item `index` (the grid's callback).
  void UpdateChildCallBack(int32_t index, EquipCombineOne* cell);
  // The merge reply (main thread).
  void OnCombineReply(Zek::Net::NetResponse& response, const std::vector<std::string>& uniqueIds, bool mismatch);

  std::vector<LocalSave::EquipOne> mList;
  std::vector<EquipCombineOne*> mItemList;
  EquipCombineOne* mChoose = nullptr;
  bool bLock = false;
  EquipCombineParent* mCombineParent = nullptr;
  EquipCombineInfinity* mInfinity = nullptr;
  engine::ScrollRect* mScrollRect = nullptr;
  // The flying copy of a cell, under the input-blocking mask.
  EquipCombineOne* mPlayOne = nullptr;
  engine::GameObject* mMaskparent = nullptr;
  engine::GameObject* combineParent = nullptr;
  engine::Text* Text_Title = nullptr;
  engine::Text* Text_Guide = nullptr;
  engine::Text* Text_Combine = nullptr;
  ButtonCtrl* Button_Close = nullptr;
  ButtonCtrl* Button_Combine = nullptr;
  std::function<void()> onClose;
  int32_t guideState = 0;
  float contentHeight = 0;

 private:
  void set_equip_lock(EquipCombineOne* cell, bool lock);
  void set_all_equips_lock(bool lock);
  void miss_combine_parent();
  void show_combine_button(bool show);
  // Flies the copy of `cell` onto slot `slot`'s background, then runs `then`.
  void play_combine(int32_t slot, EquipCombineOne* cell, std::function<void()> then);
  Zek::Util::SequencePool mSeqPool;
};
