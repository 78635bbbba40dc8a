// The scripts' face of a battle HUD panel that no compiled controller drives
// (the plain chapter's): its widgets found below the panel placed under a
// window, set up as a run starts, the level bar bound to the hero's
// experience model, the level-up's sound and label, the boss bar, the wave
// panel and the gold label; and the run's figures on a result panel.
#include <algorithm>
#include <any>
#include <string>

#include "battle/BattleModuleData.h"
#include "battle/BattleModuleMediator.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/RoomGenerateBase.h"
#include "battle/RunFigures.h"
#include "battle/links/ServiceLink.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "framework/data/LanguageManager.h"
#include "framework/data/SoundManager.h"
#include "framework/startup/ScriptBindings.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/script/LuaBinding.h"
#include "platform/widgets/Text.h"
#include "ui/mvc/Facade.h"
#include "ui/screens/BattleHUDWidgets.h"
#include "ui/screens/BattleLevelUICtrl.h"
#include "ui/window/WindowMediator.h"

namespace {

// The panel `path` below the panel of the open window mediator of that name.
engine::Transform* PanelAt(const std::string& mediatorName, const std::string& path) {
  auto window = std::dynamic_pointer_cast<WindowMediator>(Facade::Instance()->RetrieveMediator(mediatorName));
  engine::GameObject* panel = window ? window->Panel() : nullptr;
  return panel != nullptr ? panel->transform()->Find(path) : nullptr;
}

template <class T>
T* WidgetOf(const std::string& mediatorName, const std::string& path) {
  engine::Transform* at = PanelAt(mediatorName, path);
  return at != nullptr ? at->gameObject()->GetComponentInChildren<T>(true) : nullptr;
}

EntityData* HeroData() {
  engine::GameObject* self = GameLogic::Self();
  EntityBase* hero = self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
  return hero != nullptr ? hero->m_EntityData.get() : nullptr;
}

struct BattleHUDScript {
  // Algorithm 3 of the HUD: the boss bar and the level bar take turns.
  static void ShowBossHP(const std::string& mediatorName, const std::string& path, bool show) {
    if (auto* boss = WidgetOf<BattleBossHPCtrl>(mediatorName, path)) boss->Show(show);
    if (auto* exp = WidgetOf<BattleExpCtrl>(mediatorName, path)) exp->Show(!show);
  }
  // The level bar follows `model` from now on and shows where it stands.
  static void Bind(BattleExpCtrl& exp, ProgressAniManager& model) {
    exp.ExpUP(model);
    exp.update_ui(model.transfer);
  }
  // As a run starts: the level bar empties and fills in again with the
  // hero's level, the boss bar hides, the gold label shows the run's gold,
  // and the level bar follows the hero's experience. False without the panel.
  static bool Init(std::string mediatorName, std::string path) {
    if (PanelAt(mediatorName, path) == nullptr) return false;
    BattleLevelUICtrl::ReportRunStart();
    auto* exp = WidgetOf<BattleExpCtrl>(mediatorName, path);
    if (exp != nullptr) exp->Init();
    if (auto* boss = WidgetOf<BattleBossHPCtrl>(mediatorName, path)) boss->Init();
    UpdateGold(mediatorName, path);
    ShowBossHP(mediatorName, path, false);
    if (EntityData* data = HeroData(); data != nullptr && exp != nullptr) Bind(*exp, data->exp_data);
    return true;
  }
  // The analytics record of a run that ended in its game over: the world as
  // its source, the run's gold, picked-up equipment, stage and room.
  static void ReportGameOver() {
    BattleModuleData& run = GameLogic::BattleData();
    const RoomGenerateBase* rooms = ReleaseManager::CurrentRoomGenerate();
    ServiceLink::Get().send_event_game_end(0, static_cast<int32_t>(BattleModuleData::BattleSource::eWorld), 0,
                                           static_cast<int32_t>(run.GetGold()),
                                           static_cast<int32_t>(run.GetEquips().size()), run.Level_CurrentStage(),
                                           rooms != nullptr ? rooms->GetCurrentRoomID() : 0, 0);
  }
  // "BATTLE_EXP_UP": the level bar follows the model the notification
  // carries. False when it carries none or the panel has no level bar.
  static bool ExpUP(std::string mediatorName, std::string path, Notification* notification) {
    auto* exp = WidgetOf<BattleExpCtrl>(mediatorName, path);
    ProgressAniManager* const* model =
        notification != nullptr ? std::any_cast<ProgressAniManager*>(&notification->Body) : nullptr;
    if (exp == nullptr || model == nullptr || *model == nullptr) return false;
    Bind(*exp, **model);
    return true;
  }
  // "BATTLE_LEVEL_UP": the level-up's sound, and the label shows the hero's
  // level. Answers the label's text (empty without one).
  static std::string LevelUp(std::string mediatorName, std::string path) {
    if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayUI(BattleLevelUICtrl::kLevelUpSound);
    auto* exp = WidgetOf<BattleExpCtrl>(mediatorName, path);
    if (exp == nullptr) return {};
    if (EntityData* data = HeroData()) exp->SetLevel(data->Level);
    return exp->Text_Level != nullptr ? exp->Text_Level->text() : std::string();
  }
  // The boss's HP as a share of its maximum: the boss bar shows it (in place
  // of the level bar); 0 or less hides the boss bar and brings the level bar
  // back.
  static void BossHP(std::string mediatorName, std::string path, float fraction) {
    auto* boss = WidgetOf<BattleBossHPCtrl>(mediatorName, path);
    if (boss == nullptr) return;
    if (fraction > 0) {
      ShowBossHP(mediatorName, path, true);
      boss->UpdateBossHP(fraction);
    } else {
      boss->UpdateBossHP(fraction);
      ShowBossHP(mediatorName, path, false);
    }
  }
  static void HideBossHP(std::string mediatorName, std::string path) { ShowBossHP(mediatorName, path, false); }
  // "BattleUI_level_wave_update": the wave panel (made beside the level bar
  // on first use) shows the record the notification carries. Answers
  // whether the panel shows; false without a record or a panel.
  static bool WaveUpdate(std::string mediatorName, std::string path, Notification* notification) {
    const auto* data =
        notification != nullptr ? std::any_cast<std::shared_ptr<BattleLevelWaveData>>(&notification->Body) : nullptr;
    engine::Transform* at = PanelAt(mediatorName, path);
    if (data == nullptr || *data == nullptr || at == nullptr) return false;
    auto* wave = at->gameObject()->GetComponentInChildren<BattleLevelWaveCtrl>(true);
    if (wave == nullptr) {
      auto* exp = WidgetOf<BattleExpCtrl>(mediatorName, path);
      wave = BattleLevelWaveCtrl::Attach(exp != nullptr ? exp->transform()->parent() : at);
    }
    if (wave == nullptr) return false;
    wave->SetInfo(*data);
    return (*data)->showui;
  }
  // What the wave panel reads now; empty while it is hidden.
  static std::string WaveText(std::string mediatorName, std::string path) {
    auto* wave = WidgetOf<BattleLevelWaveCtrl>(mediatorName, path);
    if (wave == nullptr || wave->child == nullptr || !wave->child->activeSelf() || wave->Text_Wave == nullptr)
      return {};
    return wave->Text_Wave->text();
  }
  // The gold label shows the run's gold (whole units); gives what it shows.
  static int64_t UpdateGold(std::string mediatorName, std::string path) {
    const auto amount = static_cast<int64_t>(GameLogic::BattleData().GetGold());
    if (auto* gold = WidgetOf<BattleGoldCtrl>(mediatorName, path)) gold->SetGold(amount);
    return amount;
  }
  // Whether the run's HUD is a compiled one, which the scripts leave alone.
  static bool Compiled() { return BattleModuleMediator::HasCompiledPanel(GameLogic::BattleData().GetMode()); }
  // The compiled HUD's challenge-condition panel comes up for the run's
  // achievement, the gold widget goes; false (and nothing changes) without a
  // compiled HUD or on a HUD that has no condition panel.
  static bool ChallengeInit() {
    auto* hud = dynamic_cast<BattleLevelUICtrl*>(BattleModuleMediator::mCurrentModeCtrl());
    if (hud == nullptr || hud->mAchieveCtrl == nullptr) return false;
    hud->challenge_init();
    return true;
  }
  // The language text `tid` with the run's figures, {0} rooms cleared, {1}
  // kills, {2} the hero's level, {3} gold, on the text at `path` below the
  // panel of the open window mediator of that name. Gives the text shown
  // (empty when there is no such text).
  static std::string ShowRunFigures(std::string mediatorName, std::string path, std::string tid) {
    engine::Transform* at = PanelAt(mediatorName, path);
    auto* text = at != nullptr ? at->gameObject()->GetComponent<engine::Text>() : nullptr;
    if (text == nullptr) return {};
    const RunFigures figures = RunFigures::Current();
    text->SetText(Zek::Util::Utils::FormatString(LanguageManager::Instance().GetLanguageByTID(tid),
                                                 std::max(0, figures.roomsCleared), figures.kills,
                                                 std::max(0, figures.level), figures.gold));
    return text->text();
  }
};

const bool kBattleHUDBindings = ScriptBindings::Add("BattleHUD", [] {
  engine::LuaBinding::Class<BattleHUDScript>("BattleHUD")
      .Static("Init", &BattleHUDScript::Init)
      .Static("ExpUP", &BattleHUDScript::ExpUP)
      .Static("LevelUp", &BattleHUDScript::LevelUp)
      .Static("BossHP", &BattleHUDScript::BossHP)
      .Static("HideBossHP", &BattleHUDScript::HideBossHP)
      .Static("WaveUpdate", &BattleHUDScript::WaveUpdate)
      .Static("WaveText", &BattleHUDScript::WaveText)
      .Static("UpdateGold", &BattleHUDScript::UpdateGold)
      .Static("ShowRunFigures", &BattleHUDScript::ShowRunFigures)
      .Static("ReportGameOver", &BattleHUDScript::ReportGameOver)
      .Static("Compiled", &BattleHUDScript::Compiled)
      .Static("ChallengeInit", &BattleHUDScript::ChallengeInit);
});

}  // namespace
