// The door gate of a room and its look per map theme: the opening
// animations and the door effect, shown only while the door is open. One
// class per theme; the room template says which one its gate carries.
#pragma once

#include <string>

#include "platform/anim/LegacyAnimation.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"

class RoomGateCtrl : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> gata1;
  engine::Ref<engine::GameObject> Lighteffect;
  engine::Ref<engine::LegacyAnimation> ani;
  engine::Ref<engine::GameObject> effect;

  void Awake() override;

  // Opens (plays the theme's opening animations) or closes (plays nothing)
  // and shows the door effect exactly while open.
  virtual void OpenDoor(bool value);

  // How many times the opening animations were started.
  int openPlays = 0;

 protected:
  // Loads the door effect once, under Lighteffect, deactivated.
  void EnsureEffect(engine::Ref<engine::GameObject>& slot);
  void Play(engine::LegacyAnimation* animation, const std::string& clip);
  void FindParts();
  bool firstOpen_ = true;
};

// Two-leaf gates: one animation on the upper leaf, one on the lower.
class RoomGateCtrlTwoLeaf : public RoomGateCtrl {
 public:
  engine::Ref<engine::LegacyAnimation> ani_updoor;
  engine::Ref<engine::LegacyAnimation> ani_dowmdoor;
  engine::Ref<engine::GameObject> effect1;
  std::string openUpAni;
  std::string openDownAni;

  void OpenDoor(bool value) override;

 protected:
  RoomGateCtrlTwoLeaf(std::string up, std::string down) : openUpAni(std::move(up)), openDownAni(std::move(down)) {}
};

class RoomGateCtrl_Map02 : public RoomGateCtrlTwoLeaf {
 public:
  RoomGateCtrl_Map02() : RoomGateCtrlTwoLeaf("strgate_open_up", "strgate_open_down") {}
};
class RoomGateCtrl_Map03 : public RoomGateCtrlTwoLeaf {
 public:
  RoomGateCtrl_Map03() : RoomGateCtrlTwoLeaf("outdoor_left_down", "outdoor_right_up") {}
};
class RoomGateCtrl_Map04 : public RoomGateCtrlTwoLeaf {
 public:
  RoomGateCtrl_Map04() : RoomGateCtrlTwoLeaf("Subgate_open_up", "Subgate_open_down") {}
};
class RoomGateCtrl_Map05 : public RoomGateCtrlTwoLeaf {
 public:
  RoomGateCtrl_Map05() : RoomGateCtrlTwoLeaf("night_park_open_up", "night_park_open_down") {}
};
// Single-leaf gates: the upper leaf only.
class RoomGateCtrl_Map06 : public RoomGateCtrlTwoLeaf {
 public:
  RoomGateCtrl_Map06() : RoomGateCtrlTwoLeaf("night_city_open", "") {}
};
class RoomGateCtrl_Map17 : public RoomGateCtrlTwoLeaf {
 public:
  RoomGateCtrl_Map17() : RoomGateCtrlTwoLeaf("harbor_door_open_up", "") {}
};
