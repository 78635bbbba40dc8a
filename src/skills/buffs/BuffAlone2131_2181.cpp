/*
 * Deals the thunder, fire and ice hits that a source's skill tags strengthen: chains that jump
 * between entities, single opening hits, and a burn with adjustable damage and length. The opening
 * hits multiply a share by the source's attack base and send the negative result to the holder,
 * while the chains start from the command's first argument. Tags are read from the source, not
 * from the holder that carries the buff. A running chain keeps all it needs in a shared
 * ChainState, so its later jumps do not touch the buff.
 */
#include "skills/buffs/BuffAlone2131_2181.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/data/SoundManager.h"
#include "framework/visual/BeamLine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "skills/SkillHelper.h"
#include "tables/generated/Buff_alone.h"
#include "weapons/BulletHelper.h"

SKILLS_REGISTER_CLASS(BuffAlone2131);
SKILLS_REGISTER_CLASS(BuffAlone2132);
SKILLS_REGISTER_CLASS(BuffAlone2141);
SKILLS_REGISTER_CLASS(BuffAlone2143);
SKILLS_REGISTER_CLASS(BuffAlone2151);
SKILLS_REGISTER_CLASS(BuffAlone2181);

namespace {

constexpr int32_t kThunderSound = 5000010;
constexpr int32_t kThunderFlash = 3000007;
constexpr int32_t kIceFlash = 3000008;
// The reach of the single jump in 2181, separate from the range its search uses.
constexpr float kSingleJumpReach = 5;
constexpr float kJumpStep = 0.2f;
constexpr const char* kThunderLine = "Effect/Attributes/ThunderLine";

float TagPercent2131(EntityBase* e, const std::string& name) {
  // A missing entity or missing data reads as 0, which leaves the sums built on it unchanged.
  return e != nullptr && e->m_EntityData ? e->m_EntityData->GetTagPercent(name) : 0.0f;
}

int32_t TagValue2131(EntityBase* e, const std::string& name) {
  return e != nullptr && e->m_EntityData ? e->m_EntityData->GetTagValue(name) : 0;
}

float AttackBase2131(EntityBase* e) {
  return e != nullptr && e->m_EntityData ? static_cast<float>(e->m_EntityData->GetAttackBase()) : 0.0f;
}

// A buff hit on that entity from the source, as the buff's own hits are.
void Strike(EntityBase* target, EntityBase* source, int32_t buffId, const std::string& attribute, float amount) {
  // A target can die between being listed and being struck, so this is checked at the moment of
  // the hit.
  if (target == nullptr || !target->IsAlive() || !target->m_EntityData) return;
  target->m_EntityData->ExcuteBuffs(source, buffId, attribute, amount);
}

// The thunder line from one link to the next and the flash on the next.
void ShowJump(EntityBase* from, EntityBase* to) {
  engine::GameObject* line = GameLogic::EffectGet(kThunderLine);
  // The line is optional: without it the flash on `to` still plays. Both entities must exist,
  // which the callers make sure of.
  if (auto* beam = line != nullptr ? line->GetComponent<ThunderLineCtrl>() : nullptr) beam->UpdateEntity(from, to);
  to->PlayEffect(kThunderFlash, to->position());
}

void PlayThunderSound(EntityBase* at) {
  if (SoundManager::Instance != nullptr && at != nullptr)
    SoundManager::Instance->PlayBattleSpecial(kThunderSound, at->position());
}

// The command's first argument as the chain hit, else the value kept.
float ChainHit(const std::vector<float>& args, float kept) { return args.empty() ? kept : args[0]; }

// What a running chain needs after its buff is gone: the chain outlives the
// buff that started it.
struct ChainState {
  // References and not plain pointers, because entities can disappear in the pauses between jumps;
  // Jump tests what it gets back.
  engine::Ref<EntityBase> source;
  engine::Ref<EntityBase> previous;
  std::vector<engine::Ref<EntityBase>> links;
  std::array<float, 3> shares{};
  float attackBase = 0;
  float range = 0;
  int32_t buffId = 0;
  std::string attribute;
  // The place in `links` of the current jump, raised by the callback before each later one.
  size_t k = 0;

  // The jump to the candidate at place k; one out of reach of the previous
  // link, dead or gone, is skipped and the chain goes on from that link.
  float Jump() {
    // From the third place on, the last share is used. With shares of 0.5 and a base of 100, every
    // jump hits for 50. The amount is worked out before the checks, so it is returned even when
    // the jump is skipped.
    const float hit = shares[std::min<size_t>(k, 2)] * attackBase;
    EntityBase* from = previous.Get();
    EntityBase* to = k < links.size() ? links[k].Get() : nullptr;
    if (from == nullptr || to == nullptr || !to->IsAlive() || to->GetIsDead()) return hit;
    // Reach is measured from the last entity struck, not from the holder, so a chain can travel
    // further than one range.
    if (engine::Vector3::Distance(from->position(), to->position()) > range) return hit;
    Strike(to, source.Get(), buffId, attribute, hit);
    ShowJump(from, to);
    // Moves on only after a strike; a skipped candidate leaves the chain where it was.
    previous = engine::Ref<EntityBase>(to);
    return hit;
  }
};

}  // namespace

// ---- Thunder chains -------------------------------------------------------------------------

void BuffAlone2143::Excute_Thunder() {
  EntityBase* source = Source();
  if (source == nullptr || m_Entity == nullptr || buff_data == nullptr) return;
  // Without an argument the value of the last command stays in use; a zero value starts no chain.
  attackBase = ChainHit(args, attackBase);
  if (attackBase == 0) return;
  if (TagValue2131(source, "ThunderSkill2InitRange") >= 1)
    range = static_cast<float>(TagValue2131(source, "ThunderSkill2InitRange"));
  // The first tag replaces the basic range, the second adds to it: 6 and 2 give 8. The sum serves
  // both the search and each jump.
  thunder_range = range + static_cast<float>(TagValue2131(source, "ThunderSkill2Range"));
  const int32_t jumps = targetInitNum + TagValue2131(source, "ThunderSkill2TargetNum");
  if (TagValue2131(source, "ThunderSkill2Reduce") == 1) {
    isHurtSame = true;
    otherHurts = {0.5f, 0.5f, 0.5f};
  }
  EntityManager* registry = SkillHelper::Registry();
  const std::vector<EntityBase*> list =
      registry != nullptr ? registry->GetRoundEntities(*m_Entity, thunder_range, false) : std::vector<EntityBase*>{};
  engine::Log::Info("thunder range:" + std::to_string(thunder_range) + " count:" + std::to_string(list.size()) +
                    " targetNum:" + std::to_string(jumps));
  // The chain is no longer than the candidates found: 3 jumps with 2 entities make 2. With none
  // there is neither jump nor sound.
  const int32_t n = std::min(jumps, static_cast<int32_t>(list.size()));
  if (n < 1) return;

  auto state = std::make_shared<ChainState>();
  state->source = engine::Ref<EntityBase>(source);
  state->previous = engine::Ref<EntityBase>(m_Entity);
  // The list's order is the order of the jumps.
  for (int32_t i = 0; i < n; ++i) state->links.emplace_back(list[static_cast<size_t>(i)]);
  state->shares = otherHurts;
  state->attackBase = attackBase;
  state->range = thunder_range;
  state->buffId = _BuffID;
  state->attribute = buff_data->Attribute;

  // A new command drops the jumps still waiting from the chain before.
  if (seq) seq->Kill();
  seq = engine::Tweens::NewSequence();
  // The first jump is immediate; the ones after it follow 0.2 s apart.
  thunder_otherhit = state->Jump();
  for (int32_t i = 1; i < n; ++i) {
    seq->AppendInterval(kJumpStep);
    // Captures the shared state and not `this`: the state lives as long as a callback holds it,
    // even when the buff is gone.
    seq->AppendCallback([state] {
      // Raised first because place 0 was used by the immediate jump. With n = 3, places 0, 1 and 2
      // are tried at 0, 0.2 and 0.4 seconds.
      ++state->k;
      state->Jump();
    });
  }
  PlayThunderSound(m_Entity);
}

void BuffAlone2181::Excute_Thunder() {
  EntityBase* source = Source();
  if (source == nullptr || m_Entity == nullptr || buff_data == nullptr) return;
  attackBase = ChainHit(args, attackBase);
  if (attackBase == 0) return;
  thunder_range = range + static_cast<float>(TagValue2131(source, "ThunderSkill2Range"));
  targetNum += TagValue2131(source, "ThunderSkill2TargetNum");
  if (TagValue2131(source, "ThunderSkill2Reduce") == 1) {
    isHurtSame = true;
    otherHurts = {0.5f, 0.5f, 0.5f};
  }
  EntityManager* registry = SkillHelper::Registry();
  const std::vector<EntityBase*> list =
      registry != nullptr ? registry->GetRoundEntities(*m_Entity, thunder_range, false) : std::vector<EntityBase*>{};
  engine::Log::Info("thunder range:" + std::to_string(thunder_range) + " count:" + std::to_string(list.size()));
  // Also guarantees that the list has a first entry for the access below.
  if (std::min(targetNum, static_cast<int32_t>(list.size())) < 1) return;
  thunder_otherhit = otherHurts[0] * attackBase;
  EntityBase* first = list[0];
  // Only the first candidate is tried. Found within a range of 8 but standing 6 away, it is not
  // struck, and the sound still plays.
  if (engine::Vector3::Distance(m_Entity->position(), first->position()) <= kSingleJumpReach) {
    Strike(first, source, _BuffID, buff_data->Attribute, thunder_otherhit);
    ShowJump(m_Entity, first);
  }
  PlayThunderSound(m_Entity);
}

// ---- Opening hits -----------------------------------------------------------------------------

void BuffAlone2141::Excute_Thunder() {
  EntityBase* source = Source();
  if (source == nullptr) return;
  attackPlus += TagPercent2131(source, "ThunderSkill1DamagePlus");
  // Damage is a negative amount: a share of 0.5 and an attack base of 100 give -50. A zero result
  // sends no hit at all.
  const float amount = -attackPlus * AttackBase2131(source);
  if (amount != 0) SendToHolder(m_Entity, amount);
}

void BuffAlone2131::ExcuteFirstEffects() {
  EntityBase* source = Source();
  if (source == nullptr || buff_data == nullptr) return;
  if (buff_data->FirstEffects.empty()) {
    // A row without its share: reported once per buff id, no hit.
    static std::set<int32_t> reported;
    // The insert succeeds only the first time for an id, which keeps a repeated buff from
    // reporting again.
    if (reported.insert(_BuffID).second)
      SkillHelper::ReportBug("BuffAlone" + std::to_string(_BuffID), "the fire opening hit has no first effect");
    return;
  }
  attackPlus =
      std::fabs(GetGoodDataFirst(buff_data->FirstEffects[0]).value) + TagPercent2131(source, "FireSkill1DamagePlus");
  const float amount = -attackPlus * AttackBase2131(source);
  if (amount != 0) SendToHolder(m_Entity, amount);
}

void BuffAlone2151::ExcuteFirstEffects() {
  EntityBase* source = Source();
  if (source == nullptr) return;
  // The bonus tag adds to the share before the attack base multiplies it, so 0.1 means a tenth of
  // the attack base more, not a tenth of the hit.
  attackPlus += TagPercent2131(source, "IceSkill1DamagePlus");
  const float amount = -attackPlus * AttackBase2131(source);
  if (amount != 0) SendToHolder(m_Entity, amount);
}

void BuffAlone2151::OnStart() {
  BodyMaskBase* body = m_Entity != nullptr ? m_Entity->m_Body.Get() : nullptr;
  engine::Transform* node = body != nullptr ? body->EffectMask() : nullptr;
  // Without a body or its effect node only the flash is left out; the opening hit does not depend
  // on it.
  if (node == nullptr) return;
  BulletHelper::CreateBulletFxWithRotation(m_Entity, kIceFlash, node->position(), engine::Quaternion::Identity(), node);
}

// ---- Growing burn -----------------------------------------------------------------------------

void BuffAlone2132::OnStart() {
  EntityBase* source = Source();
  // Both tags are read once, at the start, and kept for the two methods below. A missing source
  // adds nothing to either.
  damageAdd += TagPercent2131(source, "FireSkill2DamagePlus");
  addTime = static_cast<float>(TagValue2131(source, "FireSkill2Time"));
}

// An end time of 2 with a time tag of 3 becomes 5.
float BuffAlone2132::GetEndTimeAdd(float endtime) { return endtime + addTime; }

BuffAloneBase::BuffData BuffAlone2132::DealBuffData(const BuffData& data) {
  BuffData d = data;
  // Replaces the value given instead of adding to it, and the minus makes it damage. The change is
  // made on a copy, so the data passed in stays as it was.
  d.value = -damageAdd;
  return d;
}
