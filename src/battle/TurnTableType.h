// The kind of a lucky-wheel slot: what a spin won. The wheel windows hand it
// back boxed when they close, so the room sequencers that open them read it
// without knowing the wheel.
#pragma once

#include <cstdint>

enum class TurnTableType : int32_t {
  eInvalid = 0,
  ExpBig = 1,
  ExpSmall = 2,
  PlayerSkill = 3,
  EventSkill = 4,
  HPAdd = 5,
  Empty = 6,
  BigEquip = 7,
  SmallEquip = 8,
  Boss = 9,
  Hitted = 10,
  Gold = 11,
  Diamond = 12,
  Get = 13,
  Reward_Gold2 = 14,
  Reward_Gold3 = 15,
  Reward_Item2 = 16,
  Reward_Item3 = 17,
  Reward_All2 = 18,
  Reward_All3 = 19,
};
