/*
 * Gives each object an id and a table slot when it is built and hands the slot back once, on
 * request or at the latest in the destructor.
 */
#include "platform/core/Object.h"

#include <cstdlib>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Ref.h"

namespace engine {
namespace {
int g_nextInstanceId = 1;
}

std::uint32_t HandleTable::Acquire(void* object) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back({});
  }
  slots_[index].object = object;
  return index;
}

void HandleTable::Release(std::uint32_t index) {
  if (index >= slots_.size() || slots_[index].object == nullptr) return;
  slots_[index].object = nullptr;
  ++slots_[index].generation;
  // When the counter wraps it skips 0, the generation an empty Ref holds.
  if (slots_[index].generation == 0) slots_[index].generation = 1;
  free_.push_back(index);
}

Object::Object() : instanceId_(g_nextInstanceId++) {
  handleIndex_ = Handles().Acquire(this);
  handleGeneration_ = Handles().Generation(handleIndex_);
}

Object::~Object() { ReleaseHandle(); }

void Object::ReleaseHandle() {
  if (handleIndex_ == kNoHandle) return;
  Handles().Release(handleIndex_);
  // Forgetting the index makes the destructor's later call do nothing; by then the slot may belong
  // to another object.
  handleIndex_ = kNoHandle;
}

namespace detail {
void NullHandleDereferenced(const char* type) {
  Log::Error(std::string("A null or destroyed handle of ") + type + " was dereferenced");
  std::abort();
}
}  // namespace detail

}  // namespace engine
