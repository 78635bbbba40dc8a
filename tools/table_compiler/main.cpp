// roomfall-tables: the table compiler and dumper.
//   roomfall-tables build SRC_DIR OUT_DIR
//   roomfall-tables dump FILE.bytes --table NAME
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "table_compiler/TableCompiler.h"
#include "table_compiler/TableDumper.h"

namespace {

constexpr const char* kUsage =
    "usage: roomfall-tables build SRC_DIR OUT_DIR\n"
    "       roomfall-tables dump FILE.bytes --table NAME\n";

// Exit code 2 marks a wrong command line; a build or dump that fails returns 1.
int Usage() {
  std::cerr << kUsage;
  return 2;
}

int Build(const std::string& src, const std::string& out) {
  roomfall::tables::CompileError error;
  std::vector<std::string> written;
  if (!roomfall::tables::TableCompiler::Build(src, out, error, &written)) {
    std::cerr << "roomfall-tables: " << error.Text() << "\n";
    return 1;
  }
  std::cout << "roomfall-tables: " << written.size() << " tables written to " << out << "\n";
  return 0;
}

int Dump(const std::string& file, const std::string& table) {
  // The schema is chosen by the name given, not by the file name, so a renamed file can still be
  // dumped.
  const TableTool::TableSpec* tableSpec = TableTool::TableSchema::Find(table);
  if (!tableSpec) {
    std::cerr << "roomfall-tables: no table named \"" << table << "\" in the table schema\n";
    return 1;
  }
  // Text mode on Windows would translate line endings and shift the row offsets.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cerr << "roomfall-tables: " << file << ": cannot read the file\n";
    return 1;
  }
  // The extra parentheses stop this line from being parsed as a function declaration.
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  // On failure the complete rows are already on standard output, so only the exit code tells a
  // partial dump from a full one.
  if (!roomfall::tables::TableDumper::Dump(*tableSpec, bytes, std::cout, error)) {
    std::cerr << "roomfall-tables: " << file << ": " << error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Text decoding faults of a dumped file go to standard error with the rest.
  engine::Log::SetConsole(true);
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Requested help goes to standard output with code 0, unlike the usage text for bad arguments.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << kUsage;
    return 0;
  }
  if (args.size() == 3 && args[0] == "build") return Build(args[1], args[2]);
  if (args.size() == 4 && args[0] == "dump" && args[2] == "--table") return Dump(args[1], args[3]);
  // The option may also come first: in "dump --table Items a.bytes" the name is args[2] and the
  // file args[3].
  if (args.size() == 4 && args[0] == "dump" && args[1] == "--table") return Dump(args[3], args[2]);
  return Usage();
}
