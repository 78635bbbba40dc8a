/*
 * Fills the hook tables through which the save, battle, map and table code reach the screens, the
 * run state and the side modes. Installing mostly just stores lambdas; the work happens later,
 * when a subsystem calls one. The lambdas therefore look up the hero, the run or the save at the
 * moment of the call, and commonly do nothing or return an empty value when it is absent. The map
 * builder's named steps travel through a chain of handlers built by SurvivorMode: parkour first,
 * then survivor and the dungeons, then a report for a step nobody answered.
 */
#include "app/GameWiring.h"

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "battle/GameNode.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "battle/links/ScreenLink.h"
#include "battle/links/SideModeLink.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "entities/EntityMonsterBase.h"
#include "entities/SelfAttributeData.h"
#include "entity_view/AttackControl.h"
#include "entity_view/MoveControl.h"
#include "framework/data/SoundManager.h"
#include "framework/links/SdkManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/startup/DDALogic.h"
#include "maps/CameraControlM.h"
#include "maps/MapCreator.h"
#include "maps/RVOManager.h"
#include "maps/SpatialIndexManager.h"
#include "maps/SurvivorFoodBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/res/Resources.h"
#include "platform/res/TextAsset.h"
#include "save/LocalSave.h"
#include "save/ProgressLink.h"
#include "save/snapshot/BattleInBase.h"
#include "save/snapshot/SnapshotLink.h"
#include "screens/char/PowerUpdateCtrl.h"
#include "screens/currency/CurrencyFlyCtrl.h"
#include "screens/cutscene/CutSceneCtrl.h"
#include "screens/setting/SettingDebugMediator.h"
#include "side_modes/CrystalDungeon.h"
#include "side_modes/GoldDungeon.h"
#include "side_modes/MaterialDungeon.h"
#include "side_modes/ParkourMapScroll.h"
#include "side_modes/ParkourRun.h"
#include "side_modes/SurvivorChapter.h"
#include "side_modes/SurvivorModeBase.h"
#include "skills/effects/SkillAloneAttrGoodBase.h"
#include "stage_tables/StageTables.h"
#include "tables/TableSource.h"
#include "tables/generated/LocalModels.h"
#include "ui/mvc/Facade.h"
#include "ui/mvc/Mediator.h"
#include "ui/widgets/FirstItemOnectrl.h"
#include "ui/window/WindowUI.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/BulletSlopeBase.h"

namespace app {
namespace {

EntityBase* GameWiringHero() {
  ReleaseManager* release = GameLogic::Release();
  // Entity() is asked for only once HasEntity() has confirmed there is one. Callers get null
  // before a hero exists and must test for it.
  if (release == nullptr || !release->HasEntity()) return nullptr;
  return release->Entity().Self();
}

// The run snapshot: it copies the battle's task counters, and on a resumed
// run rebuilds the hero just created (skills, goods, equipment, experience
// and level, shield, HP, the first shop's potions) through the run's set-up.
void InstallRunSnapshot() {
  // The hooks outlive this function, so they capture this lambda by value and call it each time
  // instead of keeping a hero pointer. The cast yields null both when there is no hero and when
  // the entity is not an EntityHero; the hero hooks below then do nothing.
  auto hero = [] { return dynamic_cast<EntityHero*>(GameWiringHero()); };
  SnapshotLink::Hooks& s = SnapshotLink::Get();
  // The player chose to continue: the run record takes the snapshot's mode
  // from the main chapters and the battle window opens on the resumed run.
  s.startResumedRun = [](int32_t mode) {
    // The run record is set before the window is shown, so anything the window reads from it while
    // opening already belongs to the resumed run.
    GameLogic::BattleData().SetMode(static_cast<BattleModuleData::GameMode>(mode),
                                    BattleModuleData::BattleSource::eWorld);
    WindowUI::ShowWindow(WindowID::WindowID_Battle);
  };
  // The run's task counters, which the snapshot copies as the run goes.
  s.taskDictionary = [] { return GameLogic::dic_Task; };
  s.taskCounters = [] {
    SnapshotLink::TaskCounters counters;
    counters.Noinjury = GameLogic::Noinjury;
    counters.Freeze = GameLogic::Freeze;
    counters.Weapondamage = GameLogic::Weapondamage;
    counters.entityList = GameLogic::var_entitylist;
    return counters;
  };
  // The snapshot hands over only an id, and the potion's row is looked up in the shop table. An id
  // without a row is skipped.
  s.applyPotion = [](int32_t id) {
    if (const TableTool::Shop_item* row = TableTool::LocalModelManager::Instance().Shop_item()->GetBeanById(id))
      FirstItemOnectrl::GetOnePotion(*row);
  };
  s.heroInitSkill = [hero](int32_t id) {
    if (EntityHero* h = hero()) h->BattleInInitSkill(id);
  };
  s.heroLearnSkill = [hero](int32_t id) {
    if (EntityHero* h = hero()) h->LearnSkill(id);
  };
  s.heroGetGoods = [hero](int32_t id) {
    if (EntityHero* h = hero()) h->BattleInGetGoods(id);
  };
  s.runAddEquip = [](const LocalSaveParts::EquipOne& item) { GameLogic::BattleData().AddEquipInternal(item); };
  // Experience and level live in the hero's entity data, which is tested apart from the hero
  // because a hero can be there without it.
  s.heroSetExpLevel = [hero](float exp, int32_t level) {
    if (EntityHero* h = hero(); h != nullptr && h->m_EntityData) h->m_EntityData->SetCurrentExpLevel(exp, level);
  };
  s.heroResetShieldCount = [hero] {
    if (EntityHero* h = hero(); h != nullptr && h->m_EntityData) h->m_EntityData->ResetShieldCount();
  };
  // Answers 0 when the hero or its data is missing, so a caller must not take 0 for a real
  // maximum.
  s.heroMaxHp = [hero]() -> int64_t {
    EntityHero* h = hero();
    return h != nullptr && h->m_EntityData ? h->m_EntityData->MaxHP : 0;
  };
  s.heroChangeHp = [hero](int64_t amount) {
    if (EntityHero* h = hero()) h->ChangeHPMust(nullptr, amount);
  };
}

// The survivor chapter's wave, when one runs.
TableTool::WaveDataInfo* SurvivorWaveInfo() {
  SurvivorChapter* chapter = SurvivorChapter::Current();
  if (chapter == nullptr) return nullptr;
  const int32_t wave = chapter->Loop().GetCurrentWave();
  // Waves count from 1 and the last one is included. With a TotalWave of 20, waves 1 to 20 give
  // their row, while 0 and 21 give null, which callers treat as no wave.
  return wave >= 1 && wave <= chapter->TotalWave() ? chapter->WaveInfo(wave) : nullptr;
}

// Monsters killed in a survivor-style run, heard on the hero.
struct SurvivorKills {
  void OnMonsterDead(EntityBase* dead) {
    // The event can also name the hero itself, whose death must not count as a kill. The mode
    // state receives just the ClassID, not the entity.
    if (dead == nullptr || dead->IsSelf()) return;
    SurvivorModeBase::Instance().OnMonsterDeadAction(dead->ClassID);
  }
  // The hero this listener was added to. SurvivorDeInit unsubscribes from this one, and does not
  // ask for the current hero, which may have changed or gone by then.
  engine::Ref<EntityBase> hero;
};
SurvivorKills& Kills() {
  // One static object, because the event identifies its listener by this address: adding and
  // removing must both name the same instance to match.
  static SurvivorKills kills;
  return kills;
}

// The dungeons' steps of the map builder: the first one makes the run.
template <class Run>
void DungeonStep(bool make) {
  // With make set, a new run always replaces the current one. Without it, a run of the same type
  // is kept and a new one begins only when there is none or it is of another type, since the cast
  // gives null in both cases.
  if (make || dynamic_cast<Run*>(SurvivorChapter::Current()) == nullptr)
    SurvivorChapter::Begin(std::make_unique<Run>());
}

// The parkour run: made by the map builder's start step, its room, distance,
// countdown and sprint answered to the battle, dropped with the builder.
void InstallParkourMode() {
  ParkourRun::InstallClock();
  SideModeLink::Hooks& side = SideModeLink::Get();
  // Looks the run up on each call, since runs begin and end while the hooks stay installed.
  // Outside a parkour run the hooks below answer zero, false or an empty list.
  auto dungeon = []() -> TableTool::ParkourDungeon* {
    ParkourRun* run = ParkourRun::Current();
    return run != nullptr ? &run->Dungeon() : nullptr;
  };
  side.ParkourMoveX = [dungeon] { return dungeon() != nullptr ? dungeon()->heroMoveX : 0.0f; };
  side.ParkourRemainTime = [dungeon] {
    return dungeon() != nullptr ? static_cast<float>(dungeon()->RemainTime) : 0.0f;
  };
  side.GetParkourRoomMapAttributes = [dungeon] {
    return dungeon() != nullptr ? dungeon()->GetCurrentRoomMapAttributes() : std::vector<std::string>();
  };
  side.ParkourRoomStartX = [dungeon] { return dungeon() != nullptr ? dungeon()->GetCurRoomStartX() : 0.0f; };
  side.ParkourSprint = [dungeon] { return dungeon() != nullptr && dungeon()->isSprintMode; };
  side.OpenParkourDoor = [dungeon] {
    if (TableTool::ParkourDungeon* d = dungeon()) d->OpenCurrentRoomDoor();
  };
  // The scroll belongs to the room object, not to the run, so it is found through whichever room
  // is current. It exists only after SetParkourPieces has added it.
  auto scroll = []() -> ParkourMapScroll* {
    engine::GameObject* room = GameNode::m_Room();
    return room != nullptr ? room->GetComponent<ParkourMapScroll>() : nullptr;
  };
  side.HasParkourScroll = [scroll] { return scroll() != nullptr; };
  side.SetParkourPieces = [](engine::GameObject* first, engine::GameObject* second, engine::GameObject* front) {
    engine::GameObject* room = GameNode::m_Room();
    if (room == nullptr) return;
    auto* s = room->AddComponent<ParkourMapScroll>();
    s->SetMapObj(first, second);
    s->InitFrontPos(front);
  };
  // Must come after SetParkourPieces, which hands over the pieces used here; without a scroll on
  // the room nothing happens.
  side.InitParkourPieces = [scroll] {
    ParkourMapScroll* s = scroll();
    if (s == nullptr) return;
    s->InitMap1Pos();
    // The pieces lie as the room's map does (its quarter turn and scale).
    engine::GameObject* first = s->map1.Get();
    if (first == nullptr) return;
    // Only the second piece is aligned and activated. The first is the model it copies from, and
    // the front piece is left alone.
    for (engine::GameObject* other : {s->map2.Get()}) {
      if (other == nullptr) continue;
      other->transform()->SetRotation(first->transform()->rotation());
      other->transform()->SetLocalScale(first->transform()->localScale());
      other->SetActive(true);
    }
  };
  // The spatial index has its own hook for the sprint question, so it gets the same answer as
  // side.ParkourSprint above. The two should change together.
  SpatialIndexManager::ParkourSprint() = [dungeon] { return dungeon() != nullptr && dungeon()->isSprintMode; };
  // The capture copies the handler installed so far before the assignment replaces it, so steps
  // not answered here can still reach it.
  side.MapModeStep = [other = side.MapModeStep](const std::string& step) {
    if (step == "ParkourDungeon::StartLogic") {
      ParkourRun::Begin().Dungeon().StartLogic();
      return;
    }
    if (step == "ParkourDungeon::LoadCurrentRoom") {
      // Without a run the step is dropped, yet it counts as answered and is not passed on to be
      // reported.
      if (ParkourRun* run = ParkourRun::Current()) run->Dungeon().LoadCurrentRoom();
      return;
    }
    // No return here on purpose: the same step must also reach the survivor handler, which ends
    // its own chapter and stops the chain there.
    if (step == "MapCreator::DeinitSurvivor") ParkourRun::End();
    if (other) other(step);
  };
}

// Wires two directions. The links let the survivor state reach the hero, the save and the battle
// record; the SideModeLink hooks let the battle and the map builder reach the survivor state and
// the current chapter.
void InstallSurvivorMode() {
  SurvivorChapter::InstallClock();
  SurvivorModeBase& state = SurvivorModeBase::Instance();
  SurvivorRunLinks& l = state.links;
  auto heroData = []() -> EntityData* {
    EntityBase* h = GameWiringHero();
    return h != nullptr ? h->m_EntityData.get() : nullptr;
  };
  l.calculateUpgrade = [heroData](float gold, float& fill, int32_t& count, float& rest) {
    EntityData* d = heroData();
    // False tells the caller that there was no hero to calculate with; fill, count and rest then
    // keep whatever they held.
    if (d == nullptr) return false;
    d->CalculateUpgrade(gold, fill, count, rest);
    return true;
  };
  l.addExp = [heroData](float gold) {
    if (EntityData* d = heroData()) d->AddExp2(gold);
  };
  l.heroExp = [heroData] {
    EntityData* d = heroData();
    return d != nullptr ? d->Exp : 0.0f;
  };
  // The save is tested before each use here, so these links also work before a save instance
  // exists: not restoring, wave 0, and writes ignored.
  l.restoring = [] { return LocalSave::HasInstance() && LocalSave::Instance().BattleIn_GetIn(); };
  l.snapshotWave = [] { return LocalSave::HasInstance() ? LocalSave::Instance().BattleIn_GetSurvivorWave() : 0; };
  l.setSnapshotWave = [](int32_t w) {
    if (LocalSave::HasInstance()) LocalSave::Instance().BattleIn_UpdateSurvivorWave(w, false);
  };
  l.setSnapshotGold = [](int32_t g) {
    if (LocalSave::HasInstance()) LocalSave::Instance().BattleIn_UpdateHeroSurvivorGold(static_cast<float>(g), false);
  };
  l.survivorRun = [] { return GameLogic::BattleData().isEnterSurvivor(); };
  l.mainChapter = [] { return GameLogic::BattleData().IsEnterMainChapter(); };
  l.killGold = [](int32_t id) -> float {
    const auto* row = TableTool::LocalModelManager::Instance().Character_Survivor()->GetBeanById(id);
    if (row == nullptr) return 0;
    EntityBase* h = GameWiringHero();
    // The hero's bonus counts as 0 when any link to its attributes is missing, which leaves the
    // other factors intact. Example: a coin value of 10, InGameExp 0.2, score rate 1.5 and gold
    // drop 0.5 give 10 * 1.2 * 1.5 * 1.5 = 27.
    const float goldDrop = h != nullptr && h->m_EntityData && h->m_EntityData->attribute
                               ? h->m_EntityData->attribute->Monster_GoldDrop.Value
                               : 0.0f;
    return row->SurvivorCoin * (1.0f + SelfAttributeData::Instance().InGameExp.Value) *
           TableTool::StageTables::Instance().Chapters().GetScoreRate() * (1.0f + goldDrop);
  };
  l.addBattleGold = [](float g) { GameLogic::BattleData().AddGold(g); };
  l.notify = [](const char* name, int32_t body) {
    // The number travels boxed as an int32_t, so a receiver has to unpack exactly that type. With
    // no facade core the notification is dropped.
    if (Facade::HasCore(Facade::DEFAULT_KEY)) Facade::Instance()->SendNotification(name, std::any(body));
  };

  SideModeLink::Hooks& side = SideModeLink::Get();
  side.SurvivorInit = [] {
    BattleModuleData& run = GameLogic::BattleData();
    SurvivorModeBase& s = SurvivorModeBase::Instance();
    if (run.isEnterSurvivor()) {
      if (EntityBase* h = GameWiringHero()) {
        // AddUnique keeps a repeated init on the same hero from counting each kill twice. Only a
        // survivor run listens for kills; the index, the crowd and the mode state below are set up
        // for whichever mode asks.
        h->OnMonsterDeadAction.AddUnique({&Kills(), &SurvivorKills::OnMonsterDead});
        Kills().hero = engine::Ref<EntityBase>(h);
      }
    }
    if (SpatialIndexManager* index = SpatialIndexManager::Instance()) index->Init();
    if (RVOManager* crowd = RVOManager::Instance()) crowd->Init();
    s.Init();
  };
  side.SurvivorDeInit = [] {
    SurvivorModeBase::Instance().DeInit();
    if (SpatialIndexManager* index = SpatialIndexManager::Instance()) index->Clear();
    if (RVOManager* crowd = RVOManager::Existing()) crowd->Clear();
    if (EntityBase* h = Kills().hero.Get()) h->OnMonsterDeadAction.Remove({&Kills(), &SurvivorKills::OnMonsterDead});
    Kills().hero = {};
  };
  side.SurvivorCurrentRoomID = []() -> std::optional<int32_t> {
    // In parkour mode the room comes from the parkour run, and a missing run answers with no value
    // instead of falling back to the survivor wave.
    if (GameLogic::BattleData().IsEnterParkourMode()) {
      if (ParkourRun* run = ParkourRun::Current()) return run->Dungeon().currentRoomID;
      return std::nullopt;
    }
    return SurvivorModeBase::Instance().GetCurrentWave();
  };
  side.SurvivorItemMade = [](engine::GameObject* object) {
    auto* food = object != nullptr ? object->GetComponent<SurvivorFoodBase>() : nullptr;
    if (food == nullptr) return;
    // Wraps the scene object in callbacks, so the mode state can handle items without knowing game
    // objects. The callbacks hold a Ref and test it on each call, because they may run long after
    // this one.
    auto item = std::make_shared<SurvivorItem>();
    item->identity = object;
    item->lifeType = food->GetDropLifeType();
    const engine::Ref<engine::GameObject> ref(object);
    // Present while it lies in the scene: taken back to its pool, it is gone.
    item->present = [ref] { return ref != nullptr && ref->activeSelf(); };
    item->toPool = [ref] {
      if (ref != nullptr) GameLogic::EffectCache(ref.Get());
    };
    item->autoAbsorb = [ref] {
      if (auto* f = ref != nullptr ? ref->GetComponent<SurvivorFoodBase>() : nullptr) f->AutoAbsorb();
    };
    item->hide = [ref] {
      // Only deactivates the object, without returning it to the pool as toPool does. From then on
      // present answers false, since it asks for activeSelf.
      if (ref != nullptr) ref->SetActive(false);
    };
    SurvivorModeBase::Instance().AddItem(std::move(item));
  };
  side.AddPickedSurvivorGold = [](int32_t n) {
    if (GameLogic::BattleData().isEnterSurvivor()) SurvivorModeBase::Instance().AddPickedSurvivorGold(n);
  };
  side.CurrentWave = []() -> std::optional<MonsterWave> {
    // A parkour run takes precedence over a survivor chapter. If it has no current room the answer
    // is empty; the chapter's wave is not tried.
    if (ParkourRun* run = ParkourRun::Current()) {
      const TableTool::ParkourDataInfo* room = run->Dungeon().GetCurrentWaveInfo();
      if (room == nullptr) return std::nullopt;
      return MonsterWave{room->DropHpMax, room->DropBombMax, room->DropAgentiaMax,
                         run->Dungeon().GetCurrentRoomAttributes()};
    }
    const TableTool::WaveDataInfo* info = SurvivorWaveInfo();
    if (info == nullptr) return std::nullopt;
    return MonsterWave{info->DropHpMax, info->DropBombMax, info->DropAgentiaMax, info->Attributes};
  };
  side.WaveAttributes = []() -> std::optional<std::vector<std::string>> {
    if (ParkourRun* run = ParkourRun::Current()) return run->Dungeon().GetCurrentRoomAttributes();
    const TableTool::WaveDataInfo* info = SurvivorWaveInfo();
    if (info == nullptr) return std::nullopt;
    return info->Attributes;
  };
  side.IsFinalWave = [] {
    SurvivorChapter* chapter = SurvivorChapter::Current();
    return chapter != nullptr && chapter->Loop().IsFinalWave();
  };
  side.SurvivorCounters = []() -> SurvivorDropCounters& {
    SurvivorModeBase& s = SurvivorModeBase::Instance();
    // The counters are returned by reference, so the caller's changes persist in the mode state.
    // The wave number is a copy and is refreshed on each request to keep it from going stale.
    s.dropCounters.currentWave = s.currentWave;
    return s.dropCounters;
  };
  // Builds one hook for each kind of drop. The flag is captured by value because the returned
  // lambda is called long after this one has returned.
  auto dropList = [](bool bombs) {
    return [bombs]() -> std::vector<int32_t> {
      SurvivorChapter* chapter = SurvivorChapter::Current();
      return chapter != nullptr ? chapter->DropList(bombs) : std::vector<int32_t>();
    };
  };
  side.DropBombs = dropList(true);
  side.DropAgentias = dropList(false);
  // The map builder's survivor steps; the other modes' steps keep their answer.
  side.MapModeStep = [other = side.MapModeStep](const std::string& step) {
    if (step == "MapCreator::CreateWaveMonsters") {
      // Outside a survivor run the step is swallowed, not passed on, so it is not reported as
      // unanswered.
      if (GameLogic::BattleData().isEnterSurvivor()) SurvivorChapter::StartWave();
      return;
    }
    if (step == "GoldDungeon::DoBeforeCreateMonsters" || step == "MaterialDungeon::DoBeforeCreateMonsters") {
      // The first letter is enough to choose the dungeon, because the condition above has already
      // narrowed the step to these full names. A new name sharing a first letter would need a
      // fuller test.
      if (step[0] == 'G')
        DungeonStep<GoldDungeon>(true);
      else
        DungeonStep<MaterialDungeon>(true);
      // Relies on DungeonStep having just begun a run, so the current chapter is used without a
      // null test.
      SurvivorChapter::Current()->DoBeforeCreateMonsters();
      return;
    }
    if (step == "GoldDungeon::CreateWaveMonsters" || step == "MaterialDungeon::CreateWaveMonsters" ||
        step == "CrystalDungeon::CreateWaveMonsters") {
      // Gold and material normally keep the run made by their earlier step. No such step is
      // handled for the crystal dungeon, so its first wave step makes the run.
      if (step[0] == 'G')
        DungeonStep<GoldDungeon>(false);
      else if (step[0] == 'M')
        DungeonStep<MaterialDungeon>(false);
      else
        DungeonStep<CrystalDungeon>(false);
      SurvivorChapter::Current()->Loop().CreateWaveMonsters();
      return;
    }
    if (step == "MapCreator::DeinitSurvivor") {
      SurvivorChapter::End();
      return;
    }
    if (other) other(step);
  };
}

}  // namespace

void GameWiring::TableFiles() {
  TableTool::TableSource::Hooks& tables = TableTool::TableSource::Get();
  tables.Load = &ResourceManager1::LoadDataFile;
  // Each table load leaves its marker in the engine's plain preferences.
  tables.WritePreference = [](const std::string& key, const std::string& value) {
    engine::PlayerPrefs::SetString(key, value);
  };
  // A reloaded table reads its file again: the cached text asset goes.
  tables.ReleaseAsset = [](const std::string& path) {
    // Loading by path is how the asset to unload is obtained; a path that yields no text is
    // skipped.
    if (engine::AssetRef<engine::TextAsset> text = ResourceManager1::Load<engine::TextAsset>(path))
      engine::Resources::Unload(text);
  };
}
void GameWiring::RunSnapshot() { app::InstallRunSnapshot(); }
void GameWiring::SurvivorMode() {
  // The map builder names a mode's step only in that mode's run: a step no
  // side mode answers is a mode the game does not wire, and is reported.
  SideModeLink::Get().MapModeStep = [](const std::string& step) {
    // The end of the chain, assigned rather than wrapped. Running the install again therefore
    // starts a new chain instead of stacking another layer on the old one.
    Zek::link::SdkManager::Bugly_Report("GameWiring", "no side mode answers the map builder's step " + step);
  };
  // Both calls must follow the assignment above, since each captures the handler it finds. Parkour
  // is installed last and so is asked first, which lets it pass the deinit step down to the
  // survivor handler.
  app::InstallSurvivorMode();
  app::InstallParkourMode();
}
void GameWiring::MetaScreens() {
  // The idle harvest's gold flies into the hub's currency bar.
  ProgressLink::Get().playGoldFly = [](int64_t gold) {
    CurrencyFlyCtrl::PlayGet(CurrencyType::Gold, gold, nullptr, nullptr, true);
  };
  // The intro cut-scene's first scene, made by the run's start.
  ScreenLink::Get().PlayCutScene = [](engine::GameObject* scene, std::function<void()> end, int first, int last) {
    CutSceneCtrl* ctrl = scene != nullptr ? scene->GetComponent<CutSceneCtrl>() : nullptr;
    // The controller is reused if the scene already has one and added otherwise. With a null scene
    // nothing plays, and end is not called from here.
    if (ctrl == nullptr && scene != nullptr) ctrl = scene->AddComponent<CutSceneCtrl>();
    if (ctrl != nullptr) ctrl->Play(std::move(end), first, last);
  };
  // The combat-power banner the scripts ask the battle service point for.
  // A challenge's gold reward flies into the currency bar when one is up.
  ScreenLink::Get().CurrencyBarOpen = [] { return CurrencyFlyCtrl::HasBar(); };
  ScreenLink::Get().PlayGoldFly = [](int64_t gold) {
    CurrencyFlyCtrl::PlayGet(CurrencyType::Gold, gold, nullptr, nullptr, false);
  };
  ScreenLink::Get().InitPowerUpdate = [](engine::GameObject* banner, int64_t before, int64_t after) {
    // Unlike the cut-scene hook, this adds no controller: a banner without one is left as it is.
    if (auto* ctrl = banner != nullptr ? banner->GetComponent<PowerUpdateCtrl>() : nullptr) ctrl->Init(before, after);
  };
  // Runs at once instead of being stored as a hook, so the delay is applied again each time the
  // wiring is installed.
  SettingDebugMediator::ApplyAbsorbDelay();
}

}  // namespace app
