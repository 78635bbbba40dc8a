#include "platform/crowd/CrowdAgentTree.h"

#include "platform/jobs/Jobs.h"

namespace engine {

namespace {

// Waits a moment on the processor.
void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

}  // namespace

void CrowdAgentTree::Clear() {
  nodes_.clear();
  entries_.clear();
  shared_->pending.clear();
  shared_->waiting.store(0);
  shared_->placed.store(0);
}

void CrowdAgentTree::Dispose() {
  Clear();
  std::vector<Node>().swap(nodes_);
  std::vector<Entry>().swap(entries_);
  std::vector<Pending>().swap(shared_->pending);
}

void CrowdAgentTree::BeginShare() {
  const int count = static_cast<int>(entries_.size());
  // Every node holds at least one agent, so a subtree over n agents takes at
  // most 2n - 1 nodes: each half gets a fixed block of slots, and the halves
  // can be built at once without counting each other's nodes. The slots a
  // smaller tree leaves unused are never reached from the root.
  nodes_.resize(static_cast<size_t>(std::max(0, 2 * count - 1)));
  // Every pending subtree is the right half of a node of at least
  // kShareSize agents, and those nodes are disjoint per tree level: room for
  // all of them is taken here, so the build itself never allocates.
  Shared& shared = *shared_;
  shared.pending.clear();
  shared.pending.reserve(static_cast<size_t>(2 * (count / kShareSize) + 2));
  if (count > 0) shared.pending.push_back({0, 0, count});
  shared.waiting.store(static_cast<int>(shared.pending.size()), std::memory_order_relaxed);
  shared.placed.store(0, std::memory_order_relaxed);
}

void CrowdAgentTree::BuildTree(bool parallel) {
  if (!parallel) {
    ShareBuild();
    return;
  }
  Jobs::ParallelFor(Jobs::WorkerCount(), [this](int) { ShareBuild(); });
}

void CrowdAgentTree::ShareBuild() {
  // A thread with nothing to take waits on the processor for a while (a
  // whole build takes some microseconds), then sleeps until the next
  // subtree is handed out or placed, so that on a busy machine the waiting
  // threads do not take the processors the building ones need.
  constexpr int kSpins = 4096;
  Shared& shared = *shared_;
  const int total = static_cast<int>(entries_.size());
  for (int spins = 0;;) {
    if (shared.placed.load(std::memory_order_acquire) == total) return;
    const int seen = shared.progress.load(std::memory_order_acquire);
    Pending job{};
    bool taken = false;
    if (shared.waiting.load(std::memory_order_relaxed) > 0) {
      std::lock_guard<std::mutex> lock(shared.mutex);
      if (!shared.pending.empty()) {
        job = shared.pending.back();
        shared.pending.pop_back();
        shared.waiting.store(static_cast<int>(shared.pending.size()), std::memory_order_relaxed);
        taken = true;
      }
    }
    if (taken) {
      BuildShared(job);
      spins = 0;
      continue;
    }
    if (shared.placed.load(std::memory_order_acquire) == total) return;
    if (++spins < kSpins) {
      Pause();
    } else {
      // Every hand-out and placement moves `progress` on, so one that came
      // after `seen` was read ends this wait at once.
      shared.progress.wait(seen, std::memory_order_acquire);
    }
  }
}

void CrowdAgentTree::BuildShared(Pending job) {
  Shared& shared = *shared_;
  while (job.end - job.begin >= kShareSize) {
    const int middle = SplitNode(job.slot, job.begin, job.end);
    const int slot = job.slot;
    {
      std::lock_guard<std::mutex> lock(shared.mutex);
      shared.pending.push_back({slot + 2 * (middle - job.begin), middle, job.end});
      shared.waiting.store(static_cast<int>(shared.pending.size()), std::memory_order_relaxed);
    }
    shared.progress.fetch_add(1, std::memory_order_release);
    shared.progress.notify_all();
    job = {slot + 1, job.begin, middle};
  }
  BuildNode(job.slot, job.begin, job.end);
  // Release: whoever sees every agent placed sees every node written.
  shared.placed.fetch_add(job.end - job.begin, std::memory_order_release);
  shared.progress.fetch_add(1, std::memory_order_release);
  shared.progress.notify_all();
}

template <bool Vertical>
int CrowdAgentTree::Partition(int begin, int end, float split) {
  Entry* entries = entries_.data();
  auto coord = [](const Entry& e) { return Vertical ? e.point.x : e.point.y; };
  int left = begin;
  int right = end;
  while (left < right) {
    while (left < right && coord(entries[left]) < split) ++left;
    while (right > left && coord(entries[right - 1]) >= split) --right;
    if (left < right) {
      std::swap(entries[left], entries[right - 1]);
      ++left;
      --right;
    }
  }
  return left;
}

int CrowdAgentTree::SplitNode(int slot, int begin, int end) {
  Node node{};
  node.begin = begin;
  node.end = end;
  node.left = node.right = -1;
  // The box: x and y side by side in one pair, and four running boxes over
  // every fourth entry, so that the min/max chains do not wait on each
  // other; then joined. All start at the first entry, as a single running
  // box would; min and max do not depend on the order they see the values
  // in (a NaN is passed over the same way), so the box is the one a single
  // pass gives.
  using Pair = float __attribute__((vector_size(8)));
  auto pairMin = [](Pair a, Pair b) -> Pair { return b < a ? b : a; };  // std::min, lane by lane
  auto pairMax = [](Pair a, Pair b) -> Pair { return a < b ? b : a; };  // std::max, lane by lane
  const Entry* entries = entries_.data();
  auto pairAt = [entries](int i) { return Pair{entries[i].point.x, entries[i].point.y}; };
  const Pair first = pairAt(begin);
  Pair lo[4] = {first, first, first, first};
  Pair hi[4] = {first, first, first, first};
  int i = begin + 1;
  for (; i + 4 <= end; i += 4) {
    for (int k = 0; k < 4; ++k) {
      const Pair p = pairAt(i + k);
      lo[k] = pairMin(lo[k], p);
      hi[k] = pairMax(hi[k], p);
    }
  }
  for (int k = 0; i < end; ++i, ++k) {
    const Pair p = pairAt(i);
    lo[k] = pairMin(lo[k], p);
    hi[k] = pairMax(hi[k], p);
  }
  const Pair low = pairMin(pairMin(lo[0], lo[1]), pairMin(lo[2], lo[3]));
  const Pair high = pairMax(pairMax(hi[0], hi[1]), pairMax(hi[2], hi[3]));
  node.minX = low[0];
  node.minY = low[1];
  node.maxX = high[0];
  node.maxY = high[1];
  if (end - begin <= kLeafSize) {
    nodes_[static_cast<size_t>(slot)] = node;
    return -1;
  }

  // Split the longer side at its middle; a split that leaves one side
  // empty (every point on one value) moves one point over.
  const bool vertical = node.maxX - node.minX > node.maxY - node.minY;
  const float split = 0.5f * (vertical ? node.maxX + node.minX : node.maxY + node.minY);
  int middle = vertical ? Partition<true>(begin, end, split) : Partition<false>(begin, end, split);
  if (middle == begin) ++middle;
  if (middle == end) --middle;
  node.left = slot + 1;
  node.right = slot + 2 * (middle - begin);
  nodes_[static_cast<size_t>(slot)] = node;
  return middle;
}

void CrowdAgentTree::BuildNode(int slot, int begin, int end) {
  const int middle = SplitNode(slot, begin, end);
  if (middle < 0) return;
  BuildNode(slot + 1, begin, middle);
  BuildNode(slot + 2 * (middle - begin), middle, end);
}

}  // namespace engine
