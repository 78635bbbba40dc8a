// The AI's link to the room services it acts through: summon spots and the
// room grid, the creation of summoned and split monsters, effects, bullets,
// preloading, the crowd agents, the weapon's attack-end notice and the aim
// lines. The defaults reach the battle's map builder, pools and preloading,
// the weapons and their aim lines where they exist and otherwise do nothing;
// moves come from the moves' registry by class name; tests may fill any hook.
// Reset() restores the defaults.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/actions/ActionBasic.h"
#include "platform/core/MathTypes.h"

class EntityBase;
namespace engine {
class GameObject;
}

// A fan of aim lines shown ahead of a telegraphed shot.
class AIAimLines {
 public:
  virtual ~AIAimLines() = default;
  virtual void Init(EntityBase* entity, bool throughWall, int32_t reboundCount, int32_t count, float perangle) = 0;
  // Follows the entity's current facing.
  virtual void Update() = 0;
  // Removes the lines.
  virtual void DeInit() = 0;
};

class AILink {
 public:
  struct Hooks {
    // Loads a class's bullets and effects ahead of use.
    std::function<void(int32_t classId)> PreLoad;
    // A summon spot for a class that stands (reserves a summon-grid cell;
    // false when none is free) and for one that moves.
    std::function<bool(EntityBase* entity, int32_t radiusmin, int32_t radiusmax, float& x, float& z)> RandomCallSide;
    std::function<void(EntityBase* entity, int32_t radiusmin, int32_t radiusmax, float& x, float& z)> RandomItemSides;
    // Whether the room cell under the point is free.
    std::function<bool(engine::Vector3 position)> IsRoomCellEmpty;
    // Frees a standing summon's grid cell.
    std::function<void(engine::Vector3 position)> CallPositionRecover;
    // Creates a summoned monster / a split child; null when none was made.
    std::function<EntityBase*(int32_t classId, float x, float z, bool isReuse)> CreateEntityCall;
    std::function<EntityBase*(EntityBase* parent, int32_t classId, float x, float z, bool isReuse)> CreateDivideEntity;
    // Takes the entity out of the battle.
    std::function<void(EntityBase* entity)> RemoveFromBattle;
    // Plays a battle effect at a point.
    std::function<void(int32_t effectId, engine::Vector3 position)> PlayEffect;
    // Fires a bullet from the entity.
    std::function<void(EntityBase* entity, int32_t bulletId, engine::Vector3 position, float heading)> CreateBullet;
    // Fires a bullet from a start point at a target and its position, the
    // height difference ignored, no trail.
    std::function<void(EntityBase* entity, EntityBase* target, int32_t bulletId, engine::Vector3 start,
                       engine::Vector3 targetPosition)>
        CreateBulletAdvance;
    // Shows a bullet effect at a point with a rotation.
    std::function<void(EntityBase* entity, int32_t fxId, engine::Vector3 position, engine::Quaternion rotation)>
        PlayBulletFx;
    // n room points at least `spacing` apart within `radius` of the centre,
    // no border margin, a point outside the room mirrored about the centre;
    // none without a room.
    std::function<std::vector<engine::Vector3>(engine::Vector3 centre, int32_t n, float spacing, float radius)>
        RandomPositionsAround;
    // Creates a monster of the id on the room cell of the point (reused from
    // the entity pool); null when none was made.
    std::function<EntityBase*(int32_t classId, engine::Vector3 position)> CreateEntityAt;
    // Makes the entity a crowd agent.
    std::function<void(EntityBase* entity)> AddAgent;
    // Stops a crowd agent.
    std::function<void(EntityBase* entity)> StopAgent;
    // Subscribes to the entity weapon's attack-end notice; false when the
    // entity has no weapon to listen to. Unsubscribe undoes it.
    std::function<bool(EntityBase* entity, const void* owner, std::function<void()> onEnd)> SubscribeAttackEnd;
    std::function<void(EntityBase* entity, const void* owner)> UnsubscribeAttackEnd;
    // A move of the named class for the entity, built with the arguments
    // that follow the entity in its constructor; null when no such move.
    // By default the moves' registry makes it.
    std::function<std::shared_ptr<ActionBasic::ActionBase>(EntityBase* entity, const std::string& className,
                                                           const std::vector<std::any>& args)>
        MakeMove;
    // A random room point in a quarter (0 upper left, 1 upper right, 2 lower
    // left, 3 lower right).
    std::function<engine::Vector3(int32_t quarter)> RandomPositionInQuarter;
    // An effect from the battle's effect pool by path, and its return.
    std::function<engine::GameObject*(const std::string& path)> EffectGet;
    std::function<void(engine::GameObject* effect)> EffectCache;
    // Subscribes to the room's floor-button press (map goods 1101).
    std::function<void(std::function<void()> onPress)> SubscribeButton1101;
    // Sends a notification to the windows.
    std::function<void(const std::string& name, std::any body)> SendNotification;
    // A new fan of aim lines (the weapons' red lines by default); null shows
    // none.
    std::function<std::unique_ptr<AIAimLines>()> MakeAimLines;
  };
  static Hooks& Get();
  static void Reset();
};
