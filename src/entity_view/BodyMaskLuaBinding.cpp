// The scripts' face of the body view: the class "BodyMask" with its local
// position, weapon node, items over the head, flying-stone, on-screen and
// muzzle calls, its anchor nodes (read only) and the end action of its hit
// flash (a script function, or nil to clear it). Points go to the scripts as
// tables {x = , y = , z = }.
#include "entity_view/BodyMaskLuaBinding.h"

#include <string>
#include <utility>
#include <vector>

#include "entities/EntityBase.h"
#include "entities/EntityBaseLuaBinding.h"
#include "entities/ScriptPoint.h"
#include "entity_view/BodyMask.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/core/Transform.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaState.h"
#include "platform/script/LuaVectorValue.h"

namespace {

using engine::LuaClassInfo;
using engine::LuaObjects;

// An anchor node the scripts may read but not replace.
struct Node : LuaClassInfo::FieldAccess {
  explicit Node(engine::Transform* BodyMask::*f) : field(f) {}
  void Get(lua_State* L, void* object) override {
    engine::LuaValue<engine::Transform*>::Push(L, static_cast<BodyMask*>(object)->*field);
  }
  bool Set(lua_State*, void*, int, std::string& problem) override {
    problem = "the field is read-only";
    return false;
  }
  engine::Transform* BodyMask::*field;
};

// The extra muzzles, read only.
struct Muzzles : LuaClassInfo::FieldAccess {
  void Get(lua_State* L, void* object) override {
    engine::LuaValue<std::vector<engine::Transform*>>::Push(L, static_cast<BodyMask*>(object)->BulletList);
  }
  bool Set(lua_State*, void*, int, std::string& problem) override {
    problem = "the field is read-only";
    return false;
  }
};

// The flash's end action: a script function called with the entity.
struct EndAction : LuaClassInfo::FieldAccess {
  void Get(lua_State* L, void* object) override { lua_pushboolean(L, static_cast<bool>(Of(object).HittedEndAction)); }
  bool Set(lua_State* L, void* object, int index, std::string& problem) override {
    if (lua_isnil(L, index)) {
      Of(object).HittedEndAction = nullptr;
      return true;
    }
    if (!lua_isfunction(L, index)) {
      problem = "function expected, got " + LuaObjects::TypeName(L, index);
      return false;
    }
    // Called on the machine that set it, while that machine lives (the
    // reference turns invalid with it).
    engine::LuaRef handler = engine::LuaRef::FromStack(L, index);
    Of(object).HittedEndAction = [handler, L](EntityBase* entity) {
      if (!handler.valid()) return;
      if (engine::LuaState* state = engine::LuaState::From(L)) state->Call<void>(handler, entity);
    };
    return true;
  }
  static BodyMask& Of(void* object) { return *static_cast<BodyMask*>(object); }
};

}  // namespace

void RegisterBodyMaskLuaBindings() {
  using B = BodyMask;
  engine::LuaBinding::Class<B>("BodyMask")
      .Method("SetLocalPosition", &B::SetLocalPosition)
      .Method("GetWeaponNode", &B::GetWeaponNode)
      .Method("AddHeadTop", &B::AddHeadTop)
      .Method("RemoveHeadTop", &B::RemoveHeadTop)
      .Method("SetFlyStone", &B::SetFlyStone)
      .Method("SetIsVislble", &B::SetIsVislble)
      .Method("GetBullet", &B::GetBullet)
      .Method("GetIsInCamera", &B::GetIsInCamera)
      // GetHeadPosition(skill id): the item's world point.
      .Function(
          "GetHeadPosition", +[](B& body, int32_t id) { return ScriptPoint{body.GetHeadPosition(id)}; });
  LuaClassInfo& info = LuaObjects::Declare("BodyMask", typeid(B));
  const std::pair<const char*, engine::Transform * B::*> nodes[] = {{"LeftWeapon", &B::LeftWeapon},
                                                                    {"RightWeapon", &B::RightWeapon},
                                                                    {"LeftBullet", &B::LeftBulletObj},
                                                                    {"RightBullet", &B::RightBullet},
                                                                    {"Body", &B::BodyObj},
                                                                    {"EffectMask", &B::EffectMaskObj},
                                                                    {"HPMask", &B::HPMaskObj},
                                                                    {"FootMask", &B::FootMaskObj},
                                                                    {"HeadMask", &B::HeadMaskObj},
                                                                    {"RotateMask", &B::RotateMaskObj},
                                                                    {"BulletHitMask", &B::BulletHitMaskObj},
                                                                    {"HeadTopEffect", &B::HeadTopEffect},
                                                                    {"SpecialHitMask", &B::SpecialHitMaskObj},
                                                                    {"ZeroMask", &B::ZeroMask},
                                                                    {"AnimatorBodyObj", &B::AnimatorBodyNode},
                                                                    {"BodyCenter", &B::BodyCenter}};
  for (const auto& [name, field] : nodes) info.fields[name] = std::make_unique<Node>(field);
  info.fields["BulletList"] = std::make_unique<Muzzles>();
  info.fields["HittedEndAction"] = std::make_unique<EndAction>();
  // An entity's body view, as the entity's field.
  RegisterEntityBaseLuaBindings();
  engine::LuaBinding::Class<EntityBase>("EntityBase")
      .Property<BodyMask*>(
          "m_Body", +[](EntityBase& e) { return dynamic_cast<BodyMask*>(e.m_Body.Get()); });
}

namespace {
const bool kBodyMaskBindings = ScriptBindings::Add("BodyMask", [] { RegisterBodyMaskLuaBindings(); });
}  // namespace
