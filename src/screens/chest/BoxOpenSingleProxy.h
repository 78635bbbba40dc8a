// The input record of the single chest window (window 71): the chest that
// was opened, the piece it held, the prices of the next openings by open
// count and the action that opens the next chest. The shop item owns it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/links/SdkManager.h"
#include "tables/Drop_DropModel.h"
#include "ui/mvc/Proxy.h"

class BoxOpenSingleProxy : public Proxy {
 public:
  enum class EquipSource : int32_t { EDiamond_box_normal = 3, EDiamond_box_large = 4 };

  struct Transfer {
    EquipSource source = EquipSource::EDiamond_box_normal;
    int32_t boxtype = 1026;
    TableTool::Drop_DropModel::DropData data;
    bool hasData = false;
    std::vector<int32_t> diamonds;
    int32_t count = 1;
    std::function<void()> retry_callback;

    int32_t GetCurrentDiamond() const {
      if (diamonds.empty()) return Empty();
      const size_t last = diamonds.size() - 1;
      const size_t at = count < 0 ? 0 : std::min(static_cast<size_t>(count), last);
      return diamonds[at];
    }
    int32_t GetStartDiamond() const { return diamonds.empty() ? Empty() : diamonds.front(); }
    void AddCount() { ++count; }
    void ResetCount() { count = 0; }

   private:
    static int32_t Empty() {
      Zek::link::SdkManager::Bugly_Report("BoxOpenSingleProxy", "diamonds is null");
      return 0;
    }
  };

  explicit BoxOpenSingleProxy(const Transfer& t) : Proxy("BoxOpenSingleProxy", t) {}
};
