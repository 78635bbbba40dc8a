/*
 * Puts the engine, the event center and the tables into a known state before a skill test, and
 * gives the tests short helpers to act on that state and read it back. The tables are CSV text
 * built in memory, served by the first SetUp and reinstalled by later ones. SetUp has to run
 * before the helpers, because it creates the run object whose registry Make uses. Make attaches a
 * recorder to its entity, and the recorder writes buff hits into the fixture's list, which HitsOn
 * filters. Bug reports collect in a second list, which Reports searches. Tests move time forward
 * through Steps and StepSeconds.
 */
#include "SkillsFixture.h"

#include <algorithm>
#include <cmath>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityCreator.h"
#include "entities/EntityCtrlBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entities/HitStruct.h"
#include "framework/data/SoundManager.h"
#include "framework/driver/Updater.h"
#include "framework/events/EventCenter.h"
#include "framework/links/GameLogic.h"
#include "framework/links/SdkManagerLink.h"
#include "framework/visual/BeamLine.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Resources.h"
#include "skills/BuffCtrl.h"
#include "skills/SkillBase.h"
#include "support/LiveObjects.h"
#include "support/TestStageTables.h"
#include "tables/TableReport.h"
#include "tables/queries/CompiledTables.h"

namespace skilltest {

namespace {

// The lambda runs once, while the program's static objects are initialised, so the body component
// is known by name before a test creates an entity. SetUp does not repeat the registration after
// its engine reset. The value itself carries no information; SetUp names the constant so that it
// counts as used.
const bool kSkillsFixtureRegistered = [] {
  engine::ComponentTypes::Register<SkillsTestBody>("SkillsTestBody");
  return true;
}();

// Buff rows: BuffID,Notes,FxId,OverType,BuffType,DizzyChance,Attribute,
// FirstEffects,Effects,Attributes,Args,ArgsContent,Time,Delay_time.
std::string BuffRows() {
  // Adjacent string literals join into one CSV text, so every row needs its own "\n" and exactly
  // 13 commas for the 14 columns; a missing one shifts or merges rows. Lists inside a field are
  // separated by ";". Row 101 reads as FxId 0, OverType 0, BuffType 0, DizzyChance 0, empty
  // Attribute and FirstEffects, Effects "FixedDamage - 500/30", three empty fields, Time 3000 and
  // Delay_time 0. Time is in milliseconds: the tests treat the 3000 of row 102 as three seconds.
  std::string s =
      "BuffID,Notes,FxId,OverType,BuffType,DizzyChance,Attribute,FirstEffects,Effects,Attributes,Args,ArgsContent,"
      "Time,Delay_time\n"
      // The runner's stacking rules.
      "100,ignore,0,-1,0,0,,,,,,,3000,0\n"
      "101,refresh,0,0,0,0,,,FixedDamage - 500/30,,,,3000,0\n"
      "102,stack,0,3,0,0,,,,AttackValue% + 1000;Attack + 5,,,3000,0\n"
      "103,over,0,2,0,0,,,,Attack + 7,,,1000,0\n"
      "104,over long,0,2,0,0,,,,,,,2000,0\n"
      "105,stun,4001,0,1,100,,,FixedDamage - 500/10,Attack + 3,,,2000,0\n"
      "106,stun two,0,0,1,100,,,,,,,4000,0\n"
      "107,delayed,0,0,0,0,,,FixedDamage - 100/7,Attack + 50,,,3000,1\n"
      "108,ice,4001,0,0,0,Att_Ice,,,,,,4000,0\n"
      "109,fire,4001,0,0,0,Att_Fire,,,,,,1000,0\n"
      "110,poison,0,0,0,0,Att_Poison,,,,,,1000,0\n"
      "111,every tick,0,0,0,0,,,FixedDamage - 0/1,,,,0,0\n"
      "112,half second,0,0,0,0,,,FixedDamage - 500/30,,,,0,0\n"
      "113,bad first,0,0,0,0,,FixedDamage -,,Attack + 9,,,0,0\n"
      "114,bad every,0,0,0,0,,,FixedDamage - 500,Attack + 9,,,0,0\n"
      "115,bad attribute,0,0,0,0,,,,Attack ++ 9,,,0,0\n"
      "116,not a buff,0,0,0,0,,,,,,,0,0\n"
      "117,adds in its tick,0,0,0,0,,,,,,,0,0\n"
      "118,heal,0,0,0,0,,,HPRecover% + 1000/5,,,,0,0\n"
      "119,stun boss first,0,0,1,100,,FixedDamage - 40,,Attack + 3,,,2000,0\n"
      "120,over forever,0,2,0,0,,,,,,,0,0\n"
      "121,no class,0,-1,0,0,,,,,,,0,0\n"
      "122,takes its holder down,0,0,0,0,,,,,,,0,0\n"
      // Thunder and extra damage.
      "300,chain fixed,0,2,0,0,Att_Thunder,Range + 3;OtherFixedDamage - 20,,,1;1,,100,0\n"
      "301,chain ratio,0,2,0,0,Att_Thunder,Range + 3,,,0.5;0.3,,100,0\n"
      "302,no range,0,2,0,0,Att_Thunder,SelfFixedDamage - 10;AttackBase% - 50,,,1;1,,100,0\n"
      "303,life,0,2,0,0,Att_Life,SelfFixedDamage - 50,,,1,,100,0\n"
      "6001,thunder all,4001,2,0,0,Att_Thunder,Range + 3;OtherFixedDamage - 20,,,1,,100,0\n"
      // Numbered buffs.
      "6002,pulse,0,0,0,0,,FixedDamage - 1,,,4;0,,1000,0\n"
      "6003,pulsed,0,-1,0,0,,,,,,,1000,0\n"
      "6004,ring pulse,0,0,0,0,,FixedDamage - 1,,,4;0,,1000,0\n"
      "6005,ring pulsed,0,-1,0,0,,,,,,,1000,0\n"
      "7081,kills,0,0,0,0,,,,,,,2000,0\n"
      "2001,kill gift,0,-1,0,0,,,,,,,5000,0\n"
      "2002,kill gift two,0,3,0,0,,,,Attack + 1,,,5000,0\n"
      "7100,pet energy,0,0,0,0,,FixedDamage - 50,FixedDamage - 100/50,,,,0,0\n"
      "7103,entry speed,0,0,0,0,,,,,,,0,0\n"
      "7104,entry attack,0,0,0,0,,,,,,,0,0\n"
      "7105,miss attack,0,3,0,0,,,,,,,0,0\n"
      "7106,reborn attack,0,0,0,0,,,,,,,0,0\n"
      "7202,card shield,0,0,0,0,,,,,,,1000,0\n"
      "7203,card heal,0,2,0,0,,HPRecover% + 10,,,,,100,0\n"
      // The hero's run buffs, with amounts their behaviours do not deal.
      "10000,streak,0,0,0,0,,FixedDamage - 50,FixedDamage - 100/50,,,,0,0\n"
      "10001,energy,0,0,0,0,,,,,,,0,0\n"
      "10002,records,0,0,0,0,,,,,,,0,0\n"
      "10003,hurt follow-up,0,0,0,0,,,,,,,0,0\n"
      "10004,damage total,0,0,0,0,,,,,,,0,0\n"
      "10005,hurt,0,-1,0,0,,,,,,,0,0\n"
      "10007,slowed and elements,0,0,0,0,,,FixedDamage - 100/50,,,,0,0\n"
      "2025,ice mark,0,0,0,0,,,,,,,0,0\n"
      "2049,fire mark,0,0,0,0,,,,,,,0,0\n"
      "2050,fire mark two,0,0,0,0,,,,,,,0,0\n"
      "2191,slowed follow-up,0,0,0,0,,,,,,,0,0\n"
      // Marks of the element balls.
      "1047,ice mark,0,0,0,0,,,,,,,2000,0\n"
      "2132,fire mark,0,0,0,0,,,FixedDamage - 500/500,,,,2000,0\n"
      "2175,thunder check,0,0,0,0,,,Check - 500/0,,,,0,0\n"
      // Spreaders, whose own amounts must deal nothing, and what they send.
      "1009,spread 1010,0,0,0,0,,,FixedDamage - 500/10,,5,,0,0\n"
      "1011,spread 1012,0,0,0,0,,,FixedDamage - 500/10,,5,,0,0\n"
      "1013,spread 1014,0,0,0,0,,,FixedDamage - 500/10,,5,,0,0\n"
      "1039,spread 1040,0,0,0,0,,,FixedDamage - 500/10,,5,,0,0\n"
      "2013,spread 2014,0,0,0,0,,,FixedDamage - 500/10,,5,,0,0\n"
      "2015,spread to marked,0,0,0,0,,,FixedDamage - 500/10,,5,,0,0\n"
      "2017,spread to marked two,0,0,0,0,,,FixedDamage - 500/10,,5,,0,0\n"
      "2032,monster exp,0,0,0,0,,,FixedDamage - 500/10,,,,0,0\n"
      "2038,monster exp more,0,0,0,0,,,FixedDamage - 500/10,,,,0,0\n"
      "2041,spread to hurt,0,0,0,0,,,FixedDamage - 500/10,,,,0,0\n"
      "2042,spread to hurt two,0,0,0,0,,,FixedDamage - 500/10,,,,0,0\n"
      "2047,spread one,0,0,0,0,,,FixedDamage - 100/10,,5;1,,0,0\n"
      "2056,side burst,0,0,0,0,,,,,5,,0,0\n"
      "2061,spread own side,0,0,0,0,,,FixedDamage - 500/10,,5;0;2099,,0,0\n"
      "1015,shoot nearest,0,0,0,0,,,FixedDamage - 500/10,,5,,0,0\n"
      "1010,got,0,0,0,0,,,,,,,5000,0\n"
      "1012,got,0,0,0,0,,,,,,,5000,0\n"
      "1014,got,0,0,0,0,,,,,,,5000,0\n"
      "1040,got,0,0,0,0,,,,,,,5000,0\n"
      "2014,got,0,0,0,0,,,,,,,5000,0\n"
      "2016,got,0,0,0,0,,,,,,,5000,0\n"
      "2018,got,0,0,0,0,,,,,,,5000,0\n"
      "2048,got,0,0,0,0,,,,,,,5000,0\n"
      "2055,got,0,0,0,0,,,,,,,5000,0\n"
      "3100,guard after a blow,0,0,0,0,,,,,,,3000,0\n"
      "2057,got,0,0,0,0,,,,,,,5000,0\n"
      "2099,got,0,0,0,0,,,Check + 3000/0,,,,5000,0\n"
      "2011,mark,0,0,0,0,,,,,,,5000,0\n"
      "2012,mark two,0,0,0,0,,,,,,,5000,0\n"
      "2163,mark three,0,0,0,0,,,,,,,5000,0\n"
      "2164,mark four,0,0,0,0,,,,,,,5000,0\n"
      "2019,hurt mark,0,0,0,0,,,FixedDamage - 100000/0,,,,0,0\n"
      "2020,hurt mark two,0,0,0,0,,,FixedDamage - 100000/0,,,,0,0\n"
      // Looks, sounds and values.
      "1002,stun sound,0,0,1,100,,,,,,,1000,0\n"
      "1006,scaled,0,2,0,0,,,FixedDamage - 500/50,,,,1000,0\n"
      "1008,start sound,0,0,0,0,,,,,,,1000,0\n"
      "1017,start sound two,0,0,0,0,,,,,,,1000,0\n"
      "2076,no amounts,0,0,0,0,,FixedDamage - 30,FixedDamage - 200/30,Attack + 7,,,1000,0\n"
      "2110,node glow,4002,0,0,0,Att_Fire,FixedDamage - 30,FixedDamage - 200/30,Attack + 9,,,1000,0\n"
      // Thunder and threshold damage.
      "2045,thunder spread,0,0,0,0,,,FixedDamage - 500/10,,5;0.5,,0,0\n"
      "2046,thunder hit,0,2,0,0,Att_Thunder,FixedDamage - 999,,,,,100,0\n"
      "3229,storm hit,0,2,0,0,Att_Thunder,Range + 3;OtherFixedDamage - 20,,,,,100,0\n"
      "3300,storm caller,0,0,0,0,,,,,,,5000,0\n"
      "3301,storm stun,0,-1,0,0,,,,,,,1000,0\n"
      "2043,extra at high hp,0,2,0,0,Att_Life,SelfFixedDamage - 50,,,0.5,,100,0\n"
      "2044,extra at low hp,0,2,0,0,Att_Life,SelfFixedDamage - 50,,,0.5,,100,0\n"
      "2062,extra at high hp two,0,2,0,0,Att_Life,SelfFixedDamage - 50,,,0.5,,100,0\n"
      "2095,extra and frail,4002,2,0,0,Att_Life,SelfFixedDamage - 50,,,0.5,,100,0\n"
      // Conditional self-buffs and their follow-ups.
      "2023,follow target,0,0,0,0,,,,,,,1000,0\n"
      "2064,when alone,0,0,0,0,,,FixedDamage - 300/10,,3,,0,0\n"
      "2066,when alone two,0,0,0,0,,,FixedDamage - 300/10,,3,,0,0\n"
      "2068,when crowded,0,0,0,0,,,FixedDamage - 300/10,,3,,0,0\n"
      "2070,from afar,0,0,0,0,,,FixedDamage - 300/10,,0,far shot,0,0\n"
      "2072,standing still,0,0,0,0,,,FixedDamage - 300/10,,,,0,0\n"
      "2083,close hurt,0,0,0,0,,,FixedDamage - 300/10,,,,0,0\n"
      "3004,room hp,0,0,0,0,,,FixedDamage - 300/10,,100,,0,0\n"
      "2058,got,0,0,0,0,,,,,,,5000,0\n"
      "2065,got,0,-1,0,0,,,,,,,5000,0\n"
      "2067,got,0,-1,0,0,,,,,,,5000,0\n"
      "2073,got,0,-1,0,0,,,,,,,5000,0\n"
      // What the hit riders, the watchers and the milestone effects send.
      "2143,thunder strike,0,2,0,0,Att_Thunder,SelfFixedDamage + 1,,,,,100,0\n"
      "2162,poison mark,0,0,0,0,,,Check + 500/0,,,,2000,0\n"
      "7102,low health guard,0,0,0,0,,,,,,,3000,0\n"
      "10006,pet buff,0,0,0,0,,,,,,,0,0\n"
      // Thunder chains and the elements' opening hits.
      "2181,thunder jump,0,2,0,0,Att_Thunder,,,,,,100,0\n"
      "2141,thunder opening,0,2,0,0,Att_Thunder,,,,,,100,0\n"
      "2131,fire opening,0,2,0,0,Att_Fire,Attack% - 15;FixedDamage - 999,,,,,100,0\n"
      "2151,ice opening,0,2,0,0,Att_Ice,FixedDamage - 999,,,,,100,0\n"
      // Charge buffs: a charge every second (2099 by its tags).
      "2098,charge attack,0,0,0,0,,,Check + 1000/0,,,,0,0\n"
      "2100,charge crit,0,0,0,0,,,Check + 1000/0,,,,0,0\n"
      "2101,charge speed,0,0,0,0,,,Check + 1000/0,,,,0,0\n"
      "2107,charge against the healthy,0,0,0,0,,,Check + 1000/0,,,,0,0\n"
      // Charged thunder: balls, a thunder buff at the next hit, one charged attack.
      "2189,thunder ball charge for a room,0,0,0,0,,,Check + 1000/0,,,,0,0\n"
      "2142,thunder at the next hit,0,0,0,0,,,Check + 1000/0,,,,0,0\n"
      "2184,one charged attack,0,0,0,0,,,Check + 3000/0,,,,0,0\n"
      "3302,thunder kind two,0,0,0,0,,,,,,,1000,0\n"
      "3303,thunder kind three,0,0,0,0,,,,,,,1000,0\n"
      "3304,thunder kind four,0,0,0,0,,,,,,,1000,0\n"
      "3305,thunder kind five,0,0,0,0,,,,,,,1000,0\n"
      // Layer buffs: each fires once a second.
      "2104,war path,0,0,0,0,,,Check + 1000/0,,,,0,0\n"
      "2105,war path doubled,0,0,0,0,,,Check + 1000/0,,,,0,0\n"
      "3012,still resistance,0,0,0,0,,,Check + 1000/0,,,,0,0\n"
      "3013,still resistance two,0,0,0,0,,,Check + 1000/0,,2;2,,0,0\n"
      "3024,attack from hits,0,0,0,0,,,,,2,,0,0\n"
      "2075,kill streak,0,0,0,0,,,Check + 1000/0,,,,0,0\n"
      "3014,speed as hp falls,0,0,0,0,,,Check + 1000/0,,,,0,0\n"
      "3019,crit as hp falls,0,0,0,0,,,Check + 1000/0,,,,0,0\n"
      "2103,alternating,0,0,0,0,,Check + 0,Check + 1000/0,,,,0,0\n"
      "2108,alternate one,0,0,0,0,,,,,,,0,0\n"
      "2109,alternate two,0,0,0,0,,,,,,,0,0\n"
      // Event buffs and their follow-ups.
      "3015,shield on skill,0,0,0,0,,,,,,,0,0\n"
      "3016,shield on skill two,0,0,0,0,,,,,0.3,,0,0\n"
      "3018,heal on volley,0,0,0,0,,,,,1;5;3,,0,0\n"
      "3020,buff on volley,0,0,0,0,,,,,1;2,,0,0\n"
      "3021,volley follow-up,0,0,0,0,,,,,,,500,0\n"
      "3025,hero hits harder,0,0,0,0,,,,,0.5,,0,0\n"
      "3026,take over,0,0,0,0,,,,,,,0,0\n"
      "3027,taking over,0,0,0,0,,,,,,,0,0\n"
      "2069,source follow-up,0,0,0,0,,,,,0.5,,0,0\n"
      "2078,source got,0,0,0,0,,,,,,,5000,0\n"
      "2081,buffs per kill,0,0,0,0,,,,,,,1000,0\n"
      "2088,buffs per kill two,0,0,0,0,,,,,,,1000,0\n"
      // Hit reactions and stacking.
      "2171,one-hit shield,0,0,0,0,,,,,,,0,0\n"
      "2176,aura,0,0,0,0,,,FixedDamage - 500/500,,,,0,0\n"
      "2177,aura got,0,0,0,0,,,,,,,300,0\n"
      "2178,speed from hits,0,0,0,0,,,Check + 1000/0,,,,0,0\n"
      "2187,layers over time,0,0,0,0,,,Check + 1000/0,,10;4,,0,0\n"
      // Auras, the closed-room buff and the life lines.
      "3031,aura,0,0,0,0,,,Check + 1000/0,,3034;3,,0,0\n"
      "3032,aura two,0,0,0,0,,,Check + 1000/0,,3034;3,,0,0\n"
      "3033,aura three,0,0,0,0,,,Check + 1000/0,,3034;3,,0,0\n"
      "3038,hero aura,0,0,0,0,,,Check + 1000/0,,3034;3,,0,0\n"
      "3034,aura gift,0,0,0,0,,,,,,,1500,0\n"
      "3037,while the room holds,0,0,0,0,,,Check + 1000/0,,3034,,0,0\n"
      "1016,life line,0,0,0,0,,,Check + 1000/0,,5;10;20,,0,0\n"
      "10605,life line five,0,0,0,0,,,Check + 1000/0,,3;50;100,,0,0\n"
      // The ball volleys.
      "2173,poison rain,0,0,0,0,,,Check + 2000/0,,,,600000,0\n"
      // Buffs the reaction, room and strike effects lay.
      "1022,thorned,0,0,0,0,,,,,,,2000,0\n"
      "2079,last stand,0,0,0,0,,,,,,,3000,0\n"
      "2053,hit aura slowed,0,0,0,0,,,,MoveSpeed% - 3000,,,1500,0\n"
      "2182,splash chilled,0,0,0,0,,,,,,,2000,0\n"
      "2183,splash chilled deep,0,0,0,0,,,,,,,2000,0\n"
      "2180,ring stunned,0,0,0,0,,,,,,,800,0\n"
      "2054,hit aura scorched,0,0,0,0,,,,,,,3000,0\n"
      "2071,room opener,0,0,0,0,,,,,,,5000,0\n"
      "2029,room quickened,0,0,0,0,,,,,,,5000,0\n"
      "2074,slowed twice,0,0,0,0,,,,,,,2000,0\n"
      "2080,walking stack,0,0,0,0,,,,,,,600000,0\n"
      "2174,ice ring,0,0,0,0,,,Check + 5000/0,,,,0,0\n"
      "2190,ice ring for one room,0,0,0,0,,,Check + 6000/0,,,,600000,0\n";
  // One first effect per hit type, ids 200 on.
  const char* types[] = {"FixedDamage", "HPRecover",      "Attack%",      "SelfAttack%", "AttackBase%",
                         "BodyHit%",    "SourceHP%",      "SourceHPMax%", "TargetHP%",   "TargetHPMax%",
                         "HPRecover%",  "HPRecoverBase%", "Unknown"};
  // The bound 13 is the length of the list above and has to change with it, since a larger bound
  // would read past the array. The rows take ids 200 to 212. Ids up to 219 are free for more
  // types; a twenty-first entry would get id 220, which the row added after the loop already uses.
  for (int i = 0; i < 13; ++i) {
    const std::string t = types[i];
    // Types with a percent sign get an amount of 10 and the others 25, so "Attack%" becomes
    // "Attack% - 10" and "HPRecover" becomes "HPRecover - 25". The last entry, "Unknown", has no
    // percent sign and yields "Unknown - 25" under id 212, a row whose type name matches none of
    // the other entries.
    const bool percent = t.find('%') != std::string::npos;
    // For i = 2 this yields "202,hit type,0,2,0,0,,Attack% - 10,,,,,100,0". The two commas after
    // the zeros leave Attribute empty and put the text into FirstEffects; the five after it end
    // that field and leave Effects, Attributes, Args and ArgsContent empty, so 100 lands in Time.
    s += std::to_string(200 + i) + ",hit type,0,2,0,0,," + t + (percent ? " - 10" : " - 25") + ",,,,,100,0\n";
  }
  // Apart from its note, this row differs from row 200 only in Att_Fire: both have a first effect
  // of "FixedDamage - 25", OverType 2 and a Time of 100. Comparing hits of 200 and 220 therefore
  // isolates what the element changes, which holds only while the two amounts stay equal.
  s += "220,fire amount,0,2,0,0,Att_Fire,FixedDamage - 25,,,,,100,0\n";
  // The frost slow that ice hits lay.
  s += "2021,frost slow,0,0,0,0,Att_Ice,,,MoveSpeed% - 2000,,,2000,0\n";
  return s;
}

// Maps a table name to its CSV text, whose first line names the columns. Tables passed through
// FullCsv give only the columns they care about, with the rows as a separate list; the others
// write out their header and rows by hand. A map keeps one entry per key and ignores a second one
// in its initialiser, so new rows for a listed table belong in its existing text, not in another
// entry.
const std::map<std::string, std::string>& Tables() {
  // Skill and effect rows work as pairs: the Effects column of Skill_skill holds ids of
  // Skill_alone rows. Skill 1000070 names effect 9008 and passes "x;1.5", while row 9008 holds the
  // debuffs "100;6003"; the timed area built from them gets a time of 1.5 and debuffs 100 and
  // 6003. Many test skills are numbered 1100000 plus the effect id, and 1110000, 1120000 and so on
  // plus that id when one effect needs several skills: 1101081 and 1111081 both use 1081 with
  // different Args. A new effect usually needs a row in both tables.
  static const std::map<std::string, std::string> tables = {
      {"Character_Char",
       "CharID,TypeID,ModelID,BodyScale,TextureID,WeaponID,WeaponIds,BulletIds,WeaponArgs,Attackrangetype,Speed,"
       "RushSpeed,HP,HPNum,RotateSpeed,BodyAttack,Divide,Skills,BackRatio,ActionSpeed,HittedEffectID,DeadSoundID,"
       "Cache,AttackIgnoreBody,BodyHitAttackRate,EliteState,IsSurvivorElite,DDA\n"
       "1001,1,Skills_Body,1,hero,0,,,,1,450,0,1000,1,720,0,0,,1,1,0,0,0,false,0,false,false,false\n"
       "3002,11,Skills_Body,1,plain,0,,,,1,180,0,1000,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "1801,11,Skills_Body,1,plain,0,,,,1,180,0,1000,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "3003,11,Skills_Body,1,plain,0,,,,1,180,0,1000,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "5018,11,Skills_Body,1,boss,0,,,,1,0,0,9000,1,360,50,0,,1,1,0,0,0,false,0,false,false,false\n"
       "3031,12,Skills_Body,1,plain,0,,,,1,180,0,1000,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n"
       "5021,21,Skills_Body,1,boss,0,,,,1,0,0,9000,1,360,50,0,,1,1,0,0,0,false,0,false,false,false\n"},
      {"Config_config", "ID,Notes,Value\n20,first dead recover,0\n2003,encircle speed,180\n"},
      {"Exp_exp", "LevelID,Notes,Exp,ExpSurvivor\n1,a,10,5\n2,b,20,10\n"},
      {"Fx_fx",
       "FxID,Notes,Path,Node,NormalScale,SurvivorScale\n4001,look,Effect/Look,2,1,1\n"
       "3400001,kill ward,Effect/KillWard,2,1,1\n"
       "6100023,ring launch,Effect/Look,2,1,1\n6100024,ice ring launch,Effect/Look,2,1,1\n"
       "3000019,hit aura,Effect/HitAura,2,1,1\n3000020,hit aura pulse,Effect/HitAuraPulse,2,1,1\n"
       "3000007,thunder hit,Effect/ThunderHit,2,1,1\n5001,learn,Effect/Learn,2,1,1\n"
       "5002,effect look,Effect/SkillLook,2,1,1\n"
       "4002,node glow,Effect/NodeGlow,2,1,1\n"
       "3100013,standing guard,Effect/StandGuard,0,1,1\n"
       "9030064,hero aura,Effect/HeroAura,2,1,1\n"
       "9030065,hand glow,Effect/HandGlow,0,1,1\n"
       "9030075,hero aura two,Effect/HeroAura2,2,1,1\n"
       "3000008,ice flash,Effect/IceFlash,2,1,1\n"
       "4000030,charge,Effect/Charge,2,1,1\n"
       "4000027,war path one,Effect/WarPath1,2,1,1\n"
       "4000028,war path two,Effect/WarPath2,2,1,1\n"
       "4000029,war path three,Effect/WarPath3,2,1,1\n"
       "4000054,aura mark three,Effect/AuraMark3,2,1,1\n"
       "4000055,aura mark two,Effect/AuraMark2,2,1,1\n"
       "4000056,hero aura mark,Effect/AuraMarkHero,2,1,1\n"
       "4000057,aura mark,Effect/AuraMark1,2,1,1\n"},
      {"Buff_alone", BuffRows()},
      // The ball volleys' bullets: the poison arrow and the ice ball; the
      // critical hits' fire stone and mines, which lie still.
      {"Weapon_weapon",
       roomfall::test::FullCsv(
           "Weapon_weapon",
           "WeaponID,SpecialAttribute,ModelID,ModelScale,ModelScaleSurvivor,BulletType,Attack,Distance,Speed,"
           "Ballistic,AliveTime",
           {"5476,0,B_5476,1,1,1,10,14,16,0,2000", "5483,1,B_5483,1,1,1,10,99,0,0,20000",
            "5473,0,B_5473,1,1,1,60,1,0.001,0,400", "5475,0,B_5475,1,1,1,30,1,0.001,0,1500",
            "5477,0,B_5477,1,1,1,30,1,0.001,0,1500", "3010,0,B_3010,1,1,1,40,8,14,0,1500",
            "1001,0,B_1001,1,1,1,100,12,18,0,2000", "3012,0,B_3012,1,1,1,40,8,14,0,1500",
            "3013,0,B_3013,1,1,1,40,1,0.001,0,400", "3014,0,B_3014,1,1,1,40,10,16,0,1500",
            "1119,0,B_1119,1,1,1,50,12,16,0,2000", "3001,0,B_3001,1,1,1,40,8,14,0,1500",
            "3009,0,B_3009,1,1,1,40,8,14,0,1500", "1165,47,B_5483,1,1,1,10,999,0,0,20000",
            "1167,47,B_5483,1,1,1,10,999,0,0,30000", "1171,47,B_5483,1,1,1,10,999,0,0,30000",
            "1164,47,B_5483,1,1,1,10,999,0,0,20000", "1172,47,B_5483,1,1,1,10,999,0,0,20000",
            // The ice ring, splash and pools, the bursts, the fire shot,
            // the spinning rings and the homing shell.
            "1000180,47,B_5483,1,1,1,10,999,0,0,2500", "5490,47,B_5483,1,1,1,10,999,0,0,300",
            "1166,63,B_5483,1,1,1,10,999,0,0,4000", "5491,47,B_5483,1,1,1,10,999,0,0,300",
            "1210,0,B_5483,1,1,1,10,12,14,0,2000", "5472,1,B_5483,1,1,1,10,0,0,9,3500",
            "5492,1,B_5483,1,1,1,10,0,0,9,3500", "90300810,0,B_5483,1,1,1,40,8,10,0,3000"})},
      {"Sound_sound", "ID,Notes,Path,Volumn\n5000010,thunder,battle_thunder,1\n"},
      // The hero's animation controller reads the equipment kinds: none here.
      {"Equip_type", "EquipID,Type\n"},
      // A pet item: pet attributes that grow with its level, a pet
      // attribute and a pet skill among its additions; a pet item without.
      // A card whose skill has no row, and one whose skill has.
      {"Equip_equip",
       roomfall::test::FullCsv(
           "Equip_equip", "Id,Position,EquipIcon,Quality,Attributes,AttributesUp,AdditionSkills,Skills",
           {"191010,6,191010,1,HPMax + 40;EquipBaby:CritRate% + 5,8;1,EquipBaby:HitToBoss% + 10;1000030,",
            "191020,6,191020,1,HPMax + 40,8,,", "170190,0,30101,1,,,,1099999", "170191,0,30101,1,,,,1000001"})},
      {"Skill_Soldier", "CharID,Notes,energy\n3003,worth three,3\n"},
      // Map values of chapter 1's first two levels.
      {"Stage_Level_chapter1",
       roomfall::test::FullCsv("Stage_Level_chapter1", "RoomID,MapAttributes", {"1001,HPAdd% + 50", "1002,"})},
      // The run's chapter list: one plain chapter.
      {"Stage_Level_stagechapter",
       roomfall::test::FullCsv("Stage_Level_stagechapter", "ID,TiledID,GameType", {"101,1,0"})},
      {"Skill_Role", "RoleId,CharId,energy,SurvivorEnergy,skillID,time,passiveSkillId\n2,1001,5,3,1000555,0,0\n"},
      {"Skill_skill",
       "SkillID,SkillIcon,MarkIcon,Element,SkillCategory,SkillPriority,Attributes,Effects,Buffs,Debuffs,LearnEffectID,"
       "Args\n"
       // Installable effects, one skill each (the effect table's rows below).
       "1000001,0,,0,0,0,Attack + 10;SP:Probe + 3,9801,100,71;72,5001,\n"
       "1000002,0,,0,0,0,,9802,,,0,3\n"
       "1000003,0,,0,0,0,,9803,,,0,500\n"
       "1000004,0,,0,0,0,,9804,,,0,\n"
       "1000005,0,,0,0,0,,9005,,,0,\n"
       // Several effects, some of which cannot install.
       "1000010,0,,0,0,0,Attack + 10,9901;9801;9902;9903;9005,100,71,5001,\n"
       // Category rule: worn (3, 2); new ones of priority 1, 2, 3.
       "1000020,0,,0,3,2,,,,,0,\n"
       "1000021,0,,0,3,1,Attack + 10,9801,100,71,5001,\n"
       "1000022,0,,0,3,2,Attack + 10,9801,100,71,5001,\n"
       "1000023,0,,0,3,3,Attack + 10,9801,100,71,5001,\n"
       // Weapon skill keeps its attributes; the next id does not.
       "9030005,0,,0,0,0,Attack + 10;SP:Weapon + 2,9801,,71,0,\n"
       "9030100,0,,0,0,0,Attack + 10;SP:Weapon + 2,9801,,71,0,\n"
       // Tags: "=" stays, "+" goes back.
       "1000030,0,,0,0,0,SP:Kept = 4;SP:Added + 2,,,,0,\n"
       // Strings that do not parse: the skill's own, an effect's.
       "1000040,0,,0,0,0,Attack + 10;Attack ** 3,9801,100,71,5001,\n"
       "1000041,0,,0,0,0,Attack + 10,9904;9801,,,0,\n"
       "1000042,0,,0,0,0,,9802,,,0,three\n"
       // Part body on kills.
       "1000060,0,,0,0,0,,9007,,,0,CallID + 1801;Time + 5000;Weight + 100;HPMax + 10\n"
       "1000061,0,,0,0,0,,9007,,,0,CallID + 3001;Time ++ 5000\n"
       // A timed area's effect: its life is skill argument 1.
       "1000070,0,,0,0,0,,9008,,,0,x;1.5\n"
       // Pets: a pet id, none.
       "1000080,0,,0,0,0,,9009,,,0,3002\n"
       "1000081,0,,0,0,0,,9009,,,0,0\n"
       // The pet of a worn pet item: its pet and its share of the master's
       // attack; a pet id that is no number.
       "1101027,0,,0,0,0,,1027,,,0,3002;AttackParentAttack% + 50\n"
       "1111027,0,,0,0,0,,1027,,,0,sprout\n"
       // Effect order.
       "1000050,0,,0,0,0,,9005;9006,,,0,\n"
       // Element-ball upgrades: one skill per effect, a second 2042.
       "1102038,0,,0,0,0,,2038,,,0,\n"
       "1102039,0,,0,0,0,,2039,,,0,2\n"
       "1102040,0,,0,0,0,,2040,,,0,\n"
       "1102041,0,,0,0,0,,2041,,,0,\n"
       "1102042,0,,0,0,0,,2042,,,0,\n"
       "1112042,0,,0,0,0,,2042,,,0,\n"
       "1102043,0,,0,0,0,,2043,,,0,\n"
       "1102044,0,,0,0,0,,2044,,,0,\n"
       "1102045,0,,0,0,0,,2045,,,0,\n"
       "1102046,0,,0,0,0,,2046,,,0,5\n"
       "1102048,0,,0,0,0,,2048,,,0,1.5;0.5\n"
       "1102049,0,,0,0,0,,2049,,,0,3\n"
       "1102050,0,,0,0,0,,2050,,,0,0.5\n"
       "1102051,0,,0,0,0,,2051,,,0,0.05\n"
       "1102052,0,,0,0,0,,2052,,,0,30\n"
       "1102053,0,,0,0,0,,2053,,,0,15\n"
       // Hit modifiers.
       "1101138,0,,0,0,0,,1138,,,0,\n"
       "1111138,0,,0,0,0,,1138,,,0,0.5\n"
       "1101139,0,,0,0,0,,1139,,,0,1;0.03\n"
       "1101140,0,,0,0,0,,1140,,,0,\n"
       "1101142,0,,0,0,0,,1142,,,0,0.1;0.3\n"
       "1101143,0,,0,0,0,,1143,,,0,2001\n"
       "1101144,0,,0,0,0,,1144,,,0,2001;1\n"
       "1111144,0,,0,0,0,,1144,,,0,2001;0\n"
       "1101147,0,,0,0,0,,1147,,,0,1\n"
       "1111147,0,,0,0,0,,1147,,,0,0\n"
       // Hit riders, element grants and weapon-skill effects.
       "1102700,0,,0,0,0,,2700,,,0,\n"
       "1102701,0,,0,0,0,,2701,,,0,\n"
       "1102702,0,,0,0,0,,2702,,,0,\n"
       "1102703,0,,0,0,0,,2703,,,0,\n"
       "1102720,0,,0,0,0,,2720,,,0,\n"
       "1102723,0,,0,0,0,,2723,,,0,\n"
       "1102724,0,,0,0,0,,2724,,,0,\n"
       "1107003,0,,0,0,0,,7003,,,0,\n"
       "1109001,0,,0,0,0,,9001,,,0,\n"
       "1109002,0,,0,0,0,,9002,,,0,\n"
       "1109003,0,,0,0,0,,9003,,,0,\n"
       "1119003,0,,0,0,0,,9003,,,0,\n"
       "1109004,0,,0,0,0,,9004,,,0,\n"
       "1102710,0,,0,0,0,,2710,,,0,\n"
       "1102711,0,,0,0,0,,2711,,,0,\n"
       "1109200,0,,0,0,0,,9200,,,0,\n"
       "1109201,0,,0,0,0,,9201,,,0,\n"
       "1109202,0,,0,0,0,,9202,,,0,\n"
       // Watchers of the owner's state.
       "1103002,0,,0,0,0,,3002,,,0,0.5;3000\n"
       "1113002,0,,0,0,0,,3002,,,0,half\n"
       "1103003,0,,0,0,0,,3003,,,0,2000\n"
       "1103004,0,,0,0,0,,3004,,,0,\n"
       "1108003,0,,0,0,0,,8003,,,0,\n"
       "1108006,0,,0,0,0,,8006,,,0,\n"
       "1108008,0,,0,0,0,,8008,,,0,\n"
       "1108009,0,,0,0,0,,8009,,,0,\n"
       // Rooms, waves, growth and pets.
       "1103001,0,,0,0,0,,3001,,,0,3\n"
       "1113001,0,,0,0,0,,3001,,,0,\n"
       "1108004,0,,0,0,0,,8004,,,0,\n"
       "1108005,0,,0,0,0,,8005,,,0,\n"
       "1108007,0,,0,0,0,,8007,,,0,\n"
       "1108001,0,,0,0,0,,8001,,,0,\n"
       "1108002,0,,0,0,0,,8002,,,0,\n"
       "1107001,0,,0,0,0,,7001,,,0,3002;30\n"
       "1117001,0,,0,0,0,,7001,,,0,3002\n"
       "1107002,0,,0,0,0,,7002,,,0,3002;10006\n"
       "1117002,0,,0,0,0,,7002,,,0,3002\n"
       // Plain skills to learn.
       "1000090,0,,0,0,0,,,,,0,\n"
       "1000091,0,,0,0,0,,,,,0,\n"
       "1000092,0,,0,0,0,,,,,0,\n"
       // Skills that choose the charged hit's thunder buff.
       "1000159,0,,0,0,0,,,,,0,\n"
       // The fire balls, reactions, shields, room and strike effects.
       "1102026,0,,0,0,0,,2026,,,0,1.5;1\n"
       "1102027,0,,0,0,0,,2027,,,0,2;1.5\n"
       "1102028,0,,0,0,0,,2028,,,0,0.5\n"
       "1102029,0,,0,0,0,,2029,,,0,0.8\n"
       "1112029,0,,0,0,0,,2029,,,0,0.8\n"
       "1102030,0,,0,0,0,,2030,,,0,1\n"
       "1102031,0,,0,0,0,,2031,,,0,3\n"
       "1102032,0,,0,0,0,,2032,,,0,\n"
       "1102033,0,,0,0,0,,2033,,,0,\n"
       "1102034,0,,0,0,0,,2034,,,0,\n"
       "1112034,0,,0,0,0,,2034,,,0,\n"
       "1102035,0,,0,0,0,,2035,,,0,\n"
       "1102037,0,,0,0,0,,2037,,,0,1\n"
       "1112037,0,,0,0,0,,2037,,,0,1\n"
       "1101002,0,,0,0,0,,1002,,,0,2057\n"
       "1111002,0,,0,0,0,,1002,,,0,two\n"
       "1101004,0,,0,0,0,,1004,,,0,\n"
       "1101057,0,,0,0,0,,1057,,,0,\n"
       "1101066,0,,0,0,0,,1066,,,0,2048\n"
       "1111066,0,,0,0,0,,1066,,,0,\n"
       "1101081,0,,0,0,0,,1081,,,0,30;Attack% + 30\n"
       "1111081,0,,0,0,0,,1081,,,0,30\n"
       "1121081,0,,0,0,0,,1081,,,0,x;Attack% + 30\n"
       "1131081,0,,0,0,0,,1081,,,0,30;Attack ** 30\n"
       "1101103,0,,0,0,0,,1103,,,0,\n"
       "1101087,0,,0,0,0,,1087,,,0,3\n"
       "1101088,0,,0,0,0,,1088,,,0,3\n"
       "1101106,0,,0,0,0,,1106,,,0,1;0.9;Attack% + 25\n"
       "1111106,0,,0,0,0,,1106,,,0,-1;0.5;Attack% + 25\n"
       "1101107,0,,0,0,0,,1107,,,0,-1;Attack% + 25\n"
       "1101109,0,,0,0,0,,1109,,,0,2057\n"
       "1101110,0,,0,0,0,,1110,,,0,2057\n"
       "1101112,0,,0,0,0,,1112,,,0,1;2080;3\n"
       "1101005,0,,0,0,0,,1005,,,0,3\n"
       "1101038,0,,0,0,0,,1038,,,0,3\n"
       "1101039,0,,0,0,0,,1039,,,0,200\n"
       "1101050,0,,0,0,0,,1050,,,0,200\n"
       "1101051,0,,0,0,0,,1051,,,0,2\n"
       "1101108,0,,0,0,0,,1108,,,0,3;5\n"
       "1111108,0,,0,0,0,,1108,,,0,3;x\n"
       "1101084,0,,0,0,0,,1084,,,0,5;Attack% + 20\n"
       "1111084,0,,0,0,0,,1084,,,0,5\n"
       "1121084,0,,0,0,0,,1084,,,0,five;Attack% + 20\n"
       "1131084,0,,0,0,0,,1084,,,0,5;;2057\n"
       "1141084,0,,0,0,0,,1084,,,0,5;Attack% + 20;2057\n"
       "1101096,0,,0,0,0,,1096,,,0,\n"
       "1101104,0,,0,0,0,,1104,,,0,\n"
       "1101037,0,,0,0,0,,1037,,,0,0.5\n"
       "1101079,0,,0,0,0,,1079,,,0,2048\n"
       "1101082,0,,0,0,0,,1082,,,0,2;2057\n"
       "1111082,0,,0,0,0,,1082,,,0,2\n"
       "1121082,0,,0,0,0,,1082,,,0,two;2057\n"
       "1131082,0,,0,0,0,,1082,,,0,2;x\n"
       "1101094,0,,0,0,0,,1094,,,0,\n"
       "1101098,0,,0,0,0,,1098,,,0,\n"
       "1101102,0,,0,0,0,,1102,,,0,\n"
       "1109999,0,,0,0,0,,9999,,,0,\n"
       "1101001,0,,0,0,0,,1001,,,0,1000091\n"
       "1101030,0,,0,0,0,,1030,,,0,Attack + 10;HPMax + 5\n"
       "1101062,0,,0,0,0,,1062,,,0,\n"
       "1111062,0,,0,0,0,,1062,,,0,\n"
       "1101069,0,,0,0,0,,1069,,,0,101_x;ab;999_y\n"
       "1101083,0,,0,0,0,,1083,,,0,30;5\n"
       "1111083,0,,0,0,0,,1083,,,0,30\n"
       "1121083,0,,0,0,0,,1083,,,0,x;5\n"
       "1101033,0,,0,0,0,,1033,,,0,CallID + 1801;Time + 5000;Weight + 100\n"
       "1101034,0,,0,0,0,,1034,,,0,CallID + 1801;Time + 5000;Weight + 100\n"
       "1101035,0,,0,0,0,,1035,,,0,CallID + 1801;Time + 5000;Weight + 100\n"
       "1101064,0,,0,0,0,,1064,,,0,3;2048\n"
       "1111064,0,,0,0,0,,1064,,,0,3\n"
       "1101065,0,,0,0,0,,1065,,,0,1;5;2048\n"
       "1111065,0,,0,0,0,,1065,,,0,1;5\n"
       "1111067,0,,0,0,0,,1067,,,0,3\n"
       "1101070,0,,0,0,0,,1070,,,0,5473;30;1.5\n"
       "1111070,0,,0,0,0,,1070,,,0,5473;x;1.5\n"
       "1101071,0,,0,0,0,,1071,,,0,1;0.5\n"
       "1101072,0,,0,0,0,,1072,,,0,0.5\n"
       "1101046,0,,0,0,0,,1046,,,0,\n"
       "1101086,0,,0,0,0,,1086,,,0,0;1\n"
       "1101029,0,,0,0,0,,1029,,,0,0.5\n"
       "1101052,0,,0,0,0,,1052,,,0,\n"
       "1101053,0,,0,0,0,,1053,,,0,0.3\n"
       "1101099,0,,0,0,0,,1099,,,0,\n"
       "1000156,0,,0,0,0,,,,,0,\n"
       "1000165,0,,0,0,0,,,,,0,\n"
       // The ice and fire hit reactions; the rock every third fire hit.
       "1106001,0,,0,0,0,,6001,,,0,\n"
       "1106100,0,,0,0,0,,6100,,,0,\n"
       "1106101,0,,0,0,0,,6101,,,0,\n"
       "1116101,0,,0,0,0,,6101,,,0,3\n"
       // Circling stones whose object the content lacks.
       "1114001,0,,0,0,0,,4001,,,0,Missing;0;0\n"},
      {"Skill_alone",
       "SkillID,Notes,Attributes,DeBuffs,CreateEffectID,Args,ArgsNote\n"
       "9801,plain,Attack + 20;MoveSpeed + 30,,5002,,\n"
       "1027,pet of a worn item,,,0,,\n"
       "2026,fire balls,,,0,,\n"
       "2027,bigger fire balls,,,0,,\n"
       "2028,magma,,,0,,\n"
       "2029,fire bonus,,,0,,\n"
       "2030,critical balls,,,0,,\n"
       "2031,more balls,,,0,,\n"
       "2032,wider poison,,,0,1.5,\n"
       "2033,poison areas,,,0,0.5,\n"
       "2034,poison bonus,,,0,0.5,\n"
       "2035,doubled poison,,,0,,\n"
       "2037,longer ice,,,0,,\n"
       "1002,dodge buff,,,0,,\n"
       "1004,dodge ring,,,0,,\n"
       "1057,thorns,,,0,,\n"
       "1066,hitter debuff,,,0,,\n"
       "1081,low health bonus,,,0,,\n"
       "1103,last stand,,,0,,\n"
       "1087,slowing hit aura,,,0,,\n"
       "1088,scorching hit aura,,,0,,\n"
       "1106,health share bonus,,,0,,\n"
       "1107,walk or stand bonus,,,0,,\n"
       "1109,blow buff,,,0,,\n"
       "1110,dodge buff two,,,0,,\n"
       "1112,walking stack,,,0,,\n"
       "1005,count shield kept,,,0,,\n"
       "1038,count shield per room,,,0,,\n"
       "1039,value shield per room,,,0,,\n"
       "1050,value shield after angel,,,0,,\n"
       "1051,count shield per boss room,,,0,,\n"
       "1084,room-entry bonus,,,0,,\n"
       "1096,room opener,,,0,,\n"
       "1104,room quickened,,,0,,\n"
       "1037,walking volleys,,,0,,\n"
       "1079,debuff everyone,,,0,,\n"
       "1082,timed buff,,,0,,\n"
       "1094,frail targets,,,0,,\n"
       "1098,slowed targets,,,0,,\n"
       "1102,healthy targets,,,0,,\n"
       "1001,pet skill,,,0,,\n"
       "1030,pet attributes,,,0,,\n"
       "1060,pet skills again,,,0,,\n"
       "1062,pets block,,,0,,\n"
       "1069,masteries,,,0,,\n"
       "1083,pet heals master,,,0,,\n"
       "1033,part body at corpse,,,0,,\n"
       "1034,part body circling,,,0,,\n"
       "1035,part body moved,,,0,,\n"
       "1064,corpse debuff,,,0,,\n"
       "1065,nearest debuff,,,0,,\n"
       "1067,nearby debuff,,,0,,\n"
       "1070,meteorite,,,0,,\n"
       "1071,timed shots,,,0,,\n"
       "1072,light bolt,,,0,,\n"
       "1046,side shots,,,0,,\n"
       "1086,aimed shot,,,0,,\n"
       "1029,kill ring,,,0,,\n"
       "1052,blow shots,,,0,,\n"
       "1053,longer grace,,,0,,\n"
       "1099,listed skill bonus,,,0,,\n"
       "9802,count shield,,,0,,\n"
       "9803,value shield,,,0,,\n"
       "9804,frailty,,,0,,\n"
       "9005,probe,HPMax + 40,,0,,\n"
       "9006,probe two,,,0,,\n"
       "9007,part body,,,0,,\n"
       "9008,area,,100;6003,0,,\n"
       "9009,pet,,,0,,\n"
       "9902,not an effect,,,0,,\n"
       "9904,bad strings,Attack + 5;Nothing + 3,,0,,\n"
       "2038,ice hits,,,0,,\n"
       // Build modifiers, event answers and state effects.
       "1006,hp to attack,,,0,0.5,\n"
       "1007,fly stone,,,0,,\n"
       "1008,fly water,,,0,,\n"
       "1009,through walls,,,0,,\n"
       "1010,kill vampire,,,0,300,\n"
       "1011,hit vampire,,,0,100,\n"
       "1021,pierce,,,0,,\n"
       "1024,weapon swap,,,0,,\n"
       "1028,second hit,,,0,,\n"
       "1031,near slow,,,0,,\n"
       "1040,lines,,,0,,\n"
       "1041,splash,,,0,,\n"
       "1054,turntable,,,0,,\n"
       "1058,scale,,,0,,\n"
       "1059,speed after hit,,,0,0.5;1,\n"
       "1061,demons,,,0,,\n"
       "1063,front shield,,,0,,\n"
       "1163,timed strike,,,0,3,\n"
       "1164,laser,,,0,,\n"
       "1016,ice burst,,,0,,\n"
       "1089,ice splash,,,0,,\n"
       "1090,ice splash two,,,0,,\n"
       "1093,fire shot,,,0,,\n"
       "1162,spinning ring,,,0,,\n"
       "1169,ice ring,,,0,,\n"
       "2024,homing shell,,,0,,\n"
       "1166,kill pools,,,0,,\n"
       "2036,chance pools,,,0,,\n"
       "1215,poison cloud,,,0,,\n"
       "1223,kill burst,,,0,,\n"
       "1160,fire grenade,,,0,,\n"
       "1165,fire stones,,,0,,\n"
       "1170,poison grenade,,,0,,\n"
       "1167,mines,,,0,,\n"
       "1171,fire mines,,,0,,\n"
       "1172,thunder laser,,,0,,\n"
       "1173,guard,,,0,,\n"
       "1174,anger,,,0,,\n"
       "1190,crit mark,,,0,,\n"
       "1210,walking thunder,,,0,,\n"
       "1211,crit quickening,,,0,,\n"
       "1212,skill might,,,0,,\n"
       "1213,skill blast,,,0,,\n"
       "1214,chain thunder,,,0,,\n"
       "2025,weak foes,,,0,,\n"
       "2001,hidden bar,,,0,,\n"
       "2005,crit pierce,,,0,,\n"
       "2021,hp bands,,,0,,\n"
       "2022,per level,,,0,,\n"
       "1017,ice guard,,,0,,\n"
       "1085,poison burst,,,0,,\n"
       "1091,ice focus,,,0,,\n"
       "1092,ice fury,,,0,,\n"
       "1097,far frost,,,0,,\n"
       "1100,thunder guard,,,0,,\n"
       "1105,finishing wounds,,,0,,\n"
       "2002,kill buff,,,0,,\n"
       "1114,element hits,,,0,,\n"
       "2023,extra volley,,,0,,\n"
       "2039,ice damage,,,0,,\n"
       "2040,ice burst,,,0,1,\n"
       "2041,ice count,,,0,,\n"
       "2042,thunder damage,,,0,0.5,\n"
       "2043,thunder split,,,0,1,\n"
       "2044,thunder stun,,,0,0.3;1.5;0.1,\n"
       "2045,thunder no reduce,,,0,,\n"
       "2046,thunder count,,,0,,\n"
       "2048,fire explosion,,,0,,\n"
       "2049,fire bomb,,,0,,\n"
       "2050,fire crit,,,0,,\n"
       "2051,ring repeats,,,0,,\n"
       "2052,ball kinds tags,,,0,,\n"
       "2053,ball kinds attack,,,0,,\n"
       "1138,first blow softened,,,0,,\n"
       "1139,healing dodge,,,0,,\n"
       "1140,dodge build-up,,,0,,\n"
       "1142,dodge build-up two,,,0,,\n"
       "1143,buff on own blows,,,0,,\n"
       "1144,buff on struck targets,,,0,,\n"
       "1147,doubled blows,,,0,,\n"
       "2700,poison burst,,,0,,\n"
       "2701,poison mark,,,0,,\n"
       "2702,thunder strike,,,0,,\n"
       "2703,storm caller,,,0,,\n"
       "2720,burning crits,,,0,,\n"
       "2723,slowed targets,,,0,,\n"
       "2724,burning kill heal,,,0,,\n"
       "7003,burn by health,,,0,,\n"
       "9001,fire shots,,,0,,\n"
       "9002,thunder shots,,,0,,\n"
       "9003,ice shots,,,0,,\n"
       "9004,poison shots,,,0,,\n"
       "2710,ice split,,,0,,\n"
       "2711,split,,,0,,\n"
       "9200,auras,,,0,,\n"
       "9201,aura,,,0,,\n"
       "9202,special bullet,,,0,3,\n"
       "3002,low health speed,,,0,,\n"
       "3003,still resistance,,,0,,\n"
       "3004,attributes only,Attack + 15,,0,,\n"
       "8003,low health guard,,,0,,\n"
       "8006,dodge buff,,,0,,\n"
       "8008,low health attack,,,0,,\n"
       "8009,boss kill heal,,,0,,\n"
       "3001,first rooms,Attack + 25,,0,,\n"
       "8004,room speed,,,0,,\n"
       "8005,room attack,,,0,,\n"
       "8007,wave heal,,,0,,\n"
       "8001,learn speed,,,0,,\n"
       "8002,bullet attack,,,0,,\n"
       "7001,pet attack,,,0,,\n"
       "7002,pet buff,,,0,,\n"
       "1014,trail,,100;6003,0,,\n"
       "1045,second trail,,100,0,,\n"
       "1015,circling shield,,,0,,\n"
       "1073,circling blade,,,0,,\n"
       "1113,back guard,,,0,,\n"
       "1108,kill-count shield,,,0,,\n"
       "6001,frost on ice hits,,,0,,\n"
       "6100,more on the frosted,,,0,,\n"
       "6101,rock on fire hits,,,0,,\n"
       "4001,circling stones,,,0,,\n"},
  };
  // The map is a function-local static, built on the first call and kept until the program ends,
  // so the returned reference stays valid across tests. BuffRows runs once for the same reason,
  // and nothing a test does can change the texts through this const reference.
  return tables;
}

// Writes down every buff hit that reaches its entity as a hit command, as
// the entity's own life rules receive it.
class BuffHitRecorder : public EntityCtrlBase {
 public:
  // Lets a command through only if it is a single hit, carries a hit record and comes from a buff.
  // Hits from other sources, such as the skill hits that SkillHitProbe collects in the world
  // object tests, are left out, so the two records do not overlap. The command is only observed:
  // nothing in it is changed and no life is taken here.
  void ExcuteCommend(EBattleAction id, const BattleCommandData& payload) override {
    if (id != EBattleAction::EBattle_Action_Hitted_Once) return;
    // The payload is a variant. Asking it for a pointer gives null, rather than an exception, when
    // it holds another kind of data.
    const auto* hit = std::get_if<const HitStruct*>(&payload);
    // The order of the checks matters. The first guards against a payload of another kind, the
    // second against a hit pointer that is itself null, and only then is the record read. A blow
    // or a skill hit stops at the last check.
    if (hit == nullptr || *hit == nullptr || (*hit)->sourcetype != HitSourceType::eBuff) return;
    // The list is null from the controller's creation until Make assigns it, so a hit in between,
    // or on a recorder added without Make, is dropped. The value stored is before_hit, the amount
    // the hit command carries, not the life the entity loses.
    if (hits != nullptr)
      hits->push_back({m_Entity, (*hit)->source.Get(), (*hit)->before_hit, (*hit)->element, (*hit)->buffid});
  }
  std::string_view TypeName() const override { return "BuffHitRecorder"; }

  // Points at the fixture's own list and owns nothing. The list outlives the recorder's use of it:
  // TearDown resets the engine while the fixture object still exists, and GoogleTest destroys that
  // object afterwards.
  std::vector<Hit>* hits = nullptr;
};

}  // namespace

// GoogleTest makes a new fixture object per test, so the lists held in it start empty, but
// singletons and static state carry over from the test before. The first half therefore resets
// that shared state, and the second half builds on it: tables, content root, run object, report
// hook, sounds. Whatever is created or installed here has to come after the engine reset, which
// would take it away again. A derived fixture calls this first and then adds its own setup.
void SkillsTest::SetUp() {
  (void)kSkillsFixtureRegistered;
  // The console switch is process-wide, so TearDown turns it back on. Log output of tests using
  // other fixtures is then unaffected.
  engine::Log::SetConsole(false);
  // The updater is shut down before the engine is reset, in the same order as in TearDown. Doing
  // it here as well means that a test starts clean even if something other than this fixture ran
  // before it in the process.
  Zek::Util::Updater::UpdaterDeinit();
  engine::Engine::Instance().Reset();
  // A test may slow or stop time. Starting from a scale of 1 keeps the seconds that the next test
  // steps through equal to the seconds its buffs are given in the tables.
  engine::Time::SetTimeScale(1);
  Zek::link::GameLogic::ResetPause();
  // With a fixed seed the random draws repeat from run to run. They still depend on how many draws
  // came earlier in the same test, so adding an entity or a buff before a random check can change
  // its outcome.
  Zek::link::GameLogic::SetRandomSeed(1);
  // Drops handlers that an earlier test left registered. The marker and removal message tests, for
  // example, end without removing theirs, and those callbacks point to objects local to the test
  // body, which no longer exist when the next test dispatches.
  GameEvents::EventCenter::Clear();
  // Both calls are made on the class and not on an object, so the state behind them would outlast
  // the entities of the previous test and carry over into this one.
  BuffCtrl::ResetReports();
  SkillBase::ResetReports();
  // Shared by all tests that go through this SetUp in one process, and not cleared by TearDown.
  // With three tests the first serves the texts and the second and third only install them again.
  // The texts are read on that first pass, so a table cannot be varied from test to test here.
  static bool served = false;
  if (!served) {
    roomfall::test::ServeCompiledTables(Tables());
    // Set after the call returns, so if serving throws, the next SetUp tries to serve again
    // instead of installing tables that were never there.
    served = true;
  } else {
    roomfall::test::InstallCompiledTables();  // the engine reset took the source back
  }
  // The macro has to expand to a string literal, because it is joined to the path at compile time.
  // The root is set before the objects below are created and before Make asks for its entity
  // template, since resource paths such as "Game/Monster/Skills" are relative to it.
  engine::Resources::SetContentRoot(ROOMFALL_FIXTURES_DIR "/skills/content");
  // The run's registry: the first hero made is its hero, the next ones its
  // partners.
  release = engine::GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>();
  release->Entity();

  // Name and message are joined as "name: message", so that Reports can match either part or a
  // piece spanning both. The flag passed as third argument is ignored. The Bugly_Report hook of
  // the same link is separate: tests that expect those reports install their own handler and keep
  // their own list.
  Zek::link::SdkManagerLink::Get().ReportBug = [this](std::string_view name, std::string_view message, bool) {
    reports.push_back(std::string(name) + ": " + std::string(message));
  };
  // The battle's sounds play on the scene's sound manager; the one clip of
  // the fixture's sound rows is made from data.
  sound = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  // The dictionary key is the same "Sound/" string that ThunderSounds counts objects by. With the
  // clip already stored under it, the sound manager has an entry for the thunder sound without a
  // sound file in the fixture content. The two strings have to change together.
  sound->soundDictionary["Sound/" + std::string(kThunderSoundPath)] =
      engine::AudioClip::FromData(std::string(kThunderSoundPath), 1.0f);
}

// Resets the engine, after which entity pointers kept by the test, including those in the recorded
// hits, no longer refer to live objects; checks belong in the test body. A derived fixture does
// its own cleanup first and calls this last, as SkillWorldObjectsTest does.
void SkillsTest::TearDown() {
  Zek::Util::Updater::UpdaterDeinit();
  engine::Engine::Instance().Reset();
  GameEvents::EventCenter::Clear();
  engine::Log::SetConsole(true);
}

// All entities come from one template; charId picks the row of Character_Char and decides the
// special treatment below. The entity gets the requested attack and a hit recorder. It is not
// passed to the registry's Add here, so a test whose skills search the registry for enemies adds
// its entities itself, as SkillWorldObjectsTest::Make does. Needs SetUp to have created the run
// object.
EntityBase* SkillsTest::Make(int32_t charId, int64_t attack) {
  EntityBase* e = EntityCreator::Create("Game/Monster/Skills", charId).Get();
  // An ASSERT macro returns without a value and so cannot be used in a function that returns a
  // pointer. The failure is recorded with EXPECT and the null is then handed on, so a caller that
  // may face a missing row or template has to check the result.
  EXPECT_NE(e, nullptr);
  if (e == nullptr) return nullptr;
  // The template is the same for heroes and monsters, so the hero type is set by hand for this id.
  // Ids other than 1001 and 5018 keep the type that creation gave them.
  if (charId == 1001) {
    e->SetEntityType(EntityType::Hero);
    EntityManager& registry = release->Entity();
    // Creation order decides the roles: after two calls with 1001, the first entity is the
    // registry's own hero and the second is marked as a partner. A test that needs a certain hero
    // as Self has to make it first.
    if (registry.Self() == nullptr)
      registry.SetSelf(e);
    else
      e->IsPartner = true;
  }
  if (charId == 5018) e->SetEntityType(EntityType::Boss);
  EntityData& d = *e->m_EntityData;
  // The attribute command adds to the value, so the difference to the current total is passed
  // instead of the target. If creation left an attack of 40 and the test asks for 100, 60 is
  // added; if it left 130, -30 is added. Tests can then compute expected damage from the number
  // they passed in.
  d.ExcuteAttributes("Attack", attack - d.attribute->AttackValue.ValueCount());
  // Attached last, so hits during creation or from the attack adjustment would not be recorded.
  // The recorders of all entities share one list, which keeps the order of hits across entities.
  e->AddController<BuffHitRecorder>()->hits = &hits;
  return e;
}

// Counts engine steps, not time; a count of zero or less does nothing. It suits checks that need a
// frame or two for updates to run, while StepSeconds suits checks on durations.
void SkillsTest::Steps(int n) {
  for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
}

// Steps whole frames until the clock reaches the wanted time, so it may overshoot by up to one
// frame. Tests on intervals therefore add a small margin, such as 3.05 seconds for three strikes
// one second apart. The loop ends only because stepping moves Now forward, so the clock has to be
// running when this is called.
void SkillsTest::StepSeconds(float seconds) {
  // Frame times are summed in floating point and may fall just short of the target. If the frames
  // for 1.0 second add up to 0.99998, the limit of 0.9999 already ends the loop; without the
  // tolerance one more frame would run, and a buff due at the next tick could fire early. A
  // request below 0.0001 seconds makes no step at all.
  const float end = Now() + seconds - 1e-4f;
  while (Now() < end) engine::Engine::Instance().Step();
}

// Reads the updater's clock, the one StepSeconds waits on, so times taken before and after
// stepping can be compared with the seconds requested.
float SkillsTest::Now() { return Zek::Util::Updater::AliveTime(); }

// The entity hands out its buff controller under a more general type. The cast gives null when
// there is no controller or it is of another class, so a null result means missing setup, not an
// entity without buffs.
BuffCtrl* SkillsTest::Buffs(EntityBase* e) { return dynamic_cast<BuffCtrl*>(e->BuffCtrl()); }

// Sends the buff through the battle's own entry point, not straight to the buff controller, so the
// tests cover the same route as the game. The class used here is the battle's GameLogic; the one
// in Zek::link that SetUp calls is a different class with the same name. Target comes before
// source in both signatures.
void SkillsTest::Send(EntityBase* target, int32_t buffId, EntityBase* source, std::vector<float> args) {
  GameLogic::SendBuff(target, source, buffId, std::move(args));
}

// Removal has no counterpart to SendBuff here, so the command is issued on the entity directly.
// Removing a buff that is already gone is allowed: the removal message test does it with buff 102
// and sees no second message.
void SkillsTest::Remove(EntityBase* target, int32_t buffId) {
  // Only the id is filled in; the source is an empty reference and the arguments are absent. The
  // command receives the address of this local record, which is valid only until the function
  // returns, so a handler has to take what it needs during the call.
  const BattleStruct::BuffStruct record{engine::Ref<EntityBase>(), buffId, std::nullopt};
  target->ExcuteCommend(EBattleAction::EBattle_Action_Remove_Buff, &record);
}

// Gives null if the entity has no body or its body is not the test's own class, so a null here
// points to the template or the registration at the top, not to the behaviour under test.
SkillsTestBody* SkillsTest::Body(EntityBase* e) { return dynamic_cast<SkillsTestBody*>(e->m_Body.Get()); }

// Returns the recorded amounts for one entity in the order they arrived. Only buff hits are in the
// list, and it covers the whole test so far unless the test clears it, so a check after a second
// action still sees the hits of the first. An entity that was never hit gives an empty list.
std::vector<int64_t> SkillsTest::HitsOn(EntityBase* target) const {
  std::vector<int64_t> out;
  for (const Hit& h : hits)
    if (h.target == target) out.push_back(h.value);
  return out;
}

// Objects are counted by their exact name, and effects carry their resource path as name, as in
// "Effect/Look". An object handed back to the effect pool no longer counts, which is how the tests
// confirm that an area or a cloud was released.
int SkillsTest::Live(std::string_view path) { return roomfall::test::LiveObjectsNamed(path); }

// Returns the two ends of every thunder line found, as from and to. An end that is gone or is not
// an entity appears as null instead of dropping the line, so the number of pairs equals the number
// of lines.
std::vector<std::pair<EntityBase*, EntityBase*>> SkillsTest::Lines() {
  std::vector<std::pair<EntityBase*, EntityBase*>> out;
  for (ThunderLineCtrl* line : engine::FindObjectsOfType<ThunderLineCtrl>())
    out.emplace_back(dynamic_cast<EntityBase*>(line->from.Get()), dynamic_cast<EntityBase*>(line->to.Get()));
  // The search promises no useful order, so the pairs are sorted to make comparisons repeatable.
  // They are ordered by address, which says nothing about which line or entity came first; an
  // expected list with more than one pair has to be sorted the same way before comparing.
  std::sort(out.begin(), out.end());
  return out;
}

// Switches off the effects and sounds currently shown, so that a test can tell what a later action
// brings up. The objects are not destroyed, and objects with other names, such as entities and
// managers, are left alone.
void SkillsTest::ClearShown() {
  // Targets are gathered first and switched off in a second loop, because deactivating an object
  // can run component code that creates or destroys others and so alter the list being walked. The
  // references turn empty when their object is destroyed, which the second loop checks before each
  // use.
  std::vector<engine::Ref<engine::GameObject>> shown;
  for (engine::GameObject* o : engine::GameObject::AllObjects()) {
    const std::string& name = o->name();
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix:
    // "Effect/Look" passes, while "Old/Effect/Look" does not. The slash belongs to the prefix,
    // which keeps a name such as "EffectPool" out.
    if (o->activeSelf() && (name.rfind("Effect/", 0) == 0 || name.rfind("Sound/", 0) == 0)) shown.emplace_back(o);
  }
  for (const auto& o : shown)
    if (o) o->SetActive(false);
}

// Counts sound objects by name and not by what is audible. It finds them only while the sound
// manager names its objects after the dictionary key that SetUp fills in.
int SkillsTest::ThunderSounds() { return roomfall::test::LiveObjectsNamed("Sound/" + std::string(kThunderSoundPath)); }

// Counts reports containing the text anywhere, case-sensitively, so one report counts once even if
// the text occurs in it twice. An empty text is found in every report and gives the total number,
// which lets a test check that nothing was reported at all.
int SkillsTest::Reports(const std::string& part) const {
  return static_cast<int>(std::count_if(reports.begin(), reports.end(),
                                        [&](const std::string& r) { return r.find(part) != std::string::npos; }));
}

}  // namespace skilltest
