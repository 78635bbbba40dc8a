// The script faces of the stage tables: one small face per model, forwarding
// to the game's stage tables (StageTables::Instance()), and the table rows
// with their columns as read-only fields.
#include "stage_tables/StageLuaBinding.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaVectorValue.h"
#include "save/LocalSaveParts.h"
#include "stage_tables/StageTables.h"
#include "tables/generated/Paid_DDAModel.h"
#include "tables/generated/Parkour_Random_MapModel.h"
#include "tables/generated/Parkour_Random_WaveModel.h"
#include "tables/generated/Stage_ChallengeModel.h"
#include "tables/generated/Stage_Level_GoldDungeonModel.h"
#include "tables/generated/Stage_Level_chapter1Model.h"
#include "tables/generated/Stage_Level_stagechapterModel.h"
#include "tables/generated/Stage_Level_stagedungeonModel.h"
#include "tables/generated/Stage_Level_stageparkourModel.h"

namespace {

using namespace TableTool;
using Texts = std::vector<std::string>;
using Ids = std::optional<std::vector<int32_t>>;
// Out results of the wave queries: ids and weights; type and monsters.
using Group = std::tuple<Ids, Ids>;
using Event = std::tuple<int32_t, Ids>;

// Opens the stage tables to Lua. Structs without fields forward script calls to the StageTables
// singleton and turn native results into types the binding can carry, such as tuples, float lists
// and optionals. RegisterStageLuaBindings binds the row types with read-only columns, then the
// faces under the model names, and last puts the face getters on LocalModelManager, where a script
// gets hold of them. The entry at the end of the file hands that function to ScriptBindings.
// Crystal, material and parkour queries do not build their plans, so the matching Init call has to
// come first.
Group Results(MonsterGroup g) { return {std::move(g.ids), std::move(g.weights)}; }
// The event arrives by value, so its ids can be moved out instead of copied; the type goes first,
// in the order of the Event tuple.
Event Results(SpecialEvent e) { return {e.type, std::move(e.ids)}; }
// Keeps two cases apart: a null list becomes an empty optional, while a list without entries
// becomes an optional holding an empty vector. The ids are copied, so what the script gets does
// not depend on the plan staying in place.
Ids Results(const IntList* list) { return list ? Ids(*list) : Ids(); }

// An argument the script may leave out.
struct OptInt {
  // Empty when the argument was left out or nil. The faces test for presence, not for the number,
  // so a 0 from the script counts as given.
  std::optional<int32_t> value;
};

}  // namespace

namespace engine {
// The specialisation has to stand in the namespace of the primary template, which is why engine is
// reopened here. It must also come before the registrations below, whose method signatures with
// OptInt make the binding need it.
template <>
struct LuaValue<OptInt> {
  // Returns false only when a value is present and the int32_t reader refuses it; that reader is
  // handed problem to describe the fault. A wrong argument is thus an error and is not taken for a
  // missing one.
  static bool Read(lua_State* L, int index, OptInt& out, std::string& problem) {
    // True both past the last argument and for an explicit nil, so f(3) and f(3, nil) act alike.
    if (lua_isnoneornil(L, index)) {
      // Reset rather than left alone, so an OptInt that already held a number does not pass it on
      // as this call's argument.
      out.value.reset();
      return true;
    }
    int32_t v = 0;
    if (!LuaValue<int32_t>::Read(L, index, v, problem)) return false;
    // Stored after the read has succeeded, so a failed read leaves out as it was.
    out.value = v;
    return true;
  }
};
}  // namespace engine

namespace {

// Asked anew at each call. The faces therefore hold no reference to the tables and can be created
// without touching them.
StageTables& Stage() { return StageTables::Instance(); }

// ---- The chapter list ----------------------------------------------------------
struct ChapterListScript {
  // The way to the native model that most methods here share; being a reference, it gives access
  // to the game's own list, so an Init from a script acts on the data the game uses.
  ChapterList& M() const { return Stage().Chapters(); }
  void Init() { M().Init(); }
  Stage_Level_stagechapter* GetBeanByChapter(int32_t chapter) { return M().GetBeanByChapter(chapter); }
  // Goes straight to the generated table by row id, past ChapterList; GetBeanByChapter above asks
  // ChapterList by chapter number instead.
  Stage_Level_stagechapter* GetBeanById(int32_t id) {
    return Stage().Registry().Stage_Level_stagechapter()->GetBeanById(id);
  }
  Stage_Level_stagechapter* GetCurrentStageLevel() { return M().GetCurrentStageLevel(); }
  int32_t GetMaxChapter() { return M().GetMaxChapter(); }
  int32_t GetMaxChapter_Hero() { return M().GetMaxChapter_Hero(); }
  int32_t GetCurrentMaxLevel(int32_t chapter) { return M().GetCurrentMaxLevel(chapter); }
  // Lua passes one function with a variable number of arguments, so the choice between the two C++
  // overloads is made here at run time.
  int32_t GetAllMaxLevel(OptInt chapter) {
    return chapter.value ? M().GetAllMaxLevel(*chapter.value) : M().GetAllMaxLevel();
  }
  int32_t GetStartLevel() { return M().GetStartLevel(); }
  // (roomid) for the current chapter, or (chapterId, roomid).
  bool IsMaxLevel(int32_t first, OptInt room) {
    // The first number changes its meaning with the second: IsMaxLevel(7) asks for room 7 of the
    // current chapter, IsMaxLevel(3, 7) for room 7 of chapter 3.
    return room.value ? M().IsMaxLevel(first, *room.value) : M().IsMaxLevel(first);
  }
  std::string GetChapterFullName(int32_t stage) { return M().GetChapterFullName(stage); }
  // {r, g, b, a}
  std::vector<float> GetChapterColor(int32_t stage) {
    // Held in a local so that the four parts come from one lookup. The script gets a plain list in
    // the order r, g, b, a and needs no colour type.
    const engine::Color c = M().GetChapterColor(stage);
    return {c.r, c.g, c.b, c.a};
  }
  int32_t GetEasyModeByChapter(int32_t chapter) { return M().GetEasyModeByChapter(chapter); }
  int32_t GetPetEnergyByChapter(int32_t chapter, bool isBig) { return M().GetPetEnergyByChapter(chapter, isBig); }
  int32_t GetTiledID(int32_t chapter) { return M().GetTiledID(chapter); }
  std::string GetHereMode(int32_t chapter) { return M().GetHereMode(chapter); }
  // (layer) for the current chapter, or (stage, layer).
  Texts GetStageLevelAttributes(int32_t first, OptInt layer) {
    // As with IsMaxLevel, a lone number is the layer, not the stage: (5) is layer 5 of the current
    // chapter, (2, 5) is layer 5 of stage 2.
    return layer.value ? M().GetStageLevelAttributes(first, *layer.value) : M().GetStageLevelAttributes(first);
  }
  Texts GetStageLevelMapAttributes(int32_t stage, int32_t layer) {
    return M().GetStageLevelMapAttributes(stage, layer);
  }
  // The return type stays 64 bits wide here; narrowing it to int32_t like its neighbours would cut
  // large defence values.
  int64_t GetStageLevelStandardDefence(int32_t stage, int32_t layer) {
    return M().GetStageLevelStandardDefence(stage, layer);
  }
  // (stage, layer), or (layer) for the current chapter.
  Texts GetStageLevelTmxIds(int32_t first, OptInt layer) {
    // The parameter is named first because it is the stage in the long form and the layer in the
    // short one. Swapping the two branches would still compile, as both take integers.
    return layer.value ? M().GetStageLevelTmxIds(first, *layer.value) : M().GetStageLevelTmxIds(first);
  }
  float GetGoldDropPercent(int32_t layer) { return M().GetGoldDropPercent(layer); }
  std::string GetStartTmx() { return M().GetStartTmx(); }
  int32_t GetMonsterDropID() { return M().GetMonsterDropID(); }
  int32_t GetBossDropID() { return M().GetBossDropID(); }
  int32_t GetEquipDropID(int32_t chapter) { return M().GetEquipDropID(chapter); }
  int32_t GetEquipDropRate(int32_t chapter) { return M().GetEquipDropRate(chapter); }
  float GetScoreRate() { return M().GetScoreRate(); }
  float GetGoldRate() { return M().GetGoldRate(); }
  std::vector<int32_t> GetEquipExpDrop(int32_t type, int32_t shift) { return M().GetEquipExpDrop(type, shift); }
  std::vector<int32_t> GetRoleExpDrop(int32_t type, int32_t shift) { return M().GetRoleExpDrop(type, shift); }
  std::vector<int32_t> GetTalentExpDrop(int32_t type, int32_t shift) { return M().GetTalentExpDrop(type, shift); }
  std::string GetStyleString(int32_t room) { return M().GetStyleString(room); }
  int32_t GetStyleID() { return M().GetStyleID(); }
  int32_t GetExp() { return M().GetExp(); }
  bool IsSoldierDrop() { return M().IsSoldierDrop(); }
  // For this and the next two checks, leaving out the argument picks the native overload without
  // parameters; passing a number hands it on, 0 included.
  bool is_wave_room(OptInt c) { return c.value ? M().is_wave_room(*c.value) : M().is_wave_room(); }
  bool is_vampire_model(OptInt c) { return c.value ? M().is_vampire_model(*c.value) : M().is_vampire_model(); }
  bool is_survivor_room(OptInt c) { return c.value ? M().is_survivor_room(*c.value) : M().is_survivor_room(); }
  int32_t waveroom_get_monsterwave() { return M().waveroom_get_monsterwave(); }
  int32_t waveroom_get_monsterwave_time() { return M().waveroom_get_monsterwave_time(); }
  int32_t waveroom_get_bosswave() { return M().waveroom_get_bosswave(); }
  int32_t waveroom_get_bosswave_time() { return M().waveroom_get_bosswave_time(); }
};

// ---- The chapter levels ----------------------------------------------------------
struct ChapterLevelsScript {
  ChapterLevels& M() const { return Stage().Levels(); }
  void Init() { M().Init(); }
  // The result is a pointer to const, so a script can reach just the const methods and the fields
  // of the level data. Its class is registered separately as "Stage_LevelData".
  const ChapterLevels::Stage_LevelData* GetStageLevel(int32_t stage) { return M().GetStageLevel(stage); }
  Texts GetStageLevel_Attributes(int32_t stage, int32_t level) { return M().GetStageLevel_Attributes(stage, level); }
  Texts GetStageLevel_MapAttributes(int32_t stage, int32_t level) {
    return M().GetStageLevel_MapAttributes(stage, level);
  }
  int64_t GetStageLevel_Defence(int32_t stage, int32_t level) { return M().GetStageLevel_Defence(stage, level); }
  int32_t GetStageLevel_MaxLevel(int32_t stage) { return M().GetStageLevel_MaxLevel(stage); }
  bool IsMaxLevel(int32_t stage, int32_t level) { return M().IsMaxLevel(stage, level); }
  // The six arguments are handed on in the same order. Four are plain integers that would convert
  // to each other silently, so a change of order in ChapterLevels has to be followed here by hand.
  Texts GetStageLevel_RoomIds(int32_t stage, int32_t level, int32_t count, int32_t easyMode, bool newChapter,
                              int32_t levelOneTryCount) {
    return M().GetStageLevel_RoomIds(stage, level, count, easyMode, newChapter, levelOneTryCount);
  }
  int32_t GetMaxStage() { return M().GetMaxStage(); }
  float GetChapterHpMax() { return M().GetChapterHpMax(); }
  // Rows of this table are found by a text key, unlike the chapter list, whose rows have integer
  // ids.
  Stage_Level_chapter1* GetBeanById(std::string key) {
    return Stage().Registry().Stage_Level_chapter1()->GetBeanById(key);
  }
};

// ---- The activity tables ----------------------------------------------------------
struct ActivityListScript {
  ActivityList& M() const { return Stage().Activities(); }
  void Init() { M().Init(); }
  // Gives the script a list of pointers instead of copies of the entries; the list itself is new
  // at each call, so changing it does not change the game's list.
  std::vector<const ActivityList::ActivityTypeData*> GetDifficults() {
    std::vector<const ActivityList::ActivityTypeData*> out;
    // The loop variable must be a reference: the address of a by-value copy would be that of a
    // local which ends with its pass.
    for (const auto& entry : M().GetDifficults()) out.push_back(&entry);
    return out;
  }
  std::vector<Stage_Level_activity*> GetChallengeList() { return M().GetChallengeList(); }
  Stage_Level_activity* GetBeanById(int32_t id) { return M().GetBeanById(id); }
  // The rule lives in a static function of ActivityList, so the script passes the row itself, not
  // its id. GetMode below works in the same way.
  bool Unlock(const Stage_Level_activity& row) { return ActivityList::Unlock(row); }
  int32_t GetMode(const Stage_Level_activity& row) { return ActivityList::GetMode(row); }
};

struct ActivityLayersScript {
  ActivityLayers& M() const { return Stage().ActivityRooms(); }
  void Init() { M().Init(); }
  // (activityId), or () for the run's active activity.
  int32_t GetMaxLayer(OptInt id) { return id.value ? M().GetMaxLayer(*id.value) : M().GetMaxLayer(); }
  // The key is text here too, although the activity list above uses integer ids.
  Stage_Level_activitylevel* GetBeanById(std::string key) { return M().GetBeanById(key); }
};

// ---- The dungeon rewards and the challenge table ------------------------------------
struct SecretWorldScript {
  // Answers for the battle sources 8, 9 and 10 and gives null for others. The difficulty is not an
  // argument; it comes from the run.
  Stage_SecretWorld* GetInfo(int32_t source) { return Stage().SecretWorld().GetInfo(source); }
  // Takes the finished row id, base included: the material dungeon at difficulty 3 is 203,
  // whatever the run is playing.
  Stage_SecretWorld* GetBeanById(int32_t level) { return Stage().SecretWorld().GetBeanById(level); }
};

struct ChallengeScript {
  Stage_Challenge* GetBeanById(int32_t id) { return Stage().Registry().Stage_Challenge()->GetBeanById(id); }
};
// The difficulty rows a chapter's run may name: the monster and boss AI
// switches and the raises of their HP and attack.
struct DifficultyScript {
  // Reads straight from the registry, with no stage model in between.
  Paid_DDA* GetBeanById(int32_t id) { return Stage().Registry().Paid_DDA()->GetBeanById(id); }
};

// ---- The wave plans ------------------------------------------------------------------
struct SurvivorWavesScript {
  SurvivorWaves& M() const { return Stage().SurvivorWave(); }
  void InitSurvivor() { M().InitSurvivor(); }
  WaveDataInfo* GetSurvivorDataInfo(int32_t stage, int32_t wave) { return M().GetSurvivorDataInfo(stage, wave); }
  int32_t GetSurvivorTotalWave(int32_t stage) { return M().GetSurvivorTotalWave(stage); }
  Group GetMonstersId(int32_t stage, int32_t wave, int32_t index) {
    return Results(M().GetMonstersId(stage, wave, index));
  }
  // For a script that already holds the wave entry, so no stage or wave is looked up. Scripts call
  // it under the name GetMonstersId as well; the registration tells the two forms apart.
  Group GetMonstersIdOf(const WaveDataInfo& row, int32_t index) {
    return Results(SurvivorWaves::GetMonstersId(row, index));
  }
  // The SpecialEvent is split into two results, the type first and the monster ids second.
  Event GetSpecialEvents(int32_t stage, int32_t wave, int32_t time) {
    return Results(M().GetSpecialEvents(stage, wave, time));
  }
  // The native call answers a pointer to a list, null when there is none; Results copies it before
  // the script sees it.
  Ids GetDropBombs(int32_t stage, int32_t wave) { return Results(M().GetDropBombs(stage, wave)); }
  Ids GetDropAgentias(int32_t stage, int32_t wave) { return Results(M().GetDropAgentias(stage, wave)); }
};

struct CrystalWavesScript {
  CrystalDungeonWaves& M() const { return Stage().CrystalWaves(); }
  // False after a first build changes nothing. True throws the plans away and draws new ones, so a
  // script should fetch wave entries again afterwards instead of using those from before.
  void InitCrystalDungeon(bool isForce) { M().InitCrystalDungeon(isForce); }
  WaveDataInfo* GetCrystalDungeonDataInfo(int32_t stage, int32_t wave) {
    return M().GetCrystalDungeonDataInfo(stage, wave);
  }
  // Despite its name it asks the crystal plan: the answer is the plan's Count less one, or 0 for
  // an unknown stage.
  int32_t GetSurvivorTotalWave(int32_t stage) { return M().GetSurvivorTotalWave(stage); }
  // An unknown stage gives an empty MonsterGroup, not an error, and Results passes that on.
  Group GetMonstersId(int32_t stage, int32_t wave, int32_t index) {
    return Results(M().GetMonstersId(stage, wave, index));
  }
  Event GetSpecialEvents(int32_t stage, int32_t wave, int32_t time) {
    return Results(M().GetSpecialEvents(stage, wave, time));
  }
  Ids GetDropBombs(int32_t stage, int32_t wave) { return Results(M().GetDropBombs(stage, wave)); }
  Ids GetDropAgentias(int32_t stage, int32_t wave) { return Results(M().GetDropAgentias(stage, wave)); }
};

struct MaterialWavesScript {
  MaterialDungeonWaves& M() const { return Stage().MaterialWaves(); }
  // Takes no force flag, as the native build has none; it is meant to be called once, before the
  // queries.
  void InitMaterialDungeon() { M().InitMaterialDungeon(); }
  WaveDataInfo* GetMaterialDungeonDataInfo(int32_t stage, int32_t wave) {
    return M().GetMaterialDungeonDataInfo(stage, wave);
  }
  Group GetMonstersId(int32_t stage, int32_t wave, int32_t index) {
    return Results(M().GetMonstersId(stage, wave, index));
  }
  // This form reads the entry's own Monsters and Weights. It passes file row 0 and a table name
  // without a difficulty number to GroupOfRow, whereas the form by stage and wave goes through the
  // plan.
  Group GetMonstersIdOf(const WaveDataInfo& row, int32_t index) {
    return Results(MaterialDungeonWaves::GetMonstersId(row, index));
  }
  Event GetSpecialEvents(int32_t stage, int32_t wave, int32_t time) {
    return Results(M().GetSpecialEvents(stage, wave, time));
  }
  Ids GetDropBombs(int32_t stage, int32_t wave) { return Results(M().GetDropBombs(stage, wave)); }
  Ids GetDropAgentias(int32_t stage, int32_t wave) { return Results(M().GetDropAgentias(stage, wave)); }
};

// ---- The dungeon list and the gold dungeon --------------------------------------------
struct DungeonListScript {
  // This and the next two getters take no argument, because base and difficulty are added
  // natively: at difficulty 2 they read rows 102, 202 and 302.
  Stage_Level_stagedungeon* GetGoldDungeonRoomId() { return Stage().Dungeons().GetGoldDungeonRoomId(); }
  Stage_Level_stagedungeon* GetMaterialDungeonRoomId() { return Stage().Dungeons().GetMaterialDungeonRoomId(); }
  Stage_Level_stagedungeon* GetCrystalDungeonRoomId() { return Stage().Dungeons().GetCrystalDungeonRoomId(); }
  // Does not look at the run's difficulty, so a script can read the row of another one, such as
  // 304 for the crystal dungeon at difficulty 4.
  Stage_Level_stagedungeon* GetBeanById(int32_t id) {
    return Stage().Registry().Stage_Level_stagedungeonModel()->GetBeanById(id);
  }
};

struct GoldDungeonScript {
  Stage_Level_GoldDungeon* GetInfo() { return Stage().Dungeons().GetInfo(); }
  // Takes a pointer where the wave faces take a reference, so the result of GetInfo can be passed
  // on even when it is null; DungeonList then answers an empty group.
  Group GetMonstersId(const Stage_Level_GoldDungeon* row, int32_t index) {
    return Results(Stage().Dungeons().GetMonstersId(row, index));
  }
  Stage_Level_GoldDungeon* GetBeanById(int32_t id) {
    return Stage().Registry().Stage_Level_GoldDungeonModel()->GetBeanById(id);
  }
};

// ---- The parkour tables -----------------------------------------------------------------
struct ParkourRoomsScript {
  ParkourRooms& M() const { return Stage().Parkour(); }
  void InitParkour(bool isForce) { M().InitParkour(isForce); }
  // (room) at the run's difficulty, or (stage, room).
  ParkourDataInfo* GetParkourDataInfo(int32_t first, OptInt room) {
    // With one number the room is looked up at the run's difficulty: (4) is room 4 there, (2, 4)
    // is room 4 of difficulty 2.
    return room.value ? M().GetParkourDataInfo(first, *room.value) : M().GetParkourDataInfo(first);
  }
  Group GetMonstersId(int32_t stage, int32_t room, int32_t index) {
    return Results(M().GetMonstersId(stage, room, index));
  }
  // Wants a ParkourDataInfo, the type that GetParkourDataInfo hands out, though the group is
  // worked out from the wave columns it inherits.
  Group GetMonstersIdOf(const ParkourDataInfo& row, int32_t index) {
    return Results(ParkourRooms::GetMonstersId(row, index));
  }
  Event GetSpecialEvents(int32_t stage, int32_t wave, int32_t time) {
    return Results(M().GetSpecialEvents(stage, wave, time));
  }
  Ids GetDropBombs(int32_t stage, int32_t wave) { return Results(M().GetDropBombs(stage, wave)); }
  Ids GetDropAgentias(int32_t stage, int32_t wave) { return Results(M().GetDropAgentias(stage, wave)); }
  // One less than the Count of the room list, and 0 with a log entry for an unknown stage.
  int32_t GetSurvivorTotalWave(int32_t stage) { return M().GetSurvivorTotalWave(stage); }
};

struct ParkourSettingsScript {
  // Adds 100 to the run's difficulty; GetBeanById below expects that sum from the script.
  Stage_Level_stageparkour* GetInfo() { return Stage().Parkour().GetInfo(); }
  Stage_Level_stageparkour* GetBeanById(int32_t id) {
    return Stage().Registry().Stage_Level_stageparkourModel()->GetBeanById(id);
  }
};

struct ParkourMapScript {
  // Layouts are found by their own id, independent of difficulty and of InitParkour, because
  // GetMap reads the registry.
  Parkour_Random_Map* GetBeanById(int32_t id) { return Stage().Parkour().GetMap(id); }
};

struct ParkourWaveScript {
  // Gives the raw row, with its spawn events still as text. The parsed form, GetSpawnEvents, is
  // not offered to scripts.
  Parkour_Random_Wave* GetBeanById(int32_t id) { return Stage().Parkour().GetWave(id); }
};

template <class T>
T* Face() {
  // A function-local static makes one object per face type, built at the first call and kept until
  // the program ends, so the pointer stays good for the script and nobody has to delete it. The
  // faces have no fields, so sharing one object mixes no state.
  static T face;
  return &face;
}

// These getters give Static below a plain function with a return type of its own for each table. A
// new face needs a struct, a getter here, a Class registration and a Static entry.
ChapterListScript* ChapterListFace() { return Face<ChapterListScript>(); }
ChapterLevelsScript* ChapterLevelsFace() { return Face<ChapterLevelsScript>(); }
ActivityListScript* ActivityListFace() { return Face<ActivityListScript>(); }
ActivityLayersScript* ActivityLayersFace() { return Face<ActivityLayersScript>(); }
SecretWorldScript* SecretWorldFace() { return Face<SecretWorldScript>(); }
ChallengeScript* ChallengeFace() { return Face<ChallengeScript>(); }
DifficultyScript* DifficultyFace() { return Face<DifficultyScript>(); }
SurvivorWavesScript* SurvivorWavesFace() { return Face<SurvivorWavesScript>(); }
CrystalWavesScript* CrystalWavesFace() { return Face<CrystalWavesScript>(); }
MaterialWavesScript* MaterialWavesFace() { return Face<MaterialWavesScript>(); }
DungeonListScript* DungeonListFace() { return Face<DungeonListScript>(); }
GoldDungeonScript* GoldDungeonFace() { return Face<GoldDungeonScript>(); }
ParkourRoomsScript* ParkourRoomsFace() { return Face<ParkourRoomsScript>(); }
ParkourSettingsScript* ParkourSettingsFace() { return Face<ParkourSettingsScript>(); }
ParkourMapScript* ParkourMapFace() { return Face<ParkourMapScript>(); }
ParkourWaveScript* ParkourWaveFace() { return Face<ParkourWaveScript>(); }

// Every column of a row as a read-only field of its name.
template <class Row>
struct ColumnFields {
  // A reference, so the fields land in the caller's builder and not in a copy; the builder must
  // live until ForEachColumn is done.
  engine::LuaClassBuilder<Row>& builder;
  template <class C, class M>
  void operator()(const char* name, M C::*member) const {
    // Adding const to the member's type is what marks the column as read-only; M itself may be any
    // type the binding can carry. The name becomes the field name scripts use.
    builder.Field(name, static_cast<const M C::*>(member));
  }
};

template <class Row>
void BindRow(const std::string& name) {
  // Needs to be a named variable, since ColumnFields holds a non-const reference and cannot bind
  // to a temporary.
  auto builder = engine::LuaBinding::Class<Row>(name);
  // The row type supplies its own columns, so a column added to its ForEachColumn reaches scripts
  // without a change here.
  Row::ForEachColumn(ColumnFields<Row>{builder});
}

// The wave entries' columns, read-only.
void BindWaveEntries() {
  using W = WaveDataInfo;
  // Listed by hand, so a field added to WaveDataInfo stays unknown to scripts until it gets a line
  // here. DropBombs and DropAgentias are the texts of the columns; the id lists come from the
  // methods GetDropBombs and GetDropAgentias. The casts add const, as in ColumnFields.
  engine::LuaBinding::Class<W>("WaveDataInfo")
      .Field("ID", static_cast<const int32_t W::*>(&W::ID))
      .Field("Duration", static_cast<const int32_t W::*>(&W::Duration))
      .Field("MonsterCount", static_cast<const int32_t W::*>(&W::MonsterCount))
      .Field("InitMonsterCount", static_cast<const int32_t W::*>(&W::InitMonsterCount))
      .Field("SpawnCountIn5s", static_cast<const int32_t W::*>(&W::SpawnCountIn5s))
      .Field("MaxSpawnCountPerSecond", static_cast<const int32_t W::*>(&W::MaxSpawnCountPerSecond))
      .Field("BossID", static_cast<const int32_t W::*>(&W::BossID))
      .Field("DropHpMax", static_cast<const int32_t W::*>(&W::DropHpMax))
      .Field("DropBombMax", static_cast<const int32_t W::*>(&W::DropBombMax))
      .Field("DropAgentiaMax", static_cast<const int32_t W::*>(&W::DropAgentiaMax))
      .Field("DropBombs", static_cast<const std::string W::*>(&W::DropBombs))
      .Field("DropAgentias", static_cast<const std::string W::*>(&W::DropAgentias))
      .Field("SupplyDepot", static_cast<const int32_t W::*>(&W::SupplyDepot))
      .Field("Monsters", static_cast<const Texts W::*>(&W::Monsters))
      .Field("Weights", static_cast<const Texts W::*>(&W::Weights))
      .Field("Attributes", static_cast<const Texts W::*>(&W::Attributes))
      .Field("MapAttributes", static_cast<const Texts W::*>(&W::MapAttributes))
      .Field("SpecialEvents", static_cast<const Texts W::*>(&W::SpecialEvents));
  using P = ParkourDataInfo;
  // Base makes the wave fields available on rooms, so just the parkour fields follow. The wave
  // class is registered right above, ahead of the class that names it as its base. SpawnEvents
  // here is the room's own text list, apart from the shared event sets.
  engine::LuaBinding::Class<P>("ParkourDataInfo")
      .Base<W>()
      .Field("MonsterDis", static_cast<const int32_t P::*>(&P::MonsterDis))
      .Field("RoomXml", static_cast<const std::string P::*>(&P::RoomXml))
      .Field("RoomType", static_cast<const int32_t P::*>(&P::RoomType))
      .Field("SpawnEvents", static_cast<const Texts P::*>(&P::SpawnEvents));
}

}  // namespace

void RegisterStageLuaBindings() {
  // Makes repeated calls harmless: the first one binds, later ones return at once. The flag is set
  // before the work, so a call made while binding is under way returns too.
  static bool registered = false;
  if (registered) return;
  registered = true;
  using engine::LuaBinding;

  // The row classes are bound before the faces whose methods return them. The text is the class
  // name on the script side and is independent of the C++ type, so renaming the type does not
  // rename it for scripts.
  BindRow<Stage_Level_stagechapter>("Stage_Level_stagechapter");
  BindRow<Stage_Level_chapter1>("Stage_Level_chapter1");
  BindRow<Stage_Level_activity>("Stage_Level_activity");
  BindRow<Stage_Level_activitylevel>("Stage_Level_activitylevel");
  BindRow<Stage_SecretWorld>("Stage_SecretWorld");
  BindRow<Stage_Challenge>("Stage_Challenge");
  BindRow<Paid_DDA>("Paid_DDA");
  BindRow<Stage_Level_stagedungeon>("Stage_Level_stagedungeon");
  BindRow<Stage_Level_GoldDungeon>("Stage_Level_GoldDungeon");
  BindRow<Stage_Level_stageparkour>("Stage_Level_stageparkour");
  BindRow<Parkour_Random_Map>("Parkour_Random_Map");
  BindRow<Parkour_Random_Wave>("Parkour_Random_Wave");
  // Completes the data types; from here on mainly faces are bound, along with two helper classes
  // their methods hand out.
  BindWaveEntries();

  using S = ChapterListScript;
  // The face stands in under the name of the generated model, so scripts do not see that they talk
  // to ChapterListScript. Methods with an OptInt are bound once, as the face sorts out their short
  // and long forms itself.
  LuaBinding::Class<S>("Stage_Level_stagechapterModel")
      .Method("Init", &S::Init)
      .Method("GetBeanByChapter", &S::GetBeanByChapter)
      .Method("GetBeanById", &S::GetBeanById)
      .Method("GetCurrentStageLevel", &S::GetCurrentStageLevel)
      .Method("GetMaxChapter", &S::GetMaxChapter)
      .Method("GetMaxChapter_Hero", &S::GetMaxChapter_Hero)
      .Method("GetCurrentMaxLevel", &S::GetCurrentMaxLevel)
      .Method("GetAllMaxLevel", &S::GetAllMaxLevel)
      .Method("GetStartLevel", &S::GetStartLevel)
      .Method("IsMaxLevel", &S::IsMaxLevel)
      .Method("GetChapterFullName", &S::GetChapterFullName)
      .Method("GetChapterColor", &S::GetChapterColor)
      .Method("GetEasyModeByChapter", &S::GetEasyModeByChapter)
      .Method("GetPetEnergyByChapter", &S::GetPetEnergyByChapter)
      .Method("GetTiledID", &S::GetTiledID)
      .Method("GetHereMode", &S::GetHereMode)
      .Method("GetStageLevelAttributes", &S::GetStageLevelAttributes)
      .Method("GetStageLevelMapAttributes", &S::GetStageLevelMapAttributes)
      .Method("GetStageLevelStandardDefence", &S::GetStageLevelStandardDefence)
      .Method("GetStageLevelTmxIds", &S::GetStageLevelTmxIds)
      .Method("GetGoldDropPercent", &S::GetGoldDropPercent)
      .Method("GetStartTmx", &S::GetStartTmx)
      .Method("GetMonsterDropID", &S::GetMonsterDropID)
      .Method("GetBossDropID", &S::GetBossDropID)
      .Method("GetEquipDropID", &S::GetEquipDropID)
      .Method("GetEquipDropRate", &S::GetEquipDropRate)
      .Method("GetScoreRate", &S::GetScoreRate)
      .Method("GetGoldRate", &S::GetGoldRate)
      .Method("GetEquipExpDrop", &S::GetEquipExpDrop)
      .Method("GetRoleExpDrop", &S::GetRoleExpDrop)
      .Method("GetTalentExpDrop", &S::GetTalentExpDrop)
      .Method("GetStyleString", &S::GetStyleString)
      .Method("GetStyleID", &S::GetStyleID)
      .Method("GetExp", &S::GetExp)
      .Method("IsSoldierDrop", &S::IsSoldierDrop)
      .Method("is_wave_room", &S::is_wave_room)
      .Method("is_vampire_model", &S::is_vampire_model)
      .Method("is_survivor_room", &S::is_survivor_room)
      .Method("waveroom_get_monsterwave", &S::waveroom_get_monsterwave)
      .Method("waveroom_get_monsterwave_time", &S::waveroom_get_monsterwave_time)
      .Method("waveroom_get_bosswave", &S::waveroom_get_bosswave)
      .Method("waveroom_get_bosswave_time", &S::waveroom_get_bosswave_time);

  using L = ChapterLevelsScript;
  // One face under the name of chapter 1 serves the other stages too: its methods take the stage
  // as an argument.
  LuaBinding::Class<L>("Stage_Level_chapter1Model")
      .Method("Init", &L::Init)
      .Method("GetStageLevel", &L::GetStageLevel)
      .Method("GetStageLevel_Attributes", &L::GetStageLevel_Attributes)
      .Method("GetStageLevel_MapAttributes", &L::GetStageLevel_MapAttributes)
      .Method("GetStageLevel_Defence", &L::GetStageLevel_Defence)
      .Method("GetStageLevel_MaxLevel", &L::GetStageLevel_MaxLevel)
      .Method("IsMaxLevel", &L::IsMaxLevel)
      .Method("GetStageLevel_RoomIds", &L::GetStageLevel_RoomIds)
      .Method("GetMaxStage", &L::GetMaxStage)
      .Method("GetChapterHpMax", &L::GetChapterHpMax)
      .Method("GetBeanById", &L::GetBeanById);
  using D = ChapterLevels::Stage_LevelData;
  // Needed because GetStageLevel returns this type. Here the native class is bound directly, with
  // no face between, so its methods are called on the game's own data.
  LuaBinding::Class<D>("Stage_LevelData")
      .Field("Stage", static_cast<const int32_t D::*>(&D::Stage))
      .Field("Count", static_cast<const int32_t D::*>(&D::Count))
      .Method("GetAttributes", &D::GetAttributes)
      .Method("GetMapAttributes", &D::GetMapAttributes)
      .Method("GetDefence", &D::GetDefence)
      .Method("GetRoomIds", &D::GetRoomIds);

  using A = ActivityListScript;
  LuaBinding::Class<A>("Stage_Level_activityModel")
      .Method("Init", &A::Init)
      .Method("GetDifficults", &A::GetDifficults)
      .Method("GetChallengeList", &A::GetChallengeList)
      .Method("GetBeanById", &A::GetBeanById)
      .Method("Unlock", &A::Unlock)
      .Method("GetMode", &A::GetMode);
  using T = ActivityList::ActivityTypeData;
  // The element type of the list from GetDifficults. mIds is bound as a const field, so scripts
  // read the ids but cannot assign them.
  LuaBinding::Class<T>("ActivityTypeData")
      .Field("index", static_cast<const int32_t T::*>(&T::index))
      .Field("type", static_cast<const int32_t T::*>(&T::type))
      .Field("mIds", static_cast<const std::vector<int32_t> T::*>(&T::mIds))
      .Method("GetData", &T::GetData)
      .Method("GetCount", &T::GetCount);
  using Y = ActivityLayersScript;
  // GetMaxLayer is bound once for both forms; its argument is an OptInt.
  LuaBinding::Class<Y>("Stage_Level_activitylevelModel")
      .Method("Init", &Y::Init)
      .Method("GetMaxLayer", &Y::GetMaxLayer)
      .Method("GetBeanById", &Y::GetBeanById);

  LuaBinding::Class<SecretWorldScript>("Stage_SecretWorldModel")
      .Method("GetInfo", &SecretWorldScript::GetInfo)
      .Method("GetBeanById", &SecretWorldScript::GetBeanById);
  LuaBinding::Class<ChallengeScript>("Stage_ChallengeModel").Method("GetBeanById", &ChallengeScript::GetBeanById);
  LuaBinding::Class<DifficultyScript>("Paid_DDAModel").Method("GetBeanById", &DifficultyScript::GetBeanById);

  using V = SurvivorWavesScript;
  // GetMonstersId needs Overloads, as its first argument may be an entry or a number, which an
  // OptInt cannot express: (row, index) or (stage, wave, index). The plus turns each lambda into a
  // plain function pointer, which works because none of them captures anything.
  LuaBinding::Class<V>("Stage_Level_Survivor1Model")
      .Method("InitSurvivor", &V::InitSurvivor)
      .Method("GetSurvivorDataInfo", &V::GetSurvivorDataInfo)
      .Method("GetSurvivorTotalWave", &V::GetSurvivorTotalWave)
      .Overloads(
          "GetMonstersId", +[](V& v, const WaveDataInfo& row, int32_t index) { return v.GetMonstersIdOf(row, index); },
          +[](V& v, int32_t stage, int32_t wave, int32_t index) { return v.GetMonstersId(stage, wave, index); })
      .Method("GetSpecialEvents", &V::GetSpecialEvents)
      .Method("GetDropBombs", &V::GetDropBombs)
      .Method("GetDropAgentias", &V::GetDropAgentias);
  using C = CrystalWavesScript;
  // GetMonstersId has a single form here, by stage, wave and index, since CrystalDungeonWaves has
  // no version that takes an entry.
  LuaBinding::Class<C>("Stage_Level_CrystalDungeon1Model")
      .Method("InitCrystalDungeon", &C::InitCrystalDungeon)
      .Method("GetCrystalDungeonDataInfo", &C::GetCrystalDungeonDataInfo)
      .Method("GetSurvivorTotalWave", &C::GetSurvivorTotalWave)
      .Method("GetMonstersId", &C::GetMonstersId)
      .Method("GetSpecialEvents", &C::GetSpecialEvents)
      .Method("GetDropBombs", &C::GetDropBombs)
      .Method("GetDropAgentias", &C::GetDropAgentias);
  using M = MaterialWavesScript;
  // Both forms of GetMonstersId are offered, as for the survivor waves. There is no
  // GetSurvivorTotalWave, because the material class does not have one.
  LuaBinding::Class<M>("Stage_Level_MaterialDungeon1Model")
      .Method("InitMaterialDungeon", &M::InitMaterialDungeon)
      .Method("GetMaterialDungeonDataInfo", &M::GetMaterialDungeonDataInfo)
      .Overloads(
          "GetMonstersId", +[](M& m, const WaveDataInfo& row, int32_t index) { return m.GetMonstersIdOf(row, index); },
          +[](M& m, int32_t stage, int32_t wave, int32_t index) { return m.GetMonstersId(stage, wave, index); })
      .Method("GetSpecialEvents", &M::GetSpecialEvents)
      .Method("GetDropBombs", &M::GetDropBombs)
      .Method("GetDropAgentias", &M::GetDropAgentias);
  using G = DungeonListScript;
  LuaBinding::Class<G>("Stage_Level_stagedungeonModel")
      .Method("GetGoldDungeonRoomId", &G::GetGoldDungeonRoomId)
      .Method("GetMaterialDungeonRoomId", &G::GetMaterialDungeonRoomId)
      .Method("GetCrystalDungeonRoomId", &G::GetCrystalDungeonRoomId)
      .Method("GetBeanById", &G::GetBeanById);
  using O = GoldDungeonScript;
  // The gold dungeon has no plan to build, hence no Init: a script takes the row from GetInfo and
  // passes it to GetMonstersId with a group index.
  LuaBinding::Class<O>("Stage_Level_GoldDungeonModel")
      .Method("GetInfo", &O::GetInfo)
      .Method("GetMonstersId", &O::GetMonstersId)
      .Method("GetBeanById", &O::GetBeanById);
  using R = ParkourRoomsScript;
  // Serves the three difficulties, not just the first table in its name. The entry form of
  // GetMonstersId is tied to ParkourDataInfo, while the other two wave faces take a WaveDataInfo.
  LuaBinding::Class<R>("Stage_Level_Parkour1Model")
      .Method("InitParkour", &R::InitParkour)
      .Method("GetParkourDataInfo", &R::GetParkourDataInfo)
      .Overloads(
          "GetMonstersId",
          +[](R& r, const ParkourDataInfo& row, int32_t index) { return r.GetMonstersIdOf(row, index); },
          +[](R& r, int32_t stage, int32_t room, int32_t index) { return r.GetMonstersId(stage, room, index); })
      .Method("GetSpecialEvents", &R::GetSpecialEvents)
      .Method("GetDropBombs", &R::GetDropBombs)
      .Method("GetDropAgentias", &R::GetDropAgentias)
      .Method("GetSurvivorTotalWave", &R::GetSurvivorTotalWave);
  LuaBinding::Class<ParkourSettingsScript>("Stage_Level_stageparkourModel")
      .Method("GetInfo", &ParkourSettingsScript::GetInfo)
      .Method("GetBeanById", &ParkourSettingsScript::GetBeanById);
  LuaBinding::Class<ParkourMapScript>("Parkour_Random_MapModel").Method("GetBeanById", &ParkourMapScript::GetBeanById);
  LuaBinding::Class<ParkourWaveScript>("Parkour_Random_WaveModel")
      .Method("GetBeanById", &ParkourWaveScript::GetBeanById);

  // Comes last, when the classes of the faces are bound. The entry names are what scripts write,
  // and they are not uniform: some end in "Model" and some do not, and "Stage_Challenge" leads to
  // the class bound as "Stage_ChallengeModel". Changing one breaks the scripts that use it. The
  // getters are passed as functions and are not called here.
  LuaBinding::Class<LocalModelManager>("LocalModelManager")
      .Static("Stage_Level_stagechapter", &ChapterListFace)
      .Static("Stage_Level_chapter1", &ChapterLevelsFace)
      .Static("Stage_Level_activity", &ActivityListFace)
      .Static("Stage_Level_activitylevel", &ActivityLayersFace)
      .Static("Stage_SecretWorldModel", &SecretWorldFace)
      .Static("Stage_Challenge", &ChallengeFace)
      .Static("Paid_DDA", &DifficultyFace)
      .Static("Stage_Level_Survivor1Model", &SurvivorWavesFace)
      .Static("Stage_Level_CrystalDungeon1Model", &CrystalWavesFace)
      .Static("Stage_Level_MaterialDungeon1Model", &MaterialWavesFace)
      .Static("Stage_Level_stagedungeonModel", &DungeonListFace)
      .Static("Stage_Level_GoldDungeonModel", &GoldDungeonFace)
      .Static("Stage_Level_Parkour1Model", &ParkourRoomsFace)
      .Static("Stage_Level_stageparkourModel", &ParkourSettingsFace)
      .Static("Parkour_Random_MapModel", &ParkourMapFace)
      .Static("Parkour_Random_WaveModel", &ParkourWaveFace);
}

namespace {
// The variable exists for the side effect of its initialiser, which runs during static
// initialisation and leaves the lambda with ScriptBindings under the name "StageTables". Nothing
// is bound at that moment; the binding happens when the lambda is called.
const bool kStageBindings = ScriptBindings::Add("StageTables", [] { RegisterStageLuaBindings(); });
}  // namespace
