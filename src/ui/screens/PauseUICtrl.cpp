/*
 * Runs the pause window: it holds one pause from OnOpen to OnClose and shows the hero's skills and
 * the run's equipment as two scrolling rows. OnInit finds the parts, builds the icon pool and
 * binds the buttons; OnOpen then refreshes the toggles and queues the rows. Each row is a tween
 * sequence that takes one pooled icon per step, and both share the pool, the item spacing and
 * LayoutRow. GoHome, reached through the confirmation pop-up, marks the run as not won, reports
 * its end and leaves for the main scene.
 */
#include "ui/screens/PauseUICtrl.h"

#include <exception>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "battle/links/ServiceLink.h"
#include "entities/EntityBase.h"
#include "framework/data/LanguageManager.h"
#include "framework/data/SoundManager.h"
#include "framework/data/SpriteManager.h"
#include "framework/links/SdkManager.h"
#include "framework/pools/LocalSceneObjectPool.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/scene/GameTools.h"
#include "framework/util/Utils.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/equip/EquipOne.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Skill_skillModel.h"
#include "ui/screens/PopWindowUICtrl.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/PropOneEquip.h"
#include "ui/widgets/UILineCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
using Zek::Util::Utils;

std::string PauseLang(const char* key) { return LanguageManager::Instance().GetLanguageByTID(key); }

EntityBase* PauseHero() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
}

// The icon number of a skill's row; 0 when the skill has no row.
int32_t SkillIconOf(int32_t skillId) {
  // 0 stands alike for a missing table, a missing row and a row whose icon is 0. UpdateSkills
  // drops such skills.
  auto* model = TableTool::LocalModelManager::Instance().Skill_skill();
  const TableTool::Skill_skill* row = model != nullptr ? model->GetBeanById(skillId) : nullptr;
  return row != nullptr ? row->SkillIcon : 0;
}

// Runs the work and turns a std::exception into a report under the given message; the caller
// carries on with whatever the work had set so far. Other thrown types pass through.
template <class F>
void Guarded(const char* message, F&& work) {
  try {
    work();
  } catch (const std::exception&) {
    Zek::link::SdkManager::Bugly_Report("PauseUI", message);
  }
}
}  // namespace

// ---- Icons ---------------------------------------------------------------------------

void PauseUISkillIconCtrl::Awake() {
  // Either part may be missing and then stays null, which Init allows for. The id text is hidden
  // here, although Init still fills it.
  if (engine::Transform* t = transform()->Find("child/Image")) image = t->gameObject()->GetComponent<engine::Image>();
  if (engine::Transform* t = transform()->Find("child/Text")) {
    Text_SkillID = t->gameObject()->GetComponent<engine::Text>();
    t->gameObject()->SetActive(false);
  }
}

void PauseUISkillIconCtrl::Init(int32_t skillId) {
  const int32_t icon = SkillIconOf(skillId);
  if (icon == 0)
    Zek::link::SdkManager::Bugly_Report("PauseUISkillIconCtrl",
                                        Utils::FormatString("Init iconid == 0   skillid:{0}", skillId));
  if (image != nullptr) image->SetSprite(SpriteManager::GetSkillIcon(icon));
  if (Text_SkillID != nullptr) Text_SkillID->SetText(std::to_string(skillId));
}

// ---- Window -----------------------------------------------------------------------------

void PauseUICtrl::OnInit() {
  // Done once per controller, even if OnInit runs again. The content widths must be read before
  // LayoutRow first changes them: after a row of 8 the width is 1025, and reading it then would
  // make 1025 the base width for a row of 3.
  if (!made_) {
    made_ = true;
    if (PropOneEquip* copything = UIResourceCreator::Instance().GetPropOneEquip(gameObject()))
      copything->gameObject()->SetActive(false);
    mPool = LocalSceneObjectPool::Create(gameObject());
    mPool->CreateCache("skill", ResourceManager1::Load<engine::ObjectTemplate>(kSkillIcon));
    mPool->CreateCache("equip", ResourceManager1::Load<engine::ObjectTemplate>(kEquipIcon));
    auto scroll = [this](const char* path, engine::ScrollRect*& rect, engine::RectTransform*& content, float& width) {
      if (engine::GameObject* o = PanelParts::ObjectAt(this, path)) {
        rect = o->GetComponent<engine::ScrollRect>();
        content = rect != nullptr ? rect->content() : nullptr;
        width = content != nullptr ? content->sizeDelta().x : 0;
      }
    };
    scroll("Middle/Skills", mScrollRect, mScrollContent, skillContentWidth_);
    scroll("Middle/Things", mScrollRectThing, mScrollContentThing, thingContentWidth_);
  }
  auto image = [this](const char* path) -> engine::Image* {
    engine::GameObject* o = PanelParts::ObjectAt(this, path);
    return o != nullptr ? o->GetComponent<engine::Image>() : nullptr;
  };
  // Found and bound again at each OnInit; OnClick replaces the listener, so repeats do not stack
  // up.
  Button_Sound = PanelParts::ButtonCtrlAt(this, "Middle/Sound/Button_Sound");
  Button_Music = PanelParts::ButtonCtrlAt(this, "Middle/Music/Button_Music");
  Button_Continue = PanelParts::ButtonCtrlAt(this, "Button_Continue");
  Button_Home = PanelParts::ButtonCtrlAt(this, "Button_Home");
  FG_Sound = image("Middle/Sound/Button_Sound/fg");
  FG_Music = image("Middle/Music/Button_Music/fg");
  IMG_Sound = image("Middle/Sound/Button_Sound/fg/Image");
  IMG_Music = image("Middle/Music/Button_Music/fg/Image");
  Text_Title = PanelParts::TextAt(this, "Text_Title");
  if (engine::GameObject* line = PanelParts::ObjectAt(this, "Middle/Line"))
    mLineCtrl = line->GetComponent<UILineCtrl>();

  PanelParts::OnClick(Button_Sound, [this] {
    Guarded("Sound Button error", [this] {
      if (SoundManager::Instance != nullptr) SoundManager::Instance->ChangeSound();
      UpdateSound();
    });
  });
  PanelParts::OnClick(Button_Music, [this] {
    Guarded("Music Button error", [this] {
      if (SoundManager::Instance != nullptr) SoundManager::Instance->ChangeMusic();
      UpdateMusic();
    });
  });
  PanelParts::OnClick(Button_Continue, [] {
    Guarded("Continue Button error", [] { WindowUI::CloseWindow(WindowID::WindowID_Pause); });
  });
  // GoHome is handed over as the pop-up's callback and runs only after its sure button; refusing
  // closes the pop-up alone, leaving this window and its pause in place.
  PanelParts::OnClick(Button_Home, [this] {
    WindowUI::ShowPopWindowUI(PauseLang("popwindow_returnhome_title"), PauseLang("popwindow_returnhome_content"),
                              [this] { GoHome(); });
  });
}

void PauseUICtrl::OnOpen() {
  GameLogic::SetPause(true);
  UpdateSound();
  UpdateMusic();
  // Must come before UpdateEquips: it kills both sequences, so in the reverse order it would stop
  // the equipment row before it filled.
  UpdateSkills();
  UpdateEquips();
}

// Stops rows that are still filling, so no icon is added after the close, and gives back the pause
// taken in OnOpen; the two must stay paired.
void PauseUICtrl::OnClose() {
  if (seq) seq->Kill();
  if (seq1) seq1->Kill();
  GameLogic::SetPause(false);
}

void PauseUICtrl::OnLanguageChange() {
  if (mLineCtrl != nullptr) mLineCtrl->SetText(PauseLang("暂停_技能学习"));
  PanelParts::SetText(Text_Title, PauseLang("暂停_标题"));
}

void PauseUICtrl::UpdateSound() {
  // The bar across the button and the dark faces say the sound is off, as
  // the settings window's switch does.
  const bool off = SoundManager::Instance != nullptr && !SoundManager::Instance->GetSound();
  // With no SoundManager, off is false and the button shows its normal face.
  if (engine::GameObject* forbid = PanelParts::ObjectAt(this, "Middle/Sound/Button_Sound/fg/Image_forbid"))
    forbid->SetActive(off);
  if (FG_Sound) FG_Sound->SetSprite(SpriteManager::GetUICommon(off ? "PauseUIPanel_btnbgdark" : "PauseUIPanel_btnbg"));
  if (IMG_Sound)
    IMG_Sound->SetSprite(SpriteManager::GetUICommon(off ? "PauseUIPanel_SoundDark" : "PauseUIPanel_Sound"));
}

void PauseUICtrl::UpdateMusic() {
  // The bar across the button and the dark faces say the music is off, as
  // the settings window's switch does.
  const bool off = SoundManager::Instance != nullptr && !SoundManager::Instance->GetMusic();
  if (engine::GameObject* forbid = PanelParts::ObjectAt(this, "Middle/Music/Button_Music/fg/Image_forbid"))
    forbid->SetActive(off);
  if (FG_Music) FG_Music->SetSprite(SpriteManager::GetUICommon(off ? "PauseUIPanel_btnbgdark" : "PauseUIPanel_btnbg"));
  if (IMG_Music)
    IMG_Music->SetSprite(SpriteManager::GetUICommon(off ? "PauseUIPanel_MusicDark" : "PauseUIPanel_Music"));
}

// Sizes a row for n items and scrolls it back to its start. Below 7 the template's width stays and
// the row is Clamped; from 7 on the width is 125 per item plus 25, so 7 items give 900 and 8 give
// 1025, with Elastic movement. Content and rect may each be null.
void PauseUICtrl::LayoutRow(engine::ScrollRect* rect, engine::RectTransform* content, int n, float templateWidth) {
  if (content != nullptr) {
    engine::Vector2 size = content->sizeDelta();
    size.x = n < 7 ? templateWidth : n * kItemWidth + 25;
    content->SetSizeDelta(size);
    engine::Vector2 pos = content->anchoredPosition();
    pos.x = 0;
    content->SetAnchoredPosition(pos);
  }
  if (rect != nullptr)
    rect->SetMovementType(n < 7 ? engine::ScrollRect::MovementType::Clamped
                                : engine::ScrollRect::MovementType::Elastic);
}

void PauseUICtrl::UpdateSkills() {
  EntityBase* hero = PauseHero();
  if (hero == nullptr) return;
  // Earlier fills stop before the icons are collected; a step left running would add old icons to
  // the new row.
  if (seq) seq->Kill();
  if (seq1) seq1->Kill();
  if (mPool != nullptr) mPool->Collect("skill");
  std::vector<int32_t>& list = hero->skillidList;
  // Walks from the back so that an erase shifts only entries already checked; the loop condition
  // also handles an empty list without wrapping. The list is a reference, so ids without an icon
  // leave the hero's own skill list, not just this view.
  for (size_t i = list.size(); i-- > 0;) {
    if (SkillIconOf(list[i]) != 0) continue;
    Zek::link::SdkManager::Bugly_Report("PauseUICtrl",
                                        Utils::FormatString("Player Skill Have a error SkillID:::{0}", list[i]));
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // A copy, since the steps run later and the hero's list may change meanwhile, while n and the
  // positions are fixed now.
  const std::vector<int32_t> ids = list;
  const int n = static_cast<int>(ids.size());
  LayoutRow(mScrollRect, mScrollContent, n, skillContentWidth_);
  // The steps run later than this call, so they hold this handle and check it each time instead of
  // using a bare this.
  engine::Ref<PauseUICtrl> self(this);
  seq = engine::Tweens::NewSequence();
  for (int i = 0; i < n; ++i) {
    seq->AppendCallback([self, ids, i, n] {
      PauseUICtrl* c = self.Get();
      if (c == nullptr || c->mPool == nullptr) return;
      engine::Ref<engine::GameObject> icon = c->mPool->DeQueue("skill");
      if (!icon) return;
      if (auto* ctrl = icon->GetComponent<PauseUISkillIconCtrl>()) ctrl->Init(ids[i]);
      if (c->mScrollContent != nullptr) GameTools::SetParentNormal(icon.Get(), c->mScrollContent->transform());
      icon->SetName(std::to_string(i));
      // Positioned after the parent is set, as an anchored position is relative to the parent.
      // ItemX keeps the row symmetric about 0: 3 items sit at -125, 0 and 125; 8 run from -437.5
      // to 437.5.
      if (auto* rect = icon->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({ItemX(n, i), 0});
    });
    // Spaces the icons 0.01 s apart: the first has no delay, the tenth comes at about 0.09 s.
    seq->AppendInterval(0.01f);
  }
  seq->SetUpdate(true);
}

void PauseUICtrl::UpdateEquips() {
  if (mPool != nullptr) mPool->Collect("equip");
  // Kept in a member that the steps read by index when they run; the bounds check in each step
  // covers a list that has become shorter since.
  mEquipDatas = GameLogic::BattleData().GetEquips();
  const int n = static_cast<int>(mEquipDatas.size());
  LayoutRow(mScrollRectThing, mScrollContentThing, n, thingContentWidth_);
  engine::Ref<PauseUICtrl> self(this);
  seq1 = engine::Tweens::NewSequence();
  for (int i = 0; i < n; ++i) {
    seq1->AppendCallback([self, i, n] {
      PauseUICtrl* c = self.Get();
      if (c == nullptr || c->mPool == nullptr || i >= static_cast<int>(c->mEquipDatas.size())) return;
      engine::Ref<engine::GameObject> icon = c->mPool->DeQueue("equip");
      if (!icon) return;
      if (auto* prop = icon->GetComponent<PropOneEquip>()) {
        prop->SetAlreadyGet(true);
        prop->InitEquip(c->mEquipDatas[i].EquipID, c->mEquipDatas[i].Count);
      }
      if (c->mScrollContentThing != nullptr)
        GameTools::SetParentNormal(icon.Get(), c->mScrollContentThing->transform());
      if (auto* rect = icon->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({ItemX(n, i), 0});
    });
    seq1->AppendInterval(0.01f);
  }
  seq1->SetUpdate(true);
}

void PauseUICtrl::GoHome() {
  BattleModuleData& run = GameLogic::BattleData();
  run.SetWin(false);
  int64_t coins = 0, equips = 0;
  int32_t room = 0;
  // Each figure is fetched under its own guard: one that throws keeps its 0, and leaving the run
  // goes on.
  Guarded("Home Button gold get error", [&] { coins = run.GetGold(); });
  Guarded("Home Button equipcount get error", [&] { equips = static_cast<int64_t>(run.GetEquips().size()); });
  Guarded("Home Button roomid get error", [&] {
    const RoomGenerateBase* rooms = ReleaseManager::CurrentRoomGenerate();
    room = rooms != nullptr ? rooms->GetCurrentRoomID() : 0;
  });
  const int32_t stage = run.Level_CurrentStage();
  engine::Log::Info(Utils::FormatString("game end: source 0, end type 1 (pause), coins {0}, equipment {1}, stage {2}",
                                        coins, equips, stage));
  // The 1 is the end type named in the log line above; coins and equipment are held in 64 bits and
  // narrowed to 32 here.
  ServiceLink::Get().send_event_game_end(0, static_cast<int32_t>(BattleModuleData::BattleSource::eWorld), 1,
                                         static_cast<int32_t>(coins), static_cast<int32_t>(equips), stage, room, 0);
  LocalSave::Instance().BattleIn_DeInit();
  // Home goes through the main scene, whose script opens the hub (or starts
  // the chapter anew when the game does not start at the hub): showing the
  // hub over the live battle would leave the battle's scene and stick behind.
  // Under the cover the run's windows close as the main window would close
  // them, and the battle is held still; once the loading screen has gone (and
  // given back its own pause) the hold ends and the main scene loads.
  WindowUI::LeaveBattleForMainScene(kMainScene, "PauseUI");
}

UI_REGISTER_MEDIATOR(PauseModuleMediator)

namespace {
// Evaluated at static initialisation for its side effect; the strings are the names the classes
// are registered under.
const bool kPauseUICtrlRegistered = [] {
  engine::ComponentTypes::Register<PauseUICtrl>("PauseUICtrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
  engine::ComponentTypes::Register<PauseUISkillIconCtrl>("PauseUISkillIconCtrl");
  return true;
}();
}  // namespace
