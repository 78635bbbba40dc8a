// Defaults of the AI's link: the battle's map builder, effects, preloading,
// crowd agents, entity registry, bullet pools, the weapon's attack-end notice
// and the weapons' aim lines when they exist, nothing otherwise; the moves
// by class name from the moves' registry.
#include "ai/AILink.h"

#include <algorithm>
#include <utility>

#include "ai_moves/AIMoveRegistry.h"
#include "battle/GameLogic.h"
#include "battle/HoldManager.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "maps/MapCreator.h"
#include "maps/RVOManager.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"
#include "ui/mvc/Facade.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/BulletWorld.h"
#include "weapons/RedLineCtrl.h"
#include "weapons/WeaponBase.h"

namespace {

MapCreator* Map() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->MapCreatorIfAny() : nullptr;
}

EntityBase* EntityOf(const engine::Ref<engine::GameObject>& object) {
  return object ? object->GetComponent<EntityBase>() : nullptr;
}

// The listeners of one weapon's attack-end notice. The weapon holds a single
// callback; this one stays in place while listeners come and go, so that a
// listener may leave from inside the notice without the callback being
// replaced while it runs.
struct AttackEndListeners {
  using List = std::vector<std::pair<const void*, std::function<void()>>>;
  std::shared_ptr<List> list = std::make_shared<List>();
  void operator()() const {
    const List now = *list;
    for (const auto& [owner, onEnd] : now) {
      // One that left during an earlier call of this notice is not called.
      const bool still = std::any_of(list->begin(), list->end(), [o = owner](const auto& l) { return l.first == o; });
      if (still && onEnd) onEnd();
    }
  }
};

WeaponBase* WeaponOf(EntityBase* e) { return e != nullptr ? dynamic_cast<WeaponBase*>(e->m_Weapon.get()) : nullptr; }

AttackEndListeners::List* ListenersOf(WeaponBase& weapon, bool make) {
  if (auto* listeners = weapon.Event_EntityAttack_AttackEnd.target<AttackEndListeners>()) return listeners->list.get();
  if (!make) return nullptr;
  weapon.Event_EntityAttack_AttackEnd = AttackEndListeners();
  return weapon.Event_EntityAttack_AttackEnd.target<AttackEndListeners>()->list.get();
}

// The weapons' fan of red aim lines.
class RedAimLines : public AIAimLines {
 public:
  ~RedAimLines() override { lines_.DeInit(); }
  void Init(EntityBase* entity, bool throughWall, int32_t reboundCount, int32_t count, float perangle) override {
    lines_.Init(entity, throughWall, reboundCount, count, perangle);
  }
  void Update() override { lines_.Update(); }
  void DeInit() override { lines_.DeInit(); }

 private:
  RedLinesCtrl lines_;
};

AILink::Hooks Defaults() {
  AILink::Hooks h;
  h.PreLoad = engine::StandIn("ai/AILink.h:PreLoad", [](int32_t classId) { HoldManager::PreLoadResources(classId); });
  h.RandomCallSide =
      engine::StandIn("ai/AILink.h:RandomCallSide", [](EntityBase* e, int32_t rmin, int32_t rmax, float& x, float& z) {
        MapCreator* map = Map();
        return map != nullptr && e != nullptr && map->RandomCallSide(e->gameObject(), rmin, rmax, x, z);
      });
  h.RandomItemSides =
      engine::StandIn("ai/AILink.h:RandomItemSides", [](EntityBase* e, int32_t rmin, int32_t rmax, float& x, float& z) {
        if (MapCreator* map = Map(); map != nullptr && e != nullptr)
          map->RandomItemSides(e->gameObject(), rmin, rmax, x, z);
      });
  h.IsRoomCellEmpty = engine::StandIn("ai/AILink.h:IsRoomCellEmpty", [](engine::Vector3 p) {
    MapCreator* map = Map();
    return map == nullptr || map->IsEmpty(map->GetRoomXY(p));
  });
  h.CallPositionRecover = engine::StandIn("ai/AILink.h:CallPositionRecover", [](engine::Vector3 p) {
    if (MapCreator* map = Map()) map->CallPositionRecover(p);
  });
  h.CreateEntityCall =
      engine::StandIn("ai/AILink.h:CreateEntityCall", [](int32_t id, float x, float z, bool reuse) -> EntityBase* {
        MapCreator* map = Map();
        return map != nullptr ? EntityOf(map->CreateEntityCall(id, x, z, false, reuse)) : nullptr;
      });
  h.CreateDivideEntity =
      engine::StandIn("ai/AILink.h:CreateDivideEntity",
                      [](EntityBase* parent, int32_t id, float x, float z, bool reuse) -> EntityBase* {
                        MapCreator* map = Map();
                        if (map == nullptr || parent == nullptr) return nullptr;
                        return EntityOf(map->CreateDivideEntity(parent->gameObject(), id, x, z, reuse));
                      });
  h.RemoveFromBattle = engine::StandIn("ai/AILink.h:RemoveFromBattle", [](EntityBase* e) {
    if (EntityManager* entities = BulletWorld::Entities(); entities != nullptr && e != nullptr) entities->Remove(e);
  });
  h.PlayEffect =
      engine::StandIn("ai/AILink.h:PlayEffect", [](int32_t id, engine::Vector3 p) { GameLogic::PlayEffect(id, p); });
  h.CreateBullet =
      engine::StandIn("ai/AILink.h:CreateBullet", [](EntityBase* e, int32_t id, engine::Vector3 p, float heading) {
        BulletPools::Bullet().CreateBullet(e, id, p, heading);
      });
  h.CreateBulletAdvance = engine::StandIn(
      "ai/AILink.h:CreateBulletAdvance",
      [](EntityBase* e, EntityBase* target, int32_t id, engine::Vector3 start, engine::Vector3 targetPosition) {
        BulletPools::Bullet().CreateBulletAdvance(e, target, id, start, targetPosition, true, false);
      });
  h.PlayBulletFx = engine::StandIn("ai/AILink.h:PlayBulletFx",
                                   [](EntityBase* e, int32_t fxId, engine::Vector3 p, engine::Quaternion rotation) {
                                     BulletHelper::CreateBulletFxWithRotation(e, fxId, p, rotation);
                                   });
  h.RandomPositionsAround = engine::StandIn(
      "ai/AILink.h:RandomPositionsAround", [](engine::Vector3 centre, int32_t n, float spacing, float radius) {
        MapCreator* map = Map();
        return map != nullptr ? map->GetRandomPositionsInsideRoom(centre, n, spacing, radius, 0, false)
                              : std::vector<engine::Vector3>();
      });
  h.CreateEntityAt = engine::StandIn("ai/AILink.h:CreateEntityAt", [](int32_t id, engine::Vector3 p) -> EntityBase* {
    MapCreator* map = Map();
    if (map == nullptr) return nullptr;
    MapCreator::CreateData d;
    d.entityid = id;
    d.x = p.x;
    d.y = p.z;
    d.v = map->GetRoomXY(p);
    d.isReuse = true;
    return EntityOf(map->CreateEntity(d));
  });
  h.AddAgent = engine::StandIn("ai/AILink.h:AddAgent", [](EntityBase* e) {
    if (RVOManager* rvo = RVOManager::Instance(); rvo != nullptr && e != nullptr) rvo->AddAgent(e);
  });
  h.StopAgent = engine::StandIn("ai/AILink.h:StopAgent", [](EntityBase* e) {
    if (RVOManager* rvo = RVOManager::Instance()) rvo->SetAgentMoveEnable(e, false);
  });
  h.SubscribeAttackEnd = engine::StandIn("ai/AILink.h:SubscribeAttackEnd",
                                         [](EntityBase* e, const void* owner, std::function<void()> onEnd) {
                                           WeaponBase* weapon = WeaponOf(e);
                                           if (weapon == nullptr) return false;
                                           AttackEndListeners::List* list = ListenersOf(*weapon, true);
                                           for (auto& [o, f] : *list)
                                             if (o == owner) {
                                               f = std::move(onEnd);
                                               return true;
                                             }
                                           list->emplace_back(owner, std::move(onEnd));
                                           return true;
                                         });
  h.UnsubscribeAttackEnd = engine::StandIn("ai/AILink.h:UnsubscribeAttackEnd", [](EntityBase* e, const void* owner) {
    WeaponBase* weapon = WeaponOf(e);
    AttackEndListeners::List* list = weapon != nullptr ? ListenersOf(*weapon, false) : nullptr;
    if (list == nullptr) return;
    std::erase_if(*list, [owner](const auto& l) { return l.first == owner; });
  });
  h.MakeMove = engine::StandIn("ai/AILink.h:MakeMove",
                               [](EntityBase* e, const std::string& className, const std::vector<std::any>& args) {
                                 return AIMoveRegistry::Instance().Create(e, className, args);
                               });
  h.RandomPositionInQuarter = engine::StandIn("ai/AILink.h:RandomPositionInQuarter", [](int32_t quarter) {
    MapCreator* map = Map();
    return map != nullptr ? map->RandomPosition(quarter) : engine::Vector3();
  });
  h.EffectGet =
      engine::StandIn("ai/AILink.h:EffectGet", [](const std::string& path) { return GameLogic::EffectGet(path); });
  h.EffectCache = engine::StandIn("ai/AILink.h:EffectCache", [](engine::GameObject* o) { GameLogic::EffectCache(o); });
  h.SubscribeButton1101 = engine::StandIn("ai/AILink.h:SubscribeButton1101", [](std::function<void()> onPress) {
    if (MapCreator* map = Map()) map->Event_Button1101.push_back(std::move(onPress));
  });
  h.SendNotification = engine::StandIn("ai/AILink.h:SendNotification", [](const std::string& name, std::any body) {
    Facade::Instance()->SendNotification(name, std::move(body));
  });
  h.MakeAimLines = engine::StandIn("ai/AILink.h:MakeAimLines",
                                   []() -> std::unique_ptr<AIAimLines> { return std::make_unique<RedAimLines>(); });
  return h;
}

}  // namespace

AILink::Hooks& AILink::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

void AILink::Reset() { Get() = Defaults(); }

namespace {
const engine::ResetRegistry::Entry kAILinkReset("ai.AILink", &AILink::Reset);
}
