// The lucky wheel window's draw of its six records, its spin, the slide to
// the ad wheel and its close.
#include "side_modes/GameTurnTableUICtrl.h"

#include <cmath>

#include "battle/BattleModuleData.h"
#include "battle/GameFormManager.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "framework/ads/GGManager.h"
#include "framework/data/LanguageManager.h"
#include "framework/data/SoundManager.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "screens/hub/HubParts.h"
#include "services/SdkManager.h"
#include "services/windows/AdTurnTableCtrl.h"
#include "tables/Skill_slotinModel.h"
#include "tables/generated/Exp_expModel.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Skill_skillModel.h"
#include "tables/queries/GoodsData.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::Part;

// Runs the lucky wheel window from its opening to the hand-over to the room sequencer. OnInit
// finds the parts and wires the callbacks; OnOpen pauses the game and has InitUI draw six records
// for the wheel. The start button spins it, and the wheel answers through OnTurnEnd, which keeps
// the won type and slides over to the ad panel. If the records cannot be drawn or the wheel
// refuses them, CloseUnpaid ends the window instead. OnClose undoes the pause and passes
// resultType on.
EntityHero* GameTurnTableUICtrlHero() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityHero>() : nullptr;
}

std::string GameTurnTableUICtrlTid(std::string_view key) {
  return LanguageManager::Instance().GetLanguageByTID(key, {});
}

std::shared_ptr<TurnTableData> GameTurnTableUICtrlRecord(TurnTableType type, int32_t value) {
  auto d = std::make_shared<TurnTableData>();
  d->type = type;
  // Stored as int32_t, one of the two widths that TurnTableData::Number can read back.
  d->value = value;
  return d;
}

// A draw in [lo a, hi a], cut toward zero.
int32_t GameTurnTableUICtrlExpShare(float a, float lo, float hi) {
  // With a = 100 and shares 0.4 to 0.6, a draw of 57.9 gives 57. A small a can end at nothing:
  // with a = 5 and shares 0.1 to 0.3, a draw of 0.8 gives 0.
  return static_cast<int32_t>(std::trunc(GameLogic::Random(lo * a, hi * a)));
}
}  // namespace

void GameTurnTableUICtrl::OnInit() {
  gameturnparent = transform()->Find("gameturnparent");
  Button_Start = Part<ButtonCtrl>(transform(), "Button_Start");
  mTurnCtrl = Part<GameTurnTableCtrl>(transform(), "gameturnparent/mTurnCtrl");
  Text_Title = Part<engine::Text>(transform(), "gameturnparent/Text_Title");
  Text_Start = Part<engine::Text>(transform(), "Button_Start/Text_Start");
  mAdTurnCtrl = Part<AdTurnTableCtrl>(transform(), "gameturnparent/mAdTurnCtrl");
  // The parts above are looked up on each call, while the measuring and wiring below happen once.
  if (initialised_) return;
  initialised_ = true;
  // 1. The slide distance, the wheel's report and the ad panel's close.
  if (mAdTurnCtrl != nullptr) adx = mAdTurnCtrl->transform()->localPosition().x;
  if (mTurnCtrl != nullptr) {
    mTurnCtrl->Bind();
    mTurnCtrl->TurnEnd = [this](std::shared_ptr<TurnTableData> d) { OnTurnEnd(d); };
  }
  if (mAdTurnCtrl != nullptr) {
    mAdTurnCtrl->Init();
    mAdTurnCtrl->onClickClose = [] { WindowUI::CloseWindow(WindowID::WindowID_GameTurnTable); };
  }
}

void GameTurnTableUICtrl::OnOpen() {
  // 2. Slide undone, pause, start button, fresh records, ad panel.
  if (gameturnparent != nullptr) gameturnparent->SetLocalPosition({0, 0, 0});
  // Cleared at each opening so that OnClose closes the currency bar only if this opening showed
  // it.
  show_currency = false;
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayUI(kOpenSound);
  // Paired with the release in OnClose; from here on the window's sequences must run on unscaled
  // time.
  GameLogic::SetPause(true);
  if (Button_Start != nullptr) {
    Button_Start->onClick = [this] { OnClickStart(); };
    // A previous spin, or CloseUnpaid, left the button hidden.
    Button_Start->gameObject()->SetActive(true);
  }
  // Two separate answers are needed: InitUI tells whether records were drawn, IsLoaded whether the
  // wheel accepted them.
  const bool loaded = InitUI() && mTurnCtrl != nullptr && mTurnCtrl->IsLoaded();
  // Opened even when loading failed, so the Deinit in OnClose has its matching Open on both paths.
  if (mAdTurnCtrl != nullptr) mAdTurnCtrl->Open();
  if (!loaded) CloseUnpaid();
}

void GameTurnTableUICtrl::CloseUnpaid() {
  // A wheel that cannot pay is never spun: the window closes on the next
  // step and the run goes on.
  resultType = TurnTableType::eInvalid;
  if (Button_Start != nullptr) Button_Start->gameObject()->SetActive(false);
  // The close goes through a sequence, so it does not run inside OnOpen itself.
  engine::SequencePtr seq = mSeqPool.Get();
  seq->AppendCallback([] { WindowUI::CloseWindow(WindowID::WindowID_GameTurnTable); });
  // The game is already paused, so a sequence on scaled time would stand still and the window
  // would never close.
  seq->SetUpdate(true);
}

bool GameTurnTableUICtrl::InitUI() {
  // 3. Six records for the hero's level.
  EntityHero* hero = GameTurnTableUICtrlHero();
  if (hero == nullptr || !hero->m_EntityData) return false;
  float a = 0;
  auto* model = TableTool::LocalModelManager::Instance().Exp_exp();
  const int32_t level = hero->m_EntityData->GetLevel();
  const auto* row = model != nullptr ? model->GetBeanById(level) : nullptr;
  if (row == nullptr) {
    SdkManager::Bugly_Report("GameTurnTableUICtrl", "InitUI level [" + std::to_string(level) + "] has no Exp_exp row.",
                             {});
    return false;
  }
  // The level's experience need comes from a different column in survivor mode. All three
  // experience slots are shares of it: with a = 200 the big one pays 80 to 120 and each small one
  // 20 to 60.
  a = static_cast<float>(GameLogic::BattleData().isEnterSurvivor() ? row->ExpSurvivor : row->Exp);
  std::vector<std::shared_ptr<TurnTableData>> list;
  list.push_back(GameTurnTableUICtrlRecord(TurnTableType::ExpBig, GameTurnTableUICtrlExpShare(a, 0.4f, 0.6f)));
  list.push_back(GameTurnTableUICtrlRecord(TurnTableType::ExpSmall, GameTurnTableUICtrlExpShare(a, 0.1f, 0.3f)));
  list.push_back(GameTurnTableUICtrlRecord(TurnTableType::ExpSmall, GameTurnTableUICtrlExpShare(a, 0.1f, 0.3f)));
  list.push_back(GameTurnTableUICtrlRecord(TurnTableType::HPAdd, kHPAddSkill));
  int32_t skill = hero->GetRandomSkill();
  // The loop ends at the first acceptable skill or after kMaxRedraws redraws. The last redraw is
  // kept without a test, which bounds the loop even if the hero has nothing suitable; a skill
  // without a row is then still refused by CheckRecords.
  for (int32_t i = 1; i <= kMaxRedraws && GetRerandom(skill); ++i) skill = hero->GetRandomSkill();
  list.push_back(GameTurnTableUICtrlRecord(TurnTableType::PlayerSkill, skill));
  // Without a release manager the id stays 0, and the wheel's record check decides whether such a
  // row exists.
  int32_t event = 0;
  if (ReleaseManager* release = GameLogic::Release())
    event = release->Form().GetRandomID(GameFormManager::GameTurntable);
  list.push_back(GameTurnTableUICtrlRecord(TurnTableType::EventSkill, event));
  if (mTurnCtrl != nullptr) mTurnCtrl->InitGood(std::move(list));
  // True even if InitGood refused the list, which is why OnOpen also asks IsLoaded.
  return true;
}

// True means "draw again", not that the skill is usable.
bool GameTurnTableUICtrl::GetRerandom(int32_t skillId) {
  // 4. Weapon skills, skills without a row and arrow skills are drawn again.
  if (TableTool::Skill_slotinModel::IsWeaponSkillID(skillId)) return true;
  auto* model = TableTool::LocalModelManager::Instance().Skill_skill();
  const auto* row = model != nullptr ? model->GetBeanById(skillId) : nullptr;
  if (row == nullptr) return true;
  return ContainsArrow(row->Attributes);
}

bool GameTurnTableUICtrl::ContainsArrow(const std::vector<std::string>& attributes) {
  static const char* const kArrows[] = {"BulletForward", "BulletBackward", "BulletContinue", "BulletForSide",
                                        "BulletSide"};
  for (const std::string& s : attributes) {
    // A skill tag is no attribute string and names no arrow.
    if (s.find("SP:") != std::string::npos) continue;
    const std::string name = TableTool::GoodsData::GetGoodData(s).goodType;
    if (name.empty()) continue;
    // The whole name must match; one that merely contains an arrow name is accepted.
    for (const char* arrow : kArrows)
      if (name == arrow) return true;
  }
  return false;
}

void GameTurnTableUICtrl::OnClickStart() {
  // 5. The free spin.
  GGManager::showAD(6);
  // Hidden before the spin starts, so a second press cannot start another.
  if (Button_Start != nullptr) Button_Start->gameObject()->SetActive(false);
  if (mTurnCtrl != nullptr) mTurnCtrl->Init();
}

void GameTurnTableUICtrl::OnTurnEnd(const std::shared_ptr<TurnTableData>& data) {
  // 6. The slide to the ad panel, then the currency bar and the close button.
  resultType = data ? data->type : TurnTableType::eInvalid;
  engine::Log::Info("lucky wheel: won slot type " + std::to_string(static_cast<int32_t>(resultType)));
  SdkManager::send_event_ad(SdkManager::ADSource::eTurntable, "SHOW", 0, 0, "", "");
  engine::SequencePtr seq = mSeqPool.Get();
  // Half a second of rest, half a second of slide and another half of rest: the close button
  // appears 1.5 s after the wheel's report, or 1 s when there is no parent to slide.
  seq->AppendInterval(0.5f);
  if (gameturnparent != nullptr) {
    // The ad panel sits at local x adx inside this parent, so moving the parent to -adx brings the
    // panel to the middle: with adx = 1000, -1000 + 1000 = 0 at a scale of 1.
    auto slide = engine::Tweens::LocalMoveX(gameturnparent, -adx, 0.5f);
    slide->SetEase(engine::Ease::OutBack);
    seq->Append(slide);
  }
  seq->AppendInterval(0.5f);
  // The callback runs later, so it holds a Ref and checks it instead of relying on a raw pointer
  // to the window.
  engine::Ref<GameTurnTableUICtrl> self(this);
  seq->AppendCallback([self] {
    GameTurnTableUICtrl* c = self.Get();
    if (c == nullptr) return;
    WindowUI::ShowCurrency(WindowID::WindowID_Currency);
    // Tells OnClose that there is now a bar to close.
    c->show_currency = true;
    if (c->mAdTurnCtrl != nullptr) c->mAdTurnCtrl->show_close(true);
  });
  seq->SetUpdate(true);
}

void GameTurnTableUICtrl::OnClose() {
  // 7. Currency bar, ad panel, slide, pause, then the room sequencer.
  if (show_currency) {
    WindowUI::CloseCurrency();
    show_currency = false;
  }
  if (mAdTurnCtrl != nullptr) mAdTurnCtrl->Deinit();
  // Dropping the queued steps keeps a close during the slide from showing the currency bar
  // afterwards.
  mSeqPool.Clear();
  GameLogic::SetPause(false);
  // Comes last, once the pause is lifted and the window's own state is cleared. The sequencer gets
  // the window's id and the won type, which is eInvalid after CloseUnpaid.
  if (RoomGenerateBase* room = GameLogic::RoomSequencer())
    room->EventClose({static_cast<int32_t>(WindowID::WindowID_GameTurnTable), resultType});
}

void GameTurnTableUICtrl::OnLanguageChange() {
  // 8. Texts, then the ad panel's.
  if (Text_Title != nullptr) Text_Title->SetText(GameTurnTableUICtrlTid("GameTurn_Title"));
  if (Text_Start != nullptr) Text_Start->SetText(GameTurnTableUICtrlTid("开始"));
  if (mAdTurnCtrl != nullptr) mAdTurnCtrl->OnLanguageChange();
}

UI_REGISTER_MEDIATOR(GameTurnTableMediator)

namespace {
const bool kGameTurnTableUICtrlRegistered = [] {
  // Registers the component under its name, together with the bInitSize field inherited from
  // MediatorCtrlBase.
  engine::ComponentTypes::Register<GameTurnTableUICtrl>("GameTurnTableUICtrl")
      .Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
