// A component whose behaviour is a script module: when created it loads the
// module named by `script`, makes an instance with the module's "New", hands
// it its transform, object, component and the template's variables, and then
// calls the instance's "Awake", "Enable", "Disable", "Start", "Update" and
// "OnDestroy" at the matching engine moments (each without arguments, only
// when present). A binding error leaves the component inert.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/script/LuaRef.h"

class LuaClient;

class LuaBehaviour : public engine::Component {
 public:
  using Value = std::variant<std::monostate, bool, double, std::string, engine::Ref<engine::GameObject>>;
  struct Variable {
    std::string name;
    Value value;
  };

  LuaBehaviour() = default;
  explicit LuaBehaviour(std::string scriptName, std::vector<Variable> values = {});

  // The module's file name (set in the scene or template before creation).
  std::string script;
  std::vector<Variable> variables;

  // The instance table; empty while unbound.
  const engine::LuaRef& self() const { return self_; }
  bool bound() const { return self_.isTable(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Bind();
  void CallHook(const engine::LuaRef& function);
  void Release();

  engine::Ref<LuaClient> client_;  // whose machine runs the instance
  engine::LuaRef self_;
  engine::LuaRef onAwake_, onEnable_, onDisable_, onStart_, onUpdate_, onDestroy_;
};
