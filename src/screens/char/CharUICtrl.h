// CharUICtrl: the hero screen, where the player dresses the hero between
// runs: six wear slots with the worn items, the hero's model, the attack
// and HP line and the bag below (equipment, then materials, in rows of
// five, filled one item at a time). Choosing an item opens its info
// window; wearing flies the item into its slot, taking off flies it out;
// the merge button opens the merge window. It changes only the save's
// equipment. Hosted as the hub's hero page and as window 8.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/clocks/SequencePool.h"
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "save/LocalSave.h"
#include "save/equip/EquipOne.h"
#include "screens/equip/EquipOneCtrl.h"
#include "ui/widgets/InfinityBase.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine
class ButtonCtrl;
class CharSortCtrl;
class CharUIHeroCtrl;
class EquipBGCtrl;
class EquipOneCtrl;
class RedNodeCtrl;
class ScrollRectBase;

// A recycling list of equipment items with nothing of its own; the hero
// screen lays its bag out itself and does not use it.
class CharUIScrollInfinity : public InfinityBase<EquipOneCtrl> {};

class CharModuleMediator : public MediatorBase {
 public:
  CharModuleMediator() : MediatorBase("CharacterUIPanel2") {}
};

// The screen's selection record: the chosen bag item and the last slot
// tapped; it shows nothing itself.
class CharEquipChooseCtrl : public engine::Component {
 public:
  void Init(const LocalSave::EquipOne& item) {
    if (!hasItem || item.UniqueID != uniqueid || item.WearIndex != wearindex) bShow = false;
    equipdata = item;
    uniqueid = item.UniqueID;
    wearindex = item.WearIndex;
    hasItem = true;
  }
  bool GetShow() const { return bShow; }
  void SetIndex(int32_t index) { mIndex = index; }
  int32_t GetIndex() const { return mIndex; }

  LocalSave::EquipOne equipdata;
  int32_t wearindex = -1;
  bool bShow = false;
  bool hasItem = false;
  std::string uniqueid;
  int32_t mIndex = -1;
};

class CharUICtrl : public MediatorCtrlBase {
 public:
  enum class UIState { eNormal = 0, eWear = 1, eWearing = 2, eEmptyWearing = 3 };
  static constexpr int32_t kSlots = 6;
  static constexpr float kStartX = -280, kStartY = -83, kCell = 140, kStartH = 13;
  static constexpr float kFillWait = 0.2f, kFillStep = 0.02f;
  static constexpr float kFlySeconds = 0.3f, kToMarkerSeconds = 0.5f;
  static constexpr int32_t kWearSound = 1000007;

  // Set-up runs once: the window system calls it at every open and close.
  bool mSetUp = false;
  void OnInit() override;
  void OnSetArgs(const std::any& args) override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  std::any OnGetEvent(const std::string&) override { return {}; }

  void UpdateEquipsList();
  void UpdateAttribute();
  void UpdateHero();
  bool ChangeState(UIState next, bool force = false);
  void OnClickWearAdd(int32_t slot);
  void UpdateChooseEquip(EquipOneCtrl* widget);
  void OnClickInfo();
  void OnClickLevel() { OnClickInfo(); }
  void WearCallBack();
  void UpgradeCallBack();
  void OnClickWear();
  void OnClickUnwear();
  void OnClickScrollView();
  void OnClickCombine();
  bool GetScrolling() const;
  static float GetHeight(int32_t count, float perheight) { return perheight * static_cast<float>((count + 4) / 5); }
  void KillSequence() {
    seq.reset();
    mFill.Clear();
  }
  // Scrolls the bag so that the chosen item's height lies between 350 and
  // 1080 design units, over the following frames (20 % of the way a frame
  // while the list is not moving); begin-drag stops it. Available to the
  // panel.
  void UpdateChooseCardScrollView();
  // Turns dragging of this scroll view and of the hub's page scroll on or off.
  void SetScrollEnable(bool enable);
  void InitChooseCtrl() {}
  void OnDestroy() override { StopAutoScroll(); }
  float scrollendpos = 0;
  float lastframey = 0;
  bool autoScrolling = false;
  // The content height and the placed items of the last refresh.
  float ContentHeight() const;
  UIState state = UIState::eNormal;

  engine::GameObject* window = nullptr;
  engine::Text* mLineCtrl = nullptr;
  engine::Text* Text_MyCollections = nullptr;
  engine::Text* Text_Attribute = nullptr;
  engine::GameObject* mCollectionsParent = nullptr;
  ButtonCtrl* Button_Close = nullptr;
  std::array<EquipBGCtrl*, kSlots> mEquipBGList{};
  engine::ScrollRect* mScrollRectBase = nullptr;
  ScrollRectBase* mOtherScroll = nullptr;
  engine::RectTransform* board = nullptr;
  engine::GameObject* bagParent = nullptr;
  engine::GameObject* copyitems = nullptr;
  CharUIHeroCtrl* mHeroCtrl = nullptr;
  ButtonCtrl* Button_Combine = nullptr;
  engine::Text* Text_Combine = nullptr;
  CharSortCtrl* mSortCtrl = nullptr;
  engine::Text* mMaterialLineCtrl = nullptr;
  ButtonCtrl* Button_Light = nullptr;
  CharEquipChooseCtrl* mChooseCtrl = nullptr;
  engine::GameObject* wearctrlpos = nullptr;
  RedNodeCtrl* mCombineRedCtrl = nullptr;
  float AllHeight = 0;
  std::vector<EquipOneCtrl*> mEquipItemList;
  // The pooled bag widgets (parked off screen when not placed).
  std::vector<engine::Ref<EquipOneCtrl>> mCachePool;
  engine::SequencePtr seq;
  engine::Vector2 collisionpos, bagparentpos;
  engine::Ref<EquipOneCtrl> mClickEquip;
  EquipOneCtrl* mWearCtrl = nullptr;
  float fringeHeight = 0;
  bool bOpened = false;
  int32_t mUpdateHandle = -1;

 private:
  void AutoScrollStep(float delta);
  void StopAutoScroll();
  float ChooseHeight() const;
  void AddBags(const std::vector<const LocalSave::EquipOne*>& list, float startx, float starty);
  EquipOneCtrl* TakeCached();
  void ParkAll();
  void ShowBag(bool show);
  void ScrollTop();
  void EndSlotsWear();
  // Flies the copy of `item` from the chosen widget into `slot`, then wears
  // it there.
  void FlyIntoSlot(const LocalSave::EquipOne& item, int32_t slot);
  engine::Vector3 WidgetPosition() const;
  Zek::Util::SequencePool mFill;
  Zek::Util::SequencePool mFly;
};
