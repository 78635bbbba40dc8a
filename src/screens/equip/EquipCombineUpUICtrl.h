// The merge result window (window 38): shows a merge the server accepted -
// the copies shake and slide together into the merged item, then the
// previous and the new quality are compared row by row (maximum level,
// each attribute, a newly unlocked skill). The bag was already updated
// when the reply came; the refunds of the copies' levels show in the
// simple reward pop-up at the end.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/clocks/SequencePool.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "save/LocalSave.h"
#include "save/equip/EquipOne.h"
#include "ui/mvc/Proxy.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class EquipOneCtrl;
class LocalSceneObjectPool;
class TapToCloseCtrl;

class EquipCombineUpProxy : public Proxy {
 public:
  static constexpr const char* NAME = "EquipCombineUpProxy";
  struct Transfer {
    LocalSave::EquipOne equip;   // the merged item, at its new quality
    LocalSave::EquipOne before;  // the same item before the merge
    std::function<void()> onClose;
    std::vector<std::string> mats;
    // What the copies' levels gave back (already in the save).
    LocalSave::DropList refunds;
    void AddMatUniqueID(const std::string& id) { mats.push_back(id); }
  };
  explicit EquipCombineUpProxy(Transfer t) : Proxy(NAME, std::move(t)) {}
};

class EquipCombineUpMediator : public MediatorBase {
 public:
  EquipCombineUpMediator() : MediatorBase("EquipCombineUpUIPanel") {}
};

// One comparison row: a name with the value before and after.
class EquipCombineAttCtrl : public engine::Component {
 public:
  static constexpr const char* kTemplate = "UIPanel/CharUI/EquipCombineAtt";
  void Awake() override;
  void UpdateUI(const LocalSave::EquipOne& before, const LocalSave::EquipOne& after, int32_t index);
  void UpdateMaxLevel(const LocalSave::EquipOne& before, const LocalSave::EquipOne& after);
  float Height() const { return type == 0 ? 100.0f : 80.0f; }
  engine::Text* Text_Name = nullptr;
  engine::Text* Text_Before = nullptr;
  engine::Text* Text_After = nullptr;
  engine::Text* Text_Down = nullptr;
  engine::GameObject* baseatt = nullptr;
  engine::GameObject* skills = nullptr;
  int32_t type = 0;
  bool filled = false;
  // The two items the row compares, as last filled.
  LocalSave::EquipOne mBefore;
  LocalSave::EquipOne mAfter;
};

class EquipCombineUpUICtrl : public MediatorCtrlBase {
 public:
  static void Show(const LocalSave::EquipOne& merged, const LocalSave::EquipOne& before,
                   const LocalSave::DropList& refunds, std::function<void()> onClose);

  // Set-up runs once: the window system calls it at every open and close.
  bool mSetUp = false;
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void InitUI();
  // Ends the show: the pop-up of the refunds and the close hint.
  void FinishShow();

  engine::Text* Text_Name = nullptr;
  engine::Text* Text_Quality = nullptr;
  engine::Text* Text_Success = nullptr;
  engine::GameObject* iconparent = nullptr;
  engine::GameObject* successparent = nullptr;
  engine::GameObject* attributeparent = nullptr;
  engine::GameObject* beforeparent = nullptr;
  engine::GameObject* afterparent = nullptr;
  engine::GameObject* attparent = nullptr;
  engine::GameObject* effect_thunder = nullptr;
  engine::GameObject* effect_rotate = nullptr;
  engine::GameObject* effect_bomb = nullptr;
  TapToCloseCtrl* mCloseCtrl = nullptr;
  EquipOneCtrl* mEquipBefore = nullptr;
  EquipOneCtrl* mEquipAfter = nullptr;
  // The comparison rows and the item widgets of the show, made once per
  // window and handed back at the start of the next show.
  LocalSceneObjectPool* mPool = nullptr;
  // The slide's easing (design curve 200001) and the shake's sine, taken
  // from the curve table at set-up.
  engine::AnimationCurve curve_move;
  engine::AnimationCurve curve_sin;
  EquipCombineUpProxy::Transfer mTransfer;
  std::vector<EquipCombineAttCtrl*> mAttList;
  std::vector<EquipOneCtrl*> mIcons;
  // The merged item's widget once the copies have met.
  EquipOneCtrl* mResult = nullptr;
  bool bShown = false;
  // Gives `object` a canvas drawn above the window (sorting layer "UI",
  // order 233), or takes it away.
  static void update_canvas(engine::GameObject* object, bool add);

 private:
  // Fills a widget that woke inside the hidden comparison panel only once
  // the panel shows, so its parts are there to take the texts.
  void FillComparison();
  // The copies met: the merged item takes their place in the rays.
  void ShowMerged();
  // A comparison row from the pool, hidden under the rows' holder at height y.
  EquipCombineAttCtrl* TakeRow(float y);
  // An item widget from the pool under `iconparent`, upright at its centre,
  // showing its item only (its button off).
  EquipOneCtrl* TakeIcon();
  // How each comparison row is filled, run again when the row shows.
  std::vector<std::function<void()>> mAttFills;
  Zek::Util::SequencePool mSeqPool;
};
