/*
 * Answers design questions from the curve, level and beat tables. GetCurve builds a curve with
 * BuildCurve on first request and keeps it in one map shared by the whole program until Reset; the
 * other queries look up their rows afresh on each call. GetLevelUpCount walks the levels through
 * GetExp, and GetBeat interpolates between two neighbouring rows.
 */
#include "tables/queries/CurveQueries.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "framework/links/SdkManager.h"
#include "framework/util/Utils.h"
#include "tables/generated/Beat_beatModel.h"
#include "tables/generated/Character_LevelModel.h"
#include "tables/generated/Curve_curveModel.h"
#include "tables/generated/LocalModelManager.h"

namespace TableTool {

namespace {

std::map<int32_t, std::unique_ptr<engine::AnimationCurve>>& Curves() {
  static std::map<int32_t, std::unique_ptr<engine::AnimationCurve>> curves;
  return curves;
}

// from_chars ignores the locale, so the decimal point is "." on every system; text it cannot read
// leaves 0.
float ReadFloat(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  float value = 0.0f;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string FloatText(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

}  // namespace

engine::AnimationCurve CurveQueries::BuildCurve(const std::vector<std::string>& values) {
  engine::AnimationCurve curve;
  for (const std::string& text : values) {
    // Fields left out stay 0: "0.5,1" gives time 0.5, value 1 and flat tangents. A fifth field is
    // ignored.
    float parts[4] = {0, 0, 0, 0};
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
      const size_t comma = text.find(',', start);
      parts[i] = ReadFloat(
          std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos : comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    curve.AddKey(engine::Keyframe(parts[0], parts[1], parts[2], parts[3]));
  }
  return curve;
}

const engine::AnimationCurve& CurveQueries::GetCurve(int32_t id) {
  auto& curves = Curves();
  auto it = curves.find(id);
  if (it != curves.end()) return *it->second;
  const Curve_curve* row = LocalModelManager::Instance().Curve_curve()->GetBeanById(id);
  if (row == nullptr)
    Zek::link::SdkManager::Bugly_Report("Curve_curveModel", "GetCurve " + std::to_string(id) + " is not in the table");
  auto curve =
      std::make_unique<engine::AnimationCurve>(row != nullptr ? BuildCurve(row->Values) : engine::AnimationCurve());
  // An id without a row is kept as an empty curve too, so later calls return at the lookup and
  // report nothing. References handed out stay valid as the map grows, but not past Reset.
  return *curves.emplace(id, std::move(curve)).first->second;
}

int64_t CurveQueries::GetExp(int32_t level) {
  const Character_Level* row = LocalModelManager::Instance().Character_Level()->GetBeanById(level);
  return row != nullptr ? row->Exp : 1;
}

int32_t CurveQueries::GetMaxLevel() {
  // The row count equals the highest level only while the levels run from 1 without gaps.
  return static_cast<int32_t>(LocalModelManager::Instance().Character_Level()->GetAllBeans().size());
}

int32_t CurveQueries::GetLevelUpCount(int32_t level, int64_t exp, int64_t gained) {
  int64_t total = exp + gained;
  int32_t count = 0;
  // With needs of 100, 150 and 200, exp 80 and gained 200 make 280: 100 and 150 are paid, 30 is
  // left, and the count is 2. Each turn takes a need above 0 from the total, so the loop ends.
  for (;;) {
    const int64_t need = GetExp(level + count);
    if (need <= 0) {
      Zek::link::SdkManager::Bugly_Report("Character_LevelModel",
                                          "level " + std::to_string(level + count) + " needs no experience");
      return count;
    }
    if (total < need) return count;
    total -= need;
    ++count;
  }
}

std::string CurveQueries::GetBeat(int32_t score) {
  const Beat_beatModel* model = LocalModelManager::Instance().Beat_beat();
  const int32_t last = static_cast<int32_t>(model->GetBeanKeyList().size()) - 1;
  // The first row whose score is at least the score, by binary search.
  const Beat_beat* found = nullptr;
  bool missing = last < 0;
  int32_t low = 0, high = last;
  while (!missing && low <= high) {
    const int32_t mid = (low + high) / 2;
    // mid serves as a row ID, so the IDs must run from 0 to last without gaps, and Score must not
    // fall as the ID rises. A gap met here leads to the fallback below.
    const Beat_beat* row = model->GetBeanById(mid);
    if (row == nullptr) {
      missing = true;
      break;
    }
    if (row->Score >= score) {
      found = row;
      high = mid - 1;
    } else {
      low = mid + 1;
    }
  }
  if (!missing && found == nullptr) found = model->GetBeanById(last);
  // Without usable rows the score itself becomes the percentage, held to 0..100: 250 gives "100%".
  if (found == nullptr) return FloatText(static_cast<float>(std::clamp(score, 0, 100))) + "%";
  if (found->ID == 0) return "0.1%";
  const Beat_beat* previous = model->GetBeanById(found->ID - 1);
  if (previous == nullptr || found->Score == previous->Score) return FloatText(found->Rate * 100.0f) + "%";
  // Between score 100 at rate 0.5 and score 200 at rate 0.75, a score of 150 lies halfway: 0.5 +
  // 0.25 * 0.5 = 0.625, so 62.5. Equal scores returned above, which keeps the divisor from being
  // 0.
  const float rate =
      (previous->Rate + (found->Rate - previous->Rate) * (static_cast<float>(score - previous->Score) /
                                                          static_cast<float>(found->Score - previous->Score))) *
      100.0f;
  return FloatText(Zek::Util::Utils::GetFloat2(rate)) + "%";
}

void CurveQueries::Reset() { Curves().clear(); }

}  // namespace TableTool
