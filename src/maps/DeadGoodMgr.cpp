/*
 * Turns a list of drop records into pickup objects, one every third frame, each sent to a landing
 * point near the place of the drop. DeadGoodMgr owns one DeadGoodCtrl per drop and registers it
 * with the Updater, which then drives OnUpdate. StartDrop must fill the spray's state before
 * OnUpdate does anything, as bStart gates it. When the list is used up, the completion callback
 * unregisters the spray and erases it from the manager's list, which destroys it while its own
 * OnUpdate is still on the stack.
 */
#include "maps/DeadGoodMgr.h"

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "framework/driver/Updater.h"
#include "maps/FoodBase.h"
#include "maps/SurvivorFoodBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/Transform.h"

using Zek::Util::Updater;

namespace {
MapCreator* CurrentMap() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->MapCreatorIfAny() : nullptr;
}

// A reset drops the running sprays and puts the default spawner back, so a replacement set through
// Spawner() does not outlive it.
const engine::ResetRegistry::Entry kDeadGoodMgrReset("maps.DeadGoodMgr", [] {
  DeadGoodMgr::Instance().DeInit();
  DeadGoodCtrl::Spawner() = [](const std::string& path) { return GameLogic::EffectGet(path); };
});
}  // namespace

// Returned by reference so that a caller can assign another source of pickup objects.
std::function<engine::GameObject*(const std::string&)>& DeadGoodCtrl::Spawner() {
  static std::function<engine::GameObject*(const std::string&)> spawner = [](const std::string& path) {
    return GameLogic::EffectGet(path);
  };
  return spawner;
}

void DeadGoodCtrl::Init() {
  if (registered_) return;
  registered_ = true;
  Updater::AddUpdate("DeadGoodCtrl", {this, &DeadGoodCtrl::OnUpdate});
}

// bStart is cleared even for an unregistered spray, and the flag makes repeated calls harmless,
// such as one from the callback followed by the destructor's.
void DeadGoodCtrl::DeInit() {
  bStart = false;
  if (!registered_) return;
  registered_ = false;
  Updater::RemoveUpdate("DeadGoodCtrl", {this, &DeadGoodCtrl::OnUpdate});
}

void DeadGoodCtrl::StartDrop(float x, float y, float z, std::vector<BattleDropData> list, int radius,
                             engine::Transform* parent, std::function<void()> done) {
  pos = {x, y, z};
  goodslist = std::move(list);
  MapGoodsDrop = parent;
  callback = std::move(done);
  Goldslist.clear();
  GoldsCenter = {};
  // Without a map the cell list stays empty and GoldsCenter keeps its default.
  if (MapCreator* map = CurrentMap()) Goldslist = map->GetNearEmptyList(pos, GoldsCenter, radius, false);
  currentFrame = 0;
  currentindex = 0;
  bStart = !goodslist.empty();
}

std::string DeadGoodCtrl::TemplateId(const BattleDropData& record) {
  const auto kind = static_cast<int32_t>(record.type);
  if (record.type == FoodType::eEquip) return "1010101";
  if (kind >= 101 && kind <= 106) return std::to_string(static_cast<int32_t>(record.childtype));
  return {};
}

void DeadGoodCtrl::OnUpdate(float) {
  if (!bStart) return;
  // Two records spawn on frames 0 and 3, and the end is noticed on frame 6, so the callback comes
  // three frames after the last pickup.
  if (currentFrame % 3 == 0) {
    if (currentindex >= goodslist.size()) {
      bStart = false;
      // The callback may destroy this spray: nothing of it is touched after.
      if (callback) {
        // Runs from a local copy, since destroying the spray would destroy the member function
        // object in the middle of its call.
        auto done = callback;
        done();
      }
      return;
    }
    Spawn(goodslist[currentindex]);
    ++currentindex;
  }
  ++currentFrame;
}

void DeadGoodCtrl::Spawn(const BattleDropData& record) {
  engine::GameObject* o = Spawner()("Game/Food/" + TemplateId(record));
  // A template without an object is skipped; the caller still advances its index, so the spray
  // goes on.
  if (o == nullptr) return;
  if (MapGoodsDrop != nullptr) o->transform()->SetParent(MapGoodsDrop, true);
  o->transform()->SetPosition({pos.x, 0, pos.z});
  o->transform()->SetLocalScale(engine::Vector3::One());
  const bool survivor = GameLogic::BattleData().isEnterSurvivor();
  const engine::Vector3 start{pos.x, 0, pos.z};
  if (auto* food = o->GetComponent<FoodBase>()) {
    food->Init(record.data);
    // In survivor mode a bag item is absorbed directly and gets no landing point.
    if (survivor && record.type == FoodType::eEquip)
      food->AutoAbsorb();
    else
      food->SetEndPosition(start, GetRandomEndPosition(Goldslist, GoldsCenter));
  } else if (auto* survivorFood = o->GetComponent<SurvivorFoodBase>()) {
    survivorFood->Init(record.type, record.data);
    if (survivor && (record.type == FoodType::eEquip || survivorFood->GetDropLifeType() == DropLifeType::CollectAuto))
      survivorFood->AutoAbsorb();
    else
      survivorFood->SetEndPosition(start, GetRandomEndPosition(Goldslist, GoldsCenter));
  }
}

// Picks the centre cell or a random free one, then scatters the point inside it. Without a map the
// pickup lands where it started.
engine::Vector3 DeadGoodCtrl::GetRandomEndPosition(const std::vector<Cell>& cells, Cell centre) const {
  MapCreator* map = CurrentMap();
  if (map == nullptr) return {pos.x, 0, pos.z};
  const bool survivor = GameLogic::BattleData().isEnterSurvivor();
  Cell used = centre;
  engine::Vector3 point;
  // Draws of 0 to 29 choose the centre if it is empty. The last test sends an empty list here too,
  // so the other branch has at least one cell to index.
  if (survivor || (GameLogic::Random(0, 100) <= 29 && map->IsEmpty(centre)) || cells.empty()) {
    const engine::Vector3 plain = map->GetWorldPosition(centre);
    point = {plain.z, 0, -plain.x};
  } else {
    // Needs an exclusive upper bound: five cells must give indexes 0 to 4.
    used = cells[static_cast<size_t>(GameLogic::Random(0, static_cast<int32_t>(cells.size())))];
    point = map->GetWorldPosition(used);
    point.y = 0;
  }
  point.x += GameLogic::Random(-0.45f, 0.45f);
  point.z += GameLogic::Random(-0.45f, 0.45f);
  // Border cells shift the scatter: in column 0 the x offset runs from -0.30 to 0.60 instead of
  // -0.45 to 0.45. The four tests are independent, so a corner cell gets two shifts.
  if (used.x == 0) point.x += 0.15f;
  if (used.x == map->width - 1) point.x -= 0.15f;
  if (used.y == 0) point.z -= 0.2f;
  if (used.y == map->height - 1) point.z += 0.2f;
  return point;
}

DeadGoodMgr& DeadGoodMgr::Instance() {
  static DeadGoodMgr manager;
  return manager;
}

void DeadGoodMgr::StartDrop(float x, float y, float z, std::vector<BattleDropData> list, int radius,
                            engine::Transform* parent) {
  auto ctrl = std::make_unique<DeadGoodCtrl>();
  DeadGoodCtrl* raw = ctrl.get();
  raw->Init();
  mList.push_back(std::move(ctrl));
  // The raw pointer stays valid because the list holds the spray by unique_ptr until this callback
  // removes it.
  raw->StartDrop(x, y, z, std::move(list), radius, parent, [this, raw] {
    raw->DeInit();
    mList.remove_if([raw](const std::unique_ptr<DeadGoodCtrl>& c) { return c.get() == raw; });
  });
}

// Sprays cut short here do not run their callbacks, so nothing edits mList during the loop.
void DeadGoodMgr::DeInit() {
  for (auto& ctrl : mList) ctrl->DeInit();
  mList.clear();
}
