// A small world for the entity view's tests: entities assembled by hand with
// numbers, a design row, a body with its nodes, a mesh, a clip player of the
// given clips and a hit reaction, bound through the real animation facade;
// a weapon that records what the attack cycle tells it; a fixed 1/60 s step.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entity_view/AnimationCtrlBase.h"
#include "entity_view/AnimatorBase.h"
#include "entity_view/AttackControl.h"
#include "entity_view/BodyMask.h"
#include "entity_view/HitEdit.h"
#include "framework/driver/Updater.h"
#include "framework/links/SdkManagerLink.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "tables/Character_Char.h"

// Records the attack cycle's notices and volleys in order.
class ProbeWeapon : public EntityWeapon {
 public:
  ProbeWeapon() {
    OnAttackStartStartAction = [this] { log.push_back("StartStart"); };
    OnAttackStartEndAction = [this] { log.push_back("StartEnd"); };
    OnAttackEndStartAction = [this] { log.push_back("EndStart"); };
    OnAttackEndEndAction = [this] { log.push_back("EndEnd"); };
    OnAttackInterruptAction = [this] { log.push_back("Interrupt"); };
  }
  void UnInstall() override {}
  void Attack() override {
    log.push_back("Attack");
    volleys++;
  }
  void AttackJoyTouchDown() override { log.push_back("TouchDown"); }
  void AttackJoyTouchUp() override { log.push_back("TouchUp"); }
  bool UseLoopAnimation() const override { return loop; }
  bool IsFinished() const override { return finished; }
  int Count(const std::string& what) const {
    int n = 0;
    for (const auto& s : log) n += s == what;
    return n;
  }
  std::vector<std::string> log;
  int volleys = 0;
  bool loop = false, finished = true;
};

struct Made {
  EntityBase* entity = nullptr;
  BodyMask* body = nullptr;
  HitEdit* hit = nullptr;
  engine::LegacyAnimation* clips = nullptr;
  engine::MeshRenderer* mesh = nullptr;
  ProbeWeapon* weapon = nullptr;
  AnimatorBase* facade() const { return dynamic_cast<AnimatorBase*>(entity->m_AniCtrl.get()); }
  AnimationCtrlBase* ctrl() const { return AnimatorBase::Ctrl(entity); }
};

class EntityViewTest : public ::testing::Test {
 protected:
  // Clips every full controller can play, with their lengths in seconds.
  static std::map<std::string, float> StandardClips() {
    return {{"Idle", 1},          {"Run", 0.8f},        {"Roll", 0.4f},    {"Hitted", 0.3f},
            {"AttackPrev", 0.5f}, {"AttackEnd", 0.25f}, {"Dead", 1},       {"Call", 0.6f},
            {"Skill", 0.7f},      {"SkillEnd", 0.2f},   {"Continuous", 1}, {"Dizzy", 1}};
  }

  void SetUp() override {
    engine::Log::SetConsole(false);
    Zek::Util::Updater::UpdaterDeinit();
    engine::Engine::Instance().Reset();
    engine::Time::SetTimeScale(1);
    // The error reports go to the outside reporting service; they are kept here.
    Zek::link::SdkManagerLink::Get().Bugly_Report = [this](std::string_view tag, std::string_view message,
                                                           std::string_view) {
      reports.push_back(std::string(tag) + ":" + std::string(message));
    };
    GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eWorld);
    GameLogic::BattleData().ResetInitData();
    // The driver exists and has seen one frame of 1/60 s.
    Zek::Util::Updater::GetUpdater();
    Steps(1);
  }
  void TearDown() override {
    Zek::Util::Updater::UpdaterDeinit();
    engine::Engine::Instance().Reset();
    engine::Log::SetConsole(true);
  }

  static void Steps(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
  }

  // An entity of the type with 100 HP, turn speed 720, a design row with 12
  // action speeds of 1, a body with a box mesh and a clip player of `clips`,
  // a hit reaction, a probe weapon and, when `animate`, the animation facade.
  // With no clips the body gets no clip player.
  Made Make(EntityType type, std::map<std::string, float> clips = StandardClips(), bool animate = true,
            int32_t classId = 1001) {
    Made m;
    auto row = std::make_unique<TableTool::Character_Char>();
    row->CharID = classId;
    row->BodyScale = 1;
    row->ActionSpeed.assign(12, 1.0f);
    rows_.push_back(std::move(row));

    engine::GameObject* root = engine::GameObject::Create("entity").Get();
    m.hit = root->AddComponent<HitEdit>();
    EntityBase* e = root->AddComponent<EntityBase>();
    e->m_Type = type;
    e->ClassID = classId;
    e->m_Data = rows_.back().get();
    e->m_EntityData = std::make_unique<EntityData>();
    e->m_EntityData->CurrentHP = 100;
    e->m_EntityData->attribute->RotateSpeed.InitValueCount(720);
    e->m_HitEdit = engine::Ref<HitEditBase>(m.hit);
    auto weapon = std::make_unique<ProbeWeapon>();
    m.weapon = weapon.get();
    e->m_Weapon = std::move(weapon);

    // The body: built inactive so that its view wakes with its nodes set.
    auto body = engine::GameObject::Create("body");
    body->SetActive(false);
    body->transform()->SetParent(root->transform(), false);
    auto node = [&](const char* name, engine::Transform* parent) {
      auto o = engine::GameObject::Create(name);
      o->transform()->SetParent(parent, false);
      return o->transform();
    };
    engine::Transform* scaled = node("Scaled", body->transform());
    BodyMask* view = body->AddComponent<BodyMask>();
    view->RotateMaskObj = node("RotateMask", scaled);
    view->BodyObj = node("Mesh", view->RotateMaskObj);
    view->EffectMaskObj = node("EffectMask", scaled);
    view->HPMaskObj = node("HPMask", scaled);
    view->HeadMaskObj = node("HeadMask", scaled);
    view->BulletHitMaskObj = node("BulletHitMask", scaled);
    view->HeadTopEffect = node("HeadTop", scaled);
    view->AnimatorBodyNode = body->transform();
    m.mesh = view->BodyObj->gameObject()->AddComponent<engine::MeshRenderer>();
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->shape = engine::MeshShape::Box;
    mesh->size = {1, 1, 1};
    m.mesh->sharedMesh = mesh;
    auto material = std::make_shared<engine::Material>("Body", "Custom/OutLine");
    material->SetColor(engine::Color(0.2f, 0.8f, 0.2f, 1));
    material->SetFloat("_RimPower", 0.7f);
    m.mesh->SetSharedMaterial(material);
    // No clips: no clip player either (a body animated by an animator).
    if (!clips.empty()) {
      m.clips = body->AddComponent<engine::LegacyAnimation>();
      m.clips->playAutomatically = false;
      for (const auto& [name, length] : clips) m.clips->AddClip(std::make_shared<engine::AnimationClip>(name, length));
    }
    body->SetActive(true);
    e->child = body;
    e->m_Body = engine::Ref<BodyMaskBase>(view);
    m.body = view;
    m.entity = e;
    if (animate) {
      e->m_AniCtrl = std::make_unique<AnimatorBase>();
      e->m_AniCtrl->Init(*e);
    }
    return m;
  }

  std::vector<std::string> reports;
  std::vector<std::unique_ptr<TableTool::Character_Char>> rows_;
};
