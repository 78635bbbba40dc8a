/*
 * Holds the buffs of one entity from the add command to their end. An add looks up the buff's
 * table row, whose OverType decides between one keyed buff per id in mBuffs and separate copies in
 * mOverBuffs. OnUpdate advances both and takes out the buffs that have ended, and OnRemove empties
 * both. Buff code can call back into this class while it runs, so a removed buff first leaves its
 * container and, while updating_ is above zero, stays allocated in retired_ until the outermost
 * call finishes.
 */
#include "skills/BuffCtrl.h"

#include <set>

#include "entities/EntityBase.h"
#include "framework/events/EventCenter.h"
#include "framework/util/ContentUseLog.h"
#include "platform/core/ResetRegistry.h"
#include "skills/SkillHelper.h"
#include "skills/messages/SkillMessages.h"
#include "tables/generated/Buff_alone.h"
#include "tables/generated/LocalModels.h"

ENGINE_REGISTER_CLASS_AS(EntityCtrlBase, BuffCtrl, "BuffCtrl");

namespace {

constexpr int32_t kKeepTime = 0;  // OverType: refresh the running buff
constexpr int32_t kIgnore = -1;   // OverType: keep the running buff as it is
constexpr int32_t kStack = 3;     // OverType: stack the attributes

bool IsKeyed(int32_t overType) { return overType == kIgnore || overType == kKeepTime || overType == kStack; }

const TableTool::Buff_alone* Row(int32_t buffId) {
  auto* model = TableTool::LocalModelManager::Instance().Buff_alone();
  return model != nullptr ? model->GetBeanById(buffId) : nullptr;
}

std::set<int32_t>& Reported() {
  static std::set<int32_t> ids;
  return ids;
}

const engine::ResetRegistry::Entry kBuffCtrlReset("skills.BuffCtrl", &BuffCtrl::ResetReports);

}  // namespace

BuffCtrl::BuffCtrl() = default;
BuffCtrl::~BuffCtrl() = default;

void BuffCtrl::ResetReports() { Reported().clear(); }

void BuffCtrl::Report(int32_t buffId, const std::string& message) {
  // Keyed by id alone: after one report, further messages about the same id are dropped until
  // ResetReports.
  if (!Reported().insert(buffId).second) return;
  SkillHelper::ReportBug("BuffCtrl", message);
}

const std::string& BuffCtrl::GetBuffAloneName(int32_t buffId) {
  // Map nodes stay put as the map grows, so references handed out earlier remain valid.
  static std::map<int32_t, std::string> buffNames;
  auto it = buffNames.find(buffId);
  if (it == buffNames.end()) it = buffNames.emplace(buffId, "BuffAlone" + std::to_string(buffId)).first;
  return it->second;
}

void BuffCtrl::OnStart(std::vector<EBattleAction>& actIds) {
  actIds.push_back(EBattleAction::EBattle_Action_Add_Buff);
  actIds.push_back(EBattleAction::EBattle_Action_Remove_Buff);
  SetUseUpdate();
}

void BuffCtrl::ExcuteCommend(EBattleAction id, const BattleCommandData& payload) {
  const auto* data = std::get_if<const BattleStruct::BuffStruct*>(&payload);
  if (data == nullptr || *data == nullptr) return;
  if (id == EBattleAction::EBattle_Action_Remove_Buff) {
    RemoveBuff(**data);
  } else if (id == EBattleAction::EBattle_Action_Add_Buff) {
    AddBuff(**data);
  }
}

// ---- Adding and making ---------------------------------------------------------------------

std::unique_ptr<BuffAloneBase> BuffCtrl::getBuff(const BattleStruct::BuffStruct& data,
                                                 const TableTool::Buff_alone& row) {
  const std::string& name = GetBuffAloneName(row.BuffID);
  const SkillObjectBase::Registry& registry = SkillObjectBase::Registry::Instance();
  std::unique_ptr<BuffAloneBase> buff;
  if (registry.Contains(name)) {
    std::unique_ptr<SkillObjectBase> made = registry.Create(name);
    // Ownership passes over only once the cast succeeds; otherwise `made` still frees the object.
    if (auto* b = dynamic_cast<BuffAloneBase*>(made.get())) {
      (void)made.release();
      buff.reset(b);
    } else {
      Report(row.BuffID, "Buff " + std::to_string(row.BuffID) + " dont have");
      return nullptr;
    }
  } else {
    buff = std::make_unique<BuffAloneBase>();
  }
  std::string bad;
  if (!BuffAloneBase::CheckRow(row, &bad)) {
    // Refused before anything takes hold: no attributes, look or hit.
    Report(row.BuffID,
           "Buff " + std::to_string(row.BuffID) + " has an effect string that does not parse: \"" + bad + "\"");
    return nullptr;
  }
  Zek::Util::ContentUseLog::Loaded(Zek::Util::ContentUseLog::Kind::Buff, row.BuffID);
  // Init runs before the buff is stored, so code it calls does not find this new buff under its
  // id.
  buff->Init(m_Entity, data, &row);
  return buff;
}

void BuffCtrl::AddBuff(const BattleStruct::BuffStruct& data) {
  // A buff's start or refresh may strike its own holder dead, which takes
  // every buff off it: those wait in the retired list until this add is done.
  ++updating_;
  AddBuffNow(data);
  // Only the outermost call frees the list: an add made inside OnUpdate takes the count from 1 to
  // 2 and back to 1, leaving the list to OnUpdate.
  if (--updating_ == 0) retired_.clear();
}

void BuffCtrl::AddBuffNow(const BattleStruct::BuffStruct& data) {
  const TableTool::Buff_alone* row = Row(data.buffId);
  if (row == nullptr) {
    Report(data.buffId, "Buff " + std::to_string(data.buffId) + " has no row");
    return;
  }
  const int32_t key = row->BuffID;
  // Each add of an unkeyed type makes its own buff: three adds with OverType 1 give three entries.
  // GetBuff and RemoveBuff do not see them; they leave through OnUpdate or OnRemove.
  if (!IsKeyed(row->OverType)) {
    if (std::unique_ptr<BuffAloneBase> buff = getBuff(data, *row)) mOverBuffs.push_back(std::move(buff));
    return;
  }
  auto it = mBuffs.find(key);
  if (it != mBuffs.end()) {
    // With kIgnore neither branch applies, so the running buff keeps its time and attributes.
    if (row->OverType == kKeepTime) {
      it->second->ResetBuffTime(false);
    } else if (row->OverType == kStack) {
      it->second->ExcuteAttributesRepset();
      it->second->ResetBuffTime(false);
    }
  } else if (std::unique_ptr<BuffAloneBase> buff = getBuff(data, *row)) {
    // The start may have added or removed this id on the same entity.
    auto again = mBuffs.find(key);
    if (again != mBuffs.end()) Retire(std::move(again->second));
    mBuffs[key] = std::move(buff);
  }
  // Counts every add of a refreshing buff, the first included: two adds make two calls. The fresh
  // lookup covers a buff that getBuff refused.
  if (row->OverType == kKeepTime) {
    auto held = mBuffs.find(key);
    if (held != mBuffs.end()) held->second->addBuffHurtCount();
  }
}

// ---- Removing --------------------------------------------------------------------------------

void BuffCtrl::RemoveBuff(const BattleStruct::BuffStruct& data) {
  const TableTool::Buff_alone* row = Row(data.buffId);
  if (row == nullptr) {
    Report(data.buffId, "Buff " + std::to_string(data.buffId) + " has no row");
    return;
  }
  RemoveBuff(row->BuffID);
}

void BuffCtrl::RemoveBuff(int32_t buffId) {
  auto it = mBuffs.find(buffId);
  if (it == mBuffs.end()) return;
  // Out of the map before Remove runs, so a nested removal of the same id finds nothing and
  // returns. Listeners to the message below likewise no longer find this buff.
  std::unique_ptr<BuffAloneBase> buff = std::move(it->second);
  mBuffs.erase(it);
  buff->Remove();
  Retire(std::move(buff));
  GameEvents::Msgs::MsgOnRemoveBuff message;
  message.entity = m_Entity;
  message.buffId = buffId;
  GameEvents::EventCenter::Dispatch(message);
}

void BuffCtrl::Retire(std::unique_ptr<BuffAloneBase> buff) {
  // With no guarded call in progress, the buff is destroyed as this function returns.
  if (updating_ > 0) retired_.push_back(std::move(buff));
}

// ---- Queries ---------------------------------------------------------------------------------

BuffAloneBase* BuffCtrl::GetBuff(int32_t buffId) const {
  auto it = mBuffs.find(buffId);
  return it != mBuffs.end() ? it->second.get() : nullptr;
}

bool BuffCtrl::CheckBuffByID(int32_t buffId) const { return mBuffs.count(buffId) != 0; }

int32_t BuffCtrl::checkBuffHurtCount(int32_t buffId) const {
  const BuffAloneBase* buff = GetBuff(buffId);
  return buff != nullptr ? buff->getHurtCount() : 0;
}

// ---- The frame ---------------------------------------------------------------------------------

void BuffCtrl::OnUpdate(float delta) {
  ++updating_;
  removeList.clear();
  buffCache.clear();
  // The keys are copied because an update may add or remove buffs, which would invalidate an
  // iterator over the map. A new id added meanwhile waits for the next frame.
  for (const auto& [id, buff] : mBuffs) buffCache.push_back(id);
  for (int32_t key : buffCache) {
    mBuffsID = key;
    auto it = mBuffs.find(key);
    if (it == mBuffs.end()) continue;
    BuffAloneBase* buff = it->second.get();
    Zek::Util::ContentUseLog::Acted(Zek::Util::ContentUseLog::Kind::Buff, key);
    buff->OnUpdate(delta);
    // The update may have replaced or removed the buff under this key.
    it = mBuffs.find(key);
    // Comparing addresses is reliable here: a buff removed during the update is still held in
    // retired_, so its replacement cannot occupy the same memory.
    if (it != mBuffs.end() && it->second.get() == buff && buff->IsEnd()) removeList.push_back(key);
  }
  const std::vector<int32_t> ended = removeList;
  for (int32_t id : ended) RemoveBuff(id);
  // Walks backwards so that erasing entry i leaves the lower indices unchanged, and copies
  // appended during the pass wait for the next frame. An update may also shrink the list, hence
  // the bounds checks before each access.
  for (size_t i = mOverBuffs.size(); i-- > 0;) {
    if (i >= mOverBuffs.size()) continue;
    BuffAloneBase* buff = mOverBuffs[i].get();
    Zek::Util::ContentUseLog::Acted(Zek::Util::ContentUseLog::Kind::Buff, buff->_BuffID);
    buff->OnUpdate(delta);
    if (mOverBuffs.empty()) break;
    if (i >= mOverBuffs.size() || mOverBuffs[i].get() != buff || !buff->IsEnd()) continue;
    std::unique_ptr<BuffAloneBase> done = std::move(mOverBuffs[i]);
    mOverBuffs.erase(mOverBuffs.begin() + static_cast<std::ptrdiff_t>(i));
    done->Remove();
    Retire(std::move(done));
  }
  if (--updating_ == 0) retired_.clear();
}

void BuffCtrl::OnRemove() {
  ++updating_;
  // Moved to a local first, so that a Remove which calls back into RemoveBuff cannot disturb this
  // loop or remove the same buff twice.
  std::map<int32_t, std::unique_ptr<BuffAloneBase>> keyed = std::move(mBuffs);
  mBuffs.clear();
  for (auto& [id, buff] : keyed) buff->Remove();
  std::vector<std::unique_ptr<BuffAloneBase>> over = std::move(mOverBuffs);
  mOverBuffs.clear();
  for (auto& buff : over) buff->Remove();
  for (auto& [id, buff] : keyed) Retire(std::move(buff));
  for (auto& buff : over) Retire(std::move(buff));
  if (--updating_ == 0) retired_.clear();
}
