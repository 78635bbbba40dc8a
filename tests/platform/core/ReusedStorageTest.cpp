// The reused storage of steady frames: the ring queue keeps its order across
// wrap-around and growth, also when walked, and lets go of what it pops at
// once; pooled shared objects still die with their last owner, and their
// memory is handed out again to the next object of the same size.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/BlockPool.h"
#include "platform/core/RingQueue.h"

using engine::RingQueue;

TEST(RingQueueTest, KeepsFirstInFirstOutAcrossWrapAndGrowth) {
  RingQueue<int> q;
  std::vector<int> out;
  int next = 0;
  // Pushes outrun pops, so the ring wraps with items in it and then grows
  // while wrapped.
  for (int round = 0; round < 20; ++round) {
    q.push_back(next++);
    q.push_back(next++);
    out.push_back(q.front());
    q.pop_front();
  }
  while (!q.empty()) {
    out.push_back(q.front());
    q.pop_front();
  }
  ASSERT_EQ(out.size(), static_cast<size_t>(next));
  for (int i = 0; i < next; ++i) EXPECT_EQ(out[static_cast<size_t>(i)], i);
}

// A walk (range for, standard algorithms) goes from the front to the back,
// also when the items lie across the ring's end.
TEST(RingQueueTest, WalksFromFrontToBackAcrossTheRingsEnd) {
  RingQueue<int> q;
  for (int i = 0; i < 4; ++i) q.push_back(i);
  q.pop_front();
  q.pop_front();
  q.push_back(4);
  q.push_back(5);  // 2 3 | 4 5, the last two at the ring's start
  ASSERT_EQ(q.capacity(), 4u);
  EXPECT_EQ(std::vector<int>(q.begin(), q.end()), (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(q[2], 4);
  EXPECT_NE(std::find(q.begin(), q.end(), 5), q.end());
  EXPECT_EQ(std::find(q.begin(), q.end(), 1), q.end());  // popped
  const RingQueue<int>& view = q;
  int sum = 0;
  for (int v : view) sum += v;
  EXPECT_EQ(sum, 14);
  const RingQueue<int> none;
  EXPECT_TRUE(none.begin() == none.end());
}

TEST(RingQueueTest, AWarmQueueDoesNotGrowAndPopsReleaseTheirItem) {
  RingQueue<std::shared_ptr<int>> q;
  for (int i = 0; i < 6; ++i) q.push_back(std::make_shared<int>(i));
  while (!q.empty()) q.pop_front();
  const size_t warm = q.capacity();
  auto held = std::make_shared<int>(7);
  std::weak_ptr<int> watch = held;
  for (int i = 0; i < 100; ++i) {
    q.push_back(held);
    q.push_back(std::make_shared<int>(i));
    q.pop_front();
    q.pop_front();
  }
  EXPECT_EQ(q.capacity(), warm);
  held.reset();
  // No slot of the ring still owns the popped item.
  EXPECT_TRUE(watch.expired());

  q.push_back(std::make_shared<int>(1));
  std::weak_ptr<int> cleared = q.front();
  q.clear();
  EXPECT_TRUE(q.empty());
  EXPECT_TRUE(cleared.expired());
}

namespace {
struct Counted {
  explicit Counted(int* alive) : alive(alive) { ++*alive; }
  ~Counted() { --*alive; }
  int* alive;
  char payload[40] = {};
};
}  // namespace

TEST(BlockPoolTest, PooledObjectsDieWithTheirLastOwnerAndTheirMemoryComesBack) {
  int alive = 0;
  const void* first = nullptr;
  {
    auto a = engine::MakePooledShared<Counted>(&alive);
    auto b = a;
    EXPECT_EQ(alive, 1);
    first = a.get();
    a.reset();
    EXPECT_EQ(alive, 1);
    b.reset();
    EXPECT_EQ(alive, 0);
  }
  // The next object of the same kind takes the block just given back.
  auto again = engine::MakePooledShared<Counted>(&alive);
  EXPECT_EQ(static_cast<const void*>(again.get()), first);
  // Live objects never share a block.
  auto other = engine::MakePooledShared<Counted>(&alive);
  EXPECT_NE(other.get(), again.get());
  EXPECT_EQ(alive, 2);
}

TEST(BlockPoolTest, SizedBlocksShareAClassOfSizesAndLeaveLargeOnesToTheHeap) {
  // A block given back for one size is taken for another of its class.
  void* a = engine::SizedBlocks::Take(100);
  engine::SizedBlocks::Give(a, 100);
  void* b = engine::SizedBlocks::Take(120);
  EXPECT_EQ(b, a);
  // A size of another class never gets it.
  engine::SizedBlocks::Give(b, 120);
  void* c = engine::SizedBlocks::Take(40);
  EXPECT_NE(c, a);
  engine::SizedBlocks::Give(c, 40);
  // Beyond the largest class the heap serves, and takes it back.
  void* large = engine::SizedBlocks::Take(engine::SizedBlocks::kLargest + 1);
  ASSERT_NE(large, nullptr);
  engine::SizedBlocks::Give(large, engine::SizedBlocks::kLargest + 1);
}
