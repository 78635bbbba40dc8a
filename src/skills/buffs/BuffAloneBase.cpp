/*
 * Runs one buff on one entity, from a table row and a command to its removal. Init sets the clock,
 * applies the first effects and attributes, fills mEffects with the periodic effects and calls
 * OnStart; OnUpdate then fires the entries that are due. Amounts are worked out in ExcuteBuff or
 * the thunder and extra damage paths and leave through SendToHolder, negative for damage.
 * attrList, respeatCount, the dizzy flags and changeElement record what was applied, so that
 * Remove can take back the same amounts.
 */
#include "skills/buffs/BuffAloneBase.h"

#include <cmath>
#include <cstdlib>

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/data/SoundManager.h"
#include "framework/driver/Updater.h"
#include "framework/events/EventCenter.h"
#include "framework/events/Msgs.h"
#include "framework/links/GameLogic.h"
#include "framework/visual/BeamLine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/widgets/RectTransform.h"
#include "tables/generated/Buff_alone.h"
#include "tables/generated/Fx_fx.h"
#include "tables/generated/LocalModels.h"
#include "tables/generated/Weapon_weapon.h"

namespace {

constexpr int32_t kStunType = 1;
constexpr int32_t kHpBarNode = 7;

// Returns views into text, so text must outlive them. A double blank yields an empty part between
// the two, so a row string with one has four parts and fails the count in ParseHead.
std::vector<std::string_view> SplitBlanks(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t blank = text.find(' ', start);
    const size_t end = blank == std::string_view::npos ? text.size() : blank;
    parts.push_back(text.substr(start, end - start));
    if (blank == std::string_view::npos) break;
    start = blank + 1;
  }
  return parts;
}

bool ParseFloat(std::string_view text, float& out) {
  if (text.empty()) return false;
  // strtof needs a terminated string, which a view does not promise. The whole text must be one
  // finite number; on failure out keeps its value.
  const std::string s(text);
  char* end = nullptr;
  const float v = std::strtof(s.c_str(), &end);
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

bool ParseInt(std::string_view text, int32_t& out) {
  if (text.empty()) return false;
  const std::string s(text);
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  // The upper bound also catches overflow, where strtol returns its limit, and keeps the value
  // inside int32_t.
  if (end != s.c_str() + s.size() || v < 0 || v > 100000000) return false;
  out = static_cast<int32_t>(v);
  return true;
}

// The common part of both parsers: hit type and sign.
std::optional<BuffAloneBase::BuffData> ParseHead(const std::vector<std::string_view>& parts) {
  if (parts.size() != 3 || parts[0].empty()) return std::nullopt;
  BuffAloneBase::BuffData d;
  d.hittype = std::string(parts[0]);
  d.symbol = TableTool::GoodsData::GetSymbol(parts[1]);
  if (d.symbol == 0) return std::nullopt;
  return d;
}

bool IsPercent(std::string_view hittype) { return hittype.find('%') != std::string_view::npos; }

int64_t WeaponAttack(EntityBase& e) {
  if (!e.m_Weapon) return 0;
  auto* model = TableTool::LocalModelManager::Instance().Weapon_weapon();
  const TableTool::Weapon_weapon* row = model != nullptr ? model->GetBeanById(e.m_Weapon->m_WeaponID) : nullptr;
  return row != nullptr ? row->Attack : 0;
}

bool AttributeRow(const TableTool::Buff_alone& row) {
  return row.Attribute == "Att_Thunder" || row.Attribute == "Att_Life";
}

}  // namespace

BuffAloneBase::BuffAloneBase() = default;
BuffAloneBase::~BuffAloneBase() = default;

// ---- Parsers ------------------------------------------------------------------------------

std::optional<BuffAloneBase::BuffData> BuffAloneBase::ParseFirst(std::string_view text) {
  const std::vector<std::string_view> parts = SplitBlanks(text);
  std::optional<BuffData> d = ParseHead(parts);
  float number = 0;
  // ParseHead has made sure there are three parts before parts[2] is read. With a symbol of -1,
  // the text Attack% - 150 gives -150 and then -1.5.
  if (!d || !ParseFloat(parts[2], number)) return std::nullopt;
  d->value = number * static_cast<float>(d->symbol);
  if (IsPercent(d->hittype)) d->value /= 100.0f;
  return d;
}

std::optional<BuffAloneBase::BuffData> BuffAloneBase::ParseEvery(std::string_view text) {
  const std::vector<std::string_view> parts = SplitBlanks(text);
  std::optional<BuffData> d = ParseHead(parts);
  if (!d) return std::nullopt;
  const size_t slash = parts[2].find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  int32_t period = 0;
  float number = 0;
  // The last part is a period in milliseconds, a slash and an amount: 500/20 on a percent type
  // with symbol 1 gives an updatetime of 0.5 and a value of 0.2.
  if (!ParseInt(parts[2].substr(0, slash), period) || !ParseFloat(parts[2].substr(slash + 1), number))
    return std::nullopt;
  d->updatetime = static_cast<float>(period) / 1000.0f;
  d->value = number * static_cast<float>(d->symbol);
  if (IsPercent(d->hittype)) d->value /= 100.0f;
  // Counting starts now, so the first firing comes one period after parsing.
  d->current_time = Now();
  return d;
}

BuffAloneBase::BuffData BuffAloneBase::GetGoodDataFirst(std::string_view text) {
  // Unreadable text gives an entry with an empty hittype, which the base ExcuteBuff ignores.
  return ParseFirst(text).value_or(BuffData{});
}

BuffAloneBase::BuffData BuffAloneBase::GetGoodDataEvery(std::string_view text) {
  std::optional<BuffData> d = ParseEvery(text);
  if (d) return *d;
  // An entry is returned even on failure, so the indexes in mEffects match the row's Effects list,
  // as ExcuteBuffByIdx needs.
  BuffData empty;
  empty.current_time = Now();
  return empty;
}

bool BuffAloneBase::CheckRow(const TableTool::Buff_alone& row, std::string* bad) {
  auto fail = [bad](const std::string& text) {
    if (bad != nullptr) *bad = text;
    return false;
  };
  for (const std::string& s : row.FirstEffects) {
    // Rows of these two attributes have their first effects read through GoodsData in
    // Excute_Thunder and Excute_ExtraDamage, so they are checked with that parser and not with
    // ParseFirst.
    const bool ok = AttributeRow(row) ? TableTool::GoodsData::GetGoodData(s).wellFormed : ParseFirst(s).has_value();
    if (!ok) return fail(s);
  }
  for (const std::string& s : row.Effects)
    if (!ParseEvery(s)) return fail(s);
  for (const std::string& s : row.Attributes)
    if (!TableTool::GoodsData::GetGoodData(s).wellFormed) return fail(s);
  return true;
}

// ---- Life cycle ------------------------------------------------------------------------------

float BuffAloneBase::Now() { return Zek::Util::Updater::AliveTime(); }

bool BuffAloneBase::IsStunRow() const { return buff_data != nullptr && buff_data->BuffType == kStunType; }

EntityBase* BuffAloneBase::Source() const { return m_Target.Get(); }

// The order matters: the end time is set first, then the effects run and mEffects is filled, and
// OnStart comes last so that overrides can retune the periodic entries. First effects therefore
// run before OnStart. Without a row the two middle steps return at once and OnStart still runs.
void BuffAloneBase::Init(EntityBase* holder, const BattleStruct::BuffStruct& command,
                         const TableTool::Buff_alone* row) {
  buff_data = row;
  _BuffID = row != nullptr ? row->BuffID : command.buffId;
  m_Entity = holder;
  m_Target = command.entity;
  args = command.args.value_or(std::vector<float>{});
  respeatCount = 0;
  bForever = row != nullptr && row->Time == 0;
  ResetBuffTime(true);
  InitEffects();
  OnStart();
}

void BuffAloneBase::ResetBuffTime(bool force) {
  if (buff_data == nullptr) return;
  // A repeated stun does not lengthen the running one; Init passes force to start its clock.
  if (IsStunRow() && !force) return;
  OnResetBuffTime();
  // Delay_time is whole seconds, added to the clock as it stands.
  startTime = Now() + static_cast<float>(buff_data->Delay_time);
  // Time 4000 with Delay_time 1 at clock 10 starts at 11 and ends at 15 before GetEndTimeAdd; an
  // ice row on a boss would end at 13.
  float duration = static_cast<float>(buff_data->Time) / 1000.0f;
  if (buff_data->Attribute == "Att_Ice" && m_Entity != nullptr && m_Entity->Type() == EntityType::Boss)
    duration *= 0.5f;
  endTime = GetEndTimeAdd(startTime + duration);
}

bool BuffAloneBase::IsEnd() const { return !bForever && Now() >= endTime; }

void BuffAloneBase::InitEffects() {
  if (buff_data == nullptr) return;
  if (IsStunRow()) {
    const int32_t roll = Zek::link::GameLogic::Random(0, 100);
    const bool boss = m_Entity != nullptr && m_Entity->Type() == EntityType::Boss;
    // With DizzyChance 30, a roll of 29 wins and 30 does not. bDizzyTrue records the won roll and
    // bCanDizzy the holder's answer at that moment; Remove needs both to give back the one count
    // added here.
    if (roll < buff_data->DizzyChance && !boss) {
      CreateEffect();
      bDizzyTrue = true;
      EntityData* data = m_Entity != nullptr ? m_Entity->m_EntityData.get() : nullptr;
      bCanDizzy = data != nullptr && data->GetCanDizzy();
      if (bCanDizzy) data->UpdateDizzy(1);
    }
  } else {
    CreateEffect();
  }
  // First effects run even when a stun did not take; the attributes and periodic effects below do
  // not.
  ExcuteFirstEffects();
  if (!IsStunRow() || bCanDizzy) {
    ExcuteAttribute();
    ExcuteAttributes();
    ExcuteEffects();
    ExcuteEffectsMotify();
  }
}

void BuffAloneBase::ExcuteAttribute() {
  const std::string& a = buff_data->Attribute;
  BodyMaskBase* body = m_Entity != nullptr ? m_Entity->m_Body.Get() : nullptr;
  if (a == "Att_Fire" || a == "Att_Ice") {
    // changeElement is what Remove takes off the body again. Poison sets eElementType alone, so it
    // puts nothing on the body and leaves nothing there to undo.
    changeElement = eElementType = a == "Att_Fire" ? EElementType::eFire : EElementType::eIce;
    if (body != nullptr) body->AddElement(changeElement);
  } else if (a == "Att_Poison") {
    eElementType = EElementType::ePoison;
  }
  GameEvents::Msgs::MSGOnAfterAddElement message;
  message.Type = static_cast<int32_t>(eElementType);
  GameEvents::EventCenter::Dispatch(message);
}

void BuffAloneBase::ExcuteAttributes() {
  EntityData* data = m_Entity != nullptr ? m_Entity->m_EntityData.get() : nullptr;
  for (const std::string& s : buff_data->Attributes) {
    TableTool::GoodsData::GoodData parsed = TableTool::GoodsData::GetGoodData(s);
    if (data != nullptr) data->ExcuteAttributes(parsed);
    // Kept even when the holder has no data, because repeats and Remove work from this list and
    // not from the row.
    attrList.push_back(std::move(parsed));
  }
  respeatCount += 1;
}

// Applies the list again without growing it; respeatCount carries the number of layers. An
// attribute of 10 laid three times is one entry with a count of 3, and Remove gives back 30.
void BuffAloneBase::ExcuteAttributesRepset() {
  EntityData* data = m_Entity != nullptr ? m_Entity->m_EntityData.get() : nullptr;
  if (data != nullptr)
    for (const auto& a : attrList) data->ExcuteAttributes(a);
  respeatCount += 1;
}

void BuffAloneBase::AddRepeatedBuff() {
  ExcuteAttributesRepset();
  ResetBuffTime(false);
}

void BuffAloneBase::ExcuteEffects() {
  for (const std::string& s : buff_data->Effects) mEffects.push_back(GetGoodDataEvery(s));
}

void BuffAloneBase::ExcuteFirstEffects() {
  if (buff_data == nullptr) return;
  if (buff_data->Attribute == "Att_Thunder") {
    Excute_Thunder();
    return;
  }
  if (buff_data->Attribute == "Att_Life") {
    Excute_ExtraDamage();
    return;
  }
  for (const std::string& s : buff_data->FirstEffects) ExcuteBuff(GetGoodDataFirst(s));
}

void BuffAloneBase::CreateEffect() {
  // One look at a time: a further call keeps the one already shown.
  if (effect || buff_data == nullptr || m_Entity == nullptr) return;
  auto* model = TableTool::LocalModelManager::Instance().Fx_fx();
  const TableTool::Fx_fx* fx = model != nullptr ? model->GetBeanById(buff_data->FxId) : nullptr;
  if (fx == nullptr) return;
  engine::Ref<engine::GameObject> made = GameLogic::EffectGet(fx->Path);
  if (!made) return;
  engine::Transform* t = made->transform();
  if (engine::Transform* node = m_Entity->GetKetNode(fx->Node)) t->SetParent(node, false);
  // A cached effect may carry the place, turn and size of its last use, so all three are reset
  // under the new parent.
  t->SetLocalPosition(engine::Vector3(0, 0, 0));
  // Node 7 is the HP bar's interface node: the look sits at its anchor.
  if (fx->Node == kHpBarNode)
    if (auto* rect = made->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(engine::Vector2(0, 0));
  t->SetLocalRotation(engine::Quaternion::Identity());
  t->SetLocalScale(engine::Vector3(1, 1, 1));
  effect = made;
}

void BuffAloneBase::RemoveEffect() {
  if (!effect) return;
  GameLogic::EffectCache(effect.Get());
  effect = nullptr;
}

// ---- Amounts ------------------------------------------------------------------------------------

void BuffAloneBase::SendToHolder(EntityBase* target, float amount) {
  // Dead or missing targets are skipped here, so callers can pass entities that an earlier strike
  // has killed.
  if (target == nullptr || !target->IsAlive() || !target->m_EntityData) return;
  target->m_EntityData->ExcuteBuffs(Source(), _BuffID, buff_data != nullptr ? buff_data->Attribute : "", amount);
}

void BuffAloneBase::ExcuteBuff(const BuffData& data) {
  if (data.hittype.empty()) return;
  EntityBase* source = Source();
  EntityData* sd = source != nullptr ? source->m_EntityData.get() : nullptr;
  EntityData* hd = m_Entity != nullptr ? m_Entity->m_EntityData.get() : nullptr;
  const std::string& h = data.hittype;
  const float v = data.value;
  float a = 0;
  if (h == "FixedDamage" || h == "HPRecover") {
    a = v;
  } else if (h == "Attack%") {
    if (sd != nullptr) {
      a = v * static_cast<float>(sd->GetAttackBase(static_cast<int32_t>(WeaponAttack(*source))));
      // A source whose attack comes to 0 hits with its body damage instead.
      if (a == 0) a = v * static_cast<float>(sd->GetBodyHit());
    }
  } else if (h == "BodyHit%") {
    if (sd != nullptr) a = v * static_cast<float>(sd->GetBodyHit());
  } else if (h == "SelfAttack%") {
    if (sd != nullptr) a = v * static_cast<float>(sd->GetAttackBase());
  } else if (h == "AttackBase%") {
    if (sd != nullptr) a = v * static_cast<float>(sd->attribute->AttackValue.ValueCount());
  } else if (h == "SourceHPMax%") {
    if (sd != nullptr) {
      a = v * static_cast<float>(sd->MaxHP);
      source->OnMaxHpUpdate.Invoke(0, 0);
    }
  } else if (h == "SourceHP%") {
    if (sd != nullptr) a = v * static_cast<float>(sd->CurrentHP);
  } else if (h == "TargetHPMax%") {
    if (hd != nullptr) a = v * static_cast<float>(hd->MaxHP);
    if (source != nullptr) source->OnMaxHpUpdate.Invoke(0, 0);
  } else if (h == "TargetHP%") {
    if (hd != nullptr) a = v * static_cast<float>(hd->CurrentHP);
  } else if (h == "HPRecover%") {
    if (hd != nullptr) a = v * static_cast<float>(hd->MaxHP);
  } else if (h == "HPRecoverBase%") {
    if (hd != nullptr) a = v * static_cast<float>(hd->attribute->HPValue.ValueCount());
  }
  a = OnValue(a);
  // The source's element bonus; damages are negative, so the subtraction
  // makes them larger.
  if (sd != nullptr && buff_data != nullptr) {
    if (buff_data->Attribute == "Att_Fire") {
      // With a at -150, an add of 20 and an add percent of 0.1, this is (-150 - 20) x 1.1 = -187.
      a = (a - static_cast<float>(sd->attribute->Att_Fire_Add.ValueLong())) *
          (1.0f + sd->attribute->Att_Fire_AddPercent.Value);
    } else if (buff_data->Attribute == "Att_Poison") {
      a = (a - static_cast<float>(sd->attribute->Att_Poison_Add.ValueLong())) *
          (1.0f + sd->attribute->Att_Poison_AddPercent.Value);
    }
  }
  // Amounts under 1 either way are dropped, among them the 0 that source-based types leave when
  // the source has gone.
  if (std::fabs(a) >= 1.0f) SendToHolder(m_Entity, a);
}

// ---- Thunder chain and extra damage -------------------------------------------------------------

void BuffAloneBase::Excute_Thunder() {
  thunder_range = thunder_otherhit = thunder_selfhit = 0;
  float second = 0;
  EntityBase* source = Source();
  EntityData* sd = source != nullptr ? source->m_EntityData.get() : nullptr;
  for (const std::string& s : buff_data->FirstEffects) {
    const TableTool::GoodsData::GoodData g = TableTool::GoodsData::GetGoodData(s);
    const float value = static_cast<float>(g.value);
    if (g.goodType == "SelfAttack%") {
      if (sd != nullptr) thunder_selfhit = value / 10000.0f * static_cast<float>(sd->GetAttackBase());
    } else if (g.goodType == "OtherAttack%") {
      if (sd != nullptr) thunder_otherhit = value / 10000.0f * static_cast<float>(sd->GetAttackBase());
    } else if (g.goodType == "SelfFixedDamage") {
      thunder_selfhit = value;
    } else if (g.goodType == "OtherFixedDamage") {
      thunder_otherhit = value;
    } else if (g.goodType == "Range") {
      thunder_range += value;
    } else if (g.goodType == "AttackBase%") {
      if (sd != nullptr) second = value / 10000.0f * static_cast<float>(sd->attribute->AttackValue.ValueCount());
    }
  }
  // The command's first argument scales the hits read from the row, not the range; without
  // arguments it is 1.
  const float k = args.empty() ? 1.0f : args[0];
  thunder_otherhit *= k;
  thunder_selfhit *= k;
  if (thunder_selfhit != 0) SendToHolder(m_Entity, thunder_selfhit);
  if (second * k != 0) SendToHolder(m_Entity, second * k);
  if (thunder_range <= 0 || m_Entity == nullptr) return;
  // Kept apart because the loop overwrites thunder_otherhit. When the row gives no amount, Args
  // sets the hit for each link: 0.5 and 0.3 on an attack of 100 give -50 and -30.
  const float given = thunder_otherhit;
  const std::vector<EntityBase*> list = EntityManager::CurrentRoundEntities(*m_Entity, thunder_range);
  // The length of Args also caps the jumps: with five entities in range and three entries, three
  // are struck.
  const size_t n = std::min(list.size(), buff_data->Args.size());
  engine::Log::Info("thunder range:" + std::to_string(thunder_range) + " count:" + std::to_string(list.size()));
  EntityBase* previous = m_Entity;
  for (size_t i = 0; i < n; ++i) {
    EntityBase* e = list[i];
    if (given == 0) {
      // Read again at each link, in case an earlier strike has removed the source.
      source = Source();
      if (source == nullptr || !source->m_EntityData) break;
      thunder_otherhit = -(buff_data->Args[i] * static_cast<float>(source->m_EntityData->GetAttackBase()));
    }
    SendToHolder(e, thunder_otherhit);
    // A link the strike killed still carries its line and flash: its object
    // lives to the end of the frame.
    engine::GameObject* line = GameLogic::EffectGet("Effect/Attributes/ThunderLine");
    if (auto* beam = line != nullptr ? line->GetComponent<ThunderLineCtrl>() : nullptr) beam->UpdateEntity(previous, e);
    e->PlayEffect(3000007, e->position());
    // The next line starts from this link, so the beams form a chain and not a star round the
    // holder.
    previous = e;
  }
  if (n >= 1 && SoundManager::Instance != nullptr)
    SoundManager::Instance->PlayBattleSpecial(5000010, m_Entity->position());
}

void BuffAloneBase::Excute_ExtraDamage() {
  float damage = 0;
  EntityBase* source = Source();
  for (const std::string& s : buff_data->FirstEffects) {
    const TableTool::GoodsData::GoodData g = TableTool::GoodsData::GetGoodData(s);
    // A later entry replaces the damage of an earlier one; they do not add up.
    if (g.goodType == "SelfAttack%") {
      if (source != nullptr && source->m_EntityData)
        damage = static_cast<float>(g.value) / 10000.0f * static_cast<float>(source->m_EntityData->GetAttackBase());
    } else if (g.goodType == "SelfFixedDamage") {
      damage = static_cast<float>(g.value);
    }
  }
  const float v = getExtraDamage(damage, buff_data->Args);
  if (v != 0) SendToHolder(m_Entity, v);
}

// ---- Ticks ----------------------------------------------------------------------------------------

void BuffAloneBase::OnUpdate(float delta) {
  timer += engine::Time::deltaTime();
  if (timer <= checkFrequence) return;
  const float now = Now();
  if (now >= startTime && !isEnd) {
    // Hits come before the end test, so a firing due at the last check still happens. endTime is
    // read afterwards because a firing can move it, as a subclass does by setting it to 0.
    DealBuffHit();
    OnBuffUpdate(delta);
    if (!bForever && Now() >= endTime) isEnd = true;
  }
  timer = 0;
}

void BuffAloneBase::DealBuffHit() {
  // By index: a firing may retune the list of this buff.
  for (size_t i = 0; i < mEffects.size(); ++i) {
    if (Now() - mEffects[i].current_time < mEffects[i].updatetime) continue;
    ExcuteBuff(DealBuffData(mEffects[i]));
    // Moves on by one period and not to the current time, so late firings are made up one per
    // check. Period 1, last at 10, checked at 12.5: it fires and moves to 11, fires at the next
    // check and moves to 12, then waits for 13. The index is tested again because the firing may
    // have shortened the list.
    if (i < mEffects.size()) mEffects[i].current_time += mEffects[i].updatetime;
  }
}

void BuffAloneBase::ExcuteBuffByIdx(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= mEffects.size()) return;
  BuffData& d = mEffects[static_cast<size_t>(index)];
  // With a period of 2 at clock 10, current_time becomes 8.01 and the effect is due at 10.01. The
  // firing itself is left to DealBuffHit.
  d.current_time = Now() - d.updatetime + 0.01f;
}

// addBuffHurtCount raises the entries together, so the first one speaks for the list.
int32_t BuffAloneBase::getHurtCount() const { return mEffects.empty() ? 0 : mEffects.front().hurtCount; }

void BuffAloneBase::addBuffHurtCount() {
  for (BuffData& d : mEffects) d.hurtCount += 1;
}

void BuffAloneBase::SetBuffCheckFrequency(float seconds, std::string_view hittype) {
  for (BuffData& d : mEffects) {
    if (d.hittype != hittype) continue;
    // current_time is left as it is, so a shorter period can make the entry due at the next check.
    // Only the first entry of this type changes.
    d.updatetime = seconds;
    return;
  }
}

void BuffAloneBase::AddBuffCheckFrequency(float seconds, std::string_view hittype) {
  for (BuffData& d : mEffects) {
    if (d.hittype != hittype) continue;
    d.updatetime += seconds;
    return;
  }
}

// ---- Removal --------------------------------------------------------------------------------------

void BuffAloneBase::Remove() {
  EntityData* data = m_Entity != nullptr ? m_Entity->m_EntityData.get() : nullptr;
  // Private copies: negating them never reaches the parse cache.
  for (TableTool::GoodsData::GoodData& a : attrList) {
    // Undoes the layers in one step: a value of 10 laid twice becomes -20. Once respeatCount is 0,
    // a second call gives back 0.
    a.value = -(a.value * respeatCount);
    if (data != nullptr) data->ExcuteAttributes(a);
  }
  respeatCount = 0;
  if (bDizzyTrue && bCanDizzy && data != nullptr) data->UpdateDizzy(-1);
  // Only once: a second Remove finds nothing more to give back.
  bDizzyTrue = false;
  RemoveEffect();
  if (changeElement != EElementType::eNone && m_Entity != nullptr) {
    if (BodyMaskBase* body = m_Entity->m_Body.Get()) body->RemoveElement(changeElement);
  }
  changeElement = EElementType::eNone;
  // Comes last, so an override finds the attributes, the stun count, the look and the body element
  // already taken back.
  OnRemove();
}
