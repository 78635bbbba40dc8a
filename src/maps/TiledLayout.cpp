// Strict reader of room layouts in the Tiled map format. pugixml never loads
// a DTD or an external entity, and a DOCTYPE is skipped, so the text alone
// decides the result; every size is capped before any grid is made.
#include "maps/TiledLayout.h"

#include <charconv>
#include <cstring>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <pugixml.hpp>

namespace {

constexpr unsigned kParseFlags = pugi::parse_default & ~pugi::parse_doctype;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// A positive decimal attribute; false when absent, not a whole number or out of range.
bool PositiveInt(const pugi::xml_node& node, const char* name, int max, int& out) {
  pugi::xml_attribute a = node.attribute(name);
  if (!a) return false;
  std::string_view text = Trim(a.value());
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < 1 || v > max) return false;
  out = v;
  return true;
}

std::string LayerLabel(const pugi::xml_node& layer, std::size_t index) {
  const char* name = layer.attribute("name").value();
  if (*name != '\0') return fmt::format("layer '{}'", name);
  return fmt::format("layer {}", index + 1);
}

bool ParseDocument(std::string_view text, std::string_view file, pugi::xml_document& doc, std::string& error) {
  if (text.size() > TiledLayout::kMaxFileBytes) {
    error = fmt::format("{}: the file has {} bytes, more than the {} a layout may have", file, text.size(),
                        TiledLayout::kMaxFileBytes);
    return false;
  }
  pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size(), kParseFlags, pugi::encoding_utf8);
  if (!r) {
    error = fmt::format("{}: not a readable XML file ({} at byte {})", file, r.description(), r.offset);
    return false;
  }
  return true;
}

// Reads one CSV data text into `cells`; the text starts and ends with a line
// break, so the first and last pieces between line feeds are not rows.
bool ReadCsv(std::string_view text, int width, int height, const std::string& label, std::string_view file,
             std::vector<uint32_t>& cells, std::string& error) {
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
  if (pieces.size() < 2 || !Trim(pieces.front()).empty() || !Trim(pieces.back()).empty() ||
      rows != static_cast<std::size_t>(height)) {
    if (pieces.size() > static_cast<std::size_t>(height) + 2)
      error = fmt::format("{}: {} has more than {} rows, the map's height", file, label, height);
    else
      error = fmt::format("{}: {} has {} rows between its first and last line break, the map is {} high", file, label,
                          rows, height);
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
          Trim(row.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
      const bool last = comma == std::string_view::npos;
      if (x < width) {
        uint32_t v = 0;
        auto [end, ec] = std::from_chars(entry.data(), entry.data() + entry.size(), v);
        if (entry.empty() || ec != std::errc() || end != entry.data() + entry.size()) {
          if (entry.empty() && last)
            error = fmt::format("{}: {} row {} has {} entries, the map is {} wide", file, label, y, x, width);
          else
            error = fmt::format("{}: {} cell ({}, {}) is \"{}\", not a tile number", file, label, x, y,
                                entry.substr(0, 16));
          return false;
        }
        if (v >= 0x10000000u) {
          error = fmt::format("{}: {} cell ({}, {}) holds the flip or rotation flags 0x{:08X}; a room layout has none",
                              file, label, x, y, v & 0xF0000000u);
          return false;
        }
        cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = v;
      } else if (!entry.empty() || !last) {
        // Past the width only the empty piece after a trailing comma may follow.
        error = fmt::format("{}: {} row {} has more than {} entries, the map's width", file, label, y, width);
        return false;
      }
      ++x;
      if (last) break;
      at = comma + 1;
    }
    if (x < width) {
      error = fmt::format("{}: {} row {} has {} entries, the map is {} wide", file, label, y, x, width);
      return false;
    }
  }
  return true;
}

// The map's tile layers in document order, those inside groups too: a group
// only organises layers in the editor, and the names still decide. The walk
// keeps its own stack, so no nesting depth of a file can exhaust the call
// stack.
void CollectTileLayers(const pugi::xml_node& map, std::vector<pugi::xml_node>& layers) {
  std::vector<pugi::xml_node> next;  // the sibling to go on with, per open group
  pugi::xml_node node = map.first_child();
  while (node || !next.empty()) {
    if (!node) {
      node = next.back();
      next.pop_back();
      continue;
    }
    if (std::strcmp(node.name(), "layer") == 0) {
      layers.push_back(node);
    } else if (std::strcmp(node.name(), "group") == 0) {
      next.push_back(node.next_sibling());
      node = node.first_child();
      continue;
    }
    node = node.next_sibling();
  }
}

}  // namespace

bool TiledLayout::ReadSize(std::string_view text, int& width, int& height) {
  std::string error;
  return ReadSize(text, "", width, height, error);
}

bool TiledLayout::ReadSize(std::string_view text, std::string_view file, int& width, int& height, std::string& error) {
  pugi::xml_document doc;
  if (!ParseDocument(text, file, doc, error)) return false;
  pugi::xml_node map = doc.child("map");
  if (!map) {
    error = fmt::format("{}: the root element is <{}>, not <map>", file, doc.document_element().name());
    return false;
  }
  if (!PositiveInt(map, "width", kMaxSide, width) || !PositiveInt(map, "height", kMaxSide, height)) {
    error = fmt::format("{}: the map's width \"{}\" and height \"{}\" must be whole numbers from 1 to {}", file,
                        map.attribute("width").value(), map.attribute("height").value(), kMaxSide);
    return false;
  }
  return true;
}

bool TiledLayout::Read(std::string_view text, std::string_view file, TiledLayout& out, std::string& error) {
  pugi::xml_document doc;
  if (!ParseDocument(text, file, doc, error)) return false;
  pugi::xml_node map = doc.document_element();
  if (std::strcmp(map.name(), "map") != 0) {
    error = fmt::format("{}: the root element is <{}>, not <map>", file, map.name());
    return false;
  }
  // Every problem of the file is listed, one line each; only those that
  // leave nothing to read (the size) end the reading at once.
  std::vector<std::string> problems;
  if (pugi::xml_attribute o = map.attribute("orientation"); o && std::strcmp(o.value(), "orthogonal") != 0)
    problems.push_back(fmt::format("{}: orientation {}: only orthogonal maps are read", file, o.value()));
  if (pugi::xml_attribute inf = map.attribute("infinite"); inf && std::strcmp(inf.value(), "0") != 0)
    problems.push_back(fmt::format("{}: infinite map: its chunks are not read, a room layout has a fixed size", file));
  int w = 0, h = 0;
  bool sized = true;
  if (!PositiveInt(map, "width", kMaxSide, w) || !PositiveInt(map, "height", kMaxSide, h)) {
    problems.push_back(fmt::format("{}: the map's width \"{}\" and height \"{}\" must be whole numbers from 1 to {}",
                                   file, map.attribute("width").value(), map.attribute("height").value(), kMaxSide));
    sized = false;
  } else if (static_cast<long>(w) * h > kMaxCells) {
    problems.push_back(fmt::format("{}: {}x{} cells, more than the {} a layout may have", file, w, h, kMaxCells));
    sized = false;
  }
  if (!sized) {
    error = fmt::format("{}", fmt::join(problems, "\n"));
    return false;
  }
  out.width = w;
  out.height = h;
  out.layers.clear();
  std::vector<pugi::xml_node> tileLayers;
  CollectTileLayers(map, tileLayers);
  std::size_t index = 0;
  for (pugi::xml_node layer : tileLayers) {
    const std::string label = LayerLabel(layer, index++);
    int lw = w, lh = h;
    if ((layer.attribute("width") && (!PositiveInt(layer, "width", kMaxSide, lw) || lw != w)) ||
        (layer.attribute("height") && (!PositiveInt(layer, "height", kMaxSide, lh) || lh != h))) {
      problems.push_back(fmt::format("{}: {} is {}x{}, the map is {}x{}", file, label, layer.attribute("width").value(),
                                     layer.attribute("height").value(), w, h));
      continue;
    }
    pugi::xml_node data = layer.child("data");
    if (!data) {
      problems.push_back(fmt::format("{}: {} has no data", file, label));
      continue;
    }
    const char* encoding = data.attribute("encoding").value();
    const char* compression = data.attribute("compression").value();
    if (std::strcmp(encoding, "csv") != 0 || *compression != '\0') {
      problems.push_back(fmt::format("{}: {}: encoding {}{}{}: only CSV layer data is read", file, label,
                                     *encoding ? encoding : "none (XML tiles)", *compression ? ", compression " : "",
                                     compression));
      continue;
    }
    if (data.child("chunk")) {
      problems.push_back(
          fmt::format("{}: {} holds chunks (an infinite map's data); a room layout has a fixed size", file, label));
      continue;
    }
    Layer parsed;
    parsed.name = layer.attribute("name").value();
    std::string layerError;
    if (!ReadCsv(data.text().get(), w, h, label, file, parsed.cells, layerError)) {
      problems.push_back(std::move(layerError));
      continue;
    }
    out.layers.push_back(std::move(parsed));
  }
  if (tileLayers.empty()) problems.push_back(fmt::format("{}: the map has no tile layer", file));
  if (!problems.empty()) {
    error = fmt::format("{}", fmt::join(problems, "\n"));
    return false;
  }
  return true;
}
