/*
 * Keeps one damage record at a time and turns it into display lines. InitTrack must come first:
 * until it has made a record, hits are dropped and the display list is empty. Hits then add to the
 * record's totals, and GetDisplayInfo formats a sorted copy of them on request, which GetDotInfo
 * joins into one text. Pet damage goes to its own totals and enters neither the displayed total
 * nor the shares.
 */
#include "battle/DamageTrackerMgr.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "framework/driver/Updater.h"

namespace {
// "0.##": at most two decimals, rounded half away from zero, no trailing zeros.
std::string ShareText(double percent) {
  const double rounded = std::round(percent * 100.0) / 100.0;
  std::string text = fmt::format("{:.2f}", rounded);
  while (!text.empty() && text.back() == '0') text.pop_back();
  // The zeros stop at the point, so whole numbers keep theirs: "100.00" becomes "100." and then
  // "100", while "12.50" ends as "12.5".
  if (!text.empty() && text.back() == '.') text.pop_back();
  // A tiny negative share such as -0.001 rounds to "-0.00" and is stripped to "-0".
  return text == "-0" ? "0" : text;
}
}  // namespace

DamageTrackerMgr::DamageTrackerMgr() : clock([] { return Zek::Util::Updater::unscaleAliveTime(); }) {}

void DamageTrackerMgr::Clear() {
  curDamageTrackerData.reset();
  damageName.clear();
  isInit = false;
  displayList.clear();
  // Both clocks are public and replaceable, so a reset has to restore the defaults too.
  now = [] { return std::time(nullptr); };
  clock = [] { return Zek::Util::Updater::unscaleAliveTime(); };
}

void DamageTrackerMgr::InitTrack(int32_t chapter) {
  if (!isEnable) return;
  isInit = true;
  const std::time_t t = now();
  std::tm local{};
  localtime_r(&t, &local);
  DamageTrackerData data;
  // tm_year counts from 1900 and tm_mon from 0, hence the two offsets.
  data.id = fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02} -ch{}", local.tm_year + 1900, local.tm_mon + 1,
                        local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, chapter);
  curDamageTrackerData = std::move(data);
}

void DamageTrackerMgr::RecordDamage(const std::string& source, int64_t damage) {
  if (!isEnable || !isInit || !curDamageTrackerData) return;
  DamageTrackerData::Add(curDamageTrackerData->damageDict, source, damage);
}

void DamageTrackerMgr::RecordPlaneDamage(const std::string& source, int64_t damage) {
  if (!isEnable || !isInit || !curDamageTrackerData) return;
  DamageTrackerData::Add(curDamageTrackerData->planeDamageDict, source, damage);
}

void DamageTrackerMgr::SaveRecord() {
  if (!isEnable || !curDamageTrackerData) return;
  curDamageTrackerData->duration = clock();
}

const std::vector<std::string>& DamageTrackerMgr::GetDisplayInfo() {
  displayList.clear();
  if (!curDamageTrackerData) return displayList;
  // Sorting a copy leaves the record in first-hit order, which the stable sort relies on for ties.
  DamageTrackerData::Totals sorted = curDamageTrackerData->damageDict;
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  int64_t total = 0;
  for (const auto& [name, value] : sorted) total += value;
  const float seconds = clock();
  // Divides by the clock at the time of the call, not by the saved duration: 300 damage at 8
  // seconds gives "37.50". A clock at zero gives 0.
  const double dps = seconds > 0 ? static_cast<double>(total) / seconds : 0.0;
  displayList.push_back(std::to_string(total));
  displayList.push_back(fmt::format("{:.2f}", dps));
  for (const auto& [name, value] : sorted) {
    // A run whose hits all dealt 0 has no shares to give.
    const double share = total != 0 ? static_cast<double>(value) / static_cast<double>(total) * 100.0 : 0.0;
    displayList.push_back(fmt::format("{}  {}({}%)", name, value, ShareText(share)));
  }
  // The caller gets a reference to the member list, which the next call or Clear overwrites.
  return displayList;
}

std::string DamageTrackerMgr::GetDotInfo() {
  const auto& lines = GetDisplayInfo();
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) text += '#';
    text += lines[i];
  }
  return text;
}
