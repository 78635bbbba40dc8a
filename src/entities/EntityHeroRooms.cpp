// The hero around the room flow: the door passage with its loading screen,
// the next-room reset (move delays, autopilot, colour buff), the challenge
// camp skill, run bubbles, the sprint effect and the no-attack test switch.
#include <cmath>

#include "ai/hero/AIHeroAuto.h"
#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "battle/GameNode.h"
#include "battle/GuideManager.h"
#include "battle/HoldManager.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/BattleStruct.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityHero.h"
#include "entities/RunBubbles.h"
#include "entity_view/HeroAttackControl.h"
#include "framework/links/GameLogic.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/startup/LuaClient.h"
#include "maps/CameraControlM.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/tween/Sequence.h"
#include "tables/generated/LocalModels.h"
#include "ui/window/WindowUI.h"

// The buffs each colour skill adds to the draw in CheckColorSkill. The first skill of each row
// brings two, so it counts twice there.
const std::map<int32_t, std::vector<int32_t>> EntityHero::ColorSkillBuffs = {
    {1000192, {2029, 2030}}, {1000193, {2031}}, {1000194, {2032}}, {1000195, {2033}}, {1000196, {2034}},
    {1000197, {2035, 2036}}, {1000198, {2037}}, {1000199, {2038}}, {1000200, {2039}}, {1000201, {2040}},
};

namespace {

// The run's room state; nothing outside a run.
void SetRoomState(GameManager::RoomState state) {
  if (GameManager* game = GameLogic::Game()) game->SetRoomState(state);
}

}  // namespace

// ---- Door --------------------------------------------------------------------------------------------

void EntityHero::OnOverlapEnterExtra(engine::GameObject* o) {
  if (o == nullptr) return;
  if (o->layer() == engine::LayerMask::NameToLayer("Map") && o->tag() == "Map_Door") TriggerDoor(o);
}

void EntityHero::TriggerDoor(engine::GameObject* /*door*/) {
  RoomGenerateBase* rooms = ReleaseManager::CurrentRoomGenerate();
  // Touching the door does nothing without a room generator or while it does not report a battle
  // load.
  if (rooms == nullptr || !rooms->IsBattleLoad()) return;
  // The three callbacks are built on the first passage and reused. The test looks at doorCovered_
  // alone, so they have to be assigned together.
  if (!doorCovered_) {
    doorCovered_ = [] {
      LuaClient::loadLuaFunc("{\"funcid\":20}", true);
      SetRoomState(GameManager::RoomState::Throughing);
      // Mode() is used only after ModeIfAny() has shown that there is one.
      if (ReleaseManager* release = GameLogic::Release(); release != nullptr && release->ModeIfAny() != nullptr)
        release->Mode().EnterDoor();
    };
    // The callback is stored and handed to the loading screen, so it refers to the hero through a
    // checked reference rather than a bare this.
    engine::Ref<EntityHero> self(this);
    doorFirstEnd_ = [self] {
      // Input is switched off here and comes back in doorSecondEnd_, which also resets the camera
      // speed. A change to one callback needs its counterpart in the other.
      GameManager::JoyEnable(false);
      if (CameraControlM* camera = CameraControlM::Instance) {
        // Places the camera 1.2 behind the hero on z: a hero at z 10 puts it at 8.8.
        if (self != nullptr) camera->SetCameraPosition(self->position() + engine::Vector3(0, 0, -1.2f));
        camera->SetCameraSpeed(5);
      }
    };
    doorSecondEnd_ = [] {
      LuaClient::loadLuaFunc("{\"funcid\":20}");
      GameManager::JoyEnable(true);
      if (CameraControlM::Instance != nullptr) CameraControlM::Instance->ResetCameraSpeed();
      SetRoomState(GameManager::RoomState::Runing);
      HoldManager::Guide().ShowGuideUI();
    };
  }
  WindowUI::ShowLoading(doorCovered_, doorFirstEnd_, doorSecondEnd_, BattleLoadProxy::LoadingType::eMiss);
}

// ---- Next room ----------------------------------------------------------------------------------------

void EntityHero::OnGotoNextRoom() {
  Action_OngotoNextRoom();
  CheckColorSkill();
}

void EntityHero::Action_OngotoNextRoom() {
  // The list is moved out before the kills, so anything a kill triggers that touches mSequenceList
  // does not disturb this loop. Callbacks delayed in the old room then cannot fire in the next
  // one.
  std::vector<std::shared_ptr<engine::Sequence>> pending = std::move(mSequenceList);
  mSequenceList.clear();
  for (auto& seq : pending) {
    if (seq != nullptr) seq->Kill();
  }
  if (m_AIBase != nullptr) {
    // Turning it on does nothing while an AI exists, so it must be turned off first to get a fresh
    // one. A hero without autopilot is left alone.
    setAutoPass(false);
    setAutoPass(true);
  }
}

void EntityHero::CheckColorSkill() {
  // The value -1 means no colour buff has been given yet. The old buff goes before a new one is
  // drawn, so they do not stack.
  if (lastBuffID != -1) {
    BattleStruct::BuffStruct payload;
    payload.entity = engine::Ref<EntityBase>(this);
    payload.buffId = lastBuffID;
    ExcuteCommend(EBattleAction::EBattle_Action_Remove_Buff, &payload);
  }
  // Pools the buffs of the owned colour skills. With skills 1000192 and 1000193 the pool is 2029,
  // 2030 and 2031, and one entry is drawn.
  std::vector<int32_t> candidates;
  for (const auto& [skill, buffs] : ColorSkillBuffs) {
    if (skillsList.count(skill) != 0) candidates.insert(candidates.end(), buffs.begin(), buffs.end());
  }
  if (candidates.empty()) return;
  // The result is used directly as an index, which relies on the upper bound being excluded: three
  // candidates give 0 to 2.
  const int32_t pick = Zek::link::GameLogic::Random(0, static_cast<int32_t>(candidates.size()));
  lastBuffID = candidates[static_cast<std::size_t>(pick)];
  GameLogic::SendBuffInternal(this, this, lastBuffID, std::nullopt);
}

// ---- Autopilot and challenge ---------------------------------------------------------------------

void EntityHero::setAutoPass(bool on) {
  if (on) {
    if (m_AIBase == nullptr) m_AIBase = AIHeroAuto::StartFor(*this);
    return;
  }
  if (m_AIBase != nullptr) {
    // The AI is shut down while it still exists, and only then released.
    m_AIBase->DeInit();
    m_AIBase.reset();
  }
}

void EntityHero::UpdateChallengeValue() {
  EntityBase::UpdateChallengeValue();
  const int32_t heroId = ReleaseManager::CurHeroId();
  const int32_t camp = PlayerPrefsEncrypt::GetInt("udkey_challenge_heroCamp", 0);
  const int32_t skill = PlayerPrefsEncrypt::GetInt("udkey_challenge_heroSkill", 0);
  for (const auto& row : TableTool::LocalModelManager::Instance().Role_role()->GetAllBeans()) {
    if (row->RoleId != heroId) continue;
    // The stored camp is offset by 100, so a role with camp 3 matches a saved 103. The loop ends
    // at the hero's row whether or not the camp matches.
    if (row->Camp + 100 == camp) AddSkill(skill);
    break;
  }
}

// ---- Run bubbles, sprint, test switch ---------------------------------------------------------------

void EntityHero::OnSetPositionBy(engine::Vector3 pos) { AddBubbleDistance(pos.Magnitude()); }

void EntityHero::DoRunBubble(float distance) { AddBubbleDistance(distance); }

void EntityHero::AddBubbleDistance(float distance) {
  mBubbleDistance += distance;
  if (mBubbleDistance < RunBubbles::kSpacing) return;
  // Subtracting keeps the remainder: with a spacing of 2, a total of 2.3 leaves 0.3 for the next
  // bubble. One call drops at most one bubble, however long the distance.
  mBubbleDistance -= RunBubbles::kSpacing;
  engine::Ref<engine::GameObject> bubble = GameLogic::EffectGet(RunBubbles::kPath);
  if (bubble == nullptr) return;
  engine::Transform* t = bubble->transform();
  // The foot is just the starting place. The last step moves the bubble to the pool parent keeping
  // its world position, so it stays behind while the hero runs on.
  t->SetParent(m_Body != nullptr ? m_Body->FootMask() : transform(), false);
  t->SetLocalPosition(engine::Vector3());
  t->SetLocalScale(engine::Vector3::One());
  t->SetLocalEulerAngles(engine::Vector3(0, GameLogic::RandomFloat(0, 360), 0));
  if (engine::GameObject* pool = GameNode::m_PoolParent()) t->SetParent(pool->transform(), true);
}

void EntityHero::SetSprintEffectEnable(bool on) {
  // Created on first use, even by a call that switches it off, and reused afterwards. If creation
  // fails, the next call tries again.
  if (sprintEffect == nullptr) {
    sprintEffect = PlayEffectIgnoreOpt(2100014, engine::Vector3(0, -0.3f, 0));
    if (sprintEffect != nullptr) {
      sprintEffect->transform()->SetLocalEulerAngles(engine::Vector3(0, -90, 0));
      sprintEffect->transform()->SetLocalPosition(engine::Vector3(0, -0.3f, 0));
    }
  }
  if (sprintEffect != nullptr) sprintEffect->SetActive(on);
}

void EntityHero::NoAttackTest() {
  // A toggle, so a second call restores the former state; without an attack control nothing
  // happens.
  if (HeroAttackControl* attack = HeroAttack()) attack->attackForbiden = !attack->attackForbiden;
}
