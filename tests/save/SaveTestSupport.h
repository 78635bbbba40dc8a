// Shared fixture of the save tests: a fresh data folder per test, a
// memory-only preference store, the design tables the save reads (compiled
// from the CSV rows below), and the save model dropped between tests so that
// each Instance() loads from the files as a restarted program would.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace savetest {

// Serves the test tables (Config_config, Character_Level, compiled once per
// process) to the table registry; again after each engine reset.
void InstallTables();

// Reads a whole file; empty when missing.
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

class SaveTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path dataDir_;
};

}  // namespace savetest
