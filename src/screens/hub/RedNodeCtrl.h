// RedNodeCtrl: a badge on a tab or a row: its kind (a red number, a red or
// green mark, the "new" text ...) and its number; a number below 1 hides it.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

enum class RedNodeType : int32_t {
  eRedCount = 100,
  eRedEmpty = 110,
  eRedWear = 120,
  eRedNew = 130,
  eRedUp = 140,
  eGreenCount = 200,
  eGreenEmpty = 210,
  eGreenUp = 220,
  eWarning = 240,
};

class RedNodeCtrl : public engine::Component {
 public:
  void SetType(RedNodeType type);
  void Value(int32_t count);
  void DestroyChild();

  RedNodeType type() const { return type_; }
  int32_t value() const { return value_; }
  // Shown: the number is 1 or more.
  bool shown() const { return value_ >= 1; }

 private:
  void Draw();
  RedNodeType type_ = RedNodeType::eRedCount;
  int32_t value_ = 0;
};
