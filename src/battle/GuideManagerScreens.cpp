// The screen guides of the tutorials: their progress, the listed hint
// targets and the highlight widget under the front mask.
#include <fmt/format.h>

#include "battle/GameNode.h"
#include "battle/GuideManager.h"
#include "framework/links/SdkManager.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/widgets/RectTransform.h"
#include "save/LocalSave.h"
#include "ui/widgets/GuideOneCtrl.h"
#include "ui/window/EventSystemCtrl.h"
#include "ui/window/WindowID.h"
#include "ui/window/WindowUI.h"

std::string GuideManager::GuideData::ToString() const {
  return fmt::format("index:{0} t:{1}", index, t ? t->name() : std::string("null"));
}

// OnInit has to come first, because it sets the guidecount that CheckBug tests.
void GuideManager::GuideUIBase::Init() {
  OnInit();
  CheckBug();
}

// Only reports; the caller goes on. With a count of 0 no step from 0 up could end the guide in
// CurrentOver.
void GuideManager::GuideUIBase::CheckBug() {
  if (guidecount == 0)
    Zek::link::SdkManager::Bugly_Report("GuideManager_Equip",
                                        fmt::format("GuideUIBase.Init guidecount == 0 in [{0}]", ClassName()));
}

void GuideManager::GuideUIBase::StartGuide() {
  // Only an idle guide can start, so one that OnInit has set to 3 is turned away here.
  if (process != 0 || !GetCanStartGuide()) return;
  process = 1;
  WindowUI::ShowMask(true);
  WindowUI::ShowMask(false);
}

bool GuideManager::GuideUIBase::CheckGuide() {
  if (WindowUI::IsWindowOpened(WindowID::WindowID_Guide)) return false;
  CheckBug();
  if (process != 1) return false;
  // Set before GoNext, which in any other state only lists its target and returns.
  process = 2;
  WindowUI::ShowWindow(WindowID::WindowID_Guide);
  auto first = mGuideList.find(0);
  // Step 0 may have been listed before the start; if not, a null target takes its place.
  GoNext(first != mGuideList.end() ? first->second : GuideData{0, nullptr});
  return true;
}

void GuideManager::GuideUIBase::GoNext(const GuideData& data) {
  // The first live target of an index stays; a later one replaces it only when the listed one is
  // null or destroyed.
  auto it = mGuideList.find(data.index);
  if (it == mGuideList.end())
    it = mGuideList.emplace(data.index, data).first;
  else if (!it->second.t)
    it->second = data;
  if (process != 2) return;
  show_guide(true);
  if (engine::GameObject* widget = mGuideOneCtrl())
    if (auto* pointer = widget->GetComponent<GuideOneCtrl>())
      pointer->Init(it->second.t ? it->second.t->GetComponent<engine::RectTransform>() : nullptr);
  if (mGuideUpdate) mGuideUpdate();
}

void GuideManager::GuideUIBase::CurrentOver(int32_t index) {
  // Indexes count from 0: with a guidecount of 3, index 2 ends the guide, while 0 and 1 only hide
  // the widget until the next GoNext.
  if (index + 1 == guidecount && process == 2) {
    show_guide(false);
    process = 3;
    OnGuideEnd();
    WindowUI::CloseWindow(WindowID::WindowID_Guide);
  } else if (process == 1 || process == 2) {
    show_guide(false);
  }
}

void GuideManager::GuideUIBase::show_guide(bool value) {
  if (engine::GameObject* widget = mGuideOneCtrl()) widget->SetActive(value);
  // Dragging is off while the highlight shows and comes back when it is hidden.
  if (EventSystemCtrl::Instance != nullptr) EventSystemCtrl::Instance->SetDragEnable(!value);
}

engine::GameObject* GuideManager::GuideUIBase::mGuideOneCtrl() {
  // A destroyed widget counts as absent and is made again.
  if (_GuideOneCtrl) return _GuideOneCtrl.Get();
  engine::GameObject* mask = GameNode::m_FrontMask();
  _GuideOneCtrl = GuideOneCtrl::Make(mask != nullptr ? mask->transform() : nullptr);
  return _GuideOneCtrl.Get();
}

void GuideManager::GuideUIBase::DeInit() {
  if (_GuideOneCtrl) {
    // Hidden first, so it is out of sight even if the destruction takes effect later. The progress
    // and the listed targets stay as they are.
    _GuideOneCtrl->SetActive(false);
    engine::Destroy(_GuideOneCtrl.Get());
    _GuideOneCtrl = nullptr;
  }
  OnDeInit();
}

void GuideManager::GuideEquip::OnInit() {
  guidecount = 3;
  // Finished from the start, so StartGuide does nothing after this init.
  if (process != 3) process = 3;
}

void GuideManager::GuideCard::OnInit() {
  if (process != 3) process = 3;
  guidecount = 2;
}

bool GuideManager::GuideCard::GetCanStartGuide() {
  // Without a local save the answer is no, and the save is not touched.
  return LocalSave::HasInstance() && LocalSave::Instance().GetNoCard();
}
