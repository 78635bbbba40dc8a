// Shared set-up of the resource and bundle tests: a fresh data folder and
// content root per test, bundle files made on the fly (zip archives behind
// the 86-byte prefix) and an Ed25519 key for hot-update signatures.
#pragma once

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <zip.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "TempFolder.h"
#include "framework/bundles/ABConst.h"
#include "framework/bundles/AssetBundleManager.h"
#include "framework/compression/SerializeHelper.h"
#include "framework/crypto/HotUpdateSignature.h"
#include "framework/files/FileUtils.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/res/Resources.h"

using Entries = std::vector<std::pair<std::string, std::string>>;

// GoogleTest builds a new fixture object for each test, so tmp_ and key_ start afresh, while the
// managers, the content root and the ABConst settings are process-wide. SetUp and TearDown
// therefore both reset that shared state, and a test can't inherit bundles or a public key from
// the one before it.
class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    engine::Engine::Instance().Reset();
    FileUtils::SetDataFolder(tmp_ / "data");
    engine::Resources::SetContentRoot(tmp_ / "content");
    std::filesystem::create_directories(tmp_ / "content/ab");
    AssetBundleManager::Instance().Reset();
    ResourceManager::Instance().Reset();
    ResourceManager1::Reset();
    ABConst::EncryptAB = true;
    HotUpdateSignature::PublicKeyPem.clear();
  }
  // Runs before the members are destroyed, so the managers are reset while the files under tmp_
  // still exist.
  void TearDown() override {
    AssetBundleManager::Instance().Reset();
    ResourceManager::Instance().Reset();
    engine::Resources::Clear();
    HotUpdateSignature::PublicKeyPem.clear();
    if (key_) EVP_PKEY_free(key_);
    engine::Engine::Instance().Reset();
    engine::Log::SetConsole(true);
  }

  // Builds the archive wholly in memory: libzip writes into a growable buffer source, which is
  // then reopened and read back as a string.
  static std::string ZipBytes(const Entries& entries) {
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &ze);
    // zip_close drops the reference that the archive took over on opening. The extra one taken
    // here keeps the buffer alive for the read below, and zip_source_free gives it back.
    zip_source_keep(src);
    zip_t* z = zip_open_from_source(src, ZIP_TRUNCATE, &ze);
    for (const auto& [name, data] : entries) {
      // libzip reads entry data only in zip_close, so each entry needs memory that lasts until
      // then. The final argument 1 of zip_source_buffer hands the copy to libzip to free, and the
      // extra byte keeps the allocation non-zero for empty data.
      void* copy = malloc(data.size() + 1);
      memcpy(copy, data.data(), data.size());  // NOLINT(bugprone-not-null-terminated-result): bytes, not text
      zip_file_add(z, name.c_str(), zip_source_buffer(z, copy, data.size(), 1), ZIP_FL_OVERWRITE);
    }
    zip_close(z);
    zip_source_open(src);
    zip_source_seek(src, 0, SEEK_END);
    zip_int64_t size = zip_source_tell(src);
    zip_source_seek(src, 0, SEEK_SET);
    std::string out(static_cast<std::size_t>(size), '\0');
    zip_source_read(src, out.data(), static_cast<zip_uint64_t>(size));
    zip_source_close(src);
    zip_source_free(src);
    return out;
  }
  // A bundle file: 86 bytes of 0x01, then the zip.
  static void WriteBundle(const std::filesystem::path& file, const Entries& entries) {
    TempFolder::WriteFile(file, std::string(ABConst::AesOffset, '\x01') + ZipBytes(entries));
  }
  void WriteShippedBundle(const std::string& name, const Entries& entries) {
    WriteBundle(tmp_ / "content/ab" / name, entries);
  }
  // The configuration travels as a bundle itself, with the serialized list as its ABBYTEPATH
  // entry. Call this before LoadAssetBundleConfig.
  void WriteConfig(const AssetBundleConfig& config) {
    auto bytes = SerializeHelper::SerializeToBinary(config);
    WriteShippedBundle("assetbundleconfig.bundle", {{ABConst::ABBYTEPATH, std::string(bytes.begin(), bytes.end())}});
  }
  std::filesystem::path HotFolder() const {
    return std::filesystem::path(FileUtils::GetDataFolder()) / "update" / AssetBundleManager::AppVersion / "res";
  }

  // An Ed25519 key whose public half becomes the setting.
  void UseSigningKey() {
    // Call this before Sign, which uses key_, and only once per test, because TearDown frees just
    // the key held last.
    key_ = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, key_);
    char* data = nullptr;
    // The pointer leads into the BIO's own memory, so the text has to be copied before BIO_free.
    long len = BIO_get_mem_data(bio, &data);
    HotUpdateSignature::PublicKeyPem.assign(data, static_cast<std::size_t>(len));
    BIO_free(bio);
  }
  // Writes "<file>.sig" for the file's current bytes.
  void Sign(const std::filesystem::path& file) {
    // The signature covers the whole file, prefix included, so any later change to the file needs
    // a new call.
    const std::string data = TempFolder::ReadFile(file);
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    std::size_t len = 64;
    crypto::Bytes sig(len);
    // Ed25519 hashes the message itself, so no digest is named here and the data must go through
    // the one-shot EVP_DigestSign. Its raw signature is 64 bytes long.
    EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key_);
    EVP_DigestSign(ctx, sig.data(), &len, reinterpret_cast<const unsigned char*>(data.data()), data.size());
    EVP_MD_CTX_free(ctx);
    TempFolder::WriteFile(HotUpdateSignature::SignaturePath(file), crypto::Base64Encode(sig) + "\n");
  }

  TempFolder tmp_;
  EVP_PKEY* key_ = nullptr;
};
