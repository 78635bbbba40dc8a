// The card information bubble: a tapped tile's name and what it gives at its
// level, placed over the tile and shifted to stay inside the screen.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace engine {
class GameObject;
class LegacyAnimation;
class Text;
class Transform;
}  // namespace engine
class CardOneCtrl;

class CardInfoCtrl : public engine::Component {
 public:
  // The sideways shift that brings a box whose edges sit at screen x `left`
  // and `right` inside a screen `width` wide.
  static float EdgeShift(float left, float right, float width);
  // The description of an unlocked card: the harvest card's takes no
  // arguments, any other card's the next value of each base attribute.
  static std::string Description(const CardOneCtrl& tile);

  void Awake() override;
  void Init(CardOneCtrl* tile);
  void Show(bool show);

  engine::GameObject* child = nullptr;
  engine::Transform* bgparent = nullptr;
  engine::Transform* arrowparent = nullptr;
  engine::Text* Text_Name = nullptr;
  engine::Text* Text_Info = nullptr;
  engine::Transform* left = nullptr;
  engine::Transform* right = nullptr;
  engine::LegacyAnimation* ani = nullptr;

 private:
  // A point's x on the design screen (0 at its left edge).
  float ScreenX(const engine::Transform* t) const;
};
