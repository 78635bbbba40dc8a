// EquipOneCtrl: the small square that shows one bag item on every screen
// between runs: the icon in a frame coloured by quality, the level or the
// count, the slot-type mark and the new / wearable / mergeable badge, the
// upgrade arrow and the worn label. The frame and icon drawn last are
// cached, so a pooled widget redrawn with a like item looks nothing up.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "save/LocalSave.h"
#include "save/equip/EquipOne.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine
class ButtonCtrl;
class RedNodeCtrl;
class EquipWearCtrl;

class EquipOneCtrl : public engine::Component {
 public:
  static constexpr const char* kTemplate = "UIPanel/CharUI/EquipOne";
  static constexpr const char* kWearTemplate = "UIPanel/CharUI/equipwear";
  static constexpr const char* kUpTemplate = "UIPanel/CharUI/Equip_Up";
  // A new widget from its template (null when it does not load).
  static EquipOneCtrl* Create(engine::GameObject* parent);

  void Awake() override;
  void Init(const LocalSave::EquipOne& item);
  void Init();
  void SetButtonEnable(bool enable);
  void UpdateRedShow();
  void SetRedNodeType(int32_t kind);
  void UpdateUpShow();
  void SetUpShow(bool show);
  void UpdateWear();
  void SetCountShow(bool show);
  void ShowLevel(bool show);
  void SetBGShow(bool show);
  void SetBGQuality(int32_t quality);
  void set_icon(int32_t iconid);
  void type_show(int32_t index, bool show);
  void miss_all_type();
  engine::CanvasGroup* GetCanvasGroup() const { return mCanvasGroup; }
  void ShowAniEnable(bool) {}

  std::array<engine::GameObject*, 2> typeparent{};
  engine::Text* Text_Count = nullptr;
  ButtonCtrl* mButton = nullptr;
  engine::Text* mButtonText = nullptr;
  engine::Image* Image_BG = nullptr;
  engine::Image* Image_Icon = nullptr;
  engine::Image* Image_Type = nullptr;
  engine::GameObject* levelparent = nullptr;
  engine::Text* Text_Level = nullptr;
  engine::Text* Text_ID = nullptr;
  engine::CanvasGroup* mCanvasGroup = nullptr;
  RedNodeCtrl* mRedCtrl = nullptr;
  engine::GameObject* wearparent = nullptr;
  engine::GameObject* upparent = nullptr;
  std::function<void(EquipOneCtrl*)> OnClickEvent;
  engine::Ref<EquipWearCtrl> mWearCtrl;
  int32_t bgquality = -1;
  int32_t iconid = -1;
  bool bInit = false;
  LocalSave::EquipOne equipdata;
  // How many frame and icon sprites were looked up (the caches' effect).
  int32_t lookups = 0;
};

// The worn label on a widget whose item is worn.
class EquipWearCtrl : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  engine::Text* Text_Wear = nullptr;
};
