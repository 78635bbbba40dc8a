/*
 * Turns a room's attribute texts into trap damage and an HP pickup bonus, each recomputed whenever
 * its percentage changes.
 */
#include "framework/data/MapGoodData.h"

#include <cmath>

#include "framework/data/GameConfig.h"
#include "platform/core/Log.h"
#include "tables/queries/GoodsData.h"

void MapGoodData::ValueBase::Recompute() {
  // With count 200 and percent 1500 this is 200 x 11500 / 10000 = 230.
  value = static_cast<int64_t>(std::floor(static_cast<double>(count) * static_cast<double>(10000 + percent) / 10000.0));
}

void MapGoodData::Init(const RunMap& run) {
  TrapHit.count = GameConfig::GetValue<int32_t>(2001);
  // AddAttributes only adds to the percentages, so both must return to zero here or each room
  // would stack on the last.
  TrapHit.percent = 0;
  TrapHit.Recompute();
  HPAddPercent.percent = 0;
  HPAddPercent.Recompute();
  if (run.roomId < 1) {
    attributes.clear();
    StandardDefence = 0;
  } else {
    attributes = run.attributes;
    StandardDefence = run.standardDefence;
    if (!attributes.empty()) engine::Log::Info("GetMapAttributes " + attributes.front());
  }
  AddAttributes(attributes);
}

void MapGoodData::AddAttributes(const std::vector<std::string>& list) {
  for (const std::string& text : list) {
    const TableTool::GoodsData::GoodData data = TableTool::GoodsData::GetGoodData(text);
    if (data.goodType == "HPAdd%") {
      // Bonuses sum before the division: two of 1000 give 2000, a ratio of 0.2.
      HPAddPercent.percent += static_cast<float>(data.value);
      HPAddPercent.Recompute();
    } else if (data.goodType == "TrapHit%") {
      TrapHit.percent += data.value;
      TrapHit.Recompute();
    }
  }
}
