// The input record of the single-item reveal (window 43): the one reward
// entry to show, whose close action the window calls when it closes.
#pragma once

#include "tables/Drop_DropModel.h"
#include "ui/mvc/Proxy.h"

class BoxOpenOneProxy : public Proxy {
 public:
  struct Transfer {
    TableTool::Drop_DropModel::DropData data;
  };
  explicit BoxOpenOneProxy(Transfer t) : Proxy("BoxOpenOneProxy", std::move(t)) {}
};
