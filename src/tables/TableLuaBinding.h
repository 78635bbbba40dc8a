// The scripts' faces of the design tables, shared by every table's generated
// binding: a record shows its columns as read-only fields of their names; a
// model shows the operations of the generic model; the registry shows every
// model by its property name (LocalModelManager.Drop_Drop() and
// LocalModelManager.Instance().Drop_Drop) with Instance and InitializeAll.
//
// A record reaches a script as a handle that finds the row in its model at
// each use: once the model has let the row go (emptied or reloaded from a
// script) the handle reads nil and IsNull answers true. Reloads asked by a
// script keep the old records alive (Rows::RetireRows), so a record the
// game holds never dangles; a script's ReadFromFile or Initialise
// without CleanAllList leaves the key map as the model does on such a call.
//
// A name a face of another module already holds is left to it: a model
// class name that another class took, a registry function already bound,
// a column another binding of the record already shows.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaVectorValue.h"
#include "tables/generated/LocalModelManager.h"

namespace TableTool {

// A table row as the scripts hold it.
template <class Record>
struct TableRowHandle {
  std::function<void*()> resolve;
};

}  // namespace TableTool

namespace engine {

template <class Record>
struct LuaByValue<TableTool::TableRowHandle<Record>> : std::true_type {};

template <class Record>
struct LuaValue<TableTool::TableRowHandle<Record>> {
  static void Push(lua_State* L, const TableTool::TableRowHandle<Record>& row) {
    if (!row.resolve || row.resolve() == nullptr) {
      lua_pushnil(L);
      return;
    }
    LuaObjects::Push(L, LuaObjects::Find(typeid(Record)), nullptr, row.resolve);
  }
};

}  // namespace engine

namespace TableTool::scriptface {

// The operations of the generic model, in the model's order.
inline constexpr const char* kModelFace = R"(
  Filename FullPath GetBeanKey GetAllBeans GetBeanDic GetBeanKeyList GetBeanById CleanAllList DoNothing
  Initialise ReadFromFile ArrangeBeans GetBeanCount CreateBean
)";

template <class Model>
struct Rows {
  using Record = typename Model::RecordType;
  using Key = typename Model::KeyType;
  using Handle = TableRowHandle<Record>;

  // The row of that key while the model still holds that very record.
  static Handle ByKey(const Model& model, Key key, Record* row) {
    return {[&model, key, row]() -> void* { return model.GetBeanById(key) == row ? row : nullptr; }};
  }
  // The row at that place in file order while it is still there.
  static Handle ByIndex(const Model& model, std::size_t index, Record* row) {
    return {[&model, index, row]() -> void* {
      const auto& rows = model.GetAllBeans();
      return index < rows.size() && rows[index].get() == row ? row : nullptr;
    }};
  }

  static std::string Filename(Model& m) { return m.Filename(); }
  static std::string FullPath(Model& m) { return m.FullPath(); }
  static Key GetBeanKey(Model& m, Record& row) { return m.GetBeanKey(row); }
  static std::vector<Handle> GetAllBeans(Model& m) {
    std::vector<Handle> list;
    const auto& rows = m.GetAllBeans();
    list.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) list.push_back(ByIndex(m, i, rows[i].get()));
    return list;
  }
  static std::map<Key, Handle> GetBeanDic(Model& m) {
    std::map<Key, Handle> map;
    for (const auto& [key, row] : m.GetBeanDic()) map.emplace(key, ByKey(m, key, row));
    return map;
  }
  static std::vector<Key> GetBeanKeyList(Model& m) { return m.GetBeanKeyList(); }
  static Handle GetBeanById(Model& m, Key key) {
    Record* row = m.GetBeanById(key);
    if (row == nullptr) return {};
    return ByKey(m, key, row);
  }
  // Empties the row list but keeps its records alive to the end of the
  // program, so that a record the game holds stays valid; the key map still
  // answers them until it is emptied or rebuilt.
  static void RetireRows(Model& m) {
    static auto* retired = new std::vector<typename Model::HeldRows>;  // kept to the end of the program
    retired->push_back(m.TakeRows());
  }

  static void CleanAllList(Model& m) {
    RetireRows(m);
    m.CleanAllList();
  }
  static void DoNothing(Model& m) { m.DoNothing(); }
  static void Initialise(Model& m) {
    RetireRows(m);
    m.Initialise();
  }
  static bool ReadFromFile(Model& m) {
    RetireRows(m);
    return m.ReadFromFile();
  }
  static void ArrangeBeans(Model& m) { m.ArrangeBeans(); }
  // The row count at the head of a table file's bytes.
  static int32_t GetBeanCount(Model&, std::string bytes) {
    if (bytes.size() < 4) throw std::invalid_argument("a row count takes 4 bytes, got " + std::to_string(bytes.size()));
    return Model::GetBeanCount(reinterpret_cast<const uint8_t*>(bytes.data()));
  }
  // A new empty record, held by the script that asked for it.
  static Handle CreateBean(Model& m) {
    std::shared_ptr<Record> row = m.CreateBean();
    return {[row]() -> void* { return row.get(); }};
  }
};

// Binds the record class `name` with its columns; false when the record
// is known to the scripts by another name.
template <class Record>
bool BindRecord(const std::string& name) {
  const engine::LuaClassInfo* known = engine::LuaObjects::Find(typeid(Record));
  if (known != nullptr && known->name != name) return false;
  auto builder = engine::LuaBinding::Class<Record>(name);
  const engine::LuaClassInfo* info = engine::LuaObjects::Find(typeid(Record));
  std::string columns;
  Record::ForEachColumn([&]<class C, class M>(const char* column, M C::*member) {
    columns += std::string(column) + " ";
    if (!info->fields.contains(column)) builder.Field(column, static_cast<const M C::*>(member));
  });
  static const bool declared = ScriptBindings::Face(name, columns);  // once, however often the bindings run
  (void)declared;
  return true;
}

// Binds the model class `name` with the generic model's operations; false
// when another class holds the name.
template <class Model>
bool BindModel(const std::string& name) {
  const engine::LuaClassInfo* taken = engine::LuaObjects::FindNamed(name);
  if (taken != nullptr && taken->type != typeid(Model)) return false;
  using R = Rows<Model>;
  auto builder = engine::LuaBinding::Class<Model>(name);
  const engine::LuaClassInfo* info = engine::LuaObjects::Find(typeid(Model));
  auto add = [&](const char* op, auto fn) {
    if (!info->methods.contains(op)) builder.Function(op, fn);
  };
  add("Filename", &R::Filename);
  add("FullPath", &R::FullPath);
  add("GetBeanKey", &R::GetBeanKey);
  add("GetAllBeans", &R::GetAllBeans);
  add("GetBeanDic", &R::GetBeanDic);
  add("GetBeanKeyList", &R::GetBeanKeyList);
  add("GetBeanById", &R::GetBeanById);
  add("CleanAllList", &R::CleanAllList);
  add("DoNothing", &R::DoNothing);
  add("Initialise", &R::Initialise);
  add("ReadFromFile", &R::ReadFromFile);
  add("ArrangeBeans", &R::ArrangeBeans);
  add("GetBeanCount", &R::GetBeanCount);
  add("CreateBean", &R::CreateBean);
  static const bool declared = ScriptBindings::Face(name, kModelFace);  // once, however often the bindings run
  (void)declared;
  return true;
}

// The registry's property `name` (the model function `Get`), as a function
// of the class table and a field of the registry, unless already bound.
template <auto Get>
void BindRegistryEntry(const std::string& name) {
  auto builder = engine::LuaBinding::Class<LocalModelManager>("LocalModelManager");
  const engine::LuaClassInfo* info = engine::LuaObjects::Find(typeid(LocalModelManager));
  if (!info->statics.contains(name))
    builder.Static(
        name, +[]() { return (LocalModelManager::Instance().*Get)(); });
  if (!info->fields.contains(name)) {
    builder.Property(
        name, +[](LocalModelManager& registry) { return (registry.*Get)(); });
  }
}

// The registry's own functions: the one registry and the start-up load.
inline void BindRegistry() {
  auto builder = engine::LuaBinding::Class<LocalModelManager>("LocalModelManager");
  const engine::LuaClassInfo* info = engine::LuaObjects::Find(typeid(LocalModelManager));
  if (!info->statics.contains("Instance"))
    builder.Static(
        "Instance", +[]() { return &LocalModelManager::Instance(); });
  if (!info->statics.contains("InitializeAll")) {
    builder.Static(
        "InitializeAll", +[]() { LocalModelManager::Instance().InitializeAll(); });
  }
}

}  // namespace TableTool::scriptface
