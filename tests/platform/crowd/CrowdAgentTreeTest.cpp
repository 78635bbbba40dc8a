// The crowd's k-d tree: a query answers exactly the agents within range
// (checked against every pair), the nearest few it picks are those a
// visitor keeping a sorted list keeps, whether searched from a point or
// from an agent's place by its leaf, also in a tree refitted to agents
// that moved, and a tree rebuilt into the storage of an earlier one, or
// built or refitted in parts as the workers do, is the same tree, down to
// the order the agents are visited in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include "platform/crowd/CrowdAgentTree.h"

namespace {

using engine::CrowdAgentTree;
using engine::CrowdVector;

struct PointSet {
  const char* name;
  std::vector<CrowdVector> points;
};

std::vector<PointSet> PointSets() {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> wide(-200.0f, 200.0f);
  std::uniform_int_distribution<int> grid(-6, 6);
  std::vector<PointSet> sets;
  sets.push_back({"one point", {{3, 4}}});
  sets.push_back({"a leaf's worth", {}});
  for (int i = 0; i < 10; ++i) sets.back().points.push_back({static_cast<float>(i), 0});
  sets.push_back({"scattered", {}});
  for (int i = 0; i < 1500; ++i) sets.back().points.push_back({wide(rng), wide(rng)});
  // Many agents on the same few spots: splits that put everything on one
  // side, and equal distances whose visit order decides the neighbours kept.
  sets.push_back({"stacked on a grid", {}});
  for (int i = 0; i < 700; ++i) {
    sets.back().points.push_back({static_cast<float>(grid(rng)), static_cast<float>(grid(rng))});
  }
  sets.push_back({"all on one spot", std::vector<CrowdVector>(300, CrowdVector{1, 1})});
  // Two such stacks apart: each is a subtree that peels off one agent per
  // split, so it takes nearly twice as many nodes as it has agents.
  sets.push_back({"two stacks", std::vector<CrowdVector>(30, CrowdVector{0, 0})});
  sets.back().points.resize(60, CrowdVector{100, 0});
  // Around the first point: three at distance 1, twelve at exactly 5 (the
  // tenth and the fourth nearest fall among them), five at exactly 15 (the
  // edge of the range, so never counted), two more on the first point, and
  // a row far off.
  sets.push_back({"ties at the edges", {{0, 0}}});
  std::vector<CrowdVector>& ties = sets.back().points;
  for (int i = 0; i < 3; ++i) ties.push_back({1, 0});
  for (int i = 0; i < 6; ++i) ties.insert(ties.end(), {{3, 4}, {-4, 3}});
  ties.insert(ties.end(), {{15, 0}, {0, 15}, {9, 12}, {-12, -9}, {-15, 0}, {0, 0}, {0, 0}});
  for (int i = 0; i < 40; ++i) ties.push_back({100.0f + static_cast<float>(i), 50});
  // A jam: sixty agents scattered over a small square, each with most of
  // the others in range.
  sets.push_back({"a jam", {}});
  std::uniform_real_distribution<float> jam(-10.0f, 10.0f);
  for (int i = 0; i < 60; ++i) sets.back().points.push_back({jam(rng), jam(rng)});
  // Agents 5 apart on a circle, as a crowd swapping sides starts: a few
  // neighbours each, from the agent's own leaf and the ones beside it.
  sets.push_back({"a ring", {}});
  for (int i = 0; i < 400; ++i) {
    const float angle = static_cast<float>(i) * 2.0f * 3.14159265f / 400.0f;
    sets.back().points.push_back({318.3f * std::cos(angle), 318.3f * std::sin(angle)});
  }
  return sets;
}

// Every (index, distSq) a query around `point` visits, in visit order; with
// `keep` > 0 the range shrinks to the keep-th nearest, as the simulator does.
std::vector<std::pair<int, float>> Visits(const CrowdAgentTree& tree, CrowdVector point, float range, size_t keep) {
  std::vector<std::pair<int, float>> visits;
  std::vector<float> nearest;
  float rangeSq = range * range;
  tree.Query(point, rangeSq, [&](int index, float distSq, float& limit) {
    visits.emplace_back(index, distSq);
    if (keep == 0) return;
    nearest.insert(std::upper_bound(nearest.begin(), nearest.end(), distSq), distSq);
    if (nearest.size() > keep) nearest.pop_back();
    if (nearest.size() == keep) limit = nearest.back();
  });
  return visits;
}

// Each agent where the agent at the mirror index is: every agent moved,
// most of them far, so that a tree refitted from this to the set holds
// boxes that overlap all over.
CrowdVector Mirrored(const PointSet& set, int i) { return set.points[set.points.size() - 1 - static_cast<size_t>(i)]; }

// Refits the tree in its parts, each on its own thread, started highest
// first.
template <typename PositionOf>
void RefitOnThreads(CrowdAgentTree& tree, PositionOf&& positionOf) {
  const int parts = tree.StartRefitInParts(positionOf);
  std::vector<std::thread> threads;
  for (int k = parts - 1; k >= 0; --k) threads.emplace_back([&tree, k] { tree.RefitPart(k); });
  for (std::thread& t : threads) t.join();
}

// Refits the tree ahead to positionOf, the places reported moved in runs
// of `run`, each run on its own thread, started last run first; then swaps
// the refit in. Before the swap the tree must still answer for where the
// agents were, so `before` (run against the tree between the refit's end
// and the swap) checks it.
template <typename PositionOf, typename Before>
void RefitAheadOnThreads(CrowdAgentTree& tree, PositionOf&& positionOf, int run, Before&& before) {
  tree.StartRefitAhead();
  std::vector<std::thread> threads;
  for (int begin = (tree.AgentCount() - 1) / run * run; begin >= 0; begin -= run) {
    threads.emplace_back([&tree, &positionOf, begin, run] {
      const int end = std::min(tree.AgentCount(), begin + run);
      for (int place = begin; place < end; ++place) tree.MoveAhead(place, positionOf(tree.AgentAt(place)));
      tree.PlacesMoved(begin, end);
    });
  }
  for (std::thread& t : threads) t.join();
  before();
  tree.SwapInRefit();
}

TEST(CrowdAgentTree, QueryAnswersExactlyTheAgentsInRange) {
  for (const PointSet& set : PointSets()) {
    const int count = static_cast<int>(set.points.size());
    auto positionOf = [&](int i) { return set.points[static_cast<size_t>(i)]; };
    auto elsewhere = [&](int i) { return Mirrored(set, i); };
    // Built over the set; and built over the agents elsewhere, whole or in
    // parts, then refitted to the set.
    CrowdAgentTree built;
    built.Build(count, positionOf);
    CrowdAgentTree refitted;
    refitted.Build(count, elsewhere);
    refitted.Refit(positionOf);
    CrowdAgentTree refittedInParts;
    const int parts = refittedInParts.StartInParts(count, elsewhere, 5);
    for (int k = 0; k < parts; ++k) refittedInParts.BuildPart(k);
    RefitOnThreads(refittedInParts, positionOf);
    auto expect = [&](const CrowdAgentTree& tree, auto&& pointOf, const char* what) {
      for (int probe = 0; probe < count; probe += 7) {
        const CrowdVector at = pointOf(probe) + CrowdVector{0.3f, -0.2f};
        const float range = 15.0f;
        std::vector<int> expected;
        for (int i = 0; i < count; ++i) {
          if (engine::AbsSq(pointOf(i) - at) < range * range) expected.push_back(i);
        }
        std::vector<int> found;
        for (const auto& [index, distSq] : Visits(tree, at, range, 0)) found.push_back(index);
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, expected) << set.name << ", probe " << probe << what;
      }
    };
    expect(built, positionOf, "");
    expect(refitted, positionOf, ", refitted");
    expect(refittedInParts, positionOf, ", refitted in parts");
    // Refitted ahead, a whole build and one in parts, in runs that cut
    // across the parts: the tree answers for the old places until the swap.
    for (int aheadParts : {0, 5}) {
      CrowdAgentTree ahead;
      if (aheadParts == 0) {
        ahead.Build(count, elsewhere);
      } else {
        const int made = ahead.StartInParts(count, elsewhere, aheadParts);
        for (int k = 0; k < made; ++k) ahead.BuildPart(k);
      }
      RefitAheadOnThreads(ahead, positionOf, 13, [&] { expect(ahead, elsewhere, ", before a refit ahead"); });
      expect(ahead, positionOf, aheadParts == 0 ? ", refitted ahead" : ", refitted ahead in parts");
    }
  }
}

// What a visitor of Query ends with that keeps the `keep` nearest agents
// other than `self` in a sorted list (an agent as near as one kept goes
// after it) and, once the list is full, lowers the range to the farthest
// kept.
std::vector<std::pair<float, int>> KeptByASortingVisitor(const CrowdAgentTree& tree, CrowdVector point, float range,
                                                         int self, size_t keep) {
  std::vector<std::pair<float, int>> kept;
  float rangeSq = range * range;
  tree.Query(point, rangeSq, [&](int index, float distSq, float& limit) {
    if (index == self) return;
    const auto at = std::upper_bound(kept.begin(), kept.end(), distSq,
                                     [](float d, const std::pair<float, int>& k) { return d < k.first; });
    kept.insert(at, {distSq, index});
    if (kept.size() > keep) kept.pop_back();
    if (kept.size() == keep) limit = kept.back().first;
  });
  return kept;
}

TEST(CrowdAgentTree, NearestKeepsWhatASortingVisitorKeeps) {
  CrowdAgentTree::Candidates scratch;  // shared by every search, as a thread's is
  for (const PointSet& set : PointSets()) {
    const int count = static_cast<int>(set.points.size());
    CrowdAgentTree tree;
    tree.Build(count, [&](int i) { return set.points[static_cast<size_t>(i)]; });
    for (int probe = 0; probe < count; probe += 3) {
      // Around an agent, leaving it out; and off any agent, leaving none out.
      const struct {
        CrowdVector at;
        int self;
      } searches[] = {{set.points[static_cast<size_t>(probe)], probe},
                      {set.points[static_cast<size_t>(probe)] + CrowdVector{0.3f, -0.2f}, -1}};
      for (const auto& search : searches) {
        for (float range : {15.0f, 2.5f}) {
          for (int keep : {1, 4, 10, 30, count + 5}) {
            std::vector<std::pair<float, int>> found(static_cast<size_t>(keep) + 1);
            const int n = tree.Nearest(search.at, range * range, search.self, keep, scratch, found.data());
            found.resize(static_cast<size_t>(n));
            EXPECT_EQ(found, KeptByASortingVisitor(tree, search.at, range, search.self, static_cast<size_t>(keep)))
                << set.name << ", probe " << probe << ", self " << search.self << ", range " << range << ", keep "
                << keep;
          }
        }
      }
    }
  }
}

TEST(CrowdAgentTree, NearestAtAnAgentsPlaceKeepsWhatNearestKeeps) {
  // One scratch and one tree for every set, as a thread's scratch meets the
  // simulator's tree rebuilt step after step: what was gathered around a
  // leaf of an earlier build must never be taken for this one's.
  CrowdAgentTree::Candidates scratch;
  CrowdAgentTree::Candidates reference;
  CrowdAgentTree tree;
  for (const PointSet& set : PointSets()) {
    const int count = static_cast<int>(set.points.size());
    enum How { kWhole, kInParts, kRefitted };
    for (const How how : {kWhole, kInParts, kRefitted}) {
      auto positionOf = [&](int i) { return set.points[static_cast<size_t>(i)]; };
      if (how == kInParts) {
        const int parts = tree.StartInParts(count, positionOf, 7);
        for (int k = 0; k < parts; ++k) tree.BuildPart(k);
      } else if (how == kRefitted) {
        // Built over the agents elsewhere and searched there from every
        // place, then refitted to the set: the searches from a leaf must
        // not take what was gathered before the agents moved.
        tree.Build(count, [&](int i) { return Mirrored(set, i); });
        std::vector<std::pair<float, int>> before(11);
        for (int place = 0; place < count; ++place) tree.NearestAt(place, 15.0f * 15.0f, 10, scratch, before.data());
        tree.Refit(positionOf);
      } else {
        tree.Build(count, positionOf);
      }
      ASSERT_EQ(tree.AgentCount(), count);
      // Forward with the wider range first, then backward with the narrower
      // first: a leaf's agents asking for more than was gathered for it.
      for (bool forward : {true, false}) {
        for (int step = 0; step < count; ++step) {
          const int place = forward ? step : count - 1 - step;
          const int agent = tree.AgentAt(place);
          const CrowdVector at = set.points[static_cast<size_t>(agent)];
          for (float range : forward ? std::vector<float>{15.0f, 2.5f} : std::vector<float>{2.5f, 15.0f}) {
            for (int keep : {1, 4, 10, count + 5}) {
              std::vector<std::pair<float, int>> found(static_cast<size_t>(keep) + 1);
              std::vector<std::pair<float, int>> expected(static_cast<size_t>(keep) + 1);
              found.resize(static_cast<size_t>(tree.NearestAt(place, range * range, keep, scratch, found.data())));
              expected.resize(
                  static_cast<size_t>(tree.Nearest(at, range * range, agent, keep, reference, expected.data())));
              ASSERT_EQ(found, expected) << set.name
                                         << (how == kInParts    ? " in parts"
                                             : how == kRefitted ? " refitted"
                                                                : "")
                                         << ", place " << place << ", range " << range << ", keep " << keep;
            }
          }
        }
      }
    }
  }
}

TEST(CrowdAgentTree, RebuiltIntoUsedStorageVisitsAsAFreshTreeDoes) {
  const std::vector<PointSet> sets = PointSets();
  CrowdAgentTree reused;
  for (const PointSet& set : sets) {
    const int count = static_cast<int>(set.points.size());
    auto positionOf = [&](int i) { return set.points[static_cast<size_t>(i)]; };
    CrowdAgentTree serial;
    serial.Build(count, positionOf);
    // Built over the set before (larger or smaller), then over this one twice.
    reused.Build(count, positionOf);
    reused.Build(count, positionOf);
    for (size_t probe = 0; probe < set.points.size(); probe += 3) {
      for (size_t keep : {size_t{0}, size_t{10}}) {
        EXPECT_EQ(Visits(serial, set.points[probe], 15.0f, keep), Visits(reused, set.points[probe], 15.0f, keep))
            << set.name << ", probe " << probe << ", keep " << keep;
      }
    }
  }
}

TEST(CrowdAgentTree, BuiltInPartsVisitsAsAWholeBuildDoes) {
  const std::vector<PointSet> sets = PointSets();
  CrowdAgentTree parted;
  for (const PointSet& set : sets) {
    const int count = static_cast<int>(set.points.size());
    auto positionOf = [&](int i) { return set.points[static_cast<size_t>(i)]; };
    CrowdAgentTree whole;
    whole.Build(count, positionOf);
    for (int parts : {1, 2, 3, 7, 15, 64, 100}) {
      for (bool ownThreads : {false, true}) {
        // Into storage an earlier build used; on one thread lowest part
        // first, or each part on its own thread, started highest first so
        // that the parts wait for the halves handed to them.
        const int built = parted.StartInParts(count, positionOf, parts);
        if (ownThreads) {
          std::vector<std::thread> threads;
          for (int k = built - 1; k >= 0; --k) threads.emplace_back([&parted, k] { parted.BuildPart(k); });
          for (std::thread& t : threads) t.join();
        } else {
          for (int k = 0; k < built; ++k) parted.BuildPart(k);
        }
        for (size_t probe = 0; probe < set.points.size(); probe += 5) {
          for (size_t keep : {size_t{0}, size_t{10}}) {
            EXPECT_EQ(Visits(whole, set.points[probe], 15.0f, keep), Visits(parted, set.points[probe], 15.0f, keep))
                << set.name << ", " << parts << " parts" << (ownThreads ? " on their own threads" : "") << ", probe "
                << probe << ", keep " << keep;
          }
        }
        // Both refitted to the agents elsewhere, the whole tree at once and
        // the parted one in its parts: still the same tree.
        auto elsewhere = [&](int i) { return Mirrored(set, i); };
        CrowdAgentTree wholeRefitted;
        wholeRefitted.Build(count, positionOf);
        wholeRefitted.Refit(elsewhere);
        if (ownThreads) {
          RefitOnThreads(parted, elsewhere);
        } else {
          parted.Refit(elsewhere);
        }
        for (size_t probe = 0; probe < set.points.size(); probe += 5) {
          const CrowdVector at = Mirrored(set, static_cast<int>(probe));
          EXPECT_EQ(Visits(wholeRefitted, at, 15.0f, 10), Visits(parted, at, 15.0f, 10))
              << set.name << ", " << parts << " parts refitted" << (ownThreads ? " on their own threads" : "")
              << ", probe " << probe;
        }
        // And refitted ahead back to the set: the tree as first built.
        if (ownThreads) {
          RefitAheadOnThreads(parted, positionOf, 9, [] {});
        } else {
          parted.StartRefitAhead();
          for (int begin = 0; begin < count; begin += 9) {
            const int end = std::min(count, begin + 9);
            for (int place = begin; place < end; ++place) parted.MoveAhead(place, positionOf(parted.AgentAt(place)));
            parted.PlacesMoved(begin, end);
          }
          parted.SwapInRefit();
        }
        for (size_t probe = 0; probe < set.points.size(); probe += 5) {
          EXPECT_EQ(Visits(whole, set.points[probe], 15.0f, 10), Visits(parted, set.points[probe], 15.0f, 10))
              << set.name << ", " << parts << " parts refitted ahead" << (ownThreads ? " on their own threads" : "")
              << ", probe " << probe;
        }
      }
    }
  }
}

}  // namespace
