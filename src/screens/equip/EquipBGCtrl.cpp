/*
 * Keeps one wear slot in step with `equipdata`, the optional item from which the button state, the
 * empty-slot picture and the marker text are derived. Awake builds the visuals from a template and
 * empties the slot, so Init has to come after it. Init stores the item and shows it in a widget
 * that is created once and then reused. Unwear animates that widget away and clears the item only
 * when the flight completes.
 */
#include "screens/equip/EquipBGCtrl.h"

#include <memory>

#include "framework/data/LanguageManager.h"
#include "framework/data/SpriteManager.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "screens/equip/EquipOneCtrl.h"
#include "screens/hub/HubParts.h"
#include "ui/widgets/ButtonCtrl.h"

namespace {
using hubparts::At;
using hubparts::Part;
}  // namespace

// Slots 2 and 3 share one picture, as do 4 and 5.
std::string EquipBGCtrl::SlotSprite(int32_t slot) {
  switch (slot) {
    case 0:
      return "EquipUI_BG_Weapon";
    case 1:
      return "EquipUI_BG_Cloth";
    case 2:
    case 3:
      return "EquipUI_BG_Ornament";
    case 4:
    case 5:
      return "EquipUI_BG_Pet";
    default:
      return "";
  }
}

void EquipBGCtrl::Awake() {
  const std::string& name = gameObject()->name();
  // The slot number is the last character of the object's name, so a name ending in 3 gives 3.
  // Only one digit is read: an ending of 12 gives 2. Without a digit the index is -1, which has no
  // slot picture.
  index = !name.empty() && name.back() >= '0' && name.back() <= '9' ? name.back() - '0' : -1;
  if (engine::AssetRef<engine::ObjectTemplate> source =
          ResourceManager1::Load<engine::ObjectTemplate>(kButtonTemplate)) {
    engine::Ref<engine::GameObject> made = engine::Instantiate(source, transform());
    if (made) {
      buttonObj = made.Get();
      made->transform()->SetLocalPosition({0, 0, 0});
      made->transform()->SetLocalScale({1, 1, 1});
      button = made->GetComponent<ButtonCtrl>();
      engine::Ref<EquipBGCtrl> self(this);
      if (button != nullptr)
        button->onClick = [self] {
          // `mClick` is looked up at the tap, so SetClick may be called after Awake.
          if (EquipBGCtrl* c = self.Get())
            if (c->mClick) c->mClick(c->index);
        };
      engine::Transform* t = made->transform();
      Image_BG = Part<engine::Image>(t, "fg/Image_BG");
      equipparent = At(t, "fg/Image_Add/equipparent");
      addparent = At(t, "fg/Image_Add/addparent");
      Text_Add = Part<engine::Text>(t, "fg/Image_Add/addparent/Image_Shadow/Text_Add");
    }
  }
  if (Image_BG != nullptr) Image_BG->SetSprite(SpriteManager::GetCharUI(SlotSprite(index)));
  equipdata.reset();
  SetButtonEnable(false);
  UpdateBGShow();
  ShowAdd(false);
}

void EquipBGCtrl::Init(const std::optional<LocalSave::EquipOne>& item) {
  equipdata = item;
  // Reads `equipdata`, so the item must already be stored.
  UpdateButtonEnable();
  if (item.has_value()) {
    if (ctrl == nullptr && equipparent != nullptr) ctrl = EquipOneCtrl::Create(equipparent);
    if (ctrl != nullptr) {
      ctrl->gameObject()->SetActive(true);
      ctrl->Init(*item);
      // The item's own button is switched off; the slot's button reports the tap, with the slot
      // index.
      ctrl->SetButtonEnable(false);
    }
  } else if (ctrl != nullptr) {
    // Hidden rather than destroyed, so the next item can use the same widget.
    ctrl->gameObject()->SetActive(false);
  }
  UpdateBGShow();
  UpdateRedNode();
  if (ctrl != nullptr) {
    ctrl->transform()->SetLocalScale({1.1f, 1.1f, 1});
    if (auto* rect = ctrl->gameObject()->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
  }
}

// Leaves the button alone: on an empty slot it stays disabled until SetButtonEnable(true) is
// called.
void EquipBGCtrl::ShowAdd(bool show) {
  if (addparent != nullptr) addparent->SetActive(show);
  if (show && Text_Add != nullptr)
    Text_Add->SetText(
        LanguageManager::Instance().GetLanguageByTID(GetIsWear() ? "EquipUI_ClickChange" : "EquipUI_ClickWear"));
}

void EquipBGCtrl::UpdateButtonEnable() { SetButtonEnable(GetIsWear()); }
void EquipBGCtrl::SetButtonEnable(bool enable) {
  if (button != nullptr) button->SetEnable(enable);
}
void EquipBGCtrl::UpdateBGShow() {
  if (Image_BG != nullptr) Image_BG->gameObject()->SetActive(!GetIsWear());
}
void EquipBGCtrl::UpdateRedNode() {
  if (!GetIsWear() || ctrl == nullptr) return;
  ctrl->UpdateRedShow();
  ctrl->UpdateUpShow();
}

// The slot still counts as worn during the flight, because `equipdata` is cleared only on
// completion. `onFinish` is not called if the slot is empty or has no widget, or if either is gone
// by the end.
void EquipBGCtrl::Unwear(engine::Vector3 end, std::function<void(const LocalSave::EquipOne&)> onFinish) {
  if (!GetIsWear() || ctrl == nullptr) return;
  engine::Ref<EquipBGCtrl> self(this);
  engine::Transform* widget = ctrl->transform();
  engine::Ref<engine::CanvasGroup> group(ctrl->GetCanvasGroup());
  engine::SequencePtr seq = engine::Tweens::NewSequence();
  auto move = engine::Tweens::Move(widget, end, kUnwearSeconds);
  move->OnComplete([self, onFinish] {
    EquipBGCtrl* c = self.Get();
    if (c == nullptr || c->ctrl == nullptr) return;
    // Position and alpha are restored before hiding, since Init shows this same widget again
    // without resetting its alpha.
    c->ctrl->transform()->SetLocalPosition({0, 0, 0});
    if (c->ctrl->GetCanvasGroup() != nullptr) c->ctrl->GetCanvasGroup()->SetAlpha(1);
    c->ctrl->gameObject()->SetActive(false);
    // Copied before the reset, as `onFinish` still needs the item. It is called last, so it finds
    // the slot already empty and may fill it again.
    const std::optional<LocalSave::EquipOne> item = c->equipdata;
    c->equipdata.reset();
    c->SetButtonEnable(false);
    c->UpdateBGShow();
    if (onFinish && item.has_value()) onFinish(*item);
  });
  seq->Append(move);
  if (group) {
    engine::SequencePtr fade = engine::Tweens::NewSequence();
    // The fade runs beside the 0.3 s move: it waits 0.1 s, then takes 0.1 s, so the item is
    // invisible from 0.2 s and the last third of the flight is unseen.
    fade->AppendInterval(0.1f);
    fade->Append(engine::Tweens::To([group] { return group ? group->alpha() : 0.0f; },
                                    [group](const float& a) {
                                      if (group) group->SetAlpha(a);
                                    },
                                    0.0f, 0.1f));
    seq->Join(fade);
  }
}

namespace {
const bool kEquipBGCtrlRegistered = [] {
  engine::ComponentTypes::Register<EquipBGCtrl>("EquipBGCtrl");
  return true;
}();
}  // namespace
