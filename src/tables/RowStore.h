// Where a table model builds the records it reads: one after another in a
// few large blocks, so that loading a table makes a handful of allocations
// instead of one per row. A record made on its own (a script's new empty
// row) can sit in the same list: the row pointer's deleter knows which kind
// it holds.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace TableTool {

template <class Record>
class RowStore {
  static_assert(alignof(Record) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__,
                "records need no stricter alignment than operator new gives");

 public:
  // Ends a record the way it was made: one built in a store is only
  // destroyed (the store frees its block), one made on its own is deleted.
  struct Deleter {
    bool inStore = false;
    Deleter() = default;
    explicit Deleter(bool builtInStore) : inStore(builtInStore) {}
    // A record made with make_unique moves into a row as one of its own.
    Deleter(std::default_delete<Record>) {}  // NOLINT(google-explicit-constructor)
    void operator()(Record* record) const {
      if (inStore) {
        record->~Record();
      } else {
        delete record;
      }
    }
  };
  using Row = std::unique_ptr<Record, Deleter>;

  // Sizes the first block for about `rows` records (a block holds at most
  // kBlockBytes, so that it comes from the heap's reused memory rather than
  // a fresh mapping of its own).
  void Expect(std::size_t rows) {
    if (blocks_.empty()) nextRows_ = std::clamp<std::size_t>(rows, 1, kRowsPerBlock);
  }

  // A default record built in the store.
  Row Make() {
    if (used_ == capacity_) AddBlock();
    void* place = blocks_.back().get() + used_ * sizeof(Record);
    Row row(new (place) Record(), Deleter(true));
    ++used_;
    return row;
  }

  // Frees every block. Only when no record built here is still alive.
  void Release() {
    blocks_.clear();
    used_ = capacity_ = 0;
    nextRows_ = 1;
  }

 private:
  static constexpr std::size_t kBlockBytes = 64 * 1024;
  static constexpr std::size_t kRowsPerBlock = sizeof(Record) < kBlockBytes ? kBlockBytes / sizeof(Record) : 1;

  void AddBlock() {
    // operator new[] aligns for any record; each record sits a whole record
    // size from the block's start.
    blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(nextRows_ * sizeof(Record)));
    capacity_ = nextRows_;
    used_ = 0;
    nextRows_ = kRowsPerBlock;
  }

  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  std::size_t used_ = 0;
  std::size_t capacity_ = 0;
  std::size_t nextRows_ = 1;
};

}  // namespace TableTool
