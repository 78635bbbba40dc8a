// The spinning wheel of the in-run lucky wheels: six slots on a disc under a
// fixed pointer. Its owner loads six slot records, starts a spin, and hears
// of the won record 0.4 s after the wheel has stopped; the wheel applies the
// won reward to the battle itself and runs the hero's extra spins on its
// own first. Everything runs on the unscaled clock, so it turns while the
// owner's window holds the game paused.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/TurnTableType.h"
#include "framework/clocks/SequencePool.h"
#include "side_modes/TurnTableSlot.h"
#include "side_modes/TurnTableSlotWheel.h"

// One slot's content. `value`: int32_t for the experience kinds, the skill
// kinds and EventSkill; int64_t for Gold and Diamond; empty otherwise.
struct TurnTableData {
  int32_t id = 0;
  TurnTableType type = TurnTableType::eInvalid;
  int32_t quality = 1;
  std::any value;
  // The value as a whole number of either width (0 when empty).
  int64_t Number() const;
};

class GameTurnTableOneCtrl : public TurnTableSlot {
 public:
  void Init(const std::shared_ptr<TurnTableData>& data);
};

// The lucky wheel: the owner's six records on the slots, each win paid into
// the battle (experience pickups, skills, run gold, saved diamonds, the
// run's reward type) with a floating tip.
class GameTurnTableCtrl : public TurnTableSlotWheel<GameTurnTableOneCtrl> {
 public:
  static constexpr const char* kReportName = "GameTurnTableCtrl";

  // Makes the won slots' record and finds the disc, the pointer and the
  // slots (done once).
  void Bind();
  // Loads the records, shuffled over the slots. Records the slots cannot
  // pay (no slots, no records, a skill or event id without its row) are
  // reported once and leave the wheel unloaded: it must not be spun.
  void InitGood(std::vector<std::shared_ptr<TurnTableData>> goods);
  void DeInit();
  // Whether the last InitGood loaded the wheel.
  bool IsLoaded() const { return loaded_; }

  std::function<void(std::shared_ptr<TurnTableData>)> TurnEnd;
  Zek::Util::SequencePool mSeqPool;
  std::shared_ptr<TurnTableData> resultData;
  std::shared_ptr<TurnTableData> resultGet;
  std::vector<std::shared_ptr<TurnTableData>> list;

  // The fault of a record list, empty when every record can be paid.
  static std::string CheckRecords(const std::vector<std::shared_ptr<TurnTableData>>& goods);

 protected:
  SpinShape Shape() const override { return {0.6f, 0.9f, 0.981f, 0.971f, 0.961f}; }
  void OnWin(int32_t index) override;
  void Report() override;

 private:
  void Reward(const TurnTableData& data);
  bool loaded_ = false;
};
