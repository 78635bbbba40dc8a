// Skills, weapon and debuffs on an entity: the four skill stores and their
// uniqueness rules, "HeroSkill" rows, the rewrite hooks and the saved-run
// record, removal and tear-down order, pet lists, debuff lists, the weapon by
// class name with its fallback, the active-skill timing, goods, and the
// thunder spread through the live registry.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EntitiesFixture.h"
#include "TempSave.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityCreator.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/data/SoundManager.h"
#include "framework/visual/BeamLine.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/SphereCollider.h"
#include "save/LocalSave.h"
#include "save/snapshot/BattleInBase.h"
#include "support/LiveObjects.h"
#include "tables/generated/Skill_skill.h"

namespace entitytest {
namespace {

class ProbeWeapon : public EntityWeapon {
 public:
  void Init(EntityBase&, int32_t weaponId) override { Record().push_back("weapon init " + std::to_string(weaponId)); }
  void UnInstall() override { Record().push_back("weapon uninstall"); }
  void Attack() override { Record().push_back("weapon attack"); }
};

// The probe stands in for the game's weapon 1234 while a test runs.
struct ProbeWeaponInPlace {
  ProbeWeaponInPlace() {
    old = engine::ClassRegistry<EntityWeapon>::Instance().Replace(
        "Weapon1234", [] { return std::unique_ptr<EntityWeapon>(new ProbeWeapon()); });
  }
  ~ProbeWeaponInPlace() { engine::ClassRegistry<EntityWeapon>::Instance().Replace("Weapon1234", std::move(old)); }
  engine::ClassRegistry<EntityWeapon>::Factory old;
};

class EntitySkillsTest : public EntitiesTest {
 protected:
  ProbeWeaponInPlace probe_;
  void SetUp() override {
    EntitiesTest::SetUp();
    // A fresh save in a folder of the test's own, with a fresh run snapshot,
    // which records the hero's skills and goods.
    save = std::make_unique<TempSave>();
    LocalSave::Instance().BattleIn_Init(true);
  }
  void TearDown() override {
    EntitiesTest::TearDown();
    save.reset();
  }
  std::unique_ptr<TempSave> save;
  static bool In(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }
  static bool SavedSkill(int32_t id) {
    const auto* run = LocalSave::Instance().BattleIn();
    return run != nullptr && In(run->skillids, id);
  }
  static bool SavedGood(int32_t id) {
    const auto* run = LocalSave::Instance().BattleIn();
    return run != nullptr && In(run->goodids, id);
  }
  EntityBase* Make(int32_t id = 3002) {
    EntityBase* e = EntityCreator::Create("Game/Monster/Recording", id).Get();
    EXPECT_NE(e, nullptr);
    if (e != nullptr) base_[e] = e->m_EntityData->attribute->AttackValue.ValueCount();
    Record().clear();
    return e;
  }
  // The copies of skill 1000101..1000104 installed on the entity: each row
  // adds its own decimal digit of the attack count while installed.
  int Installed(EntityBase* e, int32_t skillId) {
    int64_t digits = e->m_EntityData->attribute->AttackValue.ValueCount() - base_[e];
    for (int32_t k = skillId - 1000101; k > 0; --k) digits /= 10;
    return static_cast<int>(digits % 10);
  }
  // The run's holder, whose pools hand out the effects shown.
  static void OpenEffectPools() { engine::GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>(); }
  std::map<EntityBase*, int64_t> base_;
};

TEST_F(EntitySkillsTest, StoresKeepTheirUniquenessRules) {
  EntityBase* e = Make();
  e->AddSkill(1000101);
  e->AddSkill(1000101);
  EXPECT_EQ(Installed(e, 1000101), 1);
  EXPECT_EQ(e->GetSkillList(), std::vector<int32_t>{1000101});
  EXPECT_EQ(e->GetCurSkillCount(), 1);
  ASSERT_NE(e->GetCurSkill(1000101), nullptr);

  e->AddSkillAttribute(1000101);
  e->AddSkillAttribute(1000101);
  EXPECT_EQ(Installed(e, 1000101), 3);
  e->AddSkillAuto(1000101, {});
  e->AddSkillAuto(1000101, {});
  EXPECT_EQ(Installed(e, 1000101), 4);  // a second copy in the innate store, once
  e->AddSkillOverLying(1000101, {std::any(1), std::any(2.5f)});
  EXPECT_EQ(Installed(e, 1000101), 5);
  EXPECT_EQ(e->skillsOverlyingList.size(), 1u);
  EXPECT_EQ(e->GetSkillList(), std::vector<int32_t>{1000101});

  // No row: nothing installed or stored; not a hero, so nothing saved either.
  e->AddSkill(555);
  e->AddSkillAttribute(555);
  EXPECT_EQ(e->GetCurSkill(555), nullptr);
  EXPECT_FALSE(SavedSkill(555));

  // Removal only touches the learned store; stacking and innate ones stay.
  e->RemoveSkill(1000101);
  EXPECT_EQ(Installed(e, 1000101), 4);  // the learned copy uninstalled
  EXPECT_TRUE(e->GetSkillList().empty());
  e->RemoveSkill(1000101);
  EXPECT_EQ(Installed(e, 1000101), 4);
  EXPECT_EQ(e->skillsAutoList.size(), 1u);
  EXPECT_EQ(e->skillsAttributeList.size(), 2u);
}

TEST_F(EntitySkillsTest, HeroSkillRowsInstallEveryTimeAndAreNeverListed) {
  EntityBase* e = Make();
  int learned = 0;
  struct L {
    int* n;
    void On() { ++*n; }
  } l{&learned};
  e->m_EntityAction->OnDoLearnSkill.Add(engine::Callback<void()>(&l, &L::On));
  for (int i = 0; i < 2; ++i) {
    e->AddSkill(1000102);
    e->AddSkill(1000103);
  }
  EXPECT_EQ(Installed(e, 1000102), 2);
  EXPECT_EQ(Installed(e, 1000103), 2);
  EXPECT_TRUE(e->GetSkillList().empty());
  EXPECT_EQ(learned, 0);
  e->AddSkill(1000104);  // "HeroSkill" second of two: an ordinary skill
  EXPECT_EQ(e->GetSkillList(), std::vector<int32_t>{1000104});
  EXPECT_EQ(learned, 1);
  // The tear-down does not uninstall them.
  e->UnInstallAllSkills();
  EXPECT_EQ(Installed(e, 1000104), 0);
  EXPECT_EQ(Installed(e, 1000102), 2);
  EXPECT_EQ(Installed(e, 1000103), 2);
}

TEST_F(EntitySkillsTest, RewriteHooksAndTheHeroSavedRunRecord) {
  EntityBase* hero = Make(1001);
  struct Rewrite {
    int32_t To(int32_t id) { return id == 1 ? 1000101 : id; }
    std::pair<int32_t, int32_t> Up(int32_t id) { return {id == 1000101 ? 1000104 : id, 9}; }
  } r;
  hero->OnSkillAddAction.Add(EntityBase::SkillIdDelegate::Handler(&r, &Rewrite::To));
  hero->AddSkill(1);
  EXPECT_EQ(hero->GetSkillList(), std::vector<int32_t>{1000101});
  EXPECT_TRUE(SavedSkill(1000101));
  hero->activeSkillUpAction.Add(EntityBase::SkillUPDelegate::Handler(&r, &Rewrite::Up));
  hero->AddSkill(1);
  EXPECT_EQ(hero->GetSkillList(), (std::vector<int32_t>{1000101, 1000104}));
  // Saved also without a row; weapon skills never.
  hero->AddSkill(777);
  EXPECT_TRUE(SavedSkill(777));
  hero->AddSkill(9030001);
  EXPECT_FALSE(SavedSkill(9030001));
  Record().clear();
  hero->BattleInInitSkill(1000102);
  EXPECT_FALSE(SavedSkill(1000102));
}

TEST_F(EntitySkillsTest, TearDownUninstallsStoreByStoreInOrder) {
  EntityBase* e = Make();
  EntityBase* pet = Make();
  e->AddSkillAttribute(1000104);
  e->AddSkillOverLying(1000101);
  e->AddBabySkillOverLying(pet, 1000104);
  e->AddSkillAuto(1000104, {});
  e->AddSkill(1000101);
  e->AddSkillTest(1000104);
  EXPECT_EQ(Installed(pet, 1000104), 1);
  EXPECT_EQ(Installed(e, 1000101), 2);
  EXPECT_EQ(Installed(e, 1000104), 3);
  EXPECT_EQ(e->GetSkillList(), (std::vector<int32_t>{1000101, 1000104}));
  e->DeInit();
  // Every store's copies given back.
  EXPECT_EQ(Installed(e, 1000101), 0);
  EXPECT_EQ(Installed(e, 1000104), 0);
  EXPECT_TRUE(e->GetSkillList().empty());
  EXPECT_TRUE(e->skillsAutoList.empty());
  EXPECT_TRUE(e->skillsOverlyingList.empty());
}

TEST_F(EntitySkillsTest, PetListsAndDebuffs) {
  EntityBase* e = Make();
  EXPECT_EQ(e->GetBabyGroundPos(-3), engine::Vector3(-2, 0, 0));
  EXPECT_EQ(e->GetBabyGroundPos(7), engine::Vector3(0, 0, -1.5f));
  EXPECT_EQ(e->GetBabyGroundIndex(), 0);
  EXPECT_EQ(e->GetBabyGroundIndex(), 1);

  e->SetBabyArgs(42);
  EXPECT_EQ(e->GetBabyArgs(0), 42);
  for (int32_t bad : {1, -1}) EXPECT_EQ(e->GetBabyArgs(bad), 0);
  EXPECT_EQ(Errors("is out of range."), 2);

  e->AddBabySkillID(1000101);
  e->AddBabySkillID(1000104);
  e->AddBabySkillID(1000101);
  e->RemoveBabySkillID(1000101);
  e->BabiesClone();
  EXPECT_EQ(e->mBabySkillIds, (std::vector<int32_t>{1000104, 1000101}));
  EXPECT_EQ(e->skillsOverlyingList.size(), 2u);

  e->AddDebuff(7);
  e->AddDebuff(7);
  e->RemoveDebuff(7);
  EXPECT_TRUE(e->IsHaveDebuff());
  e->RemoveDebuff(7);
  e->RemoveDebuff(7);
  EXPECT_FALSE(e->IsHaveDebuff());
  e->AddForeverDebuff(8);
  e->AddForeverDebuff(9);
  e->RemoveForeverDebuff(8);
  EXPECT_EQ(e->GetForeverDebuffList(), std::vector<int32_t>{9});
}

TEST_F(EntitySkillsTest, WeaponByClassNameWithThePlainFallback) {
  EntityBase* e = Make();
  e->InitWeapon(1234);
  EXPECT_TRUE(Recorded("weapon init 1234"));
  ASSERT_NE(dynamic_cast<ProbeWeapon*>(e->m_Weapon.get()), nullptr);
  e->PlayAttack();
  ASSERT_GE(IndexOf("Animator.AttackEnd"), 0);
  EXPECT_LT(IndexOf("Animator.AttackEnd"), IndexOf("weapon attack"));
  e->ChangeWeapon(99);
  EXPECT_TRUE(Recorded("weapon uninstall"));
  ASSERT_NE(e->m_Weapon, nullptr);
  EXPECT_EQ(dynamic_cast<ProbeWeapon*>(e->m_Weapon.get()), nullptr);  // the plain weapon
  e->UnInstallWeapon();
  EXPECT_EQ(e->m_Weapon, nullptr);
  e->UnInstallWeapon();
  e->PlayAttack();  // without a weapon only the animation
}

TEST_F(EntitySkillsTest, WeaponHandModelGoesToTheHandOrTheHeroSlot) {
  // The hand models come from the effect pool (the fixture's templates, each
  // with a "blade" child; weapon 98 has none).
  OpenEffectPools();
  engine::Physics::layers().SetLayerName(8, "Player");
  EntityBase* monster = Make();
  monster->WeaponHandUpdate();  // no weapon: nothing
  EXPECT_EQ(monster->m_WeaponHand, nullptr);
  monster->InitWeapon(99);
  monster->WeaponHandUpdate();
  ASSERT_NE(monster->m_WeaponHand, nullptr);
  EXPECT_EQ(monster->m_WeaponHand->name(), "Game/WeaponHand/WeaponHand99");
  engine::Transform* hand = monster->m_WeaponHand->transform();
  EXPECT_EQ(hand->localPosition(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(monster->m_WeaponHand->layer(), 8);
  EXPECT_EQ(hand->GetChild(0)->gameObject()->layer(), 8);
  monster->WeaponHandShow(false);
  EXPECT_FALSE(monster->m_WeaponHand->activeSelf());

  // The hero's row names a slot; without it the model stays on the node.
  EntityBase* hero = Make(1001);
  hero->InitWeapon(1234);
  hero->WeaponHandUpdate();
  EXPECT_EQ(Errors("Slot"), 1);
  ASSERT_NE(hero->m_WeaponHand, nullptr);
  engine::Transform* node = hero->m_WeaponHand->transform()->parent();
  engine::GameObject* slot = engine::GameObject::Create("Slot", node).Get();
  hero->WeaponHandUpdate();
  EXPECT_EQ(hero->m_WeaponHand->transform()->parent(), slot->transform());

  // The model missing from the resources: none, the old one gone.
  engine::Ref<engine::GameObject> old = hero->m_WeaponHand;
  hero->ChangeWeapon(98);
  hero->WeaponHandUpdate();
  EXPECT_EQ(hero->m_WeaponHand, nullptr);
  Steps(1);
  EXPECT_EQ(old, nullptr);
}

TEST_F(EntitySkillsTest, ActiveSkillPlaysOnTimeAndReturnsToNormal) {
  // The skill's id names its effect row (4002: "Effect/Free").
  OpenEffectPools();
  EntityBase* e = Make();
  int damage = 0;
  e->UseActiveSkill(
      4002, 33, [&damage] { ++damage; }, false);
  EXPECT_EQ(e->m_State, EntityState::Skill);
  EXPECT_TRUE(Recorded("Animator.Skill"));
  Steps(6);  // 0.1 s
  EXPECT_EQ(roomfall::test::LiveObjectsNamed("Effect/Free"), 0);
  Steps(3);  // past 0.13 s
  EXPECT_EQ(roomfall::test::LiveObjectsNamed("Effect/Free"), 1);
  EXPECT_EQ(damage, 1);
  EXPECT_EQ(e->m_State, EntityState::Skill);
  Steps(15);  // past 0.36 s
  EXPECT_EQ(e->m_State, EntityState::Normal);
  EXPECT_TRUE(Recorded("Animator.Run"));

  // Free to move: the state is left alone, but still Normal at the end.
  e->m_State = EntityState::Hitted;
  e->UseActiveSkill(4002, 33, nullptr, true);
  EXPECT_EQ(e->m_State, EntityState::Hitted);
  Steps(30);
  EXPECT_EQ(e->m_State, EntityState::Normal);
}

TEST_F(EntitySkillsTest, GoodsApplyTheirAttributesAndAreRecorded) {
  EntityBase* e = Make();
  const int64_t before = e->m_EntityData->attribute->AttackValue.ValueLong();
  e->BattleInGetGoods(4001);
  EXPECT_EQ(e->m_EntityData->attribute->AttackValue.ValueLong(), before + 50);
  EXPECT_FALSE(SavedGood(4001));
  e->GetGoods(4001);
  EXPECT_EQ(e->m_EntityData->attribute->AttackValue.ValueLong(), before + 100);
  EXPECT_TRUE(SavedGood(4001));
  e->BattleInGetGoods(1);  // no row
}

TEST_F(EntitySkillsTest, ThunderSpreadsToTheRegistryNeighbours) {
  engine::PhysicsLayers& layers = engine::Physics::layers();
  layers.Reset();
  layers.SetLayerName(8, "Player");
  EntityManager* manager = EntityManager::Create();
  auto place = [](EntityBase* e, engine::Vector3 p) {
    e->gameObject()->SetLayer(8);
    e->gameObject()->AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
    e->SetPosition(p);
  };
  EntityBase* source = Make();
  EntityBase* target = Make();
  EntityBase* near = Make();
  EntityBase* far = Make();
  place(target, {0, 0, 0});
  place(near, {3, 0, 0});
  place(far, {9, 0, 0});
  for (EntityBase* e : {target, near, far}) manager->Add(e);
  engine::Physics::SyncTransforms();
  BuffRecorder* nearBuffs = near->AddController<BuffRecorder>();
  BuffRecorder* farBuffs = far->AddController<BuffRecorder>();
  BuffRecorder* targetBuffs = target->AddController<BuffRecorder>();
  // The battle sound plays on the scene's sound manager (its clip made from
  // data), each line comes from the effect pool.
  OpenEffectPools();
  auto* sound = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  sound->soundDictionary["Sound/battle_thunder"] = engine::AudioClip::FromData("battle_thunder", 1.0f);
  auto sounds = [] { return roomfall::test::LiveObjectsNamed("Sound/battle_thunder"); };
  source->AddThunder2Round(target, 77, 0.5f);
  // Only the one within range gets the debuff, with its argument.
  EXPECT_EQ(nearBuffs->buffs, std::vector<int32_t>{77});
  EXPECT_EQ(nearBuffs->args, std::vector<std::vector<float>>{{0.5f}});
  EXPECT_TRUE(farBuffs->buffs.empty());
  EXPECT_TRUE(targetBuffs->buffs.empty());
  EXPECT_EQ(sounds(), 1);
  auto lines = engine::FindObjectsOfType<ThunderLineCtrl>();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->from.Get(), target);
  EXPECT_EQ(lines[0]->to.Get(), near);
  source->AddThunder2Round(far, 77, 1.0f, 0.5f);  // nobody within 1
  EXPECT_EQ(sounds(), 1);
  EXPECT_EQ(engine::FindObjectsOfType<ThunderLineCtrl>().size(), 1u);
}

}  // namespace
}  // namespace entitytest
