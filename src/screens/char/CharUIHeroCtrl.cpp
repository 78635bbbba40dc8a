/*
 * Shows the hero as separately loaded parts, each remembered by its id. Setting a new id drops the
 * old part; for the body and the pets it then queues a delay in mLoadPool, whose end starts a
 * load, whose callback puts the model in place. The weapon is created at once but hangs on a node
 * of the body, so a finished body load runs InitWeapon again. Show switches the child object on
 * after its own delay and off immediately. The delay and load callbacks hold a Ref to the view and
 * test it first, since the view can be gone by the time they run.
 */
#include "screens/char/CharUIHeroCtrl.h"

#include <charconv>

#include "battle/GameLogic.h"
#include "entity_view/BodyMask.h"
#include "framework/links/SdkManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "screens/hub/HubParts.h"
#include "tables/generated/Character_CharModel.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Skill_skillModel.h"
#include "tables/generated/Weapon_weaponModel.h"
#include "ui/window/LoadSyncCtrl.h"
#include "weapons/WeaponBase.h"

namespace {
// Works on local values, so the object must already hang under its final parent; it then sits
// exactly on that parent.
void ResetPose(engine::GameObject* o) {
  o->transform()->SetLocalPosition({0, 0, 0});
  o->transform()->SetLocalScale({1, 1, 1});
  o->transform()->SetLocalRotation(engine::Quaternion::Identity());
}
// Clears the reference as well as destroying the object, so that tests such as the one on m_Body
// in InitCloth see an empty slot straight away. An empty reference is accepted.
void Drop(engine::Ref<engine::GameObject>& o) {
  if (o) engine::Destroy(o.Get());
  o = engine::Ref<engine::GameObject>();
}
}  // namespace

void CharUIHeroCtrl::Awake() {
  child = hubparts::At(transform(), "child");
  petsparent = {hubparts::At(transform(), "pets/pet0"), hubparts::At(transform(), "pets/pet1")};
  // Starts hidden to match bChildShow, which is false at first; otherwise Show(false) would return
  // early and leave the child visible.
  if (child != nullptr) child->SetActive(false);
}

void CharUIHeroCtrl::OnDestroy() {
  // Clearing the pools ends only the delays. A load already under way still calls back, and the
  // Ref test in its callback stops it there.
  mSeqPool.Clear();
  mLoadPool.Clear();
}

// Walks the whole tree, because the layer is set on each object separately. An unknown layer name
// comes back negative and leaves the object as it is.
void CharUIHeroCtrl::ToUILayer(engine::GameObject* object) const {
  const int layer = engine::LayerMask::NameToLayer("UI");
  if (object == nullptr || layer < 0) return;
  object->SetLayer(layer);
  for (size_t i = 0; i < object->transform()->childCount(); ++i)
    ToUILayer(object->transform()->GetChild(i)->gameObject());
}

void CharUIHeroCtrl::InitWeapon(int32_t id) {
  if (id == weaponid) return;
  Drop(weaponobj);
  // The id is stored even when there is no body to hold the weapon; the body loader picks it up
  // from here once the body stands.
  weaponid = id;
  if (!m_Body) return;
  engine::GameObject* weapon = GameLogic::EffectGet("Game/WeaponHand/WeaponHand" + std::to_string(id));
  if (weapon == nullptr) return;
  auto* model = TableTool::LocalModelManager::Instance().Weapon_weapon();
  const auto* row = model != nullptr ? model->GetBeanById(id) : nullptr;
  // A missing table row asks for node 0, and a node that is not found falls back to the body's own
  // transform.
  engine::Transform* node = WeaponBase::GetWeaponNode(m_Body->transform(), row != nullptr ? row->WeaponNode : 0);
  weapon->transform()->SetParent(node != nullptr ? node : m_Body->transform(), false);
  ResetPose(weapon);
  weaponobj = engine::Ref<engine::GameObject>(weapon);
  ToUILayer(weapon);
}

void CharUIHeroCtrl::InitCloth(int32_t id) {
  // An equal id is skipped only while a body exists, so calling again with the same id loads a
  // body that is still missing.
  if (id == clothid && m_Body) return;
  clothid = id;
  Drop(m_Body);
  // On an inactive object only the id is kept and no load is queued.
  if (gameObject()->activeInHierarchy()) StartBodyLoader();
}

void CharUIHeroCtrl::StartBodyLoader() {
  engine::Ref<CharUIHeroCtrl> self(this);
  engine::SequencePtr wait = mLoadPool.Get();
  wait->AppendInterval(kBodyDelay);
  // The id is read when the delay ends, not when it starts. If cloth 5 and then cloth 7 are set
  // within 0.7 s, the first delay already loads model 7.
  wait->AppendCallback([self] {
    CharUIHeroCtrl* c = self.Get();
    if (c == nullptr) return;
    std::string path = "Game/Models/" + std::to_string(c->clothid);
    // Ids below 1, including the initial -1, mean no armour: the body then comes from the default
    // hero's ModelID instead of the cloth id.
    if (c->clothid < 1) {
      auto* chars = TableTool::LocalModelManager::Instance().Character_Char();
      const auto* row = chars != nullptr ? chars->GetBeanById(kDefaultHero) : nullptr;
      path = GetBodyString(row != nullptr ? row->ModelID : "");
    }
    LoadSyncCtrl::Load(path, [self, path](const engine::AssetRef<engine::ObjectTemplate>& source) {
      CharUIHeroCtrl* view = self.Get();
      if (view == nullptr) return;
      if (!source) {
        Zek::link::SdkManager::Bugly_Report("CharUIHeroCtrl", "bodystring:" + path + " is create failed!");
        return;
      }
      engine::Ref<engine::GameObject> body =
          engine::Instantiate(source, view->child != nullptr ? view->child->transform() : view->transform());
      if (!body) return;
      ResetPose(body.Get());
      view->ToUILayer(body.Get());
      // Another load may have placed a body since InitCloth dropped the last one, so the slot is
      // emptied again before it is filled.
      Drop(view->m_Body);
      view->m_Body = body;
      const int32_t weapon = view->weaponid;
      // InitWeapon ignores an id equal to the stored one. With weapon 12 stored, setting -1 first
      // makes the call with 12 count as a change and attach the weapon to the new body; without
      // this a weapon chosen before the body arrived would stay missing. If no weapon was set, -1
      // meets -1 and nothing loads.
      view->weaponid = -1;
      view->InitWeapon(weapon);
    });
  });
}

void CharUIHeroCtrl::InitPet(int32_t index, int32_t petid) {
  // The index addresses petsparent, petsid and pets, which hold two entries each, so it is checked
  // before any of them is touched.
  if (index < 0 || index > 1) {
    Zek::link::SdkManager::Bugly_Report("CharUIHeroCtrl", "InitPet index:" + std::to_string(index) +
                                                              " petid:" + std::to_string(petid) + " is out of range.");
    return;
  }
  const auto i = static_cast<size_t>(index);
  if (petid == petsid[i]) return;
  petsid[i] = petid;
  Drop(pets[i]);
  if (gameObject()->activeInHierarchy()) StartPetLoader(index);
}

void CharUIHeroCtrl::StartPetLoader(int32_t index) {
  engine::Ref<CharUIHeroCtrl> self(this);
  engine::SequencePtr wait = mLoadPool.Get();
  wait->AppendInterval(kPetDelay);
  wait->AppendCallback([self, index] {
    CharUIHeroCtrl* c = self.Get();
    if (c == nullptr) return;
    const auto i = static_cast<size_t>(index);
    auto& tables = TableTool::LocalModelManager::Instance();
    // As with the body, the id is looked up after the delay, so the latest pet chosen for this
    // place wins.
    const auto* skill = tables.Skill_skill() != nullptr ? tables.Skill_skill()->GetBeanById(c->petsid[i]) : nullptr;
    if (skill == nullptr) return;
    // The pet's character id is the skill's first argument; a row without
    // a whole number there has no pet.
    int32_t charId = 0;
    const std::string arg = skill->Args.empty() ? std::string() : skill->Args.front();
    // The parse must use up the whole text: "1203" passes, while "1203x" stops at the x and "
    // 1203" fails on the space, and both are reported.
    const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), charId);
    if (arg.empty() || ec != std::errc() || end != arg.data() + arg.size()) {
      Zek::link::SdkManager::Bugly_Report(
          "CharUIHeroCtrl", "pet skill " + std::to_string(c->petsid[i]) + " has no character id: '" + arg + "'");
      return;
    }
    const auto* row = tables.Character_Char() != nullptr ? tables.Character_Char()->GetBeanById(charId) : nullptr;
    if (row == nullptr) return;
    engine::Log::Info("chardata pet " + std::to_string(row->CharID));
    // Scale and texture are copied out of the row, so the load callback does not need the row
    // itself.
    const float scale = row->BodyScale;
    const std::string texture = row->TextureID;
    LoadSyncCtrl::Load(
        GetBodyString(row->ModelID), [self, i, scale, texture](const engine::AssetRef<engine::ObjectTemplate>& source) {
          CharUIHeroCtrl* view = self.Get();
          if (view == nullptr || !source) return;
          engine::GameObject* anchor = view->petsparent[i] != nullptr ? view->petsparent[i] : view->gameObject();
          engine::Ref<engine::GameObject> pet = engine::Instantiate(source, anchor->transform());
          if (!pet) return;
          ResetPose(pet.Get());
          view->ToUILayer(pet.Get());
          // Must follow ResetPose, which sets the scale to 1 and would undo the table's BodyScale.
          pet->transform()->SetLocalScale({scale, scale, scale});
          if (auto* body = pet->GetComponent<BodyMask>()) body->SetTextureWithoutInit(texture);
          Drop(view->pets[i]);
          view->pets[i] = pet;
        });
  });
}

// Hiding only deactivates the child; the loaded models and the stored ids stay for the next
// showing.
void CharUIHeroCtrl::Show(bool value) {
  if (value == bChildShow) return;
  bChildShow = value;
  if (value) {
    engine::Ref<CharUIHeroCtrl> self(this);
    mSeqPool.Clear();
    engine::SequencePtr seq = mSeqPool.Get();
    seq->AppendInterval(kShowDelay);
    seq->AppendCallback([self] {
      CharUIHeroCtrl* c = self.Get();
      if (c == nullptr) return;
      if (c->child != nullptr) c->child->SetActive(true);
      // Passes the stored id, so it loads only if no body is there yet; the weapon follows when
      // that body arrives.
      c->InitCloth(c->clothid);
      c->InitWeapon(c->weaponid);
      c->InitPet(0, c->petsid[0]);
      c->InitPet(1, c->petsid[1]);
    });
  } else {
    // Cancels a showing that is still waiting. Show(true) followed by Show(false) within the 1 s
    // delay leaves the child hidden.
    mSeqPool.Clear();
    if (child != nullptr) child->SetActive(false);
  }
}

namespace {
// Runs during static initialisation, so the type is known by name before templates that use it are
// instantiated.
const bool kCharUIHeroCtrlRegistered = [] {
  engine::ComponentTypes::Register<CharUIHeroCtrl>("CharUIHeroCtrl");
  return true;
}();
}  // namespace
