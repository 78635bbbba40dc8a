// The long-lived battle holder: registers itself as GameLogic::Hold when its
// scene component is created and keeps the services that outlive runs: the
// sound service, the texts, the drop rolls, the run record (one for the whole
// application, made on first use), the pool of objects kept across runs, the
// preloading that fills the running battle's pools before the first shot, and
// the release of battle-time objects at wave ends and room changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/SoundManager.h"
#include "framework/pools/HoldPoolManager.h"
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

class BattleModuleData;
class DropManager;
class EntityBase;
class GuideManager;
class LanguageManager;

class HoldManager : public engine::Component {
 public:
  HoldManager();
  ~HoldManager() override;

  // The run record, made on first use and kept for the whole application.
  static BattleModuleData& BattleData();
  // A fresh record (the engine reset, tests).
  static void ResetBattleData();
  // The run set-up's reset of the run record (kept, not replaced).
  static void BattleDataReset();
  HoldPoolManager& HoldPool() { return holdPool_; }
  HoldPoolManager& Pool() { return holdPool_; }

  // The sound service's single instance, read again whenever the kept one
  // no longer exists; SetSound puts another in its place.
  SoundManager* Sound();
  void SetSound(SoundManager* sound);
  static LanguageManager& Language();
  static DropManager& Drop();
  // The tutorials, one for the whole application.
  static GuideManager& Guide();

  // Room-by-room preloading hooks; nothing is preloaded through them.
  static void PreLoad(int32_t) {}
  static void PreLoad() {}

  // ---- Preloading (on the running battle's pools) ----------------------------------
  // Preloaded sounds play here, far from the camera.
  static constexpr engine::Vector3 sound_pos{1000, 1000, 1000};
  // The bullets, effects and sounds of one character; nothing in rooms with
  // waves and for unknown characters.
  static void PreLoadResources(int32_t entityId);
  // Warms the pools a monster's fight takes from, on top of the preloading:
  // for each bullet of its character row, bullet objects with their models,
  // its sounds and the element looks of its shots, a few per shooter of the
  // class alive in the room, so that the steady fight makes no new objects.
  // Draws no chance and starts nothing; also in rooms with waves.
  static void WarmPools(EntityBase& shooter);
  // `count` new bullet objects of the shared pool, then all given back.
  static void PreLoadBullet(int32_t BulletID, int32_t count);
  // 6 bullet objects of the shared pool (pooled ones first), then given back.
  static void PreLoadBullet(int32_t BulletID);
  static void PreLoadPlayerBullet(int32_t BulletID, int32_t count);
  // Taken from the map-effect pool and put below the floor; not given back.
  static void PreLoadMapEffect(const std::string& path, int32_t count);
  // Taken from the effect cache; not given back.
  static void PreLoadEffect(const std::string& path, int32_t count);
  // "Game/Food/" + goodid objects, taken and given back.
  static void PreLoadGoods(int32_t goodid, int32_t count);
  static void PreloadSoundBullet(int32_t soundid);
  static void PreloadSound(int32_t soundid);
  static void PreLoadSounds(const std::vector<int32_t>& ids);
  // The list forms: items "id,count" (or "path,count" for effects).
  static void PreLoadBullets(const std::vector<std::string>& s);
  static void PreLoadPlayerBullets(const std::vector<std::string>& s);
  static void PreLoadEffects(const std::vector<std::string>& s);
  static void PreLoadMapEffects(const std::vector<std::string>& s);
  static void PreLoadGoods(const std::vector<std::string>& s);
  // The battle-time objects of the shared bullet pool, the effect cache, the
  // map-effect pool and the goods spawners are released; the pools stay.
  static void ReleaseAllResourcesAboutEntity();

  void OnDestroy() override;

 private:
  // Whether the hero's shot nodes still want their room made: once per room
  // and hero (their room stays between the monsters of a room), and always
  // when no map tells the rooms apart. Marks them made.
  bool HeroShotRoomWanted(const EntityBase& hero);

  HoldPoolManager holdPool_;
  // The room and the hero the hero's shot nodes were last given room for.
  uint64_t heroShotRoomFor_ = 0;
  int heroShotRoomHero_ = 0;
  engine::Ref<SoundManager> sound_;
};
