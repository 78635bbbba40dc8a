// Command-line options of the `roomfall` executable, parsed apart from main()
// so that the rules (defaults, bad flags, missing folders) can be tested.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct AppOptions {
  bool headless = false;
  std::optional<int64_t> frames;  // stop after this many frames
  uint64_t seed = 0;
  bool seedGiven = false;
  std::string contentDir;  // empty: the assembled content root next to the executable
  std::string dataDir;     // resolved default: $XDG_DATA_HOME/roomfall or ~/.local/share/roomfall
  std::string screenshot;
  // Where the run writes, at its end, the content ids it loaded and which of
  // them acted (empty: not kept).
  std::string actedIds;
  std::string demo;      // "render", "widgets" or "hero": a small scene instead of the game
  bool verbose = false;  // info lines on the console too
  // The hero's auto-pilot walks the chapter; the run record is printed last.
  bool autopilot = false;
  // How the auto-pilot takes level-up skills: "families" (the default: the
  // next step of a skill family it holds first) or "rare" (the rarest offer
  // it does not hold yet first, as a player who tries what seldom comes
  // would).
  std::string pilotSkills = "families";
  // Taps every button of the hub and of the windows they open, once each,
  // and ends when it has (HubTour); with --start hub.
  bool hubTour = false;
  // Scripted key presses of a desktop run (KeyScript's text form).
  std::string keys;
  // A window run steps the game a fixed 1/60 s a frame, as a headless run
  // does, instead of by the wall clock: a scripted run then plays the same
  // however slowly its frames come.
  bool fixedStep = false;
  // Sets the preference that brings a test screen up two seconds into the
  // battle (TestScreen's names); "none" clears it; empty leaves it as it is.
  std::string testScreen;
  // Where the game starts: "hub" (the main menu) or "chapter" (straight into
  // the chosen chapter); empty: the hub for a desktop window, the chapter
  // for a headless or auto-pilot run.
  std::string start;
  // Whether the device counts as online: "on" or "off" fixes it, "auto"
  // (or empty) asks the device's network interfaces.
  std::string network;
  // The game server's connection file (roomfall-server writes one in its
  // folder); empty: no server, every request is answered on the device.
  std::string server;
  // The local profile that signs in (kept with the machine's user, apart
  // from the data folder); empty: the data folder's own profile.
  std::string profile;
  // The closing lines on standard output (frames run, the run record). A
  // program that embeds the game and writes its own output turns them off;
  // no command-line flag sets it.
  bool printSummary = true;
  // The auto-pilot answers the rooms' event windows (a figure's offer, the
  // wheels, the cup game, the shops) after a short look, as a careful player
  // would, so that it plays on through event rooms. A program that drives
  // those windows itself turns it off; no command-line flag sets it.
  bool pilotAnswersEventWindows = true;
  // A headless start at the hub is played from there by the auto-pilot (the
  // intro skipped, Play tapped once the hub stands alone). A program that
  // drives the hub itself and starts the run from it turns it off; no
  // command-line flag sets it.
  bool pilotPlaysFromHub = true;
  bool help = false;
  // "main", "survivor" or "wave": picks the chapter the run plays (the main
  // chapter, the survivor arena or the chapter of wave rooms) and keeps it picked for later runs, as choosing a
  // chapter does; "crystal", "material" or "gold": the run enters that
  // dungeon at the difficulty last chosen, as the dungeon screen does;
  // empty leaves the choice as it is; "challenge" plays the challenge that
  // --challenge names, as the challenges window's button starts it; "chest"
  // plays the first activity of the material mode's chest rooms, as the
  // activities window starts it.
  std::string mode;
  // The activity id of the challenge a "challenge" run plays (0: none).
  int32_t challenge = 0;
  // The chapter the run plays (1 and up; 0: as --mode or the save has it),
  // chosen and kept for later runs as the hub's chapter list does.
  int32_t chapter = 0;
};

// The chapters --mode picks.
constexpr int32_t kMainChapter = 1;
constexpr int32_t kSurvivorChapter = 2;
constexpr int32_t kWaveChapter = 4;

// The battle source of a dungeon --mode names (0 for any other mode).
constexpr int32_t DungeonSource(std::string_view mode) {
  if (mode == "material") return 8;
  if (mode == "gold") return 9;
  if (mode == "crystal") return 10;
  if (mode == "parkour") return 11;
  return 0;
}

// The frame cap of an auto-pilot run when --frames is not given: ten
// simulated minutes.
constexpr int64_t kAutopilotFrameCap = 36000;
// A parkour run lasts its 600 s countdown after the room is built: the cap
// leaves it a minute more.
constexpr int64_t kParkourFrameCap = 39600;

struct ParseResult {
  AppOptions options;
  std::string error;  // one line; empty on success
  bool ok() const { return error.empty(); }
};

// Parses argv[1..]. Unknown flags, missing or malformed values give an error.
ParseResult ParseOptions(const std::vector<std::string>& args);

// Checks what needs the file system: the content folder must exist and be a
// content root, not the folder of table sources.
std::string CheckOptions(const AppOptions& options);

// The folder of the running executable (the default content roots are found
// from there, wherever the program is started from).
std::filesystem::path ExecutableDir(const char* argv0);

// The content roots tried when --content is not given, in order: the one the
// build assembles next to the executable (bin/../content), then the one
// `cmake --install` puts in the share folder (bin/../share/roomfall/content).
std::vector<std::filesystem::path> DefaultContentRoots(const std::filesystem::path& executableDir);

// Fills options.contentDir with the first default root that exists when none
// was given. Answers a one-line error when none does.
std::string ResolveContentDir(AppOptions& options, const std::filesystem::path& executableDir);

// $XDG_DATA_HOME/roomfall, else $HOME/.local/share/roomfall, else ./roomfall-data.
std::string DefaultDataDir();

const char* UsageText();
// A line on every flag, and the exit codes; --help prints it after the usage.
const char* HelpText();

}  // namespace app
