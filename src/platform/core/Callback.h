// Callback<R(Args...)>: a call identified by its owner and its method, so that
// a freshly built Callback(this, &X::OnHit) equals (and removes) the one added
// earlier. Made from an owner and member function, a free function, or any
// callable with an explicit owner and key. An owner that is an engine object
// is held by handle: once it is destroyed the callback does nothing. The one
// owner-and-method callback of the engine and every layer above it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/Object.h"

namespace engine {

// Who a callback calls, whatever its signature: the owner and the bits of its
// method, function or key. Callbacks of equal identity call the same target,
// so identities key the lists that hold callbacks of several signatures.
struct CallbackId {
  const void* owner = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> key{};
  std::size_t keySize = 0;
  bool named = false;
  bool set = false;

  bool operator==(const CallbackId&) const = default;
};

struct CallbackIdHash {
  std::size_t operator()(const CallbackId& id) const noexcept {
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a over the parts
    auto mix = [&hash](const void* bytes, std::size_t n) {
      const auto* p = static_cast<const unsigned char*>(bytes);
      for (std::size_t i = 0; i < n; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
    };
    mix(&id.owner, sizeof id.owner);
    mix(id.key.data(), id.keySize);
    const unsigned char flags = static_cast<unsigned char>((id.named ? 1 : 0) | (id.set ? 2 : 0));
    mix(&flags, 1);
    return static_cast<std::size_t>(hash);
  }
};

template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  Callback() = default;

  // `owner` may be of a class derived from the one declaring `method`.
  template <class O, class T, class = std::enable_if_t<std::is_base_of_v<T, O>>>
  Callback(O* owner, R (T::*method)(Args...)) {
    BindOwner(owner);
    owner_ = static_cast<T*>(owner);
    StoreMethod(method);
    call_ = [](const Callback& self, Args... args) -> R {
      R (T::*m)(Args...);
      std::memcpy(&m, self.key_, sizeof(m));
      return (static_cast<T*>(const_cast<void*>(self.owner_))->*m)(std::forward<Args>(args)...);
    };
  }

  template <class O, class T, class = std::enable_if_t<std::is_base_of_v<T, O>>>
  Callback(const O* owner, R (T::*method)(Args...) const) {
    BindOwner(owner);
    owner_ = static_cast<const T*>(owner);
    StoreMethod(method);
    call_ = [](const Callback& self, Args... args) -> R {
      R (T::*m)(Args...) const;
      std::memcpy(&m, self.key_, sizeof(m));
      return (static_cast<const T*>(self.owner_)->*m)(std::forward<Args>(args)...);
    };
  }

  Callback(R (*function)(Args...)) {  // NOLINT: free functions convert like delegates do
    if (function == nullptr) return;
    StoreMethod(function);
    call_ = [](const Callback& self, Args... args) -> R {
      R (*f)(Args...);
      std::memcpy(&f, self.key_, sizeof(f));
      return f(std::forward<Args>(args)...);
    };
  }

  // Any callable, identified by (owner, key): two callbacks with the same
  // owner and key are equal whatever their callables.
  template <class Owner, class F>
  Callback(const Owner* owner, std::string_view key, F&& callable) : function_(std::forward<F>(callable)) {
    BindOwner(owner);
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a of the key
    for (char ch : key) hash = (hash ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
    std::memcpy(key_, &hash, sizeof(hash));
    keySize_ = sizeof(hash);
    named_ = true;
    call_ = [](const Callback& self, Args... args) -> R { return self.function_(std::forward<Args>(args)...); };
  }

  // Calls the target; a callback whose engine-object owner is gone, or an
  // empty one, returns R{} without calling.
  R operator()(Args... args) const {
    if (!IsAlive()) {
      if constexpr (std::is_void_v<R>) {
        return;
      } else {
        return R{};
      }
    }
    return call_(*this, std::forward<Args>(args)...);
  }

  bool IsAlive() const { return call_ != nullptr && (!tracked_ || Handles().Valid(handleIndex_, handleGeneration_)); }
  explicit operator bool() const { return call_ != nullptr; }
  const void* owner() const { return owner_; }

  CallbackId id() const {
    CallbackId id;
    id.owner = owner_;
    std::memcpy(id.key.data(), key_, sizeof key_);
    id.keySize = keySize_;
    id.named = named_;
    id.set = call_ != nullptr;
    return id;
  }

  bool operator==(const Callback& other) const { return id() == other.id(); }
  bool operator!=(const Callback& other) const { return !(*this == other); }

 private:
  template <class T>
  void BindOwner(const T* owner) {
    owner_ = owner;
    if constexpr (std::is_base_of_v<Object, T>) {
      if (owner != nullptr) {
        tracked_ = true;
        handleIndex_ = owner->handleIndex();
        handleGeneration_ = owner->handleGeneration();
      }
    }
  }
  template <class M>
  void StoreMethod(M method) {
    static_assert(sizeof(M) <= sizeof(key_), "member pointer larger than expected");
    std::memcpy(key_, &method, sizeof(M));
    keySize_ = sizeof(M);
  }

  using Invoker = R (*)(const Callback&, Args...);
  const void* owner_ = nullptr;
  alignas(std::max_align_t) unsigned char key_[2 * sizeof(void*)] = {};
  std::size_t keySize_ = 0;
  Invoker call_ = nullptr;
  std::function<R(Args...)> function_;
  std::uint32_t handleIndex_ = 0;
  std::uint32_t handleGeneration_ = 0;
  bool tracked_ = false;
  bool named_ = false;
};

}  // namespace engine
