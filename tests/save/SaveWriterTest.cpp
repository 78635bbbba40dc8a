// The save writer's captures: a capture with nothing to write keeps the
// record captured before it, and the storage kept between captures carries
// no text of one record into the next.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "save/SaveFiles.h"
#include "save/SaveWriter.h"

namespace {

TEST(SaveWriterTest, ACaptureWithNothingToWriteKeepsTheOnePending) {
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / ("save-json-text-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  SaveWriter writer;
  std::string next = R"({"room":1,"name":"a long first record"})";
  writer.SetSource(SaveWriteType::eBattle, [&](SaveWriter::Snapshot& into) {
    if (next.empty()) return false;
    into.path = folder / "7-battle.txt";
    into.json += next;
    return true;
  });
  writer.DoThreadSave(SaveWriteType::eBattle);
  writer.Capture();
  next.clear();
  writer.DoThreadSave(SaveWriteType::eBattle);
  writer.Capture();
  writer.Start(std::chrono::milliseconds(10));
  ASSERT_TRUE(writer.Flush(std::chrono::milliseconds(5000)));
  SaveFiles::ReadResult first = SaveFiles::ReadXmlFile(folder / "7-battle.txt");
  ASSERT_EQ(first.outcome, SaveFiles::ReadOutcome::Record);
  EXPECT_EQ(first.record.value("room", 0), 1);
  // Two more records through the same storage.
  for (const char* record : {R"({"room":2})", R"({"room":3})"}) {
    next = record;
    writer.DoThreadSave(SaveWriteType::eBattle);
    ASSERT_TRUE(writer.Flush(std::chrono::milliseconds(5000)));
    SaveFiles::ReadResult read = SaveFiles::ReadXmlFile(folder / "7-battle.txt");
    ASSERT_EQ(read.outcome, SaveFiles::ReadOutcome::Record);
    EXPECT_EQ(read.record.dump(), nlohmann::json::parse(record).dump());
  }
  EXPECT_TRUE(writer.Stop());
  EXPECT_EQ(writer.WriteCount(SaveWriteType::eBattle), 3);
  std::filesystem::remove_all(folder);
}

}  // namespace
