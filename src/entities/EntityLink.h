// The entities' narrow link to the subsystems above them and beside them
// that are not built into this folder: the battle's service point and run
// record, the room builder, the side modes, the run snapshot, and the makers
// of the parts other subsystems attach to an entity (animation facade,
// weapon, skills). Each hook has a safe default so that an entity works on
// its own; the battle and the other subsystems fill the hooks when they
// install. Reset() restores the defaults.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

class EntityBase;
class EntityData;
class EntityAnimator;
class EntityCacheManager;
class EntityAttributeBase;
class EntitySkill;
class EntityWeapon;
struct HitStruct;

class EntityLink {
 public:
  struct Hooks {
    // ---- Parts other subsystems make for an entity -------------------------
    // A new animation facade for the entity (none by default: the entity runs
    // without animation).
    std::function<std::unique_ptr<EntityAnimator>(EntityBase&)> MakeAnimator;
    // A new skill object to install a row with; a plain skill by default.
    std::function<std::unique_ptr<EntitySkill>()> MakeSkill;
    // The plain weapon, used when no weapon class is registered under
    // "Weapon" + id; one that does nothing by default.
    std::function<std::unique_ptr<EntityWeapon>()> MakePlainWeapon;
    // Joins two entities with a thunder line effect; nothing by default.
    std::function<void(EntityBase& from, EntityBase& to)> ThunderLine;
    // Plays an effect of the Fx_fx id at the entity; a battle sound at a
    // point; nothing by default.
    std::function<void(EntityBase&, int32_t fxId)> PlayEffect;
    std::function<void(int32_t soundId, engine::Vector3 pos)> PlayBattleSpecial;

    // ---- Battle service point and run record --------------------------------
    // The pool node named after a pooled effect path (made on first use), and
    // an effect taken from the map-effect pool; none by default.
    std::function<engine::Ref<engine::GameObject>(std::string_view)> GetPoolByName;
    std::function<engine::Ref<engine::GameObject>(std::string_view)> MapEffectGet;
    // An effect object by resource path from the battle's effect pool, and its
    // return; none and destroy by default.
    std::function<engine::Ref<engine::GameObject>(std::string_view)> EffectGet;
    std::function<void(engine::Ref<engine::GameObject>)> EffectCache;
    // Fires a meteorite: a slope bullet of that id from above the entity to a
    // free point within range 7, with that attack; nothing by default.
    std::function<void(EntityBase&, int32_t bulletId, int64_t attack)> FireMeteorite;
  };
  // The hooks in use, holding the defaults until replaced.
  static Hooks& Get();
  // Back to the defaults.
  static void Reset();
};
