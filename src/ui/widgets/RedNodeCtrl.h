// RedNodeCtrl: the red-dot node of a button or tab. It makes the badge under
// the button's "child" on first use and shows, hides and styles it; a button
// without "child" has no badge and ignores the calls.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "ui/widgets/RedNodeType.h"

namespace engine {
class GameObject;
}  // namespace engine

class RedNodeOneCtrl;

class RedNodeCtrl : public engine::Component {
 public:
  void Awake() override;
  // The badge, made on first use; null without "child".
  RedNodeOneCtrl* mRedCtrl();
  // Below 1 hides the badge; otherwise shows it with the value.
  void SetValue(int32_t value);
  void SetType(RedNodeType type);
  void SetText(const std::string& value);
  // Destroys the badge at once; the next use makes a new one.
  void DestroyChild();
  // The last value and type given, and whether the badge shows.
  int32_t value() const { return value_; }
  RedNodeType type() const { return type_; }
  bool shown() const;

  engine::GameObject* child = nullptr;
  // The badge; turns null when its object goes with the button.
  engine::Ref<RedNodeOneCtrl> _redctrl;

 private:
  int32_t value_ = 0;
  RedNodeType type_ = RedNodeType::eInvalid;
};
