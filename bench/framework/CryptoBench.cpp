// Throughput of the checksum and the ciphers that keys, save files and
// bundles go through, in bytes per second (Google Benchmark prints MB/s as
// bytes_per_second). The AES figures compare with `openssl speed -evp
// aes-128-cbc` / `aes-256-cbc` at its 16384-byte block.
#include <benchmark/benchmark.h>

#include <openssl/evp.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "framework/compression/Crc32.h"
#include "framework/compression/GZipHelper.h"
#include "framework/crypto/Evp.h"
#include "framework/crypto/PassWordHelper.h"

namespace {

std::vector<std::uint8_t> Data(std::size_t n) {
  std::vector<std::uint8_t> d(n);
  std::uint32_t x = 12345;
  for (auto& b : d) {
    x = x * 1664525u + 1013904223u;
    b = static_cast<std::uint8_t>(x >> 24);
  }
  return d;
}

void BM_Crc32(benchmark::State& state) {
  const auto data = Data(static_cast<std::size_t>(state.range(0)));
  std::uint32_t crc = 0;
  for (auto _ : state) {
    crc = Crc32::GetCrc32(data.data(), data.size(), crc);
    benchmark::DoNotOptimize(crc);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Crc32)->Arg(64)->Arg(16384)->Arg(1 << 20);

void BM_AesCbc(benchmark::State& state, const char* cipher, std::size_t keyLen) {
  const auto data = Data(static_cast<std::size_t>(state.range(0)));
  const crypto::Bytes key(keyLen, 0x42), iv(16, 0x24);
  for (auto _ : state) {
    auto out = crypto::Evp::Cipher(cipher, true, key, iv, data, crypto::Padding::None);
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK_CAPTURE(BM_AesCbc, aes_128_cbc, "AES-128-CBC", 16)->Arg(16)->Arg(1024)->Arg(16384);
BENCHMARK_CAPTURE(BM_AesCbc, aes_256_cbc, "AES-256-CBC", 32)->Arg(16384);

// 16 bytes through Evp::Cipher against plain EVP calls with the cipher and
// context made once outside the loop (the least any caller can do), run in
// turn; "ratio" is ours over plain.
void BM_AesCbc16VsPlainEvp(benchmark::State& state) {
  const auto data = Data(16);
  const crypto::Bytes key(16, 0x42), iv(16, 0x24);
  EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  constexpr int kRounds = 1000;
  double ours = 0, plain = 0;
  for (auto _ : state) {
    auto t = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) {
      auto out = crypto::Evp::Cipher("AES-128-CBC", true, key, iv, data, crypto::Padding::None);
      benchmark::DoNotOptimize(out);
    }
    ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
    t = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) {
      crypto::Bytes out(16 + 32);
      int len1 = 0, len2 = 0;
      EVP_CipherInit_ex2(ctx, cipher, key.data(), iv.data(), 1, nullptr);
      EVP_CIPHER_CTX_set_padding(ctx, 0);
      EVP_CipherUpdate(ctx, out.data(), &len1, data.data(), 16);
      EVP_CipherFinal_ex(ctx, out.data() + len1, &len2);
      out.resize(static_cast<std::size_t>(len1) + static_cast<std::size_t>(len2));
      benchmark::DoNotOptimize(out);
    }
    plain += std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
  }
  EVP_CIPHER_CTX_free(ctx);
  EVP_CIPHER_free(cipher);
  const double n = static_cast<double>(state.iterations()) * kRounds;
  state.counters["ours_ns"] = ours / n * 1e9;
  state.counters["plain_ns"] = plain / n * 1e9;
  state.counters["ratio"] = ours / plain;
}
BENCHMARK(BM_AesCbc16VsPlainEvp);

// The save codec's text cipher: key derivation, AES-128-CBC and Base64.
void BM_AesStr(benchmark::State& state) {
  const std::string text(static_cast<std::size_t>(state.range(0)), 'a');
  for (auto _ : state) {
    auto out = PassWordHelper::AesStr(text, "Rf7#saveQ2m9Lx4Pz8Vt1Kc6Hn3Bw5j", "Rf7#saveQ2m9Lx4Pz8Vt1Kc6Hn3Bw5j");
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_AesStr)->Arg(16384);

void BM_GzipDepress(benchmark::State& state) {
  auto data = Data(1 << 16);
  for (std::size_t i = 0; i < data.size(); i += 2) data[i] = 'x';  // compressible
  const auto packed = GZipHelper::Press(data);
  for (auto _ : state) {
    auto out = GZipHelper::Depress(packed);
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(data.size()));
}
BENCHMARK(BM_GzipDepress);

}  // namespace

BENCHMARK_MAIN();
