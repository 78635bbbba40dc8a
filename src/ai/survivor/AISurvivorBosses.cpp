// The loops of the survivor bosses, built once from the plain bosses'
// builders.
#include "ai/survivor/AISurvivorBosses.h"

#include "ai/bosses/BossKit.h"

using namespace bosskit;

void AISurvivor5502::OnInit() {
  AddAction(Seq("", {Once({GetActionWait("", 0.5f)}), Attack01(), GetMove("AIMove1063", {1000, 0}), Attack2_3(),
                     GetMove("AIMove1063", {1000, 0})}));
}

AIBase::ActionPtr AISurvivor5523::FirstChoice() {
  return AliveOnly(*this, Pick("actionchooser1", {{20, Attack01()}, {20, Attack04()}}));
}
AIBase::ActionPtr AISurvivor5523::SecondPick() { return Attack1_3_4(); }

void AISurvivor5523::OnInit() {
  triggerThreshold = 0.2f;
  AddAction(Seq("finalSeq",
                {Once({GetActionWait("", 0.5f)}), Attack04(), FirstChoice(), SecondPick(), Move1S(), Attack02()}));
}

AIBase::ActionPtr AISurvivor5539::FirstChoice() {
  return AliveOnly(*this, Pick("actionchooser1", {{20, Attack05()}, {20, Attack04()}}));
}
AIBase::ActionPtr AISurvivor5539::SecondPick() {
  return AliveOnly(*this, Pick("actionchooser2", {{20, Attack05()}, {20, GetAtk03()}, {20, Attack04()}}));
}

void AISurvivor5524::OnInit() {
  AddAction(Seq("finalSeq", {Once({GetActionWait("", 0.5f)}), GetRandomSk2(), GetRandomSk2(), Attack01(), Attack3_4(),
                             GetMove("AIMove1065", {1000, -1})}));
}

AI_REGISTER(AISurvivor5502, "AISurvivor5502")
AI_REGISTER(AISurvivor5503, "AISurvivor5503")
AI_REGISTER(AISurvivor5512, "AISurvivor5512")
AI_REGISTER(AISurvivor5513, "AISurvivor5513")
AI_REGISTER(AISurvivor5515, "AISurvivor5515")
AI_REGISTER(AISurvivor5523, "AISurvivor5523")
AI_REGISTER(AISurvivor5524, "AISurvivor5524")
AI_REGISTER(AISurvivor5528, "AISurvivor5528")
AI_REGISTER(AISurvivor5539, "AISurvivor5539")
