#include "platform/script/LuaObjects.h"

#include <luajit-2.1/lua.hpp>

#include <exception>
#include <new>
#include <unordered_map>

namespace engine {
namespace {

// Marks our metatables: the key's address is unique to this program, and
// scripts cannot set a userdata's metatable, so a userdata whose metatable
// holds it is one of our boxes.
const char kClassKey = 0;

struct ObjectBox {
  const LuaClassInfo* info;
  void* object;
  std::function<void*()> resolve;

  void* Get() const { return resolve ? resolve() : object; }
};

struct Registry {
  std::unordered_map<std::type_index, std::unique_ptr<LuaClassInfo>> classes;
};

Registry& Classes() {
  static Registry registry;
  return registry;
}

std::string MetatableName(const LuaClassInfo* info) { return "roomfall.class." + info->name; }

// The box at `index` when it is one of ours, else null.
ObjectBox* ToBox(lua_State* L, int index) {
  if (lua_type(L, index) != LUA_TUSERDATA || !lua_getmetatable(L, index)) return nullptr;
  lua_pushlightuserdata(L, const_cast<char*>(&kClassKey));
  lua_rawget(L, -2);
  bool ours = lua_islightuserdata(L, -1);
  lua_pop(L, 2);
  return ours ? static_cast<ObjectBox*>(lua_touserdata(L, index)) : nullptr;
}

int Index(lua_State* L) {
  ObjectBox* box = ToBox(L, 1);
  if (box == nullptr || lua_type(L, 2) != LUA_TSTRING) {
    lua_pushnil(L);
    return 1;
  }
  // Methods first (upvalue 1 is the class's method table), then fields. A
  // destroyed object still has its methods, so that calling one fails with
  // the method's name and "destroyed"; its fields read nil.
  lua_pushvalue(L, 2);
  lua_rawget(L, lua_upvalueindex(1));
  if (!lua_isnil(L, -1)) return 1;
  lua_pop(L, 1);
  void* object = box->Get();
  if (object == nullptr) {
    lua_pushnil(L);
    return 1;
  }
  LuaClassInfo::FieldAccess* field = box->info->FindField(lua_tostring(L, 2), object);
  if (field == nullptr) {
    lua_pushnil(L);
    return 1;
  }
  field->Get(L, object);
  return 1;
}

int NewIndexBody(lua_State* L) {
  ObjectBox* box = ToBox(L, 1);
  const char* key = lua_type(L, 2) == LUA_TSTRING ? lua_tostring(L, 2) : "?";
  if (box == nullptr) return LuaObjects::Fail(L, "cannot set a field of a non-object");
  void* object = box->Get();
  std::string where = "field '" + std::string(key) + "' of '" + box->info->name + "'";
  if (object == nullptr) return LuaObjects::Fail(L, "cannot set " + where + ": the object was destroyed");
  LuaClassInfo::FieldAccess* field = box->info->FindField(key, object);
  if (field == nullptr) return LuaObjects::Fail(L, "cannot set unknown " + where);
  std::string problem;
  try {
    if (!field->Set(L, object, 3, problem)) return LuaObjects::Fail(L, "bad value for " + where + " (" + problem + ")");
  } catch (const std::exception& e) {
    // A setter that cannot take the value now (its object has gone away).
    return LuaObjects::Fail(L, "cannot set " + where + ": " + e.what());
  }
  return 0;
}

// Raises the message on the top of the stack, after the script position of
// the caller ("Main.lua:12: "), as luaL_error does.
int RaiseWithPosition(lua_State* L) {
  luaL_where(L, 1);
  lua_insert(L, -2);
  lua_concat(L, 2);
  return lua_error(L);
}

int NewIndex(lua_State* L) {
  int n = NewIndexBody(L);
  return n < 0 ? RaiseWithPosition(L) : n;
}

int ToString(lua_State* L) {
  ObjectBox* box = ToBox(L, 1);
  if (box == nullptr) {
    lua_pushstring(L, "?");
  } else if (void* object = box->Get()) {
    lua_pushfstring(L, "%s: %p", box->info->name.c_str(), object);
  } else {
    lua_pushfstring(L, "%s (destroyed)", box->info->name.c_str());
  }
  return 1;
}

int Equal(lua_State* L) {
  ObjectBox* a = ToBox(L, 1);
  ObjectBox* b = ToBox(L, 2);
  lua_pushboolean(L, a && b && a->Get() == b->Get());
  return 1;
}

int Collect(lua_State* L) {
  if (ObjectBox* box = ToBox(L, 1)) box->~ObjectBox();
  return 0;
}

int IsNull(lua_State* L) {
  if (lua_isnoneornil(L, 1)) {
    lua_pushboolean(L, 1);
    return 1;
  }
  ObjectBox* box = ToBox(L, 1);
  lua_pushboolean(L, box != nullptr && box->Get() == nullptr);
  return 1;
}

void SetCallables(lua_State* L, const std::map<std::string, std::unique_ptr<LuaClassInfo::Callable>>& callables) {
  for (const auto& [name, callable] : callables) {
    lua_pushlightuserdata(L, callable.get());
    lua_pushcclosure(L, &LuaObjects::Dispatch, 1);
    lua_setfield(L, -2, name.c_str());
  }
}

void PushCallables(lua_State* L, const std::map<std::string, std::unique_ptr<LuaClassInfo::Callable>>& callables) {
  lua_createtable(L, 0, static_cast<int>(callables.size()));
  SetCallables(L, callables);
}

// The class table's fields: upvalue 1 is the class. A key that is no static
// field reads nil (the table holds the statics themselves) and is stored
// plainly, so scripts may still add their own functions to a class table.
int StaticIndex(lua_State* L) {
  const auto* info = static_cast<const LuaClassInfo*>(lua_touserdata(L, lua_upvalueindex(1)));
  if (lua_type(L, 2) == LUA_TSTRING) {
    if (auto it = info->staticFields.find(lua_tostring(L, 2)); it != info->staticFields.end()) {
      it->second->Get(L, nullptr);
      return 1;
    }
  }
  lua_pushnil(L);
  return 1;
}

int StaticNewIndexBody(lua_State* L) {
  const auto* info = static_cast<const LuaClassInfo*>(lua_touserdata(L, lua_upvalueindex(1)));
  if (lua_type(L, 2) == LUA_TSTRING) {
    if (auto it = info->staticFields.find(lua_tostring(L, 2)); it != info->staticFields.end()) {
      std::string problem;
      if (!it->second->Set(L, nullptr, 3, problem))
        return LuaObjects::Fail(L, "bad value for field '" + it->first + "' of '" + info->name + "' (" + problem + ")");
      return 0;
    }
  }
  lua_settop(L, 3);
  lua_rawset(L, 1);
  return 0;
}

int StaticNewIndex(lua_State* L) {
  int n = StaticNewIndexBody(L);
  return n < 0 ? RaiseWithPosition(L) : n;
}

// The methods of `info` and of its bases (bases first, so the class's own
// win), into the table on the top of the stack.
void SetMethodsWithBases(lua_State* L, const LuaClassInfo* info, int depth = 0) {
  if (depth > 16) return;  // a chain that long is a declaration loop
  for (const LuaClassInfo::BaseLink& link : info->bases) SetMethodsWithBases(L, link.base, depth + 1);
  SetCallables(L, info->methods);
}

}  // namespace

void* LuaClassInfo::As(void* object, const LuaClassInfo* target) const {
  if (target == this) return object;
  for (const BaseLink& link : bases) {
    if (void* cast = link.base->As(link.cast(object), target)) return cast;
  }
  return nullptr;
}

bool LuaClassInfo::IsA(const LuaClassInfo* target) const {
  if (target == this) return true;
  for (const BaseLink& link : bases) {
    if (link.base->IsA(target)) return true;
  }
  return false;
}

LuaClassInfo::FieldAccess* LuaClassInfo::FindField(const std::string& key, void*& object) const {
  if (auto it = fields.find(key); it != fields.end()) return it->second.get();
  for (const BaseLink& link : bases) {
    void* cast = link.cast(object);
    if (FieldAccess* field = link.base->FindField(key, cast)) {
      object = cast;
      return field;
    }
  }
  return nullptr;
}

LuaClassInfo& LuaObjects::Declare(const std::string& name, std::type_index type) {
  auto& slot = Classes().classes[type];
  if (!slot) slot = std::make_unique<LuaClassInfo>(name, type);
  return *slot;
}

const LuaClassInfo* LuaObjects::Find(std::type_index type) {
  auto it = Classes().classes.find(type);
  return it == Classes().classes.end() ? nullptr : it->second.get();
}

LuaClassInfo* LuaObjects::FindNamed(const std::string& name) {
  for (const auto& [type, info] : Classes().classes) {
    if (info->name == name) return info.get();
  }
  return nullptr;
}

void LuaObjects::Open(lua_State* L) {
  for (const auto& [type, info] : Classes().classes) {
    luaL_newmetatable(L, MetatableName(info.get()).c_str());
    lua_pushlightuserdata(L, const_cast<char*>(&kClassKey));
    lua_pushlightuserdata(L, info.get());
    lua_rawset(L, -3);
    lua_newtable(L);
    SetMethodsWithBases(L, info.get());
    lua_pushcclosure(L, &Index, 1);
    lua_setfield(L, -2, "__index");
    lua_pushcfunction(L, &NewIndex);
    lua_setfield(L, -2, "__newindex");
    lua_pushcfunction(L, &ToString);
    lua_setfield(L, -2, "__tostring");
    lua_pushcfunction(L, &Equal);
    lua_setfield(L, -2, "__eq");
    lua_pushcfunction(L, &Collect);
    lua_setfield(L, -2, "__gc");
    lua_pushstring(L, info->name.c_str());
    lua_setfield(L, -2, "__metatable");  // getmetatable() shows the name only
    lua_pop(L, 1);

    PushCallables(L, info->statics);
    if (!info->staticFields.empty()) {
      lua_createtable(L, 0, 2);
      lua_pushlightuserdata(L, info.get());
      lua_pushcclosure(L, &StaticIndex, 1);
      lua_setfield(L, -2, "__index");
      lua_pushlightuserdata(L, info.get());
      lua_pushcclosure(L, &StaticNewIndex, 1);
      lua_setfield(L, -2, "__newindex");
      lua_setmetatable(L, -2);
    }
    lua_setglobal(L, info->name.c_str());
  }
  lua_pushcfunction(L, &IsNull);
  lua_setglobal(L, "IsNull");
}

void LuaObjects::Push(lua_State* L, const LuaClassInfo* info, void* object, std::function<void*()> resolve) {
  if (info == nullptr || (object == nullptr && !resolve)) {
    lua_pushnil(L);
    return;
  }
  void* memory = lua_newuserdata(L, sizeof(ObjectBox));
  new (memory) ObjectBox{info, object, std::move(resolve)};
  luaL_getmetatable(L, MetatableName(info).c_str());
  if (lua_isnil(L, -1)) {
    // Declared after this state opened its classes: open them now.
    lua_pop(L, 1);
    Open(L);
    luaL_getmetatable(L, MetatableName(info).c_str());
  }
  lua_setmetatable(L, -2);
}

void* LuaObjects::To(lua_State* L, int index, const LuaClassInfo* info, std::string& problem) {
  ObjectBox* box = ToBox(L, index);
  if (box != nullptr && info != nullptr && box->info->IsA(info)) {
    if (void* object = box->Get()) return box->info->As(object, info);
    problem = info->name + " expected, got destroyed " + box->info->name;
    return nullptr;
  }
  problem = (info ? info->name : std::string("object")) + " expected, got " + TypeName(L, index);
  return nullptr;
}

std::string LuaObjects::TypeName(lua_State* L, int index) {
  if (ObjectBox* box = ToBox(L, index)) return box->Get() ? box->info->name : "destroyed " + box->info->name;
  return luaL_typename(L, index);
}

int LuaObjects::Fail(lua_State* L, const std::string& message) {
  lua_pushlstring(L, message.data(), message.size());
  return -1;
}

int LuaObjects::Dispatch(lua_State* L) {
  auto* callable = static_cast<LuaClassInfo::Callable*>(lua_touserdata(L, lua_upvalueindex(1)));
  int results = callable->Call(L);
  // Every C++ object of the call is gone by now, so raising the error (a
  // long jump) skips no destructor.
  return results < 0 ? RaiseWithPosition(L) : results;
}

}  // namespace engine
