// ShopOneBase: one section of the hub's shop page, a block with a title and
// a row of offers, built when the page asks for it. The page drives every
// section through these operations.
#pragma once

#include "platform/core/Component.h"

namespace engine {
class RectTransform;
}

class ShopOneBase : public engine::Component {
 public:
  void Awake() override { OnAwake(); }
  void Init() { OnInit(); }
  void Deinit() { OnDeinit(); }
  engine::RectTransform* mRectTransform();

  virtual void OnAwake() {}
  virtual void OnInit() = 0;
  virtual void OnDeinit() = 0;
  virtual void OnLanguageChange() = 0;
  virtual void UpdateNet() = 0;

 private:
  engine::RectTransform* _rectt = nullptr;
};
