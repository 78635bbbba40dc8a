/*
 * Stores the parts and rebuilds the product after each change: 0.2 and 0.5 give 1 - 0.8 * 0.5 =
 * 0.6.
 */
#include "entities/AdditionAttribute.h"

#include <algorithm>

void AdditionAttribute::UpdateAttribute(float value) {
  if (value > 0) {
    list.push_back(value);
  } else {
    auto it = std::find(list.begin(), list.end(), -value);
    if (it != list.end()) list.erase(it);
  }
  float rest = 1;
  for (float part : list) rest *= 1 - part;
  pValue = 1 - rest;
}
