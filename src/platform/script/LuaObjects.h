// The registry of C++ classes known to the scripts and the userdata that
// carries an object into them. An object is either plain (the caller keeps it
// alive while the scripts may use it) or a handle whose resolver answers null
// once the object died; a dead object reads as nil to the scripts.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

struct lua_State;

namespace engine {

struct LuaClassInfo {
  // A bound function. Call returns the number of results, or -1 after
  // pushing an error message (the dispatcher raises it once every C++ object
  // of the call is gone).
  struct Callable {
    virtual ~Callable() = default;
    virtual int Call(lua_State* L) = 0;
  };
  struct FieldAccess {
    virtual ~FieldAccess() = default;
    virtual void Get(lua_State* L, void* object) = 0;
    // Reads the value at `index` into the field; false with `problem` set
    // ("number expected, got string") when it does not fit.
    virtual bool Set(lua_State* L, void* object, int index, std::string& problem) = 0;
  };

  // A base class whose methods and fields objects of this class also have;
  // `cast` turns a pointer to this class into one to the base.
  struct BaseLink {
    const LuaClassInfo* base;
    void* (*cast)(void*);
  };

  LuaClassInfo(std::string name_, std::type_index type_) : name(std::move(name_)), type(type_) {}

  // `object` (of this class) as an object of class `target`: itself, or
  // through the bases; null when `target` is not this class or a base.
  void* As(void* object, const LuaClassInfo* target) const;
  // This class is `target` or derives from it.
  bool IsA(const LuaClassInfo* target) const;
  // The field `key` of this class or of a base, with the object cast to the
  // class that holds it; null when there is none.
  FieldAccess* FindField(const std::string& key, void*& object) const;

  std::string name;
  std::type_index type;
  std::map<std::string, std::unique_ptr<Callable>> methods;
  std::map<std::string, std::unique_ptr<Callable>> statics;
  std::map<std::string, std::unique_ptr<FieldAccess>> fields;
  // Fields of the class table itself (no object: Get and Set are given null).
  std::map<std::string, std::unique_ptr<FieldAccess>> staticFields;
  std::vector<BaseLink> bases;
};

class LuaObjects {
 public:
  // The class for `type`, made (named `name`) when it is new.
  static LuaClassInfo& Declare(const std::string& name, std::type_index type);
  static const LuaClassInfo* Find(std::type_index type);
  // The declared class the scripts know as `name`, or null.
  static LuaClassInfo* FindNamed(const std::string& name);

  // Installs every declared class in `L`: a metatable per class (with the
  // methods of its bases) and a global table of its statics named after it
  // (whose static fields read and write through the class), plus the global
  // IsNull(value).
  static void Open(lua_State* L);

  // Pushes an object of class `info`; `resolve`, when given, is asked for the
  // object at each use. A class that was never declared pushes nil.
  static void Push(lua_State* L, const LuaClassInfo* info, void* object, std::function<void*()> resolve = {});
  // The live object at `index` when it is of class `info` or of a class
  // derived from it (cast to `info`); otherwise null with
  // `problem` set ("Hero expected, got number", "... got destroyed Hero").
  static void* To(lua_State* L, int index, const LuaClassInfo* info, std::string& problem);
  // The script's name for the type at `index`: a class name for our objects.
  static std::string TypeName(lua_State* L, int index);

  // Runs the Callable in upvalue 1; raises its error in the script.
  static int Dispatch(lua_State* L);
  // Pushes `message` and returns -1, for Callable::Call.
  static int Fail(lua_State* L, const std::string& message);
};

}  // namespace engine
