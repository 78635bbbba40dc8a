// The equipment-material section of the shop page: three offers of
// material with a countdown; it sells nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/res/ObjectTemplate.h"
#include "screens/shop/ShopOneBase.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
namespace TableTool {
class Shop_Shop;
}
class ButtonCtrl;
class EquipOneCtrl;
class GoldTextCtrl;

class ShopItemEquipExp : public engine::Component {
 public:
  // Three entries, so a subscript must lie between 0 and 2.
  static constexpr int32_t mRewards[3] = {4, 8, 16};
  void Awake() override;
  void Init(int32_t index);
  int64_t GetGold() const;
  int32_t GetDiamond() const;
  // Draws the same offer again from mIndex, so Init must bear being called repeatedly. Before the
  // first Init, mIndex is still 0 and this would draw offer 0.
  void OnLanguageChange() { Init(mIndex); }
  void UpdateNet() {}

  engine::Text* Text_Title = nullptr;
  ButtonCtrl* Button_Get = nullptr;
  engine::GameObject* itemparent = nullptr;
  GoldTextCtrl* mGoldCtrl = nullptr;
  // Empty until an owner sets it. Calling an empty std::function throws, so test it before the
  // call.
  std::function<void(int32_t, ShopItemEquipExp*)> OnClickButton;
  EquipOneCtrl* mEquipItem = nullptr;
  const TableTool::Shop_Shop* shopdata = nullptr;
  int32_t mIndex = 0;
};

class ShopOneEquipExp : public ShopOneBase {
 public:
  static constexpr const char* kTemplate = "UIPanel/ShopUI/ShopItemEquipExpOne";
  void OnAwake() override;
  void Update() override;
  void OnInit() override;
  void OnDeinit() override {}
  // Runs OnInit again to redraw the texts, so OnInit must cope with offers that an earlier call
  // has already set up.
  void OnLanguageChange() override { OnInit(); }
  void UpdateNet() override;
  // Offers of this section sell nothing.
  void OnOpenWindowSure(int32_t, ShopItemEquipExp*) {}
  void WriteCountdown();

  engine::Text* Text_Title = nullptr;
  engine::Text* Text_Content = nullptr;
  engine::GameObject* goldparent = nullptr;
  // Bare pointers that own nothing: an entry is valid just as long as its offer's object lives.
  std::vector<ShopItemEquipExp*> mList;
  std::string oncestring, timestring;
  int32_t lasttime = 0;
  float m_flasttime = 0;

 private:
  engine::AssetRef<engine::ObjectTemplate> source_;
  engine::Ref<engine::GameObject> template_;
  std::vector<engine::Ref<engine::GameObject>> pool_;
};
