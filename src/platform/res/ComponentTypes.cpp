/*
 * Keeps the table of component classes by name, with a second index by C++ type for the class
 * census. Register, in the header, gets a record from Slot, fills it in and passes it to Enrol,
 * which needs the type info to be set already. TemplateScope resolves object paths while a
 * template is being instantiated.
 */
#include "platform/res/ComponentTypes.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include "platform/core/ClassCensus.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {
// Created on first use, so static initialisers in other sources can register in any order. The map
// is never deleted, so it also stays usable during program exit.
std::map<std::string, std::unique_ptr<ComponentType>, std::less<>>& Types() {
  static auto* types = new std::map<std::string, std::unique_ptr<ComponentType>, std::less<>>();
  return *types;
}
// The registered classes by their C++ type, for the census's made objects.
std::unordered_map<std::type_index, const ComponentType*>& ByType() {
  static auto* types = new std::unordered_map<std::type_index, const ComponentType*>();
  return *types;
}

// Whether a class is declared in the engine's own namespace.
bool IsEngineClass(const std::type_info& type) {
  // The demangled name is allocated with malloc and must go to free, which accepts null when
  // demangling fails. A failure counts as not an engine class.
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  const bool engine = status == 0 && name != nullptr && std::string_view(name).starts_with("engine::");
  std::free(name);
  return engine;
}

void AnnounceToCensus() {
  // Both callbacks read the tables when they are called, so classes registered after this
  // announcement are included. Classes with an empty census name are left out.
  ClassCensus::Announce(
      "ComponentTypes",
      [] {
        std::vector<ClassCensus::Entry> entries;
        for (const auto& [name, type] : Types())
          if (!type->census().empty()) entries.push_back({type->census(), name});
        return entries;
      },
      [](const std::type_info& made) -> ClassCensus::Entry {
        auto it = ByType().find(std::type_index(made));
        if (it == ByType().end() || it->second->census().empty()) return {};
        return {it->second->census(), it->second->name()};
      });
}

}  // namespace

GameObject* TemplateScope::Find(std::string_view path) const {
  if (!root_) return nullptr;
  // Handled here because the root is not below itself, where the transform's search looks.
  if (path.empty() || path == ".") return root_;
  Transform* t = root_->transform()->Find(path);
  return t ? t->gameObject() : nullptr;
}

void TemplateScope::Report(const std::string& what) const { Log::Error("Instantiate " + origin_ + ": " + what); }

const ComponentField* ComponentType::FindField(std::string_view field) const {
  for (const auto& f : fields_) {
    if (f.name() == field) return &f;
  }
  return nullptr;
}

const ComponentType* ComponentTypes::Find(std::string_view name) {
  auto& types = Types();
  auto it = types.find(name);
  return it == types.end() ? nullptr : it->second.get();
}

std::vector<const ComponentType*> ComponentTypes::All() {
  std::vector<const ComponentType*> all;
  for (const auto& [name, type] : Types()) all.push_back(type.get());
  return all;
}

void ComponentTypes::Enrol(ComponentType* type) {
  // A static initialiser runs once, so the census is told on the first registration only.
  static const bool announced = (AnnounceToCensus(), true);
  (void)announced;
  // This runs before Register returns its builder, so an engine class can still join a registry by
  // calling Census on it.
  if (IsEngineClass(*type->typeInfo_)) type->census_.clear();
  // If one class is registered under two names, the later record is the one found by type.
  ByType()[std::type_index(*type->typeInfo_)] = type;
}

ComponentType* ComponentTypes::Slot(std::string name) {
  auto& types = Types();
  auto it = types.find(name);
  // An existing record is reused, so pointers to it stay valid and show the new registration.
  if (it != types.end()) return it->second.get();
  auto type = std::make_unique<ComponentType>();
  type->name_ = name;
  ComponentType* raw = type.get();
  types.emplace(std::move(name), std::move(type));
  return raw;
}

}  // namespace engine
