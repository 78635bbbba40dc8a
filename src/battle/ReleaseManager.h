// The per-run battle holder: registers itself as GameLogic::Release when its
// scene component is created and keeps the managers of one run, each made on
// first use (room and stick state, entity registry, entity cache, effect
// cache, map effects, map builder, path finder, goods spawners, the mode
// manager; the HP-text pool alone is kept across runs), and tears the run
// down in a fixed order of eleven steps, after handing the run's loot to the
// save. Each step leaves a
// completion mark in the encrypted preferences, so that a tear-down that was
// cut off part-way (the application ended during it) skips the unfinished
// steps the next time instead of repeating a step that crashed.
#pragma once

#include <array>
#include <memory>

#include "battle/GameManager.h"
#include "platform/core/Component.h"

class EffectManager;
class EntityCacheManager;
class EntityManager;
class FindPath;
class GoodsCreateManager;
class HpChangerManager;
class MapCreator;
class MapEffectManager;
class ReleaseModeManager;
class GameFormManager;
class RoomGenerateBase;

class ReleaseManager : public engine::Component {
 public:
  static constexpr int kSteps = 11;
  // The text written for a skipped step.
  static const std::array<const char*, kSteps>& SkipTexts();

  ReleaseManager();
  ~ReleaseManager() override;

  GameManager& Game();
  EntityManager& Entity();
  bool HasEntity() const { return _isEntityInit; }
  MapEffectManager& MapEffect();
  // The run's weighted offer pools, made on first use.
  GameFormManager& Form();
  GameFormManager* FormIfAny() const { return form_.get(); }
  EntityCacheManager& EntityCache();
  EffectManager& Effect();
  MapCreator& MapCreatorCtrl();
  MapCreator* MapCreatorIfAny() const { return mapCreator_.get(); }
  FindPath& Path();
  GoodsCreateManager& GoodsCreate();
  GoodsCreateManager* GoodsCreateIfAny() const { return goodsCreate_.get(); }
  ReleaseModeManager& Mode();
  ReleaseModeManager* ModeIfAny() const { return mode_.get(); }
  // The pool of floating HP texts, made on first use and kept across runs
  // (emptied, not forgotten, by the tear-down); null while nothing makes one.
  HpChangerManager* HpChangerEffect();

  // The tear-down of the run.
  void Release();

  // The running run's room sequencer and room builder, null outside a run
  // or before they are made; and the current hero's role id (the default
  // role outside a run).
  static RoomGenerateBase* CurrentRoomGenerate();
  static MapCreator* CurrentMap();
  // The running battle's entity pools; null outside a battle (bodies are
  // then made fresh and torn-down objects destroyed).
  static EntityCacheManager* CurrentEntityCache();
  static int32_t CurHeroId();

  void OnDestroy() override;

 protected:
  // Runs step n (1 to 11) of the tear-down.
  virtual void RunStep(int n);

 private:
  void ForgetManagers();

  std::unique_ptr<GameManager> game_;
  engine::Ref<EntityManager> entity_;
  bool _isEntityInit = false;
  std::unique_ptr<EffectManager> effect_;
  std::unique_ptr<MapEffectManager> mapEffect_;
  std::unique_ptr<GameFormManager> form_;
  std::unique_ptr<EntityCacheManager> entityCache_;
  std::unique_ptr<MapCreator> mapCreator_;
  std::unique_ptr<FindPath> path_;
  std::unique_ptr<GoodsCreateManager> goodsCreate_;
  std::unique_ptr<ReleaseModeManager> mode_;
  std::shared_ptr<HpChangerManager> hpChanger_;
};
