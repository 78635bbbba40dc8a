// roomfall-census: the reach census's tool.
//   roomfall-census runs [--content ROOT]   the census's runs, one "NAME FOLDER SEED ARGS..." line each,
//                                           over the content root the game reads (by default)
//   roomfall-census report [--declared FILE] [--baseline FILE] [--only REGISTRY] [--with ACTED]... ACTED...
//                                           the table of the census runs' acted-ids files, then one line
//                                           per fault; exit 1 when there is any, 2 on a file it cannot
//                                           read. --with adds a run beyond the set (the soak's), whose
//                                           baseline classes are named, not counted as faults
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "CensusRuns.h"
#include "ReachCensus.h"
#include "app/AppOptions.h"
#include "platform/core/Log.h"

namespace {

// Returns the exit status itself, so a caller can end with `return Usage()`; a wrong command line
// and a file that cannot be read both exit with 2.
int Usage() {
  std::cerr << "usage: roomfall-census runs [--content ROOT]\n"
               "       roomfall-census report [--declared FILE] [--baseline FILE] [--only REGISTRY]"
               " [--with ACTED]... ACTED...\n";
  return 2;
}

// Gives nullopt only when the file does not open, so an empty file comes back as an empty string
// and is not refused here.
std::optional<std::string> Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int Runs(const std::vector<std::string>& args, const char* argv0) {
  app::AppOptions options;
  // args[0] is still the command word, so a bare `runs` has size 1 and `runs --content ROOT` size
  // 3; every other shape gets the usage text.
  if (args.size() == 3 && args[1] == "--content") {
    options.contentDir = args[2];
  } else if (args.size() != 1) {
    return Usage();
  }
  // Each step runs only while `problem` is empty, so the first failure is the one printed and the
  // content is not read with options that were refused.
  std::string problem = app::ResolveContentDir(options, app::ExecutableDir(argv0));
  if (problem.empty()) problem = app::CheckOptions(options);
  std::vector<roomfall::census::CensusRun> runs;
  if (problem.empty()) runs = roomfall::census::CensusRuns::FromContent(options.contentDir, &problem);
  if (!problem.empty()) {
    std::cerr << "roomfall-census: " << problem << "\n";
    return 2;
  }
  std::cout << roomfall::census::CensusRuns::Text(runs);
  return 0;
}

int Report(const std::vector<std::string>& args) {
  roomfall::census::ReachCensus census;
  std::string only;
  // Run files are only collected while parsing and read after the loop, so the declared and
  // baseline texts are set before the first AddRun, wherever their options stand on the command
  // line.
  std::vector<std::string> acted;
  std::vector<std::string> beyond;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An option that comes last has no value and falls through to the dash test: `report --only`
    // has size 2, so at i = 1 this is false and the usage text follows.
    const bool hasValue = i + 1 < args.size();
    if ((arg == "--declared" || arg == "--baseline") && hasValue) {
      // `arg` stays bound to the option's own element when i moves on, so the test below still
      // sees the option and not its path.
      const std::string& path = args[++i];
      const std::optional<std::string> text = Read(path);
      if (!text) {
        std::cerr << "roomfall-census: cannot read " << path << "\n";
        return 2;
      }
      if (arg == "--declared") {
        census.SetDeclared(*text, path);
      } else {
        census.SetBaseline(*text, path);
      }
    } else if (arg == "--only" && hasValue) {
      // A repeated --only replaces the earlier one, while each --with adds a run.
      only = args[++i];
    } else if (arg == "--with" && hasValue) {
      beyond.push_back(args[++i]);
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage();
    } else {
      acted.push_back(arg);
    }
  }
  for (const std::string& path : acted) {
    const std::optional<std::string> text = Read(path);
    if (!text) {
      std::cerr << "roomfall-census: cannot read " << path << "\n";
      return 2;
    }
    census.AddRun(*text, path);
  }
  for (const std::string& path : beyond) {
    const std::optional<std::string> text = Read(path);
    if (!text) {
      std::cerr << "roomfall-census: cannot read " << path << "\n";
      return 2;
    }
    census.AddRun(*text, path, false);
  }
  // This has to wait until the runs are added, and is skipped when none were counted, so a report
  // without runs still reaches the table and the faults.
  if (!only.empty() && census.registered().count(only) == 0 && census.runs() > 0) {
    std::string known;
    for (const auto& [registry, names] : census.registered()) known += (known.empty() ? "" : ", ") + registry;
    std::cerr << "roomfall-census: no registry \"" << only << "\" (the registries are " << known << ")\n";
    return 1;
  }
  std::cout << census.Table(only);
  for (const auto& [registry, name] : census.ReachedBeyondSet())
    std::cout << "reached by a run beyond the census set only, in the baseline: " << registry << " " << name << "\n";
  // `only` narrows the table alone: faults are asked for without it, so another registry's fault
  // still makes the exit status 1.
  const std::vector<std::string> faults = census.Faults();
  for (const std::string& fault : faults) std::cout << "census: " << fault << "\n";
  std::cout << (faults.empty() ? "census: passed\n" : "census: FAILED, " + std::to_string(faults.size()) + " faults\n");
  return faults.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  engine::Log::SetConsole(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  if (args[0] == "runs") return Runs(args, argv[0]);
  if (args[0] == "report") return Report(args);
  return Usage();
}
