// Fixed fans, rings and placed shots of weapons 1011 to 1117.
#include "attacks/weapons/Weapon1011_1117.h"

#include <cmath>

#include "ai/AIProperties.h"
#include "attacks/weapons/CatalogueShots.h"
#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "framework/util/MathZek.h"
#include "platform/core/Transform.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/BulletTransmit.h"

using engine::Vector3;
using Zek::Util::MathZek;

// The attacks here fire inside the OnAttack call itself, with nothing put on the weapon's action
// queue by this code. Shots leave by one of three routes: CreateBulletOverride, which takes a yaw
// offset and sometimes a position offset; CreateBullet(0), whose bullet is then placed and set up
// by hand; or BulletPools, which takes an explicit bullet id, a world position and a heading.
// WeaponYawList only passes its stored angles to CatalogueShots::Shots, so those weapons differ in
// nothing but their lists.
void WeaponYawList::OnAttack(const std::vector<std::any>& /*args*/) { CatalogueShots::Shots(*this, yaws_); }

// The bullet is created first and moved afterwards; without a target it keeps the position it was
// created at but still gets its attributes.
void Weapon1021::OnAttack(const std::vector<std::any>& /*args*/) {
  engine::Transform* t = CreateBullet(0);
  if (t == nullptr) return;
  if (Target != nullptr) t->SetPosition(Target->position());
  auto* bullet = t->gameObject()->GetComponent<BulletBase>();
  if (bullet == nullptr) return;
  bullet->SetBulletAttribute(BulletTransmit(Owner(), BulletID, false, 0));
  bullet->SetTarget(Target.Get(), ParabolaSize);
}

void Weapon1040::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = Owner();
  const float facing = e != nullptr ? e->eulerAngles().y : 0;
  // The shooter's facing is taken off so that the turn of the body cancels out: facing 30 gives
  // offsets 15, 105, 195 and 285, which end up at headings 45, 135, 225 and 315.
  for (int i = 0; i < 4; ++i) CreateBulletOverride(45.0f + static_cast<float>(i) * 90.0f - facing);
}

void Weapon1047::OnAttack(const std::vector<std::any>& /*args*/) {
  for (int i = 0; i < 3; ++i) {
    // All three values are drawn anew for each shot. x and z are independent, so the start points
    // fill a square rather than a circle.
    const float x = GameLogic::Random(-startoffset, startoffset);
    const float z = GameLogic::Random(-startoffset, startoffset);
    const float r = GameLogic::Random(-rotateoffset, rotateoffset);
    CreateBulletOverride(Vector3(x, 0, z), r, false);
  }
}

void Weapon1088::OnAttack(const std::vector<std::any>& /*args*/) {
  // Drawn once, outside the loop, so the gaps stay at 45. The sum is not wrapped: a start of 100
  // runs up to 415.
  const float r = GameLogic::Random(0.0f, 360.0f);
  for (int i = 0; i < 8; ++i) CreateBulletOverride(r + 45.0f * static_cast<float>(i));
}

void Weapon1099::OnAttack(const std::vector<std::any>& /*args*/) {
  for (int i = 0; i < 4; ++i) {
    const float a = CatalogueShots::Fan(i, 4, 120);
    // The one angle serves as both place and turn, which makes the shots spread outward. Sine
    // feeds x and cosine feeds z, so angle 0 starts at (0, 0, 2) and 90 would start at (2, 0, 0).
    CreateBulletOverride(Vector3(2 * MathZek::Sin(a), 0, 2 * MathZek::Cos(a)), a, false);
  }
}

void Weapon1100::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  const Vector3 p = e->position();
  // h is used as it stands, without the shooter's facing, both for the start point and for the
  // heading. For h = 90 the bullet starts at (0.5, 0.5, 0) from the shooter.
  for (float h : {0.0f, 90.0f, 180.0f, 270.0f})
    BulletPools::Bullet().CreateBullet(e, 1100, p + Vector3(0.5f * MathZek::Sin(h), 0.5f, 0.5f * MathZek::Cos(h)), h);
}

void Weapon1101::OnAttack(const std::vector<std::any>& /*args*/) {
  // A single draw turns the whole fan: 10 gives -35, 10 and 55.
  const float r = GameLogic::Random(-20.0f, 20.0f);
  for (float a : {-45.0f, 0.0f, 45.0f}) CreateBulletOverride(r + a);
}

void Weapon1114::OnInstall() {
  // A cast of null, or of tuning of another type, yields null and leaves the flag false. The flag
  // is read only here, so a later change to the tuning shows at the next install.
  auto* tuning = dynamic_cast<AIProperties::Comps::AIProperty5009*>(AIProperties::FindOn(Owner()));
  isMoreBullet = tuning != nullptr && tuning->isMoreBullet;
}

void Weapon1114::OnAttack(const std::vector<std::any>& args) {
  WeaponBase::OnAttack(args);
  if (!isMoreBullet) return;
  EntityBase* e = Owner();
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  BodyMaskBase* body = e != nullptr ? e->m_Body.Get() : nullptr;
  // body is null whenever e is null, so this one check also covers the uses of e below.
  if (body == nullptr) return;
  const Vector3 from = body->LeftBullet()->position();
  const float heading = target != nullptr ? CatalogueShots::Heading(e->position(), target->position()) : 0.0f;
  BulletPools::Bullet().CreateBullet(e, 5437, from, heading);
}

void Weapon1115::OnAttack(const std::vector<std::any>& /*args*/) {
  // a is the last index on each side and d the first coordinate, which centres the grid: with a
  // spacing of 2.5 half the width is a * 1.25, the same as a / 0.8. For len 2, d is -1.25 and the
  // shots stand at -1.25 and 1.25.
  const int32_t a = len - 1;
  const float d = -static_cast<float>(a) / 0.8f;
  // Only cells on the first or last row or column fire. len 2 gives 4 shots; len 3 gives 8,
  // skipping the centre. With len 0, a is -1 and nothing fires.
  for (int32_t i = 0; i <= a; ++i)
    for (int32_t c = 0; c <= a; ++c)
      if (c == 0 || i == 0 || i == a || c == a)
        CreateBulletOverride(Vector3(d + static_cast<float>(i) * 2.5f, -0.5f, d + static_cast<float>(c) * 2.5f), 0,
                             Vector3(1, 1, 1));
}

void Weapon1116::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  EntityBase* target = e->m_HatredTarget();
  // Both branches give a world heading, so the fan can be passed straight to the pool; without a
  // target it follows the shooter's facing.
  const float a = target != nullptr ? CatalogueShots::Heading(e->position(), target->position()) : e->eulerAngles().y;
  for (float off : {-30.0f, 0.0f, 30.0f}) BulletPools::Bullet().CreateBullet(e, 1220, e->position(), a + off);
}

void Weapon1117::OnAttack(const std::vector<std::any>& /*args*/) {
  CreateBulletOverride(Vector3(0, -1.8f, 0), 0, false);
}

// Classes that merely inherit another weapon's attack need their own entry too. WeaponYawList is
// only a base and has none.
WEAPONS_REGISTER_CLASS(Weapon1011)
WEAPONS_REGISTER_CLASS(Weapon1021)
WEAPONS_REGISTER_CLASS(Weapon1028)
WEAPONS_REGISTER_CLASS(Weapon1032)
WEAPONS_REGISTER_CLASS(Weapon1033)
WEAPONS_REGISTER_CLASS(Weapon1036)
WEAPONS_REGISTER_CLASS(Weapon1040)
WEAPONS_REGISTER_CLASS(Weapon1047)
WEAPONS_REGISTER_CLASS(Weapon1051)
WEAPONS_REGISTER_CLASS(Weapon1052)
WEAPONS_REGISTER_CLASS(Weapon1053)
WEAPONS_REGISTER_CLASS(Weapon1058)
WEAPONS_REGISTER_CLASS(Weapon1059)
WEAPONS_REGISTER_CLASS(Weapon1060)
WEAPONS_REGISTER_CLASS(Weapon1065)
WEAPONS_REGISTER_CLASS(Weapon1084)
WEAPONS_REGISTER_CLASS(Weapon1085)
WEAPONS_REGISTER_CLASS(Weapon1088)
WEAPONS_REGISTER_CLASS(Weapon1093)
WEAPONS_REGISTER_CLASS(Weapon1098)
WEAPONS_REGISTER_CLASS(Weapon1099)
WEAPONS_REGISTER_CLASS(Weapon1100)
WEAPONS_REGISTER_CLASS(Weapon1101)
WEAPONS_REGISTER_CLASS(Weapon1103)
WEAPONS_REGISTER_CLASS(Weapon1107)
WEAPONS_REGISTER_CLASS(Weapon1108)
WEAPONS_REGISTER_CLASS(Weapon1109)
WEAPONS_REGISTER_CLASS(Weapon1110)
WEAPONS_REGISTER_CLASS(Weapon1114)
WEAPONS_REGISTER_CLASS(Weapon1115)
WEAPONS_REGISTER_CLASS(Weapon1116)
WEAPONS_REGISTER_CLASS(Weapon1117)
