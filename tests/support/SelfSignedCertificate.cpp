/*
 * Builds a certificate signed with its own key and keeps it as an OpenSSL object, as PEM text and
 * as a file. The RSA key is generated once and shared, while each instance has its own certificate
 * and folder. Fields and extensions must be set before X509_sign, which covers them, and the PEM
 * is written after it.
 */
#include "support/SelfSignedCertificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace roomfall::test {
namespace {

EVP_PKEY* SharedKey() {
  // One key for the whole test program: RSA generation is slow under the
  // sanitizers, and every server may use the same one.
  static EVP_PKEY* key = EVP_RSA_gen(2048);
  return key;
}

void AddExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (ext == nullptr) throw std::runtime_error("bad certificate extension");
  // X509_add_ext stores a copy, so ext is still ours to free.
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

}  // namespace

SelfSignedCertificate::SelfSignedCertificate(const std::string& tag) {
  key_ = SharedKey();
  if (key_ == nullptr) throw std::runtime_error("no RSA key");
  // The destructor frees one reference; this adds it, so the shared key survives.
  EVP_PKEY_up_ref(key_);

  cert_ = X509_new();
  // Versions count from zero: 2 means v3, which extensions require.
  X509_set_version(cert_, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert_), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert_), 24 * 3600);
  X509_set_pubkey(cert_, key_);
  X509_NAME* name = X509_get_subject_name(cert_);
  // Subject and issuer are the same name, as self-signing needs.
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(cert_, name);
  AddExtension(cert_, NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(cert_, NID_subject_alt_name, "IP:127.0.0.1");
  X509_sign(cert_, key_, EVP_sha256());

  BIO* bio = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(bio, cert_);
  char* text = nullptr;
  long len = BIO_get_mem_data(bio, &text);
  // The text belongs to the BIO, so it is copied before BIO_free.
  pem_.assign(text, static_cast<std::size_t>(len));
  BIO_free(bio);

  static std::atomic<int> counter{0};
  folder_ = std::filesystem::temp_directory_path() /
            ("roomfall-" + tag + "-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
  std::filesystem::create_directories(folder_);
  file_ = folder_ / "server.pem";
  std::ofstream(file_) << pem_;
}

SelfSignedCertificate::~SelfSignedCertificate() {
  X509_free(cert_);
  EVP_PKEY_free(key_);
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

}  // namespace roomfall::test
