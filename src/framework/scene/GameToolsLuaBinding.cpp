// The scripts' class "GameTools": re-parenting, anchoring and destroying a
// node's children. Each node is taken as a scene object or as its
// transform, as the scripts hold it.
#include <string>

#include "framework/scene/GameTools.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/script/LuaBinding.h"

namespace {

const bool kGameToolsFace =
    ScriptBindings::Face("GameTools", "SetParentNormal SetLeft SetLeftTop SetTop DestroyChildren");

// A scene object or a transform, as its transform.
struct Node {
  engine::Transform* transform = nullptr;
};

}  // namespace

namespace engine {

template <>
struct LuaValue<Node> {
  static bool Read(lua_State* L, int index, Node& out, std::string& problem) {
    std::string ignored;
    if (Transform* t =
            static_cast<Transform*>(LuaObjects::To(L, index, LuaObjects::Find(typeid(Transform)), ignored))) {
      out.transform = t;
      return true;
    }
    GameObject* o = static_cast<GameObject*>(LuaObjects::To(L, index, LuaObjects::Find(typeid(GameObject)), ignored));
    if (o == nullptr) {
      problem = "GameObject or Transform expected, got " + LuaObjects::TypeName(L, index);
      return false;
    }
    out.transform = o->transform();
    return true;
  }
};

}  // namespace engine

namespace {

const bool kGameToolsBindings = ScriptBindings::Add("GameTools", [] {
  engine::LuaBinding::Class<GameTools>("GameTools")
      .Static(
          "SetParentNormal",
          +[](Node child, Node parent) { GameTools::SetParentNormal(child.transform, parent.transform); })
      .Static(
          "SetLeft", +[](Node node) { GameTools::SetLeft(node.transform); })
      .Static(
          "SetLeftTop", +[](Node node) { GameTools::SetLeftTop(node.transform); })
      .Static(
          "SetTop", +[](Node node) { GameTools::SetTop(node.transform); })
      .Static(
          "DestroyChildren", +[](Node node) { GameTools::DestroyChildren(node.transform); });
});

}  // namespace
