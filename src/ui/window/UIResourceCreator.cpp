/*
 * Turns a template path into a live UI item: Create loads, instantiates and parents it, and Get in
 * the header calls Create and then looks for the wanted component. A missing template or component
 * is reported through WindowReports and yields null, so callers must check what they get.
 */
#include "ui/window/UIResourceCreator.h"

#include "framework/resources/ResourceManager1.h"
#include "framework/scene/GameTools.h"
#include "platform/core/Object.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "ui/screens/BlackItemOnectrl.h"
#include "ui/widgets/GuideOneCtrl.h"
#include "ui/widgets/PropOneEquip.h"
#include "ui/widgets/UILineCtrlOne.h"
#include "ui/window/WindowReports.h"

UIResourceCreator& UIResourceCreator::Instance() {
  static UIResourceCreator creator;
  return creator;
}

engine::Ref<engine::GameObject> UIResourceCreator::Create(const std::string& path, engine::GameObject* parent) {
  auto source = ResourceManager1::Load<engine::ObjectTemplate>(path);
  if (!source) {
    // The prefix keeps this key apart from the "item-component:" key that Missing builds for the
    // same path.
    WindowReports::Once("item:" + path, "UI item template '" + path + "' is missing");
    return nullptr;
  }
  engine::Ref<engine::GameObject> made = engine::Instantiate(source);
  if (made && parent != nullptr) GameTools::SetParentNormal(made.Get(), parent->transform());
  return made;
}

void UIResourceCreator::Missing(const std::string& path, engine::GameObject* made) {
  WindowReports::Once("item-component:" + path, "UI item template '" + path + "' lacks its component");
  // Get returns null after this call, so no caller would hold the instance to destroy it later.
  engine::DestroyImmediate(made);
}

UILineCtrlOne* UIResourceCreator::GetUILineOne(engine::GameObject* parent) {
  return Get<UILineCtrlOne>(kUILineOne, parent);
}

PropOneEquip* UIResourceCreator::GetPropOneEquip(engine::GameObject* parent) {
  return Get<PropOneEquip>(kPropOneEquip, parent);
}

BlackItemOnectrl* UIResourceCreator::GetBlackShopOne(engine::GameObject* parent) {
  return Get<BlackItemOnectrl>(kBlackShopOne, parent);
}

engine::GameObject* UIResourceCreator::GetEquipOne_UP(engine::GameObject* parent) {
  // No component is looked up here, so null can come only from Create.
  return Create(kEquipOneUp, parent).Get();
}

GuideNoMaskCtrl* UIResourceCreator::GetGuideNoMask(engine::GameObject* parent) {
  return Get<GuideNoMaskCtrl>(kGuideNoMask, parent);
}
