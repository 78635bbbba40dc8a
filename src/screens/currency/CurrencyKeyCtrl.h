// CurrencyKeyCtrl: a key counter that can also show a debt of keys: a
// positive count in its text bar, a negative one as a fill of the debt with
// the debt's number, and a key icon that changes with the sign.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"

namespace engine {
class Image;
}
class ProgressCtrl;
class ProgressTextCtrl;

class CurrencyKeyCtrl : public engine::Component {
 public:
  void Start() override;
  void SetProgress(int32_t current, int32_t max);
  void SetProgress(const std::string& /*text*/) {}

  ProgressCtrl* mProgressCtrl = nullptr;
  ProgressTextCtrl* mProgressTextCtrl = nullptr;
  engine::Image* Image_Key = nullptr;
  int32_t mBeforeKey = 1;
};
