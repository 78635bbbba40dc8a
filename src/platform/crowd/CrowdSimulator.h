// Crowd avoidance on the ground plane by optimal reciprocal collision
// avoidance (ORCA): disc agents steer around each other and around polygon
// obstacles toward their preferred velocities. Each step computes every
// agent's new velocity from the previous state only, spread over the worker
// jobs, so the result does not depend on how many threads ran it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/crowd/CrowdAgentTree.h"
#include "platform/crowd/CrowdVector.h"

namespace engine {

// A half-plane of permitted velocities: those on the left of the directed
// line through `point` along the unit `direction`.
struct CrowdLine {
  CrowdVector point;
  CrowdVector direction;
};

// The lines of one agent's step (see CrowdSimulator.cpp).
struct CrowdLineList;

class CrowdSimulator {
 public:
  // What an agent added afterwards starts with (see SetAgentDefaults).
  struct AgentDefaults {
    float neighborDist = 15.0f;     // how far other agents are considered, units
    int maxNeighbors = 10;          // the nearest this many agents are considered
    float timeHorizon = 10.0f;      // seconds ahead that other agents are avoided
    float timeHorizonObst = 10.0f;  // seconds ahead that obstacles are avoided
    float radius = 0.5f;
    float maxSpeed = 2.0f;  // units per simulated second
    CrowdVector velocity;
  };

  CrowdSimulator();

  // Removes every agent and obstacle and sets the step length back to 0.1 s.
  // Ids handed out later never repeat an earlier id.
  void Clear();
  // Frees the containers' storage (the simulator is empty afterwards).
  void Dispose();

  // Seconds one DoStep advances.
  void SetTimeStep(float seconds) { timeStep_ = seconds; }
  float TimeStep() const { return timeStep_; }
  // Simulated seconds since the last Clear.
  float GlobalTime() const { return globalTime_; }

  void SetAgentDefaults(float neighborDist, int maxNeighbors, float timeHorizon, float timeHorizonObst, float radius,
                        float maxSpeed, CrowdVector velocity);
  const AgentDefaults& Defaults() const { return defaults_; }

  // Adds an agent with the defaults at `position`; returns its id. Ids count
  // up from 1 in creation order, shared with obstacles.
  int AddAgent(CrowdVector position);
  // Adds a polygon obstacle, vertices counter-clockwise (a two-vertex list is
  // a line segment with both sides). Uses up one id and returns it; fewer
  // than two vertices add nothing and return -1.
  int AddObstacle(const std::vector<CrowdVector>& vertices);

  // Per-agent values; an id that names no agent is ignored (getters answer
  // zero).
  void SetAgentPosition(int id, CrowdVector position);
  void SetAgentRadius(int id, float radius);
  void SetAgentMaxSpeed(int id, float maxSpeed);  // 0 keeps the agent where it is
  void SetAgentPrefVelocity(int id, CrowdVector velocity);
  void SetAgentVelocity(int id, CrowdVector velocity);
  CrowdVector GetAgentPosition(int id) const;
  CrowdVector GetAgentVelocity(int id) const;
  CrowdVector GetAgentPrefVelocity(int id) const;
  float GetAgentRadius(int id) const;
  float GetAgentMaxSpeed(int id) const;
  bool HasAgent(int id) const { return IndexOf(id) >= 0; }
  int AgentCount() const { return static_cast<int>(agents_.size()); }
  int ObstacleCount() const { return obstacleCount_; }

  // One step for every agent: the new velocity is the ORCA velocity nearest
  // the preferred one within the agent's maximum speed, considering its
  // nearest neighbours and the obstacles in range; then velocity = new
  // velocity and position += velocity * step length. Returns when done.
  void DoStep();
  // Returns when the last step's jobs have finished (DoStep already waits).
  void EnsureCompleted() const {}

  // Bulk exchange by slot: for every agent whose id is at least `firstId`,
  // list element (id - firstId) is written (positions) or read (preferred
  // velocities). Agents whose element would lie outside the list are skipped.
  void SyncAgentPosToList(std::vector<CrowdVector>& list, int firstId) const;
  void SetAgentPrefVelocityByList(const std::vector<CrowdVector>& list, int firstId);

  // Steps on the worker jobs (the default) or on the calling thread only.
  void SetParallel(bool parallel) { parallel_ = parallel; }
  bool Parallel() const { return parallel_; }

 private:
  struct Agent {
    CrowdVector prefVelocity;
    float radius = 0.0f;
    float maxSpeed = 0.0f;
    float neighborDist = 0.0f;
    float timeHorizon = 0.0f;
    float timeHorizonObst = 0.0f;
    int maxNeighbors = 0;
    int id = 0;
  };
  // One vertex of a polygon obstacle and the edge from it to the next one.
  struct ObstacleVertex {
    CrowdVector point;
    CrowdVector unitDir;  // toward the next vertex
    int next = 0;
    int prev = 0;
    bool convex = true;
  };
  // Where an agent is and how fast it goes; kept apart from the agents'
  // settings so that a step writes the next motion of every agent into a
  // second list and swaps the two, rather than copying new values back
  // over what the worker threads have been reading.
  struct Motion {
    CrowdVector position;
    CrowdVector velocity;
  };
  using Line = CrowdLine;

  int IndexOf(int id) const;
  Agent* Find(int id);
  const Agent* Find(int id) const;
  // For the agent at `index`, at `place` in the tree's order.
  void ComputeNewVelocity(int index, int place);
  void AddObstacleLines(const Agent& agent, const Motion& motion, CrowdLineList& lines) const;
  void AddAgentLines(int index, int place, CrowdLineList& lines) const;
  // One line per neighbour (distance squared, agent index), in their order.
  void AddNeighborLines(int self, std::span<const std::pair<float, int>> neighbors, CrowdLineList& lines) const;

  // LinearProgram3 reads the lines four at a time: the storage behind its
  // span must hold three more lines past the end (read, never used), as a
  // CrowdLineList's does.
  static bool LinearProgram1(std::span<const Line> lines, size_t lineNo, float radius, CrowdVector optVelocity,
                             bool directionOpt, CrowdVector& result);
  static size_t LinearProgram2(std::span<const Line> lines, float radius, CrowdVector optVelocity, bool directionOpt,
                               CrowdVector& result);
  static void LinearProgram3(std::span<const Line> lines, size_t numObstLines, size_t beginLine, float radius,
                             CrowdVector& result);

  // The step goes to the worker jobs only when at least this many agents
  // move: a standing agent is only placed in the tree, and below this the
  // workers' start costs more than the work they share (a room's crowd is
  // mostly standing posts and a few monsters).
  static constexpr int kParallelMovers = 33;
  // From this many agents a step on the workers also builds the tree
  // there; with fewer, that extra round of jobs costs more than it saves.
  static constexpr int kTreePartsAgents = 300;
  // The tree is rebuilt once in this many steps and refitted in between: a
  // refit costs a fraction of a build, and over so few steps the boxes
  // grow too little to slow the searches by as much (over the swap
  // benchmark's crowds, the jam of 50 agents too, rebuilding every 4 or 8
  // steps cost as much or more at every size).
  static constexpr int kStepsPerBuild = 16;
  // The runs each thread's share of the velocities is cut into.
  static constexpr int kRunsPerShare = 5;
  // Shares of fewer agents than this are cut into even runs instead.
  static constexpr int kCutShareAgents = 16;

  AgentDefaults defaults_;
  std::vector<Agent> agents_;
  // The agents' radii again, by index, for the searches of their
  // neighbours: agents_ is written before every step (the preferred
  // velocities), and a worker reading a neighbour's radius there would wait
  // for the line to come back from the thread that wrote it. Set with
  // Agent::radius, and only with it.
  std::vector<float> radii_;
  int movers_ = 0;  // agents whose maximum speed is above 0
  std::vector<ObstacleVertex> obstacles_;
  int obstacleCount_ = 0;
  // Id of the first thing made since the last Clear; slotOfId_[id - idBase_]
  // is an agent's index, or -1 for an obstacle's id.
  int idBase_ = 1;
  int nextId_ = 1;
  std::vector<int> slotOfId_;
  CrowdAgentTree tree_;
  int stepsSinceBuild_ = 0;
  // The last step on the workers refitted a copy of the tree to the
  // positions it left, for this one (unless an agent was moved since).
  bool refittedAhead_ = false;
  // By agent index: the motion now, and the next step's, which only the
  // step writes (each agent's own element).
  std::vector<Motion> motion_;
  std::vector<Motion> nextMotion_;
  float timeStep_ = 0.1f;
  float globalTime_ = 0.0f;
  bool parallel_ = true;
};

}  // namespace engine
