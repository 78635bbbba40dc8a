// Decoder of a tile layer's data in each of the editor's layer formats. The
// base64 forms are checked for length before anything is decoded, and the
// compressed ones are inflated in one call into a buffer one byte larger than
// the layer: a stream that fills that byte is refused, so no input grows the
// reader's memory past the layer's own size.
#include "maps/TiledLayerData.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fmt/format.h>
#include <zlib.h>
#include <zstd.h>
#include <zstd_errors.h>

#include "framework/crypto/Bytes.h"

namespace {

bool LayerDataBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view TrimLayerEntry(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The CSV text starts and ends with a line break, so the first and last pieces
// between line feeds are not rows; a row's first `width` entries are read and
// only the empty piece after a trailing comma may follow them.
bool ReadCsvLayer(std::string_view text, int width, int height, std::vector<uint32_t>& cells, std::string& why) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    std::size_t lf = text.find('\n', start);
    if (lf == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      break;
    }
    pieces.push_back(text.substr(start, lf - start));
    start = lf + 1;
    if (pieces.size() > static_cast<std::size_t>(height) + 2) break;
  }
  const std::size_t rows = pieces.size() < 2 ? 0 : pieces.size() - 2;
  if (pieces.size() < 2 || !TrimLayerEntry(pieces.front()).empty() || !TrimLayerEntry(pieces.back()).empty() ||
      rows != static_cast<std::size_t>(height)) {
    if (pieces.size() > static_cast<std::size_t>(height) + 2)
      why = fmt::format("has more than {} rows, the map's height", height);
    else
      why = fmt::format("has {} rows between its first and last line break, the map is {} high", rows, height);
    return false;
  }
  cells.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  for (int y = 0; y < height; ++y) {
    std::string_view row = pieces[static_cast<std::size_t>(y) + 1];
    int x = 0;
    std::size_t at = 0;
    while (true) {
      std::size_t comma = row.find(',', at);
      std::string_view entry =
          TrimLayerEntry(row.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
      const bool last = comma == std::string_view::npos;
      if (x < width) {
        uint32_t v = 0;
        auto [end, ec] = std::from_chars(entry.data(), entry.data() + entry.size(), v);
        if (entry.empty() || ec != std::errc() || end != entry.data() + entry.size()) {
          if (entry.empty() && last)
            why = fmt::format("row {} has {} entries, the map is {} wide", y, x, width);
          else
            why = fmt::format("cell ({}, {}) is \"{}\", not a tile number", x, y, entry.substr(0, 16));
          return false;
        }
        cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = v;
      } else if (!entry.empty() || !last) {
        why = fmt::format("row {} has more than {} entries, the map's width", y, width);
        return false;
      }
      ++x;
      if (last) break;
      at = comma + 1;
    }
    if (x < width) {
      why = fmt::format("row {} has {} entries, the map is {} wide", y, x, width);
      return false;
    }
  }
  return true;
}

bool Base64Symbol(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// The base64 text of the data without the white space around it (the editor
// writes a line break and an indent on each side) and, only when a writer
// wrapped it, without the line breaks inside: `storage` then holds it.
std::string_view Base64Text(std::string_view text, std::string& storage) {
  while (!text.empty() && LayerDataBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && LayerDataBlank(text.back())) text.remove_suffix(1);
  // Every blank is at most a space; every base64 character is above it.
  if (std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; })) return text;
  storage.clear();
  for (char c : text)
    if (!LayerDataBlank(c)) storage.push_back(c);
  return storage;
}

// The first character of base64 text (white space taken out) that is none of
// base64's, said as a refusal; empty when there is none.
std::string BadBase64Character(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!Base64Symbol(text[i]) && text[i] != '=')
      return fmt::format("has a character that is not base64 (byte 0x{:02X} after {} base64 characters)",
                         static_cast<unsigned char>(text[i]), i);
  return {};
}

// Decodes base64 text (white space taken out) into `bytes`.
bool DecodeBase64(std::string_view text, crypto::Bytes& bytes, std::string& why) {
  std::optional<crypto::Bytes> decoded = crypto::Base64Decode(text);
  if (!decoded) {
    why = BadBase64Character(text);
    if (why.empty()) why = "has base64 text with '=' padding before its end";
    return false;
  }
  bytes = std::move(*decoded);
  return true;
}

std::string CellBytes(int width, int height, std::size_t expected) {
  return fmt::format("the {} bytes of its {}x{} cells", expected, width, height);
}

// zlib or gzip data (by `gzip`) inflated into `out`, which holds one byte more
// than the layer needs.
bool InflateLayer(const crypto::Bytes& in, bool gzip, std::size_t expected, crypto::Bytes& out, std::string& why,
                  const std::string& size) {
  const char* name = gzip ? "gzip" : "zlib";
  z_stream zs{};
  if (inflateInit2(&zs, gzip ? 15 + 16 : 15) != Z_OK) {
    why = "could not be inflated: zlib did not start";
    return false;
  }
  zs.next_in = const_cast<Bytef*>(in.data());
  zs.avail_in = static_cast<uInt>(in.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  int rc = Z_OK;
  do rc = inflate(&zs, Z_FINISH);
  while (rc == Z_OK);
  const std::size_t made = zs.total_out;
  const std::size_t left = zs.avail_in;
  const std::string message = zs.msg != nullptr ? zs.msg : "";
  inflateEnd(&zs);
  if (made > expected) {
    why = fmt::format("has {} data that inflates past {}; it is refused unread", name, size);
    return false;
  }
  if (rc == Z_STREAM_END) {
    if (made < expected) {
      why = fmt::format("has {} data that inflates to {} bytes, short of {}", name, made, size);
      return false;
    }
    if (left != 0) {
      why = fmt::format("has {} bytes after the end of its {} data", left, name);
      return false;
    }
    return true;
  }
  if (rc == Z_BUF_ERROR)
    why = fmt::format("has {} data that is cut short: it ends after {} of {}", name, made, size);
  else if (rc == Z_NEED_DICT)
    why = fmt::format("has {} data that asks for a preset dictionary, which the editor never writes", name);
  else
    why = fmt::format("has damaged {} data ({})", name, message.empty() ? "no message" : message);
  return false;
}

// One zstd frame decoded in one call into `out` (one byte more than the layer
// needs); a frame that declares a larger size is refused before decoding.
bool UnzstdLayer(const crypto::Bytes& in, std::size_t expected, crypto::Bytes& out, std::string& why,
                 const std::string& size) {
  const unsigned long long declared = ZSTD_getFrameContentSize(in.data(), in.size());
  if (declared == ZSTD_CONTENTSIZE_ERROR) {
    why = "has data that is not a zstd frame";
    return false;
  }
  if (declared != ZSTD_CONTENTSIZE_UNKNOWN && declared > expected) {
    why = fmt::format("has zstd data that declares {} bytes, past {}; it is refused unread", declared, size);
    return false;
  }
  const std::size_t frame = ZSTD_findFrameCompressedSize(in.data(), in.size());
  if (ZSTD_isError(frame)) {
    why = fmt::format("has zstd data that is cut short or damaged ({})", ZSTD_getErrorName(frame));
    return false;
  }
  if (frame < in.size()) {
    why = fmt::format("has {} bytes after the end of its zstd data", in.size() - frame);
    return false;
  }
  ZSTD_DCtx* context = ZSTD_createDCtx();
  if (context == nullptr) {
    why = "could not be decoded: zstd did not start";
    return false;
  }
  const std::size_t made = ZSTD_decompressDCtx(context, out.data(), out.size(), in.data(), frame);
  ZSTD_freeDCtx(context);
  if (ZSTD_isError(made)) {
    if (ZSTD_getErrorCode(made) == ZSTD_error_dstSize_tooSmall)
      why = fmt::format("has zstd data that inflates past {}; it is refused unread", size);
    else
      why = fmt::format("has damaged zstd data ({})", ZSTD_getErrorName(made));
    return false;
  }
  if (made != expected) {
    why = made > expected ? fmt::format("has zstd data that inflates past {}; it is refused unread", size)
                          : fmt::format("has zstd data that inflates to {} bytes, short of {}", made, size);
    return false;
  }
  return true;
}

void LittleEndianCells(const uint8_t* bytes, std::size_t count, std::vector<uint32_t>& cells) {
  cells.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const uint8_t* b = bytes + i * 4;
    cells[i] = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
               static_cast<uint32_t>(b[3]) << 24;
  }
}

}  // namespace

bool TiledLayerData::Decode(std::string_view text, std::string_view encoding, std::string_view compression, int width,
                            int height, std::vector<uint32_t>& cells, std::string& why) {
  if (encoding.empty()) {
    why =
        "stores its cells as <tile> elements (the editor's old XML layer format), which the game does not read: save "
        "the map with the CSV or Base64 layer format";
    return false;
  }
  if (encoding != "csv" && encoding != "base64") {
    why =
        fmt::format("is stored as \"{}\", which the game does not read (only csv and base64)", encoding.substr(0, 32));
    return false;
  }
  const bool zlib = compression == "zlib", gzip = compression == "gzip", zstd = compression == "zstd";
  if (!compression.empty() && !zlib && !gzip && !zstd) {
    why = fmt::format("is compressed with \"{}\", which the game does not read (only zlib, gzip and zstd)",
                      compression.substr(0, 32));
    return false;
  }
  if (encoding == "csv") {
    if (!compression.empty()) {
      why = fmt::format("is CSV compressed with {}; the editor compresses only base64 data", compression);
      return false;
    }
    return ReadCsvLayer(text, width, height, cells, why);
  }

  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  const std::size_t expected = count * 4;
  const std::string size = CellBytes(width, height, expected);
  std::string storage;
  const std::string_view compact = Base64Text(text, storage);
  if (compact.empty()) {
    why = "has no base64 text";
    return false;
  }
  // The length decides before any decoding; a character of another alphabet
  // is named first, since it explains a wrong length too.
  if (compact.size() % 4 != 0) {
    why = BadBase64Character(compact);
    if (why.empty())
      why = fmt::format(
          "has base64 text of {} characters, not whole groups of 4: it is cut short or has characters too many",
          compact.size());
    return false;
  }
  crypto::Bytes raw;
  if (compression.empty()) {
    // The decoded length follows from the text's: no decoding for a wrong one.
    const std::size_t padding = (compact.back() == '=') + (compact[compact.size() - 2] == '=');
    const std::size_t length = compact.size() / 4 * 3 - padding;
    if (length != expected) {
      why = BadBase64Character(compact);
      if (why.empty()) why = fmt::format("has base64 data of {} bytes, not {}", length, size);
      return false;
    }
    if (!DecodeBase64(compact, raw, why)) return false;
    LittleEndianCells(raw.data(), count, cells);
    return true;
  }
  if (!DecodeBase64(compact, raw, why)) return false;
  crypto::Bytes inflated(expected + 1);
  const bool ok =
      zstd ? UnzstdLayer(raw, expected, inflated, why, size) : InflateLayer(raw, gzip, expected, inflated, why, size);
  if (!ok) return false;
  LittleEndianCells(inflated.data(), count, cells);
  return true;
}
