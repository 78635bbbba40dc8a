// Ref<T>: a weak handle to a game object or component. It compares equal to
// nullptr and converts to false once the object is destroyed, even if the
// object's memory has been reused since. Copying is free; no allocation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "platform/core/Object.h"

namespace engine {

namespace detail {
// Dereferencing a null or dead handle is a programmer's mistake that would
// crash anyway; this says so in the log before stopping.
[[noreturn]] void NullHandleDereferenced(const char* type);
}  // namespace detail

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a null handle reads naturally as nullptr
  Ref(T* object) {        // NOLINT: handles are made from live pointers everywhere
    if (object != nullptr && object->IsAlive()) {
      ptr_ = object;
      index_ = object->handleIndex();
      generation_ = object->handleGeneration();
    }
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {  // NOLINT: Ref<Derived> to Ref<Base>
    if (U* p = other.Get()) {
      ptr_ = p;
      index_ = p->handleIndex();
      generation_ = p->handleGeneration();
    }
  }

  // The object, or nullptr once it has been destroyed.
  T* Get() const { return ptr_ != nullptr && Handles().Valid(index_, generation_) ? ptr_ : nullptr; }
  // Only on a live handle (check with == nullptr first).
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { *this = Ref(); }

  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator!=(const Ref& a, std::nullptr_t) { return a.Get() != nullptr; }
  template <class U>
  bool operator==(const Ref<U>& other) const { return Get() == other.Get(); }
  template <class U>
  bool operator!=(const Ref<U>& other) const { return Get() != other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator!=(const T* other) const { return Get() != other; }

 private:
  T* Checked() const {
    T* p = Get();
    if (p == nullptr) [[unlikely]] detail::NullHandleDereferenced(typeid(T).name());
    return p;
  }

  T* ptr_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

// A handle to a more derived type, or null when the object is not one.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
  return Ref<To>(dynamic_cast<To*>(from.Get()));
}

}  // namespace engine
