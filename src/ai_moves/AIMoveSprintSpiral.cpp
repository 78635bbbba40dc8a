// The sprint with a spiral of shots.
#include "ai_moves/AIMoveSprintSpiral.h"

#include "ai_moves/AIMoveSteps.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "framework/clocks/TimeRepeat.h"
#include "platform/core/Transform.h"

namespace {
// Adds a stream of shots to the move 1009 sequence, each turned a fixed step further than the
// last. The back event starts a repeating timer and takes the body's heading as the base angle;
// every beat then fires one shot, until OnEnd or the destructor stops the timer. Super armour is
// raised only when the move asks for it, and lowered only by a run that raised it.
constexpr int32_t kSprintSpiralShot = 5061;
}  // namespace

AIMoveSprintSpiral::AIMoveSprintSpiral(EntityBase* entity, std::string className, float interval, float turn,
                                       bool armour)
    : AIMove1009(entity, std::move(className)), interval_(interval), turn_(turn), armour_(armour) {
  Move_NextDurationTime = 1.6f;
  Move_BackTime = 0.8f;
  runString = "CastSpell";
  runAniSpeed = 0.55f;
}

// The timer's callback holds this object, so no timer may outlive it.
AIMoveSprintSpiral::~AIMoveSprintSpiral() { StopShots(); }

void AIMoveSprintSpiral::OnInitBase() {
  AIMove1009::OnInitBase();
  // A run that ended within its start (no hatred target) holds no armour.
  if (!armour_ || IsEnd() || armoured_) return;
  if (EntityBase* e = Entity()) {
    e->SetSuperArmor(true);
    armoured_ = true;
  }
}

void AIMoveSprintSpiral::OnBackEvent() {
  // mTimeID is the only handle on the timer; overwriting it with one still registered would leave
  // that one firing with no way to stop it.
  StopShots();
  mTimeID = Zek::Util::TimeRegister::Register(
      ClassName, interval_, [this] { CreateBullets(); }, false, 0);
  if (EntityBase* e = Entity()) angle = e->eulerAngles().y;
}

void AIMoveSprintSpiral::CreateBullets() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  // The step comes before the shot: from a heading of 90 with a turn of 20, the first shot leaves
  // at 110 and the second at 130.
  angle += turn_;
  const engine::Vector3 at = e->m_Body ? e->m_Body->LeftBullet()->position() : e->position();
  AIMoveSteps::Bullet(e, kSprintSpiralShot, at, angle);
}

void AIMoveSprintSpiral::StopShots() {
  // 0 means no timer, which lets OnEnd and the destructor both call this.
  if (mTimeID == 0) return;
  Zek::Util::TimeRegister::UnRegister(mTimeID);
  mTimeID = 0;
}

void AIMoveSprintSpiral::OnEnd() {
  AIMove1009::OnEnd();
  StopShots();
  if (!armoured_) return;
  armoured_ = false;
  if (EntityBase* e = Entity()) e->SetSuperArmor(false);
}
