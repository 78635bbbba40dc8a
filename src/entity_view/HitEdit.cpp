// The hit reaction: the flash curve's rescale and reading, the squash and
// push animators and their two-frame restart, and the class's registration
// for templates.
#include "entity_view/HitEdit.h"

#include <set>
#include <string>
#include <vector>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entity_view/BodyMask.h"
#include "framework/driver/Updater.h"
#include "framework/links/SdkManager.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerAsset.h"
#include "platform/core/GameObject.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"

using Zek::Util::Updater;

namespace {

// Plays an entity's reaction to a hit: a white flash read from a curve, and a squash and a push
// run by two animators. Init fits the curve to HittedWhiteTime, finds or adds the animators and
// joins the update loop. The hit calls then either play a state at once or, if that state is
// already current, set a flag that OnUpdate works off over the next frames. Soldiers in survivor
// mode get neither new animators nor the update, and their hit calls return at once.
void RegisterHitEdit() {
  // The flash curve is written as its keys, four numbers each (time, value,
  // in and out slopes).
  engine::ComponentTypes::Register<HitEdit>("HitEdit")
      .Field("HittedWhiteTime", &HitEdit::HittedWhiteTime)
      .Field("HittedWhiteMax", &HitEdit::HittedWhiteMax)
      .Field<std::vector<float>>(
          "HittedWhiteCurve",
          [](HitEdit& h) {
            std::vector<float> flat;
            for (const engine::Keyframe& k : h.HittedWhiteCurve.keys())
              flat.insert(flat.end(), {k.time, k.value, k.inTangent, k.outTangent});
            return flat;
          },
          [](HitEdit& h, const std::vector<float>& flat) {
            h.HittedWhiteCurve = engine::AnimationCurve();
            // Written as i + 3 < size so that an empty list does not wrap round and an incomplete
            // last key is dropped: ten numbers give two keys and the last two are ignored.
            for (std::size_t i = 0; i + 3 < flat.size(); i += 4)
              h.HittedWhiteCurve.AddKey(engine::Keyframe(flat[i], flat[i + 1], flat[i + 2], flat[i + 3]));
          });
}

// Controllers already reported missing.
std::set<std::string>& ReportedControllers() {
  // Created on first use, so it is ready whichever static object asks for it first.
  static std::set<std::string> names;
  return names;
}

const bool kHitEditRegistered = (RegisterHitEdit(), true);
// A reset forgets the reported names, so a missing controller is reported once more afterwards.
const engine::ResetRegistry::Entry kHitEditReset("entity_view.HitEdit", [] {
  ReportedControllers().clear();
  RegisterHitEdit();
});

bool SurvivorSoldier(const EntityBase* e) {
  return e != nullptr && e->m_Type == EntityType::Soldier && GameLogic::BattleData().isEnterSurvivor();
}

}  // namespace

// Returns the animator state name for a squash. Values not listed give "eNone", which is not a
// state to play; HittedAnimationCallBack returns early for eNone.
const char* HitEdit::Name(EHittedScaleAnimation a) {
  switch (a) {
    case EHittedScaleAnimation::jelly_likebat:
      return "jelly_likebat";
    case EHittedScaleAnimation::jelly_likeflower:
      return "jelly_likeflower";
    case EHittedScaleAnimation::jelly_likestone:
      return "jelly_likestone";
    case EHittedScaleAnimation::jelly_likeghost:
      return "jelly_likeghost";
    case EHittedScaleAnimation::jelly_likestonesmall1:
      return "jelly_likestonesmall1";
    case EHittedScaleAnimation::jelly_likestonesmall2:
      return "jelly_likestonesmall2";
    default:
      return "eNone";
  }
}

const char* HitEdit::Name(EHittedPositionAnimation a) {
  return a == EHittedPositionAnimation::pos_likestone ? "pos_likestone" : "eNone";
}

void HitEdit::Init(EntityBase* entity) {
  m_Entity = entity;
  InitHittedWhiteCurve();
  InitHittedAnimation();
  isSurvivorMonster = SurvivorSoldier(entity);
  // registered_ keeps a second Init from adding the update twice.
  if (!isSurvivorMonster && !registered_) {
    const std::string key = std::to_string(entity != nullptr ? entity->ClassID : 0) + ".HitEdit";
    Updater::AddUpdate(key, {this, &HitEdit::OnUpdate});
    registered_ = true;
  }
}

void HitEdit::DeInit() {
  DeInitHittedAnimation();
  if (registered_) {
    Updater::RemoveUpdate("HitEdit", {this, &HitEdit::OnUpdate});
    registered_ = false;
  }
}

void HitEdit::OnDestroy() {
  if (registered_) Updater::RemoveUpdate("HitEdit", {this, &HitEdit::OnUpdate});
  registered_ = false;
}

// The animators sit on the body and on its rotate object, so they are switched here explicitly
// along with this component.
void HitEdit::OnEnable() {
  if (m_AnimatorJelly != nullptr) m_AnimatorJelly->SetEnabled(true);
  if (m_AnimatorPosition != nullptr) m_AnimatorPosition->SetEnabled(true);
}

void HitEdit::OnDisable() {
  if (m_AnimatorJelly != nullptr) m_AnimatorJelly->SetEnabled(false);
  if (m_AnimatorPosition != nullptr) m_AnimatorPosition->SetEnabled(false);
}

// Removes the animators whether they were found or added. Clearing the pointers makes later hit
// calls, OnEnable and OnDisable skip them.
void HitEdit::DeInitHittedAnimation() {
  if (m_AnimatorJelly != nullptr) engine::DestroyImmediate(m_AnimatorJelly);
  if (m_AnimatorPosition != nullptr) engine::DestroyImmediate(m_AnimatorPosition);
  m_AnimatorJelly = nullptr;
  m_AnimatorPosition = nullptr;
}

// ---- The flash curve -----------------------------------------------------------------------

void HitEdit::InitHittedWhiteCurve() {
  const int n = HittedWhiteCurve.length();
  if (n == 0) {
    Zek::link::SdkManager::Bugly_Report("HitEdit",
                                        "EntityID:" + std::to_string(m_Entity != nullptr ? m_Entity->ClassID : 0) +
                                            ", HitEdit.HittedWhiteCurve.length <= 0");
    return;
  }
  const float last = HittedWhiteCurve[n - 1].time;
  // Avoids dividing by zero when the curve has no length in time.
  if (last <= 0) return;
  // With a HittedWhiteTime of 0.2 and a last key at 0.1, s is 2 and keys at 0, 0.05 and 0.1 move
  // to 0, 0.1 and 0.2. Moving the middle key before the last would put it on top of the key still
  // at 0.1.
  const float s = HittedWhiteTime / last;
  if (s == 1) return;
  auto move = [&](int i) {
    engine::Keyframe k = HittedWhiteCurve[i];
    k.time *= s;
    HittedWhiteCurve.MoveKey(i, k);
  };
  // Stretching moves the last key first, shrinking the first, so that no
  // moved key passes its neighbour.
  if (s > 1) {
    for (int i = n - 1; i >= 0; --i) move(i);
  } else {
    for (int i = 0; i < n; ++i) move(i);
  }
}

// Expects the time since the hit. Before the start it gives a full 1, not scaled by
// HittedWhiteMax, and after HittedWhiteTime it gives 0; the end point itself still reads the
// curve.
float HitEdit::GetHittedWhiteByTime(float t) const {
  if (t < 0) return 1;
  if (t > HittedWhiteTime) return 0;
  return HittedWhiteCurve.Evaluate(t) * HittedWhiteMax;
}

// ---- Hit animations -------------------------------------------------------------------------

engine::Animator* HitEdit::FindOrAdd(engine::GameObject* on, const char* controller) {
  if (on == nullptr) return nullptr;
  // An animator already on the object is used with the controller it has, and nothing is loaded.
  if (auto* found = on->GetComponent<engine::Animator>()) return found;
  auto asset = ResourceManager1::Load<engine::AnimatorControllerAsset>(controller);
  auto loaded = asset ? asset->controller() : nullptr;
  if (!loaded) {
    // insert reports true only for a new name, so many entities lacking the same controller cause
    // a single report.
    if (ReportedControllers().insert(controller).second)
      Zek::link::SdkManager::Bugly_Report("HitEdit", std::string("no animator controller ") + controller);
    // Callers store the null, and the hit calls then do nothing for that animator.
    return nullptr;
  }
  auto* made = on->AddComponent<engine::Animator>();
  made->SetController(loaded);
  return made;
}

void HitEdit::InitHittedAnimation() {
  // Asks SurvivorSoldier directly because Init sets isSurvivorMonster only after this call.
  if (m_Entity == nullptr || m_Entity->m_Type == EntityType::Hero || SurvivorSoldier(m_Entity)) return;
  engine::GameObject* body = m_Entity->m_Body != nullptr ? m_Entity->m_Body->gameObject() : nullptr;
  m_AnimatorJelly = FindOrAdd(body, kJellyController);
  // The name is stored once here, so changing HittedScaleAnimation later does not change which
  // state is played.
  mHittedScaleAnimation = Name(HittedScaleAnimation);
  auto* view = dynamic_cast<BodyMask*>(m_Entity->m_Body.Get());
  // Only a BodyMask has a rotate object. For other bodies this is null, FindOrAdd returns null and
  // there is no push.
  engine::GameObject* rotate =
      view != nullptr && view->RotateMaskObj != nullptr ? view->RotateMaskObj->gameObject() : nullptr;
  m_AnimatorPosition = FindOrAdd(rotate, kPositionController);
  mHittedPositionAnimation = Name(HittedPositionAnimation);
}

void HitEdit::HittedAnimationCallBack() {
  if (isSurvivorMonster || m_AnimatorJelly == nullptr || HittedScaleAnimation == EHittedScaleAnimation::eNone) return;
  // A hit during the running squash does not play the state directly. It asks OnUpdate to leave
  // the state and enter it again, and a further hit caught here sets the count back to 0.
  if (m_AnimatorJelly->GetCurrentStateInfo(0).IsName(mHittedScaleAnimation)) {
    bPlayJelly = true;
    mPlayJellyFrame = 0;
    return;
  }
  m_AnimatorJelly->Play(mHittedScaleAnimation);
}

// Works like HittedAnimationCallBack, with its own flag and frame count, so the push and the
// squash can restart independently.
void HitEdit::HittedPosAni() {
  if (isSurvivorMonster || m_AnimatorPosition == nullptr || HittedPositionAnimation == EHittedPositionAnimation::eNone)
    return;
  if (m_AnimatorPosition->GetCurrentStateInfo(0).IsName(mHittedPositionAnimation)) {
    bPlayPosition = true;
    mPlayPositionFrame = 0;
    return;
  }
  m_AnimatorPosition->Play(mHittedPositionAnimation);
}

void HitEdit::SprintJelly() {
  if (m_AnimatorJelly != nullptr) m_AnimatorJelly->Play("Sprint");
}

void HitEdit::OnUpdate(float /*delta*/) {
  if (bPlayJelly && m_AnimatorJelly != nullptr) {
    // Leaves the hit state first. The count then rises by one each update until kRestartFrame,
    // where the hit state is played again and the flag is cleared; the frames between give the
    // animator time to change state.
    if (mPlayJellyFrame == 0) m_AnimatorJelly->Play("Normal");
    if (mPlayJellyFrame == kRestartFrame) {
      m_AnimatorJelly->Play(mHittedScaleAnimation);
      bPlayJelly = false;
    }
    mPlayJellyFrame++;
  }
  // A separate test and not an else, so both restarts can advance in the same update.
  if (bPlayPosition && m_AnimatorPosition != nullptr) {
    if (mPlayPositionFrame == 0) m_AnimatorPosition->Play("Normal");
    if (mPlayPositionFrame == kRestartFrame) {
      m_AnimatorPosition->Play(mHittedPositionAnimation);
      bPlayPosition = false;
    }
    mPlayPositionFrame++;
  }
}
