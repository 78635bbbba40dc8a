// The equipment information window (window 27): one bag item in detail -
// its name, quality, level and attributes, the upgrade material it needs -
// with its wear / take-off and level-up buttons. The hero screen opens it
// with a transfer record and does the wearing itself through the record's
// callbacks. Also the window's attribute line, attribute holder and
// upgrade-material line, and the texts of attribute values.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "save/LocalSave.h"
#include "save/equip/EquipOne.h"
#include "ui/mvc/Proxy.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class BlackItemOnectrl;
class ButtonCtrl;
class EquipOneCtrl;

class EquipInfoModuleProxy : public Proxy {
 public:
  static constexpr const char* NAME = "EquipInfoModuleProxy";
  enum class InfoType { eNormal = 0, eBuy = 1 };
  struct Transfer {
    LocalSave::EquipOne one;
    InfoType type = InfoType::eNormal;
    BlackItemOnectrl* buy_itemone = nullptr;
    std::function<void(BlackItemOnectrl*)> buy_callback;
    std::function<void()> updatecallback;
    std::function<void()> wearcallback;
  };
  explicit EquipInfoModuleProxy(Transfer t) : Proxy(NAME, std::move(t)) {}
};

class EquipInfoModuleMediator : public MediatorBase {
 public:
  EquipInfoModuleMediator() : MediatorBase("EquipInfoUIPanel") {}
};

// One text line of the attribute list, white and outlined when unlocked,
// grey with a lock icon when locked.
class EquipInfoAttributeOne : public engine::Component {
 public:
  void Awake() override;
  void SetText(const std::string& text);
  void SetUnlock(bool unlock);
  float GetTextHeight() const;
  engine::Text* Text_Attr = nullptr;
  engine::Image* Image_Icon = nullptr;
  bool unlocked = false;
};

class EquipInfoAttributeCtrl : public engine::Component {
 public:
  // Texts of attribute values: "%" marks a percentage, "f" thousandths.
  struct UpExcute {
    static std::string GetChangeValue(const std::string& value1, const std::string& value2);
    static std::string GetValue(const std::string& value);
  };
  void UpdateUI(const LocalSave::EquipOne& item) { mEquipData = item; }
  float pery = 40;
  std::vector<engine::Text*> mList;
  LocalSave::EquipOne mEquipData;
};

// The upgrade-material line: the material's widget and "have/need", red
// while short.
class EquipInfoNeedCtrl : public engine::Component {
 public:
  void Awake() override;
  void Init(const LocalSave::EquipOne& item);
  void OnLanguageChange();
  engine::Text* Text_Title = nullptr;
  engine::GameObject* itemparent = nullptr;
  engine::Text* Text_Info = nullptr;
  LocalSave::EquipOne mMaterialData;
  EquipOneCtrl* mMaterial = nullptr;
};

class EquipInfoUICtrl : public MediatorCtrlBase {
 public:
  // Registers the record and opens window 27.
  static void Show(EquipInfoModuleProxy::Transfer transfer);

  // Set-up runs once: the window system calls it at every open and close.
  bool mSetUp = false;
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  // Redraws from the bag's current record of the item.
  void InitUI();
  void OnClickWear();
  void OnClickUp();

  engine::Text* Text_Name = nullptr;
  engine::Text* Text_Level = nullptr;
  engine::Text* Text_Attributes = nullptr;
  engine::Text* Text_Wear = nullptr;
  engine::Text* Text_Up = nullptr;
  engine::GameObject* itemparent = nullptr;
  EquipOneCtrl* mItem = nullptr;
  EquipInfoNeedCtrl* mNeedCtrl = nullptr;
  ButtonCtrl* Button_Wear = nullptr;
  ButtonCtrl* Button_Up = nullptr;
  ButtonCtrl* Button_Close = nullptr;
  EquipInfoModuleProxy::Transfer mTransfer;
};
