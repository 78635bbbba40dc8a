// The pickup name tag's text, colour, plate and placement.
#include "screens/equip/EquipNameCtrl.h"

#include <string>

#include "framework/util/Utils.h"
#include "maps/FoodBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "save/LocalSaveParts.h"
#include "save/equip/EquipOne.h"
#include "screens/hub/HubParts.h"

// Later methods check both parts for null, so a tag whose template lacks one still works with the
// other.
void EquipNameCtrl::Awake() {
  Image_BG = hubparts::Part<engine::RectTransform>(transform(), "Image_BG");
  Text_Name = hubparts::Part<engine::Text>(transform(), "Text_Name");
}

void EquipNameCtrl::Init(FoodEquipBase& pickup) {
  // The reference is stored before the early return, so the tag still follows a pickup that has no
  // item data to write.
  equipitem = engine::Ref<FoodEquipBase>(&pickup);
  const LocalSaveParts::EquipOne* item = pickup.equipone();
  if (item == nullptr || Text_Name == nullptr) return;
  // 1. Name (with the count of a stack), quality colour, plate width.
  Text_Name->SetText(item->Overlying() ? item->NameString() + "x" + std::to_string(item->Count) : item->NameString());
  const auto quality = static_cast<size_t>(item->Quality());
  // A quality outside the colour table keeps the text's present colour; a negative one becomes a
  // huge size_t and fails the same test.
  if (quality < LocalSaveParts::QualityColors.size()) Text_Name->SetColor(LocalSaveParts::QualityColors[quality]);
  // This has to follow SetText, because preferredWidth measures the new name: a text 100 wide gets
  // a plate 120 wide, and the height stays.
  if (Image_BG != nullptr) Image_BG->SetSizeDelta({Text_Name->preferredWidth() + 20, Image_BG->sizeDelta().y});
}

void EquipNameCtrl::LateUpdate() {
  // 2. Over the pickup, in the HP bars' frame of the screen.
  FoodEquipBase* pickup = equipitem.Get();
  if (pickup == nullptr) return;
  const engine::Vector3 s = Zek::Util::Utils::World2Screen(pickup->transform()->position());
  // A screen point of (100, 200) becomes the local position (180, 96), since 200 * 1.78 - 260 =
  // 96.
  transform()->SetLocalPosition({s.x * 1.8f, s.y * 1.78f - 260, 0});
}

namespace {
const bool kEquipNameCtrlRegistered = [] {
  engine::ComponentTypes::Register<EquipNameCtrl>("EquipNameCtrl");
  return true;
}();
}  // namespace
