/*
 * Binds a script table to a component's life cycle. Awake loads the module, builds and fills the
 * instance and stores its hook functions as references; the later engine callbacks only pass those
 * references to CallHook. A step that fails in Bind returns before a hook is stored, so the
 * callbacks then find empty references and do nothing. OnDestroy runs the last hook before the
 * references are dropped.
 */
#include "framework/startup/LuaBehaviour.h"

#include <utility>

#include "framework/startup/LuaClient.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/script/LuaState.h"

namespace {

const bool kLuaBehaviourRegistered = [] {
  engine::ComponentTypes::Register<LuaBehaviour>("LuaBehaviour").Field("script", &LuaBehaviour::script);
  return true;
}();

// Cuts blanks from both ends only: for "  hp\t", first is 2 and last is 3, so substr(2, 2) gives
// "hp". Text of blanks alone gives an empty string, which Bind skips as a name.
std::string Trimmed(const std::string& text) {
  const char* blanks = " \t\r\n";
  std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return {};
  std::size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

// The function stored under `key` in `table`, or an empty reference.
engine::LuaRef FunctionField(lua_State* L, const engine::LuaRef& table, const char* key) {
  // The stack must end as it began: Push adds the table and lua_getfield one value more, and each
  // has its own lua_pop. The field is popped even when it is no function.
  table.Push(L);
  engine::LuaRef out;
  if (lua_istable(L, -1)) {
    lua_getfield(L, -1, key);
    if (lua_isfunction(L, -1)) out = engine::LuaRef::FromStack(L, -1);
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
  return out;
}

}  // namespace

LuaBehaviour::LuaBehaviour(std::string scriptName, std::vector<Variable> values)
    : script(std::move(scriptName)), variables(std::move(values)) {}

void LuaBehaviour::Awake() {
  Bind();
  CallHook(onAwake_);
}

void LuaBehaviour::Bind() {
  (void)kLuaBehaviourRegistered;
  // The client is kept in a member so that later hooks run on the machine that made the instance,
  // even if Instance() changes.
  client_ = engine::Ref<LuaClient>(LuaClient::Instance());
  engine::LuaState* state = client_ ? client_->luaState() : nullptr;
  if (state == nullptr || !state->isOpen()) {
    engine::Log::Error("LuaBehaviour: there is no script machine for '" + script + "'");
    return;
  }
  if (script.empty()) {
    engine::Log::Error("The script must set");
    return;
  }
  engine::LuaResult<engine::LuaRef> module = state->Require(script);
  if (!module.value || !module.value->isTable()) {
    engine::Log::Error("rnvalid script file '" + script + "', metatable needed as a result.");
    return;
  }
  lua_State* L = state->L();
  engine::LuaRef create = FunctionField(L, *module.value, "New");
  if (!create.isFunction()) {
    engine::Log::Error("Invalid metatable of script '" + script + "', function 'New' needed.");
    return;
  }
  engine::LuaResult<engine::LuaRef> instance = state->Call<engine::LuaRef>(create);
  if (!instance.value || !instance.value->isTable()) {
    // A 'New' that failed has ok() false and adds no line here; this one covers a call that
    // succeeded without returning a table.
    if (instance.ok()) engine::Log::Error("LuaBehaviour: 'New' of script '" + script + "' returned no table");
    return;
  }
  self_ = std::move(*instance.value);
  state->SetField(self_, "transform", transform());
  state->SetField(self_, "gameObject", gameObject());
  state->SetField(self_, "behaviour", this);
  // Written after the three built-in fields and before the hooks are looked up, so a variable
  // named "transform" replaces the built-in one, and of two equal names the later wins.
  for (const Variable& variable : variables) {
    std::string name = Trimmed(variable.name);
    if (name.empty()) continue;
    std::visit(
        [&](const auto& value) {
          using V = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<V, std::monostate>) {
            state->SetField(self_, name, nullptr);
          } else {
            state->SetField(self_, name, value);
          }
        },
        variable.value);
  }
  // Looked up once: a hook the script assigns to the instance later is not picked up. lua_getfield
  // follows __index, so functions inherited from the module's table count too.
  onAwake_ = FunctionField(L, self_, "Awake");
  onEnable_ = FunctionField(L, self_, "Enable");
  onDisable_ = FunctionField(L, self_, "Disable");
  onStart_ = FunctionField(L, self_, "Start");
  onUpdate_ = FunctionField(L, self_, "Update");
  onDestroy_ = FunctionField(L, self_, "OnDestroy");
}

void LuaBehaviour::CallHook(const engine::LuaRef& function) {
  if (!function.isFunction()) return;
  // The machine is asked for on each call because the client gives it up in Close; a component
  // that outlives it then skips its hooks.
  engine::LuaState* state = client_ ? client_->luaState() : nullptr;
  if (state != nullptr) state->Call<void>(function);
}

void LuaBehaviour::OnEnable() { CallHook(onEnable_); }
void LuaBehaviour::OnDisable() { CallHook(onDisable_); }
void LuaBehaviour::Start() { CallHook(onStart_); }
void LuaBehaviour::Update() { CallHook(onUpdate_); }

void LuaBehaviour::OnDestroy() {
  CallHook(onDestroy_);
  Release();
}

void LuaBehaviour::Release() {
  onAwake_.Reset();
  onEnable_.Reset();
  onDisable_.Reset();
  onStart_.Reset();
  onUpdate_.Reset();
  onDestroy_.Reset();
  self_.Reset();
  client_ = nullptr;
}
