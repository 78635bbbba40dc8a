/*
 * Supplies the fixture tables, the recording parts and the per-test reset that entity tests run
 * on. UseFixtureContent serves the tables and sets the content root, and the component types
 * registered at start-up let content refer to the recording classes by name. As an entity lives,
 * its hooks and parts append lines to the one list behind Record(), and tests read order from the
 * positions in it. EntitiesTest::SetUp rebuilds the shared state in a fixed order: the engine
 * reset comes before the tables are installed, and the list is cleared last. Log errors go to the
 * fixture's own list instead.
 */
#include "EntitiesFixture.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/BattleStruct.h"
#include "entities/EntityData.h"
#include "entities/HitStruct.h"
#include "entity_view/AnimatorBase.h"
#include "framework/driver/Updater.h"
#include "framework/links/GameLogic.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Resources.h"
#include "support/TestStageTables.h"
#include "tables/queries/CompiledTables.h"

namespace entitytest {

namespace {

// Registration is a side effect of initialising this constant, so it happens once per process and
// does not depend on a test calling it.
const bool kEntitiesFixtureRegistered = [] {
  // checkFrequence is declared in EntityBase, so its address has the base's member pointer type.
  // The cast turns it into a pointer to member of RecordingEntity, the type being registered.
  engine::ComponentTypes::Register<RecordingEntity>("RecordingEntity")
      .Field("checkFrequence", static_cast<float RecordingEntity::*>(&EntityBase::checkFrequence));
  engine::ComponentTypes::Register<RecordingHitEdit>("RecordingHitEdit");
  engine::ComponentTypes::Register<RecordingBody>("RecordingBody");
  return true;
}();

// Each value is comma-separated text: a header line, then rows whose cells match it by position,
// so an empty cell still needs its comma. Lists inside one cell therefore use semicolons, as in
// 7001;7002. Rows are tied together by id across tables: 3002 has its body in Character_Char, its
// 12 experience in Soldier_soldier and its drops in Character_Survivor. At the 2.5 rate of
// Stage_SecretWorld that experience comes to 30.
const std::map<std::string, std::string>& Tables() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::map<std::string, std::string> tables = {
      {"Character_Char",
       "CharID,TypeID,ModelID,BodyScale,TextureID,WeaponID,WeaponIds,BulletIds,WeaponArgs,Attackrangetype,Speed,"
       "RushSpeed,HP,HPNum,RotateSpeed,BodyAttack,Divide,Skills,BackRatio,ActionSpeed,HittedEffectID,DeadSoundID,"
       "Cache,AttackIgnoreBody,BodyHitAttackRate,EliteState,IsSurvivorElite,DDA\n"
       "1001,1,Monster_Slime,1,hero,0,,,,1,450,0,600,1,720,0,0,,1,1,0,0,0,false,0,false,false,false\n"
       "3001,11,Monster_Slime,1,slime,0,,,,1,180,5,400,1,360,30,0,7001;7002,1,1,0,0,0,false,100,false,false,false\n"
       "3002,11,Monster_Plain,1,plain,0,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3003,11,Monster_Missing,1,none,0,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "5018,11,Boss_Big,1,boss,0,,,,1,0,0,9000,1,360,50,0,,1,1,0,0,0,false,0,false,false,false\n"
       "5004,11,Boss_Big,1,boss,0,,,,1,0,0,9000,1,360,50,0,,1,1,0,0,0,false,0,false,false,false\n"
       "3004,11,Monster_Plain,1,plain,0,,,,1,180,0,120,1,360,30,1,,1,1,0,0,0,false,100,false,false,false\n"
       "3042,11,Monster_Extra,1,plain,0,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "1801,32,Monster_Plain,1,part,0,,,,1,180,0,50,1,360,10,0,,1,1,0,0,0,false,100,false,false,false\n"
       "1802,32,Monster_Plain,1,part,0,,,,1,180,0,50,1,360,10,0,,1,1,0,0,0,false,100,false,false,false\n"
       // The copies the numbered bosses' bars count.
       "3061,11,Monster_Plain,1,plain,0,,,,1,180,0,100,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3062,11,Monster_Plain,1,plain,0,,,,1,180,0,50,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3008,11,Monster_Plain,1,plain,0,,,,1,180,0,30,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3009,11,Monster_Plain,1,plain,0,,,,1,180,0,20,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3010,11,Monster_Plain,1,plain,0,,,,1,180,0,10,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       // A shooter with a weapon whose bullet the fixture holds.
       "3086,11,Monster_Plain,1,plain,1234,,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"},
      {"Soldier_soldier",
       "CharID,Notes,GoldDropLevel,ScrollDropLevel,GoldDropGold1,GoldDropGold2,EquipRate,Exp,DropRadius,HPDrop1,"
       "HPDrop2,HPDrop3,BodyHitSoundID,FirstStage,SurvivorGold\n"
       "3002,plain,0,0,0,0,0,12,2,100,0,50,4200001,0,0\n"
       "3004,splits,0,0,0,0,0,12,2,0,0,0,0,0,0\n"
       "5018,boss,0,0,0,0,0,50,3,0,0,0,0,0,0\n"
       "5004,boss,0,0,0,0,0,50,3,0,0,0,0,0,0\n"},
      {"Character_Survivor",
       "CharID,SurvivorGold,SurvivorCoin,DropHP,DropBomb,DropAgentia,DropChou\n"
       "3002,27,0,100,100,100,100\n"
       "5018,27,0,100,100,100,0\n"},
      {"Config_config", "ID,Notes,Value\n20,first dead recover,0\n2003,encircle speed,180\n2004,encircle radius,2\n"},
      {"Exp_exp", "LevelID,Notes,Exp,ExpSurvivor\n1,a,10,5\n2,b,20,10\n3,c,30,15\n4,d,40,20\n"},
      {"Fx_fx",
       "FxID,Notes,Path,Node,NormalScale,SurvivorScale\n2100002,hit,Effect/Hit/Default,2,1,1\n"
       "2100009,plain hit,Effect/Hit/Plain,2,1,1\n3100010,heal,Effect/Heal,4,1,1\n"
       "3100012,reborn,Effect/Reborn,9,1,1\n4001,at head,Effect/Head,5,1,1\n4002,nowhere,Effect/Free,0,1,1\n"
       "4010,at mask,Effect/Mask,10,1,1\n4003,missing,Effect/Missing,0,1,1\n2000001,never,Effect/Never,9,1,1\n"
       "1200001,coin,Effect/Coin,9,1,1\n1200002,heart,Effect/Heart,9,1,1\n1200003,equip,Effect/Equip,9,1,1\n"
       "1200004,gem,Effect/Gem,9,1,1\n4000017,level up,Effect/LevelUp,9,1,1\n2100014,sprint,Effect/Sprint,9,1,1\n"
       "3100008,part body,Effect/PartBody,9,1,1\n"},
      {"Skill_skill",
       "SkillID,SkillIcon,MarkIcon,Element,SkillCategory,SkillPriority,Attributes,Effects,Buffs,Debuffs,LearnEffectID,"
       "Args\n"
       // Each of these adds its own digit of the attack count while installed.
       "1000101,0,,0,0,0,Attack + 1,,,,0,\n"
       "1000102,0,,0,0,0,Attack + 10,,,,0,HeroSkill\n"
       "1000103,0,,0,0,0,Attack + 100,,,,0,a;b;HeroSkill\n"
       "1000104,0,,0,0,0,Attack + 1000,,,,0,a;HeroSkill\n"
       "9030001,0,,0,0,0,,,,,0,\n"
       "1020002,0,,0,0,0,,,,,0,\n"
       "1020003,0,,0,0,0,,,,,0,\n"},
      {"Role_role",
       "RoleId,Name,Role_des,Overlying,Type,Camp,RoleIcon,RoleMod,Quality,Attack,HP,Attack_add,HP_add,Skills,SkillsUp,"
       "UnlockCondition,Unlock_num,MaxLevel,SkillVideoReward,UpgradeNeed,UpstarNeed\n"
       "1001,hero,,0,0,3,0,m,0,0,0,0,0,,,,,0,0,0,0\n"},
      {"Buff_alone",
       "BuffID,Notes,FxId,OverType,BuffType,DizzyChance,Attribute,FirstEffects,Effects,Attributes,Args,ArgsContent,"
       "Time,Delay_time\n2049,refresh,0,0,0,0,,,,,,,3000,0\n7,ignore,0,-1,0,0,,,,,,,0,0\n"},
      {"Goods_food", "GoodID,Notes,DropSound,GetSound,CollectFx,Values\n4001,attack,,0,0,Attack + 50\n"},
      // The gold dungeon's five difficulties, each paying 2.5 times a monster's experience.
      {"Stage_SecretWorld",
       "Level,WorldType,Unlock,RewardBase,RewardAdd,OutputRate,Times,Raid,Boss,Expected,VipReward,VipSpeed\n"
       "101,9,0,0,0,2.5,0,0,,,0,0\n102,9,0,0,0,2.5,0,0,,,0,0\n103,9,0,0,0,2.5,0,0,,,0,0\n"
       "104,9,0,0,0,2.5,0,0,,,0,0\n105,9,0,0,0,2.5,0,0,,,0,0\n"},
      {"Weapon_weapon",
       "WeaponID,SpecialAttribute,ModelID,ModelScale,ModelScaleSurvivor,Attributes,DebuffID,LookCamera,BulletType,"
       "Attack,Distance,Speed,AttackSpeed,RandomAngle,WeaponNode,CreateNode,RotateSpeed,AttackPrevString,"
       "AttackEndString,Ballistic,BackRatio,CreatePath,CreateSoundID,DeadSoundID,HitWallSoundID,MonsterHittedEffId,"
       "HittedEffectID,AliveTime,DeadDelay,DeadEffectID,DeadNode,Args\n"
       "1234,0,bow,1,1,,0,0,0,10,5,1,1,0,1,0,0,,,0,1,,0,0,0,0,0,0,0,0,0,Slot\n"
       "99,0,gun,1,1,,0,0,0,10,5,1,1,0,2,0,0,,,0,1,,0,0,0,0,0,0,0,0,0,\n"
       "98,0,none,1,1,,0,0,0,10,5,1,1,0,1,0,0,,,0,1,,0,0,0,0,0,0,0,0,0,Slot\n"},
      {"Sound_sound", "ID,Notes,Path,Volumn\n5000010,thunder,battle_thunder,1\n"},
  };
  return tables;
}

}  // namespace

// The one list that the recording classes share. It grows until SetUp clears it, so entries from
// several entities in the same test stand mixed in call order.
std::vector<std::string>& Record() {
  static std::vector<std::string> record;
  return record;
}
bool Recorded(const std::string& entry) { return IndexOf(entry) >= 0; }
// Gives the position of the first exact match, or -1. With OnInitBefore, CreateHP, CreateHP
// recorded, CreateHP gives 1 and the repeat is not seen. Since -1 is below any real position, a
// check that one entry comes before another also passes when the first is absent, unless Recorded
// is checked too.
int IndexOf(const std::string& entry) {
  const auto& r = Record();
  auto it = std::find(r.begin(), r.end(), entry);
  return it == r.end() ? -1 : static_cast<int>(it - r.begin());
}

void UseFixtureContent() {
  (void)kEntitiesFixtureRegistered;
  // Lives as long as the process, not the test: the table text is handed over once, and later
  // calls only install it again.
  static bool served = false;
  if (!served) {
    roomfall::test::ServeCompiledTables(Tables());
    served = true;
  } else {
    // An engine reset puts the default table source back.
    roomfall::test::InstallCompiledTables();
  }
  // The macro has to expand to a string literal, because it is joined to the path by literal
  // concatenation.
  engine::Resources::SetContentRoot(ROOMFALL_FIXTURES_DIR "/entities/content");
}

// ---- Recording parts ---------------------------------------------------------------

void RecordingEntity::OnInitBefore() {
  // EntityBase's version is not called here. Hooks below that only write a line likewise replace
  // the base behaviour, while those that end in an EntityBase call record first and then let it
  // run.
  Record().push_back("OnInitBefore");
  m_MoveCtrl = std::make_unique<RecordingMove>();
  m_AttackCtrl = std::make_unique<RecordingAttack>();
}
void RecordingEntity::InitCharacter() {
  // Step 8 made a fresh view animator (a reused life keeps the one it had).
  if (dynamic_cast<AnimatorBase*>(m_AniCtrl.get()) != nullptr) {
    // The swap happens before EntityBase::InitCharacter below, so the base goes on with the
    // replacement. A null m_AniCtrl fails the cast and is left alone.
    Record().push_back("MakeAnimator");
    m_AniCtrl = makeAnimator();
  }
  // The wording keeps whether m_EntityData was set at this moment, which could not be told
  // afterwards.
  Record().push_back(m_EntityData ? "InitCharacter" : "InitCharacter without numbers");
  EntityBase::InitCharacter();
}
void RecordingEntity::CreateHP() { Record().push_back("CreateHP"); }
void RecordingEntity::OnCreateModel() { Record().push_back("OnCreateModel"); }
void RecordingEntity::OnInit() {
  Record().push_back("OnInit");
  // Thrown after the entry is written, so a failed start still shows OnInit in the record.
  if (throwInOnInit) throw std::runtime_error("kind failed to start");
}
void RecordingEntity::InitBossHP() { Record().push_back("InitBossHP"); }
void RecordingEntity::StartInit() {
  Record().push_back("StartInit");
  // The weapon exists only from StartInit on, so an entity torn down earlier has no
  // RecordingWeapon to write Weapon.UnInstall.
  m_Weapon = std::make_unique<RecordingWeapon>();
}
void RecordingEntity::UpdateChallengeValue() { Record().push_back("UpdateChallengeValue"); }
void RecordingEntity::SetCollider(bool enable) {
  Record().push_back(enable ? "SetCollider(true)" : "SetCollider(false)");
  EntityBase::SetCollider(enable);
}
void RecordingEntity::UpdateProcess(float delta) {
  // Counted before the base runs, so a step that throws part way is still included.
  ++steps;
  Record().push_back("UpdateProcess");
  EntityBase::UpdateProcess(delta);
}
void RecordingEntity::UpdateFixed() { Record().push_back("UpdateFixed"); }
void RecordingEntity::OnDeadBefore() {
  Record().push_back("life:DeadBefore");
  EntityBase::OnDeadBefore();
}
void RecordingEntity::OnDeInitLogic() { Record().push_back("OnDeInitLogic"); }
void RecordingEntity::OnDeInit() { Record().push_back("OnDeInit"); }
// The hit is noted and not passed to EntityBase. After a before_hit of -30 from another source and
// then an eRecover of 50, hits holds two entries, lastHit is 50 and recovered holds only 50.
void RecordingEntity::ApplyHit(const HitStruct& hit) {
  Record().push_back("life:ApplyHit");
  lastHit = hit.before_hit;
  hits.push_back(hit);
  if (hit.sourcetype == HitSourceType::eRecover) recovered.push_back(hit.before_hit);
}

void RecordingHitEdit::Init(EntityBase*) { Record().push_back("HitEdit.Init"); }
void RecordingHitEdit::DeInit() { Record().push_back("HitEdit.DeInit"); }
void RecordingBody::SetEntity(EntityBase*) { Record().push_back("Body.SetEntity"); }
void RecordingBody::DeInit() { Record().push_back("Body.DeInit"); }
void RecordingBody::CacheEffect() { Record().push_back("Body.CacheEffect"); }
void RecordingAnimator::Init(EntityBase&) { Record().push_back("Animator.Init"); }
void RecordingAnimator::DeInit() { Record().push_back("Animator.DeInit"); }
// The state becomes part of the entry, so an event called Idle reads Animator.Idle. An event named
// Init, DeInit or DizzyEnd would look the same as the call of that name.
void RecordingAnimator::SendEvent(std::string_view state) { Record().push_back("Animator." + std::string(state)); }
void RecordingAnimator::DizzyEnd() { Record().push_back("Animator.DizzyEnd"); }
void RecordingMove::Start() { Record().push_back("MoveCtrl.Start"); }
void RecordingMove::DeInit() { Record().push_back("MoveCtrl.DeInit"); }
void RecordingMove::ResetRigidBody() { Record().push_back("MoveCtrl.ResetRigidBody"); }
void RecordingAttack::Start() { Record().push_back("AttackCtrl.Start"); }
void RecordingAttack::DeInit() { Record().push_back("AttackCtrl.DeInit"); }
void RecordingWeapon::UnInstall() { Record().push_back("Weapon.UnInstall"); }

void ProbeCtrl::ExcuteCommend(EBattleAction id, const BattleCommandData& payload) {
  // The command is written as its number: tag probe and an id of value 3 give probe:3. Giving each
  // probe its own tag keeps their entries apart.
  Record().push_back(tag + ":" + std::to_string(static_cast<int>(id)));
  // get_if gives null when the payload holds another type, and the pointer it holds may itself be
  // null, so both are checked. The hit is copied, so the list does not depend on the sender's
  // object.
  if (const auto* hit = std::get_if<const HitStruct*>(&payload); hit != nullptr && *hit != nullptr)
    hits.push_back(**hit);
  // Runs last, so a callback finds this command already in the record and in hits. An empty
  // std::function would throw if called, hence the test.
  if (onCommand) onCommand(*this, id);
}
void ProbeCtrl::OnRemove() { Record().push_back(tag + ".OnRemove"); }

void RecordingEntity::AddSkillAuto(int32_t skillId) {
  // Written before the base installs the skill, so entries caused by the installation come after
  // this one.
  Record().push_back("AddSkillAuto " + std::to_string(skillId));
  EntityBase::AddSkillAuto(skillId);
}

void BuffRecorder::ExcuteCommend(EBattleAction id, const BattleCommandData& payload) {
  if (id != EBattleAction::EBattle_Action_Add_Buff) return;
  const auto* const* buff = std::get_if<const BattleStruct::BuffStruct*>(&payload);
  if (buff == nullptr || *buff == nullptr) return;
  buffs.push_back((*buff)->buffId);
  // Something is pushed even when no arguments were sent, which keeps args[i] matched to buffs[i].
  // Absent arguments and an empty list look the same here.
  args.push_back((*buff)->args.value_or(std::vector<float>{}));
  Record().push_back("buff " + std::to_string((*buff)->buffId));
}

void ThrowingCtrl::ExcuteCommend(EBattleAction, const BattleCommandData&) {
  throw std::runtime_error("controller broke");
}
// Reached because OnStart asks for updates through SetUseUpdate.
void ThrowingCtrl::OnUpdate(float) { throw std::runtime_error("update broke"); }

// ---- Fixture ------------------------------------------------------------------------

void EntitiesTest::SetUp() {
  engine::Log::SetConsole(false);
  // Added before the resets below, so errors they log are collected too. The callback holds this,
  // so it must be removed before the fixture object is destroyed.
  logId_ = engine::Log::AddListener([this](const std::string& text, const std::string&, engine::LogKind kind) {
    if (kind == engine::LogKind::Error || kind == engine::LogKind::Exception) errors.push_back(text);
  });
  Zek::Util::Updater::UpdaterDeinit();
  engine::Engine::Instance().Reset();
  engine::Time::SetTimeScale(1);
  Zek::link::GameLogic::ResetPause();
  // A fixed seed gives each test the same random sequence, whichever tests ran before it.
  Zek::link::GameLogic::SetRandomSeed(1);
  // makeAnimator and throwInOnInit are static and outlive a test, so a value changed by one test
  // would carry into the next if not put back here.
  RecordingEntity::makeAnimator = [] { return std::make_unique<RecordingAnimator>(); };
  RecordingEntity::throwInOnInit = false;
  // Must follow the engine reset, which would otherwise undo the table source installed here.
  UseFixtureContent();
  // Cleared last, so lines written while older entities were being torn down do not shift the
  // positions a test reads.
  Record().clear();
}

void EntitiesTest::TearDown() {
  Zek::Util::Updater::UpdaterDeinit();
  engine::Engine::Instance().Reset();
  engine::Time::SetTimeScale(1);
  Zek::link::GameLogic::ResetPause();
  // Removed only after the reset, so errors logged during the tear-down still reach the listener
  // while the fixture is alive.
  engine::Log::RemoveListener(logId_);
  engine::Log::SetConsole(true);
}

void EntitiesTest::Steps(int n) {
  for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
}

int EntitiesTest::Errors(const std::string& part) const {
  int n = 0;
  // Adds one for each line that contains the text, however often it occurs there. An empty part
  // matches every line, which gives the total.
  for (const auto& e : errors) n += e.find(part) != std::string::npos;
  return n;
}

NoHealChallenge::NoHealChallenge() {
  // Activity 94 is a level challenge with the no-healing condition; its
  // row is read only when it starts.
  roomfall::test::TestStageTables tables(
      std::vector<roomfall::test::TestStageTables::Rows>{{"Stage_Level_activity", "ID,Args", {"94,104;202"}}});
  // The local tables object must still be alive at this call and is destroyed when the constructor
  // returns.
  GameLogic::BattleData().Challenge_Init(94);
  // Confirms the condition took effect. A failure is reported but does not stop the test.
  EXPECT_FALSE(GameLogic::BattleData().Challenge_RecoverHP());
}

// Ending the challenge in the destructor covers a test that returns early from a failed assertion.
NoHealChallenge::~NoHealChallenge() { GameLogic::BattleData().Challenge_DeInit(); }

}  // namespace entitytest
