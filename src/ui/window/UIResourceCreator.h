// UIResourceCreator: the supplier of the common UI item templates. Each
// operation makes a new instance of its template, takes the named component
// from it and, when a parent is given, puts it there with a reset local pose.
// A template that does not load, or lacks its component, gives null.
#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class PropOneEquip;
class BlackItemOnectrl;
class UILineCtrlOne;
class EquipOneCtrl;
class EquipWearCtrl;
class GuideNoMaskCtrl;

class UIResourceCreator {
 public:
  static constexpr const char* kUILineOne = "UIPanel/ACommon/UILineOne";
  static constexpr const char* kPropOneEquip = "UIPanel/CharUI/EquipPropOne";
  static constexpr const char* kBlackShopOne = "UIPanel/CharUI/BlackItemOne";
  static constexpr const char* kEquipOneUp = "UIPanel/CharUI/Equip_Up";
  static constexpr const char* kEquip = "UIPanel/CharUI/EquipOne";
  static constexpr const char* kGuideNoMask = "UIPanel/GuideUI/guide_nomask";
  static constexpr const char* kEquipWear = "UIPanel/CharUI/equipwear";

  static UIResourceCreator& Instance();

  UILineCtrlOne* GetUILineOne(engine::GameObject* parent = nullptr);
  PropOneEquip* GetPropOneEquip(engine::GameObject* parent = nullptr);
  BlackItemOnectrl* GetBlackShopOne(engine::GameObject* parent = nullptr);
  engine::GameObject* GetEquipOne_UP(engine::GameObject* parent = nullptr);
  GuideNoMaskCtrl* GetGuideNoMask(engine::GameObject* parent = nullptr);
  // The equipment screens' items. Their classes sit with those screens, so
  // these are made where a screen calls them, with its class complete.
  template <class T = EquipOneCtrl>
  T* GetEquip(engine::GameObject* parent = nullptr) {
    return Get<T>(kEquip, parent);
  }
  template <class T = EquipWearCtrl>
  T* GetEquipWear(engine::GameObject* parent = nullptr) {
    return Get<T>(kEquipWear, parent);
  }

  // A new instance of the template at `path`, or null (reported).
  engine::Ref<engine::GameObject> Create(const std::string& path, engine::GameObject* parent = nullptr);
  // The component T of a new instance; the instance is destroyed again and
  // null returned when it has none.
  template <class T>
  T* Get(const std::string& path, engine::GameObject* parent = nullptr) {
    engine::Ref<engine::GameObject> made = Create(path, parent);
    if (!made) return nullptr;
    T* component = made->GetComponent<T>();
    if (component == nullptr) Missing(path, made.Get());
    return component;
  }

 private:
  static void Missing(const std::string& path, engine::GameObject* made);
};
