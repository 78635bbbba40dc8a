// Writes record files one after another with storage kept from one write to
// the next: the cipher key made from the save password (made again only when
// the password changes), the encrypted bytes, the file text and the names the
// atomic replacement works with. A steady stream of writes of about the same
// size then asks the heap for nothing. The file format and the replacement
// are SaveFiles::CreateWriteXML's, which writes through one of these. One
// thread at a time.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "framework/crypto/Bytes.h"
#include "platform/core/FileIO.h"

class SaveFileWriter {
 public:
  // Encodes a record's JSON text and replaces the file with it atomically,
  // keeping the file it replaces as "<path>.bak". On failure answers false
  // with the cause; the old file is left as it was.
  bool Write(const std::filesystem::path& path, std::string_view json, std::string* error);
  // Replaces the file's whole content with `bytes` the same way.
  bool WriteBytes(const std::filesystem::path& path, std::string_view bytes, std::string* error);

 private:
  // Whether the key for the current save password is at hand (made now
  // when the password changed); false when the password cannot key the
  // cipher.
  bool KeyReady();
  // Keeps the file about to be replaced as "<path>.bak".
  void KeepPrevious(const std::filesystem::path& path);

  std::string keyFrom_;  // the password the key was last made from
  bool keyTried_ = false;
  bool keyMade_ = false;
  crypto::Bytes key_;
  crypto::Bytes cipher_;
  std::string text_;
  std::string line_;
  engine::FileIO::WriteNames names_;
  // ".bak" and the unique sibling's ".tmp.<process>.<serial>" after a path.
  static constexpr std::size_t kBackupSuffixRoom = 64;
  std::string backup_;
  std::string staging_;
};
