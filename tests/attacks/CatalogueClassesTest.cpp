// Which class the factory makes for an id: the catalogue's own class, the
// class an alias id points at, or the plain weapon base for an id without
// one; and the bullet classes the templates name.
#include <functional>
#include <typeinfo>

#include "AttacksFixture.h"
#include "attacks/bullets/Bullet1002_1053.h"
#include "attacks/bullets/Bullet1024_1049.h"
#include "attacks/bullets/Bullet1202_1220.h"
#include "attacks/bullets/Bullet3004_4003.h"
#include "attacks/weapons/Weapon1002_1010.h"
#include "attacks/weapons/Weapon1011_1117.h"
#include "attacks/weapons/Weapon1012_1105.h"
#include "attacks/weapons/Weapon1013_1104.h"
#include "attacks/weapons/Weapon1024_1086.h"
#include "attacks/weapons/Weapon4004_4501.h"
#include "platform/res/ComponentTypes.h"

namespace attackstest {
namespace {

template <class T>
std::function<bool(const EntityWeapon*)> Is() {
  return [](const EntityWeapon* w) { return dynamic_cast<const T*>(w) != nullptr; };
}

template <class T>
std::function<bool(const engine::Component*)> IsBullet() {
  return [](const engine::Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
}

class CatalogueClassesTest : public AttacksTest {};

TEST_F(CatalogueClassesTest, AnIdGetsItsClassOrThePlainWeapon) {
  struct Case {
    int32_t id;
    std::function<bool(const EntityWeapon*)> is;
  };
  const Case cases[] = {
      {1002, Is<Weapon1002>()},     {1003, Is<Weapon1003>()}, {1006, Is<Weapon1006>()},     {1009, Is<Weapon1009>()},
      {1032, Is<Weapon1002>()},     {1065, Is<Weapon1002>()}, {1084, Is<Weapon1058>()},     {1085, Is<Weapon1004>()},
      {1107, Is<Weapon1004>()},     {1108, Is<Weapon1010>()}, {1109, Is<Weapon1005>()},     {1110, Is<Weapon1011>()},
      {1105, Is<Weapon1071>()},     {1089, Is<Weapon1090>()}, {1043, Is<Weapon1020>()},     {1104, Is<Weapon1020>()},
      {1096, Is<Weapon1020>()},     {1057, Is<Weapon1003>()}, {1064, Is<Weapon1003>()},     {1072, Is<Weapon1009>()},
      {1081, Is<WeaponCallBase>()}, {1025, Is<Weapon1024>()}, {1086, Is<Weapon1074>()},     {1049, Is<Weapon1024>()},
      {4004, Is<Weapon1024>()},     {4006, Is<Weapon1004>()}, {4501, Is<WeaponCallBase>()},
  };
  EntityBase* e = Shooter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    e->ChangeWeapon(c.id);
    ASSERT_NE(e->m_Weapon, nullptr);
    EXPECT_TRUE(c.is(e->m_Weapon.get()));
    EXPECT_EQ(e->m_Weapon->m_WeaponID, c.id);
  }
  // Ids whose attack is the framework's: exactly the plain weapon, made
  // without a report.
  errors.clear();
  for (int32_t id : {1018, 1077, 1111}) {
    SCOPED_TRACE(id);
    e->ChangeWeapon(id);
    ASSERT_NE(e->m_Weapon, nullptr);
    EXPECT_EQ(typeid(*e->m_Weapon), typeid(WeaponBase));
  }
  for (const auto& err : errors) ADD_FAILURE() << err;
  // Each AI attack installs a fresh object, even for the same id.
  e->ChangeWeapon(1030);
  dynamic_cast<WeaponBase*>(e->m_Weapon.get())->Attack();
  Run(5);
  e->ChangeWeapon(1030);
  EXPECT_EQ(dynamic_cast<WeaponBase*>(e->m_Weapon.get())->action->GetActionCount(), 0);
}

TEST_F(CatalogueClassesTest, BulletTemplatesNameTheCatalogueClasses) {
  struct Case {
    const char* type;
    std::function<bool(const engine::Component*)> is;
  };
  const Case cases[] = {
      {"Bullet1002", IsBullet<Bullet1002>()}, {"Bullet1012", IsBullet<Bullet1006>()},
      {"Bullet1030", IsBullet<Bullet1006>()}, {"Bullet1053", IsBullet<Bullet1006>()},
      {"Bullet1025", IsBullet<Bullet1024>()}, {"Bullet1027", IsBullet<Bullet1024>()},
      {"Bullet1202", IsBullet<Bullet1212>()}, {"Bullet1220", IsBullet<BulletWallBurst>()},
      {"Bullet1209", IsBullet<Bullet1209>()}, {"Bullet3011", IsBullet<Bullet3011>()},
      {"Bullet4003", IsBullet<Bullet1001>()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const engine::ComponentType* type = engine::ComponentTypes::Find(c.type);
    ASSERT_NE(type, nullptr);
    std::unique_ptr<engine::Component> made = type->Create();
    EXPECT_TRUE(c.is(made.get()));
  }
  // A pooled bullet of an id carries the class of its template.
  EXPECT_NE(dynamic_cast<Bullet1053*>(BulletPools::Bullet().Get(1053)->GetComponent<BulletBase>()), nullptr);
  BulletBase* plain = BulletPools::Bullet().Get(1011)->GetComponent<BulletBase>();
  EXPECT_EQ(typeid(*plain), typeid(BulletBase));
}

}  // namespace
}  // namespace attackstest
