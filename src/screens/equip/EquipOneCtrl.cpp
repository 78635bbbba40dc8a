/*
 * Draws one item into a reusable square widget and keeps its badge, upgrade arrow and worn label
 * in step with the save. Init copies the item into equipdata, and everything drawn later reads
 * that copy, so a change in the save shows only after another Init. Init resets the marks, the
 * button and the badge, so the UpdateRedShow, UpdateUpShow and UpdateWear calls, which compare the
 * copy with the worn equipment, belong after it. Frame and icon remember their last key and skip
 * the sprite lookup when it repeats.
 */
#include "screens/equip/EquipOneCtrl.h"
#include "ui/window/UIResourceCreator.h"

#include <string>

#include "framework/data/LanguageManager.h"
#include "framework/data/SpriteManager.h"
#include "framework/links/SdkManager.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "save/equip/EquipData.h"
#include "screens/hub/HubParts.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/RedNodeCtrl.h"
#include "ui/widgets/RedNodeType.h"

namespace {
using hubparts::At;
using hubparts::Part;

void EquipOneActive(engine::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}
// Used for the error report's text only; a kind without a name is given as its number, so 7 yields
// "7".
std::string PropTypeName(int32_t type) {
  switch (type) {
    case -1:
      return "eAll";
    case 0:
      return "eEquip";
    case 1:
      return "eMaterial";
    case 2:
      return "eRoleExp";
    case 3:
      return "eTalentExp";
    default:
      return std::to_string(type);
  }
}
}  // namespace

EquipOneCtrl* EquipOneCtrl::Create(engine::GameObject* parent) {
  EquipOneCtrl* made = UIResourceCreator::Instance().GetEquip(parent);
  if (made != nullptr) made->transform()->SetLocalScale({1, 1, 1});
  return made;
}

// Parts are found by their path below the widget, so renaming a node in the template leaves its
// pointer null and the drawing code passes over it.
void EquipOneCtrl::Awake() {
  engine::Transform* t = transform();
  typeparent = {At(t, "typeparent/type0"), At(t, "typeparent/type1")};
  Text_Count = Part<engine::Text>(t, "Text_Count");
  mButton = gameObject()->GetComponent<ButtonCtrl>();
  Image_BG = Part<engine::Image>(t, "Image_BG");
  Image_Icon = Part<engine::Image>(t, "Image_Icon");
  Image_Type = Part<engine::Image>(t, "Image_Type");
  levelparent = At(t, "levelparent");
  Text_Level = Part<engine::Text>(t, "levelparent/Text_Level");
  Text_ID = Part<engine::Text>(t, "Text_ID");
  mCanvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
  mRedCtrl = Part<RedNodeCtrl>(t, "RedNode");
  wearparent = At(t, "wearparent");
  upparent = At(t, "upparent");
}

void EquipOneCtrl::Init(const LocalSave::EquipOne& item) {
  equipdata = item;
  Init();
}

void EquipOneCtrl::Init() {
  // The handler is installed once, however often the widget is redrawn. Without a button bInit
  // stays false, so a later Init tries again.
  if (!bInit && mButton != nullptr) {
    bInit = true;
    // The handler holds a Ref and not a bare pointer, and checks it at each click. OnClickEvent is
    // read at that moment too, so a holder may set or replace it after Init.
    engine::Ref<EquipOneCtrl> self(this);
    mButton->onClick = [self] {
      if (EquipOneCtrl* c = self.Get())
        if (c->OnClickEvent) c->OnClickEvent(c);
    };
  }
  // Both marks are hidden first; otherwise a widget that showed the other kind before would keep
  // its old mark.
  miss_all_type();
  SetBGShow(true);
  if (Image_Type != nullptr) {
    SpriteManager::SpritePtr type = equipdata.TypeIcon();
    Image_Type->SetSprite(type);
    // An item without a type icon hides the image, so the sprite of the item drawn before does not
    // stay visible.
    Image_Type->gameObject()->SetActive(type != nullptr);
  }
  const int32_t kind = equipdata.PropType();
  // Kind 0 shows a level and kind 1 a count, each hiding the other's label: level 12 reads
  // "Lv.12", a count of 5 reads "x5". Another kind is reported, and the frame and icon are still
  // drawn below.
  if (kind == 0) {
    ShowLevel(true);
    SetCountShow(false);
    type_show(0, true);
    if (Text_Level != nullptr) Text_Level->SetText("Lv." + std::to_string(equipdata.Level));
  } else if (kind == 1) {
    type_show(1, true);
    ShowLevel(false);
    SetCountShow(true);
    if (Text_Count != nullptr) Text_Count->SetText("x" + std::to_string(equipdata.Count));
  } else {
    Zek::link::SdkManager::Bugly_Report("EquipOneCtrl", "Init Equip[" + std::to_string(equipdata.EquipID) +
                                                            "]  PropType[" + PropTypeName(kind) + "] is not achieve! ");
  }
  // Each Init turns taps back on, so a holder that wants a display-only widget has to call
  // SetButtonEnable(false) after Init.
  SetButtonEnable(true);
  SetBGQuality(equipdata.Quality());
  const TableTool::Equip_equip* row = equipdata.data();
  // An item without a table row uses icon id 0, which still differs from the initial -1 and so
  // causes one lookup.
  set_icon(row != nullptr ? row->EquipIcon : 0);
  if (Text_ID != nullptr) Text_ID->SetText("ID: " + std::to_string(equipdata.RowID));
  // Removes the badge of the item shown before; UpdateRedShow or SetRedNodeType has to run again
  // to bring one back.
  if (mRedCtrl != nullptr) mRedCtrl->DestroyChild();
}

void EquipOneCtrl::SetButtonEnable(bool enable) {
  if (mButton != nullptr) mButton->SetEnable(enable);
  // A widget that only shows its item lets taps through to its holder (a
  // wear slot, a merge cell).
  if (mCanvasGroup != nullptr) mCanvasGroup->SetBlocksRaycasts(enable);
  if (mButtonText != nullptr) mButtonText->gameObject()->SetActive(enable);
}

void EquipOneCtrl::UpdateRedShow() {
  // Id 0 counts as no item, and the badge is then left as it is.
  if (equipdata.EquipID == 0 || mRedCtrl == nullptr || !LocalSave::HasInstance()) return;
  LocalSave& save = LocalSave::Instance();
  const bool worn = save.mEquip != nullptr && save.mEquip->IsWorn(equipdata);
  // The wearable badge is tested first, so an item that is both wearable and new shows eRedWear.
  // Only an unworn item of kind 0 can get it.
  if (equipdata.PropType() == 0 && !worn && save.Equip_GetIsEmpty(equipdata) && !save.Equip_is_same_wear(equipdata)) {
    mRedCtrl->SetType(RedNodeType::eRedWear);
    mRedCtrl->SetValue(1);
    if (save.mEquip != nullptr) save.mEquip->SetNew(equipdata.UniqueID);
    // equipdata is the widget's own copy, so its flag is cleared here besides the call into the
    // save. A second call on the same copy can then no longer reach the eRedNew branch.
    equipdata.bNew = false;
  } else if (equipdata.bNew) {
    mRedCtrl->SetType(RedNodeType::eRedNew);
    mRedCtrl->SetValue(1);
    if (save.mEquip != nullptr) save.mEquip->SetNew(equipdata.UniqueID);
    equipdata.bNew = false;
  } else {
    mRedCtrl->SetType(RedNodeType::eRedCount);
    mRedCtrl->SetValue(0);
    mRedCtrl->DestroyChild();
  }
}

// The argument is ignored: whatever kind is passed, the badge becomes a warning with the value 1.
void EquipOneCtrl::SetRedNodeType(int32_t) {
  if (mRedCtrl == nullptr) return;
  mRedCtrl->SetType(RedNodeType::eWarning);
  mRedCtrl->SetValue(1);
}

void EquipOneCtrl::UpdateUpShow() {
  const bool worn = LocalSave::HasInstance() && LocalSave::Instance().mEquip != nullptr &&
                    LocalSave::Instance().mEquip->IsWorn(equipdata);
  // Without a save, or for an item that is not worn, the arrow is removed even if the item could
  // level up.
  SetUpShow(worn && equipdata.CanLevelUp());
}

void EquipOneCtrl::SetUpShow(bool show) {
  if (upparent == nullptr) return;
  upparent->SetActive(show);
  engine::Transform* t = upparent->transform();
  if (show) {
    // The child count keeps repeated calls from stacking a second arrow.
    if (t->childCount() == 0) UIResourceCreator::Instance().GetEquipOne_UP(upparent);
  } else {
    // Detaching the child is what lowers childCount, so the loop ends no matter when Destroy takes
    // effect.
    while (t->childCount() > 0) {
      engine::GameObject* child = t->GetChild(t->childCount() - 1)->gameObject();
      child->transform()->SetParent(nullptr);
      engine::Destroy(child);
    }
  }
}

void EquipOneCtrl::UpdateWear() {
  // Hidden before the test, so an item taken off, or a missing save, leaves no label behind.
  EquipOneActive(wearparent, false);
  const bool worn = LocalSave::HasInstance() && LocalSave::Instance().mEquip != nullptr &&
                    LocalSave::Instance().mEquip->IsWorn(equipdata);
  if (!worn || wearparent == nullptr) return;
  wearparent->SetActive(true);
  // The label is created on first need and reused on later calls for as long as the reference
  // holds.
  if (!mWearCtrl) mWearCtrl = engine::Ref<EquipWearCtrl>(UIResourceCreator::Instance().GetEquipWear(wearparent));
}

void EquipOneCtrl::SetCountShow(bool show) {
  if (Text_Count != nullptr) Text_Count->gameObject()->SetActive(show);
}
void EquipOneCtrl::ShowLevel(bool show) { EquipOneActive(levelparent, show); }
void EquipOneCtrl::SetBGShow(bool show) {
  if (Image_BG != nullptr) Image_BG->gameObject()->SetActive(show);
}

void EquipOneCtrl::SetBGQuality(int32_t quality) {
  if (quality == bgquality) return;
  bgquality = quality;
  ++lookups;
  if (Image_BG != nullptr) Image_BG->SetSprite(SpriteManager::GetCharUI("CharUI_Quality" + std::to_string(quality)));
}

void EquipOneCtrl::set_icon(int32_t id) {
  // The id is only the cache key; the sprite itself comes from equipdata, which must therefore
  // already hold the new item.
  if (id == iconid) return;
  iconid = id;
  ++lookups;
  if (Image_Icon != nullptr) Image_Icon->SetSprite(equipdata.Icon());
}

void EquipOneCtrl::type_show(int32_t index, bool show) {
  // There are two marks, so an index other than 0 or 1 is ignored.
  if (index >= 0 && index < static_cast<int32_t>(typeparent.size()))
    EquipOneActive(typeparent[static_cast<size_t>(index)], show);
}
void EquipOneCtrl::miss_all_type() {
  for (engine::GameObject* o : typeparent) EquipOneActive(o, false);
}

void EquipWearCtrl::Awake() { Text_Wear = Part<engine::Text>(transform(), "Text_Wear"); }
void EquipWearCtrl::OnEnable() {
  // The text is fetched at every enable and not once in Awake, so a label shown again after a
  // language change reads correctly.
  if (Text_Wear != nullptr) Text_Wear->SetText(LanguageManager::Instance().GetLanguageByTID("EquipUI_Equiped"));
}

namespace {
const bool kEquipOneCtrlRegistered = [] {
  engine::ComponentTypes::Register<EquipOneCtrl>("EquipOneCtrl");
  engine::ComponentTypes::Register<EquipWearCtrl>("EquipWearCtrl");
  return true;
}();
}  // namespace
