// Weapons 5323, 5324 and 5326.
#include "attacks/weapons/Weapon5323_5326.h"

#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityParts.h"
#include "platform/core/Transform.h"
#include "weapons/BulletBase.h"
#include "weapons/FollowingBullet.h"

// Starts the dash of the base as the attack winds up, then leaves the shots to events of the
// attack clip. Each weapon binds its handlers in OnInit; a handler looks up a node of the body,
// creates one bullet there and passes both to FollowIfFollowing. The attack moment itself does
// nothing, so the bullets depend on those events.
void RidingBladeWeapon::OnInstall() {
  WeaponSprintBase::OnInstall();
  if (EntityBase* e = Owner(); e != nullptr && e->m_AniCtrl) e->m_AniCtrl->SetString("Idle", "Idle");
}

void RidingBladeWeapon::OnAttackStartStart() {
  if (EntityBase* e = Owner()) BeginDash(*e);
}

// An index past the list or an empty slot gives the body's left bullet node, and a shooter without
// a body gives its own transform. With two nodes listed, index 2 ends at the left node. A missing
// entity gives null, which the callers check.
engine::Transform* RidingBladeWeapon::Node(size_t index) const {
  EntityBase* e = m_Entity;
  if (e == nullptr) return nullptr;
  BodyMaskBase* body = e->m_Body.Get();
  if (body != nullptr && index < body->BulletList.size() && body->BulletList[index] != nullptr)
    return body->BulletList[index];
  return body != nullptr ? body->LeftBullet() : e->transform();
}

void Weapon5323::OnInit() {
  // The dash values are in place before the base OnInit runs.
  distance = 7;
  delaytime = 0.4f;
  updatetime = 0.4f;
  RidingBladeWeapon::OnInit();
  BindClip("Attack01_1", [this] { MyAttack1_1(); });
}

void Weapon5323::MyAttack1_1() {
  engine::Transform* node = Node(0);
  if (node == nullptr) return;
  BulletBase* bullet = CreateBulletAdvance(node->position(), engine::Vector3(0, 0, 0), true, false);
  if (bullet != nullptr) GameFunctional::FunctionalBullets::FollowingBullet::FollowIfFollowing(bullet, node);
}

void Weapon5324::OnInit() {
  distance = 4;
  delaytime = 0.5f;
  updatetime = 0.3f;
  RidingBladeWeapon::OnInit();
  BindClip("Attack02_1", [this] { MyAttack2_1(); });
  BindClip("Attack02_2", [this] { MyAttack2_2(); });
}

void Weapon5324::MyAttack2_1() { FromNode(1); }
void Weapon5324::MyAttack2_2() { FromNode(2); }

void Weapon5324::FromNode(size_t index) {
  engine::Transform* node = Node(index);
  if (node == nullptr) return;
  SetBullet(CreateBulletWithDir(node->position(), node->forward(), false), node);
}

void Weapon5324::SetBullet(BulletBase* bullet, engine::Transform* node) {
  if (bullet != nullptr) GameFunctional::FunctionalBullets::FollowingBullet::FollowIfFollowing(bullet, node);
}

WEAPONS_REGISTER_CLASS(Weapon5323)
WEAPONS_REGISTER_CLASS(Weapon5324)
WEAPONS_REGISTER_CLASS(Weapon5326)
