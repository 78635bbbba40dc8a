// Recycled fixed-size memory blocks for objects made and dropped every few
// frames: a freed block goes onto a free list of its size and the next
// object of that size takes it, so a steady frame asks the heap for nothing.
// Objects still live and die exactly when their owners say; only the memory
// under them is kept. The lists never give memory back to the system.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <utility>

namespace engine {

// The free list of one block size and alignment. Blocks come from the global
// allocation functions; a list is never destroyed, so a block freed during
// the program's shutdown still has a list to go to.
template <std::size_t Size, std::size_t Align>
class BlockPool {
 public:
  static void* Take() {
    BlockPool& pool = Instance();
    {
      std::lock_guard<std::mutex> lock(pool.mutex_);
      if (Node* n = pool.head_) {
        pool.head_ = n->next;
        return n;
      }
    }
    return ::operator new(kBlock);
  }

  static void Give(void* block) noexcept {
    if (block == nullptr) return;
    BlockPool& pool = Instance();
    std::lock_guard<std::mutex> lock(pool.mutex_);
    Node* n = ::new (block) Node{pool.head_};
    pool.head_ = n;
  }

 private:
  struct Node {
    Node* next;
  };
  static_assert(Align <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "over-aligned blocks are not pooled");
  static constexpr std::size_t kAlign = std::max(Align, alignof(Node));
  static constexpr std::size_t kBlock = (std::max(Size, sizeof(Node)) + kAlign - 1) / kAlign * kAlign;

  static BlockPool& Instance() {
    static BlockPool* pool = new BlockPool;
    return *pool;
  }

  std::mutex mutex_;
  Node* head_ = nullptr;
};

// A standard allocator over the block pools: single objects (a shared_ptr's
// object with its control block, a node) come from the pool of their size;
// arrays go to the ordinary heap.
template <class T>
class PoolAllocator {
 public:
  using value_type = T;

  PoolAllocator() noexcept = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n != 1) return std::allocator<T>().allocate(n);
    return static_cast<T*>(BlockPool<sizeof(T), alignof(T)>::Take());
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (n != 1) {
      std::allocator<T>().deallocate(p, n);
      return;
    }
    BlockPool<sizeof(T), alignof(T)>::Give(p);
  }

  template <class U>
  bool operator==(const PoolAllocator<U>&) const noexcept {
    return true;
  }
};

// Blocks for objects whose size is known only at run time, as in a class
// family's own operator new and sized operator delete (the family's base
// needs a virtual destructor, so the size given back is the object's own).
// Sizes up to kLargest share the pool of their kStep class; larger ones go to
// the ordinary heap.
class SizedBlocks {
 public:
  static constexpr std::size_t kStep = 64;
  static constexpr std::size_t kLargest = 1024;

  static void* Take(std::size_t size) {
    if (size == 0 || size > kLargest) return ::operator new(size);
    return Pools<>::take[(size - 1) / kStep]();
  }
  static void Give(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    if (size == 0 || size > kLargest) {
      ::operator delete(block);
      return;
    }
    Pools<>::give[(size - 1) / kStep](block);
  }

 private:
  template <class Seq = std::make_index_sequence<kLargest / kStep>>
  struct Pools;
  template <std::size_t... I>
  struct Pools<std::index_sequence<I...>> {
    static constexpr void* (*take[])() = {&BlockPool<(I + 1) * kStep, alignof(std::max_align_t)>::Take...};
    static constexpr void (*give[])(void*) noexcept = {&BlockPool<(I + 1) * kStep, alignof(std::max_align_t)>::Give...};
  };
};

// A shared object whose memory comes from the block pools.
template <class T, class... Args>
std::shared_ptr<T> MakePooledShared(Args&&... args) {
  return std::allocate_shared<T>(PoolAllocator<T>(), std::forward<Args>(args)...);
}

}  // namespace engine
