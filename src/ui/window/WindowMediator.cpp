/*
 * Shows, hides and caches the panel of a window, keyed by mediator name. OnRegister revives a
 * cached panel or has CreatePanel build one, then runs the window's hooks; OnRemove hides it
 * again, a framed one after a delay. The panel cache, the frames and the pending hides are static
 * and shared by all mediators, so they outlive a single mediator and a new one of the same name
 * picks them up. RemoveCache and ClearAll are the ways out of the cache.
 */
#include "ui/window/WindowMediator.h"

#include <map>
#include <set>

#include "battle/GameNode.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/scene/GameTools.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/RectTransform.h"
#include "ui/window/FrontEventCtrl.h"
#include "ui/window/UIResourceDefine.h"
#include "ui/window/WindowReports.h"

namespace {
std::map<std::string, engine::Ref<FrontEventCtrl>>& FrontEvents() {
  static std::map<std::string, engine::Ref<FrontEventCtrl>> list;
  return list;
}
std::map<std::string, engine::SequencePtr>& Sequences() {
  static std::map<std::string, engine::SequencePtr> list;
  return list;
}

// A sequence on unscaled time that deactivates `frame` after the hide delay.
engine::SequencePtr HideLater(engine::Ref<engine::GameObject> frame) {
  engine::SequencePtr seq = engine::Tweens::NewSequence();
  seq->AppendInterval(WindowMediator::kHideDelay);
  seq->AppendCallback([frame] {
    // The frame may be destroyed during the delay, so the Ref is asked again when the callback
    // runs.
    if (engine::GameObject* f = frame.Get()) f->SetActive(false);
  });
  // With scaled time, a game paused at time scale zero would never hide the frame.
  seq->SetUpdate(true);
  return seq;
}
}  // namespace

WindowMediator::WindowMediator(std::string uiPath) : UIPath(std::move(uiPath)) {}

float WindowMediator::Now() { return engine::Time::realtimeSinceStartup(); }

std::vector<WindowMediator::WindowCacheData>& WindowMediator::cache() {
  static std::vector<WindowCacheData> entries;
  return entries;
}

WindowMediator::WindowCacheData* WindowMediator::FindCache(const std::string& name) {
  for (auto& entry : cache())
    if (entry.name == name) return &entry;
  return nullptr;
}

std::vector<std::string> WindowMediator::ListNotificationInterests() {
  std::vector<std::string> names = {"PUB_LANGUAGE_UPDATE", "PUB_UI_UPDATE_CURRENCY", "PUB_NETCONNECT_UPDATE",
                                    "PUB_UI_UPDATE_PING"};
  for (std::string& extra : OnListNotificationInterests()) names.push_back(std::move(extra));
  return names;
}

void WindowMediator::HandleNotification(const Notification& notification) {
  // The language hook runs before the window's own handler, which therefore sees texts already
  // switched.
  if (notification.Name == "PUB_LANGUAGE_UPDATE") OnLanguageChange();
  OnHandleNotification(notification);
}

engine::GameObject* WindowMediator::GetParent(const std::string& name) {
  switch (UIResourceDefine::GetWindowLayerType(name)) {
    case LayerType::eRoot:
      return GameNode::m_UIMain();
    case LayerType::eInGame:
      return GameNode::m_InGame();
    case LayerType::eFront:
      return GameNode::m_Front();
    case LayerType::eFrontEvent:
      return GameNode::m_FrontEvent();
    case LayerType::eFront2:
      return GameNode::m_Front2();
    case LayerType::eFront3:
      return GameNode::m_Front3();
    case LayerType::eFrontMask:
      return GameNode::m_FrontMask();
    case LayerType::eFrontNet:
      return GameNode::m_FrontNet();
  }
  // Reached only by a value outside the enum; CreatePanel accepts null and then passes on no
  // parent.
  return nullptr;
}

engine::SequencePtr WindowMediator::GetSeq(const std::string& name) {
  auto it = Sequences().find(name);
  return it == Sequences().end() ? nullptr : it->second;
}

// A name without a pending hide is ignored, so callers need not check first.
void WindowMediator::ClearSeq(const std::string& name) {
  auto it = Sequences().find(name);
  if (it == Sequences().end()) return;
  if (it->second) it->second->Kill();
  Sequences().erase(it);
}

void WindowMediator::OnRegister() {
  const std::string& name = MediatorName();
  // A window closed at 10.00 s has its frame hide due at 10.15 s. If it reopens at 10.10 s, the
  // pending hide would switch off the frame just shown, so it is killed first.
  ClearSeq(name);
  OnRegisterBefore();
  WindowCacheData* cached = FindCache(name);
  // An entry can outlive its panel, for instance after a scene change; an empty Ref leads to a new
  // panel.
  if (cached != nullptr && cached->obj) {
    cached->lasttime = Now();
    MonoView = cached->obj;
    MonoView->SetActive(true);
    MonoView->transform()->SetAsLastSibling();
    // This mediator may be new, so its frame members are filled from the shared map.
    auto frame = FrontEvents().find(name);
    if (frame != FrontEvents().end() && frame->second) {
      mFrontEventCtrl = frame->second;
      popupparent = mFrontEventCtrl->gameObject();
      popupparent->SetActive(true);
      popupparent->transform()->SetAsLastSibling();
      mFrontEventCtrl->Play(true);
    }
    ViewComponent = MonoView;
  } else {
    CreatePanel();
    // Without a panel the remaining hooks are skipped, so they can rely on MonoView; HasPanel then
    // tells the caller.
    if (!MonoView) return;
    OnRegisterOnce();
  }
  // OnRegisterOnce has run only for a new panel, while this hook runs at each showing; the texts
  // are set last, over whatever the hooks put there.
  OnRegisterEvery();
  OnLanguageChange();
}

void WindowMediator::CreatePanel() {
  const std::string& name = MediatorName();
  auto source = ResourceManager1::Load<engine::ObjectTemplate>(kPanelFolder + UIPath);
  if (!source) {
    WindowReports::Once("panel:" + name, "window " + name + ": panel template '" + kPanelFolder + UIPath +
                                             "' is missing; the window stays closed");
    return;
  }
  engine::GameObject* layer = GetParent(name);
  engine::Transform* parent = layer != nullptr ? layer->transform() : nullptr;
  if (UIResourceDefine::GetWindowPop(name)) {
    // A frame left from a panel destroyed with its scene is replaced.
    auto stale = FrontEvents().find(name);
    if (stale != FrontEvents().end()) {
      if (FrontEventCtrl* old = stale->second.Get()) engine::Destroy(old->gameObject());
      FrontEvents().erase(stale);
    }
    auto frameSource = ResourceManager1::Load<engine::ObjectTemplate>(kPopUpFrame);
    if (frameSource) {
      popupparent = engine::Instantiate(frameSource, parent);
      popupparent->SetName(name);
      popupparent->transform()->SetLocalPosition({0, 0, 0});
      if (auto* rect = popupparent->GetComponent<engine::RectTransform>()) {
        // Zero offsets lay the frame's edges on its anchors.
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
      }
      mFrontEventCtrl = popupparent->GetComponent<FrontEventCtrl>();
      if (!mFrontEventCtrl) mFrontEventCtrl = popupparent->AddComponent<FrontEventCtrl>();
      FrontEvents()[name] = mFrontEventCtrl;
      mFrontEventCtrl->Play(true);
      // The panel becomes a child of the frame, so destroying the frame in RemoveCache takes the
      // panel with it.
      parent = popupparent->transform();
    } else {
      // The parent is still the layer node here, so the window opens unframed.
      WindowReports::Once("frame", std::string("pop-up frame template '") + kPopUpFrame +
                                       "' is missing; pop-up windows show without it");
    }
  }
  MonoView = engine::Instantiate(source);
  GameTools::SetParentNormal(MonoView.Get(), parent);
  ViewComponent = MonoView;
  // Reusing the entry of a vanished panel keeps one entry per name, which FindCache and
  // RemoveCache count on, as both stop at the first match.
  if (WindowCacheData* entry = FindCache(name)) {
    entry->obj = MonoView;
    entry->lasttime = Now();
  } else {
    cache().push_back({name, MonoView, Now()});
  }
}

void WindowMediator::OnRemove() {
  const std::string& name = MediatorName();
  auto frame = FrontEvents().find(name);
  if (frame != FrontEvents().end() && frame->second) {
    frame->second->Play(false);
    // Overwriting the map entry alone would leave an earlier sequence running beyond the reach of
    // ClearSeq.
    ClearSeq(name);
    Sequences()[name] = HideLater(frame->second->gameObject());
  } else if (MonoView) {
    MonoView->SetActive(false);
  }
  // For a framed window this runs while the frame is still active, as the hide comes 0.15 s later.
  OnRemoveAfter();
}

void WindowMediator::WindowShowUI(bool show) {
  if (!MonoView) return;
  // The panel itself switches at once; only the frame waits for the delay when hiding.
  MonoView->SetActive(show);
  if (!mFrontEventCtrl) return;
  if (show) {
    mFrontEventCtrl->gameObject()->SetActive(true);
    mFrontEventCtrl->Play(true);
  } else {
    mFrontEventCtrl->Play(false);
    HideLater(mFrontEventCtrl->gameObject());
  }
}

void WindowMediator::RemoveCache(const std::string& name) {
  auto& entries = cache();
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (it->name != name) continue;
    auto frame = FrontEvents().find(name);
    if (frame != FrontEvents().end()) {
      if (FrontEventCtrl* f = frame->second.Get()) engine::Destroy(f->gameObject());
      FrontEvents().erase(frame);
    } else if (engine::GameObject* panel = it->obj.Get()) {
      engine::Destroy(panel);
      it->obj.Reset();
    }
    entries.erase(it);
    // The erase has invalidated the iterator, so the walk must end here.
    return;
  }
}

void WindowMediator::ClearAll() {
  // Clearing the map only drops its pointers, so pending hides are killed first. Panels and frames
  // are forgotten here, not destroyed.
  for (auto& entry : Sequences())
    if (entry.second) entry.second->Kill();
  Sequences().clear();
  FrontEvents().clear();
  cache().clear();
}

namespace {
// The class census counts the window mediators made by name.
[[maybe_unused]] const bool kMediatorClassCensus =
    (engine::ClassRegistry<Mediator>::Instance().CountIn("mediator"), true);
}  // namespace
