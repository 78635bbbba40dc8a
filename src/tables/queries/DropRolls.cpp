/*
 * Turns drop rows into reward lines by random draws. GetDropList asks Parsed for the row's groups,
 * which are built from the text cells once and then kept. A type 1 row draws a chance for each
 * group and, if that passes, an entry and its count; a type 2 row gives all its entries and draws
 * only counts. Adding, removing or moving a draw shifts the later results of the shared generator.
 * The static helpers work on finished lists and draw nothing.
 */
#include "tables/queries/DropRolls.h"

#include <cmath>
#include <string>

#include "framework/links/GameLogic.h"
#include "framework/links/SdkManager.h"
#include "tables/generated/LocalModelManager.h"

namespace TableTool {

namespace {

// A Prob cell: a decimal integer, or one with a trailing "%" dropped.
int32_t ReadChance(const std::string& cell) {
  // ReadPart gives 0 both for "0" and for text it cannot read, so the cell is compared with "0" to
  // tell them apart. "25%" fails as a whole, then reads as 25 without its last character.
  const int32_t whole = DropText::ReadPart(cell);
  if (whole != 0 || cell == "0") return whole;
  if (cell.find('%') != std::string::npos && !cell.empty()) return DropText::ReadPart(cell.substr(0, cell.size() - 1));
  return 0;
}

DropRolls::DropRandOne MakeGroup(int32_t chance, const std::vector<std::string>& cells) {
  DropRolls::DropRandOne group;
  group.RandomPercent = chance;
  for (const std::string& cell : cells) {
    group.list.push_back(DropText::GetDropOne(cell));
    // The sum must match the entries in the list, because GetDropList draws below it and walks the
    // same weights.
    group.weight += group.list.back().weight;
  }
  return group;
}

}  // namespace

DropRolls& DropRolls::Instance() {
  static DropRolls rolls(LocalModelManager::Instance().Drop_Drop());
  return rolls;
}

DropRolls::DropRolls(const Drop_DropModel* model) : model_(model) {}

const DropRolls::DropOneIDData* DropRolls::Parsed(int32_t dropId) {
  // A kept row is not read again, so later changes to the table row do not show. The pointer stays
  // valid as more rows are parsed, since map nodes do not move.
  if (auto it = list.find(dropId); it != list.end()) return &it->second;
  const Drop_Drop* row = model_ != nullptr ? model_->GetBeanById(dropId) : nullptr;
  if (row == nullptr) return nullptr;
  DropOneIDData data;
  data.dropType = row->DropType;
  if (row->DropType == 2) {
    data.mFixedData = MakeGroup(0, row->Fixed);
  } else if (row->DropType == 1) {
    const std::vector<std::string>* columns[] = {&row->Rand1, &row->Rand2, &row->Rand3, &row->Rand4, &row->Rand5};
    // Prob sets the number of groups, up to the five Rand columns; a Rand column without a Prob
    // cell is left out.
    const size_t n = std::min<size_t>(row->Prob.size(), 5);
    for (size_t i = 0; i < n; ++i) data.list.push_back(MakeGroup(ReadChance(row->Prob[i]), *columns[i]));
  }
  // A row of another type is kept as well, with no groups, so each roll of it reaches the report
  // in GetDropList.
  return &list.emplace(dropId, std::move(data)).first->second;
}

float DropRolls::GetGoldDropPercent() {
  // The run's room sequencer is not part of this layer yet: no run is under
  // way, so the multiplier is 1 and the cached room is kept.
  goldDropPercent = 1.0f;
  return goldDropPercent;
}

int32_t DropRolls::RandomCount(const DropSaveOneData& entry) {
  if (entry.type == PropType::eCurrency && entry.id == 2001) {
    const float m = GetGoldDropPercent();
    // Both ends are scaled and cut toward zero before the draw: a multiplier of 1.5 would turn
    // 3..5 into 4..7. The + 1 is there because the draw leaves out its upper bound.
    const auto low = static_cast<int32_t>(std::trunc(m * static_cast<float>(entry.min)));
    const auto high = static_cast<int32_t>(std::trunc(m * static_cast<float>(entry.max)));
    return Zek::link::GameLogic::Random(low, high + 1);
  }
  return Zek::link::GameLogic::Random(entry.min, entry.max + 1);
}

int32_t DropRolls::Count(const DropSaveOneData& entry) {
  return entry.min == entry.max ? entry.min : RandomCount(entry);
}

std::vector<DropRolls::DropData> DropRolls::GetDropList(int32_t dropId) {
  std::vector<DropData> lines;
  const DropOneIDData* data = Parsed(dropId);
  if (data == nullptr) {
    Zek::link::SdkManager::Bugly_Report("Drop_DropModel_Extra",
                                        "GetDropList DropID:" + std::to_string(dropId) + " is not in the table!");
    return lines;
  }
  auto line = [&](const DropSaveOneData& entry) {
    DropData d;
    d.type = entry.type;
    d.id = entry.id;
    // RandomCount draws even when min equals max, unlike Count, so each line uses up one number of
    // the generator. Using Count here would shift the draws after it.
    d.count = RandomCount(entry);
    lines.push_back(std::move(d));
  };
  if (data->dropType == 2) {
    for (const auto& entry : data->mFixedData.list) line(entry);
  } else if (data->dropType == 1) {
    for (const auto& group : data->list) {
      // A chance of 2500 passes on draws 0 to 2499, a quarter of them; 0 never passes and 10000
      // always does.
      if (Zek::link::GameLogic::Random(0, 10000) >= group.RandomPercent) continue;
      // With weights 10, 30 and 60 the draw is 0 to 99. A draw of 35 is not below 10, becomes 25,
      // and is below 30, so the second entry drops.
      int32_t w = Zek::link::GameLogic::Random(0, group.weight);
      for (const auto& entry : group.list) {
        if (w < entry.weight) {
          line(entry);
          break;
        }
        w -= entry.weight;
      }
    }
  } else {
    Zek::link::SdkManager::Bugly_Report("Drop_DropModel_Extra", "DropOneIDData.GetRandomDrop DropType:" +
                                                                    std::to_string(data->dropType) + " is invalid!");
  }
  return lines;
}

DropRolls::DropData DropRolls::GetDropData(std::string_view text) {
  const DropSaveOneData entry = DropText::GetDropOne(text);
  DropData d;
  d.type = entry.type;
  d.id = entry.id;
  // min is the whole count of a three-part text; for a five-part text this takes the lower bound,
  // without a draw.
  d.count = entry.min;
  return d;
}

std::vector<DropRolls::DropData> DropRolls::GetDropDatas(const std::vector<std::string>& texts) {
  std::vector<DropData> lines;
  for (const auto& text : texts) lines.push_back(GetDropData(text));
  return lines;
}

std::vector<DropRolls::DropData*> DropRolls::GetDropEquips(std::vector<DropData>* lines) {
  std::vector<DropData*> equips;
  if (lines == nullptr) return equips;
  for (DropData& line : *lines) {
    // The pointers go into the caller's vector, so they hold only until it grows, shrinks or is
    // reordered.
    if (line.type == PropType::eEquip) equips.push_back(&line);
  }
  return equips;
}

int64_t DropRolls::Sum(const std::vector<DropData>* lines, int32_t currencyId) {
  int64_t sum = 0;
  if (lines == nullptr) return 0;
  for (const auto& d : *lines) {
    if (d.type == PropType::eCurrency && d.id == currencyId) sum += d.count;
  }
  return sum;
}

void DropRolls::GetDiamondBox_ExcuteHave(std::vector<DropData>& lines, const std::vector<DropData>& gifts) {
  for (const auto& gift : gifts) {
    bool merged = false;
    for (auto& d : lines) {
      // Gifts appended earlier in this call are searched too, so two equal gifts without a match
      // end as one line with both counts.
      if (d.type == gift.type && d.id == gift.id) {
        d.count += gift.count;
        merged = true;
        break;
      }
    }
    if (!merged) lines.push_back(gift);
  }
}

}  // namespace TableTool
