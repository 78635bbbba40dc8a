// Test helpers for the table tests: a big-endian byte writer for table files
// made by hand, an in-memory table source that counts its loads, and a log
// capture.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "framework/links/SdkManagerLink.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "tables/TableLinks.h"
#include "tables/TableReport.h"
#include "tables/TableSource.h"

namespace tabletest {

// Writes table file bytes field by field, as the file format lays them out.
class Bytes {
 public:
  Bytes& I16(int16_t v) { return Put(static_cast<uint16_t>(v), 2); }
  Bytes& I32(int32_t v) { return Put(static_cast<uint32_t>(v), 4); }
  Bytes& I64(int64_t v) { return Put(static_cast<uint64_t>(v), 8); }
  Bytes& F32(float f) {
    uint32_t b;
    std::memcpy(&b, &f, 4);
    return Put(b, 4);
  }
  Bytes& F64(double d) {
    uint64_t b;
    std::memcpy(&b, &d, 8);
    return Put(b, 8);
  }
  // A text: its length counting the two length bytes, then the bytes.
  Bytes& Str(const std::string& s) {
    I16(static_cast<int16_t>(s.size() + 2));
    data.insert(data.end(), s.begin(), s.end());
    return *this;
  }
  Bytes& Raw(std::initializer_list<uint8_t> b) {
    data.insert(data.end(), b.begin(), b.end());
    return *this;
  }
  Bytes& Append(const Bytes& other) {
    data.insert(data.end(), other.data.begin(), other.data.end());
    return *this;
  }
  std::vector<uint8_t> data;

 private:
  Bytes& Put(uint64_t v, int n) {
    for (int i = n - 1; i >= 0; --i) data.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return *this;
  }
};

// A Config_config row: row length, ID, Notes, Value.
inline Bytes ConfigRow(int32_t id, const std::string& notes, float value, int16_t rowLength = 0) {
  Bytes b;
  b.I16(rowLength).I32(id).Str(notes).F32(value);
  return b;
}

// A whole file: the row count, then the rows.
inline std::vector<uint8_t> File(int32_t count, std::initializer_list<Bytes> rows) {
  Bytes b;
  b.I32(count);
  for (const auto& r : rows) b.Append(r);
  return b.data;
}

// Serves table files from memory by resource path and records every load.
// Installs itself as the table source, restores the file loader when done.
class TableFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    logId_ = engine::Log::AddListener([this](const std::string& text, const std::string&, engine::LogKind kind) {
      logs.push_back({text, kind});
    });
    TableTool::TableSource::Get().Load = [this](const std::string& path) -> std::optional<std::vector<uint8_t>> {
      loads.push_back(path);
      auto it = files.find(path);
      if (it == files.end()) return std::nullopt;
      return it->second;
    };
    TableTool::TableSource::Get().WritePreference = [this](const std::string& k, const std::string& v) {
      prefs[k] = v;
    };
    Zek::link::SdkManagerLink::Get().ReportBug = [this](std::string_view n, std::string_view m, bool force) {
      bugs.push_back({std::string(n), std::string(m), force});
    };
  }

  void TearDown() override {
    engine::Log::RemoveListener(logId_);
    TableTool::TableSource::SetContentRoot("");
    TableTool::TableSource::SetOverrideFolder("");
    engine::Engine::Instance().Reset();  // every link back to its defaults
  }

  void Put(const std::string& table, std::vector<uint8_t> bytes) {
    files["Config/Binary/ExcelData/" + table] = std::move(bytes);
  }

  int LoadsOf(const std::string& table) const {
    int n = 0;
    for (const auto& p : loads) n += p == "Config/Binary/ExcelData/" + table;
    return n;
  }

  int ErrorLines(const std::string& text) const {
    int n = 0;
    for (const auto& l : logs) n += l.kind == engine::LogKind::Error && l.text == text;
    return n;
  }

  int ErrorCount() const {
    int n = 0;
    for (const auto& l : logs) n += l.kind == engine::LogKind::Error;
    return n;
  }

  struct LogLine {
    std::string text;
    engine::LogKind kind;
  };
  struct Bug {
    std::string name;
    std::string message;
    bool force;
  };

  std::map<std::string, std::vector<uint8_t>> files;
  std::vector<std::string> loads;
  std::vector<LogLine> logs;
  std::vector<Bug> bugs;
  std::map<std::string, std::string> prefs;

 private:
  int logId_ = 0;
};

}  // namespace tabletest
