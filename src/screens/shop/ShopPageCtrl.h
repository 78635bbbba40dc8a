// The hub's shop page: the shop's sections one above the other in a
// scrolling list. It builds each section on the page's first opening,
// passes language changes and connectivity on, and brings the section a
// "MainUI_GotoShop" names into view.
#pragma once

#include <string>
#include <vector>

#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class RectTransform;
}
class ShopOneBase;

class ShopPageCtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  void OnHandleNotification(const Notification& notification) override;
  // Scrolls the list so the section of class `name` stands at its top;
  // false when the page has no such section.
  bool GotoSection(const std::string& name);
  ShopOneBase* Section(const std::string& name) const;

  engine::RectTransform* Content = nullptr;
  std::vector<ShopOneBase*> mSections;

 private:
  bool built_ = false;
  bool bound_ = false;
};
