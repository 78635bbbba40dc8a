#include "platform/crowd/CrowdSimulator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>

#include "platform/jobs/Jobs.h"

namespace engine {

namespace {

constexpr float kEpsilon = 0.00001f;

float Sqr(float v) { return v * v; }

// > 0 when c lies to the left of the line from a to b.
float LeftOf(CrowdVector a, CrowdVector b, CrowdVector c) { return Det(a - c, b - a); }

float DistSqPointSegment(CrowdVector a, CrowdVector b, CrowdVector c) {
  const float r = Dot(c - a, b - a) / AbsSq(b - a);
  if (r < 0.0f) return AbsSq(c - a);
  if (r > 1.0f) return AbsSq(c - b);
  return AbsSq(c - (a + r * (b - a)));
}

// Four floats, one per lane, and a lane mask (all bits set where true).
// Lane arithmetic is done in the same order as the scalar formulas, so each
// lane gives the bits one value at a time would.
using Lanes = float __attribute__((vector_size(16)));
using LaneMask = int32_t __attribute__((vector_size(16)));

Lanes Splat(float v) { return Lanes{v, v, v, v}; }

Lanes SqrtLanes(Lanes v) {
#if defined(__SSE__)
  return __builtin_ia32_sqrtps(v);
#else
  for (int k = 0; k < 4; ++k) v[k] = std::sqrt(v[k]);
  return v;
#endif
}

// std::fabs lane by lane (clears the sign bit).
Lanes AbsLanes(Lanes v) {
  return __builtin_bit_cast(Lanes,
                            __builtin_bit_cast(LaneMask, v) & LaneMask{0x7fffffff, 0x7fffffff, 0x7fffffff, 0x7fffffff});
}

// Bit k set where lane k of the mask is set.
unsigned MaskBits(LaneMask m) {
#if defined(__SSE__)
  return static_cast<unsigned>(__builtin_ia32_movmskps(__builtin_bit_cast(Lanes, m)));
#else
  unsigned bits = 0;
  for (int k = 0; k < 4; ++k) bits |= (m[k] != 0 ? 1u : 0u) << k;
  return bits;
#endif
}

// Set in the lanes below `count`.
LaneMask LanesBefore(size_t count) {
  const int32_t n = static_cast<int32_t>(std::min<size_t>(count, 4));
  return LaneMask{0, 1, 2, 3} < LaneMask{n, n, n, n};
}

// Rows to columns: four records of four floats become four lanes of their
// first, second, third and fourth fields.
void Transpose(Lanes& a, Lanes& b, Lanes& c, Lanes& d) {
  const Lanes ab01 = __builtin_shufflevector(a, b, 0, 4, 1, 5);
  const Lanes cd01 = __builtin_shufflevector(c, d, 0, 4, 1, 5);
  const Lanes ab23 = __builtin_shufflevector(a, b, 2, 6, 3, 7);
  const Lanes cd23 = __builtin_shufflevector(c, d, 2, 6, 3, 7);
  a = __builtin_shufflevector(ab01, cd01, 0, 1, 4, 5);
  b = __builtin_shufflevector(ab01, cd01, 2, 3, 6, 7);
  c = __builtin_shufflevector(ab23, cd23, 0, 1, 4, 5);
  d = __builtin_shufflevector(ab23, cd23, 2, 3, 6, 7);
}

static_assert(sizeof(CrowdLine) == sizeof(Lanes), "a line is four floats: point x, y, direction x, y");

// Four lines from `from` as lanes of point x, point y, direction x, y.
struct LineLanes {
  Lanes px, py, dx, dy;
};
LineLanes LoadLines(const CrowdLine* from) {
  LineLanes l;
  __builtin_memcpy(&l.px, from, sizeof(Lanes));
  __builtin_memcpy(&l.py, from + 1, sizeof(Lanes));
  __builtin_memcpy(&l.dx, from + 2, sizeof(Lanes));
  __builtin_memcpy(&l.dy, from + 3, sizeof(Lanes));
  Transpose(l.px, l.py, l.dx, l.dy);
  return l;
}

// Writes the lanes whose bit is set in `keep` as lines from `to` on, in
// lane order, and answers how many. Always writes four places.
size_t StoreLines(CrowdLine* to, LineLanes l, unsigned keep) {
  Transpose(l.px, l.py, l.dx, l.dy);
  size_t n = 0;
  for (const Lanes* line : {&l.px, &l.py, &l.dx, &l.dy}) {
    __builtin_memcpy(static_cast<void*>(to + n), line, sizeof(Lanes));
    n += keep & 1u;
    keep >>= 1;
  }
  return n;
}

// Det(a, b - c) lane by lane, as the scalar Det(a, b - c) computes it.
Lanes DetOfDifference(Lanes ax, Lanes ay, Lanes bx, Lanes by, Lanes cx, Lanes cy) {
  return ax * (by - cy) - ay * (bx - cx);
}

constexpr size_t kLanes = 4;
// From this many neighbours an agent's lines are worked out four at a time.
constexpr size_t kGroupedNeighbors = 8;

}  // namespace

// One agent's lines. `count` are in use; the storage always holds kLanes
// more, so that four lines can be read from any line in use and written
// past the end without a check. The storage stays from agent to agent.
// (Empty until first used, so that the per-thread scratch holding it needs
// no start-up code, which every access to it would have to check for.)
struct CrowdLineList {
  std::vector<CrowdLine> storage;
  size_t count = 0;

  void Clear() {
    count = 0;
    if (storage.size() < kLanes) storage.resize(kLanes);
  }

  // Where lines go next, with room for `more` of them.
  CrowdLine* End(size_t more) {
    if (storage.size() < count + more + kLanes) storage.resize(2 * (count + more + kLanes));
    return storage.data() + count;
  }
  void Push(const CrowdLine& line) {
    *End(1) = line;
    ++count;
  }
  std::span<const CrowdLine> View() const { return {storage.data(), count}; }
};

namespace {

// Per-thread scratch lists, grown once and reused by every step.
struct Scratch {
  std::vector<std::pair<float, int>> agentNeighbors;     // (distSq, agent index)
  std::vector<std::pair<float, int>> obstacleNeighbors;  // (distSq, vertex index)
  CrowdAgentTree::Candidates candidates;
  CrowdLineList lines;
  CrowdLineList projLines;
};

}  // namespace

CrowdSimulator::CrowdSimulator() = default;

void CrowdSimulator::Clear() {
  agents_.clear();
  radii_.clear();
  movers_ = 0;
  motion_.clear();
  nextMotion_.clear();
  obstacles_.clear();
  obstacleCount_ = 0;
  slotOfId_.clear();
  idBase_ = nextId_;
  tree_.Clear();
  stepsSinceBuild_ = 0;
  refittedAhead_ = false;
  timeStep_ = 0.1f;
  globalTime_ = 0.0f;
}

void CrowdSimulator::Dispose() {
  Clear();
  std::vector<Agent>().swap(agents_);
  std::vector<float>().swap(radii_);
  std::vector<ObstacleVertex>().swap(obstacles_);
  std::vector<int>().swap(slotOfId_);
  tree_.Dispose();
  std::vector<Motion>().swap(motion_);
  std::vector<Motion>().swap(nextMotion_);
}

void CrowdSimulator::SetAgentDefaults(float neighborDist, int maxNeighbors, float timeHorizon, float timeHorizonObst,
                                      float radius, float maxSpeed, CrowdVector velocity) {
  defaults_ = {neighborDist, maxNeighbors, timeHorizon, timeHorizonObst, radius, maxSpeed, velocity};
}

int CrowdSimulator::AddAgent(CrowdVector position) {
  Agent agent;
  agent.radius = defaults_.radius;
  agent.maxSpeed = defaults_.maxSpeed;
  agent.neighborDist = defaults_.neighborDist;
  agent.maxNeighbors = std::max(0, defaults_.maxNeighbors);
  agent.timeHorizon = defaults_.timeHorizon;
  agent.timeHorizonObst = defaults_.timeHorizonObst;
  agent.id = nextId_++;
  movers_ += agent.maxSpeed > 0.0f;
  slotOfId_.push_back(static_cast<int>(agents_.size()));
  agents_.push_back(agent);
  radii_.push_back(agent.radius);
  motion_.push_back({position, defaults_.velocity});
  return agent.id;
}

int CrowdSimulator::AddObstacle(const std::vector<CrowdVector>& vertices) {
  if (vertices.size() < 2) return -1;
  const int first = static_cast<int>(obstacles_.size());
  const int count = static_cast<int>(vertices.size());
  for (int i = 0; i < count; ++i) {
    ObstacleVertex v;
    v.point = vertices[static_cast<size_t>(i)];
    v.prev = first + (i == 0 ? count - 1 : i - 1);
    v.next = first + (i == count - 1 ? 0 : i + 1);
    const CrowdVector next = vertices[static_cast<size_t>(i == count - 1 ? 0 : i + 1)];
    const CrowdVector prev = vertices[static_cast<size_t>(i == 0 ? count - 1 : i - 1)];
    v.unitDir = Normalize(next - v.point);
    v.convex = count == 2 || LeftOf(prev, v.point, next) >= 0.0f;
    obstacles_.push_back(v);
  }
  ++obstacleCount_;
  slotOfId_.push_back(-1);
  return nextId_++;
}

int CrowdSimulator::IndexOf(int id) const {
  const int64_t offset = static_cast<int64_t>(id) - idBase_;
  if (offset < 0 || offset >= static_cast<int64_t>(slotOfId_.size())) return -1;
  return slotOfId_[static_cast<size_t>(offset)];
}

CrowdSimulator::Agent* CrowdSimulator::Find(int id) {
  const int index = IndexOf(id);
  return index < 0 ? nullptr : &agents_[static_cast<size_t>(index)];
}

const CrowdSimulator::Agent* CrowdSimulator::Find(int id) const {
  const int index = IndexOf(id);
  return index < 0 ? nullptr : &agents_[static_cast<size_t>(index)];
}

void CrowdSimulator::SetAgentPosition(int id, CrowdVector position) {
  const int index = IndexOf(id);
  if (index < 0) return;
  motion_[static_cast<size_t>(index)].position = position;
  refittedAhead_ = false;
}
void CrowdSimulator::SetAgentRadius(int id, float radius) {
  const int index = IndexOf(id);
  if (index < 0) return;
  agents_[static_cast<size_t>(index)].radius = radius;
  radii_[static_cast<size_t>(index)] = radius;
}
void CrowdSimulator::SetAgentMaxSpeed(int id, float maxSpeed) {
  if (Agent* a = Find(id)) {
    movers_ += static_cast<int>(maxSpeed > 0.0f) - static_cast<int>(a->maxSpeed > 0.0f);
    a->maxSpeed = maxSpeed;
  }
}
void CrowdSimulator::SetAgentPrefVelocity(int id, CrowdVector velocity) {
  if (Agent* a = Find(id)) a->prefVelocity = velocity;
}
void CrowdSimulator::SetAgentVelocity(int id, CrowdVector velocity) {
  const int index = IndexOf(id);
  if (index >= 0) motion_[static_cast<size_t>(index)].velocity = velocity;
}
CrowdVector CrowdSimulator::GetAgentPosition(int id) const {
  const int index = IndexOf(id);
  return index < 0 ? CrowdVector{} : motion_[static_cast<size_t>(index)].position;
}
CrowdVector CrowdSimulator::GetAgentVelocity(int id) const {
  const int index = IndexOf(id);
  return index < 0 ? CrowdVector{} : motion_[static_cast<size_t>(index)].velocity;
}
CrowdVector CrowdSimulator::GetAgentPrefVelocity(int id) const {
  const Agent* a = Find(id);
  return a ? a->prefVelocity : CrowdVector{};
}
float CrowdSimulator::GetAgentRadius(int id) const {
  const Agent* a = Find(id);
  return a ? a->radius : 0.0f;
}
float CrowdSimulator::GetAgentMaxSpeed(int id) const {
  const Agent* a = Find(id);
  return a ? a->maxSpeed : 0.0f;
}

void CrowdSimulator::SyncAgentPosToList(std::vector<CrowdVector>& list, int firstId) const {
  for (size_t i = 0; i < agents_.size(); ++i) {
    const int64_t slot = static_cast<int64_t>(agents_[i].id) - firstId;
    if (slot >= 0 && slot < static_cast<int64_t>(list.size())) list[static_cast<size_t>(slot)] = motion_[i].position;
  }
}

void CrowdSimulator::SetAgentPrefVelocityByList(const std::vector<CrowdVector>& list, int firstId) {
  for (Agent& a : agents_) {
    const int64_t slot = static_cast<int64_t>(a.id) - firstId;
    if (slot >= 0 && slot < static_cast<int64_t>(list.size())) a.prefVelocity = list[static_cast<size_t>(slot)];
  }
}

void CrowdSimulator::DoStep() {
  const int count = static_cast<int>(agents_.size());
  const bool parallel = parallel_ && movers_ >= kParallelMovers;
  auto positionOf = [this](int i) { return motion_[static_cast<size_t>(i)].position; };
  nextMotion_.resize(motion_.size());
  // The tree is rebuilt every kStepsPerBuild steps, and for other agents;
  // in between it is refitted, in its parts on the workers if it was built
  // so, or was refitted ahead by the last step. All of it is chosen by the
  // steps alone, never by the threads, and a refit's boxes are the same
  // whoever fits them, so the step's result is the same on any number of
  // threads.
  const bool rebuild = tree_.AgentCount() != count || stepsSinceBuild_ + 1 >= kStepsPerBuild;
  stepsSinceBuild_ = rebuild ? 0 : stepsSinceBuild_ + 1;
  const bool refitted = !rebuild && refittedAhead_;
  if (refitted) tree_.SwapInRefit();
  // On the workers, the refit for the next step (unless it rebuilds) of a
  // tree built in parts is done behind this one's velocities: each part as
  // soon as its agents have their next positions, instead of before the
  // next step's. (A tree built whole is one part, which would wait for the
  // step's last velocity and hold up its end instead.)
  refittedAhead_ = parallel && count >= kTreePartsAgents && stepsSinceBuild_ + 1 < kStepsPerBuild;
  if (!parallel) {
    if (rebuild) {
      tree_.Build(count, positionOf);
    } else if (!refitted) {
      tree_.Refit(positionOf);
    }
    for (int place = 0; place < count; ++place) ComputeNewVelocity(tree_.AgentAt(place), place);
    motion_.swap(nextMotion_);
    globalTime_ += timeStep_;
    return;
  }
  // Every new velocity reads only the previous positions and velocities, so
  // the agents can be computed in any order and on any thread: in the
  // tree's order (so that agents near each other follow each other and
  // share their neighbour search's first part), an equal share of the
  // places per thread, each thread taking the same share step after step
  // while all keep up. The cores do not all go as fast, nor every run, so
  // a share is cut into runs of a half, a quarter, an eighth and two
  // sixteenths: a thread that is done early takes the small runs at the
  // end of a share another has not reached. Small shares are cut into even
  // runs of a fifth (at least one agent) instead.
  const int threads = Jobs::WorkerCount();
  const bool cut = count >= kCutShareAgents * threads;
  const int evenRun = (count - 1) / (kRunsPerShare * threads) + 1;
  const int runs = count == 0 ? 0 : cut ? kRunsPerShare * threads : (count - 1) / evenRun + 1;
  const bool ahead = refittedAhead_;
  auto velocities = [this, count, threads, cut, evenRun, ahead](int run) {
    static constexpr int kCuts[kRunsPerShare + 1] = {0, 8, 12, 14, 15, 16};
    int begin = run * evenRun;
    int end = std::min(count, begin + evenRun);
    if (cut) {
      const int64_t share = run / kRunsPerShare;
      const int64_t shareBegin = share * count / threads;
      const int64_t shareSize = (share + 1) * count / threads - shareBegin;
      begin = static_cast<int>(shareBegin + shareSize * kCuts[run % kRunsPerShare] / 16);
      end = static_cast<int>(shareBegin + shareSize * kCuts[run % kRunsPerShare + 1] / 16);
    }
    tree_.Prefetch(begin, end);
    for (int place = begin; place < end; ++place) {
      const int index = tree_.AgentAt(place);
      ComputeNewVelocity(index, place);
      if (ahead) tree_.MoveAhead(place, nextMotion_[static_cast<size_t>(index)].position);
    }
    if (ahead) tree_.PlacesMoved(begin, end);
  };
  // Before the velocities, in the same round of jobs, the parts of the
  // tree's refit or build, if any: every part done before any velocity.
  int parts = 0;
  Jobs::Body partBody;
  if (rebuild && count >= kTreePartsAgents) {
    // The tree built in one part per thread: the split of the top is handed
    // down between them and each builds its own subtree (its nodes and
    // agents are its own), so that the writes the workers will read are
    // spread over them too. The parts start lowest first on this thread, as
    // they must; the workers that ran the last step are still awake.
    parts = tree_.StartInParts(count, positionOf, Jobs::WorkerCount());
    partBody = [this](int k) { tree_.BuildPart(k); };
  } else if (rebuild) {
    tree_.Build(count, positionOf);
  } else if (!refitted) {
    parts = tree_.StartRefitInParts(positionOf);
    partBody = [this](int k) { tree_.RefitPart(k); };
  }
  if (ahead) tree_.StartRefitAhead();
  // A failed job leaves the copy unfinished: the next step refits instead.
  if (!Jobs::ParallelForStayAwake(parts, partBody, 1, runs, velocities, 1)) refittedAhead_ = false;
  motion_.swap(nextMotion_);
  globalTime_ += timeStep_;
}

namespace {
thread_local Scratch tScratch;
}

void CrowdSimulator::ComputeNewVelocity(int index, int place) {
  const Agent& agent = agents_[static_cast<size_t>(index)];
  const Motion& motion = motion_[static_cast<size_t>(index)];
  CrowdVector result;
  // A standing agent (a parked one, a static post) never moves.
  if (agent.maxSpeed > 0.0f) {
    CrowdLineList& lines = tScratch.lines;
    lines.Clear();
    AddObstacleLines(agent, motion, lines);
    const size_t numObstLines = lines.count;
    AddAgentLines(index, place, lines);
    const size_t failed = LinearProgram2(lines.View(), agent.maxSpeed, agent.prefVelocity, false, result);
    if (failed < lines.count) LinearProgram3(lines.View(), numObstLines, failed, agent.maxSpeed, result);
  }
  // Then the agent moves by the new velocity over the step.
  nextMotion_[static_cast<size_t>(index)] = {motion.position + result * timeStep_, result};
}

void CrowdSimulator::AddObstacleLines(const Agent& agent, const Motion& motion, CrowdLineList& lines) const {
  if (obstacles_.empty()) return;
  auto& neighbors = tScratch.obstacleNeighbors;
  neighbors.clear();
  const float rangeSq = Sqr(agent.timeHorizonObst * agent.maxSpeed + agent.radius);
  // Edges the agent sees from outside, within range, nearest first.
  for (int i = 0; i < static_cast<int>(obstacles_.size()); ++i) {
    const ObstacleVertex& o1 = obstacles_[static_cast<size_t>(i)];
    const ObstacleVertex& o2 = obstacles_[static_cast<size_t>(o1.next)];
    const float leftOfLine = LeftOf(o1.point, o2.point, motion.position);
    if (leftOfLine >= 0.0f) continue;
    if (Sqr(leftOfLine) / AbsSq(o2.point - o1.point) >= rangeSq) continue;
    const float distSq = DistSqPointSegment(o1.point, o2.point, motion.position);
    if (distSq >= rangeSq) continue;
    neighbors.emplace_back(distSq, i);
  }
  std::stable_sort(neighbors.begin(), neighbors.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  const float invTimeHorizonObst = 1.0f / agent.timeHorizonObst;
  const float radius = agent.radius;
  const float radiusSq = Sqr(radius);
  const CrowdVector velocity = motion.velocity;
  auto push = [&lines](CrowdVector point, CrowdVector direction) { lines.Push({point, direction}); };

  for (const auto& [unusedDist, vertex] : neighbors) {
    const ObstacleVertex* obstacle1 = &obstacles_[static_cast<size_t>(vertex)];
    const ObstacleVertex* obstacle2 = &obstacles_[static_cast<size_t>(obstacle1->next)];
    const CrowdVector relPos1 = obstacle1->point - motion.position;
    const CrowdVector relPos2 = obstacle2->point - motion.position;

    // Skip an edge whose velocity obstacle the lines so far already cover.
    bool covered = false;
    for (const Line& line : lines.View()) {
      if (Det(invTimeHorizonObst * relPos1 - line.point, line.direction) - invTimeHorizonObst * radius >= -kEpsilon &&
          Det(invTimeHorizonObst * relPos2 - line.point, line.direction) - invTimeHorizonObst * radius >= -kEpsilon) {
        covered = true;
        break;
      }
    }
    if (covered) continue;

    const float distSq1 = AbsSq(relPos1);
    const float distSq2 = AbsSq(relPos2);
    const CrowdVector obstacleVector = obstacle2->point - obstacle1->point;
    const float s = Dot(-relPos1, obstacleVector) / AbsSq(obstacleVector);
    const float distSqLine = AbsSq(-relPos1 - s * obstacleVector);

    // Already touching the edge or one of its ends.
    if (s < 0.0f && distSq1 <= radiusSq) {
      if (obstacle1->convex) push({}, Normalize({-relPos1.y, relPos1.x}));
      continue;
    }
    if (s > 1.0f && distSq2 <= radiusSq) {
      // The next edge handles a right end it shares, unless it faces away.
      if (obstacle2->convex && Det(relPos2, obstacle2->unitDir) >= 0.0f) push({}, Normalize({-relPos2.y, relPos2.x}));
      continue;
    }
    if (s >= 0.0f && s < 1.0f && distSqLine <= radiusSq) {
      push({}, -obstacle1->unitDir);
      continue;
    }

    // Not touching: the legs of the cone toward the edge.
    CrowdVector leftLeg;
    CrowdVector rightLeg;
    if (s < 0.0f && distSqLine <= radiusSq) {
      // Seen end-on: the left end alone shapes the cone.
      if (!obstacle1->convex) continue;
      obstacle2 = obstacle1;
      const float leg1 = std::sqrt(distSq1 - radiusSq);
      leftLeg = CrowdVector{relPos1.x * leg1 - relPos1.y * radius, relPos1.x * radius + relPos1.y * leg1} / distSq1;
      rightLeg = CrowdVector{relPos1.x * leg1 + relPos1.y * radius, -relPos1.x * radius + relPos1.y * leg1} / distSq1;
    } else if (s > 1.0f && distSqLine <= radiusSq) {
      if (!obstacle2->convex) continue;
      obstacle1 = obstacle2;
      const float leg2 = std::sqrt(distSq2 - radiusSq);
      leftLeg = CrowdVector{relPos2.x * leg2 - relPos2.y * radius, relPos2.x * radius + relPos2.y * leg2} / distSq2;
      rightLeg = CrowdVector{relPos2.x * leg2 + relPos2.y * radius, -relPos2.x * radius + relPos2.y * leg2} / distSq2;
    } else {
      if (obstacle1->convex) {
        const float leg1 = std::sqrt(distSq1 - radiusSq);
        leftLeg = CrowdVector{relPos1.x * leg1 - relPos1.y * radius, relPos1.x * radius + relPos1.y * leg1} / distSq1;
      } else {
        leftLeg = -obstacle1->unitDir;
      }
      if (obstacle2->convex) {
        const float leg2 = std::sqrt(distSq2 - radiusSq);
        rightLeg = CrowdVector{relPos2.x * leg2 + relPos2.y * radius, -relPos2.x * radius + relPos2.y * leg2} / distSq2;
      } else {
        rightLeg = obstacle1->unitDir;
      }
    }

    // A leg that points into the neighbouring edge is that edge's business.
    const ObstacleVertex& leftNeighbor = obstacles_[static_cast<size_t>(obstacle1->prev)];
    bool leftForeign = false;
    bool rightForeign = false;
    if (obstacle1->convex && Det(leftLeg, -leftNeighbor.unitDir) >= 0.0f) {
      leftLeg = -leftNeighbor.unitDir;
      leftForeign = true;
    }
    if (obstacle2->convex && Det(rightLeg, obstacle2->unitDir) <= 0.0f) {
      rightLeg = obstacle2->unitDir;
      rightForeign = true;
    }

    const CrowdVector leftCutoff = invTimeHorizonObst * (obstacle1->point - motion.position);
    const CrowdVector rightCutoff = invTimeHorizonObst * (obstacle2->point - motion.position);
    const CrowdVector cutoffVec = rightCutoff - leftCutoff;
    const bool sameVertex = obstacle1 == obstacle2;

    const float t = sameVertex ? 0.5f : Dot(velocity - leftCutoff, cutoffVec) / AbsSq(cutoffVec);
    const float tLeft = Dot(velocity - leftCutoff, leftLeg);
    const float tRight = Dot(velocity - rightCutoff, rightLeg);

    if ((t < 0.0f && tLeft < 0.0f) || (sameVertex && tLeft < 0.0f && tRight < 0.0f)) {
      const CrowdVector unitW = Normalize(velocity - leftCutoff);
      push(leftCutoff + radius * invTimeHorizonObst * unitW, {unitW.y, -unitW.x});
      continue;
    }
    if (t > 1.0f && tRight < 0.0f) {
      const CrowdVector unitW = Normalize(velocity - rightCutoff);
      push(rightCutoff + radius * invTimeHorizonObst * unitW, {unitW.y, -unitW.x});
      continue;
    }

    // Nearest of the cut-off segment and the two legs.
    constexpr float inf = std::numeric_limits<float>::infinity();
    const float distSqCutoff =
        (t < 0.0f || t > 1.0f || sameVertex) ? inf : AbsSq(velocity - (leftCutoff + t * cutoffVec));
    const float distSqLeft = tLeft < 0.0f ? inf : AbsSq(velocity - (leftCutoff + tLeft * leftLeg));
    const float distSqRight = tRight < 0.0f ? inf : AbsSq(velocity - (rightCutoff + tRight * rightLeg));

    if (distSqCutoff <= distSqLeft && distSqCutoff <= distSqRight) {
      const CrowdVector direction = -obstacle1->unitDir;
      push(leftCutoff + radius * invTimeHorizonObst * CrowdVector{-direction.y, direction.x}, direction);
    } else if (distSqLeft <= distSqRight) {
      if (leftForeign) continue;
      push(leftCutoff + radius * invTimeHorizonObst * CrowdVector{-leftLeg.y, leftLeg.x}, leftLeg);
    } else {
      if (rightForeign) continue;
      const CrowdVector direction = -rightLeg;
      push(rightCutoff + radius * invTimeHorizonObst * CrowdVector{-direction.y, direction.x}, direction);
    }
  }
}

void CrowdSimulator::AddAgentLines(int self, int place, CrowdLineList& lines) const {
  const Agent& agent = agents_[static_cast<size_t>(self)];
  if (agent.maxNeighbors <= 0) return;
  // The nearest maxNeighbors, nearest first. More places than agents are
  // never needed.
  const int keep = static_cast<int>(std::min(static_cast<size_t>(agent.maxNeighbors), agents_.size()));
  auto& storage = tScratch.agentNeighbors;
  if (storage.size() < static_cast<size_t>(keep) + 1) storage.resize(static_cast<size_t>(keep) + 1);
  std::pair<float, int>* kept = storage.data();
  const size_t found =
      static_cast<size_t>(tree_.NearestAt(place, Sqr(agent.neighborDist), keep, tScratch.candidates, kept));
  const std::span<const std::pair<float, int>> neighbors(kept, found);
  AddNeighborLines(self, neighbors, lines);
}

// Kept apart from the neighbour search and not inlined into it, so that
// neither part's code depends on the other's size.
[[gnu::noinline]] void CrowdSimulator::AddNeighborLines(int self, std::span<const std::pair<float, int>> neighbors,
                                                        CrowdLineList& lines) const {
  const Agent& agent = agents_[static_cast<size_t>(self)];
  const Motion& motion = motion_[static_cast<size_t>(self)];
  const float invTimeHorizon = 1.0f / agent.timeHorizon;
  const float invTimeStep = 1.0f / timeStep_;
  CrowdLine* out = lines.End(neighbors.size());
  size_t written = 0;
  if (neighbors.size() < kGroupedNeighbors) {
    // One at a time: in a sparse crowd the neighbours mostly take the same
    // case, so the jumps below are well foreseen and this beats four at a
    // time (whose groups would be mostly padding besides).
    for (const auto& [distSq, otherIndex] : neighbors) {
      const Motion& other = motion_[static_cast<size_t>(otherIndex)];
      const CrowdVector relPos = other.position - motion.position;
      const CrowdVector relVel = motion.velocity - other.velocity;
      const float combinedRadius = agent.radius + radii_[static_cast<size_t>(otherIndex)];
      const float combinedRadiusSq = Sqr(combinedRadius);

      Line line;
      CrowdVector u;
      if (distSq > combinedRadiusSq) {
        // Apart: the cone of velocities that collide within the time horizon.
        const CrowdVector w = relVel - invTimeHorizon * relPos;
        const float wLengthSq = AbsSq(w);
        const float dot1 = Dot(w, relPos);
        if (dot1 < 0.0f && Sqr(dot1) > combinedRadiusSq * wLengthSq) {
          const float wLength = std::sqrt(wLengthSq);
          const CrowdVector unitW = w / wLength;
          line.direction = {unitW.y, -unitW.x};
          u = (combinedRadius * invTimeHorizon - wLength) * unitW;
        } else {
          const float leg = std::sqrt(distSq - combinedRadiusSq);
          if (Det(relPos, w) > 0.0f) {
            line.direction =
                CrowdVector{relPos.x * leg - relPos.y * combinedRadius, relPos.x * combinedRadius + relPos.y * leg} /
                distSq;
          } else {
            line.direction =
                -CrowdVector{relPos.x * leg + relPos.y * combinedRadius, -relPos.x * combinedRadius + relPos.y * leg} /
                distSq;
          }
          u = Dot(relVel, line.direction) * line.direction - relVel;
        }
      } else {
        // Overlapping: push apart within one step. Two agents at the same
        // place with the same velocity give no direction; they are left to
        // the other lines rather than turned into NaN.
        const CrowdVector w = relVel - invTimeStep * relPos;
        const float wLength = Abs(w);
        if (!(wLength > kEpsilon)) continue;
        const CrowdVector unitW = w / wLength;
        line.direction = {unitW.y, -unitW.x};
        u = (combinedRadius * invTimeStep - wLength) * unitW;
      }
      line.point = motion.velocity + 0.5f * u;
      out[written++] = line;
    }
    lines.count += written;
    return;
  }

  // Four neighbours at a time, as in a dense crowd, where the cases mix and
  // the jumps of one at a time are guessed wrong. Each lane does the scalar
  // formulas' arithmetic in their order, so each line comes out to the bit
  // as above; the three cases share one square root and one division per
  // coordinate, each lane feeding in its own case's operands:
  // - apart, cut-off circle: w = relVel - relPos / horizon, unit w = w / |w|;
  // - apart, a leg: leg = sqrt(distSq - r^2), direction = leg vector / distSq;
  // - overlapping: w = relVel - relPos / step, unit w = w / |w|, and no line
  //   when |w| is about 0.
  // The lines are written in the neighbours' order.
  static_assert(sizeof(Motion) == sizeof(Lanes), "a motion is four floats: position x, y, velocity x, y");
  const Lanes selfPx = Splat(motion.position.x);
  const Lanes selfPy = Splat(motion.position.y);
  const Lanes selfVx = Splat(motion.velocity.x);
  const Lanes selfVy = Splat(motion.velocity.y);
  const Lanes selfRadius = Splat(agent.radius);
  const Lanes horizonScale = Splat(invTimeHorizon);
  const Lanes stepScale = Splat(invTimeStep);
  const Lanes zero = {};
  for (size_t group = 0; group < neighbors.size(); group += kLanes) {
    const size_t inGroup = std::min(kLanes, neighbors.size() - group);
    // Lanes past the last neighbour repeat it; their lines are not kept.
    // (The lanes are put together in registers: written to memory one
    // float at a time and read back four at once, they would wait for the
    // writes to land.)
    const auto& n0 = neighbors[group];
    const auto& n1 = neighbors[group + std::min<size_t>(1, inGroup - 1)];
    const auto& n2 = neighbors[group + std::min<size_t>(2, inGroup - 1)];
    const auto& n3 = neighbors[group + std::min<size_t>(3, inGroup - 1)];
    const size_t i0 = static_cast<size_t>(n0.second);
    const size_t i1 = static_cast<size_t>(n1.second);
    const size_t i2 = static_cast<size_t>(n2.second);
    const size_t i3 = static_cast<size_t>(n3.second);
    const Lanes distSq = {n0.first, n1.first, n2.first, n3.first};
    const Lanes otherRadius = {radii_[i0], radii_[i1], radii_[i2], radii_[i3]};
    Lanes other[kLanes];
    __builtin_memcpy(&other[0], &motion_[i0], sizeof(Lanes));
    __builtin_memcpy(&other[1], &motion_[i1], sizeof(Lanes));
    __builtin_memcpy(&other[2], &motion_[i2], sizeof(Lanes));
    __builtin_memcpy(&other[3], &motion_[i3], sizeof(Lanes));
    Transpose(other[0], other[1], other[2], other[3]);

    const Lanes relPx = other[0] - selfPx;
    const Lanes relPy = other[1] - selfPy;
    const Lanes relVx = selfVx - other[2];
    const Lanes relVy = selfVy - other[3];
    const Lanes combinedRadius = selfRadius + otherRadius;
    const Lanes combinedRadiusSq = combinedRadius * combinedRadius;
    const LaneMask apart = distSq > combinedRadiusSq;

    const Lanes wx = relVx - horizonScale * relPx;
    const Lanes wy = relVy - horizonScale * relPy;
    const Lanes wLengthSq = wx * wx + wy * wy;
    const Lanes dot1 = wx * relPx + wy * relPy;
    const LaneMask cutoff = apart & (dot1 < zero) & (dot1 * dot1 > combinedRadiusSq * wLengthSq);
    const LaneMask leg = apart & ~cutoff;
    const Lanes ox = relVx - stepScale * relPx;
    const Lanes oy = relVy - stepScale * relPy;
    const Lanes oLengthSq = ox * ox + oy * oy;

    // The leg's length, or |w|.
    const Lanes root = SqrtLanes(leg ? distSq - combinedRadiusSq : (apart ? wLengthSq : oLengthSq));
    const LaneMask leftLeg = relPx * wy - relPy * wx > zero;
    const Lanes leftX = relPx * root - relPy * combinedRadius;
    const Lanes leftY = relPx * combinedRadius + relPy * root;
    const Lanes rightX = -(relPx * root + relPy * combinedRadius);
    const Lanes rightY = -(-relPx * combinedRadius + relPy * root);
    const Lanes numX = leg ? (leftLeg ? leftX : rightX) : (apart ? wx : ox);
    const Lanes numY = leg ? (leftLeg ? leftY : rightY) : (apart ? wy : oy);
    const Lanes denominator = leg ? distSq : root;
    const Lanes qx = numX / denominator;
    const Lanes qy = numY / denominator;

    // A leg: direction q, u = (relVel . q) q - relVel. Otherwise q is the
    // unit w: direction (q.y, -q.x), u = (r / time - |w|) q.
    const Lanes along = relVx * qx + relVy * qy;
    const Lanes toCircle = combinedRadius * (apart ? horizonScale : stepScale) - root;
    const Lanes ux = leg ? qx * along - relVx : qx * toCircle;
    const Lanes uy = leg ? qy * along - relVy : qy * toCircle;
    LineLanes line;
    line.dx = leg ? qx : qy;
    line.dy = leg ? qy : -qx;
    line.px = selfVx + ux * Splat(0.5f);
    line.py = selfVy + uy * Splat(0.5f);
    const LaneMask keep = (apart | (root > Splat(kEpsilon))) & LanesBefore(inGroup);
    written += StoreLines(out + written, line, MaskBits(keep));
  }
  lines.count += written;
}

bool CrowdSimulator::LinearProgram1(std::span<const Line> lines, size_t lineNo, float radius, CrowdVector optVelocity,
                                    bool directionOpt, CrowdVector& result) {
  const Line& line = lines[lineNo];
  const float dotProduct = Dot(line.point, line.direction);
  const float discriminant = Sqr(dotProduct) + Sqr(radius) - AbsSq(line.point);
  if (discriminant < 0.0f) return false;  // the speed circle misses the line

  const float sqrtDiscriminant = std::sqrt(discriminant);
  float tLeft = -dotProduct - sqrtDiscriminant;
  float tRight = -dotProduct + sqrtDiscriminant;
  for (size_t i = 0; i < lineNo; ++i) {
    const float denominator = Det(line.direction, lines[i].direction);
    const float numerator = Det(lines[i].direction, line.point - lines[i].point);
    if (std::fabs(denominator) <= kEpsilon) {
      if (numerator < 0.0f) return false;  // parallel and on the wrong side
      continue;
    }
    // Which end a line cuts follows no pattern from line to line, so both
    // candidates are worked out and one is chosen without a jump.
    const float t = numerator / denominator;
    const bool fromRight = denominator >= 0.0f;
    const float cutRight = std::min(tRight, t);
    const float cutLeft = std::max(tLeft, t);
    tRight = fromRight ? cutRight : tRight;
    tLeft = fromRight ? tLeft : cutLeft;
    if (tLeft > tRight) return false;
  }

  if (directionOpt) {
    result = line.point + (Dot(optVelocity, line.direction) > 0.0f ? tRight : tLeft) * line.direction;
  } else {
    const float t = Dot(line.direction, optVelocity - line.point);
    result = line.point + std::clamp(t, tLeft, tRight) * line.direction;
  }
  return true;
}

size_t CrowdSimulator::LinearProgram2(std::span<const Line> lines, float radius, CrowdVector optVelocity,
                                      bool directionOpt, CrowdVector& result) {
  if (directionOpt) {
    result = optVelocity * radius;  // optVelocity is a unit direction here
  } else if (AbsSq(optVelocity) > Sqr(radius)) {
    result = Normalize(optVelocity) * radius;
  } else {
    result = optVelocity;
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    if (Det(lines[i].direction, lines[i].point - result) > 0.0f) {
      // The result breaks line i: the best point on it that keeps the others.
      const CrowdVector previous = result;
      if (!LinearProgram1(lines, i, radius, optVelocity, directionOpt, result)) {
        result = previous;
        return i;
      }
    }
  }
  return lines.size();
}

void CrowdSimulator::LinearProgram3(std::span<const Line> lines, size_t numObstLines, size_t beginLine, float radius,
                                    CrowdVector& result) {
  // No velocity keeps every agent line: the one that breaks them least, by
  // the farthest distance, while the obstacle lines stay hard.
  CrowdLineList& projLines = tScratch.projLines;
  projLines.Clear();
  std::copy(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(numObstLines), projLines.End(numObstLines));
  projLines.count = numObstLines;
  float distance = 0.0f;
  for (size_t i = beginLine; i < lines.size(); ++i) {
    if (Det(lines[i].direction, lines[i].point - result) <= distance) continue;
    // Each earlier agent line j projected onto line i: where the two meet
    // (halfway between their points if parallel and facing), along the
    // bisecting direction; parallel lines of the same direction give none.
    // Four lines j at a time, in order.
    projLines.count = numObstLines;
    const Line& line = lines[i];
    const Lanes lineDx = Splat(line.direction.x);
    const Lanes lineDy = Splat(line.direction.y);
    const Lanes linePx = Splat(line.point.x);
    const Lanes linePy = Splat(line.point.y);
    CrowdLine* out = projLines.End(i - numObstLines);
    size_t written = 0;
    for (size_t j = numObstLines; j < i; j += kLanes) {
      const LineLanes other = LoadLines(lines.data() + j);
      const Lanes determinant = lineDx * other.dy - lineDy * other.dx;
      const LaneMask parallel = AbsLanes(determinant) <= Splat(kEpsilon);
      const LaneMask sameDirection = parallel & (lineDx * other.dx + lineDy * other.dy > Lanes{});
      const Lanes s = DetOfDifference(other.dx, other.dy, linePx, linePy, other.px, other.py) / determinant;
      LineLanes projected;
      projected.px = parallel ? (linePx + other.px) * Splat(0.5f) : linePx + lineDx * s;
      projected.py = parallel ? (linePy + other.py) * Splat(0.5f) : linePy + lineDy * s;
      const Lanes vx = other.dx - lineDx;
      const Lanes vy = other.dy - lineDy;
      const Lanes length = SqrtLanes(vx * vx + vy * vy);
      projected.dx = vx / length;
      projected.dy = vy / length;
      written += StoreLines(out + written, projected, MaskBits(~sameDirection & LanesBefore(i - j)));
    }
    projLines.count += written;
    const CrowdVector previous = result;
    if (LinearProgram2(projLines.View(), radius, {-line.direction.y, line.direction.x}, true, result) <
        projLines.count) {
      // Only rounding can get here: the result already satisfied these.
      result = previous;
    }
    distance = Det(line.direction, line.point - result);
  }
}

}  // namespace engine
