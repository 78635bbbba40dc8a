// The room hazards of challenge entries: the elite that arrives with a
// flash, the tornadoes, the thunder cloud, the fireball barrage and the
// debuff field.
#include <fmt/format.h>

#include <charconv>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "battle/ReleaseManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "entities/EntityMonsterBase.h"
#include "framework/links/SdkManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/util/Utils.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "save/LocalSave.h"
#include "tables/Weapon_weapon.h"
#include "tables/generated/LocalModels.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletPools.h"
#include "weapons/BulletTransmit.h"

namespace {

// The five hazard ids serve three purposes: text to match in the challenge list, key of the weapon
// row, and pool key or skill id. The flash is an effect id and is never looked up as a weapon.
constexpr int32_t kDebuffField = 1020005;
constexpr int32_t kTornado = 1020006;
constexpr int32_t kElite = 1020007;
constexpr int32_t kThunderCloud = 1020008;
constexpr int32_t kFireBall = 1020009;
constexpr int32_t kEliteFlash = 3100023;

// Keeps empty parts, so "a||b" gives "a", "" and "b", and an empty text gives one empty part. The
// result therefore holds at least one element, which the elite draw relies on when it indexes the
// list.
std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(by, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

// Accepts a text only when the whole of it is a number: "", " 12" and "12x" all fail. On "12x"
// `out` has already been set to 12, so callers must test the result before they use the value.
bool ParseId(const std::string& text, int32_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Whether the weapon table has the hazard's row; an id without one is
// reported once, by name, and nothing is made of it.
bool HazardRowKnown(int32_t id) {
  auto* model = TableTool::LocalModelManager::Instance().Weapon_weapon();
  if (model != nullptr && model->GetBeanById(id) != nullptr) return true;
  static std::set<int32_t> reported;
  // `insert` returns true in `second` only for a new id, so the set, which lasts as long as the
  // process, limits the report to one per id.
  if (reported.insert(id).second)
    Zek::link::SdkManager::Bugly_Report("RoomGenerateBase", fmt::format("Bullet{0}: no weapon row", id));
  return false;
}

// A hazard bullet from the shared pool under the pool node, at `at` facing
// -x, its capsules 0.5 wide.
BulletBase* HazardBullet(int32_t id, engine::Vector3 at) {
  // The row is checked before the pool is asked, so an unknown id takes no bullet out of it.
  // Callers must expect null.
  if (!HazardRowKnown(id)) return nullptr;
  engine::GameObject* o = BulletPools::BulletGet(id);
  BulletBase* bullet = o != nullptr ? o->GetComponent<BulletBase>() : nullptr;
  if (bullet == nullptr) return nullptr;
  engine::Transform* t = o->transform();
  t->SetPosition(at);
  t->SetForward({-1, 0, 0});
  if (engine::GameObject* pool = GameNode::m_PoolParent()) t->SetParent(pool->transform());
  bullet->SetRadius(0.5f);
  return bullet;
}

}  // namespace

// Runs in two passes over the same '|' list. With "1020007|1020006" the monster pass makes the
// elite and skips the tornado id, and the other pass does the reverse. Ids are compared as exact
// text, so a space or leading zero matches nothing, and an id listed twice acts twice.
void RoomGenerateBase::OnChallengeEvent(bool onlyMonsters) {
  if (!GameLogic::BattleData().isEnterSourceChallenge()) return;
  if (currentMap && currentMap->name().find('S') != std::string::npos) return;
  const std::string list = PlayerPrefsEncrypt::GetString("udkey_challenge_enemySkillList", "");
  if (list.empty()) return;
  for (const std::string& id : Split(list, '|')) {
    if (onlyMonsters) {
      if (id == std::to_string(kElite)) OnCreatePowerMonsterEvent();
      continue;
    }
    if (id == std::to_string(kDebuffField))
      OnCreateDebuffFieldEvent();
    else if (id == std::to_string(kTornado))
      OnTornadoEvent();
    else if (id == std::to_string(kThunderCloud))
      OnCreateThunderCloudEvent();
    else if (id == std::to_string(kFireBall))
      OnCreateFireBallEvent();
  }
}

// Draws one monster id and one place at once, then lets a timed sequence show the flash at 0.2 s
// and create the monster at 1.1 s (0.2 + 0.9) on the same spot.
void RoomGenerateBase::OnCreatePowerMonsterEvent() {
  ReleaseManager* holder = GameLogic::Release();
  if (holder == nullptr) return;
  const std::vector<std::string> candidates =
      Split(PlayerPrefsEncrypt::GetString("udkey_challenge_EliteMonster", ""), ',');
  // The upper bound of the draw is exclusive: three candidates give index 0, 1 or 2. An unset
  // preference leaves one empty candidate, which the id check below turns away.
  const std::string& drawn = candidates[GameLogic::Random(0, static_cast<int32_t>(candidates.size()))];
  int32_t monster = 0;
  if (!ParseId(drawn, monster)) {
    // A list without a usable id: no elite.
    Zek::link::SdkManager::Bugly_Report("RoomGenerateBase",
                                        fmt::format("OnCreatePowerMonsterEvent elite [{0}] is not an id", drawn));
    return;
  }
  const std::vector<engine::Vector3> places = holder->MapCreatorCtrl().GetRandomPositionsInsideRoom(1);
  if (places.empty()) return;
  const engine::Vector3 at = places[0];
  auto seq = engine::Tweens::NewSequence();
  seq->AppendInterval(0.2f)
      .AppendCallback([at] {
        GameLogic::PlayEffect(kEliteFlash, {at.x, 0, at.z});
      })
      .AppendInterval(0.9f)
      .AppendCallback([monster, at] {
        // The manager is fetched again instead of capturing `holder`, because the run may be gone
        // by the time this callback fires.
        ReleaseManager* run = GameLogic::Release();
        if (run == nullptr) return;
        if (EntityMonsterBase* elite = run->MapCreatorCtrl().CreateEntityCall(monster, at.x, at.z, true, false))
          elite->AddSkill(kElite);
      });
  mSequencePool.Add(seq);
}

// The number of tornadoes grows with the room's width: 14 gives 3, 15 to 20 give 4, and 21 or more
// give 5. The room number comes from the save, not from the sequencer's counter; without a save or
// a known room the width counts as 0, which gives 3.
void RoomGenerateBase::OnTornadoEvent() {
  // Repeats the test of OnChallengeEvent because this method is public and can be called without
  // it.
  if (currentMap && currentMap->name().find('S') != std::string::npos) return;
  const int32_t number = LocalSave::HasInstance() ? LocalSave::Instance().BattleIn_GetRoomID() : 0;
  const Room* room = GetRoom(number);
  const int32_t width = room ? room->RoomWidth : 0;
  const int32_t count = width < 15 ? 3 : width < 21 ? 4 : 5;
  // One check ahead of the loop covers every tornado, since they are not made through
  // HazardBullet.
  if (!HazardRowKnown(kTornado)) return;
  for (int32_t i = 0; i < count; ++i) GameLogic::CreateTornado();
}

void RoomGenerateBase::OnCreateThunderCloudEvent() {
  BulletBase* bullet = HazardBullet(kThunderCloud, {30, 0, 0});
  if (bullet == nullptr) return;
  bullet->Init(nullptr, kThunderCloud);
  bullet->SetBulletAttribute(BulletTransmit(nullptr, kThunderCloud, false, 0));
}

// Places five fireballs at x 30 in five different lanes out of eleven. Lane 0 lies at z -6 and
// lane 10 at z 4.
void RoomGenerateBase::OnCreateFireBallEvent() {
  std::vector<int32_t> lanes;
  for (int32_t lane = 0; lane <= 10; ++lane) lanes.push_back(lane);
  for (int i = 0; i < 5; ++i) {
    const int32_t pick = GameLogic::Random(0, static_cast<int32_t>(lanes.size()));
    const int32_t lane = lanes[static_cast<size_t>(pick)];
    // Removing the drawn lane keeps two fireballs from sharing one. The list shrinks from 11 to 6
    // over the five draws, so it never runs empty.
    lanes.erase(lanes.begin() + pick);
    BulletBase* bullet = HazardBullet(kFireBall, {30, 0, static_cast<float>(lane - 6)});
    // A fireball that can't be made still uses up its lane, and the others go on.
    if (bullet == nullptr) continue;
    BulletTransmit transmit(nullptr, kFireBall, false, 0);
    // The attack must be set before the next line, which moves `transmit` into the call.
    transmit.SetAttack(200);
    bullet->SetBulletAttribute(std::move(transmit));
    bullet->Init(nullptr, kFireBall);
  }
}

void RoomGenerateBase::OnCreateDebuffFieldEvent() {
  ReleaseManager* holder = GameLogic::Release();
  if (holder == nullptr) return;
  const std::vector<engine::Vector3> places = holder->MapCreatorCtrl().GetRandomPositionsInsideRoom(1);
  if (places.empty()) return;
  // Only x and z of the drawn place are used; the field always lies at height 0.
  BulletBase* bullet = HazardBullet(kDebuffField, {places[0].x, 0, places[0].z});
  if (bullet == nullptr) return;
  bullet->SetBulletAttribute(BulletTransmit(nullptr, kDebuffField, false, 0));
  bullet->Init(nullptr, kDebuffField);
}
