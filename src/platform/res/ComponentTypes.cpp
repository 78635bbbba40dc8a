#include "platform/res/ComponentTypes.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {
std::map<std::string, std::unique_ptr<ComponentType>, std::less<>>& Types() {
  static auto* types = new std::map<std::string, std::unique_ptr<ComponentType>, std::less<>>();
  return *types;
}
}  // namespace

GameObject* TemplateScope::Find(std::string_view path) const {
  if (!root_) return nullptr;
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

ComponentType* ComponentTypes::Slot(std::string name) {
  auto& types = Types();
  auto it = types.find(name);
  if (it != types.end()) return it->second.get();
  auto type = std::make_unique<ComponentType>();
  type->name_ = name;
  ComponentType* raw = type.get();
  types.emplace(std::move(name), std::move(type));
  return raw;
}

}  // namespace engine
