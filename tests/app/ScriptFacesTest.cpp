// The scripts' faces in the running game: every name a face declares is
// bound; scripts run in the game's own script state drive the live hero,
// a live monster, the save model and the battle's attribute sets, and the
// effects and answers are checked on the C++ objects; bad calls from a
// script fail with a script error naming the operation, and the game goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "battle/GameModeBase.h"
#include "battle/GameModeGold1.h"
#include "battle/GameModeLevel.h"
#include "battle/HoldManager.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomControlBase.h"
#include "entities/BuffCtrlBase.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "entities/EntityMonsterBase.h"
#include "entities/SelfAttributeData.h"
#include "entity_view/ShowHeroAttr.h"
#include "framework/compression/ZipUtility.h"
#include "framework/crypto/NetEncrypt.h"
#include "framework/data/GameConfig.h"
#include "framework/data/LanguageManager.h"
#include "framework/data/SpriteManager.h"
#include "framework/files/FileUtils.h"
#include "framework/links/SdkManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/resources/CommonTextAsset.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/startup/LuaClient.h"
#include "framework/startup/ScriptBindings.h"
#include "framework/startup/StartLauncher.h"
#include "maps/MapCreator.h"
#include "platform/core/FileIO.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/script/LuaState.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PointerEventData.h"
#include "platform/widgets/RectTransform.h"
#include "save/LocalSave.h"
#include "save/cards/CardData.h"
#include "save/equip/EquipData.h"
#include "save/net/HTTPFileWeb.h"
#include "save/net/HTTPIEnumerator.h"
#include "save/net/NetManager.h"
#include "save/netwindows/NetWindows.h"
#include "save/parts/UserInfo.h"
#include "save/snapshot/BattleInBase.h"
#include "screens/hub/UnlockStageUICtrl.h"
#include "side_modes/SurvivorModeBase.h"
#include "stage_tables/StageTables.h"
#include "tables/Character_Char.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/LocalModels.h"
#include "tables/generated/Soldier_soldierModel.h"
#include "ui/ProgressAniManager.h"
#include "ui/ScrollCircle.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/ContentSizeFitterTool.h"
#include "ui/widgets/ScrollRectBase.h"
#include "ui/widgets/UIEnterEffect.h"
#include "ui/window/TipsManager.h"
#include "ui/window/TipsUIManager.h"
#include "ui/window/WindowMediator.h"
#include "ui/window/WindowProxies.h"
#include "ui/window/WindowUI.h"

namespace {

// Builds the text that Lua's table.concat(list, ',') gives for the same integers, so a script's
// list can be compared as one string. The separator is empty while s is still empty, which avoids
// a leading comma: {5, 7, 9} gives "5,7,9", and an empty list gives "".
std::string Join(const std::vector<int32_t>& list) {
  std::string s;
  for (int32_t v : list) s += (s.empty() ? "" : ",") + std::to_string(v);
  return s;
}

// Uses the same three-decimal layout as the scripts' string.format('%.3f,%.3f,%.3f'), so positions
// are compared as text after the same rounding: {1, 0, 2} gives "1.000,0.000,2.000". Changing the
// precision here means changing it in the scripts that are compared with it.
std::string Point(engine::Vector3 p) { return fmt::format("{:.3f},{:.3f},{:.3f}", p.x, p.y, p.z); }

// One headless game for the suite, in its first room with its hero and the
// room's monsters.
class ScriptFacesTest : public ::testing::Test {
 protected:
  // googletest runs this once before the suite's first test, so the tests share one running game.
  // What one test changes in the hero, the save or the settings is still there for the next one,
  // which is why many tests below remember values and put them back.
  static void SetUpTestSuite() {
    engine::Log::SetConsole(false);
    // A folder of this process's own: the suite's tests may run side by side.
    data_ = std::filesystem::temp_directory_path() / ("roomfall-script-faces-test-" + std::to_string(::getpid()));
    // Process ids are reused, so a folder left by an earlier run may carry the same name. Removing
    // it first makes the game start without an old save.
    std::filesystem::remove_all(data_);
    // The seed is passed explicitly rather than left to a default, and the data folder is the
    // temporary one. TheFileLayerFromAScript checks that the game took that folder over as its
    // own.
    auto parsed = app::ParseOptions({"--headless", "--autopilot", "--seed", "1", "--content",
                                     ROOMFALL_RUNTIME_CONTENT_DIR, "--data-dir", data_.string()});
    // A failing ASSERT returns from this function alone and does not skip the tests. game_ can
    // therefore still be null when a test starts, and SetUp checks for that first.
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    game_ = std::make_unique<app::GameApp>(parsed.options);
    ASSERT_TRUE(game_->StartHeadless());
    // The auto-pilot walks the hero into the first room with monsters.
    for (int frame = 0; frame < 6000 && (Hero() == nullptr || Monsters().empty()); ++frame) game_->StepHeadless();
  }
  // The game is stopped and destroyed before the folder it works in is removed. The null test
  // covers a setup that failed before the game was made. Console logging, switched off in the
  // setup, comes back at the end.
  static void TearDownTestSuite() {
    if (game_) game_->Stop();
    game_.reset();
    std::filesystem::remove_all(data_);
    engine::Log::SetConsole(true);
  }
  // Runs before each test on a new fixture object, so the state pointer and the script globals m,
  // h and mgr are set again each time. That matters because earlier tests step frames and one of
  // them destroys a monster: a global left over from then might name an entity that is gone.
  void SetUp() override {
    ASSERT_NE(game_, nullptr);
    ASSERT_NE(Hero(), nullptr) << "the run has no hero";
    ASSERT_NE(Registry(), nullptr) << "the run has no entity registry";
    ASSERT_FALSE(Monsters().empty()) << "the room has no monsters";
    lua = LuaClient::GetMainState();
    ASSERT_NE(lua, nullptr);
    // The tests fetch Monsters().front() again as their C++ pointer and rely on it being the same
    // monster as m. That holds because no frame is stepped between this line and the start of the
    // test body.
    Global("m", Monsters().front());
    // The helper __answer passes the global answer through tostring, so nil reads "nil" and a
    // boolean "true" or "false". Whole numbers print without a fraction, even when they come from
    // a float: the cases below expect "90" and "5", not "90.0" and "5.0".
    Run(R"(
      mgr = EntityManager.Current()
      h = mgr.Self
      function __answer() return tostring(answer) end
    )");
  }

  // Answers null while there is no hero object or while that object lacks the component. The loop
  // in the suite setup depends on this, since it asks after every frame from before the hero
  // exists.
  static EntityHero* Hero() {
    engine::GameObject* self = GameLogic::Self();
    return self != nullptr ? self->GetComponent<EntityHero>() : nullptr;
  }
  // Looks the registry up by the name of its scene object, so renaming that object makes SetUp
  // fail even if the component still exists. Null means that either the object or the component
  // was not found.
  static EntityManager* Registry() {
    engine::GameObject* o = engine::GameObject::Find("EntityManager");
    return o != nullptr ? o->GetComponent<EntityManager>() : nullptr;
  }
  // Answers the living monsters. With an enemy count of zero the scene is not searched at all;
  // otherwise dead monsters still found in the scene are left out. The pointers are plain and own
  // nothing, so after stepping frames or destroying an entity it is better to ask again than to
  // keep an old list.
  static std::vector<EntityBase*> Monsters() {
    std::vector<EntityBase*> list;
    if (GameLogic::EnemyCount() == 0) return list;
    for (EntityMonsterBase* monster : engine::FindObjectsOfType<EntityMonsterBase>())
      if (!monster->GetIsDead()) list.push_back(monster);
    return list;
  }
  // Hands the script the monster as an entity.
  void Global(const char* name, EntityBase* e) {
    // Push leaves one value on the Lua stack and lua_setglobal takes it off again, so the stack is
    // as deep after the call as before. The static type EntityBase* chooses the handle the script
    // gets, even though the object is a more derived monster.
    engine::LuaValue<EntityBase*>::Push(lua->L(), e);
    lua_setglobal(lua->L(), name);
  }

  // For scripts that are expected to succeed. The ASSERT leaves Run but not the calling test, so
  // after a failing script the test is marked as failed and still carries on with its next line.
  // Scripts that should fail go through lua->DoString directly.
  void Run(const std::string& code) {
    auto result = lua->DoString(code);
    ASSERT_TRUE(result.ok()) << result.error << "\n" << result.traceback;
  }
  // Runs `code` and answers the script's global `answer` as text.
  std::string Answer(const std::string& code) {
    answer_ = "answer = nil\n" + code;
    auto result = lua->DoString(answer_);
    EXPECT_TRUE(result.ok()) << code << ": " << result.error;
    // The call gives an optional text; "?" stands in when calling __answer itself yields nothing,
    // so the caller still gets a string to compare.
    return lua->Call<std::string>("__answer").value_or("?");
  }

  // A case: the script, and the C++ check of what it did (given the answer).
  struct Case {
    // Names the case in the failure trace, since the expectations themselves sit in a lambda
    // shared by no other case and would otherwise show just their source position.
    const char* what;
    std::string code;
    // Called straight after the script with the answer as text, and with no frame stepped in
    // between. Checks can therefore compare the script's reading with a C++ reading of the same
    // live object without the game having moved on.
    std::function<void(const std::string& answer)> check;
  };
  void RunCases(const std::vector<Case>& cases) {
    // Cases run in list order and share state, so a later one may build on an earlier one: the
    // save test sets gold to 1234 and the next case expects 1334. The whole list is built before
    // the first script runs, so a capture such as before = value holds the value from before all
    // the cases, not from just before its own.
    for (const Case& c : cases) {
      // Adds the case's name to each failure reported while it runs, including failures inside
      // Answer and inside the check.
      SCOPED_TRACE(c.what);
      const std::string answer = Answer(c.code);
      c.check(answer);
    }
  }

  // Borrowed from the running game, which owns it; the fixture never closes it. Globals that a
  // test leaves in it stay visible to later tests.
  engine::LuaState* lua = nullptr;
  std::string answer_;
  // Static so that it outlives the fixture objects, which googletest makes anew for each test. The
  // inline definition spares a separate one outside the class.
  static inline std::unique_ptr<app::GameApp> game_;
  static inline std::filesystem::path data_;
};

TEST_F(ScriptFacesTest, EveryNameOfEveryFaceIsBound) {
  // Collects one line per face so that a failure prints the full state at once, instead of
  // stopping at the first face with a gap.
  std::ostringstream table;
  bool missing = false;
  for (const auto& [className, names] : ScriptBindings::Faces()) {
    const auto unbound = ScriptBindings::Unbound(className);
    table << className << ": " << names.size() - unbound.size() << " of " << names.size() << " bound";
    // The first missing name brings the heading and later ones a comma. A face with ten names of
    // which a and b are unbound reads "8 of 10 bound; missing a, b".
    for (const std::string& name : unbound) table << (name == unbound.front() ? "; missing " : ", ") << name;
    table << "\n";
    missing = missing || !unbound.empty();
  }
  EXPECT_FALSE(missing) << table.str();
  // The loop above judges just the faces that are registered, so a face dropped from the registry
  // would go unnoticed there. These names pin some that have to exist.
  for (const char* face :
       {"EntityBase", "EntityHero", "LocalSave", "GameLogic", "SelfAttributeData", "FileUtils", "ZipUtility",
        "LocalModelManager", "Drop_DropModel", "Drop_Drop", "ButtonCtrl", "ProgressAniManager", "UIEnterEffect"})
    EXPECT_TRUE(ScriptBindings::Faces().contains(face)) << face;
  // The registry shows every table it holds, and every model the generic
  // model's operations.
  const auto& registry = ScriptBindings::Faces().at("LocalModelManager");
  // Samples of the names the registry's face has to list: its own operations and a few of its
  // tables. The check is on the declared list; whether the names are bound was settled by the loop
  // above.
  for (const char* name : {"Instance", "InitializeAll", "Config_config", "Stage_Level_chapter41", "Skill_slotin",
                           "Stage_SecretWorldModel"})
    EXPECT_NE(std::find(registry.begin(), registry.end(), name), registry.end()) << name;
  const auto& model = ScriptBindings::Faces().at("Room_colorstyleModel");
  for (const char* name : {"GetBeanById", "GetAllBeans", "CleanAllList", "DoNothing", "CreateBean"})
    EXPECT_NE(std::find(model.begin(), model.end(), name), model.end()) << name;
}

// The cases call through the global m and check through e, two ways to the same monster. Several
// switches would change how the monster behaves in later tests, so park mode, findability, the
// thunder line, the invincible count and the elite flag are set back, as is the hero's super
// armor.
TEST_F(ScriptFacesTest, EntityOperationsAndFieldsActOnTheLiveMonster) {
  EntityBase* e = Monsters().front();
  EntityHero* hero = Hero();
  RunCases({
      {"SetElite", "m:SetElite(true); answer = m:IsElite()",
       [&](const std::string& a) {
         EXPECT_TRUE(e->IsElite());
         EXPECT_EQ(a, "true");
       }},
      {"SetFlying and GetFlying", "m:SetFlying(true); answer = m:GetFlying()",
       [&](const std::string& a) {
         // SetFlying is checked on bFlyStone, while GetFlying is compared with what C++ answers at
         // the same moment. The script must agree with GetFlying, whatever it derives its answer
         // from.
         EXPECT_TRUE(e->bFlyStone);
         EXPECT_EQ(a, e->GetFlying() ? "true" : "false");
       }},
      {"forever debuffs",
       "m:AddForeverDebuff(2049); m:AddForeverDebuff(2050); m:RemoveForeverDebuff(2049)\n"
       "answer = table.concat(m:GetForeverDebuffList(), ',')",
       [&](const std::string& a) {
         // Both ids go in and 2049 comes out again, so 2050 alone remains. This also needs the
         // list to have been empty before the case.
         EXPECT_EQ(Join(e->ForeverDebuffList), "2050");
         EXPECT_EQ(a, "2050");
       }},
      {"debuff list", "m:AddDebuff(7); answer = tostring(m:IsHaveDebuff()) .. ':' .. #m:GetDebuffList()",
       [&](const std::string& a) { EXPECT_EQ(a, "true:" + std::to_string(e->GetDebuffList().size())); }},
      {"switches", "m:SetParkModeEnable(true); m:SetHitWithoutBack(true); m:SetDisableGoodsCreate(true)",
       [&](const std::string&) {
         EXPECT_TRUE(e->GetParkModeEnable());
         EXPECT_TRUE(e->isHitWithoutBack);
         EXPECT_TRUE(e->_DisableGoodsCreate);
         // Park mode goes back at once, within the case, so the remaining cases and tests meet the
         // monster without it.
         e->SetParkModeEnable(false);
       }},
      {"SetEulerAngles takes a point", "m:SetEulerAngles({x = 0, y = 90, z = 0}); answer = m:eulerAngles().y",
       [&](const std::string& a) {
         EXPECT_FLOAT_EQ(e->eulerAngles().y, 90);
         EXPECT_EQ(a, "90");
       }},
      {"SetHPSlider keeps the script's bar", "m:SetHPSlider({tag = 'bar'})",
       [&](const std::string&) { EXPECT_TRUE(e->m_LuaHpSlider.valid()); }},
      {"skill list", "answer = table.concat(m:GetSkillList(), ',')",
       [&](const std::string& a) { EXPECT_EQ(a, Join(e->GetSkillList())); }},
      {"baby ground index counts up", "answer = m:GetBabyGroundIndex()",
       [&, before = e->mBabyGroundIndex](const std::string& a) {
         // before was taken when the case list was built, and the script's call is the one that
         // moves the index. The call answers the old value and then adds one: from 0 it answers
         // "0" and leaves 1.
         EXPECT_EQ(a, std::to_string(before));
         EXPECT_EQ(e->mBabyGroundIndex, before + 1);
       }},
      {"collider queries", "answer = string.format('%.3f:%s', m:GetColliderHeight(), tostring(m:GetTrigger()))",
       [&](const std::string& a) {
         EXPECT_EQ(a, fmt::format("{:.3f}:{}", e->GetColliderHeight(), e->GetTrigger() ? "true" : "false"));
       }},
      {"screen positions",
       "local p, q, r = m:GetLocalPosToLua(), m:GetLocalPosToLua({x = 1, y = 0, z = 2}), "
       "m:GetGameLogicLocalPosToLua()\n"
       "answer = string.format('%.3f,%.3f,%.3f|%.3f,%.3f,%.3f|%.3f,%.3f,%.3f', p.x, p.y, p.z, q.x, q.y, q.z, r.x, "
       "r.y, r.z)",
       [&](const std::string& a) {
         // Covers both forms of GetLocalPosToLua, without an argument and with a point, and then
         // the game-logic variant. The three points are joined by "|" in the order in which the
         // script formats them.
         EXPECT_EQ(a, Point(e->GetLocalPosToLua()) + "|" + Point(e->GetLocalPosToLua({1, 0, 2})) + "|" +
                          Point(e->GetGameLogicLocalPosToLua()));
         EXPECT_FLOAT_EQ(e->GetLocalPosToLua().z, 0);
       }},
      {"AIProperty", "answer = tostring(m:AIProperty() == nil)",
       [&](const std::string& a) { EXPECT_EQ(a, e->AIProperty() == nullptr ? "true" : "false"); }},
      {"hit direction",
       "answer = string.format('%.3f,%.3f,%.3f', m:GetHittedDirection().x, "
       "m:GetHittedDirection().y, m:GetHittedDirection().z)",
       [&](const std::string& a) { EXPECT_EQ(a, Point(e->GetHittedDirection())); }},
      {"fields read and write", "m.HPOffsetY = 42; m.mSuperArmor = 0; answer = m.ClassID .. ':' .. m.ClassName",
       [&](const std::string& a) {
         // HPOffsetY is a plain field written from the script as an integer and kept as a float,
         // hence the float comparison. ClassID and ClassName are read back in the same case.
         EXPECT_FLOAT_EQ(e->HPOffsetY, 42);
         EXPECT_EQ(a, std::to_string(e->ClassID) + ":" + e->ClassName);
       }},
      {"read-write properties", "m.IsFindable = false; m.HasThunderLine = true; m.DivideID = 'split-7'",
       [&](const std::string&) {
         // What looks like a field to the script is a getter and setter pair here: the assignment
         // to m.IsFindable shows in IsFindable(), and SetFindable puts it back. DivideID keeps the
         // value written.
         EXPECT_FALSE(e->IsFindable());
         EXPECT_TRUE(e->HasThunderLine());
         EXPECT_EQ(e->DivideID(), "split-7");
         e->SetFindable(true);
         e->SetHasThunderLine(false);
       }},
      {"the numbers",
       "local d = m.m_EntityData; d.InvincibleCount = d.InvincibleCount + 1; d.BulletSpeed = 1.5\n"
       "answer = d.CharID .. ':' .. d.CurrentHP .. ':' .. d.MaxHP",
       [&, invincible = e->m_EntityData->InvincibleCount](const std::string& a) {
         // The script reads, adds one and writes through the handle d, so the count changes on the
         // monster's own numbers and not on a copy. The count is put back below; an extra one
         // would otherwise stay on the monster for the rest of the suite.
         EXPECT_EQ(e->m_EntityData->InvincibleCount, invincible + 1);
         EXPECT_FLOAT_EQ(e->m_EntityData->BulletSpeed, 1.5f);
         EXPECT_EQ(a, std::to_string(e->m_EntityData->CharID) + ":" + std::to_string(e->m_EntityData->CurrentHP) + ":" +
                          std::to_string(e->m_EntityData->MaxHP));
         e->m_EntityData->InvincibleCount = invincible;
       }},
      {"the body view", "answer = tostring(m.m_Body:GetIsInCamera())",
       [&](const std::string& a) { EXPECT_EQ(a, e->GetIsInCamera() ? "true" : "false"); }},
      {"the target is an entity handle", "answer = tostring(m.m_HatredTarget ~= nil)",
       [&](const std::string& a) { EXPECT_EQ(a, e->m_HatredTarget() != nullptr ? "true" : "false"); }},
      {"the hero takes every entity operation", "h:SetSuperArmor(true); answer = h:GetSuperArmor()",
       [&](const std::string& a) {
         // SetSuperArmor is declared for entities, and here it is called on h, which has the
         // hero's own face. The case shows that the hero's handle answers the inherited operations
         // as well.
         EXPECT_TRUE(hero->GetSuperArmor());
         EXPECT_EQ(a, "true");
         hero->SetSuperArmor(false);
       }},
  });
  // Undoes the first case. It waits until after the list because the flag would otherwise change
  // in the middle of the other cases.
  e->SetElite(false);
}

// The parts an entity holds reach the scripts as handles through the
// entity; the portrait texture the entity made at its start as a table.
TEST_F(ScriptFacesTest, TheEntitysPartsAndPortraitReachTheScripts) {
  EntityBase* e = Monsters().front();
  EntityHero* hero = Hero();
  // The first case reads through the texture pointer on the C++ side, so a missing portrait has to
  // end the test here.
  ASSERT_NE(e->Texture, nullptr) << "a monster makes its portrait when it starts";
  ASSERT_NE(hero->Texture, nullptr) << "the hero makes its portrait when it starts";
  RunCases({
      {"the portrait texture",
       "local t = m.Texture\n"
       "answer = t.width .. ':' .. t.height .. ':' .. t.depth .. ':' .. t.filterMode .. ':' .. t.antiAliasing",
       [&](const std::string& a) {
         // Width, height, depth, filter mode and anti-aliasing in the order the script joins them.
         // The first four are fixed values; the last is taken from the texture itself and just has
         // to be at least 1.
         EXPECT_EQ(a, "256:256:24:1:" + std::to_string(e->Texture->antiAliasing));
         EXPECT_GE(e->Texture->antiAliasing, 1);
       }},
      {"the row", "answer = m.m_Data.CharID .. ':' .. m.m_Data.ModelID .. ':' .. #m.m_Data.Skills",
       [&](const std::string& a) {
         // An ASSERT inside a check leaves the lambda, not the test. It protects the pointer reads
         // that follow it, and the next case still runs.
         ASSERT_NE(e->m_Data, nullptr);
         EXPECT_EQ(a, std::to_string(e->m_Data->CharID) + ":" + e->m_Data->ModelID + ":" +
                          std::to_string(e->m_Data->Skills.size()));
       }},
      {"the controllers", "answer = #m.ctrlsList .. ':' .. m.ctrlsList[1]:TypeName()",
       [&](const std::string& a) {
         ASSERT_FALSE(e->Controllers().empty());
         // Lua counts from 1, so the script's ctrlsList[1] is Controllers()[0] here.
         EXPECT_EQ(a, std::to_string(e->Controllers().size()) + ":" + std::string(e->Controllers()[0]->TypeName()));
       }},
      {"the buff runner", "answer = tostring(m.buffCtrl:CheckBuffByID(2087)) .. ':' .. m.buffCtrl:TypeName()",
       [&](const std::string& a) {
         ASSERT_NE(e->BuffCtrl(), nullptr);
         EXPECT_EQ(a, std::string(e->BuffCtrl()->CheckBuffByID(2087) ? "true" : "false") + ":BuffCtrl");
       }},
      {"the hit colliders",
       "answer = string.format('%.3f:%s', m.mHitCtrl:GetColliderHeight(), tostring(m.mHitCtrl:entity() == m))",
       [&](const std::string& a) { EXPECT_EQ(a, fmt::format("{:.3f}:true", e->mHitCtrl->GetColliderHeight())); }},
      {"move and attack controllers and the animation facade",
       "answer = tostring(m.m_MoveCtrl:IsMoving()) .. ':' .. tostring(m.m_AttackCtrl ~= nil) .. ':' .. "
       "tostring(m.m_AniCtrl:HasStateController())",
       [&](const std::string& a) {
         // The move controller and the animation facade have to exist, since both are called. The
         // attack controller may be absent, so there the script and C++ just have to agree on
         // whether it is.
         ASSERT_NE(e->m_MoveCtrl, nullptr);
         ASSERT_NE(e->m_AniCtrl, nullptr);
         EXPECT_EQ(a, std::string(e->m_MoveCtrl->IsMoving() ? "true" : "false") + ":" +
                          (e->m_AttackCtrl ? "true" : "false") + ":" +
                          (e->m_AniCtrl->HasStateController() ? "true" : "false"));
       }},
      {"the hero's weapon", "answer = h.m_Weapon.m_WeaponID .. ':' .. tostring(h.m_Weapon:IsFinished())",
       [&](const std::string& a) {
         ASSERT_NE(hero->m_Weapon, nullptr);
         EXPECT_EQ(
             a, std::to_string(hero->m_Weapon->m_WeaponID) + ":" + (hero->m_Weapon->IsFinished() ? "true" : "false"));
       }},
      {"the skill stores by id and in order",
       "local ids = {}\nfor id, skill in pairs(h.skillsList) do assert(skill ~= nil); ids[#ids + 1] = id end\n"
       "table.sort(ids)\n"
       "answer = table.concat(ids, ',') .. '|' .. #h.skillsAttributeList .. '|' .. #h.skillsOverlyingList",
       [&](const std::string& a) {
         // The script sorts its ids because pairs promises no order. The C++ side does not sort,
         // so the comparison relies on skillsList being walked in ascending id order.
         std::vector<int32_t> ids;
         for (const auto& [id, skill] : hero->skillsList) ids.push_back(id);
         EXPECT_EQ(a, Join(ids) + "|" + std::to_string(hero->skillsAttributeList.size()) + "|" +
                          std::to_string(hero->skillsOverlyingList.size()));
       }},
  });

  // A handle of a part the entity let go reads nil.
  EntityBase* last = Monsters().back();
  // The last living monster is used, and it loses its controllers for good. With one monster in
  // the room it is the same entity as m, which is why this comes after the cases that read m's
  // controllers.
  Global("other", last);
  ASSERT_FALSE(last->Controllers().empty());
  // The handle c is taken before RemoveControllers. Afterwards it counts as null, the list is
  // empty, and reading an unknown name on it gives nil instead of an error, hence "true:0:nil".
  EXPECT_EQ(Answer("local c = other.ctrlsList[1]; other:RemoveControllers()\n"
                   "answer = tostring(IsNull(c)) .. ':' .. #other.ctrlsList .. ':' .. tostring(c.anything)"),
            "true:0:nil");

  // The entity's own camera draws into the portrait and is no main camera.
  engine::GameObject* lens = engine::GameObject::Create("portrait camera").Get();
  auto* camera = lens->AddComponent<engine::Camera>();
  // The tag would make this camera a candidate for Camera::main(). That gives the later check its
  // meaning: after Initalize the camera must draw into the portrait and must no longer be the main
  // one.
  lens->SetTag("MainCamera");
  e->_camera = engine::Ref<engine::Camera>(camera);
  Run("m:Initalize(m.child)");
  EXPECT_EQ(camera->targetTexture, e->Texture);
  EXPECT_NE(engine::Camera::main(), camera);
  // The monster lets go of the camera before the object carrying it is destroyed, so the entity is
  // left as it was before this step.
  e->_camera = nullptr;
  engine::DestroyImmediate(lens);
}

// The hero is shared by the suite, so a skill learned here stays learned. The move callback is
// taken off again and the auto-pilot ends up off. A test that runs later meets that hero.
TEST_F(ScriptFacesTest, HeroOperationsActOnTheLiveHero) {
  EntityHero* hero = Hero();
  RunCases({
      {"equipment skills", "answer = table.concat(h:GetEquipSkills(), ',')",
       [&](const std::string& a) { EXPECT_EQ(a, Join(hero->GetEquipSkills())); }},
      {"learned count", "answer = h:GetLearnSkillCount()",
       [&](const std::string& a) { EXPECT_EQ(a, std::to_string(hero->GetLearnSkillCount())); }},
      {"a skill of the level-up offer is learned",
       "local offer = h:GetFirstSkill9(); assert(#offer > 0, 'an offer'); answer = offer[1]; h:LearnSkill(offer[1])",
       [&](const std::string& a) {
         // The answer is set before LearnSkill is called, so it names the skill even though the
         // offer changes afterwards. The skill may land in the ordinary or in the extra list, and
         // either counts as learned.
         const int32_t id = std::stoi(a);
         const auto& learned = hero->mLearnSkillList;
         const auto& extra = hero->mExtraLearnSkillList;
         EXPECT_TRUE(std::find(learned.begin(), learned.end(), id) != learned.end() ||
                     std::find(extra.begin(), extra.end(), id) != extra.end())
             << id;
       }},
      {"the nine-skill offer comes from the pool", "answer = table.concat(h:GetSkill9(), ',')",
       [&](const std::string& a) {
         // Splits the comma text back into numbers; an empty answer gives an empty list and fails
         // the next check. Sorting brings equal ids together, so adjacent_find is enough to show a
         // repeat: 5,3,5 becomes 3,5,5 and is caught.
         std::vector<int32_t> offer;
         std::stringstream ss(a);
         for (std::string id; std::getline(ss, id, ',');) offer.push_back(std::stoi(id));
         EXPECT_FALSE(offer.empty());
         EXPECT_LE(offer.size(), 9u);
         std::sort(offer.begin(), offer.end());
         EXPECT_EQ(std::adjacent_find(offer.begin(), offer.end()), offer.end()) << "distinct skills: " << a;
       }},
      {"final skill text", "answer = tostring(h:GetFinalSkillProSkill(0))",
       [&](const std::string& a) { EXPECT_EQ(a, hero->GetFinalSkillProSkill(0).value_or("nil")); }},
      {"pending move delays", "answer = #h.mSequenceList",
       [&](const std::string& a) { EXPECT_EQ(a, std::to_string(hero->mSequenceList.size())); }},
      {"move callbacks registered from a script",
       "local f = function() end\nh:AddMoveStart(f, 0.5)\nlocal list = h.mMoveStartList\n"
       "answer = #list .. ':' .. tostring(list[#list].callback == f) .. ':' .. list[#list].delay\n"
       "moveStart = f",
       [&](const std::string& a) {
         // The script looks at the last entry of its own list, which matches back() here. Reading
         // callback gives the very function that was registered, not a wrapper, and the next case
         // needs that identity to remove it. The function is kept in the global moveStart for this
         // purpose.
         ASSERT_FALSE(hero->mMoveStartList.empty());
         EXPECT_FLOAT_EQ(hero->mMoveStartList.back()->delay, 0.5f);
         EXPECT_EQ(a, std::to_string(hero->mMoveStartList.size()) + ":true:0.5");
       }},
      {"and removed by the same function", "h:RemoveMoveStart(moveStart); answer = #h.mMoveStartList",
       [&](const std::string& a) { EXPECT_EQ(a, std::to_string(hero->mMoveStartList.size())); }},
      {"the auto-pilot switched on from a script", "h:setAutoPass(true)",
       [&](const std::string&) { EXPECT_NE(hero->m_AIBase, nullptr); }},
      {"and off", "h:setAutoPass(false)", [&](const std::string&) { EXPECT_EQ(hero->m_AIBase, nullptr); }},
      {"hero fields", "h.attackRange = 3.5; h.CurPetEnergy = 12; answer = table.concat(h.equipskills, ',')",
       [&](const std::string& a) {
         // Written by the script through the hero's handle and read here from the object. 3.5 is
         // exact in a float, so no rounding enters.
         EXPECT_FLOAT_EQ(hero->attackRange, 3.5f);
         EXPECT_EQ(hero->CurPetEnergy, 12);
         EXPECT_EQ(a, Join(hero->equipskills));
       }},
  });
}

// Works on the live save singleton. The first case sets known totals and the money cases after it
// count from them, so moving or removing that case changes what the next ones must expect.
TEST_F(ScriptFacesTest, SaveOperationsChangeTheLiveSave) {
  LocalSave& save = LocalSave::Instance();
  ASSERT_NE(save.userInfo, nullptr);
  ASSERT_NE(save.mBattleIn, nullptr) << "a run keeps a snapshot";
  // Read before any case runs, because fetching a net id also advances it. The case below needs
  // the value from before that call.
  const int64_t netId = save.userInfo->NetID;
  RunCases({
      {"UserInfo_Set", "LocalSave.UserInfo_Set(1234, 56, 78, 3, 4, 1, 2)",
       [&](const std::string&) {
         // The arguments arrive in the order gold, diamond, experience, key and level: 1234, 56,
         // 78, 3 and 4. The two further arguments are not looked at here.
         EXPECT_EQ(save.GetGold(), 1234);
         EXPECT_EQ(save.GetDiamond(), 56);
         EXPECT_EQ(save.GetExp(), 78);
         EXPECT_EQ(save.GetKey(), 3);
         EXPECT_EQ(save.GetLevel(), 4);
       }},
      {"Modify_Gold and GetGold", "LocalSave.Modify_Gold(100, false); answer = LocalSave.GetGold()",
       [&](const std::string& a) {
         // Continues from the 1234 set by the case before: 1234 + 100 = 1334, seen both in C++ and
         // by the script.
         EXPECT_EQ(save.GetGold(), 1334);
         EXPECT_EQ(a, "1334");
       }},
      {"SetServerUserID", "LocalSave.SetServerUserID(987654321)",
       [&](const std::string&) { EXPECT_EQ(save.GetServerUserID(), 987654321u); }},
      {"GetNetID hands out the id and moves on", "answer = LocalSave.GetNetID()",
       [&](const std::string& a) {
         // The script receives the current id and the stored one moves on by one, so two requests
         // do not get the same number. netId comes from before the case list.
         EXPECT_EQ(a, std::to_string(netId));
         EXPECT_EQ(save.userInfo->NetID, netId + 1);
       }},
      {"TrustCount_Use", "LocalSave.TrustCount_Refresh(); answer = LocalSave.TrustCount_Use(1)",
       [&](const std::string& a) {
         // Read after the script, and it is the configured allowance rather than what remains.
         // TrustCount_Refresh fills the count up to it, then one use takes one off: with an
         // allowance of 3 the use answers true and leaves 2. With an allowance of 0 it is refused
         // and nothing changes.
         const int before = GameConfig::GetKeyTrustCount();
         EXPECT_EQ(a, before >= 1 ? "true" : "false");
         EXPECT_EQ(save.userInfo->KeyTrustCount, before >= 1 ? before - 1 : before);
       }},
      {"BattleAd_Set", "LocalSave.BattleAd_Set(3); answer = LocalSave.BattleAd_Get()",
       [&](const std::string& a) {
         EXPECT_EQ(save.BattleAd_Get(), 3);
         EXPECT_EQ(a, "3");
       }},
      {"BattleIn_UpdateStarNum", "LocalSave.BattleIn_UpdateStarNum(5); LocalSave.BattleIn_UpdateTalentStars(2)",
       [&](const std::string&) {
         EXPECT_EQ(save.mBattleIn->starNum, 5);
         EXPECT_EQ(save.mBattleIn->talentStars, 2);
       }},
      {"BattleIn_AddRebornUI", "LocalSave.BattleIn_AddRebornUI(); answer = LocalSave.BattleIn_GetRebornUI()",
       [&, before = save.BattleIn_GetRebornUI()](const std::string& a) {
         // before was read while the case list was built, so the one call in the script accounts
         // for the whole difference.
         EXPECT_EQ(save.BattleIn_GetRebornUI(), before + 1);
         EXPECT_EQ(a, std::to_string(before + 1));
       }},
      {"first-shop flags", "LocalSave.BattleIn_UpdateFirstShop({true, false, true})",
       [&](const std::string&) {
         // A Lua array of booleans becomes a vector in the same order. A number among the entries
         // is refused, as the table of bad calls shows.
         EXPECT_EQ(save.BattleIn_GetFirstShop(), (std::vector<bool>{true, false, true}));
       }},
      {"survivor map", "LocalSave.UpdateSurvivorDict({[3] = 7, [9] = 1})",
       [&](const std::string&) {
         // The script's keys are the map's keys and not positions, so the gap between 3 and 9 is
         // kept.
         EXPECT_EQ(save.GetSurvivorDict(), (std::map<int32_t, int32_t>{{3, 7}, {9, 1}}));
       }},
      {"level-up offer, none",
       "LocalSave.BattleIn_UpdateLevelUpSkills(2, nil); "
       "answer = tostring(LocalSave.BattleIn_GetLevelUpSkills())",
       [&](const std::string& a) {
         // nil stands for having no offer, which differs from an empty one: the optional is empty
         // here and the script reads nil. The type, passed as the first argument, is stored all
         // the same.
         EXPECT_FALSE(save.BattleIn_GetLevelUpSkills().has_value());
         EXPECT_EQ(a, "nil");
         EXPECT_EQ(save.BattleIn_GetLevelUpType(), 2);
       }},
      {"stage reads", "answer = LocalSave.Stage_GetStage() .. ':' .. LocalSave.Challenge_GetID()",
       [&](const std::string& a) {
         EXPECT_EQ(a, std::to_string(save.Stage_GetStage()) + ":" + std::to_string(save.Challenge_GetID()));
       }},
      {"the bag in dictionary form", "answer = LocalSave.GetLocalAllEquips()",
       [&](const std::string& a) { EXPECT_EQ(a, save.GetLocalAllEquips()); }},
      {"worn items' skills", "answer = table.concat(LocalSave.Equip_GetSkills(), ',')",
       [&](const std::string& a) { EXPECT_EQ(a, Join(save.Equip_GetSkills())); }},
      {"a card handle reads and writes the collection's card",
       "local c = LocalSave.AddCard(7500150); c.level = 3\n"
       "answer = c.CardID .. ':' .. LocalSave.GetCardByID(7500150).level .. ':' .. #LocalSave.GetCards()",
       [&](const std::string& a) {
         // The script raises the level through the handle that AddCard gave it. Finding 3 here,
         // and again through GetCardByID in the script, shows that both reach the collection's own
         // card and not a copy.
         const LocalSave::CardOne* card = save.GetCardByID(7500150);
         ASSERT_NE(card, nullptr);
         EXPECT_EQ(card->level, 3);
         EXPECT_EQ(a, "7500150:3:" + std::to_string(save.GetCards().size()));
       }},
      {"timed boxes",
       "LocalSave.UsserInfo_SetTimeBoxCount(1, 2); LocalSave.Modify_TimeBoxCount(1, 1)\n"
       "answer = LocalSave.GetTimeBoxCount(1)",
       [&](const std::string& a) { EXPECT_EQ(a, std::to_string(save.GetTimeBoxCount(1))); }},
      {"the editor's room queue",
       "LocalSave.addSelectMap('r7'); answer = LocalSave.popSelectMap() .. ':' .. "
       "tostring(LocalSave.popSelectMap())",
       [&](const std::string& a) {
         // The entry comes out once; the second pop finds the queue empty and gives nil. This
         // needs the queue to be empty before the case.
         EXPECT_EQ(a, "r7:nil");
         EXPECT_FALSE(save.popSelectMap().has_value());
       }},
      {"drops handed on from a script",
       "answer = LocalSave.GetGold(); LocalSave.AddProps({{type = 1, id = 1, count = 25}})",
       [&](const std::string& a) { EXPECT_EQ(save.GetGold(), std::stoll(a) + 25); }},
  });
}

// The save's parameterless slot holds the script function set last: the
// game calling the slot calls it, a function the game put there reads as
// one calling it, and nil empties the slot.
TEST_F(ScriptFacesTest, TheSavesSlotHoldsTheScriptsFunction) {
  // The slot holds one function at a time. The test passes it back and forth between script and
  // game and leaves it empty.
  LocalSave& save = LocalSave::Instance();
  Run("maxLevelCalls = 0\nfunction onMaxLevel() maxLevelCalls = maxLevelCalls + 1 end\n"
      "LocalSave.OnMaxLevelUpdate = onMaxLevel");
  // The next lines call the slot directly, and calling an empty std::function throws, so an unset
  // slot has to stop the test here.
  ASSERT_TRUE(save.OnMaxLevelUpdate);
  save.OnMaxLevelUpdate();
  save.OnMaxLevelUpdate();
  EXPECT_EQ(Answer("answer = maxLevelCalls .. ':' .. tostring(LocalSave.OnMaxLevelUpdate == onMaxLevel)"), "2:true");
  int gameCalls = 0;
  // This function refers to a local counter. It must be out of the slot before the test returns,
  // or a later call by the game would write to a variable that is gone; setting the slot to nil
  // below takes care of that.
  save.OnMaxLevelUpdate = [&gameCalls] { ++gameCalls; };
  Run("LocalSave.OnMaxLevelUpdate()");
  EXPECT_EQ(gameCalls, 1);
  Run("LocalSave.OnMaxLevelUpdate = nil");
  EXPECT_FALSE(save.OnMaxLevelUpdate);
  EXPECT_EQ(Answer("answer = tostring(LocalSave.OnMaxLevelUpdate)"), "nil");
}

// The server's item lists and replies, the skills' run records and the
// snapshot's fields, as the scripts hand them on.
TEST_F(ScriptFacesTest, ServerRecordsAndRunRecordsReachTheSave) {
  LocalSave& save = LocalSave::Instance();
  ASSERT_NE(save.mBattleIn, nullptr);
  // A reference to the live bag, so the checks see each change the scripts make without fetching
  // it again. The items added here stay in the save for the rest of the suite.
  LocalSave::EquipData& bag = *save.GetEquips();
  // Kept so that the mode case can put it back. Other code of the running game may look at the
  // snapshot's mode.
  const int32_t mode = save.BattleIn_Mode;
  RunCases({
      {"Equip_Add takes records with their rows and fragments",
       "LocalSave.Equip_Add({{m_nUniqueID = 'w-1', m_nRowID = 77, m_nEquipID = 141010, m_nLevel = 3},\n"
       "                     {m_nUniqueID = 'f-1', m_nRowID = 78, m_nEquipID = 30101, m_nFragment = 6}})\n"
       "LocalSave.Equip_Add(nil)",
       [&](const std::string&) {
         // The row id of the record becomes the lookup key, and the fragment number of the second
         // record becomes the item's count. The closing Equip_Add(nil) has to be accepted and
         // leave both as they are.
         ASSERT_NE(bag.get_by_rowid(77), nullptr);
         EXPECT_EQ(bag.get_by_rowid(77)->UniqueID, "w-1");
         EXPECT_EQ(bag.get_by_rowid(77)->Level, 3);
         ASSERT_NE(bag.GetPropByID(30101), nullptr);
         EXPECT_EQ(bag.GetPropByID(30101)->Count, 6);
       }},
      {"AddProp with a record adds it without its row",
       "LocalSave.AddProp({m_nUniqueID = 'w-2', m_nRowID = 79, m_nEquipID = 141010, m_nLevel = 2})",
       [&](const std::string&) {
         const auto* item = bag.GetEquipByUniqueID("w-2");
         ASSERT_NE(item, nullptr);
         // The record named row 79, yet the item is kept with row 0. That is how AddProp differs
         // from Equip_Add, which keeps the row.
         EXPECT_EQ(item->RowID, 0u);
         EXPECT_EQ(item->Level, 2);
       }},
      {"AddProp with a drop entry adds a new item of level 1", "LocalSave.AddProp({type = 3, id = 141011, count = 1})",
       [&](const std::string&) {
         // A drop entry carries no unique id, so the item gets a generated one, checked here by
         // its length alone. The id 141011 differs from the one used above, which lets GetPropByID
         // find this new item.
         const auto* item = bag.GetPropByID(141011);
         ASSERT_NE(item, nullptr);
         EXPECT_EQ(item->Level, 1);
         EXPECT_EQ(item->UniqueID.size(), 37u);
       }},
      {"SetEquips appends a reply's wearable records",
       "LocalSave.SetEquips({m_arrayEquipItems = {{m_nUniqueID = 's-1', m_nRowID = 90, m_nEquipID = 221010, "
       "m_nLevel = 4}}})\nLocalSave.SetEquips(nil)",
       [&](const std::string&) {
         // The reply wraps its records in m_arrayEquipItems, unlike Equip_Add, which takes the
         // list itself. A nil reply is accepted as well.
         ASSERT_NE(bag.GetEquipByUniqueID("s-1"), nullptr);
         EXPECT_EQ(bag.GetEquipByUniqueID("s-1")->Level, 4);
       }},
      {"Equip_Set follows the server's list",
       "LocalSave.Equip_Set({{m_nUniqueID = 'w-1', m_nRowID = 77, m_nEquipID = 141010, m_nLevel = 5}, "
       "{m_nRowID = 91, m_nEquipID = 30101, m_nFragment = 2}})",
       [&](const std::string&) {
         // The list's values replace the stored ones and are not added to them: w-1 goes from
         // level 3 to 5, and item 30101 moves from row 78 to row 91 with its count going from 6 to
         // 2.
         ASSERT_NE(bag.get_by_rowid(77), nullptr);
         EXPECT_EQ(bag.get_by_rowid(77)->Level, 5);
         ASSERT_NE(bag.GetPropByID(30101), nullptr);
         EXPECT_EQ(bag.GetPropByID(30101)->RowID, 91u);
         EXPECT_EQ(bag.GetPropByID(30101)->Count, 2);
       }},
      {"Card_Set gives the server's levels",
       "LocalSave.AddCard(101); LocalSave.Card_Set({{m_nEquipID = 102, m_nLevel = 4}, {m_nEquipID = 1}})\n"
       "answer = LocalSave.GetCardByID(102).level",
       [&](const std::string& a) {
         // Card 101 is in the collection but not in the server's list, so its level goes to 0.
         // Card 102 is in the list and gets 4. The record with id 1 creates no card.
         ASSERT_NE(save.GetCardByID(101), nullptr);
         EXPECT_EQ(save.GetCardByID(101)->level, 0) << "every card back to 0 first";
         ASSERT_NE(save.GetCardByID(102), nullptr);
         EXPECT_EQ(save.GetCardByID(102)->level, 4);
         EXPECT_EQ(save.GetCardByID(1), nullptr);
         EXPECT_EQ(a, "4");
       }},
      {"a skill's run record is kept once per skill",
       "LocalSave.SetSkillDataOne({SkillId = 5001, intValues = {2}, floatValues = {0.5}})\n"
       "LocalSave.SetSkillDataOne({SkillId = 5001, intValues = {9}})\n"
       "answer = LocalSave.GetSkillDataOne(5001).intValues[1] .. ':' .. tostring(LocalSave.GetSkillDataOne(5002))",
       [&](const std::string& a) {
         // The second record for skill 5001 is ignored, so the values are still {2} and {0.5}, not
         // {9}. A skill without a record reads nil in the script; in C++ the lookup answers false
         // and fills no out-value.
         LocalSave::SkillDataOne record;
         ASSERT_TRUE(save.GetSkillDataOne(5001, record));
         EXPECT_EQ(record.intValues, std::vector<int32_t>{2});
         EXPECT_EQ(record.floatValues, std::vector<float>{0.5f});
         EXPECT_EQ(a, "2:nil");
       }},
      {"the record found is the snapshot's own", "LocalSave.GetSkillDataOne(5001).intValues = {3, 4}",
       [&](const std::string&) {
         // Fetched anew after the script's write. The lookup above copied the record out, whereas
         // the script's handle points into the snapshot, so its assignment is what this second
         // lookup finds.
         LocalSave::SkillDataOne record;
         ASSERT_TRUE(save.GetSkillDataOne(5001, record));
         EXPECT_EQ(record.intValues, (std::vector<int32_t>{3, 4}));
       }},
      {"the snapshot's mode is a field scripts set",
       "LocalSave.BattleIn_Mode = 1002; answer = LocalSave.BattleIn_Mode .. ':' .. tostring(LocalSave.BattleIn_In)",
       [&](const std::string& a) {
         EXPECT_EQ(save.BattleIn_Mode, 1002);
         EXPECT_EQ(a, std::string("1002:") + (save.BattleIn_In ? "true" : "false"));
         // Puts the run's own mode back before the next case.
         save.BattleIn_Mode = mode;
       }},
      {"the snapshot's names", "answer = LocalSave.BattleInString .. ':' .. LocalSave.BattleInModeString",
       [&](const std::string& a) { EXPECT_EQ(a, "BattleInString:BattleInModeString"); }},
      {"a class table still takes the scripts' own functions",
       "function LocalSave.MyHelper() return 7 end; answer = LocalSave.MyHelper()",
       [&](const std::string& a) { EXPECT_EQ(a, "7"); }},
  });
}

TEST_F(ScriptFacesTest, GameLogicGivesFreshAttributeSetsAndTheScriptsServices) {
  // Taken once before the cases and held for the whole test, as the reference for the values a
  // script reads from its own set.
  const auto expected = GameLogic::SelfAttributeShow();
  ASSERT_NE(expected->attribute, nullptr);
  RunCases({
      {"values of the assembled set",
       "local a = GameLogic.SelfAttributeShow(); answer = a.AttackValue .. ':' .. a.HPValue",
       [&](const std::string& a) {
         // The attributes are objects with a Value in C++, and the script reads a.AttackValue
         // directly as a number.
         EXPECT_EQ(a, std::to_string(expected->attribute->AttackValue.Value) + ":" +
                          std::to_string(expected->attribute->HPValue.Value));
       }},
      {"two calls, two sets; the long-lived set is one",
       "local a, b = GameLogic.SelfAttributeShow(), GameLogic.SelfAttributeShow()\n"
       "answer = tostring(a == b) .. ':' .. tostring(GameLogic.SelfAttribute() == GameLogic.SelfAttribute())",
       [&](const std::string& a) { EXPECT_EQ(a, "false:true"); }},
      {"the services only the scripts call", "GameLogic.updateFPS(45); GameLogic.showFPS(1); GameLogic.HeroStealth()",
       [&, stealth = GameLogic::Stealth](const std::string&) {
         EXPECT_EQ(GameLogic::FPS, 45);
         EXPECT_TRUE(GameLogic::ShowFPS);
         // HeroStealth flips the flag, so the expected result is the opposite of the value
         // captured before the cases. The second call flips it back and leaves the hero as it was.
         EXPECT_NE(GameLogic::Stealth, stealth);
         GameLogic::HeroStealth();
       }},
      {"the run-mode manager's line-up (a main-chapter run has one hero)",
       "local mode = GameLogic.Release():Mode()\nmode:AddHeroIndex()\n"
       "answer = mode:GetHeroIndex() .. ':' .. mode:GetCurHeroId() .. ':' .. tostring(mode:Hero() == h:gameObject())",
       [&](const std::string& a) {
         // AddHeroIndex moves on through the line-up. With one hero there is nowhere to go, so the
         // index stays 0 and the hero object is still the one h belongs to.
         ReleaseModeManager& mode = GameLogic::Release()->Mode();
         EXPECT_EQ(mode.GetHeroIndex(), 0);
         EXPECT_EQ(a, "0:" + std::to_string(mode.GetCurHeroId()) + ":true");
       }},
      {"the pause counter nests",
       "local before = GameLogic.Paused(); GameLogic.SetPause(true)\n"
       "answer = tostring(before) .. ':' .. tostring(GameLogic.Paused()); GameLogic.SetPause(false)",
       [&](const std::string& a) { EXPECT_EQ(a, std::string(GameLogic::Paused() ? "true" : "false") + ":true"); }},
      {"the overlay and tuning the scripts set, the values they read",
       "GameLogic.IsShowDamageDisplay = true; GameLogic.bossDiffHpFx = 0.25; GameLogic.monsterDiffHpAdd = 0.5\n"
       "answer = tostring(GameLogic.IsShowDamageDisplay) .. ':' .. GameLogic.My_EquipID .. ':' .. "
       "tostring(GameLogic.Stealth) .. ':' .. #GameLogic.HeroDetailData",
       [&](const std::string& a) {
         EXPECT_EQ(a, "true:" + std::to_string(GameLogic::My_EquipID) + ":" + (GameLogic::Stealth ? "true" : "false") +
                          ":" + std::to_string(GameLogic::HeroDetailData.size()));
         EXPECT_TRUE(GameLogic::IsShowDamageDisplay);
         EXPECT_FLOAT_EQ(GameLogic::bossDiffHpFx, 0.25f);
         EXPECT_FLOAT_EQ(GameLogic::monsterDiffHpAdd, 0.5f);
         // The overlay flag and the two tuning values are set back to off and zero, so that later
         // frames do not run with the script's settings.
         GameLogic::IsShowDamageDisplay = false;
         GameLogic::bossDiffHpFx = GameLogic::monsterDiffHpAdd = 0;
         // Uses DoString directly because the script is expected to fail: My_EquipID can be read
         // from a script but not written, and the message has to say so.
         auto result = lua->DoString("GameLogic.My_EquipID = 3");
         EXPECT_NE(result.error.find("read-only"), std::string::npos) << result.error;
       }},
  });
}

// The survivor-style run state as the battle screens and the skill choice
// reach it: its counters, the purchase from held survivor gold, the script's
// own difficulty and experience table, and the wave figure without a
// survivor loop.
TEST_F(ScriptFacesTest, TheSurvivorRunStateFromAScript) {
  // The survivor state is a singleton that exists in this main-chapter run too. The values the
  // cases change are copied here and put back after them.
  SurvivorModeBase& s = SurvivorModeBase::Instance();
  const float gold = s.heroSurvivorGold;
  const int32_t kills = s.killCount, difficulty = s.currentDufficulty;
  const SurvivorDropCounters drops = s.dropCounters;
  Run("sv = SurvivorModeBase.Instance()");
  RunCases({
      {"held gold buys a skill once the price is there",
       "sv.heroSurvivorGold = 0; sv:UpdateHeroSurvivorGold(30)\n"
       "answer = tostring(sv:TryBuySkill(40)) .. ':' .. tostring(sv:TryBuySkill(25)) .. ':' .. "
       "sv:GetHeroSurvivorGold()",
       [&](const std::string& a) {
         // Starting from 0 and given 30, a price of 40 is refused and takes nothing. A price of 25
         // is paid and leaves 5, hence "false:true:5".
         EXPECT_EQ(a, "false:true:5");
         EXPECT_FLOAT_EQ(s.heroSurvivorGold, 5.0f);
       }},
      {"the counters the screens read are the run's",
       "sv.killCount = 12; sv.bombDropCount = 2\n"
       "answer = sv:GetKillCount() .. ':' .. sv.bombDropCount .. ':' .. sv:GetCurrentWaveMonstersCount()",
       [&](const std::string& a) {
         // 12 and 2 are the values the script just wrote. The wave figure is 0 because no survivor
         // loop runs. In C++ the bomb counter sits inside dropCounters, while the script reaches
         // it directly on sv.
         EXPECT_EQ(a, "12:2:0");
         EXPECT_EQ(s.killCount, 12);
         EXPECT_EQ(s.dropCounters.bombDropCount, 2);
       }},
      {"the script's own difficulty and experience table",
       "sv.currentDufficulty = 3; sv.survivorExpDict = {[1] = 100, [2] = 250}",
       [&](const std::string&) {
         EXPECT_EQ(s.currentDufficulty, 3);
         EXPECT_EQ(s.survivorExpDict, (std::map<int32_t, int32_t>{{1, 100}, {2, 250}}));
       }},
      {"the kept calls answer and change nothing",
       "sv:AddTotalSurvivorGold(); sv:UpdateUnPickedSurvivorGold(); sv:ClearUnPickedSurvivorGold()\n"
       "answer = sv:GetUnPickedSurvivorGold()",
       [&](const std::string& a) {
         // The 5 left over from the first case is still held, which shows that these three calls
         // do not touch the hero's gold.
         EXPECT_EQ(a, "0");
         EXPECT_FLOAT_EQ(s.heroSurvivorGold, 5.0f);
       }},
  });
  // Puts the copied values back for the tests that follow. The experience table is emptied rather
  // than restored.
  s.heroSurvivorGold = gold;
  s.killCount = kills;
  s.currentDufficulty = difficulty;
  s.dropCounters = drops;
  s.survivorExpDict.clear();
}

// The configuration values only the scripts read and the text lookups of
// the language manager answer as the C++ front ends; the script's localise
// subscriber hears the manager's event.
TEST_F(ScriptFacesTest, TheConfigurationAndTheTextsFromAScript) {
  LanguageManager& lm = LanguageManager::Instance();
  // Remembered for two uses: the unknown code must leave the language as it is, and the end of the
  // test sets it again.
  const auto language = lm.GetLanguage();
  RunCases({
      {"values for the scripts",
       "answer = GameConfig.Get100AttackValue() .. ':' .. GameConfig.Get100HPValue() .. ':' .. "
       "GameConfig.GetFirstShopStartStage() .. ':' .. GameConfig.GetBoxDropGold()",
       [&](const std::string& a) {
         EXPECT_EQ(a, fmt::format("{}:{}:{}:{}", GameConfig::Get100AttackValue(), GameConfig::Get100HPValue(),
                                  GameConfig::GetFirstShopStartStage(), GameConfig::GetBoxDropGold()));
       }},
      {"the currency icons' sprite names by currency number",
       "answer = SpriteManager.PropPath[1] .. ':' .. SpriteManager.PropPath[3]",
       [&](const std::string& a) {
         // The C++ map is keyed by CurrencyType, and the script indexes with the plain number of
         // the same value.
         EXPECT_EQ(a, SpriteManager::PropPath.at(static_cast<CurrencyType>(1)) + ":" +
                          SpriteManager::PropPath.at(static_cast<CurrencyType>(3)));
       }},
      {"the map style of rooms 1, 11 and 41",
       "GameConfig.Init(); answer = GameConfig.GetMapStyleID(1) .. GameConfig.GetMapStyleID(11) .. "
       "GameConfig.GetMapStyleID(41)",
       [&](const std::string& a) { EXPECT_EQ(a, "121"); }},
      {"texts by id, with arguments, and the roman numbers",
       "local m = LanguageManager.Instance()\n"
       "answer = m:GetLanguageByTID('EquipUI_Level') .. '|' .. m.Level .. '|' .. m:GetSecond(5) .. '|' .. "
       "m:GetRomanNumber(12) .. '|' .. m:GetRomanNumber(13) .. '|' .. m:GetLanguageString()",
       [&](const std::string& a) {
         // The roman number for 12 is "XII" and the one for 13 is empty text. That is why two bars
         // stand together in the expected string.
         EXPECT_EQ(a, lm.GetLanguageByTID("EquipUI_Level") + "|" + lm.Level() + "|" + lm.GetSecond(5) + "|XII||" +
                          lm.GetLanguageString());
       }},
      {"an unknown code changes nothing", "LanguageManager.Instance():ChangeLanguage('FR')",
       [&](const std::string&) { EXPECT_EQ(lm.GetLanguage(), language); }},
      {"the language lists in their order",
       "local d, m = LanguageManager.languagedic, LanguageManager.m_LanguageIDMap\n"
       "answer = #d .. ':' .. d[1][1] .. ':' .. #m .. ':' .. m[1][1] .. ':' .. m[1][2]",
       [&](const std::string& a) {
         // Pairs arrive in the script as small arrays: first is [1] and second is [2]. An enum in
         // first place reads as its number. The first entry and the length are compared, so the
         // lists must keep their C++ order.
         EXPECT_EQ(a, fmt::format("{}:{}:{}:{}:{}", LanguageManager::languagedic.size(),
                                  LanguageManager::languagedic.front().first, LanguageManager::m_LanguageIDMap.size(),
                                  static_cast<int>(LanguageManager::m_LanguageIDMap.front().first),
                                  LanguageManager::m_LanguageIDMap.front().second));
       }},
      {"the localise event takes the script's subscriber",
       "localized = 0; LanguageManager.Instance().onLocalize:Add(function() localized = localized + 1 end)",
       [&](const std::string&) {
         // The script adds its function and C++ raises the event, so the count proves the call
         // crossed from the game to the script. The nested Answer is allowed here because the
         // case's own answer was already copied into the check's argument.
         lm.onLocalize.Invoke();
         EXPECT_EQ(Answer("answer = localized"), "1");
       }},
  });
  lm.SetLanguage(language);
}

// The resource front end from a script: files read as byte strings, the
// override lookup, the bundle switch and the two folders, as C++ answers them.
TEST_F(ScriptFacesTest, TheResourceFrontEndFromAScript) {
  const std::filesystem::path file = data_ / "script-read.bin";
  {
    // Opened in binary mode, so that the bytes reach the disk unchanged and the length the script
    // sees is exact.
    std::ofstream out(file, std::ios::binary);
    // The length is given because the text contains a zero byte, where a plain literal would end.
    // The file has five bytes, and four remain once RemoveNullCharacters has worked on them:
    // "5:abcd".
    out << std::string("ab\0cd", 5);
  }
  // The path goes into a quoted Lua literal, where a backslash starts an escape. generic_string
  // writes forward slashes on any platform.
  Run(fmt::format("scriptFile = '{}'", file.generic_string()));
  const bool bundles = ResourceManager1::GetUsingAssetBundle();
  RunCases({
      {"a file's bytes, and nil for a missing one",
       "local b = ResourceManager1.readBytesFromFile(scriptFile)\n"
       "answer = #b .. ':' .. ResourceManager1.RemoveNullCharacters(b) .. ':' .. "
       "tostring(ResourceManager1.readBytesFromFile(scriptFile .. '.none'))",
       [&](const std::string& a) { EXPECT_EQ(a, "5:abcd:nil"); }},
      {"the override lookup of a file that is not there",
       "local found, text = ResourceManager1.TryLoaclServerLoad('Config/none/such')\n"
       "answer = tostring(found) .. ':' .. tostring(text)",
       [&](const std::string& a) {
         // The C++ form fills an optional and answers a bool. The script has no out-argument and
         // gets the asset as a second result, which is nil when nothing was found.
         std::optional<CommonTextAsset> asset;
         EXPECT_FALSE(ResourceManager1::TryLoaclServerLoad("Config/none/such", asset));
         EXPECT_EQ(a, "false:nil");
       }},
      {"the bundle switch, as a field and by its calls",
       "ResourceManager1.UsingAssetBundle = false\n"
       "answer = tostring(ResourceManager1.GetUsingAssetBundle()) .. ':' .. "
       "tostring(ResourceManager1.UsingAssetBundle)",
       [&](const std::string& a) {
         EXPECT_EQ(a, "false:false");
         EXPECT_FALSE(ResourceManager1::GetUsingAssetBundle());
       }},
      {"the two folders", "answer = ResourceManager1.LocalServerLoadPath .. '|' .. ResourceManager1.TempDownloadPath",
       [&](const std::string& a) {
         EXPECT_EQ(a, ResourceManager1::LocalServerLoadPath() + "|" + ResourceManager1::TempDownloadPath());
       }},
  });
  // The bundle switch is shared by the whole game, so the value from before the cases returns, and
  // the file made for the test goes.
  ResourceManager1::SetUsingAssetBundle(bundles);
  std::filesystem::remove(file);
}

// The text ciphers and the digest from a script are the C++ ones: what a
// script enciphers, C++ deciphers, and the other way round.
TEST_F(ScriptFacesTest, TheCiphersFromAScript) {
  // Sixteen characters long. It serves as key and as IV when no separate IV is passed, and it is
  // also spliced into the scripts' quoted literals, so it must not contain a quote or a backslash.
  const std::string key = "0123456789abcdef";
  RunCases({
      {"the text cipher with the password as key and IV", "answer = NetEncrypt.Encrypt_UTF8('héllo', '" + key + "')",
       [&](const std::string& a) {
         // The cipher has to give the same text for the same input and key; otherwise the two
         // sides could not be compared directly. The accented letter also checks that the text
         // crosses as UTF-8. Deciphering the script's result in C++ then closes the circle.
         EXPECT_EQ(a, NetEncrypt::Encrypt_UTF8("héllo", key).value_or("?"));
         EXPECT_EQ(NetEncrypt::DesDecrypt(a, key).value_or("?"), "héllo");
       }},
      {"with a separate IV, back again",
       "local c = NetEncrypt.Encrypt_UTF8('room', '" + key +
           "', 'fedcba9876543210')\n"
           "answer = c .. '|' .. NetEncrypt.DesDecrypt(c, '" +
           key + "', 'fedcba9876543210')",
       [&](const std::string& a) {
         EXPECT_EQ(a, NetEncrypt::Encrypt_UTF8("room", key, "fedcba9876543210").value_or("?") + "|room");
       }},
      {"the bundle key's cipher",
       "local c = NetEncrypt.AESEncryptStr('bundle'); answer = c .. '|' .. NetEncrypt.AESDecryptStr(c)",
       [&](const std::string& a) { EXPECT_EQ(a, NetEncrypt::AESEncryptStr("bundle").value_or("?") + "|bundle"); }},
      {"the salted digest", "answer = NetEncrypt.EncryptString('abc')",
       [&](const std::string& a) {
         // The digest depends on its input alone, so calling it again in C++ must give the same 32
         // characters.
         EXPECT_EQ(a, NetEncrypt::EncryptString("abc"));
         EXPECT_EQ(a.size(), 32u);
       }},
      {"a new key pair, private and public",
       "local private, public = NetEncrypt.RSAGenerateKey()\n"
       "answer = tostring(#private > #public) .. ':' .. tostring(public:find('<Modulus>') ~= nil) .. ':' .. "
       "tostring(public:find('<D>') == nil) .. ':' .. tostring(private:find('<D>') ~= nil)",
       [&](const std::string& a) { EXPECT_EQ(a, "true:true:true:true"); }},
  });
}

// Re-parenting, anchoring and child destroying from a script act on the
// scene objects the script names, as objects or as transforms.
TEST_F(ScriptFacesTest, TheSceneToolsFromAScript) {
  engine::Ref<engine::GameObject> parent = engine::GameObject::Create("faces-parent");
  engine::Ref<engine::GameObject> child = engine::GameObject::Create("faces-child");
  // A position away from the origin makes the later check meaningful: a child left where it was
  // would not read "0.000,0.000,0.000".
  child->transform()->SetLocalPosition({3, 0, 4});
  auto* rect = child->AddComponent<engine::RectTransform>();
  engine::LuaValue<engine::GameObject*>::Push(lua->L(), parent.Get());
  lua_setglobal(lua->L(), "parentObject");
  // Handed over as a transform while the parent goes in as an object, so the tools are tried with
  // both kinds of argument.
  engine::LuaValue<engine::Transform*>::Push(lua->L(), child->transform());
  lua_setglobal(lua->L(), "childTransform");
  RunCases({
      {"a child under a parent, its pose reset", "GameTools.SetParentNormal(childTransform, parentObject)",
       [&](const std::string&) {
         EXPECT_EQ(child->transform()->parent(), parent->transform());
         EXPECT_EQ(Point(child->transform()->localPosition()), "0.000,0.000,0.000");
       }},
      {"anchored left", "GameTools.SetLeft(childTransform)",
       [&](const std::string&) {
         EXPECT_FLOAT_EQ(rect->anchorMin().x, 0);
         EXPECT_FLOAT_EQ(rect->anchorMin().y, 1);
         EXPECT_FLOAT_EQ(rect->pivot().x, 0);
         EXPECT_FLOAT_EQ(rect->pivot().y, 0.5f);
       }},
      {"anchored top", "GameTools.SetTop(childTransform:gameObject())",
       [&](const std::string&) {
         // The script passes the game object this time and the anchoring lands on the same
         // RectTransform as when it passed the transform.
         EXPECT_FLOAT_EQ(rect->anchorMin().x, 0.5f);
         EXPECT_FLOAT_EQ(rect->pivot().y, 1);
       }},
      {"the children detached now and destroyed at the frame's end", "GameTools.DestroyChildren(parentObject)",
       [&](const std::string&) {
         // The child is detached at once but is still alive here, so its transform can be asked
         // for its parent. The destruction is due at the end of the frame, which the step after
         // the cases completes.
         EXPECT_EQ(parent->transform()->childCount(), 0u);
         EXPECT_EQ(child->transform()->parent(), nullptr);
       }},
  });
  game_->StepHeadless();
  // The reference turns false once its object has been destroyed, so this checks the deferred half
  // of DestroyChildren.
  EXPECT_FALSE(child);
  engine::DestroyImmediate(parent.Get());
}

// The scripts' web requests: a download that would leave the data folder is
// refused at once and answered, and an unknown download has no progress and
// gets a runner of its own.
TEST_F(ScriptFacesTest, TheWebRequestsFromAScript) {
  RunCases({
      {"a download outside the data folder",
       "refused = nil\n"
       "NetManager.DownloadFile('https://127.0.0.1:9/file', '../outside.bin', function(t) refused = t end)\n"
       "answer = refused",
       [&](const std::string& a) {
         // The refusal is answered before DownloadFile returns, since no frame is stepped and the
         // script reads the result in the next statement. Progress 1 marks the request as over,
         // with both codes at 0. No file appears beside the data folder and no entry is kept for
         // the refused path.
         EXPECT_EQ(a, "{\"code\":0,\"httpCode\":0,\"progress\":1}");
         EXPECT_FALSE(std::filesystem::exists(data_.parent_path() / "outside.bin"));
         EXPECT_FALSE(Zek::Net::NetManager::fileWebDict.contains("../outside.bin"));
       }},
      {"an unknown download",
       "answer = NetManager.GetDownloadProgress('nothing/here') .. ':' .. "
       "tostring(NetManager.GetHTTPIEnumerator('nothing/here'):IsObjActive())",
       [&](const std::string& a) {
         // -3 is the progress reported for a path nobody asked to download. Asking for its runner
         // does create something: a live object, which enumeratorDict holds under that path from
         // then on.
         EXPECT_EQ(a, "-3:true");
         EXPECT_TRUE(Zek::Net::NetManager::enumeratorDict.contains("nothing/here"));
       }},
  });
}

// A download the script makes itself: confined to the data folder, pointed
// elsewhere before it starts, handed to a runner (which sends it once) and
// kept by the runner while it runs.
TEST_F(ScriptFacesTest, AScriptsOwnDownload) {
  RunCases({
      {"a download made and pointed elsewhere",
       "dl = HTTPFileWeb.New('https://127.0.0.1:9/a', 'dl/a.bin', function(t) dlAnswer = t end)\n"
       "dl.webUrl = 'https://127.0.0.1:9/b'; dl.savePath = 'dl/b.bin'\n"
       "answer = dl.webUrl .. ':' .. dl:GetDownloadProgress()",
       [&](const std::string& a) {
         EXPECT_EQ(a, "https://127.0.0.1:9/b:0");
         // The script wrote a relative path and reads back a full one. Both its end and the name
         // of the data folder in it are checked, so the target is known to lie below that folder.
         const std::string path = Answer("answer = dl.savePath");
         EXPECT_TRUE(path.ends_with("/dl/b.bin")) << path;
         EXPECT_TRUE(path.find(data_.filename().string()) != std::string::npos) << path;
       }},
      {"a target outside the data folder", "local ok, e = pcall(function() dl.savePath = '../out.bin' end); answer = e",
       [&](const std::string& a) {
         // pcall turns the error into a value the script can hand over. The message names both the
         // field and the refused target.
         EXPECT_NE(a.find("cannot set field 'savePath' of 'HTTPFileWeb': the target \"../out.bin\" is outside the "
                          "data folder"),
                   std::string::npos)
             << a;
         // The refused write must not have replaced the earlier target, so the path still reads
         // without "..".
         EXPECT_EQ(Answer("answer = dl.savePath").find(".."), std::string::npos);
       }},
      {"handed to a runner, then fixed",
       "runner = NetManager.GetHTTPIEnumerator('dl/b.bin'); runner:StartDownLoad(dl); runner:StartDownLoad(dl)\n"
       "local ok, e = pcall(function() dl.webUrl = 'https://127.0.0.1:9/c' end)\n"
       "answer = tostring(runner:IsDownLoadDone(dl)) .. ':' .. e",
       [&](const std::string& a) {
         // One runner is handed the same download twice, and the second time must not break
         // anything. The download is not done yet because no frame has run. Once it has started,
         // its address can no longer be changed, and the old one is still there.
         EXPECT_NE(a.find("false:"), std::string::npos) << a;
         EXPECT_NE(a.find("the download has started"), std::string::npos) << a;
         EXPECT_EQ(Answer("answer = dl.webUrl"), "https://127.0.0.1:9/b");
       }},
  });
  // The refused address answers the script's function once the request ends.
  for (int frame = 0; frame < 600 && Answer("answer = dlAnswer") == "nil"; ++frame) game_->StepHeadless();
  // A request that fails still ends: the answer has progress 1 and both codes 0. The loop above
  // waits at most 600 frames for it, and dlAnswer stays nil until the script's function was
  // called.
  EXPECT_EQ(Answer("answer = dlAnswer"), "{\"code\":0,\"httpCode\":0,\"progress\":1}");
  EXPECT_EQ(Answer("answer = tostring(runner:IsDownLoadDone(dl)) .. ':' .. dl:GetDownloadProgress()"), "true:1");
  // Three refusals: a target given as an absolute path outside the folder, a plain table where a
  // download is expected, and a download made without its function.
  for (const char* bad : {"HTTPFileWeb.New('https://127.0.0.1:9/a', '/etc/x', function() end)",
                          "runner:StartDownLoad({})", "HTTPFileWeb.New('https://127.0.0.1:9/a', 'x.bin')"}) {
    SCOPED_TRACE(bad);
    auto result = lua->DoString(bad);
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.traceback.find("stack traceback"), std::string::npos);
  }
  // Drops the script's references, so that the finished download and its runner are not kept alive
  // by globals.
  Run("dl = nil; runner = nil");
}

// The sample account records: made, read and written from a script, kept in
// a table by id.
TEST_F(ScriptFacesTest, TheSampleAccountRecords) {
  // The loop makes account 10 (Ann, 0) and account 20 (Bo, 1). Renaming the first to Ada and
  // setting the second's sex to 1 gives "10Ada0:20Bo1".
  EXPECT_EQ(Answer("accounts = {}\n"
                   "for i, n in ipairs({'Ann', 'Bo'}) do accounts[i * 10] = TestAccount.New(i * 10, n, i - 1) end\n"
                   "accounts[20].sex = 1; accounts[10].name = 'Ada'\n"
                   "answer = accounts[10].id .. accounts[10].name .. accounts[10].sex .. ':' .. accounts[20].id .. "
                   "accounts[20].name .. accounts[20].sex"),
            "10Ada0:20Bo1");
  auto result = lua->DoString("TestAccount.New('one', 'Ann', 0)");
  EXPECT_NE(result.error.find("bad argument #1 to 'New' (number expected, got string)"), std::string::npos)
      << result.error;
  result = lua->DoString("accounts[10].sex = 'f'");
  EXPECT_NE(result.error.find("bad value for field 'sex' of 'TestAccount' (number expected, got string)"),
            std::string::npos)
      << result.error;
  Run("accounts = nil");
}

// The on-screen stick from a script: the start script set its reach; a
// script's settings and hooks act on the stick's own drag; a game-drawn hook
// reads as a function that calls it; a stick that is gone reads nil.
TEST_F(ScriptFacesTest, TheSticksSettingsAndHooksFromAScript) {
  // The scene may hold several sticks, so the one for moving is picked by its type. It belongs to
  // the live battle screen, and its settings and hooks are put back at the end.
  ScrollCircle* stick = nullptr;
  for (ScrollCircle* s : engine::FindObjectsOfType<ScrollCircle>())
    if (s->JoyType == ScrollCircle::JoyNameType::MoveJoy) stick = s;
  ASSERT_NE(stick, nullptr) << "the battle screen has no move stick";
  // Set by the start script when the battle screen showed.
  EXPECT_FLOAT_EQ(stick->mRadiusSmall, 50);
  EXPECT_FLOAT_EQ(stick->mRadius, 100);
  // Copies of the hooks the battle screen drew with. Without putting them back, the stick would no
  // longer show its movement in later tests.
  const auto drawnDown = stick->onPointerDown;
  const auto drawnDrag = stick->onDrag;
  const auto drawnUp = stick->onPointerUp;
  const float radius = stick->mRadius, small = stick->mRadiusSmall, delay = stick->ClickDelayTime;
  int ups = 0;
  // Refers to the local counter, so it must not stay on the stick after the test. The script later
  // empties the hook, and the end of the test installs the game's own one again.
  stick->onPointerUp = [&ups] { ++ups; };

  RunCases({
      {"settings written",
       "stick = ScrollCircle.Find(0); stick.mRadius = 80; stick.mRadiusSmall = 30\n"
       "stick.ClickDelayTime = 0.35; answer = stick.JoyType .. ':' .. stick.mRadius",
       [&](const std::string& a) {
         EXPECT_EQ(a, "0:80");
         EXPECT_FLOAT_EQ(stick->mRadius, 80);
         EXPECT_FLOAT_EQ(stick->mRadiusSmall, 30);
         EXPECT_FLOAT_EQ(stick->ClickDelayTime, 0.35f);
       }},
      {"a game-drawn hook called from the script", "stick.onPointerUp(); answer = type(stick.onPointerUp)",
       [&](const std::string& a) {
         // A hook set in C++ reaches the script as something callable of type function, and
         // calling it runs the C++ code once.
         EXPECT_EQ(a, "function");
         EXPECT_EQ(ups, 1);
       }},
      {"the script's hooks set",
       "function down(p) pressed = p.x .. ',' .. p.y end\n"
       "stick.onPointerDown = down\n"
       "stick.onDrag = function(k, r) dragged = string.format('%.0f,%.0f:%.3f', k.x, k.y, r.w) end\n"
       "stick.onPointerUp = nil\n"
       "answer = tostring(stick.onPointerDown == down) .. ':' .. tostring(stick.onPointerUp)",
       [&](const std::string& a) {
         EXPECT_EQ(a, "true:nil");
         EXPECT_FALSE(stick->onPointerUp);
         ASSERT_TRUE(stick->onPointerDown);
         // Called the way the stick calls it, with a point. The script's function receives a table
         // with x and y, and C++ numbers that are whole print as "-120,40".
         stick->onPointerDown({-120, 40, 0});
         EXPECT_EQ(Answer("answer = pressed"), "-120,40");
         // A drag far to the right: the record stops at mRadius, the knob
         // hook at mRadiusSmall, turned by minus the heading (90).
         stick->Origin = {0, 0, 0};
         // The drag is 200 long but the recorded length stops at the script's mRadius of 80, and
         // the knob stops at mRadiusSmall, giving "30,0". The turn is a quarter circle; the w of a
         // rotation is the cosine of half its angle, and cos 45° is 0.707.
         stick->DealDrag({200, 0, 0}, true);
         EXPECT_FLOAT_EQ(stick->m_Data.length, 80);
         EXPECT_EQ(Answer("answer = dragged"), "30,0:0.707");
       }},
  });

  // A stick of the scene that goes: its handle reads nil.
  engine::Ref<engine::GameObject> other = engine::GameObject::Create("ScriptAttackStick");
  auto* attack = other->AddComponent<ScrollCircle>();
  // Find takes the type as a number, and this stick is the one the script fetches as type 1. It is
  // made here so that it can be destroyed without harming the battle screen.
  attack->JoyType = ScrollCircle::JoyNameType::AttackJoy;
  EXPECT_EQ(Answer("aim = ScrollCircle.Find(1); aim.JoyType = 1; answer = aim.JoyType"), "1");
  engine::DestroyImmediate(other.Get());
  // After the destruction the held handle counts as null, and a new search for that type finds
  // nothing.
  EXPECT_EQ(Answer("answer = tostring(IsNull(aim)) .. ':' .. tostring(ScrollCircle.Find(1))"), "true:nil");

  struct Bad {
    const char* code;
    const char* error;
  };
  // The expected texts are parts of the messages. The last entry shows the difference between
  // reading and writing on a destroyed object: a read gives nil, as tested above, while a write is
  // an error.
  for (const Bad& c : std::vector<Bad>{
           {"stick.mRadius = 'far'", "bad value for field 'mRadius' of 'ScrollCircle' (number expected, got string)"},
           {"stick.JoyType = 5", "cannot set field 'JoyType' of 'ScrollCircle': JoyType is 0 (MoveJoy) or 1"},
           {"stick.onDrag = 3", "bad value for field 'onDrag' of 'ScrollCircle' (function expected, got number)"},
           {"ScrollCircle.Find('move')", "bad argument #1 to 'Find' (number expected, got string)"},
           {"aim.mRadius = 1", "the object was destroyed"},
       }) {
    SCOPED_TRACE(c.code);
    auto result = lua->DoString(c.code);
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    EXPECT_NE(result.traceback.find("stack traceback"), std::string::npos);
  }
  // A game-drawn hook called with a bad point.
  stick->onPointerDown = drawnDown;
  auto result = lua->DoString("stick.onPointerDown(5)");
  EXPECT_NE(result.error.find("bad argument #1 to 'onPointerDown' (point expected, got number)"), std::string::npos)
      << result.error << " / " << result.traceback;

  stick->onDrag = drawnDrag;
  stick->onPointerUp = drawnUp;
  stick->mRadius = radius;
  stick->mRadiusSmall = small;
  stick->ClickDelayTime = delay;
  Run("stick = nil; aim = nil");
}

// The maintenance notice from a script: the network windows show it.
TEST_F(ScriptFacesTest, AScriptShowsTheMaintenanceNotice) {
  using Zek::Net::NetWindows;
  Run("WindowUI.ShowServerAssert(638000000000000000)");
  // Open is asked by window id, and the panel is checked separately because a window could be
  // marked as open without one. Closing it leaves the network windows as they were for later
  // tests.
  EXPECT_TRUE(NetWindows::IsOpen(NetWindows::WindowID_ServerAssert));
  EXPECT_NE(NetWindows::Panel(NetWindows::WindowID_ServerAssert), nullptr);
  NetWindows::CloseWindow(NetWindows::WindowID_ServerAssert);
}

// What a script writes into the encrypted preferences the game reads, and
// the other way round; a key deleted is gone for both.
TEST_F(ScriptFacesTest, TheEncryptedPreferencesFromAScript) {
  // Written on the C++ side before the cases, so that one of them can read it from the script. The
  // other values go the opposite way.
  PlayerPrefsEncrypt::SetString("faces_text", "from C++");
  RunCases({
      {"values of each kind written by the script",
       "PlayerPrefsEncrypt.SetInt('faces_int', -7); PlayerPrefsEncrypt.SetLong('faces_long', 4294967296)\n"
       "PlayerPrefsEncrypt.SetFloat('faces_float', 2.5); PlayerPrefsEncrypt.SetBool('faces_bool', true)\n"
       "PlayerPrefsEncrypt.SetString('udkey_guide', '[1,2]')",
       [&](const std::string&) {
         EXPECT_EQ(PlayerPrefsEncrypt::GetInt("faces_int", 0), -7);
         // 4294967296 is 2 to the power of 32 and does not fit a 32-bit integer, so this would
         // show a value cut down on its way from the script. Lua's double holds it exactly.
         EXPECT_EQ(PlayerPrefsEncrypt::GetLong("faces_long", 0), 4294967296LL);
         EXPECT_FLOAT_EQ(PlayerPrefsEncrypt::GetFloat("faces_float", 0), 2.5f);
         EXPECT_TRUE(PlayerPrefsEncrypt::GetBool("faces_bool", false));
         EXPECT_EQ(PlayerPrefsEncrypt::GetString("udkey_guide", ""), "[1,2]");
       }},
      {"read back, with the fallback for a missing key",
       "answer = PlayerPrefsEncrypt.GetString('faces_text', '') .. ':' .. PlayerPrefsEncrypt.GetInt('faces_none', 9) "
       ".. ':' .. tostring(PlayerPrefsEncrypt.HasKey('faces_int'))",
       [&](const std::string& a) { EXPECT_EQ(a, "from C++:9:true"); }},
      {"a deleted key", "PlayerPrefsEncrypt.DeleteKey('faces_int'); PlayerPrefsEncrypt.Save()",
       [&](const std::string&) { EXPECT_FALSE(PlayerPrefsEncrypt::HasKey("faces_int")); }},
  });
  // The keys are removed so that they do not outlive the test in the game's preferences. faces_int
  // is not listed because the last case deleted it.
  for (const char* key : {"faces_text", "faces_long", "faces_float", "faces_bool", "udkey_guide"})
    PlayerPrefsEncrypt::DeleteKey(key);
}

// The callbacks the scripts register are called with the system's values;
// the overlay, the facade and the UI node reset act on the live game.
TEST_F(ScriptFacesTest, GameLogicServicesTheScriptsRegisterAndCall) {
  using Zek::link::SdkManager;
  // Each registered function notes its arguments in the table calls, under a name of its own. The
  // C++ side then calls the stored callbacks directly, as the game would, and one read of the
  // table checks them together.
  Run(R"(
    calls = {}
    GameLogic.RegCShapeErrorAction(function(name, message) calls.error = name .. '|' .. message end)
    GameLogic.RegCShapeLogAction(function(code, text) calls.json = code .. '|' .. text end)
    GameLogic.RegCShapeMsgAction(function(code, text) calls.crumb = code .. '|' .. text end)
    GameLogic.RegEnterBattleAction(function(code) calls.battle = code end)
    focusCount = 0
    local onFocus = function(focus) focusCount = focusCount + 1; calls.focus = tostring(focus) end
    GameLogic.RegApplicationEvent(onFocus)
  )");
  // Calling an empty callback would throw, so the four slots have to be filled before the calls
  // below.
  ASSERT_TRUE(SdkManager::sdkCShapeErrorCB && SdkManager::logJsonActionCB && SdkManager::logStrActionCB &&
              SdkManager::enterBattleCB);
  SdkManager::sdkCShapeErrorCB("Tag", "went wrong");
  SdkManager::logJsonActionCB(8023, "{\"step\":1}");
  SdkManager::logStrActionCB(8024, "room built");
  SdkManager::enterBattleCB(1);
  // The application event goes through a notice with subscribers and not through a single slot
  // like the four others. The counter checks that one Invoke reaches the script's function once.
  StartLauncher::OnAppFocus().Invoke(false);
  EXPECT_EQ(Answer("answer = table.concat({calls.error, calls.json, calls.crumb, calls.battle, calls.focus}, ';')"),
            "Tag|went wrong;8023|{\"step\":1};8024|room built;1;false");
  EXPECT_EQ(Answer("answer = focusCount"), "1");
  // A later registration replaces the earlier one.
  Run("GameLogic.RegEnterBattleAction(function(code) calls.battle = 'again ' .. code end)");
  // The slot now holds the second function alone. Had the first been kept beside it, the text
  // could have been overwritten with a plain "2".
  SdkManager::enterBattleCB(2);
  EXPECT_EQ(Answer("answer = calls.battle"), "again 2");

  EntityHero* hero = Hero();
  RunCases({
      {"the attribute overlay is added, then toggled", "GameLogic.ShowHeroStateList()",
       [&](const std::string&) {
         // The first call adds the component to the hero's object and leaves it showing. The next
         // case repeats the call, finds the component present and switches it off, so the pair
         // ends with the overlay hidden.
         auto* overlay = hero->gameObject()->GetComponent<ShowHeroAttr>();
         ASSERT_NE(overlay, nullptr);
         EXPECT_TRUE(overlay->showHeroAttri);
       }},
      {"toggled", "GameLogic.ShowHeroStateList()",
       [&](const std::string&) {
         // The frame lets the overlay component run once before its link to the hero is checked.
         game_->StepHeadless();
         auto* overlay = hero->gameObject()->GetComponent<ShowHeroAttr>();
         ASSERT_NE(overlay, nullptr);
         EXPECT_FALSE(overlay->showHeroAttri);
         EXPECT_EQ(overlay->entity.Get(), hero);
       }},
      {"the application facade", "GameLogic.AppFacadeInit()",
       [&](const std::string&) { EXPECT_NE(std::dynamic_pointer_cast<AppFacade>(Facade::Instance()), nullptr); }},
      {"settings only the scripts use",
       "GameLogic.AdventureMode = 1002; GameLogic.Main_Stage = 4\n"
       "answer = GameLogic.AdventureMode .. ':' .. GameLogic.Main_Stage",
       [&](const std::string& a) {
         EXPECT_EQ(GameLogic::AdventureMode(), 1002);
         EXPECT_EQ(GameLogic::Main_Stage(), 4);
         EXPECT_EQ(a, "1002:4");
       }},
  });

  // An open window hidden and shown again without losing its mediator.
  auto battle = std::dynamic_pointer_cast<WindowMediator>(Facade::Instance()->RetrieveMediator("BattleModuleMediator"));
  // The rest of this part works on the battle window's panel, so an absent mediator ends the test
  // here.
  ASSERT_NE(battle, nullptr) << "the battle window is open in a run";
  ASSERT_NE(battle->Panel(), nullptr);
  // The second call names a mediator that does not exist. It answers false and raises no error, so
  // a script can try a name without a guard.
  EXPECT_EQ(Answer("answer = tostring(WindowUI.WindowShowUI('BattleModuleMediator', false)) .. ':' .. "
                   "tostring(WindowUI.WindowShowUI('NoSuchMediator', false))"),
            "true:false");
  // Hiding switches the panel off but keeps the mediator registered. Closing the window would be
  // something else, since showing it again could then not work on the same panel.
  EXPECT_FALSE(battle->Panel()->activeSelf());
  EXPECT_TRUE(Facade::Instance()->HasMediator("BattleModuleMediator"));
  Run("WindowUI.WindowShowUI('BattleModuleMediator', true)");
  EXPECT_TRUE(battle->Panel()->activeSelf());

  // The gold purchase window for an amount of gold.
  Run("WindowUI.ShowGoldBuy(1, 2400)");
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_GoldBuy));
  auto proxy = Facade::Instance()->RetrieveProxy("GoldBuy");
  ASSERT_NE(proxy, nullptr);
  // The pointer form of any_cast gives null if the proxy holds another type, where the reference
  // form would throw. The transfer then shows that the script's second argument, 2400, arrived as
  // the gold amount.
  const auto* transfer = std::any_cast<GoldBuyModuleProxy::Transfer>(&proxy->Data);
  ASSERT_NE(transfer, nullptr);
  EXPECT_EQ(transfer->gold, 2400);
  WindowUI::CloseWindow(WindowID::WindowID_GoldBuy);

  // A UI node's placement reset.
  engine::Ref<engine::GameObject> node = engine::GameObject::Create("ui node");
  auto* rect = node->AddComponent<engine::RectTransform>();
  // Offset, size and scale start at values other than the reset ones, so each of the three checks
  // below can fail if its part is not reset.
  rect->SetOffsetMin({3, 4});
  rect->SetSizeDelta({10, 20});
  node->transform()->SetLocalScale({2, 2, 2});
  engine::LuaValue<engine::GameObject*>::Push(lua->L(), node.Get());
  lua_setglobal(lua->L(), "node");
  Run("GameLogic.ResetRectTransform(node)");
  EXPECT_EQ(rect->sizeDelta().x, 0);
  EXPECT_EQ(rect->offsetMin().x, 0);
  EXPECT_EQ(node->transform()->localScale().x, 1);
  engine::DestroyImmediate(node.Get());
}

// The run record from a script: its counters, currencies, boss bar, shop
// slots and challenge hooks answer and change the live record.
TEST_F(ScriptFacesTest, TheRunRecordFromAScript) {
  // The live record of the current run, reached by reference. The script's d is a handle to the
  // same object, so both sides see one set of numbers. The cases at the end replace the mode data
  // several times and depend on their order.
  BattleModuleData& d = HoldManager::BattleData();
  Run("d = HoldManager.BattleData()");
  // The id of a monster that stands in the room, so its row exists in the soldier table and can be
  // looked up by the drop questions below.
  const int32_t soldierId = Monsters().front()->ClassID;
  Run(fmt::format("soldierId = {}", soldierId));
  engine::LuaValue<engine::Transform*>::Push(lua->L(), Hero()->transform());
  lua_setglobal(lua->L(), "heroTransform");
  const int32_t gold = d.GetGold();
  RunCases({
      {"gold", "d:AddGold(2.5); d:AddGold(0.75); answer = d:GetGold()",
       [&](const std::string& a) {
         // 2.5 and 0.75 add up to 3.25, and GetGold shows the whole part. Cutting each amount on
         // its own would give 2, so the record has to carry the fraction from one call to the
         // next.
         EXPECT_EQ(d.GetGold(), gold + 3);
         EXPECT_EQ(a, std::to_string(gold + 3));
       }},
      {"kills by id and in all",
       "d:AddKillMonsters(990001); d:AddKillMonsters(990001)\n"
       "answer = d:GetKillMonsters(990001) .. ':' .. d:GetKillMonsters() .. ':' .. d.killmonsters[990001]",
       [&](const std::string& a) {
         // Both kills went to one id. The call without an id gives the total over the run, which
         // other kills may have raised, so it is compared with C++ and not with a fixed number.
         EXPECT_EQ(d.GetKillMonsters(990001), 2);
         EXPECT_EQ(a, "2:" + std::to_string(d.GetKillMonsters()) + ":2");
       }},
      {"hits up to a layer", "d:AddHittedCount(1); answer = d:GetHittedCount(1) .. ':' .. d:GetHittedCount()",
       [&](const std::string& a) {
         EXPECT_EQ(a, std::to_string(d.GetHittedCount(1)) + ":" + std::to_string(d.GetHittedCount()));
       }},
      {"the boss bar", "d:AddBossMaxHP(400); d:BossChangeHP(-100); answer = d:GetBossHPPercent()",
       [&](const std::string& a) {
         EXPECT_EQ(a, fmt::format("{}", d.GetBossHPPercent()));
         EXPECT_GE(d.BossMaxHP, 400);
       }},
      {"the first shop's slots",
       "d:InitFirstShop(); d:SetFirstShopBuy(1)\n"
       "answer = tostring(d:GetFirstShopBuy(0)) .. ':' .. tostring(d:GetFirstShopBuy(1))",
       [&](const std::string& a) {
         // Slots count from 0 on both sides, even in the script. Marking slot 1 leaves slot 0
         // unsold.
         EXPECT_EQ(d.mFirstShopBuy, (std::vector<bool>{false, true}));
         EXPECT_EQ(a, "false:true");
       }},
      {"revives",
       "local before = d:GetRebornCount(); d:SetRebornCount(2); d:UseReborn()\n"
       "answer = d:GetRebornCount() .. ':' .. tostring(d:GetCanReborn()); d:SetRebornCount(before)",
       [&](const std::string& a) { EXPECT_EQ(a, "1:true"); }},
      {"items in dictionary form: a stack adds to its entry, another item is appended",
       "local before = #d:GetEquips()\n"
       "d:AddEquipInternal('{\"uniqueId\":\"run-1\",\"equipId\":30101,\"equipLevel\":1}')\n"
       "d:AddEquipInternal('{\"uniqueId\":\"run-2\",\"equipId\":141010,\"equipLevel\":1}')\n"
       "answer = #d:GetEquips() - before",
       [&, had = std::any_of(d.GetEquips().begin(), d.GetEquips().end(),
                             [](const auto& i) { return i.EquipID == 30101; })](const std::string& a) {
         // had tells whether the run held item 30101 before the cases. If so, the stack grows in
         // its entry and just the second item adds one; if not, both do. Either way item 141010
         // ends up last.
         EXPECT_EQ(a, had ? "1" : "2");
         ASSERT_FALSE(d.GetEquips().empty());
         EXPECT_EQ(d.GetEquips().back().EquipID, 141010);
       }},
      {"mode, source and chapter",
       "answer = d:GetMode() .. ':' .. d.mEnterSource .. ':' .. d.Level_CurrentStage .. ':' .. "
       "tostring(d:isEnterSourceMain())",
       [&](const std::string& a) {
         // The mode and the enter source are enums here and plain numbers in the script, hence the
         // casts.
         EXPECT_EQ(a, std::to_string(static_cast<int>(d.GetMode())) + ":" +
                          std::to_string(static_cast<int>(d.mEnterSource)) + ":" +
                          std::to_string(d.Level_CurrentStage()) + ":" + (d.isEnterSourceMain() ? "true" : "false"));
       }},
      {"the activity layer text", "answer = d:GetActiveLayer('12', 7)",
       [&](const std::string& a) { EXPECT_EQ(a, "12007"); }},
      {"a field written", "d.SwOutputRate = 1.5; d.SwOutputRate = 1",
       [&](const std::string&) { EXPECT_FLOAT_EQ(d.SwOutputRate, 1); }},
      {"the mode data object answers as the record's",
       "local md = d.mModeData\n"
       "answer = md:GetMaxLayer() .. ':' .. md:GetMapStandardDefence() .. ':' .. "
       "table.concat(md:GetMonsterTmxAttributes(), ';') .. ':' .. table.concat(md:GetMapAttributes(), ';') .. ':' .. "
       "md:GetDropData().EquipProb .. ':' .. table.concat(md:GetTmxIds(1, 1), ',') .. ':' .. "
       "md:GetDropDataGold(soldierId) .. ':' .. md:GetDropDataEquipExp(soldierId)",
       [&](const std::string& a) {
         GameModeBase* md = d.ModeData();
         ASSERT_NE(md, nullptr);
         // Mirrors table.concat for lists of texts, with the separator as an argument because the
         // script uses both ";" and ",".
         auto joined = [](const std::vector<std::string>& list, const char* by) {
           std::string out;
           for (const std::string& item : list) out += (out.empty() ? "" : by) + item;
           return out;
         };
         // The drop questions take a table row in C++, while the script passes the soldier's id
         // and the row is looked up on the way. An id without a row is an error, as the table of
         // bad calls shows for -5.
         const auto* row = TableTool::LocalModelManager::Instance().Soldier_soldier()->GetBeanById(soldierId);
         ASSERT_NE(row, nullptr);
         EXPECT_EQ(a, fmt::format("{}:{}:{}:{}:{}:{}:{}:{}", md->GetMaxLayer(), md->GetMapStandardDefence(),
                                  joined(md->GetMonsterTmxAttributes(), ";"), joined(md->GetMapAttributes(), ";"),
                                  md->GetDropData().EquipProb, joined(md->GetTmxIds(1, 1), ","),
                                  md->GetDropDataGold(*row), md->GetDropDataEquipExp(*row)));
       }},
      {"a held mode data object reads nil once the record holds another",
       "local old = d.mModeData; d:SetMode(d:GetMode(), d.mEnterSource)\n"
       "answer = tostring(IsNull(old)) .. ':' .. tostring(IsNull(d.mModeData))",
       [&](const std::string& a) {
         // SetMode is called with the mode the record already has and still makes a new object, so
         // the handle taken before it goes null while the record itself has mode data again.
         EXPECT_EQ(a, "true:false");
         EXPECT_NE(d.ModeData(), nullptr);
       }},
      {"a mode object the script made becomes the record's",
       "local made = GameModeGold1.New(); d.mModeData = made\n"
       "answer = tostring(IsNull(made)) .. ':' .. tostring(IsNull(d.mModeData))",
       [&](const std::string& a) {
         // The script's object becomes the record's own and is not copied: the handle made stays
         // valid after the assignment. The dynamic type shows that the record now answers as
         // GameModeGold1.
         EXPECT_EQ(a, "false:false");
         EXPECT_NE(dynamic_cast<GameModeGold1*>(d.ModeData()), nullptr);
       }},
      {"the record's own object written back keeps it", "d.mModeData = d.mModeData",
       [&](const std::string&) { EXPECT_NE(dynamic_cast<GameModeGold1*>(d.ModeData()), nullptr); }},
      {"nil takes the mode data away", "d.mModeData = nil; answer = tostring(d.mModeData)",
       [&](const std::string& a) {
         // From here the record has no mode data until the next case gives it a new one, so the
         // two cases must stay in this order.
         EXPECT_EQ(a, "nil");
         EXPECT_EQ(d.ModeData(), nullptr);
       }},
      {"a replaced object reads nil, a made one waiting keeps answering, the oldest of too many goes",
       "local first = GameModeLevel.New(); d.mModeData = first\n"
       "local waiting = GameModeGold1.New(); d.mModeData = GameModeLevel.New()\n"
       "local r = tostring(IsNull(first)) .. ':' .. tostring(IsNull(waiting))\n"
       "for i = 1, 4 do GameModeGold1.New() end\n"
       "answer = r .. ':' .. tostring(IsNull(waiting)) .. ':' .. d.mModeData:GetMaxLayer()",
       [&](const std::string& a) {
         ASSERT_NE(dynamic_cast<GameModeLevel*>(d.ModeData()), nullptr);
         // first was the record's object and goes null when another replaces it. waiting was made
         // but not handed over, and lives on until four more objects are made; then, being the
         // oldest, it is dropped. The case ends with a GameModeLevel in the record.
         EXPECT_EQ(a, "true:false:true:" + std::to_string(d.ModeData()->GetMaxLayer()));
       }},
      {"no challenge in a main-chapter run: nil, and its UI parent goes nowhere",
       "d:Challenge_SetUIParent(heroTransform); answer = tostring(d.mChallenge)",
       [&](const std::string& a) {
         EXPECT_EQ(a, "nil");
         EXPECT_EQ(d.Challenge(), nullptr);
       }},
      {"challenge hooks without a challenge",
       "d:Challenge_SendEvent('wave', {n = 1})\n"
       "answer = tostring(d:Challenge_GetEvent('wave')) .. ':' .. tostring(d:Challenge_RecoverHP()) .. ':' .. "
       "d:Challenge_GetSuccessString()",
       [&](const std::string& a) {
         // Without a challenge the hooks have plain answers: no event value, recovery allowed, and
         // an empty success text. That is why the expected string ends with a colon.
         ASSERT_EQ(d.Challenge(), nullptr) << "a main-chapter run has no challenge";
         EXPECT_EQ(a, "nil:true:");
       }},
  });
}

// The run's map builder from a script: the room it built and its cell and
// world conversions, answered as the C++ builder answers them.
TEST_F(ScriptFacesTest, TheMapBuilderFromAScript) {
  // The builder belongs to the release manager of the current run. C++ and the script take the
  // same path to it, so they hold the same object.
  ReleaseManager* release = GameLogic::Release();
  ASSERT_NE(release, nullptr);
  MapCreator& map = release->MapCreatorCtrl();
  Run("map = GameLogic.Release():MapCreatorCtrl()");
  const int32_t soldierId = Monsters().front()->ClassID;
  Run(fmt::format("soldierId = {}", soldierId));
  RunCases({
      {"the room",
       "answer = map:RoomID() .. ':' .. map:GetMapId() .. ':' .. map:GetRoomType() .. ':' .. #map:GetGoods()",
       [&](const std::string& a) {
         EXPECT_EQ(a, std::to_string(map.RoomID()) + ":" + map.GetMapId() + ":" +
                          std::to_string(static_cast<int>(map.GetRoomType())) + ":" +
                          std::to_string(map.GetGoods().size()));
       }},
      {"a cell and its two numbers give one position",
       "local p, q = map:GetWorldPosition({x = 2, y = 3}), map:GetWorldPosition(2, 3)\n"
       "assert(p.x == q.x and p.z == q.z)\n"
       "local c = map:GetRoomXY(p)\n"
       "answer = string.format('%.3f,%.3f|%d,%d|%d,%d', p.x, p.z, c.x, c.y, map:GetRoomXY(p.x, p.z).x, "
       "map:GetRoomXYInside(p).y)",
       [&](const std::string& a) {
         // The script asserts that the cell form and the two-number form agree, so one C++ call is
         // enough as reference. The way back is checked through the point, through its x and z,
         // and through the inside variant.
         const engine::Vector3 p = map.GetWorldPosition(2, 3);
         const Cell c = map.GetRoomXY(p);
         EXPECT_EQ(a, fmt::format("{:.3f},{:.3f}|{},{}|{},{}", p.x, p.z, c.x, c.y, map.GetRoomXY(p.x, p.z).x,
                                  map.GetRoomXYInside(p).y));
       }},
      {"the reverse conversions",
       "local r = map:GetReverseWorldPosition(1, 2); local c = map:GetReverseRoomXY(r)\n"
       "answer = string.format('%.3f,%.3f|%d,%d', r.x, r.z, c.x, c.y)",
       [&](const std::string& a) {
         const engine::Vector3 r = map.GetReverseWorldPosition(1, 2);
         const Cell c = map.GetReverseRoomXY(r);
         EXPECT_EQ(a, fmt::format("{:.3f},{:.3f}|{},{}", r.x, r.z, c.x, c.y));
       }},
      {"the grids, as the builder holds them",
       "local tiles, path = map:GetRects(), map:GetFindPathRect()\n"
       "local function sum(g) local n = 0; for x = 1, #g do for y = 1, #g[x] do n = n + g[x][y] * (x + 7 * y) end end; "
       "return n end\n"
       "answer = #tiles .. 'x' .. #tiles[1] .. ':' .. sum(tiles) .. ':' .. #path .. 'x' .. #path[1] .. ':' .. "
       "sum(path)",
       [&](const std::string& a) {
         // Folds a grid into one number with a weight for each position, so moved values show up
         // as well as changed ones. The script's indexes start at 1, so the weight uses x + 1 and
         // y + 1: cell (0, 0) has weight 1 + 7 = 8 on both sides.
         auto sum = [](const RoomGrid<int>& g) {
           long long n = 0;
           for (int x = 0; x < g.width(); ++x)
             for (int y = 0; y < g.height(); ++y) n += static_cast<long long>(g.At(x, y)) * ((x + 1) + 7 * (y + 1));
           return n;
         };
         const RoomGrid<int>& tiles = map.GetRects();
         const RoomGrid<int>& path = map.GetFindPathRect();
         // The script reads #tiles[1] to get the height, which needs at least one column.
         ASSERT_GT(tiles.width(), 0);
         EXPECT_EQ(a, fmt::format("{}x{}:{}:{}x{}:{}", tiles.width(), tiles.height(), sum(tiles), path.width(),
                                  path.height(), sum(path)));
       }},
      {"the room's grids derived again from the tiles a script hands back",
       "map:initRoomRealRectGoodsWithTileData(map:GetRects())",
       [&, before = map.GetFindPathRect()](const std::string&) {
         // before is a copy, because an init capture takes its value when the case list is built.
         // It has to be one, since the script's call rewrites the grid that this reference shows.
         // The same tiles must lead to the same path grid.
         const RoomGrid<int>& after = map.GetFindPathRect();
         ASSERT_EQ(after.width(), before.width());
         ASSERT_EQ(after.height(), before.height());
         for (int x = 0; x < after.width(); ++x)
           for (int y = 0; y < after.height(); ++y) EXPECT_EQ(after.At(x, y), before.At(x, y)) << x << "," << y;
       }},
      {"free cells round a point on a grid the script hands in",
       "local cells = map:GetRoundSideEmpty(map:GetFindPathRect(), h:position(), 2)\n"
       "local parts = {}; for i, c in ipairs(cells) do parts[i] = c.x .. ',' .. c.y end\n"
       "answer = table.concat(parts, ';')",
       [&](const std::string& a) {
         // Built in the order the C++ call returns the cells, so the script must get them in that
         // order too. The hero's position is asked for again, which works because no frame runs
         // between the script and this check.
         std::string expected;
         for (const Cell& c : map.GetRoundSideEmpty(map.GetFindPathRect(), Hero()->position(), 2))
           expected += (expected.empty() ? "" : ";") + fmt::format("{},{}", c.x, c.y);
         EXPECT_EQ(a, expected);
       }},
      {"a layout node drawn from a list; a single node without a draw; none from an empty list",
       "local pick = MapCreator.get_node({'a', 'b', 'c'})\n"
       "answer = pick .. ':' .. MapCreator.get_node({'only'}) .. ':' .. tostring(MapCreator.get_node({}))",
       [&](const std::string& a) {
         // The first draw is random, so its letter is checked separately. The three candidates
         // have one letter each, which makes the length fixed and lets the size check protect the
         // access to the first character.
         ASSERT_EQ(a.size(), std::string("a:only:nil").size()) << a;
         EXPECT_NE(std::string("abc").find(a[0]), std::string::npos) << a;
         EXPECT_EQ(a.substr(1), ":only:nil");
       }},
      {"a spawn request from the script makes the entity where it asks",
       "local p = map:GetWorldPosition(1, 1)\n"
       "spawned = map:CreateEntity({entityid = soldierId, x = p.x, y = p.z, m_bElite = true})\n"
       "answer = spawned:name()",
       [&](const std::string& a) {
         // Fetches the script's global back as a C++ object. lua_getglobal adds one value to the
         // stack, Read looks at it without removing it, and lua_pop clears it.
         lua_getglobal(lua->L(), "spawned");
         engine::GameObject* o = nullptr;
         std::string problem;
         ASSERT_TRUE(engine::LuaValue<engine::GameObject*>::Read(lua->L(), -1, o, problem)) << problem;
         lua_pop(lua->L(), 1);
         EXPECT_EQ(a, o->name());
         auto* spawned = o->GetComponent<EntityBase>();
         ASSERT_NE(spawned, nullptr);
         EXPECT_EQ(spawned->ClassID, soldierId);
         EXPECT_TRUE(spawned->m_bElite);
         const engine::Vector3 p = map.GetWorldPosition(1, 1);
         // The request has an x and a y, and its y is the world's z: the script passes p.z there,
         // and the object must stand at that z.
         EXPECT_FLOAT_EQ(o->transform()->position().x, p.x);
         EXPECT_FLOAT_EQ(o->transform()->position().z, p.z);
       }},
      {"layouts and goods kinds",
       "answer = tostring(map:HaveTmx(map:GetMapId())) .. ':' .. MapCreator.CheckTmxID(map:GetMapId()) .. ':' .. "
       "MapCreator.GetGoodType(0)",
       [&](const std::string& a) {
         EXPECT_EQ(a, std::string(map.HaveTmx(map.GetMapId()) ? "true" : "false") + ":" +
                          std::to_string(static_cast<int>(MapCreator::CheckTmxID(map.GetMapId()))) + ":" +
                          std::to_string(static_cast<int>(MapCreator::GetGoodType(0))));
       }},
  });
}

// The builder's grid queries, summons, room points and bomb grid from a
// script: what is fixed answers as the C++ builder answers it, what is drawn
// lies where the operation promises, and out-values come as further results.
TEST_F(ScriptFacesTest, TheMapBuildersCellsPointsSummonsAndBombGridFromAScript) {
  MapCreator& map = GameLogic::Release()->MapCreatorCtrl();
  Run("map = GameLogic.Release():MapCreatorCtrl()");
  const int32_t soldierId = Monsters().front()->ClassID;
  Run(fmt::format("soldierId = {}", soldierId));
  // The corners are read once before the scripts. The case that asks for them compares its own
  // reading with these, and the drawn points are tested against the same pair.
  const auto corners = map.GetCorners();
  const auto low = corners.first, high = corners.second;
  const auto inside = [&](float x, float z) {
    // The points come back as text with three decimals, so one on the border may read up to half a
    // thousandth outside. The margin of 1e-3 absorbs that.
    return x >= low.x - 1e-3f && x <= high.x + 1e-3f && z >= low.z - 1e-3f && z <= high.z + 1e-3f;
  };
  RunCases({
      {"every cell's emptiness and the nearest empty cell, as the builder tells them",
       "local n = 0\n"
       "for x = 0, map.width - 1 do for y = 0, map.height - 1 do\n"
       "  if map:IsEmpty(x, y) and map:IsEmpty({x = x, y = y}) then n = n + 1 + x * 3 + y * 7 end\n"
       "end end\n"
       "local found, c = map:GetNearestEmpty({x = 1, y = 1}, 3)\n"
       "answer = n .. '|' .. tostring(found) .. ':' .. c.x .. ',' .. c.y .. '|' .. tostring(map:IsValid(-1, 0))",
       [&](const std::string& a) {
         // The weights turn the set of empty cells into one number: cell (2, 1) adds 1 + 6 + 7 =
         // 14. The script counts a cell only if both forms of IsEmpty agree, so a difference
         // between them would show up in the sum.
         long long n = 0;
         for (int x = 0; x < map.width; ++x)
           for (int y = 0; y < map.height; ++y)
             if (map.IsEmpty(x, y)) n += 1 + x * 3 + y * 7;
         // The C++ call fills this cell through an out-argument, and the script gets it as a
         // second result after the bool. The fixed "false" at the end is the answer for x = -1,
         // which lies off the grid.
         Cell c;
         const bool found = map.GetNearestEmpty(Cell{1, 1}, 3, c);
         EXPECT_EQ(a, fmt::format("{}|{}:{},{}|false", n, found ? "true" : "false", c.x, c.y));
       }},
      {"random cells near the hero, by its position and by its object, fall in the room",
       "local x1, z1 = map:RandomItem(h:position(), 2)\n"
       "local x2, z2 = map:RandomItem(h:gameObject(), 2)\n"
       "answer = string.format('%.3f,%.3f,%.3f,%.3f', x1, z1, x2, z2)",
       [&](const std::string& a) {
         float x1 = 0, z1 = 0, x2 = 0, z2 = 0;
         // The positions are random, so the check reads the four numbers back and asks whether
         // their cells are in the room. It does not expect certain values.
         ASSERT_EQ(std::sscanf(a.c_str(), "%f,%f,%f,%f", &x1, &z1, &x2, &z2), 4) << a;
         const Cell c1 = map.GetRoomXY(x1, z1), c2 = map.GetRoomXY(x2, z2);
         EXPECT_TRUE(map.IsValid(c1)) << a;
         EXPECT_TRUE(map.IsValid(c2)) << a;
       }},
      {"the room's corners, and drawn points inside them",
       "local lo, hi = map:GetCorners()\n"
       "local pts = map:GetRandomPositionsInsideRoom(3)\n"
       "local rect = map:GetRandomPointsInRectangle(2, 1.5, 0, 0, 0, 0, nil, {h:position()})\n"
       "local parts = {}\n"
       "for _, p in ipairs(pts) do parts[#parts + 1] = string.format('%.3f,%.3f', p.x, p.z) end\n"
       "for _, p in ipairs(rect) do parts[#parts + 1] = string.format('%.3f,%.3f', p.x, p.z) end\n"
       "answer = string.format('%.3f,%.3f,%.3f,%.3f', lo.x, lo.z, hi.x, hi.z) .. ';' .. table.concat(parts, ';')",
       [&](const std::string& a) {
         std::vector<std::string> parts;
         // Splits the answer at the semicolons. At the last part no further one is found, so to
         // becomes the text's length and the next from lies beyond it, which ends the loop.
         for (size_t from = 0, to; from <= a.size(); from = to + 1) {
           to = a.find(';', from);
           if (to == std::string::npos) to = a.size();
           parts.push_back(a.substr(from, to - from));
         }
         // One part for the corners, three for the points inside the room and two for the points
         // in the rectangle.
         ASSERT_EQ(parts.size(), 6u) << a;
         EXPECT_EQ(parts[0], fmt::format("{:.3f},{:.3f},{:.3f},{:.3f}", low.x, low.z, high.x, high.z));
         for (size_t i = 1; i < parts.size(); ++i) {
           float x = 0, z = 0;
           ASSERT_EQ(std::sscanf(parts[i].c_str(), "%f,%f", &x, &z), 2) << parts[i];
           EXPECT_TRUE(inside(x, z)) << parts[i];
         }
       }},
      {"a summon from the script is a live monster of that id",
       "local p = map:GetWorldPosition(1, 1)\n"
       "called = map:CreateEntityCall(soldierId, p.x, p.z, false, false)\n"
       "answer = called:name()",
       [&](const std::string& a) {
         lua_getglobal(lua->L(), "called");
         engine::GameObject* o = nullptr;
         std::string problem;
         ASSERT_TRUE(engine::LuaValue<engine::GameObject*>::Read(lua->L(), -1, o, problem)) << problem;
         lua_pop(lua->L(), 1);
         EXPECT_EQ(a, o->name());
         // The component is fetched as a monster, not just as an entity, and bCall must mark it as
         // summoned.
         auto* called = o->GetComponent<EntityMonsterBase>();
         ASSERT_NE(called, nullptr);
         EXPECT_EQ(called->ClassID, soldierId);
         EXPECT_TRUE(called->bCall);
       }},
      {"a bomb laid by the script fills its cell and its cross, and the safe route avoids it",
       "map:Bomberman_Init()\n"
       "local p = map:GetWorldPosition(3, 3)\n"
       "map:Bomberman_Use(p, 2)\n"
       "map:Bomberman_update_danger()\n"
       "local route = map:Bomberman_find_path(map:GetWorldPosition(1, 1), map:GetWorldPosition(5, 1))\n"
       "local parts = {}; for i, c in ipairs(route) do parts[i] = c.x .. ',' .. c.y end\n"
       "local danger = map:Bomberman_GetDanger()\n"
       "answer = tostring(map:Bomberman_is_empty(p)) .. ':' .. tostring(map:Bomberman_is_danger(3, 4)) .. ':' .. "
       "danger[4][5] .. '|' .. table.concat(parts, ';')",
       [&](const std::string& a) {
         const engine::Vector3 p = map.GetWorldPosition(3, 3);
         EXPECT_FALSE(map.Bomberman_is_empty(p));
         std::string route;
         for (const Grid::NodeItem& node :
              map.Bomberman_find_path(map.GetWorldPosition(1, 1), map.GetWorldPosition(5, 1)))
           route += (route.empty() ? "" : ";") + fmt::format("{},{}", node.x, node.y);
         // danger[4][5] in the script is the cell (3, 4) here, because the script's tables count
         // from 1 in both directions. The route is walked by both sides on the same danger grid,
         // so its cells must match one by one.
         EXPECT_EQ(a, fmt::format("false:{}:{}|{}", map.Bomberman_is_danger(3, 4) ? "true" : "false",
                                  map.Bomberman_GetDanger().At(3, 4), route));
         // Takes the bomb off the grid again and shows that its cell becomes empty, so no bomb is
         // left behind for the tests that follow.
         map.Bomberman_Cache(p);
         EXPECT_TRUE(map.Bomberman_is_empty(p));
       }},
  });
  const auto result = lua->DoString("map:RandomItem(5, 2)", "=face");
  EXPECT_FALSE(result.ok());
  // Neither a position nor an object: with two accepted forms the message still names the
  // operation and the argument at fault.
  EXPECT_NE(result.error.find("'RandomItem' failed: bad argument #1"), std::string::npos) << result.error;
}

// A script subscribes its functions to an entity's hooks: the game raises
// them with its values, a removal names the same function, a script can
// raise a hook itself, and the answering hooks take the script's answer
// (the value as it came when the script fails or answers nothing).
TEST_F(ScriptFacesTest, ScriptFunctionsSubscribeToTheEntitysHooks) {
  EntityBase* e = Monsters().front();
  EntityHero* hero = Hero();
  // note makes a recorder for one hook. Points are written as numbers, other tables as "table",
  // and the two entities by name; repeated calls are joined by ";". A call without values leaves
  // "", which counts as true in Lua, so the next call still adds its separator. That is what makes
  // the calls countable.
  Run(R"(
    heard = {}
    function note(name) return function(...)
      local parts = {}
      for i, v in ipairs({...}) do
        parts[i] = type(v) == 'table' and (v.x and string.format('%.3f,%.3f,%.3f', v.x, v.y, v.z) or 'table')
                   or tostring(v == h and 'hero' or v == m and 'monster' or v)
      end
      heard[name] = (heard[name] and heard[name] .. ';' or '') .. table.concat(parts, ',')
    end end
    onPosition, onHP, onHitted, onUpdate = note('position'), note('hp'), note('hitted'), note('update')
    m.Event_PositionBy:Add(onPosition)
    m.OnChangeHPAction:Add(onHP)
    m.Event_OnHitted:Add(onHitted)
    onHit = note('hit')
    h.OnHitAction:Add(onHit)
    m.OnUpdateAction:Add(onUpdate)
  )");
  int steps = 0;
  // A counter on the same hook as the script's onUpdate. Both are subscribed before the first
  // frame, so they must hear the same number of steps.
  e->OnUpdateAction.Add(engine::Callback<void()>(e, "test steps", [&] { ++steps; }));
  // Taken while both subscribers are present. The check further down expects two fewer, one
  // removed here in C++ and one by the script.
  const size_t hooked = e->OnUpdateAction.size();
  e->SetPositionBy({1, 0, 0});
  e->ChangeHP(hero, -1);
  for (int frame = 0; frame < 120 && steps < 2; ++frame) game_->StepHeadless();
  // The subscription is found by its owner and label, not by its function: the empty lambda here
  // differs from the one added. Removing it also ends the use of the local counter.
  e->OnUpdateAction.Remove(engine::Callback<void()>(e, "test steps", [] {}));
  const EntityData& numbers = *e->m_EntityData;
  const float share = static_cast<float>(numbers.CurrentHP) / static_cast<float>(numbers.MaxHP);
  RunCases({
      {"a relative move", "answer = heard.position", [&](const std::string& a) { EXPECT_EQ(a, "1.000,0.000,0.000"); }},
      {"an HP change with the numbers' values", "answer = heard.hp",
       [&](const std::string& a) {
         // Lua writes numbers with 14 significant digits, so the share is printed the same way. It
         // is widened to double first because that is the type in which the script holds it.
         EXPECT_EQ(a, fmt::format("{},{},{:.14g},-1", numbers.CurrentHP, numbers.MaxHP, static_cast<double>(share)));
       }},
      {"the damage notice", "answer = tostring(heard.hitted)", [&](const std::string& a) { EXPECT_EQ(a, ""); }},
      {"the source's hit with its target", "answer = heard.hit:match('^monster,') and 'monster' or heard.hit",
       [&](const std::string& a) { EXPECT_EQ(a, "monster"); }},
      {"the entity's step, as often as the game's own subscriber hears it",
       "answer = select(2, heard.update:gsub(';', ';')) + 1",
       [&](const std::string& a) {
         EXPECT_GE(steps, 2);
         // The script counts the separators through gsub's second result and adds one: three calls
         // leave ";;", so 2 + 1 = 3. That has to equal the steps the C++ subscriber counted.
         EXPECT_EQ(a, std::to_string(steps));
       }},
      {"a removal names the function, and only that one",
       "answer = tostring(m.OnUpdateAction:Remove(onUpdate)) .. ':' .. tostring(m.OnUpdateAction:Remove(onUpdate))",
       [&](const std::string& a) {
         // The second removal finds nothing and answers false, and the size shows that no other
         // subscriber was taken along.
         EXPECT_EQ(a, "true:false");
         EXPECT_EQ(e->OnUpdateAction.size(), hooked - 2);
       }},
  });
  Run("m.Event_PositionBy:Remove(onPosition); m.OnChangeHPAction:Remove(onHP); m.Event_OnHitted:Remove(onHitted)\n"
      "h.OnHitAction:Remove(onHit)");

  // A hook raised by the script reaches the game's own subscribers.
  EntityBase* killed = nullptr;
  // The subscriber writes to a local variable, so the hook is cleared before the test goes on to
  // its next part.
  e->OnBossDeadAction.Add(engine::Callback<void(EntityBase*)>(e, "test", [&](EntityBase* who) { killed = who; }));
  Run("m.OnBossDeadAction:Invoke(h)");
  EXPECT_EQ(killed, hero);
  e->OnBossDeadAction.Clear();

  // The answering hooks, as the game asks them.
  Run(R"(
    function plusOne(id) return id + 1 end
    m.OnSkillAddAction:Add(plusOne)
    m.activeSkillUpAction:Add(function(id) return {Item1 = id * 10, Item2 = id} end)
    m.OnShowHittedEffectAction:Add(function(id) error('no effect ' .. id) end)
  )");
  // plusOne turns 7 into 8, and here the script's return value becomes the result of the call,
  // unlike with the notices above.
  EXPECT_EQ(e->OnSkillAddAction.Call(7, 7), 8);
  // A pair is answered as a table with Item1 and Item2. Asked with 5, the script gives 50 and 5,
  // which replace the pair that came in.
  EXPECT_EQ(e->activeSkillUpAction.Call({5, 0}, 5), (std::pair<int32_t, int32_t>{50, 5}));
  EXPECT_EQ(e->OnShowHittedEffectAction.Call(3, 3), 3) << "a failing script leaves the id as it came";
  // Invoke from the script runs the same chain: 2 gives 20 and 2, and 4 gives 5. The result comes
  // back in the form in which a subscriber returns it.
  EXPECT_EQ(Answer("local up = m.activeSkillUpAction:Invoke(2); answer = m.OnSkillAddAction:Invoke(4) .. ':' .. "
                   "up.Item1 .. ',' .. up.Item2"),
            "5:20,2");
  Run("m.OnSkillAddAction:Remove(plusOne)");
  EXPECT_TRUE(e->OnSkillAddAction.empty());
  // These two hooks have anonymous script functions on them, which cannot be named in a Remove, so
  // the hooks are cleared as a whole.
  e->activeSkillUpAction.Clear();
  e->OnShowHittedEffectAction.Clear();
}

// The hook record from a script: its notices heard as the game raises
// them, its flags read and written, and a held record reads nil once the
// entity holds a new one.
TEST_F(ScriptFacesTest, TheHookRecordFromAScript) {
  EntityHero* hero = Hero();
  ASSERT_NE(hero->m_EntityAction, nullptr);
  int fired = 0;
  // Counts the volleys on the C++ side. The script's counter joins the same notice before any
  // frame is stepped, so both start from the same volley.
  hero->m_EntityAction->FireOnce.Add(engine::Callback<void()>(hero, "test volleys", [&] { ++fired; }));
  Run(R"(
    volleys = 0
    function onVolley() volleys = volleys + 1 end
    record = h.m_EntityAction
    record.FireOnce:Add(onVolley)
  )");
  // Waits for two volleys at most 600 frames long. How soon the weapon fires depends on the live
  // room, so the loop counts events and not time.
  for (int frame = 0; frame < 600 && fired < 2; ++frame) game_->StepHeadless();
  ASSERT_GE(fired, 2) << "the hero's weapon fires in the room";
  EXPECT_EQ(Answer("answer = volleys"), std::to_string(fired));
  Run("record.FireOnce:Remove(onVolley)");
  hero->m_EntityAction->FireOnce.Remove(engine::Callback<void()>(hero, "test volleys", [] {}));
  // With both test subscribers gone the notice must be empty again, so nothing of this test hears
  // later volleys.
  EXPECT_TRUE(hero->m_EntityAction->FireOnce.empty());

  EntityBase* e = Monsters().front();
  RunCases({
      {"flags and effect ids",
       "local r = m.m_EntityAction\n"
       "r.ChargedBulletEffectId02 = 7; r.IsCharged = true; r.newFireEffectPath = 'fx/muzzle'\n"
       "answer = r.ChargedBulletEffectId .. ':' .. tostring(r.IsCharged) .. ':' .. r.arrowEjectIndex",
       [&](const std::string& a) {
         // The script writes the value under the name ChargedBulletEffectId02 and reads it back as
         // ChargedBulletEffectId. Both names lead to the one value that C++ answers here.
         EXPECT_EQ(e->m_EntityAction->ChargedBulletEffectId(), 7);
         EXPECT_TRUE(e->m_EntityAction->IsCharged());
         EXPECT_EQ(e->m_EntityAction->newFireEffectPath, "fx/muzzle");
         EXPECT_EQ(a, "7:true:" + std::to_string(e->m_EntityAction->arrowEjectIndex));
       }},
      {"a notice raised by the script with its value",
       "local r = m.m_EntityAction; r.UpdateCardSkillAction:Add(function(v) cardValue = v end)\n"
       "r.UpdateCardSkillAction:Invoke(888); answer = cardValue .. ':' .. r.UpdateCardSkillAction:Count()",
       [&](const std::string& a) {
         EXPECT_EQ(a, "888:1");
         EXPECT_EQ(e->m_EntityAction->UpdateCardSkillAction.size(), 1u);
       }},
  });
  // The hit chains: a script link rewrites what it names and keeps the rest;
  // a link that fails or answers nothing passes the record on.
  const size_t incoming = e->m_EntityAction->OnHittedWithData.size();
  const size_t outgoing = hero->m_EntityAction->OnMakeHitWithData.size();
  // Three kinds of link. doubled answers a table with one field, watched looks and answers
  // nothing, and broken raises an error. The last two have to let the hit record through as it
  // came.
  Run(R"(
    function doubled(hit) seenIn = hit.before_hit; return {before_hit = hit.before_hit * 2} end
    function watched(hit, target) seenOut = hit.before_hit; seenTarget = (target == m) end
    m.m_EntityAction.OnHittedWithData:Add(doubled)
    h.m_EntityAction.OnMakeHitWithData:Add(watched)
    function broken() error('no rewrite') end
    h.m_EntityAction.OnMakeHitWithData:Add(broken)
  )");
  HitStruct probe;
  probe.before_hit = -10;
  probe.soundid = 42;
  ASSERT_EQ(incoming, 0u) << "a monster's incoming chain starts empty";
  {
    // Runs the incoming chain on a made-up record without hurting the monster. before_hit goes
    // from -10 to -20, and soundid keeps 42 because the script's table does not mention it.
    const HitStruct rewritten = e->m_EntityAction->OnHittedWithData.Run(probe);
    EXPECT_EQ(rewritten.before_hit, -20);
    EXPECT_EQ(rewritten.soundid, 42) << "what the script left out keeps its value";
  }
  // Judged only if the hero's chain was empty before, since links the game had placed there could
  // change the number for reasons of their own.
  if (outgoing == 0) {
    EXPECT_EQ(hero->m_EntityAction->OnMakeHitWithData.Run(probe, e).before_hit, -10);
  }
  // A real hit from the hero on the monster, so both chains run in the game's own order and
  // overwrite what the probes noted.
  GameLogic::SendHit_Body(e, hero, -10);
  // The outgoing link sees twice the number the incoming link saw, so the target's chain runs
  // first and the source's chain gets its result. If seenIn is -10, seenOut is -20.
  EXPECT_EQ(Answer("answer = seenIn .. ':' .. seenOut .. ':' .. tostring(seenTarget)"),
            fmt::format("{}:{}:true", Answer("answer = seenIn"), std::stoll(Answer("answer = seenIn")) * 2));
  Run("m.m_EntityAction.OnHittedWithData:Remove(doubled); h.m_EntityAction.OnMakeHitWithData:Remove(watched)\n"
      "h.m_EntityAction.OnMakeHitWithData:Remove(broken)");
  EXPECT_EQ(e->m_EntityAction->OnHittedWithData.size(), incoming);
  EXPECT_EQ(hero->m_EntityAction->OnMakeHitWithData.size(), outgoing);
  // The store is keyed by kind with a list under each key, so both sides add up the lengths of the
  // lists.
  EXPECT_EQ(
      Answer("local n = 0; for kind, balls in pairs(h.m_EntityAction.heroBalls) do n = n + #balls end; answer = n"),
      std::to_string([&] {
        size_t n = 0;
        for (const auto& [kind, balls] : hero->m_EntityAction->heroBalls) n += balls.size();
        return n;
      }()));

  // Every initialisation makes a new record, which drops the subscriptions.
  Run("oldRecord, oldHook = m.m_EntityAction, m.m_EntityAction.UpdateCardSkillAction");
  // Assigning a new record destroys the old one with its subscriptions. The script holds handles
  // to the record and to one of its hooks; both must then count as null, and the new hook starts
  // with no subscribers.
  e->m_EntityAction = std::make_unique<EntityAction>();
  EXPECT_EQ(Answer("answer = tostring(IsNull(oldRecord)) .. ':' .. tostring(IsNull(oldHook)) .. ':' .. "
                   "m.m_EntityAction.UpdateCardSkillAction:Count()"),
            "true:true:0");
}

// Each bad call is a script error with its traceback that names the
// operation and why; the script state and the game go on.
TEST_F(ScriptFacesTest, TheStartScriptGatheredTheWavePlansOfTheContent) {
  // The start scene's script gathered the survivor and material plans; the
  // crystal and parkour plans come with their rooms.
  EXPECT_EQ(Answer("answer = LocalModelManager.Stage_Level_Survivor1Model():GetSurvivorTotalWave(3)"), "10");
  // The same question to the C++ table, so the fixed 10 is known to come from the plans themselves
  // and not from the script's side of the call.
  EXPECT_EQ(TableTool::StageTables::Instance().SurvivorWave().GetSurvivorTotalWave(3), 10);
  // The call gives two lists as two results, ids and their weights, and they must be equally long
  // for a weighted draw.
  EXPECT_EQ(Answer("local ids, weights = LocalModelManager.Stage_Level_Survivor1Model():GetMonstersId(3, 1, 0)\n"
                   "answer = #ids .. ':' .. #weights"),
            "2:2");
  EXPECT_EQ(Answer("answer = LocalModelManager.Stage_Level_MaterialDungeon1Model():GetMaterialDungeonDataInfo(2, 10)"
                   ".BossID"),
            "5002");
  EXPECT_EQ(Answer("answer = LocalModelManager.Stage_Level_stagedungeonModel():GetBeanById(303).RoomId"), "crystal01");
}

TEST_F(ScriptFacesTest, BadCallsAreScriptErrorsNamingTheOperation) {
  struct Bad {
    const char* code;
    const char* error;
  };
  // Each entry pairs a script with a part of the message it must cause. Arguments are numbered
  // without the object before the colon, so the 1 in m:SetElite(1) is #1. Nested values are named
  // by their path, such as an entry of a list or a field of a record, and a failure inside an
  // operation reads "'name' failed:" with the reason.
  const std::vector<Bad> cases = {
      {"m:SetElite(1)", "bad argument #1 to 'SetElite' (boolean expected, got number)"},
      {"m:SetElite()", "bad argument #1 to 'SetElite' (boolean expected, got no value)"},
      {"m:AddForeverDebuff('x')", "bad argument #1 to 'AddForeverDebuff' (number expected, got string)"},
      {"m:SetPosition(5)", "bad argument #1 to 'SetPosition' (point expected, got number)"},
      {"m:SetPosition({x = 1, y = 'a', z = 0})", "bad argument #1 to 'SetPosition' (point with a number y expected)"},
      {"m:GetLocalPosToLua(1, 2)", "wrong number of arguments to 'GetLocalPosToLua' (0 or 1 expected, got 2)"},
      {"m.SetElite(5, true)", "calling 'SetElite' on bad self (EntityBase expected, got number)"},
      {"m.HPOffsetY = 'high'", "bad value for field 'HPOffsetY' of 'EntityBase' (number expected, got string)"},
      {"m:AddThunder2Round(m, 1)", "wrong number of arguments to 'AddThunder2Round' (3 or 4 expected, got 2)"},
      {"m:AddThunder2Round(m, 1, 'x')", "bad argument #3 to 'AddThunder2Round' (number expected, got string)"},
      {"h:LearnSkill({})", "bad argument #1 to 'LearnSkill' (number expected, got table)"},
      {"h:GetRandomSkills({1, 'two'})", "bad argument #1 to 'GetRandomSkills' (entry 2: number expected, got string)"},
      {"LocalSave.UserInfo_Set(1, 2)", "bad argument #3 to 'UserInfo_Set' (number expected, got no value)"},
      {"LocalSave.TrustCount_Use(1.5)", "bad argument #1 to 'TrustCount_Use' (number has no integer representation)"},
      {"LocalSave.BattleIn_UpdateFirstShop({1})",
       "bad argument #1 to 'BattleIn_UpdateFirstShop' (entry 1: boolean expected, got number)"},
      {"LocalSave.EquipWear('not a map', 0)", "bad argument #1 to 'EquipWear' (an item map expected)"},
      {"LocalSave.AddProps({{type = 1, id = 'gold', count = 1}})",
       "bad argument #1 to 'AddProps' (entry 1: drop entry id: number expected, got string)"},
      {"LocalSave.Equip_Set({{m_nEquipID = 'bow'}})",
       "bad argument #1 to 'Equip_Set' (entry 1: item record m_nEquipID: number expected, got string)"},
      {"LocalSave.Equip_Add({{m_nLevel = -1}})",
       "bad argument #1 to 'Equip_Add' (entry 1: item record m_nLevel: number has no integer representation)"},
      {"LocalSave.SetEquips(3)", "bad argument #1 to 'SetEquips' (item reply expected, got number)"},
      {"LocalSave.AddProp('x')", "bad argument #1 to 'AddProp' (item record expected, got string)"},
      {"LocalSave.SetSkillDataOne({intValues = {}})",
       "bad argument #1 to 'SetSkillDataOne' (skill record SkillId: number expected, got nil)"},
      {"m.m_Data = 1", "bad value for field 'm_Data' of 'EntityBase' (the field is read-only)"},
      {"m.m_AniCtrl:SendEvent(3)", "bad argument #1 to 'SendEvent' (string expected, got number)"},
      {"m.mHitCtrl.SetTrigger(m, true)", "calling 'SetTrigger' on bad self (EntityHitCtrl expected, got EntityBase)"},
      {"GameLogic.RegCShapeErrorAction('not a function')",
       "bad argument #1 to 'RegCShapeErrorAction' (function expected, got string)"},
      {"GameLogic.ResetRectTransform(h:gameObject())",
       "bad argument #1 to 'ResetRectTransform' (UI node expected, got a GameObject without a RectTransform)"},
      {"HoldManager.BattleData():SetMode('level', 0)", "bad argument #1 to 'SetMode' (number expected, got string)"},
      {"GameLogic.Release():MapCreatorCtrl():GetWorldPosition({x = 1})",
       "bad argument #1 to 'GetWorldPosition' (cell y: number expected, got nil)"},
      {"m.OnDizzy:Add(5)", "bad argument #1 to 'Add' (function expected, got number)"},
      {"m.OnDizzy:Invoke('x')", "bad argument #1 to 'Invoke' (boolean expected, got string)"},
      {"m.OnDizzy = function() end", "bad value for field 'OnDizzy' of 'EntityBase' (the field is read-only)"},
      {"m.OnHitFormBehindAction:Invoke({hitratio = 'x'}, {x = 0, y = 0, z = 0})",
       "bad argument #1 to 'Invoke' (hit record hitratio: number expected, got string)"},
      {"m.OnSkillAddAction:Add()", "bad argument #1 to 'Add' (function expected, got no value)"},
      {"LocalSave.OnMaxLevelUpdate = 5",
       "bad value for field 'OnMaxLevelUpdate' of 'LocalSave' (function expected, got number)"},
      {"HoldManager.BattleData().mModeData:GetDropDataGold(-5)", "'GetDropDataGold' failed: no soldier row -5"},
      {"HoldManager.BattleData().mModeData = 1",
       "bad value for field 'mModeData' of 'BattleModuleData' (GameModeBase expected, got number)"},
      {"HoldManager.BattleData().mModeData = h",
       "bad value for field 'mModeData' of 'BattleModuleData' (GameModeBase expected, got EntityHero)"},
      {"LanguageManager.Instance():GetLanguageByTID('x', 'y')",
       "bad argument #2 to 'GetLanguageByTID' (table expected, got string)"},
      {"LanguageManager.languagedic = {}",
       "bad value for field 'languagedic' of 'LanguageManager' (the field is read-only)"},
      {"ResourceManager1.LocalServerLoadPath = 'x'",
       "bad value for field 'LocalServerLoadPath' of 'ResourceManager1' (the field is read-only)"},
      {"NetEncrypt.DesDecrypt('not a cipher text', 'key')", "'DesDecrypt' failed: not a cipher text of this key"},
      {"NetEncrypt.Encrypt_UTF8('text')", "wrong number of arguments to 'Encrypt_UTF8' (2 or 3 expected, got 1)"},
      {"GameTools.SetParentNormal(h:gameObject(), 5)",
       "bad argument #2 to 'SetParentNormal' (GameObject or Transform expected, got number)"},
      {"PlayerPrefsEncrypt.SetInt('k', 1.5)", "bad argument #2 to 'SetInt' (number has no integer representation)"},
      {"GameConfig.GetMapStyleID('eleven')", "bad argument #1 to 'GetMapStyleID' (number expected, got string)"},
      {"HoldManager.BattleData():Challenge_SetUIParent(5)",
       "bad argument #1 to 'Challenge_SetUIParent' (Transform expected, got number)"},
      {"GameLogic.Release():MapCreatorCtrl():initRoomRealRectGoodsWithTileData({{1, 2}, {3}})",
       "bad argument #1 to 'initRoomRealRectGoodsWithTileData' (grid column 2: 2 cells expected, got 1)"},
      {"GameLogic.Release():MapCreatorCtrl():CreateEntity({entityid = 'boss'})",
       "bad argument #1 to 'CreateEntity' (spawn request entityid: number expected, got string)"},
      {"GameLogic.Release():MapCreatorCtrl():CreateMap({tmxid = 5})",
       "bad argument #1 to 'CreateMap' (room build request tmxid: string expected, got number)"},
      {"MapCreator.get_node('abc')", "bad argument #1 to 'get_node' (table expected, got string)"},
      {"m.m_EntityAction.IsCharged = 1",
       "bad value for field 'IsCharged' of 'EntityAction' (boolean expected, got number)"},
      {"m.m_EntityAction.OnWaveCompleted:Invoke()", "bad argument #1 to 'Invoke' (number expected, got no value)"},
      {"LocalSave.BattleIn_In = false", "bad value for field 'BattleIn_In' of 'LocalSave' (the field is read-only)"},
      {"LocalSave.BattleIn_Mode = 'level'",
       "bad value for field 'BattleIn_Mode' of 'LocalSave' (number expected, got string)"},
      {"LocalSave.DoThreadSave(7)", "'DoThreadSave' failed: no file kind 7 (0 to 3)"},
      {"FileUtils.DeleteDirectory('no-such-folder', false, true)",
       "'DeleteDirectory' failed: folder not found: no-such-folder"},
      {"FileUtils.CreateFileOverride('a')",
       "wrong number of arguments to 'CreateFileOverride' (2 or 3 expected, got 1)"},
      {"FileUtils.Write('note.txt')", "bad argument #2 to 'Write' (string expected, got no value)"},
      {"FileUtils.LocalPath = 'elsewhere'", "bad value for field 'LocalPath' of 'FileUtils' (the field is read-only)"},
      {"ZipUtility.Zip('a', 'b')", "bad argument #1 to 'Zip' (table expected, got string)"},
      {"ZipUtility.UnzipFile('a.zip', 'out', nil, {OnFinished = 5})",
       "bad argument #4 to 'UnzipFile' (callback OnFinished: function expected, got number)"},
      {"LocalModelManager.Drop_Drop():GetBeanById('x')",
       "bad argument #1 to 'GetBeanById' (number expected, got string)"},
      {"LocalModelManager.Test_AttrValue():GetBeanById(1)",
       "bad argument #1 to 'GetBeanById' (string expected, got number)"},
      {"LocalModelManager.Drop_Drop():GetBeanCount('ab')", "'GetBeanCount' failed: a row count takes 4 bytes, got 2"},
      {"LocalModelManager.Drop_Drop().GetAllBeans(5)",
       "calling 'GetAllBeans' on bad self (Drop_DropModel expected, got number)"},
      {"LocalModelManager.Drop_Drop():GetBeanKey(h)",
       "bad argument #1 to 'GetBeanKey' (Drop_Drop expected, got EntityHero)"},
      {"LocalModelManager.Drop_Drop():GetAllBeans()[1].DropID = 5",
       "bad value for field 'DropID' of 'Drop_Drop' (the field is read-only)"},
  };
  // Some of the refused calls go to the save, among them one that sets the totals and one that
  // adds props. The gold is compared afterwards to show that a call with a bad argument is not
  // carried out in part.
  const int64_t gold = LocalSave::Instance().GetGold();
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.code);
    // A chunk name that starts with "=" is used by Lua as it stands. The position in the messages
    // therefore reads "face:1:", which the check below looks for.
    auto result = lua->DoString(c.code, "=face");
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("face:1:"), std::string::npos) << "the script position: " << result.error;
    EXPECT_NE(result.traceback.find("stack traceback"), std::string::npos) << result.traceback;
  }
  EXPECT_EQ(LocalSave::Instance().GetGold(), gold) << "a refused call changes nothing";

  // A monster that is gone: its handle reads nil and refuses calls.
  EntityBase* e = Monsters().back();
  // Stored under its own name because this monster is about to be destroyed. In a room with one
  // monster it is the same as m, so the calls on m above have to be finished by now.
  Global("dead", e);
  // held has weak values, so it does not keep the function alive. The function's local name ends
  // with the do block, and after the collection the hook's subscription is the one thing that
  // still holds it.
  Run(R"(
    deadNumbers, deadHook = dead.m_EntityData, dead.OnUpdateAction
    held = setmetatable({}, {__mode = 'v'})
    do local f = function() end; held[1] = f; deadHook:Add(f) end
    collectgarbage('collect')
  )");
  EXPECT_EQ(Answer("answer = tostring(held[1] ~= nil)"), "true") << "the hook holds its subscriber";
  // e points to nothing from here on. The remaining checks go through the script's handles, which
  // can tell that their object is gone.
  engine::DestroyImmediate(e->gameObject());
  // Handles of the monster and of its numbers both read nil for any field. The numbers have a
  // handle of their own, and it ends together with the entity.
  EXPECT_EQ(Answer("answer = tostring(IsNull(dead)) .. ':' .. tostring(dead.HPOffsetY) .. ':' .. "
                   "tostring(IsNull(deadNumbers)) .. ':' .. tostring(deadNumbers.CurrentHP)"),
            "true:nil:true:nil");
  // A second collection is needed because the function becomes garbage only when the hook that
  // held it is gone. The weak entry then reads nil.
  EXPECT_EQ(Answer("collectgarbage('collect'); answer = tostring(IsNull(deadHook)) .. ':' .. tostring(held[1])"),
            "true:nil")
      << "the subscription went with the entity";
  // Reading from a dead handle gives nil, but calling an operation on it is an error, and the
  // message says that the object was destroyed and not merely of a wrong type.
  auto result = lua->DoString("dead:SetElite(true)", "=face");
  EXPECT_NE(result.error.find("calling 'SetElite' on bad self (EntityBase expected, got destroyed EntityBase)"),
            std::string::npos)
      << result.error;

  // The game goes on.
  for (int frame = 0; frame < 30; ++frame) game_->StepHeadless();
  EXPECT_NE(Hero(), nullptr);
  Run("assert(EntityManager.Current().Self ~= nil)");
}

// A room build request written by a script: the builder builds the room it
// names, with its room control, and the game goes on.
TEST_F(ScriptFacesTest, TheRoomIsBuiltFromAScriptsRequest) {
  MapCreator& map = GameLogic::Release()->MapCreatorCtrl();
  // The values that make up the request are read before the rebuild, because the builder's own
  // answers change with it. The comparison is against these copies.
  const int roomId = map.RoomID();
  const std::string mapId = map.GetMapId();
  const auto roomType = map.GetRoomType();
  RoomControlBase* roomCtrl = map.GetRoomCtrl();
  ASSERT_NE(roomCtrl, nullptr);
  const size_t goods = map.GetGoods().size();
  // The old goods are cleared first, so the count after the build shows what the layout itself
  // produced. The request reuses the builder's present room control, ids and type, and so
  // describes the room the hero stands in.
  Run(R"(
    map = GameLogic.Release():MapCreatorCtrl()
    map:ClearGoods()
    map:CreateMap({roomctrl = map:GetRoomCtrl(), roomid = map:RoomID(), tmxid = map:GetMapId(),
                   resourcesid = map:GetRoomResourceID(map:GetMapId()), roomtype = map:GetRoomType()})
  )");
  EXPECT_EQ(map.RoomID(), roomId);
  EXPECT_EQ(map.GetMapId(), mapId);
  EXPECT_EQ(map.GetRoomType(), roomType);
  EXPECT_EQ(map.GetRoomCtrl(), roomCtrl);
  EXPECT_EQ(map.GetGoods().size(), goods) << "the layout's goods again";
  // Lets the rebuilt room run for a while; the hero has to be there still.
  for (int frame = 0; frame < 30; ++frame) game_->StepHeadless();
  EXPECT_NE(Hero(), nullptr);
}

TEST_F(ScriptFacesTest, AScriptDrivesAWindowButton) {
  engine::Ref<engine::GameObject> o = engine::GameObject::Create("Btn_Script");
  o->AddComponent<engine::RectTransform>();
  o->AddComponent<engine::Image>();
  auto* button = o->AddComponent<ButtonCtrl>();
  engine::LuaValue<ButtonCtrl*>::Push(lua->L(), button);
  lua_setglobal(lua->L(), "btn");
  // The handlers are set from the script, while the pointer events below come from C++. That is
  // the way a press reaches a button in the game.
  Run(R"(
    clicks = 0
    btn.onClick = function() clicks = clicks + 1 end
    btn:SetDepondNet(false)
    btn:SetDisableTips("locked")
  )");
  EXPECT_EQ(button->disable_tips, "locked");
  engine::PointerEventData e;
  // The event names the button's own object as the pressed one, as it would for a press that
  // starts on the button.
  e.pointerPress = o;
  button->OnPointerEnter(e);
  button->OnPointerDown(e);
  button->OnPointerUp(e);
  // The click does not have to arrive within OnPointerUp itself, so two frames pass before the
  // count is read.
  game_->StepHeadless();
  game_->StepHeadless();
  EXPECT_EQ(Answer("answer = clicks"), "1");
  EXPECT_EQ(Answer("btn:SetEnable(false); answer = tostring(btn.bEnable)"), "false");
  // Disabling shows in two places: in the flag the script reads and in the image, which changes to
  // the shared gray material.
  EXPECT_EQ(o->GetComponent<engine::Image>()->material(), ButtonCtrl::GrayMaterial());
  // Destroy takes effect at the end of a frame, and the step that follows completes it before the
  // test returns.
  engine::Destroy(o.Get());
  game_->StepHeadless();
}

TEST_F(ScriptFacesTest, AScriptShowsFloatingTips) {
  TipsManager& skill = TipsManager::Instance();
  // Other parts of the game may have shown tips already, so the check is on the difference.
  const int32_t before = skill.tipsCount;
  Run("TipsManager.Show('title', 'content')");
  EXPECT_EQ(skill.tipsCount, before + 1);
  TipsUIManager& text = TipsUIManager::Instance();
  // Emptied first, so that whatever is in the list afterwards comes from the three calls below.
  text.mList.clear();
  Run("TipsUIManager.Show(1000, {}); TipsUIManager.ShowCode(8, 4); TipsUIManager.Show(1008, {})");
  // Of the three calls, just ShowCode(8, 4) leaves a tip. The two calls by number with an empty
  // list add none. The list is keyed by the shown text, which is compared with the language
  // manager's text for Tips_GoldNotEnough.
  ASSERT_EQ(text.mList.size(), 1u) << "only the named tip shows";
  EXPECT_EQ(text.mList.begin()->first, LanguageManager::Instance().GetLanguageByTID("Tips_GoldNotEnough"));
  Run("TipsManager.Clear()");
  EXPECT_EQ(skill.tipsCount, 0);
}

TEST_F(ScriptFacesTest, AScriptDrivesTheExperienceModelAndAnEntrance) {
  // The model lives on this function's stack and the script gets a handle to it. The script's work
  // with it has to be done before the function returns.
  ProgressAniManager model;
  model.Init(1, 0, {{1, 70}, {2, 100}, {3, 130}});
  engine::LuaValue<ProgressAniManager*>::Push(lua->L(), &model);
  lua_setglobal(lua->L(), "exp");
  Run(R"(
    steps = {}
    exp:SetUpdate(function(t) steps[#steps + 1] = t.currentlevel .. ":" .. tostring(t.isend) end)
    exp:PlayInSurvivor(80)
  )");
  // Level 1 needs 70, so 80 points finish it and leave 10 for level 2, which needs 100. One update
  // arrives, for level 2 and marked as the end.
  EXPECT_EQ(model.currentlevel, 2);
  EXPECT_EQ(model.progresstime, 0);
  EXPECT_EQ(Answer("answer = table.concat(steps, ',')"), "2:true");
  // Values are kept a hundredfold: the 10 points left read 1000, and the need of 100 reads 10000.
  EXPECT_EQ(Answer("answer = exp.mTransfer.currentvalue .. '/' .. exp:getcurrentmax()"), "1000/10000");
  Run("exp.currentlevel = 3; exp:Deinit()");
  EXPECT_EQ(model.currentlevel, 3);

  engine::Ref<engine::GameObject> o = engine::GameObject::Create("Enter");
  // Inactive while it is set up, so that the entrance starts with the script's direction, distance
  // and time and not with its defaults.
  o->SetActive(false);
  auto* enter = o->AddComponent<UIEnterEffect>();
  engine::LuaValue<UIEnterEffect*>::Push(lua->L(), enter);
  lua_setglobal(lua->L(), "enter");
  Run("enter._dir = 1; enter.Distance = 40; enter.Timer = 0.1");
  EXPECT_EQ(enter->_dir, UIEnterEffect::Dir::Right);
  o->SetActive(true);
  // Activation places the node 40 away from its target, the Distance given by the script, and the
  // movement runs from there.
  EXPECT_FLOAT_EQ(o->transform()->localPosition().x, 40);
  Run("enter:MoveXToTarget()");  // again from where it stands
  // Called again before any frame moved the node, the offset is added to where it stands now: 40 +
  // 40 = 80.
  EXPECT_FLOAT_EQ(o->transform()->localPosition().x, 80);
  engine::Destroy(o.Get());
  game_->StepHeadless();
}

// The scripts page the hub's pager and start a re-fit of a list.
TEST_F(ScriptFacesTest, AScriptPagesAViewAndRefitsAList) {
  engine::Ref<engine::GameObject> o = engine::GameObject::Create("Pager");
  o->AddComponent<engine::RectTransform>();
  auto* pager = o->AddComponent<ScrollRectBase>();
  engine::Ref<engine::GameObject> content = engine::GameObject::Create("Content", o->transform());
  // The content is linked by hand because this pager is put together in code. It is what SetPage
  // moves, so it must be there before the script runs.
  pager->m_Content = content->AddComponent<engine::RectTransform>();
  auto* fitter = o->AddComponent<engine::ContentSizeFitter>();
  auto* tool = o->AddComponent<ContentSizeFitterTool>();
  engine::LuaValue<ScrollRectBase*>::Push(lua->L(), pager);
  lua_setglobal(lua->L(), "pager");
  engine::LuaValue<ContentSizeFitterTool*>::Push(lua->L(), tool);
  lua_setglobal(lua->L(), "fit");
  Run("pager:SetWhole(100, 5); finished = 0; pager:SetPage(3, false, function() finished = finished + 1 end)");
  // Five pages of width 100: page 3 lies at minus 3 times 100. Without animation the content is
  // there at once, while the callback is counted after the next frame.
  EXPECT_FLOAT_EQ(pager->m_Content->anchoredPosition().x, -300);
  game_->StepHeadless();
  EXPECT_EQ(Answer("answer = finished .. ':' .. pager:GetPage() .. ':' .. tostring(pager.UseDrag)"), "1:3:true");
  Run("pager.UseDrag = false; fit.Type = true; fit:ReferModel()");
  EXPECT_FALSE(pager->UseDrag());
  EXPECT_TRUE(tool->Type);
  // Starting the re-fit switches the fitter off first. The check comes before a frame is stepped,
  // so it sees this state in between.
  EXPECT_FALSE(fitter->enabled());
  engine::Destroy(o.Get());
  game_->StepHeadless();
}

// The hub's script face announces a chapter: the unlock window opens on it.
TEST_F(ScriptFacesTest, TheHubsFaceOpensTheUnlockWindowOnAChapter) {
  // Between runs, as on the hub; the run's state comes back at the end.
  GameManager& game = *GameLogic::Game();
  // Kept because the test takes the game out of its battle state, and the tests after it need the
  // run to continue.
  const GameManager::GameState before = game.GetGameState();
  game.SetGameState(GameManager::GameState::eMain);
  Run("MainHub.ShowUnlockStage(2)");
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_UnlockStage));
  auto m = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator("UnlockStageMediator"));
  auto* window = m ? dynamic_cast<UnlockStageUICtrl*>(m->ctrl()) : nullptr;
  // Expectations rather than assertions from here, so that the window is closed and the state put
  // back even when something fails.
  EXPECT_NE(window, nullptr);
  if (window != nullptr) {
    EXPECT_EQ(window->mTransfer.StageID, 2);
  }
  WindowUI::CloseWindow(WindowID::WindowID_UnlockStage);
  // Leaving the battle state released the run's managers, the game manager
  // among them: the state goes back on the one the run has now.
  GameLogic::Game()->SetGameState(before);
}

// Files written and read by a script land in the game's data folder and read
// back in C++; a path that leads out of the folder writes nothing.
TEST_F(ScriptFacesTest, TheFileLayerFromAScript) {
  const std::filesystem::path data = FileUtils::GetDataFolder();
  // Both paths are resolved before they are compared, since a temporary folder may be reached
  // through a link and the two spellings could differ. The test writes and deletes files, so it
  // stops if the game works in another folder.
  ASSERT_EQ(std::filesystem::weakly_canonical(data), std::filesystem::weakly_canonical(data_));
  // Gives "(none)" for a file that cannot be read, so a missing file shows as such in a failed
  // comparison and is not mistaken for an empty one.
  const auto read = [](const std::filesystem::path& p) { return engine::FileIO::ReadText(p).value_or("(none)"); };
  RunCases({
      {"the folders",
       "answer = FileUtils.GetDataFolder() .. '|' .. FileUtils.LocalPath .. '|' .. FileUtils.GetFullPath('x')",
       [&](const std::string& a) {
         EXPECT_EQ(a, FileUtils::GetDataFolder() + "|" + FileUtils::GetPath() + "|" + FileUtils::GetFullPath("x"));
       }},
      {"a one-line file",
       "FileUtils.Write('script-note.txt', 'first'); answer = FileUtils.Write('script-note.txt', 'second')",
       [&](const std::string& a) {
         EXPECT_EQ(a, "true");
         // The second write replaced the first, and the text ends with a carriage return and a
         // line feed, which Write adds.
         EXPECT_EQ(read(data / "script-note.txt"), "second\r\n");
       }},
      {"the error file", "answer = FileUtils.WriteError('it broke')",
       [&](const std::string&) { EXPECT_EQ(read(data / "ErrorLog.txt"), "it broke\r\n"); }},
      {"appending and replacing",
       "FileUtils.CreateDirectory('script-dir'); FileUtils.CreateWriteFile('script-dir/log.txt', 'a', true)\n"
       "FileUtils.CreateWriteFile('script-dir/log.txt', 'b', false); FileUtils.CreateFile('script-dir', 'log.txt', "
       "'c')",
       [&](const std::string&) { EXPECT_EQ(read(data / "script-dir" / "log.txt"), "a\nb\nc\r\n"); }},
      {"an encrypted file read back in C++", "answer = FileUtils.CreateFileOverride('cloud/key.bin', 'b\\0y\\255tes')",
       [&](const std::string& a) {
         EXPECT_EQ(a, "true");
         // The script's text has seven bytes, among them a zero and a 255. The backslashes are
         // doubled in C++, so Lua itself reads the escapes. The expected string is built with its
         // length because a plain literal would end at the zero byte.
         const auto bytes = FileUtils::GetFileBytes("cloud", "key.bin");
         ASSERT_TRUE(bytes.has_value());
         EXPECT_EQ(std::string(bytes->begin(), bytes->end()), std::string("b\0y\xff"
                                                                          "tes",
                                                                          7));
       }},
      {"the same bytes to the script", "answer = FileUtils.GetFileBytes('cloud', 'key.bin') == 'b\\0y\\255tes'",
       [&](const std::string& a) { EXPECT_EQ(a, "true"); }},
      {"an encrypted folder never stored", "answer = tostring(FileUtils.GetFileBytes('never', 'stored'))",
       [&](const std::string& a) { EXPECT_EQ(a, "nil"); }},
      {"the save password's cipher", "answer = FileUtils.Encrypt('plain words')",
       [&](const std::string& a) {
         EXPECT_NE(a, "plain words");
         // Deciphered without naming a password, so both calls must use the same one of their own.
         EXPECT_EQ(FileUtils::DesDecrypt(a), "plain words");
       }},
      {"an encrypted path", "answer = FileUtils.GetEncryptFullPath('a/b')",
       [&](const std::string& a) { EXPECT_EQ(a, FileUtils::GetEncryptFullPath("a/b")); }},
      {"a save file's text", "answer = FileUtils.GetXmlFileString(FileUtils.File_LocalSave)",
       [&](const std::string& a) { EXPECT_EQ(a, FileUtils::GetXmlFileString("localsave.txt")); }},
      {"a folder removed", "answer = FileUtils.DeleteDirectory('script-dir', true, false)",
       [&](const std::string& a) {
         EXPECT_EQ(a, "true");
         EXPECT_FALSE(std::filesystem::exists(data / "script-dir"));
       }},
      {"paths out of the data folder",
       "answer = tostring(FileUtils.Write('../script-escape.txt', 'x')) .. tostring(FileUtils.CreateWriteFile('/tmp/"
       "script-escape.txt', 'x', true)) .. tostring(FileUtils.DeleteDirectory('..', true, false))",
       [&](const std::string& a) {
         // Each of the three calls answers false without raising an error: a relative way out, an
         // absolute path, and the parent folder for deletion. The last check matters most, since
         // the data folder itself would go with its parent.
         EXPECT_EQ(a, "falsefalsefalse");
         EXPECT_FALSE(std::filesystem::exists(data.parent_path() / "script-escape.txt"));
         EXPECT_TRUE(std::filesystem::exists(data));
       }},
      {"the save writer asked for the main file", "answer = FileUtils.WriteXml(FileUtils.File_LocalSave)",
       [&](const std::string& a) { EXPECT_EQ(a, "true"); }},
  });
}

// A script zips files of the data folder and unpacks them again; its hooks
// see every entry, and a path out of the folder fails as a missing one does.
TEST_F(ScriptFacesTest, ZipArchivesFromAScript) {
  const std::filesystem::path data = FileUtils::GetDataFolder();
  // One file at the top and one in a subfolder, so the archive has to hold nested entries and not
  // just a flat list.
  std::filesystem::create_directories(data / "zip-in" / "inner");
  ASSERT_TRUE(engine::FileIO::WriteAtomic(data / "zip-in" / "a.txt", "alpha"));
  ASSERT_TRUE(engine::FileIO::WriteAtomic(data / "zip-in" / "inner" / "b.txt", "beta"));
  // The zip hook notes each entry's name and answers true, which lets the entry in. The finish
  // hook collects its results in a list, so a case can see how often it was called and not only
  // with what.
  Run(R"(
    FileUtils.CreateDirectory('zip-out')
    seen, finished = {}, {}
    hooks = {OnPreZip = function(e) seen[#seen + 1] = e.name; return true end,
             OnFinished = function(ok) finished[#finished + 1] = tostring(ok) end}
  )");
  RunCases({
      {"zipping a folder", "answer = ZipUtility.Zip({'zip-in'}, 'zip-out/all.zip', nil, hooks)",
       [&](const std::string& a) {
         EXPECT_EQ(a, "true");
         EXPECT_TRUE(std::filesystem::is_regular_file(data / "zip-out" / "all.zip"));
         // Folders are entries of their own and end with a slash, each before what it contains.
         // The finish hook was called once, with true.
         EXPECT_EQ(Answer("answer = table.concat(seen, ',') .. ':' .. table.concat(finished, ',')"),
                   "zip-in/,zip-in/a.txt,zip-in/inner/,zip-in/inner/b.txt:true");
       }},
      {"unpacking it", "finished = {}; answer = ZipUtility.UnzipFile('zip-out/all.zip', 'zip-back', nil, hooks)",
       [&](const std::string& a) {
         EXPECT_EQ(a, "true");
         // The archive keeps the folder's name in its entries, so the files appear below
         // zip-back/zip-in and not directly in zip-back.
         EXPECT_EQ(engine::FileIO::ReadText(data / "zip-back" / "zip-in" / "a.txt").value_or(""), "alpha");
         EXPECT_EQ(engine::FileIO::ReadText(data / "zip-back" / "zip-in" / "inner" / "b.txt").value_or(""), "beta");
       }},
      {"a hook that refuses every entry",
       "finished = {}; answer = tostring(ZipUtility.UnzipFile('zip-out/all.zip', 'zip-none', nil,\n"
       "  {OnPreUnzip = function() return false end, OnFinished = hooks.OnFinished})) .. ':' .. table.concat(finished)",
       [&](const std::string& a) {
         // Refusing every entry is no failure: the call answers true and reports true at the end.
         // The target folder is made, but it stays empty.
         EXPECT_EQ(a, "true:true");
         EXPECT_TRUE(std::filesystem::is_empty(data / "zip-none"));
       }},
      {"no hooks, no password", "answer = ZipUtility.Zip({'zip-in/a.txt'}, 'zip-out/one.zip')",
       [&](const std::string& a) { EXPECT_EQ(a, "true"); }},
      {"a file that is not there",
       "finished = {}; answer = tostring(ZipUtility.Zip({'zip-in/none.txt'}, "
       "'zip-out/none.zip', nil, hooks)) .. ':' .. table.concat(finished, ',')",
       [&](const std::string& a) { EXPECT_EQ(a, "false:false"); }},
      {"paths out of the data folder",
       "finished = {}; answer = tostring(ZipUtility.Zip({'zip-in'}, '../escape.zip', nil, hooks)) ..\n"
       "  tostring(ZipUtility.Zip({'/etc/hostname'}, 'zip-out/host.zip', nil, hooks)) ..\n"
       "  tostring(ZipUtility.UnzipFile('zip-out/all.zip', '../escaped', nil, hooks)) .. ':' .. table.concat(finished, "
       "',')",
       [&](const std::string& a) {
         // The finish hook is called with false for each of the three refused calls, just as for a
         // missing file, so a script that waits for it is not left waiting. None of the three
         // targets comes into being.
         EXPECT_EQ(a, "falsefalsefalse:false,false,false");
         EXPECT_FALSE(std::filesystem::exists(data.parent_path() / "escape.zip"));
         EXPECT_FALSE(std::filesystem::exists(data / "zip-out" / "host.zip"));
         EXPECT_FALSE(std::filesystem::exists(data.parent_path() / "escaped"));
       }},
  });
}

// The tables through the registry: a model's rows, keys and lookups answer
// as the C++ model does, rows read their columns of every kind, and a row a
// script holds reads nil once its model let it go, while the game's own
// pointer to it stays good.
TEST_F(ScriptFacesTest, TheTableModelsFromAScript) {
  auto& registry = TableTool::LocalModelManager::Instance();
  TableTool::Drop_DropModel& drops = *registry.Drop_Drop();
  ASSERT_FALSE(drops.GetAllBeans().empty());
  // Taken from the loaded table, so the lookup case does not depend on a certain id being in the
  // content.
  const int32_t firstDrop = drops.GetAllBeans().front()->DropID;
  Run("drops = LocalModelManager.Drop_Drop(); attrs = LocalModelManager.Instance().Test_AttrValue");
  // The cases compare with the C++ model without changing it. One reads a row count from four
  // bytes, highest first: 0, 0, 1, 2 gives 1 * 256 + 2 = 258.
  RunCases({
      {"one model by function and by field", "answer = LocalModelManager.Instance().Drop_Drop == drops",
       [&](const std::string& a) { EXPECT_EQ(a, "true"); }},
      {"names", "answer = drops:Filename() .. '|' .. drops:FullPath()",
       [&](const std::string& a) { EXPECT_EQ(a, "Drop_Drop|Config/Binary/ExcelData/Drop_Drop"); }},
      {"rows and keys in file order",
       "local keys = {}; for i, row in ipairs(drops:GetAllBeans()) do keys[i] = drops:GetBeanKey(row) end\n"
       "answer = table.concat(keys, ',') .. '|' .. table.concat(drops:GetBeanKeyList(), ',')",
       [&](const std::string& a) {
         std::string keys;
         for (const auto& row : drops.GetAllBeans()) keys += (keys.empty() ? "" : ",") + std::to_string(row->DropID);
         // Keys gathered row by row and the model's own key list must give the same sequence, so
         // the key list follows the order of the file.
         EXPECT_EQ(a, keys + "|" + Join(drops.GetBeanKeyList()));
       }},
      {"the key map",
       "local n = 0; for k, row in pairs(drops:GetBeanDic()) do assert(row.DropID == k); n = n + 1 end\n"
       "answer = n",
       [&](const std::string& a) { EXPECT_EQ(a, std::to_string(drops.GetBeanDic().size())); }},
      {"a lookup",
       "local row = drops:GetBeanById(" + std::to_string(firstDrop) +
           ")\n"
           "answer = row.DropID .. '|' .. row.Notes .. '|' .. #row.Prob .. '|' .. tostring(drops:GetBeanById(-1))",
       [&](const std::string& a) {
         const auto* row = drops.GetBeanById(firstDrop);
         EXPECT_EQ(a, fmt::format("{}|{}|{}|nil", row->DropID, row->Notes, row->Prob.size()));
       }},
      {"every column kind, by a text key",
       "local r = attrs:GetBeanById('all_types')\n"
       "answer = table.concat({r.TypeId, r.DeltaValue, r.Startlong, tostring(r.Test), r.Testfloat, r.Testshort,\n"
       "  table.concat(r.Testarrayint, ';'), table.concat(r.Testarraystring, ';'), r.TestInt}, '|')",
       [&](const std::string& a) {
         const auto* r = registry.Test_AttrValue()->GetBeanById("all_types");
         ASSERT_NE(r, nullptr);
         std::string texts;
         // The separator is chosen by index and not by whether the text is still empty, so an
         // empty first entry still gets its semicolon, as it does with table.concat.
         for (size_t i = 0; i < r->Testarraystring.size(); ++i) texts += (i ? ";" : "") + r->Testarraystring[i];
         // The row has one value for each kind of column. The long one needs more than 32 bits and
         // the last is the largest 32-bit integer; both have to reach the script without loss of
         // digits.
         EXPECT_EQ(a, fmt::format("all_types|-7|4294967296123|true|1.5|-300|1;-2;3|{}|2147483647", texts));
       }},
      {"the row count of a file's head", "answer = drops:GetBeanCount('\\0\\0\\1\\2')",
       [&](const std::string& a) { EXPECT_EQ(a, "258"); }},
      {"a new empty row the script holds", "local r = drops:CreateBean(); answer = r.DropID .. '|' .. #r.Prob",
       [&](const std::string& a) { EXPECT_EQ(a, "0|0"); }},
      {"the empty operation", "drops:DoNothing(); answer = #drops:GetAllBeans()",
       [&](const std::string& a) { EXPECT_EQ(a, std::to_string(drops.GetAllBeans().size())); }},
  });

  // Emptying and reloading a table from a script.
  TableTool::Room_colorstyleModel& styles = *registry.Room_colorstyle();
  // The script keeps the first row and the row with id 2, so the table must have enough rows for
  // both.
  ASSERT_GE(styles.GetAllBeans().size(), 2u);
  const size_t count = styles.GetAllBeans().size();
  // A plain pointer taken before the table is emptied. It stands for the game's own use of a row
  // and is read again afterwards.
  const TableTool::Room_colorstyle* held = styles.GetBeanById(2);
  ASSERT_NE(held, nullptr);
  Run("styles = LocalModelManager.Room_colorstyle(); kept = styles:GetBeanById(2); first = styles:GetAllBeans()[1]");
  EXPECT_EQ(Answer("answer = kept.StyleID"), std::to_string(held->StyleID));
  Run("styles:CleanAllList()");
  EXPECT_TRUE(styles.GetAllBeans().empty());
  EXPECT_EQ(styles.GetBeanById(2), nullptr);
  EXPECT_EQ(held->ID, 2) << "the game's pointer to the row stays good";
  // The script's two handles turn null with the emptying although the row's memory is still there
  // for C++. A handle follows its model's list, not the life of the row.
  EXPECT_EQ(Answer("answer = tostring(IsNull(kept)) .. tostring(kept.StyleID) .. tostring(IsNull(first))"),
            "truenil"
            "true");
  // Loads the table again. The old handle stays null even though a row with the same id exists
  // now, so a script has to fetch its rows anew after a reload.
  Run("styles:Initialise()");
  EXPECT_EQ(styles.GetAllBeans().size(), count);
  ASSERT_NE(styles.GetBeanById(2), nullptr);
  EXPECT_EQ(Answer("answer = tostring(IsNull(kept)) .. ':' .. styles:GetBeanById(2).StyleID"),
            "true:" + std::to_string(styles.GetBeanById(2)->StyleID))
      << "a reloaded row is a new row";
  // Reading the file again without emptying: the map keeps answering the
  // rows it holds, which stay valid; the row list holds the new ones.
  const TableTool::Room_colorstyle* mapped = styles.GetBeanById(2);
  EXPECT_EQ(Answer("answer = styles:ReadFromFile()"), "true");
  EXPECT_EQ(styles.GetAllBeans().size(), count);
  // The map still answers the row it had before, since ReadFromFile does not replace an entry
  // whose key is present, while the row list has been filled anew.
  EXPECT_EQ(styles.GetBeanById(2), mapped);
  EXPECT_EQ(mapped->ID, 2);
  // Empties and loads once more so that the list and the map hold the same rows again, and later
  // users of the table do not meet the mixed state.
  Run("styles:CleanAllList(); styles:Initialise()");
  EXPECT_EQ(styles.GetBeanKeyList().size(), count);
}

TEST_F(ScriptFacesTest, AScriptPressesAButtonAndReadsItsMaterial) {
  engine::Ref<engine::GameObject> o = engine::GameObject::Create("Btn_ScriptPress");
  o->AddComponent<engine::RectTransform>();
  o->AddComponent<engine::Image>();
  auto* button = o->AddComponent<ButtonCtrl>();
  engine::LuaValue<ButtonCtrl*>::Push(lua->L(), button);
  lua_setglobal(lua->L(), "pressed");
  engine::LuaValue<engine::GameObject*>::Push(lua->L(), o.Get());
  lua_setglobal(lua->L(), "pressedObject");
  // Here the script itself plays the pointer events with a table in place of an event. Fields it
  // leaves out take defaults, as dragging does, which the handler reads as false.
  Run(R"(
    clicks, entered = 0, {}
    pressed.onClick = function() clicks = clicks + 1 end
    pressed.onEnter = function(e) entered[#entered + 1] = e.pointerPress:name() .. ':' .. tostring(e.dragging) end
    local e = {pointerPress = pressedObject}
    pressed:OnPointerEnter(e); pressed:OnPointerDown(e); pressed:OnPointerUp(e)
  )");
  // After the release the pointer is still over the button but no longer presses it, so the two
  // flags differ.
  EXPECT_TRUE(button->bEnter);
  EXPECT_FALSE(button->bDown);
  game_->StepHeadless();
  game_->StepHeadless();
  // One click and one entry, and the pressed object reaches the handler with its name. As with
  // events from C++, two frames pass before the click is counted.
  EXPECT_EQ(Answer("answer = clicks .. '|' .. table.concat(entered, ',')"), "1|Btn_ScriptPress:false");
  // A dragged release and a release with no event click nothing.
  Run("pressed:OnPointerDown(); pressed:OnPointerUp({pointerPress = pressedObject, dragging = true})");
  game_->StepHeadless();
  game_->StepHeadless();
  EXPECT_EQ(Answer("answer = clicks"), "1");
  // Leaving clears the entered flag, and the end of a drag clears the pressed one without any
  // release event.
  Run("pressed:OnPointerExit(); pressed:OnPointerDown(); pressed:OnEndDrag()");
  EXPECT_FALSE(button->bEnter);
  EXPECT_FALSE(button->bDown);
  // The material is reached from the script as a static call on the class. Comparing the names is
  // enough, since the script holds a handle.
  EXPECT_EQ(Answer("answer = ButtonCtrl.GrayMaterial():name()"), ButtonCtrl::GrayMaterial()->name());
  auto result = lua->DoString("pressed:OnPointerDown({pointerPress = 5})", "=face");
  EXPECT_NE(result.error.find(
                "bad argument #1 to 'OnPointerDown' (pointer event pointerPress: GameObject expected, got number)"),
            std::string::npos)
      << result.error;
  engine::Destroy(o.Get());
  game_->StepHeadless();
}

TEST_F(ScriptFacesTest, AScriptMakesItsOwnExperienceModelAndEntranceChain) {
  // The model is made by the script, so nothing in C++ holds it. The level table is replaced after
  // Init: level 1 now needs 50 instead of 70, and 30 points do not finish it.
  Run(R"(
    own = ProgressAniManager.New()
    own:Init(1, 0, {[1] = 70, [2] = 100})
    own.levellist = {[1] = 50, [2] = 60, [3] = 70}
    own.progresstime = 0
    own:PlayInSurvivor(30)
    answer = own.currentlevel .. '|' .. own.mTransfer.levellist[3] .. '|' .. own:getcurrentmax()
  )");
  // The level is still 1, the transfer already shows the new table's third entry, and the need of
  // 50 reads 5000 because values are kept a hundredfold.
  EXPECT_EQ(Answer("answer = own.currentlevel .. '|' .. own.mTransfer.levellist[3] .. '|' .. own:getcurrentmax()"),
            "1|70|5000")
      << "the level's need is the new table's 50";
  // Starts with other contents, level 4 and one entry, so the checks after the assignment can tell
  // that the script model's transfer has replaced them.
  ProgressAniManager model;
  model.Init(4, 0, {{4, 10}});
  engine::LuaValue<ProgressAniManager*>::Push(lua->L(), &model);
  lua_setglobal(lua->L(), "theirs");
  Run("theirs.mTransfer = own.mTransfer");
  EXPECT_EQ(model.transfer.currentlevel, 1);
  EXPECT_EQ(model.transfer.levellist.size(), 3u);
  // Nothing refers to the script's own model any more, so the collection takes it here and not at
  // some moment in a later test.
  Run("own = nil; collectgarbage('collect')");

  engine::Ref<engine::GameObject> parent = engine::GameObject::Create("EnterParent");
  // Kept inactive for the whole test: the settings are written and read back, and the entrance
  // does not play.
  parent->SetActive(false);
  auto* enter = parent->AddComponent<UIEnterEffect>();
  engine::Ref<engine::GameObject> childObject = engine::GameObject::Create("EnterChild");
  auto* child = childObject->AddComponent<UIEnterEffect>();
  engine::Ref<engine::GameObject> effect = engine::GameObject::Create("EnterGlow");
  effect->SetActive(false);
  engine::LuaValue<UIEnterEffect*>::Push(lua->L(), enter);
  lua_setglobal(lua->L(), "chain");
  engine::LuaValue<UIEnterEffect*>::Push(lua->L(), child);
  lua_setglobal(lua->L(), "link");
  engine::LuaValue<engine::GameObject*>::Push(lua->L(), effect.Get());
  lua_setglobal(lua->L(), "glow");
  // References to other objects are set as plain values: a list of entrances, an effect object, a
  // function and a point. The kind 6 is the highest that the field accepts.
  Run(R"(
    ended = 0
    chain._dir = 6; chain.Timer = 0; chain.Distance = 0
    chain.child = {link}; chain.playEffect = glow
    chain.onEnd = function() ended = ended + 1 end
    chain.StartPos = {x = 3, y = 4, z = 0}
  )");
  // An empty list would make the access to its first element invalid, so the size is asserted
  // before the entry is compared.
  ASSERT_EQ(enter->child.size(), 1u);
  EXPECT_EQ(enter->child.front().Get(), child);
  EXPECT_EQ(enter->playEffect.Get(), effect.Get());
  EXPECT_FLOAT_EQ(enter->StartPos.y, 4);
  EXPECT_TRUE(static_cast<bool>(enter->onEnd));
  // The animator was not set and reads nil in the script, not as an error.
  EXPECT_EQ(Answer("answer = #chain.child .. ':' .. chain.playEffect:name() .. ':' .. tostring(chain._animator)"),
            "1:EnterGlow:nil");
  // Kinds run from 0 to 6, so 9 is refused and the message states the range. The check of dir()
  // below shows that the earlier 6 has stayed.
  auto refused = lua->DoString("chain._dir = 9", "=face");
  EXPECT_NE(refused.error.find("cannot set field '_dir' of 'UIEnterEffect': no entrance kind 9 (0 to 6)"),
            std::string::npos)
      << refused.error;
  auto readOnly = lua->DoString("chain._canvasGroup = chain", "=face");
  EXPECT_NE(readOnly.error.find("bad value for field '_canvasGroup' of 'UIEnterEffect' (the field is read-only)"),
            std::string::npos)
      << readOnly.error;
  EXPECT_EQ(enter->dir(), 6);
  // The three objects are destroyed at the end of the frame stepped last, so the scene is free of
  // them for the next test.
  engine::Destroy(parent.Get());
  engine::Destroy(childObject.Get());
  engine::Destroy(effect.Get());
  game_->StepHeadless();
}

}  // namespace
