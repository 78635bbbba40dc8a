/*
 * Runs the battle's HUD panel from opening to closing. OnInit finds the parts once, OnOpen reports
 * the run and sets up widgets, music and game state, and OnClose stops the timers and releases the
 * battle. In between, notifications drive the panel: they update gold and level, ask for skill
 * choices and feed the wave panel. Level-ups are counted in levelupCount, so that their choices
 * open one after another, with each close starting the next. The skill choice and the boss HP
 * value are passed on to Lua functions.
 */
#include "ui/screens/BattleLevelUICtrl.h"

#include <fmt/format.h>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/links/ServiceLink.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "framework/ads/GGManager.h"
#include "framework/data/GameConfig.h"
#include "framework/data/SoundManager.h"
#include "framework/pools/LocalSceneObjectPool.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/scene/GameTools.h"
#include "framework/startup/LuaClient.h"
#include "maps/CameraControlM.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/mvc/Facade.h"
#include "ui/screens/BattleLevelAchieveCtrl.h"
#include "ui/screens/PopWindowUICtrl.h"
#include "ui/window/WindowProxies.h"
#include "ui/window/WindowUI.h"

namespace {
// Looked up anew on each call, so no hero pointer outlives its object here. Null when there is no
// self object or it carries no EntityHero.
EntityHero* BattleLevelUICtrlHero() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityHero>() : nullptr;
}
// The mode belongs to the release manager, so the pointer is good only while that manager exists.
ReleaseModeManager* Mode() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? &release->Mode() : nullptr;
}
}  // namespace

void BattleLevelUICtrl::OnInit() {
  // The parts are found on the first call only, which also keeps a second object pool from being
  // created.
  if (!found_) {
    found_ = true;
    Button_Pause = PanelParts::ButtonAt(this, "Button_Pause");
    // The tag argument carries only the component type; its null value is never read.
    auto component = [this](const char* path, auto* tag) -> std::remove_pointer_t<decltype(tag)>* {
      engine::GameObject* o = PanelParts::ObjectAt(this, path);
      return o != nullptr ? o->GetComponent<std::remove_pointer_t<decltype(tag)>>() : nullptr;
    };
    mExpCtrl = component("exp", static_cast<BattleExpCtrl*>(nullptr));
    mHPCtrl = component("bosshp", static_cast<BattleBossHPCtrl*>(nullptr));
    mGoldCtrl = component("gold", static_cast<BattleGoldCtrl*>(nullptr));
    Image_Gold = component("gold/Image_Gold", static_cast<engine::RectTransform*>(nullptr));
    mAchieveCtrl = component("achieve", static_cast<BattleLevelAchieveCtrl*>(nullptr));
    Text_Map_Info = PanelParts::TextAt(this, "Text_Map_Info");
    copyitems = PanelParts::ObjectAt(this, "copyitems");
    copyGold = PanelParts::ObjectAt(this, "copyitems/copyGold");
    if (engine::GameObject* c = PanelParts::ObjectAt(this, "challenge_parent")) challenge_parent = c->transform();
    if (copyGold != nullptr) mObjPool = LocalSceneObjectPool::Create(gameObject());
  }
  // Outside the guard, so the copy sources are hidden again on each call.
  if (copyitems != nullptr) copyitems->SetActive(false);
}

void BattleLevelUICtrl::ReportRunStart() {
  const int32_t stage = GameLogic::BattleData().Level_CurrentStage();
  engine::Log::Info(fmt::format("game start: source 0, stage {}", stage));
  ServiceLink::Get().send_event_game_start(static_cast<int32_t>(BattleModuleData::BattleSource::eWorld), stage);
}

void BattleLevelUICtrl::OnOpen() {
  ReportRunStart();
  InitUI();
}

void BattleLevelUICtrl::UpdatePauseButton() {
  // The tutorial hides the pause button while the battle needs it; no
  // tutorial runs in these battles.
  if (Button_Pause != nullptr) Button_Pause->gameObject()->SetActive(true);
}

void BattleLevelUICtrl::InitUI() {
  if (mAchieveCtrl != nullptr) mAchieveCtrl->Show(false);
  if (mGoldCtrl != nullptr) mGoldCtrl->gameObject()->SetActive(true);
  // Fits the panel to the size GameLogic reports, whatever size the template had.
  if (auto* rect = gameObject()->GetComponent<engine::RectTransform>())
    rect->SetSizeDelta(
        {static_cast<float>(Zek::link::GameLogic::Width()), static_cast<float>(Zek::link::GameLogic::Height())});
  WindowUI::CloseCurrency();
  UpdatePauseButton();
  PanelParts::OnClick(Button_Pause, [] {
    GGManager::showAD(1);
    WindowUI::ShowWindow(WindowID::WindowID_Pause);
  });
  if (ReleaseModeManager* mode = Mode()) {
    // InitUI runs on each opening. Dropping the old subscription first keeps a room change from
    // calling the handler twice.
    if (roomToken_ != 0) mode->UnsubscribeGotoNextRoom(roomToken_);
    engine::Ref<BattleLevelUICtrl> self(this);
    // The subscription belongs to the mode and may outlast the panel, hence the Ref and its null
    // test.
    roomToken_ = mode->SubscribeGotoNextRoom([self](const RoomGenerateBase::Room& room) {
      BattleLevelUICtrl* c = self.Get();
      if (c == nullptr) return;
      c->UpdatePauseButton();
      PanelParts::SetText(c->Text_Map_Info, room.TMXID);
    });
  }
  if (SoundManager::Instance != nullptr)
    SoundManager::Instance->PlayBackgroundMusic(SoundManager::BackgroundMusicType::eBattle);
  CameraControlM::PlayStartAnimate();
  if (mExpCtrl != nullptr) mExpCtrl->Init();
  if (mHPCtrl != nullptr) mHPCtrl->Init();
  // Made fresh for each opening; OnClose shuts it down and frees it.
  mActionUpdateCtrl = std::make_unique<ActionUpdateCtrl>();
  mActionUpdateCtrl->Init();
  UpdateGold();
  // Hiding the boss bar shows the experience bar, since ShowBossHP switches the two as a pair.
  ShowBossHP(false);
  GameLogic::SetGameState(GameLogic::EGameState::Gaming);
  // A challenge shows its countdown and kill count under the HUD's
  // challenge node; the node shows only in a challenge run.
  BattleModuleData& run = GameLogic::BattleData();
  if (challenge_parent != nullptr) {
    challenge_parent->gameObject()->SetActive(run.Challenge() != nullptr);
    run.Challenge_SetUIParent(challenge_parent);
  }
}

// A challenge run shows the condition panel in place of the gold label, the reverse of what InitUI
// sets up.
void BattleLevelUICtrl::challenge_init() {
  if (mAchieveCtrl != nullptr) mAchieveCtrl->Show(true);
  if (mGoldCtrl != nullptr) mGoldCtrl->gameObject()->SetActive(false);
  GameLogic::BattleData().Challenge_SetUIParent(challenge_parent);
}

void BattleLevelUICtrl::UpdateGold() {
  if (mGoldCtrl != nullptr) mGoldCtrl->SetGold(static_cast<int64_t>(GameLogic::BattleData().GetGold()));
}

void BattleLevelUICtrl::ShowBossHP(bool show) {
  if (mHPCtrl != nullptr) mHPCtrl->Show(show);
  if (mExpCtrl != nullptr) mExpCtrl->Show(!show);
}

void BattleLevelUICtrl::OpenLevelUpUI() { OpenLevelUpChoice(seq_levelup); }

namespace {
void BattleLevelUICtrlSendChoice() {
  // The proxy is registered before the Lua call, so it is in place when the Lua side runs.
  Facade::Instance()->RegisterProxy(std::make_shared<ChooseSkillProxy>(ChooseSkillProxy::Transfer{}));
  LuaClient::loadLuaFunc("{\"funcid\":9}", static_cast<int32_t>(ChooseSkillProxy::ChooseSkillType::eLevel));
}
}  // namespace

void BattleLevelUICtrl::OpenLevelUpChoice(engine::SequencePtr& seq) {
  if (GameLogic::BattleData().isEnterSurvivor()) return;
  // The hero levels up at once; only the choice waits for the delay.
  if (EntityHero* hero = BattleLevelUICtrlHero()) hero->LevelUp();
  // Replaces a choice that is still waiting, so two calls within the delay open one choice and not
  // two.
  if (seq) seq->Kill();
  seq = engine::Tweens::NewSequence();
  seq->AppendInterval(kLevelUpDelay);
  seq->AppendCallback([] {
    // Asked when the delay ends, because the battle may have stopped since the call.
    if (!GameLogic::InGame()) return;
    BattleLevelUICtrlSendChoice();
  });
}

namespace {
// The survivor choice's delay, started anew (the runner keeps a running one
// alive) while the battle has not started yet.
void BattleLevelUICtrlScheduleSurvivorChoice(engine::SequencePtr& seq) {
  seq = engine::Tweens::NewSequence();
  seq->AppendInterval(BattleLevelUICtrl::kLevelUpDelay);
  // The callback keeps a reference to the caller's pointer so that it can store the next sequence
  // there; that pointer must outlive the sequence.
  seq->AppendCallback([&seq] {
    // A choice asked before the battle runs (a dungeon's first choices, as
    // its room is read) waits for it; one asked after the run is gone lapses.
    if (!GameLogic::InGame()) {
      // Each round waits the full delay again, so the choice can open up to one delay after the
      // battle starts.
      if (GameLogic::Release() != nullptr) BattleLevelUICtrlScheduleSurvivorChoice(seq);
      return;
    }
    BattleLevelUICtrlSendChoice();
  });
}
}  // namespace

void BattleLevelUICtrl::OpenSurvivorSkillChoice(engine::SequencePtr& seq) {
  // Ends a waiting round first; otherwise both chains would go on and each would send a choice.
  if (seq) seq->Kill();
  BattleLevelUICtrlScheduleSurvivorChoice(seq);
}

void BattleLevelUICtrl::OnCloseLevelUpUI() {
  // Two quick level-ups raise the count to 2 with one choice open. The first close lowers it to 1
  // and opens the second choice, and the next close ends at 0. The lower limit covers a close that
  // no counted level-up preceded.
  levelupCount = std::max(levelupCount - 1, 0);
  if (levelupCount >= 1) OpenLevelUpUI();
}

void BattleLevelUICtrl::OnWaveUpdate(const std::shared_ptr<BattleLevelWaveData>& data) {
  // The wave panel is made on the first record, beside the experience bar when there is one. If
  // that fails the record is dropped and the next one tries again.
  if (mLevelWaveCtrl == nullptr) {
    mLevelWaveCtrl = BattleLevelWaveCtrl::Attach(mExpCtrl != nullptr ? mExpCtrl->transform()->parent() : transform());
    if (mLevelWaveCtrl == nullptr) return;
  }
  mLevelWaveCtrl->SetInfo(data);
}

void BattleLevelUICtrl::OnHandleNotification(const Notification& n) {
  if (n.Name == "BATTLE_GET_GOLD") {
    UpdateGold();
  } else if (n.Name == "BATTLE_GAMEOVER") {
    if (GameConfig::GetCanOpenRateUI())
      WindowUI::ShowWindow(WindowID::WindowID_Rate);
    else
      LuaClient::loadLuaFunc("{\"funcid\":1,\"params\":{\"id\":1,\"bala\":0}}");
  } else if (n.Name == "BATTLE_UI_BOSSHP_UPDATE") {
    // The pointer form of any_cast gives null for a body of another type, so such a message is
    // ignored instead of throwing.
    const float* fraction = std::any_cast<float>(&n.Body);
    // The doubled braces are escapes of the format string: a fraction of 0.5 sends
    // {"funcid":6,"body":0.5}.
    if (mHPCtrl != nullptr && fraction != nullptr)
      LuaClient::loadLuaFunc(fmt::format("{{\"funcid\":6,\"body\":{}}}", *fraction));
  } else if (n.Name == "BATTLE_LEVEL_UP") {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayUI(kLevelUpSound);
    ++levelupCount;
    // The label changes right away, while the choice may still have to wait its turn.
    if (EntityHero* hero = BattleLevelUICtrlHero(); hero != nullptr && hero->m_EntityData && mExpCtrl != nullptr)
      mExpCtrl->SetLevel(hero->m_EntityData->Level);
    // Only the first of several level-ups opens a choice here; OnCloseLevelUpUI opens the others.
    if (levelupCount == 1) OpenLevelUpUI();
  } else if (n.Name == "BATTLE_CHOOSESKILL_TO_BATTLE_CLOSE") {
    OnCloseLevelUpUI();
  } else if (n.Name == "BATTLE_ROOM_TYPE") {
    RoomGenerateBase::RoomType type = RoomGenerateBase::RoomType::eInvalid;
    // The room type may come as the enum or as an int32_t. With neither it stays eInvalid, which
    // counts as no boss room and hides the boss bar.
    if (const auto* t = std::any_cast<RoomGenerateBase::RoomType>(&n.Body)) type = *t;
    if (const auto* i = std::any_cast<int32_t>(&n.Body)) type = static_cast<RoomGenerateBase::RoomType>(*i);
    if (type != RoomGenerateBase::RoomType::eBoss) ShowBossHP(false);
  } else if (n.Name == "Currency_BattleKey") {
    const bool* show = std::any_cast<bool>(&n.Body);
    // A missing or wrongly typed body is treated like false and closes the currency display.
    if (show != nullptr && *show)
      WindowUI::ShowCurrency(WindowID::WindowID_CurrencyBattleKey);
    else
      WindowUI::CloseCurrency();
  } else if (n.Name == "BattleUI_level_wave_update") {
    if (const auto* data = std::any_cast<std::shared_ptr<BattleLevelWaveData>>(&n.Body)) OnWaveUpdate(*data);
  }
}

std::any BattleLevelUICtrl::OnGetEvent(const std::string& query) {
  // An unknown query or a missing gold icon gives an empty any, so the caller has to check for a
  // value.
  if (query == "Event_GetGoldPosition" && Image_Gold != nullptr) return Image_Gold->transform()->position();
  return {};
}

void BattleLevelUICtrl::OnClose() {
  if (mHPCtrl != nullptr) mHPCtrl->DeInit();
  // A choice still waiting for its delay must not open once the panel is closed.
  if (seq_levelup) seq_levelup->Kill();
  if (mExpCtrl != nullptr) mExpCtrl->DeInit();
  if (mObjPool != nullptr) mObjPool->ClearAllCache();
  // Must come before the Release call below, because the mode is reached through the release
  // manager.
  if (ReleaseModeManager* mode = Mode(); mode != nullptr && roomToken_ != 0) mode->UnsubscribeGotoNextRoom(roomToken_);
  // Zero means no subscription, which is what InitUI tests on the next opening.
  roomToken_ = 0;
  if (mActionUpdateCtrl) mActionUpdateCtrl->DeInit();
  mActionUpdateCtrl.reset();
  GameLogic::SetGameState(GameLogic::EGameState::Over);
  if (ReleaseManager* release = GameLogic::Release()) release->Release();
  if (mLevelWaveCtrl != nullptr) engine::Destroy(mLevelWaveCtrl->gameObject());
  // Cleared so that the next battle's first wave record makes a new panel and does not use the
  // destroyed one.
  mLevelWaveCtrl = nullptr;
}

namespace {
// Registers the panel under its name at static initialisation, along with bInitSize, a field of
// its base class.
const bool kBattleLevelUICtrlRegistered = [] {
  engine::ComponentTypes::Register<BattleLevelUICtrl>("BattleLevelUICtrl")
      .Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
