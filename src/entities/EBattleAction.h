// The commands an entity hands to its controllers, and their payloads. A
// payload is passed by pointer for the length of the call: commands are
// handled synchronously.
#pragma once

#include <cstdint>
#include <variant>

#include "entities/BattleStruct.h"

struct HitStruct;

enum class EBattleAction : int32_t {
  EBattle_Action_Hitted_Once = 0,  // payload: HitStruct
  EBattle_Action_Dead_Before = 1,  // payload: BattleStruct::DeadStruct
  EBattle_Action_Dead = 2,         // payload: BattleStruct::DeadStruct
  EBattle_Action_Add_Buff = 3,     // payload: BattleStruct::BuffStruct
  EBattle_Action_Remove_Buff = 4,  // payload: BattleStruct::BuffStruct
};

using BattleCommandData =
    std::variant<std::monostate, const HitStruct*, const BattleStruct::DeadStruct*, const BattleStruct::BuffStruct*>;
