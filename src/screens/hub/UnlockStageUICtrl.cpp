/*
 * Plays the opening of a newly unlocked chapter's window. OnOpen takes the chapter from
 * UnlockStageProxy, and InitUI resets the parts and queues title, level art, info text and any
 * skills on one sequence, whose last step reveals the way to close. The skill controller appends
 * its icons to that same sequence, so the order of the calls is the order on screen. Closing
 * clears the sequence before the icons are destroyed.
 */
#include "screens/hub/UnlockStageUICtrl.h"

#include "screens/hub/HubParts.h"

#include <algorithm>

#include "framework/data/LanguageManager.h"
#include "framework/data/SpriteManager.h"
#include "framework/links/SdkManager.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "screens/hub/MainChapterCtrl.h"
#include "tables/Skill_slotinModel.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Skill_skillModel.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::At;
using hubparts::Part;
// The group must not be null, as it is read at once. The tween's callbacks run later, so they
// touch the raw pointer only while its owner still exists.
std::shared_ptr<engine::Tween> Fade(engine::CanvasGroup* group, float to, float seconds) {
  engine::Ref<engine::GameObject> owner(group->gameObject());
  return engine::Tweens::To([group, owner] { return owner ? group->alpha() : 0.0f; },
                            [group, owner](const float& a) {
                              if (owner) group->SetAlpha(a);
                            },
                            to, seconds);
}
// A part fades in while it moves to local y `y`.
void SlideIn(const engine::SequencePtr& seq, engine::CanvasGroup* group, float y, bool anchored) {
  // A null group gives an empty owner: the callback then does nothing, but the interval is still
  // appended, so the later parts keep their timing.
  engine::Ref<engine::GameObject> owner(group != nullptr ? group->gameObject() : nullptr);
  // The tweens are created inside the callback, so the part does not start moving until the
  // sequence reaches this step.
  seq->AppendCallback([group, owner, y, anchored] {
    if (!owner) return;
    Fade(group, 1, UnlockStageUICtrl::kStep);
    if (anchored) {
      auto* rect = owner->GetComponent<engine::RectTransform>();
      engine::Tweens::To([rect, owner] { return owner ? rect->anchoredPosition().y : 0.0f; },
                         [rect, owner](const float& v) {
                           if (owner) rect->SetAnchoredPosition({rect->anchoredPosition().x, v});
                         },
                         y, UnlockStageUICtrl::kStep);
    } else {
      engine::Tweens::LocalMoveY(owner->transform(), y, UnlockStageUICtrl::kStep);
    }
  });
  // The wait is as long as the tweens started above, so the next part begins when this one has
  // arrived.
  seq->AppendInterval(UnlockStageUICtrl::kStep);
}
}  // namespace

// ---- The skill icons --------------------------------------------------------------------------

void UnlockStageSkillCtrl::Awake() {
  child = At(transform(), "child");
  Text_SkillContent = Part<engine::Text>(transform(), "Text_SkillContent");
}

std::vector<int32_t> UnlockStageSkillCtrl::Skills(int32_t chapter) {
  return TableTool::LocalModelManager::Instance().Skill_slotin()->GetSkillsByStage(chapter);
}

// Rows hold five icons, and the first row is centred on x = 0. For n = 3, startx is -kCell, giving
// -kCell, 0 and kCell. For n = 7, startx is -2 * kCell, and icon 6 lands at (-kCell, -kCell): a
// short second row starts at the same left edge instead of being centred.
engine::Vector2 UnlockStageSkillCtrl::IconPosition(int n, int i) {
  const int a = std::clamp(n, 0, 5);
  const float startx = static_cast<float>(1 - a) * kCell * 0.5f;
  return {startx + static_cast<float>(i % 5) * kCell, -kCell * static_cast<float>(i / 5)};
}

// Can be called repeatedly, since the list is emptied; Init and the window's OnClose both do so.
void UnlockStageSkillCtrl::DeInit() {
  for (auto& icon : mIcons)
    if (icon) engine::Destroy(icon.Get());
  mIcons.clear();
}

// Only queues work: each icon is made when the sequence reaches its callback. The chapter's old
// icons are removed first, at once.
void UnlockStageSkillCtrl::Init(const engine::SequencePtr& seq, int32_t chapter) {
  DeInit();
  const std::vector<int32_t> skills = Skills(chapter);
  const int n = static_cast<int>(skills.size());
  engine::Ref<UnlockStageSkillCtrl> self(this);
  for (int i = 0; i < n; ++i) {
    const int32_t skill = skills[static_cast<size_t>(i)];
    // The loop has ended by the time this runs, so the index, count and skill are captured by
    // value.
    seq->AppendCallback([self, n, i, skill] {
      UnlockStageSkillCtrl* c = self.Get();
      if (c == nullptr) return;
      engine::AssetRef<engine::ObjectTemplate> source = ResourceManager1::Load<engine::ObjectTemplate>(kIconTemplate);
      if (!source) return;
      engine::Ref<engine::GameObject> icon =
          engine::Instantiate(source, c->child != nullptr ? c->child->transform() : c->transform());
      if (!icon) return;
      const engine::Vector2 at = IconPosition(n, i);
      // Starts 50 short of the resting y, which the move below covers in kRise seconds while the
      // icon fades in.
      icon->transform()->SetLocalPosition({at.x, at.y - 50, 0});
      if (auto* image = icon->transform()->Find("Image_Icon"))
        if (auto* img = image->gameObject()->GetComponent<engine::Image>()) {
          const auto* row = TableTool::LocalModelManager::Instance().Skill_skill()->GetBeanById(skill);
          // A skill without a table row keeps the template's own picture.
          if (row != nullptr) img->SetSprite(SpriteManager::GetSkillIcon(row->SkillIcon));
        }
      if (auto* group = icon->GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(0);
        Fade(group, 1, kRise);
      }
      engine::Tweens::LocalMoveY(icon->transform(), at.y, kRise);
      // Only icons that were really created are listed, so DeInit also works on a sequence stopped
      // halfway.
      c->mIcons.push_back(icon);
    });
    // Appended outside the callback, so an icon that fails to load still takes up its time.
    seq->AppendInterval(kIconStep);
  }
  if (Text_SkillContent != nullptr)
    Text_SkillContent->SetText(LanguageManager::Instance().GetLanguageByTID("UnlockStage_Skill"));
}

// ---- The window -------------------------------------------------------------------------------

void UnlockStageUICtrl::OnInit() {
  Button_Close = Part<ButtonCtrl>(transform(), "Button_Close");
  Text_Title = Part<engine::Text>(transform(), "title/Text_Title");
  titlecanvas = Part<engine::CanvasGroup>(transform(), "title");
  levelcanvas = Part<engine::CanvasGroup>(transform(), "level");
  infocanvas = Part<engine::CanvasGroup>(transform(), "info");
  skillcanvas = Part<engine::CanvasGroup>(transform(), "skill");
  Text_Close = Part<engine::Text>(transform(), "Text_Close");
  Text_Info = Part<engine::Text>(transform(), "info/Text_Info");
  stageparent = At(transform(), "level/stageparent");
  // The same node carries both the skill controller and the group that fades it in.
  mSkillCtrl = Part<UnlockStageSkillCtrl>(transform(), "skill");
  if (Button_Close != nullptr) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_UnlockStage); };
}

// Each test depends on the one before it, and the pointer form of any_cast returns null on a wrong
// type instead of throwing. When a test fails, the problem is reported and nothing is set up.
void UnlockStageUICtrl::OnOpen() {
  auto proxy = Facade::Instance()->RetrieveProxy(UnlockStageProxy::NAME);
  const char* problem = nullptr;
  const UnlockStageProxy::Transfer* data = nullptr;
  if (!proxy)
    problem = "OnOpen proxy is null.";
  else if (!proxy->Data.has_value())
    problem = "OnOpen proxy.Data is null.";
  else if ((data = std::any_cast<UnlockStageProxy::Transfer>(&proxy->Data)) == nullptr)
    problem = "OnOpen proxy.Data is not UnlockStageProxy.Transfer.";
  if (problem != nullptr) {
    Zek::link::SdkManager::Bugly_Report("UnlockStageUICtrl", problem);
    // Goes through the button's own handler, so a failed opening closes just as a tap would close
    // it.
    if (Button_Close != nullptr && Button_Close->onClick) Button_Close->onClick();
    return;
  }
  // Copied, so the later steps do not depend on the proxy keeping its data.
  mTransfer = *data;
  InitUI();
}

void UnlockStageUICtrl::InitUI() {
  // Comes first, so that steps left from an earlier opening are cleared before the parts they move
  // are reset.
  mSeqPool.Clear();
  // Gone at once, so the new opening holds its own art only.
  if (stageitem) engine::DestroyImmediate(stageitem.Get());
  stageitem = {};
  if (engine::AssetRef<engine::ObjectTemplate> art =
          ResourceManager1::Load<engine::ObjectTemplate>(MainUILevelItem::ArtPath(mTransfer.StageID)))
    stageitem = engine::Instantiate(art, stageparent != nullptr ? stageparent->transform() : transform());
  if (Text_Info != nullptr)
    Text_Info->SetText(
        LanguageManager::Instance().GetLanguageByTID("ChapterInfo_" + std::to_string(mTransfer.StageID)));
  // Hidden until the last step of the sequence, so the button cannot be used while the parts are
  // still arriving.
  if (Button_Close != nullptr) Button_Close->gameObject()->SetActive(false);
  if (Text_Close != nullptr) Text_Close->gameObject()->SetActive(false);
  for (engine::CanvasGroup* g : {titlecanvas, levelcanvas, infocanvas, skillcanvas})
    if (g != nullptr) g->SetAlpha(0);
  // The title is placed by its anchored position and the others by local position, but each
  // travels 100: -700 to -600 here, 0 to 100 below.
  if (titlecanvas != nullptr)
    if (auto* rect = titlecanvas->gameObject()->GetComponent<engine::RectTransform>())
      rect->SetAnchoredPosition({0, -700});
  for (engine::CanvasGroup* g : {levelcanvas, infocanvas, skillcanvas})
    if (g != nullptr) g->transform()->SetLocalPosition({0, 0, 0});
  engine::SequencePtr seq = mSeqPool.Get();
  SlideIn(seq, titlecanvas, -600, true);
  SlideIn(seq, levelcanvas, 100, false);
  SlideIn(seq, infocanvas, 100, false);
  // Without skills the close button comes after 3 * kStep. With n icons it comes after 4 * kStep +
  // n * kIconStep + kAfterSkills.
  if (mSkillCtrl != nullptr && UnlockStageSkillCtrl::GetUnlockSkillCount(mTransfer.StageID) > 0) {
    SlideIn(seq, skillcanvas, 100, false);
    mSkillCtrl->Init(seq, mTransfer.StageID);
    seq->AppendInterval(kAfterSkills);
  }
  engine::Ref<UnlockStageUICtrl> self(this);
  seq->AppendCallback([self] {
    UnlockStageUICtrl* c = self.Get();
    if (c == nullptr) return;
    if (c->Text_Close != nullptr) c->Text_Close->gameObject()->SetActive(true);
    if (c->Button_Close != nullptr) c->Button_Close->gameObject()->SetActive(true);
  });
}

// The sequence goes first, so no queued callback can add an icon after DeInit has emptied the
// list. The chapter art stays until the next InitUI replaces it.
void UnlockStageUICtrl::OnClose() {
  mSeqPool.Clear();
  if (mSkillCtrl != nullptr) mSkillCtrl->DeInit();
}

// The info and skill texts are not touched here; they are written during InitUI.
void UnlockStageUICtrl::OnLanguageChange() {
  if (Text_Title != nullptr) Text_Title->SetText(LanguageManager::Instance().GetLanguageByTID("UnlockNewStage"));
  if (Text_Close != nullptr) Text_Close->SetText(LanguageManager::Instance().GetLanguageByTID("TapToClose"));
}

UI_REGISTER_MEDIATOR(UnlockStageMediator)

namespace {
// Runs during static initialisation, so that both controllers are registered by name.
const bool kUnlockStageUICtrlRegistered = [] {
  engine::ComponentTypes::Register<UnlockStageSkillCtrl>("UnlockStageSkillCtrl");
  engine::ComponentTypes::Register<UnlockStageUICtrl>("UnlockStageUICtrl")
      .Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
