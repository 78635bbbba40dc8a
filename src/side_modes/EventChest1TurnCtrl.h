// The chest wheel of the material mode's rooms: six slots of its own making
// (three bosses, the big and the small equipment of the room's drop tables,
// and a hit), spun like the lucky wheel with a longer full-speed time and a
// gentler slow-down. A hit costs the hero 30% of its maximum HP, a boss
// calls the room's boss wave; the owner hears the won type.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "side_modes/GameTurnTableCtrl.h"
#include "side_modes/TurnTableSlot.h"
#include "side_modes/TurnTableSlotWheel.h"
#include "tables/Drop_DropModel.h"

class PropOneEquip;

class EventChest1OneCtrl : public TurnTableSlot {
 public:
  static constexpr float kEquipSize = 100;
  void Init(const std::shared_ptr<TurnTableData>& data);
  // The item view, made on first use under the icon.
  PropOneEquip* equipone();

 protected:
  // The item view goes and the plain icon comes back to show the tick.
  void ShowTick() override;

 private:
  PropOneEquip* equipone_ = nullptr;
};

class EventChest1TurnCtrl : public TurnTableSlotWheel<EventChest1OneCtrl> {
 public:
  using DropData = TableTool::Drop_DropModel::DropData;
  static constexpr float kHitShare = 0.3f;

  // Builds and shuffles the six records from the two drop lines (entry 0
  // small, entry 1 big; empty when its table rolled nothing).
  void InitGood(const std::array<std::optional<DropData>, 2>& drops);
  void DeInit();

  std::function<void(TurnTableType)> TurnEnd;
  std::vector<std::shared_ptr<TurnTableData>> list;
  std::array<std::optional<DropData>, 2> equips;
  TurnTableType resultType = TurnTableType::eInvalid;

 protected:
  SpinShape Shape() const override { return {0.9f, 1.1f, 0.99f, 0.98f, 0.97f}; }
  void OnWin(int32_t index) override;
  void Report() override;
};
