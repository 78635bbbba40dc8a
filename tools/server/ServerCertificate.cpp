/*
 * Provides the server's key and self-signed certificate from a folder, making the pair when either
 * file is absent. LoadOrMake is the entry: it calls Make if needed, then reads the certificate
 * back from disk and takes the public key pin from it. Make builds and signs the certificate in
 * memory with OpenSSL, encodes both parts through Pem and writes the key before the certificate.
 * Failures come back as an empty or false result with a message in error.
 */
#include "ServerCertificate.h"

#include <fcntl.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "platform/core/FileIO.h"
#include "platform/net/PeerCertificate.h"

namespace roomfall::server {
namespace {

constexpr const char* kCertificate = "cert.pem";
constexpr const char* kKey = "key.pem";
// 365 days, or 31,536,000 seconds, counted from the moment of making.
constexpr long kValidSeconds = 365L * 24 * 3600;

// These deleters let unique_ptr release the OpenSSL objects on every early return.
struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertFree {
  void operator()(X509* c) const { X509_free(c); }
};
struct BioFree {
  void operator()(BIO* b) const { BIO_free(b); }
};

bool AddExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The certificate is passed as both issuer and subject because it signs itself.
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (ext == nullptr) return false;
  // X509_add_ext stores a copy, so the extension made here is freed whether or not adding worked;
  // -1 appends it at the end.
  const bool added = X509_add_ext(cert, ext, -1) == 1;
  X509_EXTENSION_free(ext);
  return added;
}

std::string Pem(const std::function<int(BIO*)>& write) {
  std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
  if (!bio || write(bio.get()) != 1) return {};
  char* text = nullptr;
  // The pointer leads into the BIO's own buffer, so the text is copied out before the BIO is freed
  // on return.
  const long len = BIO_get_mem_data(bio.get(), &text);
  return std::string(text, static_cast<std::size_t>(len));
}

// Writes a file only its owner can read.
bool WritePrivate(const std::filesystem::path& file, const std::string& text, std::string& error) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) {
    error = "cannot create " + file.string();
    return false;
  }
  // A short write counts as a failure, so a cut-off key is never reported as written.
  const bool whole = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  if (!whole || !synced) error = "cannot write " + file.string();
  return whole && synced;
}

bool Make(const std::filesystem::path& folder, std::string& error) {
  std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_RSA_gen(2048));
  std::unique_ptr<X509, CertFree> cert(X509_new());
  if (!key || !cert) {
    error = "cannot make a key";
    return false;
  }
  // The field counts from zero: 2 means X.509 version 3, the version that allows extensions.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), static_cast<long>(::time(nullptr)));
  // Starts a minute in the past, so a client whose clock runs up to 60 seconds behind still finds
  // the certificate valid.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), kValidSeconds);
  X509_set_pubkey(cert.get(), key.get());
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("roomfall-server"), -1,
                             -1, 0);
  X509_set_issuer_name(cert.get(), name);
  // The signature covers the names, dates, key and extensions, so signing has to be the last step.
  if (!AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE") ||
      !AddExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost") ||
      X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) {
    error = "cannot sign the certificate";
    return false;
  }
  const std::string keyPem = Pem([&](BIO* b) {
    return PEM_write_bio_PrivateKey(b, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
  const std::string certPem = Pem([&](BIO* b) { return PEM_write_bio_X509(b, cert.get()); });
  // Both texts are tested before either is written, so an encoding failure leaves the folder's
  // files as they were.
  if (keyPem.empty() || certPem.empty()) {
    error = "cannot encode the key and certificate";
    return false;
  }
  // The key first: a certificate without its key is made again.
  if (!WritePrivate(folder / kKey, keyPem, error)) return false;
  if (!engine::FileIO::WriteAtomic(folder / kCertificate, certPem, &error)) return false;
  return true;
}

}  // namespace

std::optional<ServerCertificate> ServerCertificate::LoadOrMake(const std::filesystem::path& folder,
                                                               std::string& error) {
  // The error code overloads keep these calls from throwing; a folder that could not be created
  // shows up when Make fails to write into it.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  ServerCertificate out{folder / kCertificate, folder / kKey, {}};
  // One missing file is enough to remake both, since a new key needs a new certificate. The pin
  // then changes as well.
  if (!std::filesystem::exists(out.certificateFile, ec) || !std::filesystem::exists(out.keyFile, ec)) {
    if (!Make(folder, error)) return std::nullopt;
  }
  // Read back even when just made, so the pin describes the file on disk.
  const std::optional<std::string> pem = engine::FileIO::ReadText(out.certificateFile);
  const std::optional<engine::PeerCertificate> peer = pem ? engine::PeerCertificate::FromPem(*pem) : std::nullopt;
  if (!peer) {
    error = out.certificateFile.string() + " holds no certificate";
    return std::nullopt;
  }
  out.pin = peer->publicKeyPin;
  return out;
}

}  // namespace roomfall::server
