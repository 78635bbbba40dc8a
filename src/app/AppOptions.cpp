/*
 * Turns the command line into an AppOptions and settles the folders the program works with.
 * ParseOptions reads the arguments one by one, then checks the combinations and fills the defaults
 * that depend on other options. ResolveContentDir then picks a content root if none was named, and
 * CheckOptions tests the chosen one, so they have to run in that order. Problems come back as
 * text: ParseOptions puts it in the result's error, the two later steps return it, and an empty
 * string means success.
 */
#include "app/AppOptions.h"

#include <limits>

#include "app/KeyScript.h"
#include "app/TestScreen.h"
#include "stage_tables/ChapterList.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <system_error>

// The share folder under the install prefix (the build names it).
#ifndef ROOMFALL_INSTALL_DATADIR
#define ROOMFALL_INSTALL_DATADIR "share"
#endif

namespace app {
namespace {

// Accepts the text only if the number uses all of it: "12" passes, while "12x", " 12", "+12" and
// an empty text fail. A value too large for T fails too, and an unsigned T refuses a minus sign.
// On "12x" `out` has already been set to 12, so a caller may use it only after a true return.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(first, last, out);
  return ec == std::errc() && ptr == last && !text.empty();
}

// The chapter list holds at most this many chapters.
constexpr int64_t kMaxChapterOption = TableTool::ChapterList::kMaxChapters;

}  // namespace

// This text is written by hand and not built from the parser, so a new option needs its branch in
// ParseOptions and its own entry here.
const char* UsageText() {
  return "usage: roomfall [--headless] [--autopilot] [--frames N] [--seed S] [--content DIR] [--data-dir DIR]\n"
         "                [--screenshot FILE.png] [--keys STEPS] [--fixed-step] [--demo render|widgets|hero]\n"
         "                [--mode main|survivor|wave|crystal|material|gold|parkour|chest|cellar|challenge] "
         "[--challenge ID]\n"
         "                [--chapter N] [--start hub|chapter] [--hub-tour] [--network auto|on|off] [--acted-ids FILE]\n"
         "                [--server FILE] [--profile NAME] [--pilot-skills families|rare]\n"
         "                [--test-screen ChooseSkill|GameOver|Revive|Pause|HeroDeath|Boss[:ID]|Wheel|Cups|Chest|none] "
         "[--verbose]";
}

// Neither this text nor the usage text ends with a line break; the break at the start keeps the
// two apart when they are printed one after the other.
const char* HelpText() {
  return "\n"
         "Roomfall: walk the hero room to room with the stick (mouse, touch, or WASD and the arrow keys); it fires on\n"
         "its own at the nearest enemy. Esc pauses; F3 outlines what collides.\n"
         "\n"
         "  --headless          run without a window (needs --autopilot, --frames or --keys to have something to "
         "play)\n"
         "  --autopilot         the hero plays the run by itself; the run record is printed last, as one JSON line\n"
         "  --pilot-skills R    the auto-pilot's level-up picks: families (steps of the families it holds first,\n"
         "                      the default) or rare (the rarest skill offered that it does not hold yet first)\n"
         "  --frames N          stop after N frames (a headless or auto-pilot run has a cap of its own)\n"
         "  --seed S            the seed of the run's chance: one seed plays the same run frame for frame\n"
         "  --content DIR       the content root (default: the one the build assembles next to the program)\n"
         "  --data-dir DIR      where the save, preferences and log live (default: ~/.local/share/roomfall)\n"
         "  --start hub|chapter start at the hub (the desktop's default) or straight in the chosen chapter\n"
         "  --chapter N         play chapter N (kept as the chosen chapter, as the hub's chapter list does)\n"
         "  --mode M            play a mode: main, survivor, wave, crystal, material, gold, parkour, chest or "
         "challenge\n"
         "  --challenge ID      the challenge a --mode challenge run plays\n"
         "  --hub-tour          with --start hub: tap every button of the hub and its windows once, then stop\n"
         "  --keys STEPS        scripted keys, clicks and touches, e.g. 'D@60,D-@150,Mouse+@640,600'\n"
         "  --fixed-step        a window run steps 1/60 s a frame, as a headless run does, not by the clock\n"
         "  --screenshot FILE   save the window's last frame as a PNG when the run ends\n"
         "  --demo NAME         a small scene instead of the game: render, widgets or hero\n"
         "  --test-screen NAME  bring a battle window up two seconds in: ChooseSkill, GameOver, Revive, Pause,\n"
         "                      HeroDeath, Boss, Boss:ID, Wheel, Cups or Chest (none clears it)\n"
         "  --network MODE      whether the device counts as online: auto (ask the network), on or off\n"
         "  --acted-ids FILE    write, at the end, every content id and class the run loaded and used\n"
         "  --verbose           info lines on the console too\n"
         "  --help, -h          this text\n"
         "\n"
         "Exit: 0 a clean run, 1 a failed start, room or save, 2 bad options, content or data folder, or nothing to "
         "play.";
}

// Tries XDG_DATA_HOME first, then HOME. A relative XDG_DATA_HOME is ignored, as the XDG base
// directory rules ask, because it would change with the working directory. A value of /data gives
// /data/roomfall. The folder is only named here, not created.
std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
    return (std::filesystem::path(xdg) / "roomfall").string();
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
    return (std::filesystem::path(home) / ".local" / "share" / "roomfall").string();
  }
  // With neither variable usable, the folder is relative to the directory the program was started
  // from.
  return "roomfall-data";
}

// Expects the arguments without the program name, since reading starts at index 0. The first
// problem ends the parsing and leaves the options half filled, so the caller has to look at the
// error before using them. A repeated option overwrites its earlier value, and --help does not
// stop the reading, so a bad option after it is still reported.
ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult result;
  AppOptions& o = result.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Accept both "--flag value" and "--flag=value".
    std::string name = arg;
    // An optional keeps "--keys=" (a value that is empty) apart from "--keys" (the value is the
    // next argument).
    std::optional<std::string> inlineValue;
    // Splits at the first '=' only, so a value may hold more of them: "--content=a=b" names the
    // folder "a=b". Words that do not begin with "--" stay whole.
    if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      name = arg.substr(0, eq);
      inlineValue = arg.substr(eq + 1);
    }
    // Gets the value of the current option, from after the '=' or from the next argument. Taking
    // the next argument moves `i` on, so the loop does not read the value as an option. It is
    // taken whatever it looks like: in "--mode --verbose" the mode becomes "--verbose", which the
    // mode check then refuses.
    auto value = [&](std::string& out) -> bool {
      if (inlineValue) {
        out = *inlineValue;
        return true;
      }
      if (i + 1 >= args.size()) {
        result.error = "missing value for " + name;
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    // The plain switches take no value. With one attached, as in "--headless=1", none of these
    // branches match and the argument ends up as an unknown option.
    if (name == "--headless" && !inlineValue) {
      o.headless = true;
    } else if (name == "--autopilot" && !inlineValue) {
      o.autopilot = true;
    } else if (name == "--hub-tour" && !inlineValue) {
      o.hubTour = true;
    } else if (name == "--fixed-step" && !inlineValue) {
      o.fixedStep = true;
    } else if (name == "--verbose" && !inlineValue) {
      o.verbose = true;
    } else if ((name == "--help" || name == "-h") && !inlineValue) {
      o.help = true;
    } else if (name == "--pilot-skills") {
      if (!value(v)) return result;
      if (v != "families" && v != "rare") {
        result.error = "--pilot-skills takes families or rare, got '" + v + "'";
        return result;
      }
      o.pilotSkills = v;
    } else if (name == "--frames") {
      if (!value(v)) return result;
      int64_t n = 0;
      // Reads into a signed number so that -5 parses and is then refused by the range test; 0 is
      // allowed.
      if (!ParseNumber(v, n) || n < 0) {
        result.error = "--frames needs a whole number of 0 or more, got '" + v + "'";
        return result;
      }
      o.frames = n;
    } else if (name == "--seed") {
      if (!value(v)) return result;
      if (!ParseNumber(v, o.seed)) {
        result.error = "--seed needs a whole number of 0 or more, got '" + v + "'";
        return result;
      }
      // Records that a seed was named, which the number alone cannot show when it equals the
      // default.
      o.seedGiven = true;
    } else if (name == "--content" || name == "--data-dir") {
      // Both folder options share this branch; the reference chooses the field to fill, and `name`
      // puts the right option into the message.
      std::string& folder = name == "--content" ? o.contentDir : o.dataDir;
      if (!value(folder)) return result;
      // An empty name is no folder: it would quietly stand for the default.
      if (folder.empty()) {
        result.error = name + " needs a folder, got an empty name";
        return result;
      }
    } else if (name == "--screenshot") {
      if (!value(o.screenshot)) return result;
    } else if (name == "--acted-ids") {
      if (!value(o.actedIds)) return result;
      if (o.actedIds.empty()) {
        result.error = "--acted-ids needs a file name, got an empty name";
        return result;
      }
    } else if (name == "--keys") {
      if (!value(o.keys)) return result;
      // The script is parsed here to report mistakes before anything starts; the parser writes its
      // message straight into the result. The options keep the text itself.
      if (!KeyScript::Parse(o.keys, result.error)) return result;
    } else if (name == "--test-screen") {
      if (!value(o.testScreen)) return result;
      if (o.testScreen != "none" && !TestScreen::Known(o.testScreen)) {
        result.error =
            "--test-screen takes ChooseSkill, GameOver, Revive, Pause, HeroDeath, Boss, Boss:ID, Wheel, Cups, Chest "
            "or none, got '" +
            o.testScreen + "'";
        return result;
      }
    } else if (name == "--mode") {
      if (!value(o.mode)) return result;
      // The modes not compared by name here, such as crystal or gold, count as known when
      // DungeonSource gives them a source other than 0. The list in the message is separate and
      // has to be kept in step by hand.
      if (o.mode != "main" && o.mode != "survivor" && o.mode != "wave" && o.mode != "challenge" && o.mode != "chest" &&
          o.mode != "cellar" && DungeonSource(o.mode) == 0) {
        result.error =
            "--mode takes main, survivor, wave, crystal, material, gold, parkour, chest, cellar or challenge, got '" +
            o.mode + "'";
        return result;
      }
    } else if (name == "--challenge") {
      if (!value(v)) return result;
      int64_t n = 0;
      // Parses in 64 bits and checks the range before narrowing, so 2147483648 is refused and does
      // not wrap to a negative id. 0 is refused because the checks after the loop read it as no
      // challenge given.
      if (!ParseNumber(v, n) || n <= 0 || n > std::numeric_limits<int32_t>::max()) {
        result.error = "--challenge needs a challenge id (a whole number above 0), got '" + v + "'";
        return result;
      }
      o.challenge = static_cast<int32_t>(n);
    } else if (name == "--chapter") {
      if (!value(v)) return result;
      int64_t n = 0;
      // The chapter check after the loop reads 0 as no chapter given, so 0 cannot be a valid
      // choice.
      if (!ParseNumber(v, n) || n <= 0 || n > kMaxChapterOption) {
        result.error =
            "--chapter needs a chapter number from 1 to " + std::to_string(kMaxChapterOption) + ", got '" + v + "'";
        return result;
      }
      o.chapter = static_cast<int32_t>(n);
    } else if (name == "--start") {
      if (!value(o.start)) return result;
      if (o.start != "hub" && o.start != "chapter") {
        result.error = "--start takes hub or chapter, got '" + o.start + "'";
        return result;
      }
    } else if (name == "--network") {
      if (!value(o.network)) return result;
      if (o.network != "auto" && o.network != "on" && o.network != "off") {
        result.error = "--network takes auto, on or off, got '" + o.network + "'";
        return result;
      }
    } else if (name == "--server") {
      if (!value(o.server)) return result;
      if (o.server.empty()) {
        result.error = "--server takes the game server's connection file";
        return result;
      }
    } else if (name == "--profile") {
      if (!value(o.profile)) return result;
      // The allowed characters leave out the slash, the dot and the space, so a profile name
      // cannot form a path of several parts. Names of 1 to 64 characters pass.
      if (o.profile.empty() || o.profile.size() > 64 ||
          o.profile.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_") !=
              std::string::npos) {
        result.error = "--profile takes a name of letters, digits, '-' and '_' (at most 64), got '" + o.profile + "'";
        return result;
      }
    } else if (name == "--demo") {
      if (!value(o.demo)) return result;
      if (o.demo != "render" && o.demo != "widgets" && o.demo != "hero") {
        result.error = "--demo takes render, widgets or hero, got '" + o.demo + "'";
        return result;
      }
    } else {
      result.error = "unknown option '" + arg + "'";
      return result;
    }
  }
  // The combinations are checked only after all arguments are read, so the order in which options
  // are given does not matter. The first conflict found is the one reported.
  if (o.headless && !o.screenshot.empty()) {
    result.error = "--screenshot needs a window; it cannot be used with --headless";
    return result;
  }
  if (o.autopilot && !o.demo.empty()) {
    result.error = "--autopilot runs the chapter; it cannot be used with --demo";
    return result;
  }
  // A chapter goes with no mode or with main: "--chapter 3 --mode main" passes and "--chapter 3
  // --mode wave" does not.
  if (o.chapter != 0 && !o.mode.empty() && o.mode != "main") {
    result.error = "--chapter picks the chapter a run plays; it cannot be used with --mode " + o.mode;
    return result;
  }
  if (o.hubTour && (o.autopilot || o.start != "hub" || !o.demo.empty())) {
    result.error = "--hub-tour tours the hub: it needs --start hub, and cannot be used with --autopilot or --demo";
    return result;
  }
  // Compares the value, not whether the option was given, so naming families without --autopilot
  // passes.
  if (o.pilotSkills != "families" && !o.autopilot) {
    result.error = "--pilot-skills picks the auto-pilot's skills: it needs --autopilot";
    return result;
  }
  // True when exactly one of the two is present. Mode challenge with id 0 gives true and false, an
  // error; mode main with id 5 gives false and true, also an error; both or neither pass.
  if ((o.mode == "challenge") != (o.challenge != 0)) {
    result.error = "--mode challenge and --challenge ID go together";
    return result;
  }
  // The cap gives an auto-pilot run an end when no frame count is set. It depends on the mode, so
  // it can only be chosen once every argument has been read.
  if (o.autopilot && !o.frames) o.frames = o.mode == "parkour" ? kParkourFrameCap : kAutopilotFrameCap;
  // Empty can only mean that the option was not given, since an empty name was refused above.
  if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
  return result;
}

// On Linux /proc/self/exe links to the running program, so the result does not depend on the
// working directory or on how the program was called. Only if that link cannot be read is `argv0`
// used, made absolute against the current directory, so the directory must not have changed by
// then.
std::filesystem::path ExecutableDir(const char* argv0) {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || self.empty()) self = std::filesystem::absolute(argv0, ec);
  return self.parent_path();
}

// Lists the candidates in order of preference. For a program in /opt/game/bin the prefix is
// /opt/game, giving /opt/game/content and then, with the default macro,
// /opt/game/share/roomfall/content. If the macro holds an absolute path, joining drops the prefix
// and uses that path.
std::vector<std::filesystem::path> DefaultContentRoots(const std::filesystem::path& executableDir) {
  const std::filesystem::path prefix = executableDir.parent_path();
  return {prefix / "content", prefix / ROOMFALL_INSTALL_DATADIR / "roomfall" / "content"};
}

// Leaves a folder named by the user as it is, without testing it; CheckOptions does that.
// Otherwise it stores the first candidate that exists in the options. If none does, contentDir
// stays empty and the message lists every place tried.
std::string ResolveContentDir(AppOptions& options, const std::filesystem::path& executableDir) {
  if (!options.contentDir.empty()) return {};
  std::string tried;
  for (const std::filesystem::path& root : DefaultContentRoots(executableDir)) {
    std::error_code ec;
    // The form with an error code does not throw on a file system error, so a root that cannot be
    // examined counts as absent and the search goes on.
    if (std::filesystem::is_directory(root, ec)) {
      options.contentDir = root.lexically_normal().string();
      return {};
    }
    tried += (tried.empty() ? "" : ", ") + root.lexically_normal().string();
  }
  return "no content root found (looked in " + tried + "); build the game or name one with --content DIR";
}

// Needs contentDir to be filled already: an empty one is not a directory and gives the not found
// message.
std::string CheckOptions(const AppOptions& options) {
  std::error_code ec;
  if (!std::filesystem::is_directory(options.contentDir, ec)) {
    return "content folder '" + options.contentDir + "' not found";
  }
  // The source folder holds the tables as text, which the game cannot read:
  // the build compiles them into the content root it assembles.
  const std::filesystem::path root(options.contentDir);
  // Refuses only a folder that has tables/ and lacks the compiled tables. A folder with both
  // passes, and so does one with neither, so passing does not prove that the compiled tables are
  // there.
  if (std::filesystem::is_directory(root / "tables", ec) &&
      !std::filesystem::is_directory(root / "Config" / "Binary" / "ExcelData", ec)) {
    return "content folder '" + options.contentDir +
           "' holds the table sources (tables/) but no compiled tables (Config/Binary/ExcelData); name the content "
           "root the build assembles (build/<preset>/content)";
  }
  return {};
}

}  // namespace app
