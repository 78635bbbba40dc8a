// Chapter-1 room content, drawn by rules so every room is reproducible.
#include "RoomContentWriter.h"

#include <array>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "maps/RoomLayers.h"

namespace roomfall::maps {

namespace {

// Tile indices of the goods tilesets (a layout cell holds index + 1).
struct Tile {
  int index;
  int goods;
};
constexpr Tile kBossTiles[] = {{0, 5002},  {1, 5007},  {2, 5008},  {3, 5009},  {4, 5010},  {5, 5011},  {6, 5012},
                               {7, 5013},  {8, 5014},  {9, 5015},  {31, 5016}, {32, 5017}, {33, 5018}, {34, 5019},
                               {35, 5020}, {36, 5021}, {37, 5022}, {38, 5023}, {39, 5024}, {40, 5025}, {41, 5026},
                               {42, 5038}, {43, 5039}, {44, 5040}, {45, 5041}};
// The later bosses of the pool, each on a layout of its own number: 5027
// and 5028 on tiles 126 and 127 (Lv_01_B30, B31), the last ones from tile
// 128 on (Lv_01_B35 on), and the first bosses 5001 and 5003 to 5006 on
// tiles 150 to 152, 160 and 161 (Lv_01_B26 to B29 and B32).
struct LaterBoss {
  int layout;
  Tile tile;
};
constexpr LaterBoss kLaterBosses[] = {
    {30, {126, 5027}}, {31, {127, 5028}}, {35, {128, 5029}}, {36, {129, 5030}}, {37, {130, 5031}}, {38, {131, 5032}},
    {39, {132, 5033}}, {40, {133, 5034}}, {41, {134, 5035}}, {42, {135, 5036}}, {43, {136, 5037}}, {44, {137, 5042}},
    {45, {138, 5043}}, {46, {139, 5044}}, {47, {140, 5045}}, {48, {141, 5046}}, {26, {150, 5001}}, {27, {151, 5003}},
    {28, {152, 5004}}, {29, {160, 5005}}, {32, {161, 5006}}};
// The soldiers; from tile 73 on, the rest of the newer ones and the
// hero-shaped fighter; from tile 120 on, the elites of the elite rooms;
// from tile 142 on, the last plain soldiers, and the elite 3026; on tiles
// 153 to 155 and 159 the beam, twin-shot and counter-fan elites; on tile
// 162 the dasher whose blade sweeps across its front; from tile 163 on, the
// soldiers and towers that only the later chapters hold.
constexpr Tile kMonsterTiles[] = {
    {10, 3001},  {11, 3003},  {12, 3005},  {13, 3006},  {14, 3008},  {15, 3009},  {16, 3011},  {17, 3012},  {18, 3013},
    {19, 3024},  {30, 3068},  {46, 3010},  {47, 3016},  {48, 3017},  {49, 3020},  {50, 3022},  {51, 3034},  {52, 3035},
    {53, 3045},  {54, 3064},  {55, 3069},  {56, 3071},  {57, 3076},  {58, 3082},  {59, 3084},  {60, 3088},  {61, 3089},
    {62, 3101},  {63, 3104},  {73, 3065},  {74, 3066},  {75, 3067},  {76, 3070},  {77, 3072},  {78, 3073},  {79, 3074},
    {80, 3075},  {81, 3077},  {82, 3078},  {83, 3079},  {84, 3080},  {85, 3081},  {86, 3083},  {87, 3085},  {88, 3086},
    {89, 3087},  {90, 3090},  {91, 3091},  {92, 3092},  {93, 3093},  {94, 3094},  {95, 3095},  {96, 3096},  {97, 3097},
    {98, 3098},  {99, 3099},  {100, 3100}, {101, 3102}, {102, 3103}, {103, 3105}, {104, 3106}, {105, 3107}, {106, 3109},
    {107, 3111}, {108, 3112}, {109, 3113}, {110, 3114}, {111, 3115}, {112, 3116}, {113, 3117}, {114, 3118}, {115, 3119},
    {116, 3120}, {117, 3121}, {118, 3122}, {119, 3123}, {120, 3025}, {121, 3040}, {122, 3043}, {123, 3047}, {124, 3052},
    {125, 3053}, {142, 3007}, {143, 3021}, {144, 3023}, {145, 3030}, {146, 3031}, {147, 3032}, {148, 3056}, {149, 3026},
    {153, 3055}, {154, 3057}, {155, 3027}, {156, 3038}, {157, 3039}, {158, 3044}, {159, 3041}, {162, 3014}, {163, 3004},
    {164, 3015}, {165, 3018}, {166, 3019}, {167, 3028}, {168, 3029}, {169, 3033}, {170, 3042}, {171, 3054}, {172, 3058},
    {173, 3059}, {174, 3063}, {175, 3108}, {176, 3110}, {177, 8001}, {178, 8002}, {179, 8003}, {180, 8004}, {181, 8005},
    {183, 3046}};

// The later layouts (Lv_01_N13 on): each meets three of the newer soldiers,
// who chase along cell paths, leap, dive, glide, charge, run grid lines or
// sprint, cast tuned skills, fire rings and streams, turn as turrets, hang,
// summon or split; the last meets the hero-shaped fighter. A 0 is no kind.
constexpr std::array<std::array<int, 3>, 22> kLaterSoldiers{{
    {3069, 3071, 3088}, {3016, 3020, 3082}, {3017, 3035, 3045}, {3022, 3010, 3034}, {3076, 3084, 3104},
    {3064, 3089, 3101}, {3065, 3066, 3067}, {3070, 3072, 3073}, {3074, 3075, 3077}, {3078, 3079, 3080},
    {3081, 3083, 3085}, {3086, 3087, 3090}, {3091, 3092, 3093}, {3094, 3095, 3096}, {3097, 3098, 3099},
    {3100, 3102, 3103}, {3105, 3106, 3107}, {3109, 3111, 3112}, {3113, 3114, 3115}, {3116, 3117, 3118},
    {3119, 3120, 3121}, {3122, 3123, 0},
}};
// The bosses of the shrine (chapter 3) and of the sunken vaults (chapter 5).
constexpr int kShrineBoss = 5012;
constexpr int kVaultsBoss = 5021;
// The soldiers whose elite attack the vaults' hero mode brings out.
const std::vector<int> kVaultsElites{3038, 3039};
// The later chapters' layouts, by chapter: the kinds each layout meets.
const std::vector<std::pair<int, std::vector<std::vector<int>>>> kBestiaryChapters{
    {6,
     {{3001, 3003, 3004},
      {3005, 3006, 3015},
      {3007, 3008, 3019},
      {3009, 3010, 3011},
      {3012, 3013, 3014},
      {3016, 3017, 3018},
      {3020, 3021, 3022},
      {3023, 3024, 3028},
      {3025, 3026, 3027},
      {3029, 3030, 3031},
      {3032, 3033, 3034},
      {3035, 3038, 3039},
      {3040, 3041, 3043},
      {3044, 3045, 3028}}},
    {7,
     {{3042, 3047, 3048},
      {3049, 3050, 3051},
      {3052, 3053, 3054},
      {3055, 3056, 3057},
      {3058, 3059, 3061},
      {3063, 3064, 3065},
      {3066, 3067, 3068},
      {3069, 3070, 3071},
      {3072, 3073, 3075},
      {3076, 3077, 3078},
      {3079, 3080, 3081},
      {3082, 3083, 3084},
      {3085, 3086, 3087},
      {3088, 3089, 3090},
      {8001, 8002, 8003, 3063, 3042},
      {8004, 8005, 3058, 3054, 3046}}},
    {8,
     {{3091, 3092, 3093},
      {3094, 3095, 3096},
      {3097, 3098, 3099},
      {3100, 3101, 3102},
      {3103, 3104, 3105},
      {3106, 3107, 3108},
      {3109, 3110, 3111},
      {3112, 3113, 3114},
      {3115, 3116, 3117},
      {3118, 3119, 3120},
      {3121, 3122, 3012},
      {3020, 3025, 3032},
      {3033, 3038, 3039},
      {3043, 3047, 3054},
      {3072, 3076, 3085},
      {3089, 3090, 3091}}},
};
// Their boss pools: the first bosses in the caves, the middle ones in the
// keep, the last ones in the forge with the four whose harder forms the
// forge's difficulty brings out.
const std::vector<std::pair<int, std::vector<int>>> kBestiaryBosses{
    {6, {5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008, 5009, 5010, 5011, 5012, 5013, 5014, 5015}},
    {7, {5016, 5017, 5018, 5019, 5020, 5021, 5022, 5023, 5024, 5025, 5026, 5027, 5028, 5029, 5030}},
    {8, {5031, 5032, 5033, 5034, 5035, 5036, 5037, 5038, 5039, 5040,
         5041, 5042, 5043, 5044, 5045, 5046, 5004, 5012, 5013, 5017}},
};
// The last layouts, each of its own number (Lv_01_N50 on): the plain
// soldiers whose survivor forms the arena sends.
struct LastLayout {
  int layout;
  std::array<int, 3> soldiers;
};
constexpr LastLayout kLastLayouts[] = {{50, {3007, 3021, 3023}}, {51, {3030, 3031, 3032}}, {52, {3056, 3021, 3007}}};
// The elites' layouts by number: each meets three kinds of them, as the
// later layouts do.
constexpr std::pair<int, std::array<int, 3>> kEliteRooms[] = {
    {45, {3025, 3040, 3043}}, {46, {3047, 3052, 3053}}, {47, {3066, 3026, 3047}}, {48, {3040, 3053, 3043}}};
// Lv_01_N41 meets four elites: the beam behind its aim line, the twin shot,
// and the two that answer a soaked-up shield with a fan.
constexpr std::array<int, 4> kFourEliteRoom{3055, 3057, 3027, 3041};
constexpr int kFourEliteLayout = 41;
// Later layouts numbered apart from the run above: Lv_01_N40 meets the
// bomber whose red bombs fall near the hero, the caster of spinning blue
// shots and the lancer that dashes and lobs behind an aim line; Lv_01_N36
// meets the summoning caster, whose own layout waits for a second pass,
// beside the burrower and the glider of the first pass; Lv_01_N37 meets the
// dasher with the sweeping blade beside the lancer and the blinking caster.
struct NumberedLayout {
  int n;
  std::array<int, 3> kinds;
};
constexpr NumberedLayout kNumberedLaterRooms[] = {
    {40, {3038, 3039, 3044}}, {36, {3100, 3016, 3020}}, {37, {3014, 3044, 3039}}};
// The hero-shaped fighter stands alone of its kind in a room.
constexpr int kHeroShapedSoldier = 3123;
// The event figures (goods 9001 up) sit on the sheet's ninth row and at
// the start of its tenth; the floor button of the arrow towers on tile 182.
constexpr Tile kGoodTiles[] = {{20, 1001}, {21, 1004}, {22, 1006}, {23, 1500}, {24, 2001}, {25, 2002},
                               {26, 2016}, {64, 9001}, {65, 9002}, {66, 9003}, {67, 9004}, {68, 9005},
                               {69, 9006}, {70, 9007}, {71, 9008}, {72, 9009}, {182, 1101}};
// The sheet's rows of eight tiles. It grows by whole rows at its foot, so
// every tile keeps its index and every layout reads as before.
constexpr int kSheetRows = 23;

int Cell(int goods) {
  for (const Tile& t : kBossTiles)
    if (t.goods == goods) return t.index + 1;
  for (const LaterBoss& b : kLaterBosses)
    if (b.tile.goods == goods) return b.tile.index + 1;
  for (const Tile& t : kMonsterTiles)
    if (t.goods == goods) return t.index + 1;
  for (const Tile& t : kGoodTiles)
    if (t.goods == goods) return t.index + 1;
  return 0;
}

class Grid {
 public:
  Grid(int w, int h) : w_(w), h_(h), cells_(static_cast<std::size_t>(w * h), 0) {}
  void Put(int x, int y, int goods) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) cells_[static_cast<std::size_t>(y * w_ + x)] = Cell(goods);
  }
  bool Free(int x, int y) const { return cells_[static_cast<std::size_t>(y * w_ + x)] == 0; }
  int w() const { return w_; }
  int h() const { return h_; }
  // tilesets: the goods tilesets' folder relative to the layout file.
  std::string Tmx(const std::string& tilesets) const { return TmxOf(tilesets, {{"layer1", this}}); }
  // A layout of several layers of one size, in the order given (a wave
  // room's layers: "layer1" built with the room, the others its waves).
  static std::string TmxOf(const std::string& tilesets,
                           const std::vector<std::pair<std::string, const Grid*>>& layers) {
    const Grid& first = *layers.front().second;
    std::string s = fmt::format(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<map version=\"1.4\" tiledversion=\"1.4.3\" orientation=\"orthogonal\" renderorder=\"right-down\" "
        "width=\"{0}\" height=\"{1}\" tilewidth=\"32\" tileheight=\"32\" infinite=\"0\" nextlayerid=\"{3}\" "
        "nextobjectid=\"1\">\n"
        " <tileset firstgid=\"1\" source=\"{2}map_boss.tsx\"/>\n",
        first.w_, first.h_, tilesets, layers.size() + 1);
    for (std::size_t i = 0; i < layers.size(); ++i) {
      const Grid& g = *layers[i].second;
      s += fmt::format(" <layer id=\"{0}\" name=\"{1}\" width=\"{2}\" height=\"{3}\">\n  <data encoding=\"csv\">\n",
                       i + 1, layers[i].first, g.w_, g.h_);
      for (int y = 0; y < g.h_; ++y) {
        for (int x = 0; x < g.w_; ++x)
          s += fmt::format("{}{}", g.cells_[static_cast<std::size_t>(y * g.w_ + x)],
                           x + 1 < g.w_ || y + 1 < g.h_ ? "," : "");
        s += "\n";
      }
      s += "</data>\n </layer>\n";
    }
    return s + "</map>\n";
  }

 private:
  int w_, h_;
  std::vector<int> cells_;
};

// The soldiers a room may hold: the first rooms meet the plain kinds, later
// rooms add the casters, chargers, the brood mother and the shard bouncer.
std::vector<int> SoldierKinds(int room) {
  std::vector<int> kinds{3001, 3003, 3005, 3008};
  if (room >= 4) kinds.insert(kinds.end(), {3006, 3009, 3013});
  if (room >= 8) kinds.insert(kinds.end(), {3011, 3012, 3024, 3068});
  return kinds;
}

// Soldiers on free cells of the upper two thirds, away from the landing rows.
void Soldiers(Grid& g, std::mt19937& rng, int count, const std::vector<int>& kinds) {
  std::uniform_int_distribution<int> xs(1, g.w() - 2), ys(2, g.h() - 6);
  std::uniform_int_distribution<std::size_t> kind(0, kinds.size() - 1);
  for (int placed = 0, tries = 0; placed < count && tries < 200; ++tries) {
    const int x = xs(rng), y = ys(rng);
    if (!g.Free(x, y)) continue;
    g.Put(x, y, kinds[kind(rng)]);
    ++placed;
  }
}

Grid NormalRoom(int n) {
  Grid g(11, 15);
  std::mt19937 rng(static_cast<unsigned>(1000 + n));
  switch (n) {
    case 1:
      break;
    case 2:
      for (auto [x, y] : {std::pair{2, 3}, {8, 3}, {2, 9}, {8, 9}}) g.Put(x, y, 1001);
      break;
    case 3:
      g.Put(4, 7, 1004);  // a 2x2 crate over (4..5, 6..7)
      break;
    case 4:
      for (int x = 4; x <= 6; ++x)
        for (int y = 5; y <= 7; ++y) g.Put(x, y, 1006);
      break;
    case 5:
      for (int x = 0; x < 11; ++x)
        if (x != 5) g.Put(x, 6, 1001);
      break;
    case 6:
      g.Put(5, 10, 2001);  // a trap running up to its marker
      g.Put(5, 2, 2002);
      for (int y = 3; y <= 9; y += 3) {
        g.Put(2, y, 1001);
        g.Put(8, y, 1001);
      }
      break;
    case 7:
      g.Put(1, 8, 2016);
      g.Put(9, 3, 2016);
      for (int x = 3; x <= 7; ++x) g.Put(x, 6, 1500);
      break;
    case 8:
      for (int y = 2; y <= 10; ++y)
        if (y != 6) g.Put(5, y, 1006);
      break;
    case 9:
      for (int x = 1; x <= 3; ++x) g.Put(x, 4, 1500);
      for (int x = 7; x <= 9; ++x) g.Put(x, 8, 1500);
      break;
    case 10: {
      std::uniform_int_distribution<int> xs(0, 10), ys(1, 10);
      for (int i = 0; i < 10; ++i) g.Put(xs(rng), ys(rng), 1001);
      break;
    }
    case 11:
      g.Put(2, 4, 1004);
      g.Put(7, 9, 1004);
      g.Put(5, 6, 1001);
      break;
    default:
      for (int x = 2; x <= 8; x += 2) g.Put(x, 3, 1001);
      for (int x = 3; x <= 7; ++x) g.Put(x, 8, 1006);
      break;
  }
  Soldiers(g, rng, 2 + n % 4 + n / 4, SoldierKinds(n));
  return g;
}

// A later layout: a few stones, each of its kinds once, and one or two
// more of them (never a second hero-shaped fighter).
Grid LaterRoom(int n, std::span<const int> kinds) {
  Grid g(11, 15);
  std::mt19937 rng(static_cast<unsigned>(2000 + n));
  for (auto [x, y] : {std::pair{3, 4}, {7, 4}, {5, 9}}) g.Put(x, y, 1001);
  std::vector<int> more;
  for (int kind : kinds) {
    if (kind == 0) continue;
    Soldiers(g, rng, 1, {kind});
    if (kind != kHeroShapedSoldier) more.push_back(kind);
  }
  Soldiers(g, rng, 1 + n % 2, more);
  return g;
}

// One of the four plans of stones, water and fences of the later chapters'
// rooms.
void RoomPlan(Grid& g, int plan) {
  switch (plan) {
    case 0:  // pillars in two rows
      for (int x = 2; x <= 8; x += 3) {
        g.Put(x, 4, 1001);
        g.Put(x, 9, 1001);
      }
      break;
    case 1:  // a pool across the middle with a way round each side
      for (int x = 3; x <= 7; ++x)
        for (int y = 6; y <= 7; ++y) g.Put(x, y, 1006);
      break;
    case 2:  // fences that break the line of fire
      for (int x = 1; x <= 4; ++x) g.Put(x, 5, 1500);
      for (int x = 6; x <= 9; ++x) g.Put(x, 9, 1500);
      break;
    default:  // crates in the corners and a stone in the middle
      g.Put(2, 3, 1004);
      g.Put(7, 10, 1004);
      g.Put(5, 7, 1001);
      break;
  }
}

// A room of a later chapter: its own plan of stones, water and fences for
// each of the twelve rooms (`plan` picks one of four families), and soldiers
// drawn from the chapter's kinds, more of them and of the harder kinds the
// deeper the room. Each chapter has its own seed.
// `standing`: kinds that stand, one each, spread along the far row before
// the drawn soldiers are placed.
Grid ChapterRoom(int chapter, int n, const std::vector<int>& early, const std::vector<int>& late,
                 const std::vector<int>& standing = {}) {
  Grid g(11, 15);
  std::mt19937 rng(static_cast<unsigned>(chapter * 1000 + 500 + n));
  RoomPlan(g, (n + chapter) % 4);
  for (std::size_t i = 0; i < standing.size(); ++i)
    g.Put(static_cast<int>((i + 1) * 10 / (standing.size() + 1)), 2, standing[i]);
  std::vector<int> kinds = early;
  if (n > 4) kinds.insert(kinds.end(), late.begin(), late.end());
  Soldiers(g, rng, 3 + n / 3, kinds);
  return g;
}

// The far room (Lv_01_N35): the stalker and the tusker stand at its far
// corners behind a row of sturdier soldiers near the landing, so the hero
// meets them last: the stalker sees the hero far off when it first looks and
// dashes, and the tusker lives to charge after its chase.
Grid FarRoom() {
  Grid g(11, 15);
  for (auto [x, y] : {std::pair{3, 4}, {7, 4}}) g.Put(x, y, 1001);
  g.Put(1, 1, 3017);
  g.Put(9, 1, 3010);
  g.Put(2, 9, 3022);
  g.Put(5, 9, 3012);
  g.Put(8, 9, 3034);
  return g;
}

// The later chapters (6 to 8), the bestiary's rooms: each layout meets its
// own kinds, so that every soldier of the chapter stands in some room of a
// first visit. Kinds that cannot move (the towers) stand along the far row;
// a room of the arrow towers has their floor button on the landing's way.
bool Standing(int kind) { return kind == 3108 || kind == 3110 || (kind >= 8001 && kind <= 8005); }

Grid BestiaryRoom(int chapter, int n, const std::vector<int>& kinds) {
  Grid g(11, 15);
  std::mt19937 rng(static_cast<unsigned>(chapter * 1000 + 700 + n));
  RoomPlan(g, (n + chapter) % 4);
  std::vector<int> standing, moving;
  for (int kind : kinds) (Standing(kind) ? standing : moving).push_back(kind);
  for (std::size_t i = 0; i < standing.size(); ++i)
    g.Put(static_cast<int>((i + 1) * 10 / (standing.size() + 1)), 1, standing[i]);
  bool arrows = false;
  for (int kind : standing) arrows = arrows || (kind >= 8002 && kind <= 8005);
  if (arrows) g.Put(5, 11, 1101);
  for (int kind : moving) Soldiers(g, rng, 1, {kind});
  // The deeper chapters bring more of each room's kinds.
  if (!moving.empty()) Soldiers(g, rng, chapter - 5 + n % 2, moving);
  return g;
}

// `row`: the boss's row, counted from the far wall.
Grid BossRoom(int boss, int row = 5) {
  Grid g(11, 15);
  for (auto [x, y] : {std::pair{2, 3}, {8, 3}, {2, 10}, {8, 10}}) g.Put(x, y, 1001);
  g.Put(5, row, boss);
  return g;
}
// The boss of the forge that waits at its far wall: the duelist first finds
// the hero far off, and so first takes the moves it keeps for a far hero.
constexpr int kFarWallBoss = 5036;

// The wave chapter's rooms (chapter 3): "layer1" holds the room's stones and
// two soldiers that meet the hero on entry; each other layer is one wave of
// soldiers (the boss room's waves bring its boss with the first of them).
// Room n draws its waves from layers of its own seed.
std::string WaveRoom(int n, bool boss) {
  std::mt19937 rng(static_cast<unsigned>(3000 + n));
  Grid base(11, 15);
  for (auto [x, y] : {std::pair{2, 4}, {8, 4}, {5, 8}}) base.Put(x, y, 1001);
  Soldiers(base, rng, 2, {3001, 3003});
  std::vector<Grid> waves;
  const int count = boss ? 2 : 4;
  for (int w = 0; w < count; ++w) {
    Grid g(11, 15);
    if (boss && w == 0) g.Put(5, 3, 5002);
    Soldiers(g, rng, 3 + w % 2, SoldierKinds(4));
    waves.push_back(g);
  }
  std::vector<std::pair<std::string, const Grid*>> layers{{"layer1", &base}};
  const char* names[] = {"wave_a", "wave_b", "wave_c", "wave_d"};
  for (int w = 0; w < count; ++w) layers.emplace_back(names[w], &waves[static_cast<std::size_t>(w)]);
  return Grid::TmxOf("../../", layers);
}

// The start room is as tall as a plain room: the hero lands at the height of
// a plain room's lower end.
Grid FirstRoom() {
  Grid g(11, 15);
  g.Put(2, 2, 1001);
  g.Put(8, 2, 1001);
  return g;
}

// A room of the chest vault: the start room's stones and, on the way from
// the landing to the door, the chest wheel the hero walks into.
Grid ChestRoom() {
  Grid g = FirstRoom();
  g.Put(5, 5, 9009);
  return g;
}

// The survivor chapter's arena: one 40 x 40 field with a few stone pillars
// and crates spread over it, no monsters (the waves bring them).
Grid SurvivorArena() {
  Grid g(40, 40);
  for (auto [x, y] : {std::pair{8, 8}, {31, 8}, {8, 31}, {31, 31}, {19, 5}, {19, 34}, {5, 19}, {34, 19}})
    g.Put(x, y, 1001);
  for (auto [x, y] : {std::pair{13, 14}, {26, 25}}) g.Put(x, y, 1004);
  return g;
}

// An event room of the shrine chapter: no monsters, its figures on the
// middle row of the upper half, a few stones at the sides.
Grid EventRoom(std::initializer_list<std::pair<int, int>> figures) {
  Grid g(11, 15);
  for (auto [x, y] : {std::pair{1, 3}, {9, 3}, {1, 11}, {9, 11}}) g.Put(x, y, 1001);
  for (auto [x, goods] : figures) g.Put(x, 5, goods);
  return g;
}

// An event room whose figures stand one after another on the middle
// column, on the way from the landing to the door, so the hero meets each.
Grid WayRoom(std::initializer_list<int> figures) {
  Grid g = EventRoom({});
  int y = 9;
  for (int goods : figures) {
    g.Put(5, y, goods);
    y -= 4;
  }
  return g;
}

// A field of the bomb-rain trial: stones at a few places that differ from
// field to field and a few plain soldiers, hidden by the trial until near.
Grid BombField(int n) {
  Grid g(11, 15);
  const std::pair<int, int> stones[3][4] = {
      {{2, 3}, {8, 3}, {2, 11}, {8, 11}}, {{5, 4}, {5, 10}, {2, 7}, {8, 7}}, {{3, 5}, {7, 5}, {3, 9}, {7, 9}}};
  for (auto [x, y] : stones[(n - 1) % 3]) g.Put(x, y, 1001);
  std::mt19937 rng(static_cast<unsigned>(2000 + n));
  Soldiers(g, rng, 3, SoldierKinds(1));
  return g;
}

// A room of the activities and trials: the start room's stones and a few
// more that differ from room to room, with no monster: their monsters come
// as waves (of a layout of soldiers alone) or stand in the room's own
// layout (`soldiers` of `kinds`).
Grid TrialRoom(int seed, int soldiers, const std::vector<int>& kinds) {
  Grid g = FirstRoom();
  const std::pair<int, int> stones[3][2] = {{{3, 6}, {7, 9}}, {{7, 6}, {3, 9}}, {{5, 5}, {5, 10}}};
  for (auto [x, y] : stones[seed % 3]) g.Put(x, y, 1001);
  std::mt19937 rng(static_cast<unsigned>(4000 + seed));
  if (soldiers > 0) Soldiers(g, rng, soldiers, kinds);
  return g;
}

// A wave of soldiers alone, laid into a room that is already built.
Grid WaveOfSoldiers(int seed, int count, const std::vector<int>& kinds) {
  Grid g(11, 15);
  std::mt19937 rng(static_cast<unsigned>(5000 + seed));
  Soldiers(g, rng, count, kinds);
  return g;
}

// The battle tutorial's rooms: an open room with a few stones and the
// plainest soldiers, one more in each room.
Grid TutorialRoom(int n) {
  Grid g(11, 15);
  for (auto [x, y] : {std::pair{2, 4}, {8, 4}}) g.Put(x, y, 1001);
  std::mt19937 rng(static_cast<unsigned>(6000 + n));
  Soldiers(g, rng, n + 1, {3001, 3003});
  return g;
}

std::string Tileset(const char* name, const Tile* tiles, std::size_t count) {
  std::string s = fmt::format(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<tileset version=\"1.2\" tiledversion=\"1.2.3\" name=\"{0}\" tilewidth=\"32\" tileheight=\"32\" "
      "tilecount=\"{1}\" columns=\"8\">\n <image source=\"../../../Atlas/map0101.png\" width=\"256\" "
      "height=\"{2}\"/>\n <terraintypes>\n",
      name, kSheetRows * 8, kSheetRows * 32);
  for (std::size_t i = 0; i < count; ++i)
    s += fmt::format("  <terrain name=\"{}\" tile=\"{}\"/>\n", tiles[i].goods, tiles[i].index);
  return s + " </terraintypes>\n</tileset>\n";
}

struct Look {
  int goods;
  int layer;
  std::array<float, 3> size;
  std::array<float, 4> colour;
  bool trigger;
  const char* extra;   // more components
  const char* sprite;  // the picture over its footprint (drawn by the art tool), or empty
};

// The picture of a goods kind: flat over its footprint, over the block's own
// colour (its sprite loads at 100 pixels a unit, 32 pixels a cell).
std::string LookNode(const Look& l) {
  return fmt::format(
      "{{\"name\": \"look\", \"position\": [{0}, 0.02, {1}], \"rotation\": [90, 0, 0], \"scale\": [{2}, {3}, 1], "
      "\"components\": [{{\"type\": \"SpriteRenderer\", \"fields\": {{\"sprite\": \"Game/Sprites/Map/{4}\", "
      "\"sortingOrder\": 1}}}}]}}",
      (l.size[0] - 1) / 2, (l.size[2] - 1) / 2, l.size[0] * 100 / 32, l.size[2] * 100 / 32, l.sprite);
}

// A kind with a picture keeps its block colour clear: the block is drawn in
// the depth order of the room, which would lay it over the picture.
std::string Template(const Look& l) {
  std::string s = fmt::format(
      "{{\n  \"name\": \"{0}\",\n  \"layer\": {1},\n  \"components\": [\n    {{\"type\": \"GoodsBlock\", \"fields\": "
      "{{\"size\": [{2}, {3}, {4}], \"color\": [{5}, {6}, {7}, {8}], \"trigger\": {9}}}}}{10}\n  ]",
      l.goods, l.layer, l.size[0], l.size[1], l.size[2], l.colour[0], l.colour[1], l.colour[2],
      *l.sprite ? 0.0f : l.colour[3], l.trigger ? "true" : "false", l.extra);
  std::vector<std::string> children;
  if (*l.sprite) children.push_back(LookNode(l));
  if (l.goods >= 2016 && l.goods <= 2026)
    children.push_back(fmt::format(
        "{{\"name\": \"gate\", \"components\": [{{\"type\": \"GoodStarGate\", \"fields\": {{\"GoodId\": {}}}}}]}}",
        l.goods));
  if (!children.empty())
    s += ",\n  \"children\": [{\"name\": \"child\", \"children\": [" + fmt::format("{}", fmt::join(children, ", ")) +
         "]}]";
  return s + "\n}\n";
}

// An event figure: its picture standing on a shadow and a faint halo of
// itself (made 40 % opaque when it starts), its emoji bubble, and the sphere
// trigger the hero touches; `ctrl` is its event component.
struct Figure {
  int goods;
  const char* ctrl;
  int window;
  const char* sprite;
};
constexpr Figure kFigures[] = {
    {9001, "EventAngelGoodCtrl", 14, "angel"},       {9002, "EventWindowCtrl", 19, "demon"},
    {9003, "EventWindowCtrl", 15, "keeper"},         {9004, "EventTurnTableCtrl", 61, "wheel"},
    {9005, "EventTurnTableCtrl", 12, "wheel"},       {9006, "EventWindowCtrl", 13, "cups"},
    {9007, "EventNormalWindowCtrl", 35, "wheel"},    {9008, "EventTurnTableCtrl", 70, "wheel"},
    {9009, "EventTurnTableCtrl", 18, "chest_wheel"},
};

std::string FigureTemplate(const Figure& f) {
  return fmt::format(
      "{{\n  \"name\": \"{0}\",\n  \"layer\": {1},\n  \"components\": [\n"
      "    {{\"type\": \"SphereCollider\", \"fields\": {{\"isTrigger\": true, \"radius\": 0.8}}}},\n"
      "    {{\"type\": \"{2}\", \"fields\": {{\"windowID\": {3}}}}}\n  ],\n"
      "  \"children\": [{{\"name\": \"child\", \"children\": [\n"
      "    {{\"name\": \"shadow\", \"position\": [0, 0.01, -0.3], \"rotation\": [90, 0, 0], \"scale\": [1.2, 0.5, 1], "
      "\"components\": [{{\"type\": \"GoodsBlock\", \"fields\": {{\"size\": [1, 0.1, 1], \"color\": [0, 0, 0, 0.35], "
      "\"solid\": false}}}}]}},\n"
      "    {{\"name\": \"halo\", \"position\": [0, 0.015, 0], \"rotation\": [90, 0, 0], \"scale\": [5.4, 5.4, 1], "
      "\"components\": [{{\"type\": \"SpriteRenderer\", \"fields\": {{\"sprite\": \"Game/Sprites/Map/{4}\", "
      "\"sortingOrder\": 1}}}}, {{\"type\": \"GradualChange\", \"fields\": {{\"sprite\": \"child/halo\"}}}}]}},\n"
      "    {{\"name\": \"look\", \"position\": [0, 0.02, 0], \"rotation\": [90, 0, 0], \"scale\": [4.6875, 4.6875, 1], "
      "\"components\": [{{\"type\": \"SpriteRenderer\", \"fields\": {{\"sprite\": \"Game/Sprites/Map/{4}\", "
      "\"sortingOrder\": 2}}}}]}},\n"
      "    {{\"name\": \"child\", \"children\": [{{\"name\": \"body\", \"children\": [{{\"name\": \"Emotion_BG\", "
      "\"position\": [0, 0.5, 1.2], \"components\": [{{\"type\": \"GoodsEventEmojiCtrl\"}}]}}]}}]}}\n"
      "  ]}}]\n}}\n",
      f.goods, RoomLayers::kGoods, f.ctrl, f.window, f.sprite);
}

// A wall node of the room template: a solid block of the given size. A
// wall drawn by the room's ground picture keeps its block colour clear
// (`shown` false), so the flat block does not hide the drawn wall.
std::string Wall(const char* name, float x, float z, float w, float d, bool trigger, const std::string& children = "",
                 bool shown = true) {
  if (!children.empty())
    return fmt::format("{{\"name\": \"{0}\", \"position\": [{1}, 0, {2}], \"children\": [{3}]}}", name, x, z, children);
  return fmt::format(
      "{{\"name\": \"{0}\", \"layer\": {1}, \"position\": [{2}, 0, {3}], \"components\": [{{\"type\": "
      "\"GoodsBlock\", \"fields\": {{\"size\": [{4}, 1, {5}], \"color\": [0.15, 0.15, 0.2, {7}], \"trigger\": "
      "{6}}}}}]}}",
      name, trigger ? RoomLayers::kGoods : RoomLayers::kMapOutWall, x - (w - 1) / 2, z - (d - 1) / 2, w, d,
      trigger ? "true" : "false", shown ? 1 : 0);
}

// The door: a trigger on the map layer with the tag the hero's door test
// looks for, open (active) once the room is cleared. Its block stays clear:
// the ground draws the closed door in the wall, and the door's picture of
// the open doorway (drawn by the art tool) lies over that wall cell while
// the door is open, the trigger reaching half a cell beyond it.
std::string Door(float x, float z) {
  return fmt::format(
      "{{\"name\": \"door\", \"layer\": {0}, \"tag\": \"Map_Door\", \"position\": [{1}, 0, {2}], \"components\": "
      "[{{\"type\": \"GoodsBlock\", \"fields\": {{\"size\": [3, 1, 1], \"color\": [0.15, 0.15, 0.2, 0], \"trigger\": "
      "true}}}}], \"children\": [{{\"name\": \"look\", \"position\": [1, 0.02, -0.5], \"rotation\": [90, 0, 0], "
      "\"scale\": [3.125, 3.125, 1], \"components\": [{{\"type\": \"SpriteRenderer\", \"fields\": {{\"sprite\": "
      "\"Game/Sprites/Map/door_open\", \"sortingOrder\": -5}}}}]}}]}}",
      RoomLayers::kMap, x - 1, z);
}

// The ground node of a room template: the art tool's picture of the floor
// and the outer walls (32 pixels a cell at 100 pixels a unit), flat under
// the room with its middle at (x, z).
std::string Ground(const std::string& picture, float x, float z) {
  return fmt::format(
      "    {{\"name\": \"Ground\", \"position\": [{1}, 0, {2}], \"rotation\": [90, 0, 0], \"scale\": [3.125, "
      "3.125, 1], \"components\": [{{\"type\": \"SpriteRenderer\", \"fields\": {{\"sprite\": "
      "\"Game/Sprites/Map/{0}\", \"sortingOrder\": -10}}}}]}},\n",
      picture, x, z);
}

// A room of style 0101 named after its room template number (the map
// builder's number for the layout's size): 02 for 11 x 15 layouts (goods
// offset (-5, 7)), 03 for 11 x 11 ones (-5, 5). `half` is the distance of the
// upper and lower walls from the middle. The outer walls, the door in the
// upper wall, the gate, the signs and two clouds, with its room control.
// Local axes before the sequencer's turn: x the columns, z the rows upward.
// The gate's sprite stays clear: the gate moves it to the world point
// (0, 0, 10) when the room starts, which in the turned room lies outside the
// upper wall of the screen, where it would stand as a stray block; the door
// itself is drawn in its wall (see Door).
std::string RoomTemplate(const char* name, float half) {
  const float side = 2 * half + 1;
  const std::string walls =
      Wall("up", 0, half, 13, 1, false, "", false) + ",\n      " +
      Wall("upside", 0, half, 1, 1, false,
           Wall("upsideLeft", -4, 0, 5, 1, false, "", false) + ", " +
               Wall("upsideRight", 4, 0, 5, 1, false, "", false)) +
      ",\n      " + Door(0, half + 0.5f) + ",\n      " + Wall("left", -6, 0, 1, side, false, "", false) + ",\n      " +
      Wall("right", 6, 0, 1, side, false, "", false) + ",\n      " + Wall("down", 0, -half, 13, 1, false, "", false);
  // The ground: one picture of the floor and the outer walls (drawn by the
  // art tool, 32 pixels a cell at 100 pixels a unit), flat under the room.
  const std::string ground = Ground("room_ground_" + std::string(name).substr(std::string(name).size() - 4), 0, 0);
  return fmt::format(
             "{{\n  \"name\": \"{0}\",\n  \"components\": [{{\"type\": \"RoomControl\"}}],\n  \"children\": [\n",
             name) +
         ground + "    {\"name\": \"Collider\", \"children\": [\n      " + walls + "]},\n" +
         fmt::format("    {{\"name\": \"WallUp\", \"position\": [0, 0, {0}], \"children\": [\n", half) +
         "      {\"name\": \"gate\", \"components\": [{\"type\": \"RoomGateCtrl\"}], \"children\": [\n"
         "        {\"name\": \"sprite\", \"components\": [{\"type\": \"GoodsBlock\", \"fields\": {\"size\": "
         "[3, 1, 1], \"color\": [0.5, 0.35, 0.15, 0], \"solid\": false}}]},\n"
         "        {\"name\": \"Lighteffect\"}]},\n"
         "      {\"name\": \"Layer\", \"children\": [{\"name\": \"Map_LayerIcon\"}, {\"name\": \"BossParent\"}]}]},\n"
         "    {\"name\": \"Cloud\", \"children\": [{\"name\": \"cloud01\"}, {\"name\": \"cloud02\"}]}\n"
         "  ]\n}\n";
}

// The arena's room template: four outer walls around a 40 x 40 field (goods
// offset (-20, 20): columns -20 to 19, rows 20 down to -19), no door, with
// the gate and layer nodes the room control looks for. The ground picture
// draws the walls, so their blocks keep their colour clear, and the gate's
// sprite too, which the gate moves onto the arena's floor.
std::string ArenaTemplate(const char* name) {
  const std::string walls = Wall("up", -0.5f, 21, 42, 1, false, "", false) + ",\n      " +
                            Wall("left", -21, 0.5f, 1, 42, false, "", false) + ",\n      " +
                            Wall("right", 20, 0.5f, 1, 42, false, "", false) + ",\n      " +
                            Wall("down", -0.5f, -20, 42, 1, false, "", false);
  return fmt::format(
             "{{\n  \"name\": \"{0}\",\n  \"components\": [{{\"type\": \"RoomControl\"}}],\n  \"children\": [\n",
             name) +
         Ground("arena_ground", -0.5f, 0.5f) + "    {\"name\": \"Collider\", \"children\": [\n      " + walls +
         "]},\n" +
         "    {\"name\": \"WallUp\", \"position\": [0, 0, 21], \"children\": [\n"
         "      {\"name\": \"gate\", \"components\": [{\"type\": \"RoomGateCtrl\"}], \"children\": [\n"
         "        {\"name\": \"sprite\", \"components\": [{\"type\": \"GoodsBlock\", \"fields\": {\"size\": "
         "[3, 1, 1], \"color\": [0.15, 0.15, 0.2, 0], \"solid\": false}}]},\n"
         "        {\"name\": \"Lighteffect\"}]},\n"
         "      {\"name\": \"Layer\", \"children\": [{\"name\": \"Map_LayerIcon\"}, {\"name\": \"BossParent\"}]}]},\n"
         "    {\"name\": \"Grass\"},\n"
         "    {\"name\": \"Cloud\", \"children\": [{\"name\": \"cloud01\"}, {\"name\": \"cloud02\"}]}\n"
         "  ]\n}\n";
}

}  // namespace

std::vector<std::string> RoomContentWriter::Write(const std::filesystem::path& root) {
  std::vector<std::string> written;
  auto put = [&](const std::string& rel, const std::string& text) {
    const auto file = root / rel;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    written.push_back(rel);
  };
  std::vector<Tile> bossTiles(std::begin(kBossTiles), std::end(kBossTiles));
  for (const LaterBoss& b : kLaterBosses) bossTiles.push_back(b.tile);
  put("Game/Map/Tiled/map_boss.tsx", Tileset("map_boss", bossTiles.data(), bossTiles.size()));
  put("Game/Map/Tiled/map_monster.tsx", Tileset("map_monster", kMonsterTiles, std::size(kMonsterTiles)));
  put("Game/Map/Tiled/map_good.tsx", Tileset("map_good", kGoodTiles, std::size(kGoodTiles)));
  put("Game/Map/Map010102.json", RoomTemplate("Map010102", 8));
  put("Game/Map/Map010103.json", RoomTemplate("Map010103", 6));
  put("Game/Map/Tiled/firstroom.tmx", FirstRoom().Tmx(""));
  for (int n = 1; n <= 12; ++n)
    put(fmt::format("Game/Map/Tiled/eLevel/Main1/Lv_01_N{:02}.tmx", n), NormalRoom(n).Tmx("../../"));
  for (int n = 13; n < 13 + static_cast<int>(kLaterSoldiers.size()); ++n)
    put(fmt::format("Game/Map/Tiled/eLevel/Main1/Lv_01_N{:02}.tmx", n),
        LaterRoom(n, kLaterSoldiers[static_cast<std::size_t>(n - 13)]).Tmx("../../"));
  for (const LastLayout& l : kLastLayouts)
    put(fmt::format("Game/Map/Tiled/eLevel/Main1/Lv_01_N{:02}.tmx", l.layout),
        LaterRoom(l.layout, l.soldiers).Tmx("../../"));
  put("Game/Map/Tiled/eLevel/Main1/Lv_01_N35.tmx", FarRoom().Tmx("../../"));
  for (const NumberedLayout& l : kNumberedLaterRooms)
    put(fmt::format("Game/Map/Tiled/eLevel/Main1/Lv_01_N{:02}.tmx", l.n), LaterRoom(l.n, l.kinds).Tmx("../../"));
  // One boss layout per boss: the boss room draws one of them.
  for (std::size_t b = 0; b < std::size(kBossTiles); ++b)
    put(fmt::format("Game/Map/Tiled/eLevel/Main1/Lv_01_B{:02}.tmx", b + 1),
        BossRoom(kBossTiles[b].goods).Tmx("../../"));
  for (const LaterBoss& b : kLaterBosses)
    put(fmt::format("Game/Map/Tiled/eLevel/Main1/Lv_01_B{:02}.tmx", b.layout), BossRoom(b.tile.goods).Tmx("../../"));
  for (const auto& [n, kinds] : kEliteRooms)
    put(fmt::format("Game/Map/Tiled/eLevel/Main1/Lv_01_N{:02}.tmx", n), LaterRoom(n, kinds).Tmx("../../"));
  put(fmt::format("Game/Map/Tiled/eLevel/Main1/Lv_01_N{:02}.tmx", kFourEliteLayout),
      LaterRoom(kFourEliteLayout, kFourEliteRoom).Tmx("../../"));
  // The survivor chapter (chapter 2): its arena layout and room template.
  put("Game/Map/Tiled/eLevel/Main1/Level_X_2_0001.tmx", SurvivorArena().Tmx("../../"));
  // The material mode: every room is the chest room, whose chest wheel may
  // call a wave of the normal room's layout.
  put("Game/Map/Tiled/eMaterial/1/0_0001.tmx", ChestRoom().Tmx("../../"));
  put("Game/Map/Tiled/eMaterial/1/Chest_W01.tmx", NormalRoom(1).Tmx("../../"));
  put("Game/Map/Map020140.json", ArenaTemplate("Map020140"));
  // The wave chapter (chapter 4): three normal wave rooms and its boss room.
  for (int n = 1; n <= 3; ++n) put(fmt::format("Game/Map/Tiled/eLevel/Main1/C01R3{}N.tmx", n), WaveRoom(n, false));
  put("Game/Map/Tiled/eLevel/Main1/C01R34B.tmx", WaveRoom(4, true));
  // The boss area a boss wave switches on: a faint band over the arena, with
  // the markers of its lower-left and upper-right corners, which the boss's
  // circuit and the area's random points read. The room is turned a quarter
  // about the vertical and stretched along its own x, so its own +x points
  // down the screen and its own +z to the right.
  put("Game/Map/BossStreet.json",
      "{\n  \"name\": \"BossStreet\",\n  \"components\": [{\"type\": \"GoodsBlock\", \"fields\": {\"size\": [12, 0.05, "
      "12], \"color\": [0.6, 0.1, 0.1, 0.25], \"solid\": false}}],\n  \"children\": [{\"name\": \"BossArea\", "
      "\"children\": [{\"name\": \"LeftDown\", \"position\": [6, 0, -6]}, {\"name\": \"RightTop\", \"position\": "
      "[-6, 0, 6]}]}]\n}\n");

  // The shrine chapter (chapter 3): plain rooms of its own, its event rooms
  // and its boss.
  const std::vector<int> shrineEarly{3005, 3006, 3009, 3013}, shrineLate{3034, 3035, 3045, 3071};
  for (int n = 1; n <= 6; ++n)
    put(fmt::format("Game/Map/Tiled/eLevel/Main1/C01R{:02}N.tmx", n),
        ChapterRoom(3, n, shrineEarly, shrineLate).Tmx("../../"));
  const std::pair<const char*, Grid> events[] = {
      {"C01R11E", EventRoom({{5, 9001}})},             // the angel
      {"C01R12E", EventRoom({{5, 9002}})},             // the demon
      {"C01R13E", EventRoom({{5, 9004}})},             // the first-gold wheel
      {"C01R14E", EventRoom({{5, 9005}})},             // the lucky wheel
      {"C01R15E", EventRoom({{5, 9006}})},             // the cup game
      {"C01R16E", EventRoom({{5, 9003}})},             // the mystery shop
      {"C01R17E", EventRoom({{3, 9007}, {7, 9008}})},  // the reward and ad wheels
      {"C01R18E", WayRoom({9006, 9005})},              // the cup game, then the lucky wheel
  };
  for (const auto& [id, grid] : events) put(fmt::format("Game/Map/Tiled/eLevel/Main1/{}.tmx", id), grid.Tmx("../../"));
  put("Game/Map/Tiled/eLevel/Main1/C01R21B.tmx", BossRoom(kShrineBoss).Tmx("../../"));

  // The sunken vaults (chapter 5): twelve plain rooms of their own, the
  // later soldiers and elites from the fifth room on, and their boss. The
  // chapter is played in hero mode, so the bomber and the caster of spinning
  // shots that stand in its seventh and eighth layouts come as elites, with
  // their elite attack.
  for (int n = 1; n <= 12; ++n)
    put(fmt::format("Game/Map/Tiled/eLevel/Main1/Lv_05_N{:02}.tmx", n),
        ChapterRoom(5, n, {3001, 3003, 3008, 3010, 3016, 3017}, {3020, 3022, 3069, 3076, 3082, 3084, 3088},
                    n == 7 || n == 8 ? kVaultsElites : std::vector<int>{})
            .Tmx("../../"));
  put("Game/Map/Tiled/eLevel/Main1/Lv_05_B01.tmx", BossRoom(kVaultsBoss).Tmx("../../"));

  // The later chapters: the ember caves (6), the windswept keep (7) and the
  // hero chapter of the deep forge (8), each its own layouts of the bestiary
  // and one boss layout per boss of its pool; the survivor chapter 9, the
  // proving grounds, fights in an arena of its own.
  for (const auto& [chapter, layouts] : kBestiaryChapters)
    for (std::size_t n = 0; n < layouts.size(); ++n)
      put(fmt::format("Game/Map/Tiled/eLevel/Main1/Lv_{:02}_N{:02}.tmx", chapter, n + 1),
          BestiaryRoom(chapter, static_cast<int>(n + 1), layouts[n]).Tmx("../../"));
  for (const auto& [chapter, bosses] : kBestiaryBosses)
    for (std::size_t b = 0; b < bosses.size(); ++b)
      put(fmt::format("Game/Map/Tiled/eLevel/Main1/Lv_{:02}_B{:02}.tmx", chapter, b + 1),
          BossRoom(bosses[b], chapter == 8 && bosses[b] == kFarWallBoss ? 1 : 5).Tmx("../../"));
  put("Game/Map/Tiled/eLevel/Main1/Level_X_9_0001.tmx", SurvivorArena().Tmx("../../"));
  put("Game/Map/Map090140.json", ArenaTemplate("Map090140"));

  // The bomb-rain trial: one of three open fields with a few stones, where
  // the hero stays until the time is up.
  for (int n = 1; n <= 3; ++n)
    put(fmt::format("Game/Map/Tiled/eBombDodge/1/bombdodge{:02}.tmx", n), BombField(n).Tmx("../../"));
  // The match: it starts in the empty room, and its waves come from the
  // normal rooms' layouts.
  put("Game/Map/Tiled/emptyroom.tmx", EventRoom({}).Tmx(""));
  for (int n = 1; n <= 3; ++n)
    put(fmt::format("Game/Map/Tiled/eMatchDefenceTime/1/MD_{:02}.tmx", n), NormalRoom(n).Tmx("../../"));

  // The battle tutorial: three rooms after the start room.
  for (int n = 1; n <= 3; ++n)
    put(fmt::format("Game/Map/Tiled/eLevel/Main1/Level_M_0_990{}.tmx", n), TutorialRoom(n).Tmx("../../"));
  // The gold cellar (the activities' gold mode): its rooms, and the timed
  // waves laid into them. A room built empty opens its door at once and so
  // counts one number on: the waves of the rooms built as 1 and 3 are the
  // layouts of the numbers 2 and 4.
  for (int n = 1; n <= 3; ++n)
    put(fmt::format("Game/Map/Tiled/eGold1/1/GC_R{:02}.tmx", n), TrialRoom(n, 0, {}).Tmx("../../"));
  for (int n : {2, 4})
    put(fmt::format("Game/Map/Tiled/eGold1/1/{:02}.tmx", n),
        WaveOfSoldiers(n, 1 + n, {3001, 3003, 3005}).Tmx("../../"));
  // The trials of their own room sequencers: rooms with their soldiers
  // (101, 104), waves laid into the start room (102, 103) and the open field
  // of the flyer dodge.
  const std::vector<int> trialKinds{3001, 3003, 3005, 3006, 3008, 3009};
  for (int n = 1; n <= 3; ++n) {
    put(fmt::format("Game/Map/Tiled/eChallenge101/1/T101_{:02}.tmx", n), TrialRoom(n, 3 + n, trialKinds).Tmx("../../"));
    put(fmt::format("Game/Map/Tiled/eChallenge102/1/T102_{:02}.tmx", n),
        WaveOfSoldiers(10 + n, 3, trialKinds).Tmx("../../"));
    put(fmt::format("Game/Map/Tiled/eChallenge103/1/T103_{:02}.tmx", n),
        WaveOfSoldiers(20 + n, 2 + n, trialKinds).Tmx("../../"));
    put(fmt::format("Game/Map/Tiled/eChallenge104/1/T104_{:02}.tmx", n),
        TrialRoom(30 + n, 2 + n, trialKinds).Tmx("../../"));
  }
  put("Game/Map/Tiled/eFlyDodge/1/FD_01.tmx", TrialRoom(40, 0, {}).Tmx("../../"));

  const Look looks[] = {
      {1001, RoomLayers::kStone, {1, 1, 1}, {0.45f, 0.45f, 0.5f, 1}, false, "", "stone"},
      {1004, RoomLayers::kStone, {2, 1, 2}, {0.55f, 0.35f, 0.2f, 1}, false, "", "crate"},
      {1006, RoomLayers::kWaters, {1, 0.2f, 1}, {0.2f, 0.45f, 0.9f, 1}, false, "", "water"},
      {1500, RoomLayers::kStone, {1, 1, 1}, {0.3f, 0.25f, 0.2f, 1}, false, "", "fence"},
      {2001,
       RoomLayers::kGoods,
       {1, 0.5f, 1},
       {0.85f, 0.15f, 0.15f, 1},
       true,
       ",\n    {\"type\": \"Goods2001\"}",
       "spikes"},
      {2011, RoomLayers::kGoods, {0.4f, 0.1f, 0.4f}, {0.9f, 0.8f, 0.2f, 1}, true, "", ""},
      {2012, RoomLayers::kGoods, {0.4f, 0.1f, 0.4f}, {0.9f, 0.8f, 0.2f, 1}, true, "", ""},
      {2016, RoomLayers::kGoods, {1, 0.1f, 1}, {0.6f, 0.3f, 0.85f, 1}, true, "", "gate"},
      {1101,
       RoomLayers::kGoods,
       {1, 0.1f, 1},
       {0.75f, 0.6f, 0.25f, 1},
       true,
       ",\n    {\"type\": \"Goods1101\"}",
       "floor_button"},
  };
  for (const Look& l : looks) put(fmt::format("Game/Goods/{}.json", l.goods), Template(l));
  for (const Figure& f : kFigures) put(fmt::format("Game/Goods/{}.json", f.goods), FigureTemplate(f));
  return written;
}

}  // namespace roomfall::maps
