/*
 * Keeps one battle's managers from the first call of a getter until the tear-down. The holder puts
 * itself into GameLogic on construction, and the static lookups go through that registration,
 * giving null or a default when no holder is there. Release walks the numbered steps of RunStep,
 * records its progress in the preferences and calls ForgetManagers just before the last step. A
 * getter called after that makes a fresh manager, so a reference taken earlier must not be kept
 * across a tear-down.
 */
#include "battle/ReleaseManager.h"

#include <exception>
#include <string>

#include "battle/BattleModuleData.h"
#include "battle/GameFormManager.h"
#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "battle/HoldManager.h"
#include "battle/MapEffectManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/links/ServiceLink.h"
#include "entities/EntityCacheManager.h"
#include "entities/EntityManager.h"
#include "entity_view/HpChangerManager.h"
#include "framework/clocks/TimeClock.h"
#include "framework/driver/Updater.h"
#include "framework/events/EventCenter.h"
#include "framework/links/SdkManager.h"
#include "framework/pools/EffectManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/scene/GameTools.h"
#include "framework/timers/Timer.h"
#include "maps/FindPath.h"
#include "maps/Goods1151.h"
#include "maps/GoodsCreateManager.h"
#include "maps/MapCreator.h"
#include "maps/RunLootSave.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "tables/queries/DropRolls.h"
#include "ui/window/TipsManager.h"
#include "weapons/BulletPools.h"

namespace {
std::string Mark(int n) { return "logIdx" + std::to_string(n); }
}  // namespace

// Entry n - 1 belongs to step n of RunStep: "Mode.DeInit err" at index 3 is step 4. The texts
// serve both the skip message and the failure report. A new step needs its text at the matching
// place; an entry left out would be a null pointer, which Release would turn into a std::string.
const std::array<const char*, ReleaseManager::kSteps>& ReleaseManager::SkipTexts() {
  static const std::array<const char*, kSteps> texts = {"Bullet.Release err",
                                                        "Game.Release err",
                                                        "Entity.DeInit err",
                                                        "Mode.DeInit err",
                                                        "Updater.Release err",
                                                        "_MapCreator.Deinit err",
                                                        "_Entity.DestroyImmediate err",
                                                        "TimerBase.Unregister err",
                                                        "TimeClock.Clear err",
                                                        "GameNode.m_HP.DestroyChildren err",
                                                        "GC.Collect err"};
  return texts;
}

ReleaseManager::ReleaseManager() { GameLogic::SetRelease(this); }

ReleaseManager::~ReleaseManager() {
  // The registration is cleared only while it still points here: if a newer holder registered
  // before this one goes, that one has to stay. OnDestroy follows the same rule.
  if (GameLogic::Release() == this) GameLogic::SetRelease(nullptr);
}

void ReleaseManager::OnDestroy() {
  if (GameLogic::Release() == this) GameLogic::SetRelease(nullptr);
}

// ---- The running run's parts -------------------------------------------------------------------

RoomGenerateBase* ReleaseManager::CurrentRoomGenerate() {
  // ModeIfAny and not Mode, so that asking for the sequencer does not create a mode manager as a
  // side effect.
  ReleaseManager* release = GameLogic::Release();
  ReleaseModeManager* mode = release != nullptr ? release->ModeIfAny() : nullptr;
  return mode != nullptr ? mode->RoomGenerate() : nullptr;
}

MapCreator* ReleaseManager::CurrentMap() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->MapCreatorIfAny() : nullptr;
}

EntityCacheManager* ReleaseManager::CurrentEntityCache() {
  ReleaseManager* release = GameLogic::Release();
  // Unlike the two lookups above, this one makes the cache if needed, so null means that no holder
  // is registered.
  return release != nullptr ? &release->EntityCache() : nullptr;
}

int32_t ReleaseManager::CurHeroId() {
  ReleaseManager* release = GameLogic::Release();
  ReleaseModeManager* mode = release != nullptr ? release->ModeIfAny() : nullptr;
  return mode != nullptr ? mode->GetCurHeroId() : ReleaseModeManager::kDefaultRole;
}

// ---- Managers, made on first use ---------------------------------------------------------------

GameManager& ReleaseManager::Game() {
  if (!game_) game_ = std::make_unique<GameManager>();
  return *game_;
}

EntityManager& ReleaseManager::Entity() {
  // Step 7 of the tear-down clears both the flag and the reference, so the next call makes a new
  // entity manager.
  if (!_isEntityInit || !entity_) {
    entity_ = EntityManager::Create();
    _isEntityInit = true;
  }
  return *entity_;
}

GameFormManager& ReleaseManager::Form() {
  if (!form_) form_ = std::make_unique<GameFormManager>();
  return *form_;
}

MapEffectManager& ReleaseManager::MapEffect() {
  if (!mapEffect_) {
    mapEffect_ = std::make_unique<MapEffectManager>();
    // Its timed effects go back to the run's effect pool when their time is
    // up, and are taken from there again: without that pool they would be
    // destroyed and made anew each time.
    Effect();
  }
  return *mapEffect_;
}

EntityCacheManager& ReleaseManager::EntityCache() {
  if (!entityCache_) entityCache_ = std::make_unique<EntityCacheManager>();
  return *entityCache_;
}

EffectManager& ReleaseManager::Effect() {
  if (!effect_) effect_ = std::make_unique<EffectManager>();
  return *effect_;
}

MapCreator& ReleaseManager::MapCreatorCtrl() {
  if (!mapCreator_) mapCreator_ = std::make_unique<MapCreator>();
  return *mapCreator_;
}

GoodsCreateManager& ReleaseManager::GoodsCreate() {
  if (!goodsCreate_) goodsCreate_ = std::make_unique<GoodsCreateManager>();
  return *goodsCreate_;
}

FindPath& ReleaseManager::Path() {
  if (!path_) path_ = std::make_unique<FindPath>();
  return *path_;
}

ReleaseModeManager& ReleaseManager::Mode() {
  if (!mode_) mode_ = std::make_unique<ReleaseModeManager>();
  return *mode_;
}

// ForgetManagers leaves this pointer alone, so the pool lasts until the holder itself is
// destroyed.
HpChangerManager* ReleaseManager::HpChangerEffect() {
  if (!hpChanger_) hpChanger_ = std::make_shared<HpChangerManager>();
  return hpChanger_.get();
}

// ---- Tear-down ---------------------------------------------------------------------------------

void ReleaseManager::Release() {
  engine::Time::SetTimeScale(1);
  if (HpChangerManager* texts = HpChangerEffect()) texts->ReleaseInBattle();
  // What the hero collected goes into the save before the run is forgotten.
  RunLootSave::CommitRun(GameLogic::BattleData());
  // A flag still set at this point means that the last tear-down did not reach its end. It has to
  // be read before the next line overwrites it.
  const bool prev = PlayerPrefsEncrypt::GetBool("checkLogErr", false);
  PlayerPrefsEncrypt::SetBool("checkLogErr", true);
  for (int n = 1; n <= kSteps; ++n) {
    // Placed before the skip check, so the managers are dropped even when step 11 itself is
    // skipped, and placed after steps 1 to 10, which still use them.
    if (n == kSteps) ForgetManagers();
    // Example: a tear-down that stopped inside step 5 leaves marks 1 to 4. The next one runs steps
    // 1 to 4, logs and skips 5 to 11, then clears the flag and the marks, so the one after it runs
    // all eleven.
    if (prev && !PlayerPrefsEncrypt::GetBool(Mark(n), false)) {
      ServiceLink::Get().dotLogStrMsg(8020, SkipTexts()[static_cast<size_t>(n - 1)]);
      continue;
    }
    // A step that fails is reported; the later steps still run.
    try {
      RunStep(n);
    } catch (const std::exception& e) {
      Zek::link::SdkManager::Bugly_Report("ReleaseManager",
                                          std::string(SkipTexts()[static_cast<size_t>(n - 1)]) + ": " + e.what());
    } catch (...) {
      Zek::link::SdkManager::Bugly_Report("ReleaseManager", SkipTexts()[static_cast<size_t>(n - 1)]);
    }
    // Also reached after a caught exception, so a step that threw counts as finished.
    PlayerPrefsEncrypt::SetBool(Mark(n), true);
  }
  // The flag goes first: if the marks were cleared while it was still set, a stop in between would
  // make the next tear-down skip every step.
  PlayerPrefsEncrypt::SetBool("checkLogErr", false);
  for (int n = 1; n <= kSteps; ++n) PlayerPrefsEncrypt::SetBool(Mark(n), false);
  engine::Log::Info("ReleaseManager: the run is torn down");
}

void ReleaseManager::RunStep(int n) {
  switch (n) {
    case 1:
      BulletPools::Release();
      // The pointers are tested directly so that nothing is created just to be released. The
      // getters used in steps 2 to 4 do create a missing manager first.
      if (effect_) effect_->Release();
      if (goodsCreate_) goodsCreate_->Release();
      break;
    case 2:
      if (path_) path_->DeInit();
      Game().Release();
      EntityCache().Release();
      break;
    case 3:
      Entity().DeInit();
      break;
    case 4:
      if (mode_) mode_->DeInit();
      MapEffect().Release();
      break;
    case 5: {
      TableTool::DropRolls::Instance().ClearGoldDrop();
      TipsManager::Instance().Clear();
      Zek::Util::Updater::OnRelease();
      Zek::Util::Updater::UpdaterDeinit();
      Goods1151::DoorData().DeInit();
      // The battle node itself is destroyed, while the map cache node stays and loses just its
      // children.
      if (engine::GameObject* battle = GameNode::m_Battle()) engine::DestroyImmediate(battle);
      if (engine::GameObject* cache = GameNode::MapCacheNode()) GameTools::DestroyChildren(cache->transform());
      if (HoldManager* hold = GameLogic::Hold())
        if (SoundManager* sound = hold->Sound()) sound->DeInit();
      break;
    }
    case 6:
      if (mapCreator_) mapCreator_->Deinit();
      GameEvents::EventCenter::Clear();
      break;
    case 7:
      if (_isEntityInit && entity_) engine::DestroyImmediate(entity_->gameObject());
      // Cleared even when there was nothing to destroy, so HasEntity is false from here until
      // Entity() is called again.
      entity_ = nullptr;
      _isEntityInit = false;
      break;
    case 8:
      Zek::Util::Timer::Unregister();
      break;
    case 9:
      Zek::Util::TimeClock::Clear();
      break;
    case 10:
      if (engine::GameObject* hp = GameNode::m_HP()) GameTools::DestroyChildren(hp->transform());
      break;
    case 11:
      // The engine frees objects as they go; nothing is left to collect.
      break;
    default:
      break;
  }
}

// Each reset destroys its manager at once, so this must come after the steps that use them. The
// entity manager is not listed because step 7 drops it.
void ReleaseManager::ForgetManagers() {
  game_.reset();
  effect_.reset();
  mapEffect_.reset();
  entityCache_.reset();
  form_.reset();
  path_.reset();
  goodsCreate_.reset();
  mode_.reset();
  mapCreator_.reset();
  Goods1151::Forget();
}
