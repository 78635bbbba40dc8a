// Weapon rows of the flight, timing and hero-skill bullets:
// "id,SpecialAttribute,ModelID,...,AttackEndString" as AttacksFixture's rows.
#pragma once

#include <string>
#include <vector>

namespace attackstest {

// Builds the rows as text, joining each listed id to a shared tail or to one written in place.
// Rows come out grouped by tail, not sorted by id, and an id listed twice would give two rows.
inline std::vector<std::string> FlightRows() {
  std::vector<std::string> rows;
  // Adds the comma after the id, so a tail must not begin with one for it: 1029 with ten starts
  // 1029,0,,1,1,10,10,5.
  auto row = [&rows](int id, const std::string& rest) { rows.push_back(std::to_string(id) + "," + rest); };
  // Each tail holds the 17 fields after the id; its closing commas count, since they leave the
  // last two fields empty.
  const std::string slow = "0,,1,1,10,50,2,0,0,0,0,0,,1,0,,";
  const std::string still = "1,,1,1,10,50,0,0,0,5000,0,0,,1,0,,";
  const std::string lob = "0,,1,1,10,50,4,2,0,0,0,0,,1,0,,";
  const std::string ten = "0,,1,1,10,10,5,0,0,0,0,0,,1,0,,";
  for (int id : {1019, 1022, 1034, 1160, 1164, 1165, 1167, 1170, 1172, 5016, 5017, 5026, 5063,
                 5035, 5036, 5037, 5043, 5057, 5102, 5046, 5047, 5049, 5071, 5082, 5040, 5051,
                 5065, 5092, 5107, 5337, 5415, 3005, 1014, 1015, 1044, 1082, 1091, 1112, 5416})
    row(id, slow);
  for (int id : {1083, 1031, 1042, 1069, 1161, 5034, 5064, 5096, 5106, 5306,
                 5307, 5316, 5317, 5338, 5323, 5324, 5326, 5331, 5342, 5349})
    row(id, still);
  for (int id : {1046, 1118, 1119, 5060}) row(id, lob);
  for (int id : {1029, 5050, 5062}) row(id, ten);
  row(1076, "0,,1,1,10,50,1,0,0,0,0,0,,1,0,,");
  // Equal to slow today but spelled out, so an edit to slow does not reach 5039.
  row(5039, "0,,1,1,10,50,2,0,0,0,0,0,,1,0,,");
  row(5091, "0,,1,1,10,15,10,0,0,0,0,0,,1,0,,");
  row(5056, still);
  return rows;
}

}  // namespace attackstest
