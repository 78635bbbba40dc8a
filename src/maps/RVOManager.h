// Crowd avoidance of the survivor-style runs: every walking monster is an
// agent of the crowd simulator, the map's blocking goods are its obstacles,
// and each simulation step hands the agents their preferred velocities
// (toward the hero, or toward their move's own point), moves the monsters to
// the simulated positions and ends their crowd moves when time or distance
// says so. Positions and velocities go to and from the simulator as whole
// lists indexed by slot: the slot of agent id i is i - agentBeginId.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/crowd/CrowdSimulator.h"

namespace engine {
class BoxCollider;
}
class EntityBase;

class RVOManager : public engine::Component {
 public:
  // The manager; makes the scene object "RVOManager" with it on first use.
  static RVOManager* Instance();
  // The manager if one exists, without making one.
  static RVOManager* Existing() { return instance.Get(); }

  // Survivor run start: steps and obstacle removal run again.
  void Init() { isEnable = true; }
  // Survivor run end: the simulator and every list emptied, the manager off.
  void Clear();

  void AddAgent(EntityBase* entity);
  void RemoveAgent(EntityBase* entity);
  void SetAgentMoveEnable(EntityBase* entity, bool isEnable);
  void SyncAgentMoveSpeed(EntityBase* entity);

  // The map's blocking colliders to obstacles and static agents.
  void MapGoodsColliderToRVO();
  void ColliderToRVO();
  void AddObstacleFromBoxList(const std::vector<engine::BoxCollider*>& boxes);
  void AddObstacleFromBoxCollider(engine::BoxCollider* box, bool isBindId);
  int AddObstacleAsAgent(engine::Vector3 position, float radius);

  // Parkour: walls in the current piece, and the agents standing for its goods.
  void UpdateColliderToParkourRVO(int roomId);
  void InitParkourAgents();
  void InitParkourMapObsAgents();
  int GetUnusedMapObjId() const;
  void ResetAllMapObj();
  void RemoveObstacleWithId(int id);

  void addObstacle(const std::vector<engine::CrowdVector>& vertices);
  engine::CrowdSimulator& GetSimulator() { return simulator; }
  // Draws a polygon as a yellow line on a new scene object of that name.
  void DrawObstacle(const std::vector<engine::CrowdVector>& vertices, const std::string& name);
  // Moves the walking entities to their agents and hands over the preferred
  // velocities; run after every simulation step.
  void UpdateEntityMove();

  // Seconds between steps: 0.015, or 0.032 at effect quality 0.
  float checkFrequence = 0.015f;
  float timer = 0.0f;
  float ratateTimer = 0.0f;
  bool isEnable = true;
  std::vector<int64_t> speedList;
  std::vector<engine::CrowdVector> preVelocityList;
  std::vector<engine::CrowdVector> curAgentPosList;
  std::vector<int> curAgentIds;
  std::vector<int> parkourAgentsIds;
  std::vector<int> parkourAgentsMapIds;
  int curMapAgentIndex = 0;
  int agentBeginId = -1;
  float monsterRadius = 1.0f;
  float speedFrame = 3.5f;
  float fpsStartTime = 0.0f;
  int EffectLevel = 0;
  bool bSurvivorMode = false;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static constexpr int kParkourAgents = 200;
  // Where an agent that left waits for reuse.
  static constexpr engine::CrowdVector kParked{-60.0f, 0.0f};

  // The agent's maximum speed from the entity's move speed.
  float AgentSpeed(EntityBase* entity) const;
  bool SlotOf(const EntityBase* entity, size_t& slot) const;

  static inline engine::Ref<RVOManager> instance;
  engine::CrowdSimulator simulator;
};
