// The parkour run as the scripts reach it through GameLogic: the rank
// distances and ranks they set before a run and read after it, and the
// running run's distance and remaining seconds (0 outside a run).
#include <cmath>
#include <memory>
#include <string>

#include "battle/GameLogic.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaObjects.h"
#include "side_modes/ParkourRun.h"

namespace {

// The names listed here are the same five that the binding below registers, so a name added to one
// belongs in the other.
const bool kParkourFace = ScriptBindings::Face("GameLogic", R"(
  ParkourRankData NewParkourRank PreParkourRank GetParkourMoveDis GetParkourRemainTime
)");

// Reports the farthest x, not the hero's present one, rounded down as CheckRankChange does, so the
// number agrees with the rank.
int32_t GetParkourMoveDis() {
  ParkourRun* run = ParkourRun::Current();
  return run != nullptr ? static_cast<int32_t>(std::floor(run->Dungeon().heroMoveX)) : 0;
}
int32_t GetParkourRemainTime() {
  ParkourRun* run = ParkourRun::Current();
  return run != nullptr ? run->Dungeon().RemainTime : 0;
}

// These accessors go straight to GameLogic's statics, so they work without a current run, unlike
// the two functions above.
std::string RankData() { return GameLogic::ParkourRankData; }
void SetRankData(std::string data) { GameLogic::ParkourRankData = std::move(data); }
int32_t NewRank() { return GameLogic::NewParkourRank; }
void SetNewRank(int32_t rank) { GameLogic::NewParkourRank = rank; }
int32_t PreRank() { return GameLogic::PreParkourRank; }
void SetPreRank(int32_t rank) { GameLogic::PreParkourRank = rank; }

// Initialising this constant is what makes the registration call; its value is not used here.
const bool kParkourBindings = ScriptBindings::Add("Parkour", [] {
  using engine::detail::StaticCall;
  using engine::detail::StaticPropertyOf;
  engine::LuaClassInfo* info = engine::LuaObjects::FindNamed("GameLogic");
  // Without a GameLogic class entry nothing is bound.
  if (info == nullptr) return;
  info->statics["GetParkourMoveDis"] = std::make_unique<StaticCall<int32_t>>("GetParkourMoveDis", &GetParkourMoveDis);
  info->statics["GetParkourRemainTime"] =
      std::make_unique<StaticCall<int32_t>>("GetParkourRemainTime", &GetParkourRemainTime);
  // Fields carry a getter and a setter, so scripts can assign them; the two entries above are
  // calls.
  info->staticFields["ParkourRankData"] = std::make_unique<StaticPropertyOf<std::string>>(&RankData, &SetRankData);
  info->staticFields["NewParkourRank"] = std::make_unique<StaticPropertyOf<int32_t>>(&NewRank, &SetNewRank);
  info->staticFields["PreParkourRank"] = std::make_unique<StaticPropertyOf<int32_t>>(&PreRank, &SetPreRank);
});

}  // namespace
