// A callback identified by its owner and its method: two callbacks built
// from the same object and the same member function compare equal, so a
// caller may build a fresh one to unregister. Trivially copyable and free of
// allocation, so callback lists can be copied every frame.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>

namespace Zek {

// Who a callback calls and on what: the owner object, the kind of target
// (one tag per member-pointer, function-pointer or functor type) and the
// method's bits.
struct CallbackId {
  const void* owner = nullptr;
  const void* kind = nullptr;
  std::array<uintptr_t, 2> method{};

  constexpr bool operator==(const CallbackId&) const = default;
};

struct CallbackIdHash {
  size_t operator()(const CallbackId& id) const noexcept {
    size_t h = std::hash<const void*>{}(id.owner);
    h = h * 1000003u ^ std::hash<const void*>{}(id.kind);
    h = h * 1000003u ^ std::hash<uintptr_t>{}(id.method[0]);
    h = h * 1000003u ^ std::hash<uintptr_t>{}(id.method[1]);
    return h;
  }
};

namespace detail {
template <class T>
struct KindTag {
  static constexpr char tag = 0;
};
}  // namespace detail

template <class... A>
class Callback {
 public:
  Callback() = default;

  // A member function on an object; the object must outlive the callback's
  // registrations.
  template <class T>
  Callback(T* owner, void (T::*method)(A...)) {
    SetMember<T, decltype(method)>(owner, method);
  }
  template <class T>
  Callback(const T* owner, void (T::*method)(A...) const) {
    SetMember<const T, decltype(method)>(owner, method);
  }
  // A free or static function: no owner.
  Callback(void (*function)(A...)) {  // NOLINT: built from functions everywhere
    if (function == nullptr) return;
    id_.kind = &detail::KindTag<void (*)(A...)>::tag;
    id_.method[0] = reinterpret_cast<uintptr_t>(function);
    invoke_ = [](const Callback& c, A... args) {
      reinterpret_cast<void (*)(A...)>(c.id_.method[0])(std::forward<A>(args)...);
    };
  }
  // A small functor (a lambda capturing a pointer or two) under an owner;
  // its identity is the owner and the functor's type.
  template <class F>
  static Callback Bind(const void* owner, F functor) {
    static_assert(std::is_trivially_copyable_v<F> && sizeof(F) <= kStore, "capture at most 16 bytes of plain data");
    Callback c;
    c.id_.owner = owner;
    c.id_.kind = &detail::KindTag<F>::tag;
    std::memcpy(c.store_, &functor, sizeof(F));
    c.invoke_ = [](const Callback& self, A... args) {
      (*std::launder(reinterpret_cast<const F*>(self.store_)))(std::forward<A>(args)...);
    };
    return c;
  }

  void operator()(A... args) const { invoke_(*this, std::forward<A>(args)...); }
  explicit operator bool() const { return invoke_ != nullptr; }
  const CallbackId& id() const { return id_; }
  const void* owner() const { return id_.owner; }
  bool operator==(const Callback& other) const { return id_ == other.id_; }

 private:
  static constexpr size_t kStore = 16;

  template <class T, class M>
  void SetMember(T* owner, M method) {
    static_assert(sizeof(M) <= sizeof(id_.method));
    if (owner == nullptr || method == nullptr) return;
    id_.owner = owner;
    id_.kind = &detail::KindTag<M>::tag;
    std::memcpy(id_.method.data(), &method, sizeof(M));
    invoke_ = [](const Callback& c, A... args) {
      M m;
      std::memcpy(&m, c.id_.method.data(), sizeof(M));
      (static_cast<T*>(const_cast<void*>(c.id_.owner))->*m)(std::forward<A>(args)...);
    };
  }

  CallbackId id_;
  alignas(std::max_align_t) unsigned char store_[kStore] = {};
  void (*invoke_)(const Callback&, A...) = nullptr;
};

}  // namespace Zek
