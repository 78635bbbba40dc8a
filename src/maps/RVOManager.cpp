/*
 * Ties walking monsters to a crowd simulator in the plane of world x and z. AddAgent gives an
 * entity an agent id and a slot in three parallel lists. Update steps the simulator at intervals,
 * then UpdateEntityMove copies simulated positions onto the entities and hands back the velocities
 * they want next. Map colliders enter as polygons or as agents with maximum speed 0. An agent that
 * leaves is parked and its id reused, so slots stay put. Awake must precede Start, which passes on
 * the radius chosen there, and Clear stops stepping until Init.
 */
#include "maps/RVOManager.h"

#include <algorithm>
#include <cmath>

#include "ai_moves/AIMoveInSurvivorBase.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entities/EntityParts.h"
#include "framework/driver/Updater.h"
#include "maps/RVONode.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"

namespace {

// Drops the height: world z becomes the simulator's y, and UpdateEntityMove maps it back.
engine::CrowdVector Plane(engine::Vector3 p) { return {p.x, p.z}; }

// Every object below `root` (itself excluded) named `name`, depth first.
void FindDeep(engine::Transform* root, std::string_view name, std::vector<engine::Transform*>& out) {
  for (size_t i = 0; i < root->childCount(); ++i) {
    engine::Transform* child = root->GetChild(i);
    if (child->gameObject()->name() == name) out.push_back(child);
    // A match does not end the descent, so matches nested under it are listed too, after it.
    FindDeep(child, name, out);
  }
}

EntityManager* Registry() {
  engine::GameObject* o = engine::GameObject::Find("EntityManager");
  return o ? o->GetComponent<EntityManager>() : nullptr;
}

}  // namespace

RVOManager* RVOManager::Instance() {
  // Awake records the instance, so nothing is stored here.
  if (RVOManager* existing = instance.Get()) return existing;
  engine::GameObject* o = engine::GameObject::Create("RVOManager").Get();
  return o->AddComponent<RVOManager>();
}

void RVOManager::Awake() {
  instance = engine::Ref<RVOManager>(this);
  isEnable = true;
  fpsStartTime = Zek::Util::Updater::AliveTime();
  EffectLevel = GameLogic::EffectQualityLevel;
  bSurvivorMode = GameLogic::BattleData().isEnterSurvivor();
  if (GameLogic::BattleData().IsEnterParkourMode()) monsterRadius = 0.45f;
}

void RVOManager::Start() {
  // Effect quality 0 wins over the frame rate test. speedFrame is a divisor, so 1.75 instead of
  // 3.5 doubles the agents' speed while the steps come about half as often. The value for a target
  // rate of 50 is 3.5 * 5 / 6.
  if (EffectLevel == 0) {
    checkFrequence = 0.032f;
    speedFrame = 1.75f;
  } else if (engine::Time::targetFrameRate() == 50) {
    speedFrame = 2.9166665f;
  }
  simulator.Clear();
  simulator.SetTimeStep(0.25f);
  simulator.SetAgentDefaults(2.0f, 4, 2.0f, 2.0f, monsterRadius, 0.3f, {});
}

void RVOManager::OnDestroy() {
  simulator.Dispose();
  // Only the registered manager clears the reference; another one registered since then stays.
  if (instance.Get() == this) instance = {};
}

void RVOManager::Clear() {
  simulator.Clear();
  // The simulator's clear sets its step back to 0.1 s; the start's 0.25 s is
  // restored so that a later run walks at the same speed.
  simulator.SetTimeStep(0.25f);
  speedList.clear();
  preVelocityList.clear();
  curAgentPosList.clear();
  curAgentIds.clear();
  parkourAgentsIds.clear();
  parkourAgentsMapIds.clear();
  curMapAgentIndex = 0;
  // The simulator's ids keep counting after a clear: a later run's first
  // monster agent must start the slots again, or every slot would lie
  // outside the emptied lists and no monster would move.
  agentBeginId = -1;
  // Besides the steps, this stops RemoveObstacleWithId, so objects disabled after the run do not
  // touch ids the simulator has dropped.
  isEnable = false;
}

// With the default speedFrame of 3.5, an entity speed of 3.5 gives 0.3 and a speed of 7 gives 0.6.
float RVOManager::AgentSpeed(EntityBase* entity) const { return entity->m_EntityData->GetSpeed() / speedFrame * 0.3f; }

bool RVOManager::SlotOf(const EntityBase* entity, size_t& slot) const {
  // With agentBeginId 10, id 12 has slot 2. This needs monster ids that follow one another from
  // agentBeginId, since each new monster agent appends one entry per list. Ids before the first
  // one or past any list's end give false, and the slot must not be used then.
  if (agentBeginId < 0 || entity->rvoAgentId < agentBeginId) return false;
  slot = static_cast<size_t>(entity->rvoAgentId - agentBeginId);
  return slot < speedList.size() && slot < preVelocityList.size() && slot < curAgentPosList.size();
}

void RVOManager::AddAgent(EntityBase* entity) {
  if (!entity || !entity->m_EntityData) return;
  entity->rvoRadius = monsterRadius;
  const engine::CrowdVector at = Plane(entity->position());
  // A parked id is reused before a new one is made, the last parked first. Its slot already
  // exists, so the lists must not grow here. Its speedList entry may still be the former owner's;
  // SyncAgentMoveSpeed then sees a difference and stores the new value.
  if (!curAgentIds.empty()) {
    const int id = curAgentIds.back();
    curAgentIds.pop_back();
    entity->IsAgent = true;
    entity->rvoAgentId = id;
    simulator.SetAgentMaxSpeed(id, AgentSpeed(entity));
    simulator.SetAgentRadius(id, entity->rvoRadius);
    simulator.SetAgentPosition(id, at);
    return;
  }
  const int id = simulator.AddAgent(at);
  entity->rvoAgentId = id;
  entity->IsAgent = true;
  simulator.SetAgentRadius(id, entity->rvoRadius);
  simulator.SetAgentMaxSpeed(id, AgentSpeed(entity));
  // The three lists grow together, so that one slot number fits them all.
  speedList.push_back(entity->m_EntityData->attribute->MoveSpeed.ValueLong());
  preVelocityList.emplace_back();
  curAgentPosList.emplace_back();
  if (agentBeginId < 0) {
    agentBeginId = id;
    engine::Log::Info("agentBeginId is" + std::to_string(id));
  }
}

// The agent is not deleted: with radius 0 it waits at kParked until AddAgent takes its id again.
// Setting the entity's id to -1 keeps a second call from queueing the same id twice.
void RVOManager::RemoveAgent(EntityBase* entity) {
  if (!entity) return;
  entity->IsAgent = false;
  if (entity->rvoAgentId < 1) return;
  curAgentIds.push_back(entity->rvoAgentId);
  simulator.SetAgentRadius(entity->rvoAgentId, 0.0f);
  simulator.SetAgentPosition(entity->rvoAgentId, kParked);
  entity->rvoAgentId = -1;
}

// Stopping only sets the maximum speed to 0. Starting also puts the agent where the entity stands
// now, because the entity may have moved by other means meanwhile and would otherwise jump back to
// the agent's old place. The entity's own IsAgentMoveEnable is left to the caller.
void RVOManager::SetAgentMoveEnable(EntityBase* entity, bool enable) {
  if (!entity || entity->rvoAgentId <= 0) return;
  if (!enable) {
    simulator.SetAgentMaxSpeed(entity->rvoAgentId, 0.0f);
    return;
  }
  simulator.SetAgentMaxSpeed(entity->rvoAgentId, AgentSpeed(entity));
  simulator.SetAgentPosition(entity->rvoAgentId, Plane(entity->position()));
}

void RVOManager::SyncAgentMoveSpeed(EntityBase* entity) {
  size_t slot = 0;
  if (!entity || entity->rvoAgentId < 1 || !SlotOf(entity, slot)) return;
  const int64_t raw = entity->m_EntityData->attribute->MoveSpeed.ValueLong();
  // The raw attribute is compared, so the simulator is only called after a change of MoveSpeed.
  if (raw == speedList[slot]) return;
  simulator.SetAgentMaxSpeed(entity->rvoAgentId, AgentSpeed(entity));
  speedList[slot] = raw;
}

void RVOManager::Update() {
  const float frame = engine::Time::deltaTime();
  timer += frame;
  // At 60 frames per second a step comes every frame (0.0167 > 0.015), at effect quality 0 every
  // second one (0.0333 > 0.032). The timer also runs while disabled or paused, so the first step
  // after that need not wait.
  if (!(timer > checkFrequence) || !isEnable || GameLogic::Paused()) return;

  // Counts a slow frame, longer than 55 ms, at most once in 8 seconds, and not within the first 8
  // seconds after Awake.
  if (bSurvivorMode && EffectLevel >= 1 && frame > 0.055f && Zek::Util::Updater::AliveTime() - fpsStartTime > 8.0f &&
      engine::Time::timeScale() > 0.6f) {
    ++GameLogic::FPSLowCount;
    fpsStartTime = Zek::Util::Updater::AliveTime();
  }
  EntityManager* registry = Registry();
  EntityBase* hero = registry ? registry->Self() : nullptr;
  // With a dead hero the crowd stands still, but UpdateEntityMove still runs and can end moves
  // whose time is up.
  if (hero && !hero->GetIsDead()) {
    simulator.DoStep();
    simulator.EnsureCompleted();
  }
  // Set to zero, not reduced by the interval: a long frame brings one step, not several to catch
  // up.
  timer = 0.0f;
  ratateTimer += frame;
  UpdateEntityMove();
}

void RVOManager::UpdateEntityMove() {
  if (agentBeginId < 0 || speedList.empty()) return;
  // Turning is rarer than moving: at 60 frames per second with a step each frame, every fourth
  // step turns (4 * 0.0167 = 0.067).
  const bool turning = ratateTimer >= 0.06f;
  if (turning) ratateTimer = 0.0f;
  EntityManager* registry = Registry();
  EntityBase* hero = registry ? registry->Self() : nullptr;
  if (!hero) return;
  const engine::Vector3 h = hero->position();
  simulator.SyncAgentPosToList(curAgentPosList, agentBeginId);

  const auto& entities = registry->GetEntities();
  for (size_t i = 0; i < entities.size(); ++i) {
    EntityBase* entity = entities[i].Get();
    if (!entity || entity->rvoAgentId < 0 || !entity->IsAgent || !entity->survivorMoveAction ||
        !entity->IsAgentMoveEnable) {
      continue;
    }
    size_t slot = 0;
    if (!SlotOf(entity, slot)) continue;
    const engine::CrowdVector p = curAgentPosList[slot];
    // A position that is not a number ends the step before any velocity is
    // handed over.
    if (std::isnan(p.x) || std::isnan(p.y)) return;
    // The copy keeps the move alive through this pass, even if ExcuteEnd makes the entity drop it.
    const std::shared_ptr<AIMoveInSurvivorBase> move = entity->survivorMoveAction;
    const engine::Vector3 own = entity->position();
    entity->SetPosition({p.x, own.y, p.y});
    const engine::CrowdVector goal = move->isMoveTarget ? Plane(move->targetPos) : Plane(h);
    if (turning && entity->m_AttackCtrl) entity->m_AttackCtrl->RotateHero(hero);
    engine::CrowdVector d = goal - p;
    // Far goals give a vector of length 1: (3, 4) becomes (0.6, 0.8). Within one unit the offset
    // stays as it is, so (0.3, 0.4) asks for a slower approach.
    if (engine::AbsSq(d) > 1.0f) d = engine::Normalize(d);
    SyncAgentMoveSpeed(entity);
    preVelocityList[slot] = d;

    const engine::Vector3 now = entity->position();
    // The distance is taken to the hero, height included, even when the move heads for its own
    // point. A duration or stopDistance of 0 or less switches that test off.
    const engine::Vector3 toHero{now.x - h.x, now.y - h.y, now.z - h.z};
    const float distSq = toHero.x * toHero.x + toHero.y * toHero.y + toHero.z * toHero.z;
    const bool timeUp = move->duration > 0.0f && Zek::Util::Updater::AliveTime() - move->startTime > move->duration;
    const bool closeEnough = move->stopDistance > 0.0f && distSq < move->stopDistance * move->stopDistance;
    if (timeUp || closeEnough) {
      // Both switches come before ExcuteEnd, so a move it may start is not turned off again
      // afterwards.
      entity->IsAgentMoveEnable = false;
      SetAgentMoveEnable(entity, false);
      move->ExcuteEnd();
    }
  }
  simulator.SetAgentPrefVelocityByList(preVelocityList, agentBeginId);
}

void RVOManager::MapGoodsColliderToRVO() {
  ColliderToRVO();
  if (!bSurvivorMode) return;
  engine::GameObject* room = GameNode::m_Room();
  if (!room) return;
  std::vector<engine::Transform*> parents;
  FindDeep(room->transform(), "GoodsParent", parents);
  for (engine::Transform* parent : parents) {
    std::vector<engine::Transform*> found;
    FindDeep(parent, "Bullet2Map", found);
    std::vector<engine::BoxCollider*> boxes;
    for (engine::Transform* t : found) {
      if (auto* box = t->gameObject()->GetComponent<engine::BoxCollider>()) boxes.push_back(box);
    }
    // The order decides which agent each box gets; boxes with equal x keep the order in which they
    // were found.
    std::stable_sort(boxes.begin(), boxes.end(), [](engine::BoxCollider* a, engine::BoxCollider* b) {
      return a->transform()->position().x < b->transform()->position().x;
    });
    for (engine::BoxCollider* box : boxes) AddObstacleFromBoxCollider(box, true);
  }
}

void RVOManager::ColliderToRVO() {
  if (!bSurvivorMode || GameLogic::BattleData().IsEnterParkourMode()) return;
  engine::GameObject* room = GameNode::m_Room();
  if (!room) return;
  std::vector<engine::Transform*> colliders;
  FindDeep(room->transform(), "Collider", colliders);
  if (colliders.empty()) return;
  // Only the first "Collider" object found supplies walls.
  std::vector<engine::BoxCollider*> boxes =
      colliders.front()->gameObject()->GetComponentsInChildren<engine::BoxCollider>();
  AddObstacleFromBoxList(boxes);
}

void RVOManager::AddObstacleFromBoxList(const std::vector<engine::BoxCollider*>& boxes) {
  for (engine::BoxCollider* box : boxes) AddObstacleFromBoxCollider(box, false);
}

void RVOManager::AddObstacleFromBoxCollider(engine::BoxCollider* box, bool isBindId) {
  if (!box) return;
  engine::Transform* t = box->transform();
  const engine::Vector3 c = t->TransformPoint(box->center());
  const engine::Vector3 scale = t->lossyScale();
  const float hx = box->size().x * scale.x * 0.5f;
  const float hz = box->size().z * scale.z * 0.5f;
  // Without binding, the box becomes a rectangle; with it, a standing circle at the box's centre
  // with a radius from hx.
  if (!isBindId) {
    // The box's z half-size spans world x and its x half-size world z.
    addObstacle({{c.x - hz, c.z - hx}, {c.x + hz, c.z - hx}, {c.x + hz, c.z + hx}, {c.x - hz, c.z + hx}});
    return;
  }
  int nodeId = -1;
  if (GameLogic::BattleData().IsEnterParkourMode()) {
    const int id = GetUnusedMapObjId();
    // When the reserved agents are used up, the box gets none. The node's id stays -1 in parkour,
    // so disabling the object parks nothing; ResetAllMapObj frees these agents together.
    if (id != -1) {
      simulator.SetAgentMaxSpeed(id, 0.0f);
      simulator.SetAgentPosition(id, Plane(c));
      simulator.SetAgentRadius(id, hx * 0.85f);
      ++curMapAgentIndex;
    }
  } else {
    nodeId = AddObstacleAsAgent(c, hx);
  }
  RVONode* node = box->gameObject()->GetComponent<RVONode>();
  // A box converted again keeps its one node and gets the new id.
  if (!node) node = box->gameObject()->AddComponent<RVONode>();
  node->rvoId = nodeId;
}

int RVOManager::AddObstacleAsAgent(engine::Vector3 position, float radius) {
  const int id = simulator.AddAgent(Plane(position));
  simulator.SetAgentRadius(id, radius);
  simulator.SetAgentMaxSpeed(id, 0.0f);
  return id;
}

void RVOManager::InitParkourAgents() {
  // Static walls: they stand still (maximum speed 0) and are only moved.
  for (int i = 0; i < kParkourAgents; ++i) parkourAgentsIds.push_back(AddObstacleAsAgent({}, 0.0f));
}

void RVOManager::InitParkourMapObsAgents() {
  for (int i = 0; i < kParkourAgents; ++i) parkourAgentsMapIds.push_back(AddObstacleAsAgent({}, 0.0f));
}

void RVOManager::UpdateColliderToParkourRVO(int roomId) {
  if (parkourAgentsIds.empty()) {
    InitParkourAgents();
    InitParkourMapObsAgents();
  }
  // Pieces lie 50 apart: room 1 starts at x = -2, room 2 at 48. The walls take 52 + 52 + 15 + 15 =
  // 134 agents, which must stay within kParkourAgents. Each call moves the same agents.
  const float x0 = static_cast<float>((roomId - 1) * 50 - 2);
  size_t next = 0;
  auto place = [&](float x, float z) {
    const int id = parkourAgentsIds[next++];
    simulator.SetAgentRadius(id, 0.5f);
    simulator.SetAgentPosition(id, {x, z});
  };
  for (int i = 0; i < 52; ++i) place(x0 + static_cast<float>(i), 8.0f);
  for (int i = 0; i < 52; ++i) place(x0 + static_cast<float>(i), -8.0f);
  for (int z = 7; z >= -7; --z) place(x0, static_cast<float>(z));
  for (int z = 7; z >= -7; --z) place(x0 + 53.0f, static_cast<float>(z));
}

int RVOManager::GetUnusedMapObjId() const {
  // The agent is not claimed here: the caller advances curMapAgentIndex once it has placed it.
  if (curMapAgentIndex < 0 || curMapAgentIndex >= static_cast<int>(parkourAgentsMapIds.size())) return -1;
  return parkourAgentsMapIds[static_cast<size_t>(curMapAgentIndex)];
}

void RVOManager::ResetAllMapObj() {
  curMapAgentIndex = 0;
  for (int id : parkourAgentsMapIds) RemoveObstacleWithId(id);
}

void RVOManager::RemoveObstacleWithId(int id) {
  // Ids below 1 include the -1 of a node without an agent.
  if (id < 1 || !isEnable) return;
  simulator.SetAgentRadius(id, 0.0f);
  simulator.SetAgentPosition(id, kParked);
}

void RVOManager::addObstacle(const std::vector<engine::CrowdVector>& vertices) { simulator.AddObstacle(vertices); }

void RVOManager::DrawObstacle(const std::vector<engine::CrowdVector>& vertices, const std::string& name) {
  engine::GameObject* o = engine::GameObject::Create(name).Get();
  auto* line = o->AddComponent<engine::LineRenderer>();
  line->SetSharedMaterial(std::make_shared<engine::Material>(name, "Sprites/Default"));
  line->startWidth = line->endWidth = 0.1f;
  line->startColor = line->endColor = engine::Color(1.0f, 0.92f, 0.016f, 1.0f);
  // The loop closes the outline, so the first vertex need not be repeated.
  line->loop = true;
  std::vector<engine::Vector3> points;
  points.reserve(vertices.size());
  for (const engine::CrowdVector& v : vertices) points.push_back({v.x, 0.0f, v.y});
  line->SetPositions(points);
}
