// Throughput of the checksum and the ciphers that keys, save files and
// bundles go through, in bytes per second (Google Benchmark prints MB/s as
// bytes_per_second). The AES figures compare with `openssl speed -evp
// aes-128-cbc` / `aes-256-cbc` at its 16384-byte block.
#include <benchmark/benchmark.h>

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
