// Defaults of the AI's link: the battle's map builder, effects, crowd agents,
// entity registry and bullet pools when they exist; nothing otherwise.
#include "ai/AILink.h"

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "maps/MapCreator.h"
#include "maps/RVOManager.h"
#include "platform/core/ResetRegistry.h"
#include "ui/mvc/Facade.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/BulletWorld.h"
#include "weapons/RedLineCtrl.h"

namespace {

MapCreator* Map() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->MapCreatorIfAny() : nullptr;
}

EntityBase* EntityOf(const engine::Ref<engine::GameObject>& object) {
  return object ? object->GetComponent<EntityBase>() : nullptr;
}

// The weapons' red aim lines behind the AI's face of them.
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
  h.PreLoad = [](int32_t) {};
  h.RandomCallSide = [](EntityBase* e, int32_t rmin, int32_t rmax, float& x, float& z) {
    MapCreator* map = Map();
    return map != nullptr && e != nullptr && map->RandomCallSide(e->gameObject(), rmin, rmax, x, z);
  };
  h.RandomItemSides = [](EntityBase* e, int32_t rmin, int32_t rmax, float& x, float& z) {
    if (MapCreator* map = Map(); map != nullptr && e != nullptr)
      map->RandomItemSides(e->gameObject(), rmin, rmax, x, z);
  };
  h.IsRoomCellEmpty = [](engine::Vector3 p) {
    MapCreator* map = Map();
    return map == nullptr || map->IsEmpty(map->GetRoomXY(p));
  };
  h.CallPositionRecover = [](engine::Vector3 p) {
    if (MapCreator* map = Map()) map->CallPositionRecover(p);
  };
  h.CreateEntityCall = [](int32_t id, float x, float z, bool reuse) -> EntityBase* {
    MapCreator* map = Map();
    return map != nullptr ? EntityOf(map->CreateEntityCall(id, x, z, false, reuse)) : nullptr;
  };
  h.CreateDivideEntity = [](EntityBase* parent, int32_t id, float x, float z, bool reuse) -> EntityBase* {
    MapCreator* map = Map();
    if (map == nullptr || parent == nullptr) return nullptr;
    return EntityOf(map->CreateDivideEntity(parent->gameObject(), id, x, z, reuse));
  };
  h.RemoveFromBattle = [](EntityBase* e) {
    if (EntityManager* entities = BulletWorld::Entities(); entities != nullptr && e != nullptr) entities->Remove(e);
  };
  h.PlayEffect = [](int32_t id, engine::Vector3 p) { GameLogic::PlayEffect(id, p); };
  h.CreateBullet = [](EntityBase* e, int32_t id, engine::Vector3 p, float heading) {
    BulletPools::Bullet().CreateBullet(e, id, p, heading);
  };
  h.StopAgent = [](EntityBase* e) {
    if (RVOManager* rvo = RVOManager::Instance()) rvo->SetAgentMoveEnable(e, false);
  };
  h.SubscribeAttackEnd = [](EntityBase*, const void*, std::function<void()>) { return false; };
  h.UnsubscribeAttackEnd = [](EntityBase*, const void*) {};
  h.MakeMove = [](EntityBase*, const std::string&, const std::vector<std::any>&) {
    return std::shared_ptr<ActionBasic::ActionBase>();
  };
  h.RandomPositionInQuarter = [](int32_t quarter) {
    MapCreator* map = Map();
    return map != nullptr ? map->RandomPosition(quarter) : engine::Vector3();
  };
  h.EffectGet = [](const std::string& path) { return GameLogic::EffectGet(path); };
  h.EffectCache = [](engine::GameObject* o) { GameLogic::EffectCache(o); };
  h.SubscribeButton1101 = [](std::function<void()> onPress) {
    if (MapCreator* map = Map()) map->Event_Button1101.push_back(std::move(onPress));
  };
  h.SendNotification = [](const std::string& name, std::any body) {
    Facade::Instance()->SendNotification(name, std::move(body));
  };
  h.MakeAimLines = []() -> std::unique_ptr<AIAimLines> { return std::make_unique<RedAimLines>(); };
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
