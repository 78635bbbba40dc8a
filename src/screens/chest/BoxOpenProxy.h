// The input record of the chest opening window (window 40): where the
// items came from, the rolled entries to reveal, the retry prices by open
// count and the action the retry button runs. Whoever fills it applies the
// contents; the window only shows them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/links/SdkManager.h"
#include "tables/Drop_DropModel.h"
#include "ui/mvc/Proxy.h"

class BoxOpenProxy : public Proxy {
 public:
  struct Transfer {
    int32_t source = 0;
    bool hasList = false;
    std::vector<TableTool::Drop_DropModel::DropData> list;
    std::vector<int32_t> diamonds;
    int32_t count = 1;
    std::function<void()> retry_callback;

    int32_t GetCurrentDiamond() const {
      if (diamonds.empty()) {
        Zek::link::SdkManager::Bugly_Report("BoxOpenProxy", "diamonds is null");
        return 0;
      }
      return diamonds[std::min(static_cast<size_t>(std::max(count, 0)), diamonds.size() - 1)];
    }
    int32_t GetStartDiamond() const { return diamonds.empty() ? 0 : diamonds.front(); }
    void AddCount() { ++count; }
  };

  explicit BoxOpenProxy(const Transfer& t) : Proxy("BoxOpenProxy", t) {}
};
