// Move 1084: the walk to a free cell beside the hero.
#include "ai_moves/AIMove1084.h"

#include "ai_moves/AIMoveRegistry.h"
#include "ai_moves/AIMoveSteps.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "maps/MapCreator.h"
#include "tables/queries/GoodsData.h"

namespace {
constexpr float kAIMove1084Reach = 0.5f;
constexpr int32_t kSpeedBuff = 2084;
constexpr const char* kSpeedAttribute = "MoveSpeed% + 100";
}  // namespace

// LiveTarget, NextPoint and the base controller carry the walk: OnInitBase picks the cell and
// finds the path, then each tick NextPoint aims at the front node and SteerCtrl moves toward it.
AIMove1084::AIMove1084(EntityBase* entity, float nearpos, bool isfly)
    : AIMoveBase(entity, "AIMove1084"), isFly(isfly), NearPos(nearpos) {}

EntityBase* AIMove1084::LiveTarget() const {
  // Only the current hero is dereferenced; the stored target is just compared, so a pointer left
  // from an earlier hero is never followed.
  EntityBase* hero = Hero();
  return hero != nullptr && hero == target && hero->IsAlive() ? hero : nullptr;
}

void AIMove1084::OnInitBase() {
  EntityBase* e = Entity();
  // The boosts apply once per move object: flag drops here and no later run raises it, so repeated
  // walks don't stack them.
  if (flag && e != nullptr) {
    AIMoveSteps::AddStateSpeed(e, "Run", 1);
    if (e->m_EntityData) e->m_EntityData->ExcuteAttributes(TableTool::GoodsData::GetGoodData(kSpeedAttribute));
    GameLogic::SendBuff(e, e, kSpeedBuff, {});
    flag = false;
  }
  target = Hero();
  findpath.clear();
  EntityBase* t = LiveTarget();
  if (t == nullptr) {
    End();
    return;
  }
  float x = 0, z = 0;
  if (MapCreator* map = Map()) map->RandomItem(t->gameObject(), 1, x, z);
  endpos = engine::Vector3(x, 0, z);
  FindPathTo(endpos, findpath);
  if (!findpath.empty()) {
    nextpos = NodePoint(findpath.front(), false);
    SteerPoint(nextpos);
  }
  // NextPoint has already ended the move when the path is empty, so the controller must not start
  // then.
  if (NextPoint()) StartCtrl();
}

bool AIMove1084::NextPoint() {
  if (LiveTarget() == nullptr || findpath.empty()) {
    End();
    return false;
  }
  nextpos = NodePoint(findpath.front(), false);
  SteerPoint(nextpos);
  // A node reached here is still steered at this tick; the next tick aims at the following one, or
  // ends the move if this was the last.
  if ((Position() - nextpos).Magnitude() < kAIMove1084Reach) findpath.erase(findpath.begin());
  return true;
}

void AIMove1084::OnUpdate() {
  if (NextPoint()) SteerCtrl();
}

AI_MOVE_REGISTER(AIMove1084, float, bool);
