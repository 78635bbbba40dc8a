// CurrencyExpCtrl: an experience counter, a text bar of the current amount
// out of the amount needed.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"

class ProgressTextCtrl;

class CurrencyExpCtrl : public engine::Component {
 public:
  void Start() override;
  void SetProgress(int32_t current, int32_t max);

  ProgressTextCtrl* mProgressTextCtrl = nullptr;
};
