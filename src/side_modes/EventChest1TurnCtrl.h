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
#include "side_modes/TurnTableWheel.h"
#include "tables/Drop_DropModel.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine
class PropOneEquip;

class EventChest1OneCtrl : public engine::Component {
 public:
  static constexpr float kEquipSize = 100;
  void Init(const std::shared_ptr<TurnTableData>& data);
  // The item view, made on first use under the icon.
  PropOneEquip* equipone();

  engine::Transform* child = nullptr;
  engine::Image* Image_Icon = nullptr;
  engine::Text* Text_Value = nullptr;
  std::shared_ptr<TurnTableData> mData;

 private:
  PropOneEquip* equipone_ = nullptr;
  Zek::Util::SequencePool mSeqPool;
};

class EventChest1TurnCtrl : public TurnTableWheel {
 public:
  using DropData = TableTool::Drop_DropModel::DropData;
  static constexpr float kHitShare = 0.3f;

  // Finds the disc, the pointer and the slots, as the lucky wheel does.
  void Bind();
  // Builds and shuffles the six records from the two drop lines (entry 0
  // small, entry 1 big; empty when its table rolled nothing).
  void InitGood(const std::array<std::optional<DropData>, 2>& drops);
  void DeInit();

  std::function<void(TurnTableType)> TurnEnd;
  std::vector<EventChest1OneCtrl*> mList;
  std::vector<std::shared_ptr<TurnTableData>> list;
  std::array<std::optional<DropData>, 2> equips;
  TurnTableType resultType = TurnTableType::eInvalid;

 protected:
  SpinShape Shape() const override { return {0.9f, 1.1f, 0.99f, 0.98f, 0.97f}; }
  std::vector<engine::Transform*> SlotTransforms() const override;
  void OnWin(int32_t index) override;
  void Report() override;

 private:
  bool bound_ = false;
};
