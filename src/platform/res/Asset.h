// Base of every loaded resource (templates, text assets, clips, sprites,
// materials ...): a name, a type tag and an instance id. An asset is
// unloaded by Resources::Unload, by UnloadUnusedAssets when nothing holds it,
// or with its bundle; from then on every AssetRef to it reads as null.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Asset {
 public:
  Asset(std::string type, std::string name);
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;
  virtual ~Asset();

  // The loader's type tag ("template", "text", "material" ...).
  const std::string& type() const { return type_; }
  // The resource path or the bundle entry it was loaded from.
  const std::string& name() const { return name_; }
  // Unique for the whole run, never reused; assets count up from 1.
  int GetInstanceID() const { return instanceId_; }
  bool IsAlive() const { return alive_; }

  // Marks the asset unloaded and lets it free its data. Called by Resources
  // and AssetBundle; idempotent.
  void MarkUnloaded();

 protected:
  // Frees what the asset holds; runs once, on unloading.
  virtual void OnUnload() {}

 private:
  std::string type_;
  std::string name_;
  int instanceId_;
  bool alive_ = true;
};

// A handle to a loaded asset. Holding one keeps the asset from being taken
// by UnloadUnusedAssets; it compares equal to nullptr when empty or once the
// asset has been unloaded.
template <class T>
class AssetRef {
 public:
  AssetRef() = default;
  AssetRef(std::nullptr_t) {}  // NOLINT: reads naturally as nullptr
  explicit AssetRef(std::shared_ptr<T> asset) : asset_(std::move(asset)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  AssetRef(const AssetRef<U>& other) : asset_(other.Shared()) {}  // NOLINT: derived to base

  T* Get() const { return asset_ && asset_->IsAlive() ? asset_.get() : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  friend bool operator==(const AssetRef& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator!=(const AssetRef& a, std::nullptr_t) { return a.Get() != nullptr; }
  template <class U>
  bool operator==(const AssetRef<U>& o) const {
    return Get() == o.Get();
  }

  // The owning pointer, even after unloading (for the engine's bookkeeping).
  const std::shared_ptr<T>& Shared() const { return asset_; }

 private:
  std::shared_ptr<T> asset_;
};

// The asset as a more derived type, or null when it is not one.
template <class To, class From>
AssetRef<To> AssetCast(const AssetRef<From>& from) {
  if (!from) return nullptr;
  return AssetRef<To>(std::dynamic_pointer_cast<To>(from.Shared()));
}

}  // namespace engine
