// Battle room control: signs, stage-3 water look and the gate.
#include "battle/RoomControl.h"

#include "battle/GameLogic.h"
#include "battle/GuideManager.h"
#include "battle/HoldManager.h"
#include "battle/ReleaseManager.h"
#include "maps/MapCreator.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/res/ComponentTypes.h"
#include "stage_tables/StageTables.h"

namespace {

// Walks from the last child to the first, so a child that drops out of the list cannot shift the
// indexes still to be visited. The node itself stays.
void DestroyChildren(engine::GameObject* node) {
  if (node == nullptr) return;
  engine::Transform* t = node->transform();
  for (std::size_t i = t->childCount(); i-- > 0;)
    if (engine::Transform* c = t->GetChild(i)) engine::Destroy(c->gameObject());
}

const bool kRoomControlRegistered = [] {
  engine::ComponentTypes::Register<RoomControl>("RoomControl");
  return true;
}();

}  // namespace

void RoomControl::OnAwake() {
  (void)kRoomControlRegistered;
  layerObj = Child("WallUp/Layer/Map_LayerIcon");
  bossObj = Child("WallUp/Layer/BossParent");
  if (engine::GameObject* gate = Child("WallUp/gate")) mGateCtrl = gate->GetComponent<RoomGateCtrl>();
}

// Starts from a shut door and from empty rooms, so a control used again keeps nothing of the
// previous room. Data of another type gives a null `level`: both rooms stay empty and only the
// signs are worked out. ExcuteLayer reads both rooms, so it has to follow their assignment.
void RoomControl::OnInit(const std::any& data) {
  Collider_OpenDoor(false);
  OnOpenDoor(false);
  HoldManager::Guide().GuideBattleNext();
  const auto* level = std::any_cast<Mode_LevelData>(&data);
  room.reset();
  nextRoom.reset();
  if (level != nullptr) {
    room = level->room;
    nextRoom = level->nextroom;
    if (room) SetLayer(room->RoomID);
  }
  ExcuteLayer();
  if (level != nullptr && room && TableTool::StageTables::Instance().Chapters().GetStyleID() == 3) {
    if (engine::GameObject* nowater = Child("WallUp/nowater")) {
      ReleaseManager* release = GameLogic::Release();
      const MapCreator* map = release != nullptr ? release->MapCreatorIfAny() : nullptr;
      // The dry look is shown unless a map exists and reports middle water; without a map it is
      // on.
      nowater->SetActive(map == nullptr || !map->GetStage3MiddleWater());
    }
  }
}

// At most one sign is lit. In room 5 with a boss next, only the boss sign shows; with an ordinary
// room next, only the number. Room 0 before an ordinary room shows neither.
void RoomControl::ExcuteLayer() {
  bool showLayer = false;
  bool showBoss = false;
  if (nextRoom) {
    showLayer = !nextRoom->IsBossRoom() && room && room->RoomID != 0;
    showBoss = nextRoom->IsBossRoom();
  } else {
    showLayer = !room || room->RoomID > 0;
  }
  if (layerObj) layerObj->SetActive(showLayer);
  if (bossObj) bossObj->SetActive(showBoss);
}

// The flag changes even when the room has no gate. Colliders are left to Collider_OpenDoor, which
// the base's OpenDoor calls first.
void RoomControl::OnOpenDoor(bool value) {
  m_bOpenDoor = value;
  if (mGateCtrl) mGateCtrl->OpenDoor(value);
}

// Hides the boss sign for either value, so showing again does not bring back ExcuteLayer's choice.
void RoomControl::OnLayerShow(bool value) {
  if (layerObj) layerObj->SetActive(value);
  if (bossObj) bossObj->SetActive(false);
}

void RoomControl::OnClearGoods() { DestroyChildren(GoodsParent()); }

void RoomControl::OnClearGoodsDrop() { DestroyChildren(GoodsDropParent()); }

void RoomControl::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::G)) OnOpenDoor(true);
}
