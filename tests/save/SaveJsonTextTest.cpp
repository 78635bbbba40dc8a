// The save parts' JSON text written straight from their fields: the same
// text as the JSON tree's compact dump for texts (broken UTF-8 included) and
// integers, fractions that read back to the same value, and whole parts
// that read back to the same object, keys in the same order.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "save/SaveFiles.h"
#include "save/SaveJsonText.h"
#include "save/equip/EquipData.h"
#include "save/equip/EquipOne.h"
#include "save/snapshot/BattleInBase.h"

namespace {

std::string TreeText(const nlohmann::ordered_json& value) { return SaveFiles::SerializeObject(value); }

TEST(SaveJsonTextTest, TextsAreEscapedAndBrokenUtf8ReplacedAsTheTreeDumpDoes) {
  const std::string cases[] = {
      "",
      "plain words",
      "quote \" backslash \\ slash /",
      "\b\f\n\r\t",
      std::string("\x01\x1f\x7f", 3),
      std::string("nul \0 inside", 12),
      "\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",  // two, three and four bytes
      "\x80",                                    // a lone continuation byte
      "\xC0\xAF",                                // an overlong slash
      "\xE0\x80\x80",                            // an overlong three-byte form
      "\xED\xA0\x80",                            // a surrogate
      "\xF4\x90\x80\x80",                        // past the last code point
      "tail \xE2\x82",                           // cut off at the end
      "\xE2\x41 after",                          // broken by a plain letter
      "\xFF\xFE",
      "\xF0\x9F\x98",  // a four-byte form missing its last byte
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(testing::PrintToString(text));
    std::string out;
    savejson::AppendString(out, text);
    EXPECT_EQ(out, TreeText(nlohmann::ordered_json(text)));
  }
}

TEST(SaveJsonTextTest, NumbersReadBackToTheSameValueAndKind) {
  for (int64_t n : {int64_t{0}, int64_t{-1}, int64_t{42}, std::numeric_limits<int64_t>::min(),
                    std::numeric_limits<int64_t>::max()}) {
    std::string out;
    savejson::AppendValue(out, n);
    EXPECT_EQ(out, TreeText(n));
  }
  std::string big;
  savejson::AppendValue(big, std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(big, TreeText(std::numeric_limits<uint64_t>::max()));
  const float fractions[] = {0.0f, -0.0f, 1.0f, 0.1f, 2.5f, 123456.789f, 1e20f, 1.5e-5f, -3.25f, 16777216.0f};
  for (float f : fractions) {
    SCOPED_TRACE(f);
    std::string out;
    savejson::AppendValue(out, f);
    const auto read = nlohmann::json::parse(out);
    ASSERT_TRUE(read.is_number_float()) << out;
    EXPECT_EQ(read.get<double>(), static_cast<double>(f));
    EXPECT_EQ(std::signbit(read.get<double>()), std::signbit(f));
  }
  for (double odd : {std::nan(""), std::numeric_limits<double>::infinity()}) {
    std::string out;
    savejson::AppendValue(out, odd);
    EXPECT_EQ(out, TreeText(odd));  // null
  }
}

// Both writers over the same part; the text must read back as the tree.
template <class Part>
void ExpectSameObject(const Part& part) {
  nlohmann::ordered_json tree = nlohmann::ordered_json::object();
  part.ToJson(tree);
  std::string text = "kept storage";
  text.clear();
  savejson::AppendValue(text, part);
  EXPECT_EQ(nlohmann::ordered_json::parse(text), nlohmann::ordered_json::parse(TreeText(tree)));
}

TEST(SaveJsonTextTest, AFilledRunSnapshotReadsBackAsTheTreeWritesIt) {
  LocalSaveParts::BattleInBase empty;
  ExpectSameObject(empty);

  LocalSaveParts::BattleInBase run;
  run.bHaveBattle = true;
  run.serveruserid = 18446744073709551000ull;
  run.heroLevel = 7;
  run.heroExp = 12.75f;
  run.gold = 652.5f;
  run.hp = int64_t{1} << 40;
  run.TmxID = std::string("Lv_01_N11 \xE2\x82");
  run.skillids = {1001, 1002};
  run.levelupskills = std::vector<int32_t>{3, 1, 2};
  run.firstshopbuy = std::vector<bool>{true, false};
  run.dic_Task = {{5, 1}, {-2, 9}};
  run.var_entityList = {{"3001", "a \"b\""}, {}};
  run.survivorExpDict = {{1, 100}};
  LocalSaveParts::EquipOne item;
  item.UniqueID = "u-1";
  item.EquipID = 141010;
  item.Level = 3;
  run.equips = {item, LocalSaveParts::EquipOne{}};
  LocalSaveParts::SkillDataOne skill;
  skill.SkillId = 1016;
  skill.intValues = {1, 2};
  skill.floatValues = {0.5f};
  skill.boolValues = {true};
  run.skilldataList = {skill};
  ExpectSameObject(run);
}

TEST(SaveJsonTextTest, TheBagReadsBackAsTheTreeWritesIt) {
  LocalSaveParts::EquipData bag;
  LocalSaveParts::EquipOne a;
  a.UniqueID = "first";
  a.EquipID = 141010;
  a.WearIndex = 0;
  LocalSaveParts::EquipOne b;
  b.UniqueID = "";  // stored as null
  b.EquipID = 30101;
  b.Count = 12;
  bag.list = {a, b};
  ExpectSameObject(bag);
}

}  // namespace
