// The room control of the battle rooms: the room-number and boss signs above
// the door, the stage-3 water look, and the door's gate animation.
#pragma once

#include <optional>

#include "battle/RoomControlBase.h"
#include "battle/RoomGateCtrl.h"

class RoomControl : public RoomControlBase {
 public:
  std::optional<RoomGenerateBase::Room> room;
  std::optional<RoomGenerateBase::Room> nextRoom;
  engine::Ref<RoomGateCtrl> mGateCtrl;
  engine::Ref<engine::GameObject> layerObj;
  engine::Ref<engine::GameObject> bossObj;
  std::string DoorAnimationName;

  // The G key opens the door look (flag and gate only; the colliders stay).
  void Update() override;

 protected:
  void OnAwake() override;
  void OnInit(const std::any& data) override;
  void OnOpenDoor(bool value) override;
  void OnLayerShow(bool value) override;
  void OnSetText(const std::string& text) override { SetLayer(text); }
  void OnClearGoods() override;
  void OnClearGoodsDrop() override;
  engine::GameObject* OnGetGoodsDropParent() override { return GoodsDropParent(); }

 private:
  void ExcuteLayer();
};
