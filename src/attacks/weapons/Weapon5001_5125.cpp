// Fan and ring volleys of ids 5001 to 5125.
#include "attacks/weapons/Weapon5001_5125.h"

#include "attacks/weapons/CatalogueShots.h"
#include "battle/GameLogic.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entity_view/BodyMask.h"
#include "framework/data/SoundManager.h"
#include "weapons/BulletBase.h"

namespace {
// Launches each volley within a single OnAttack call by giving every bullet a yaw taken from a
// fixed list, a loop index or a random draw. WeaponSoundYawList and WeaponSpreadFan serve whole
// families of ids whose numbers arrive through their constructors, and the other classes hold
// their own loops. Weapon5017 and Weapon5073 also keep state between install and uninstall, a
// skill and a set of aim lines, which their uninstall must take back.
constexpr int32_t kHeldSkill5001 = 1100003;
constexpr int32_t kShotSound = 2005001;

void Sound(EntityBase* e) {
  // Without a shooter or a sound manager only the sound is dropped; the callers still fire.
  if (e != nullptr && SoundManager::Instance != nullptr)
    SoundManager::Instance->PlayBulletCreate(kShotSound, e->position());
}
}  // namespace

void GiveRebounds(BulletBase* bullet, int32_t r) {
  // Tolerates null, so callers can pass the result of CreateBulletOverride straight in.
  if (bullet == nullptr || !bullet->mBulletTransmit.attribute) return;
  bullet->mBulletTransmit.attribute->ReboundWall = EntityAttributeBase::ValueRange(1, r, r);
  // Must follow the write above, so that the update runs with the new rebound range in place.
  bullet->UpdateBulletAttribute();
}

void WeaponSoundYawList::OnAttack(const std::vector<std::any>& args) {
  Sound(Owner());
  WeaponYawList::OnAttack(args);
}

void WeaponSpreadFan::OnAttack(const std::vector<std::any>& /*args*/) {
  for (int32_t i = 0; i < n_; ++i) CreateBulletOverride(CatalogueShots::Fan(i, n_, a_));
}

void Weapon5009::OnAttack(const std::vector<std::any>& /*args*/) {
  // The step is 180 / 7, so k = 0 gives -77.14, k = 3 gives 0 and k = 6 gives 77.14: the fan is
  // symmetric about the facing.
  for (int k = 0; k < 7; ++k) CreateBulletOverride(-77.14285f + 25.714285f * static_cast<float>(k));
}

void Weapon5013::OnAttack(const std::vector<std::any>& /*args*/) { CatalogueShots::Shots(*this, {-45, 0, 45}); }

void Weapon5016::OnAttack(const std::vector<std::any>& /*args*/) {
  for (float yaw : {60.0f, 0.0f, -60.0f}) {
    BulletBase* bullet = CreateBulletOverride(yaw);
    // A bullet that could not be made costs only its own shot; the remaining yaws are still fired.
    if (bullet == nullptr) continue;
    bullet->SetTarget(Target.Get(), ParabolaSize);
    HookCache(bullet);
  }
}

void Weapon5017::OnInstall() {
  Weapon1020::OnInstall();
  // Uses the same constant as the RemoveSkill in OnUnInstall; the two must stay paired or the
  // skill would outlast the weapon.
  if (EntityBase* e = Owner()) e->AddSkill(kHeldSkill5001);
}

void Weapon5017::OnUnInstall() {
  Weapon1020::OnUnInstall();
  if (EntityBase* e = Owner()) e->RemoveSkill(kHeldSkill5001);
}

void Weapon5038::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = Owner();
  const float yaw = e != nullptr ? e->eulerAngles().y : 0;
  // Yaws are relative to the facing, so the facing is subtracted first. A shooter at 30 gives k =
  // 1 a yaw of 15, and 30 + 15 is world heading 45.
  for (int k = 0; k < 8; ++k) CreateBulletOverride(45.0f * static_cast<float>(k) - yaw);
}

void Weapon5055::OnAttack(const std::vector<std::any>& /*args*/) {
  Sound(Owner());
  // k = 2 gives 0 and k = 4 gives 75, so the middle shot goes straight ahead.
  for (int k = 0; k < 5; ++k) GiveRebounds(CreateBulletOverride(-75.0f + 37.5f * static_cast<float>(k)), 6);
}

void Weapon5036::OnAttack(const std::vector<std::any>& /*args*/) { CatalogueShots::Shots(*this, {0, 45, 90}); }

void Weapon5073::OnInstall() {
  // Assigned before the base install, which therefore runs with this effect name already set.
  AttackEffect = "WeaponHand1066Effect";
  // The line angles are written out for three shots, so a change of percount needs a matching
  // change to this list.
  ctrl.Init(Owner(), percount, {-45, 0, 45});
  Weapon1024::OnInstall();
}

void Weapon5073::OnUnInstall() {
  ctrl.Deinit();
  Weapon1024::OnUnInstall();
}

void Weapon5073::OnAttack(const std::vector<std::any>& /*args*/) {
  // The lines go before the bullets leave. OnUnInstall makes the same call for a weapon removed
  // before it fires.
  ctrl.Deinit();
  for (int32_t i = 0; i < percount; ++i) CreateBulletOverride(CatalogueShots::Fan(i, percount, 90));
}

void Weapon5074::OnInit() {
  auto* body = Owner() != nullptr ? dynamic_cast<BodyMask*>(Owner()->m_Body.Get()) : nullptr;
  // Chosen before the base OnInit runs. Without a BodyMask or a node 0, effectparent keeps the
  // value it had.
  if (body != nullptr && body->GetBullet(0) != nullptr) effectparent = body->GetBullet(0);
  Weapon5073::OnInit();
}

void Weapon5088::OnAttack(const std::vector<std::any>& /*args*/) {
  // Drawn once outside the loop, so the whole fan turns by up to 20 degrees while the gaps between
  // its shots stay equal.
  const float r = GameLogic::Random(-20.0f, 20.0f);
  for (int i = 0; i < 5; ++i) CreateBulletOverride(r + CatalogueShots::Fan(i, 5, 120));
}

void Weapon5105::OnAttack(const std::vector<std::any>& /*args*/) {
  Sound(Owner());
  // The integer draw leaves out its upper bound, so 8 is never reached. The yaw below is drawn
  // anew for each bullet, so shots may bunch together.
  const int32_t n = GameLogic::Random(5, 8);
  for (int32_t i = 0; i < n; ++i) GiveRebounds(CreateBulletOverride(GameLogic::Random(-75.0f, 75.0f)), 2);
}

WEAPONS_REGISTER_CLASS(Weapon5001)
WEAPONS_REGISTER_CLASS(Weapon5002)
WEAPONS_REGISTER_CLASS(Weapon5009)
WEAPONS_REGISTER_CLASS(Weapon5010)
WEAPONS_REGISTER_CLASS(Weapon5012)
WEAPONS_REGISTER_CLASS(Weapon5013)
WEAPONS_REGISTER_CLASS(Weapon5016)
WEAPONS_REGISTER_CLASS(Weapon5017)
WEAPONS_REGISTER_CLASS(Weapon5018)
WEAPONS_REGISTER_CLASS(Weapon5021)
WEAPONS_REGISTER_CLASS(Weapon5029)
WEAPONS_REGISTER_CLASS(Weapon5035)
WEAPONS_REGISTER_CLASS(Weapon5036)
WEAPONS_REGISTER_CLASS(Weapon5038)
WEAPONS_REGISTER_CLASS(Weapon5050)
WEAPONS_REGISTER_CLASS(Weapon5055)
WEAPONS_REGISTER_CLASS(Weapon5056)
WEAPONS_REGISTER_CLASS(Weapon5057)
WEAPONS_REGISTER_CLASS(Weapon5063)
WEAPONS_REGISTER_CLASS(Weapon5066)
WEAPONS_REGISTER_CLASS(Weapon5071)
WEAPONS_REGISTER_CLASS(Weapon5073)
WEAPONS_REGISTER_CLASS(Weapon5074)
WEAPONS_REGISTER_CLASS(Weapon5083)
WEAPONS_REGISTER_CLASS(Weapon5088)
WEAPONS_REGISTER_CLASS(Weapon5091)
WEAPONS_REGISTER_CLASS(Weapon5094)
WEAPONS_REGISTER_CLASS(Weapon5096)
WEAPONS_REGISTER_CLASS(Weapon5101)
WEAPONS_REGISTER_CLASS(Weapon5104)
WEAPONS_REGISTER_CLASS(Weapon5105)
WEAPONS_REGISTER_CLASS(Weapon5115)
WEAPONS_REGISTER_CLASS(Weapon5116)
WEAPONS_REGISTER_CLASS(Weapon5117)
WEAPONS_REGISTER_CLASS(Weapon5118)
WEAPONS_REGISTER_CLASS(Weapon5123)
WEAPONS_REGISTER_CLASS(Weapon5124)
WEAPONS_REGISTER_CLASS(Weapon5125)
