// AdditionAttribute: chance-like parts combined multiplicatively, so that
// the value is 1 - the product of (1 - part); a part is added with its value
// and taken out again with its negative.
#pragma once

#include <vector>

class AdditionAttribute {
 public:
  AdditionAttribute() = default;
  explicit AdditionAttribute(float value) { UpdateAttribute(value); }

  void UpdateAttribute(float value);
  float Value() const { return pValue; }

  float pValue = 0;
  std::vector<float> list;
};
