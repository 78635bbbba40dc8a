#include "save/SaveFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "framework/crypto/NetEncrypt.h"
#include "framework/files/FileUtils.h"
#include "framework/links/SdkManager.h"
#include "platform/core/Log.h"
#include "save/SaveSettings.h"

namespace fs = std::filesystem;

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void SaveFiles::SetDataFolder(const fs::path& folder) { FileUtils::SetDataFolder(folder); }

fs::path SaveFiles::DataFolder() { return FileUtils::GetDataFolder(); }

fs::path SaveFiles::SaveFolder() { return FileUtils::GetPath(); }

fs::path SaveFiles::FullPath(std::string_view name) { return FileUtils::GetFullPath(name); }

std::string SaveFiles::SerializeObject(const nlohmann::ordered_json& record) {
  return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<nlohmann::json> SaveFiles::DeserializeObject(std::string_view text) {
  if (text.empty()) return std::nullopt;
  nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  if (value.is_discarded() || !value.is_object()) {
    Zek::link::SdkManager::Bugly_Report(
        "FileUtils.DeserializeObject", value.is_discarded() ? "the text is not JSON" : "the text is not a JSON object");
    Zek::link::SdkManager::Bugly_Report("FileUtils.DeserializeObject", "string:" + std::string(text) + " .... error");
    return std::nullopt;
  }
  return value;
}

std::string SaveFiles::EncodeText(std::string_view json) {
  // Empty only when the password setting cannot key the cipher (too short).
  return NetEncrypt::Encrypt_UTF8(json, SaveSettings::SavePassword()).value_or(std::string());
}

std::string SaveFiles::DecodeText(std::string_view fileText) {
  auto plain = NetEncrypt::DesDecrypt(fileText, SaveSettings::SavePassword());
  return plain ? std::move(*plain) : std::string(fileText);
}

SaveFiles::ReadResult SaveFiles::ReadXmlFile(const fs::path& path) {
  ReadResult result;
  std::error_code ec;
  if (!fs::exists(path, ec)) return result;  // first launch: a new record
  std::string text;
  bool readFailed = false;
  {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      readFailed = true;
    } else {
      text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      readFailed = in.bad();
    }
  }
  if (!readFailed) {
    if (auto record = DeserializeObject(DecodeText(text))) {
      result.outcome = ReadOutcome::Record;
      result.record = std::move(*record);
      return result;
    }
  }
  // The file exists but yields no record: keep it before a new one replaces it.
  engine::Log::Warning("SaveFiles: " + path.string() + (readFailed ? " could not be read" : " holds no record") +
                       "; a new record is used");
  result.outcome = ReadOutcome::KeptAside;
  result.keptAsideAs = KeepAside(path);
  return result;
}

std::string SaveFiles::GetXmlFileString(std::string_view name) {
  const fs::path path = FullPath(name);
  std::error_code ec;
  if (!fs::exists(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  std::string text;
  if (!in) {
    Zek::link::SdkManager::Bugly_Report("FileUtils.GetXmlFileString", "path : ..... get info failed." + path.string());
  } else {
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  auto plain = NetEncrypt::DesDecrypt(text, SaveSettings::SavePassword());
  if (!plain) {
    Zek::link::SdkManager::Bugly_Report("FileUtils.GetXmlFileString",
                                        "GetXmlFileString failed!!!!!!!!!!!!!!!!!!!!!! path:" + path.string());
    return {};
  }
  return std::move(*plain);
}

bool SaveFiles::WriteFileAtomic(const fs::path& path, std::string_view bytes, std::string* error) {
  fs::path temp = path;
  temp += ".tmp";
  auto fail = [&](const char* step) {
    if (error != nullptr) *error = std::string(step) + " " + temp.string() + ": " + std::strerror(errno);
    return false;
  };
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot create");
  if (!WriteAll(fd, bytes)) {
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return fail("cannot write");
  }
  if (::fsync(fd) != 0) {
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return fail("cannot flush");
  }
  if (::close(fd) != 0) return fail("cannot close");
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    if (error != nullptr) *error = "cannot rename over " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  SyncFolder(path.parent_path());
  return true;
}

bool SaveFiles::CreateWriteXML(const fs::path& path, std::string_view json, std::string* error) {
  const std::string text = EncodeText(json);
  engine::Log::Info("path:" + path.string());
  if (text.empty()) {
    // Writing nothing would destroy the old record: keep it and report.
    if (error != nullptr) *error = "the save password setting cannot key the save cipher";
    return false;
  }
  return WriteFileAtomic(path, text, error);
}

fs::path SaveFiles::KeepAside(const fs::path& path) {
  std::error_code ec;
  fs::path target = path;
  target += ".bad";
  for (int n = 1; fs::exists(target, ec) && n < 1000; ++n) {
    target = path;
    target += ".bad." + std::to_string(n);
  }
  fs::rename(path, target, ec);
  if (ec) {
    Zek::link::SdkManager::Bugly_Report("SaveFiles.KeepAside",
                                        "cannot keep " + path.string() + " aside: " + ec.message());
    return {};
  }
  Zek::link::SdkManager::Bugly_Report("SaveFiles.KeepAside",
                                      "unreadable save " + path.string() + " kept as " + target.string());
  return target;
}
