/*
 * Binds an achievement's condition to its saved record and gives the concrete conditions their
 * shared tools. Init copies the type and arguments from the table row and then lets the subclass
 * read them through CheckCount and ArgInt. Progress is not held here: reads and additions go to
 * the save by id. Bad table data is reported under the class name and reading goes on.
 */
#include "battle/AchieveConditionBase.h"

#include <charconv>

#include "battle/HoldManager.h"
#include "framework/data/LanguageManager.h"
#include "framework/links/SdkManager.h"
#include "framework/util/Utils.h"
#include "save/parts/SaveDataParts.h"

void AchieveConditionBase::Init(const LocalSave::AchieveDataOne& record) {
  _id = record.achieveid;
  if (const TableTool::Achieve_Achieve* row = record.mData()) {
    mArgs = row->CondTypeArgs;
    condType_ = row->CondType;
  }
  // Runs even when the record has no row; the subclass then finds the arguments it was made with,
  // an empty list on a new object.
  OnInit();
}

int32_t AchieveConditionBase::GetMax() const { return LocalSave::Instance().Achieve_Get(_id).maxcount(); }
int32_t AchieveConditionBase::GetCurrent() const { return LocalSave::Instance().Achieve_Get(_id).currentcount; }

void AchieveConditionBase::AddProgress(int32_t count) const { LocalSave::Instance().Achieve_AddProgress(_id, count); }

std::string AchieveConditionBase::ConditionKey() const {
  return Zek::Util::Utils::FormatString("成就_条件{0}", condType_);
}

int32_t AchieveConditionBase::ArgInt(size_t index, bool report) const {
  int32_t value = 0;
  const bool present = index < mArgs.size();
  bool ok = present;
  if (ok) {
    const std::string& text = mArgs[index];
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "12" gives 12, while "12x", "+5" and an empty text fail.
    ok = error == std::errc{} && at == end && !text.empty();
    // A partial parse such as "12x" has already stored 12, so it is cleared.
    if (!ok) value = 0;
  }
  // A missing argument was told by the count report already.
  if (!ok && report && (present || !countReported_)) Report("Args[" + std::to_string(index) + "] is not a int type");
  return value;
}

void AchieveConditionBase::CheckCount(size_t expected) {
  if (mArgs.size() == expected) return;
  // Silences ArgInt's report of missing arguments only if this check runs first.
  countReported_ = true;
  Report("Args.Length:" + std::to_string(mArgs.size()) + " != " + std::to_string(expected) + "   !!!");
}

void AchieveConditionBase::Report(const std::string& message) const {
  Zek::link::SdkManager::Bugly_Report(ClassName(), message, "");
}

std::string AchieveConditionBase::Text(const std::string& key, const std::vector<std::string>& args) {
  return HoldManager::Language().GetLanguageByTID(key, args);
}

std::string AchieveConditionBase::MonsterName(int32_t entityid) {
  return Text(Zek::Util::Utils::FormatString("monstername{0}", entityid));
}

namespace {
// The class census counts the achievement conditions made by name.
[[maybe_unused]] const bool kAchieveConditionClassCensus =
    (AchieveConditionBase::Registry::Instance().CountIn("achieve_condition"), true);
}  // namespace
