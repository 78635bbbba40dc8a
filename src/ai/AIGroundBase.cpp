// The burrowing, hanging and buzzing AI bases.
#include "ai/AIGroundBase.h"

#include "entities/EntityBase.h"
#include "framework/data/SoundManager.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/scene/GameTools.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/Instantiate.h"
#include "platform/tween/Tweens.h"

// Sets up in OnInitOnce the effect or sound loop that later calls drive or stop. If the load,
// instantiation or child lookup fails, mAni_Ground stays null and GroundShow does nothing.
void AIGroundBase::OnInitOnce() {
  if (m_Entity == nullptr || m_Entity->gameObject() == nullptr) return;
  auto source = ResourceManager1::Load<engine::ObjectTemplate>("game/models/3016_GroundBreak");
  if (!source) return;
  ground_ = engine::Instantiate(source);
  if (!ground_) return;
  GameTools::SetParentNormal(ground_.Get(), m_Entity->gameObject());
  if (engine::Transform* sprite = ground_->transform()->Find("scale/sprite"))
    mAni_Ground = sprite->gameObject()->GetComponent<engine::LegacyAnimation>();
}

void AIGroundBase::GroundShow(bool show) {
  if (mAni_Ground != nullptr) mAni_Ground->Play(show ? "3028_GroundBreak_Show" : "3028_GroundBreak_Miss");
}

void AIHangBase::OnInit() {
  mRoomTime = -1;
  AddAction(GetMove("AIMove1001", {}));
}

void AIBeeBase::OnInitOnce() {
  seq = engine::Tweens::NewSequence();
  // The sound comes before the interval, so it plays at 0 s, 2.2 s, 4.4 s and so on.
  seq->AppendCallback([this] {
    if (m_Entity != nullptr && SoundManager::Instance != nullptr)
      SoundManager::Instance->PlayMonsterSkill(5100005, m_Entity->position());
  });
  seq->AppendInterval(2.2f);
  seq->SetLoops(-1);
}

void AIBeeBase::KillSequence() {
  // An endless sequence does not finish by itself, and its callback holds a raw this, so it must
  // be killed before the AI is destroyed.
  if (seq) seq->Kill();
  seq.reset();
}
