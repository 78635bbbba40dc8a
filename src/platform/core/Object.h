// Base of every engine object that handles can point at (game objects and
// components): a unique instance id and a slot in the handle table, released
// when the object is destroyed so that every Ref to it reads as null.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Generation-checked slots: a slot's generation grows each time its object
// goes away, so a handle holding an older generation is null even when the
// slot (or the object's memory) is reused. Main thread only.
struct HandleSlot {
  void* object = nullptr;
  std::uint32_t generation = 1;
};

class HandleTable {
 public:
  std::uint32_t Acquire(void* object);
  void Release(std::uint32_t index);
  bool Valid(std::uint32_t index, std::uint32_t generation) const {
    return index < slots_.size() && slots_[index].generation == generation && slots_[index].object != nullptr;
  }
  std::uint32_t Generation(std::uint32_t index) const { return slots_[index].generation; }
  std::size_t LiveCount() const { return slots_.size() - free_.size(); }

 private:
  std::vector<HandleSlot> slots_;
  std::vector<std::uint32_t> free_;
};

// Never destroyed: handles may be checked from static destructors at exit.
inline HandleTable& Handles() {
  static HandleTable* table = new HandleTable;
  return *table;
}

class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Unique for the whole run, never reused.
  int GetInstanceID() const { return instanceId_; }
  // False once destroyed (after the end-of-frame sweep for Destroy, at once
  // for DestroyImmediate).
  bool IsAlive() const { return handleIndex_ != kNoHandle; }
  // True from the moment Destroy was asked for.
  bool IsDestroyRequested() const { return destroyRequested_; }

  std::uint32_t handleIndex() const { return handleIndex_; }
  std::uint32_t handleGeneration() const { return handleGeneration_; }

 protected:
  // Called by the engine when the object's destroy hooks have run.
  void ReleaseHandle();

 private:
  friend class Engine;
  friend class GameObject;
  static constexpr std::uint32_t kNoHandle = 0xffffffffu;
  std::uint32_t handleIndex_ = kNoHandle;
  std::uint32_t handleGeneration_ = 0;
  int instanceId_ = 0;
  bool destroyRequested_ = false;
};

// Destroys a game object (with its children and components) or a single
// component at the end of the current frame, or after `delay` scaled seconds.
void Destroy(Object* object, float delay = 0.0f);
// Destroys at once: hooks run and handles turn null before returning; the
// memory itself is freed when nothing is iterating it.
void DestroyImmediate(Object* object);

}  // namespace engine
