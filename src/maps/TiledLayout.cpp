// Strict reader of room layouts in the Tiled map format. pugixml never loads
// a DTD or an external entity, and a DOCTYPE is skipped, so the text alone
// decides the result; every size is capped before any grid is made, and each
// layer's data is decoded into exactly the map's cells (TiledLayerData).
#include "maps/TiledLayout.h"

#include "maps/TiledLayerData.h"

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

// "a hexagonal", "an infinite", "an infinite staggered": the kind of a map
// the game cannot play, or empty for an orthogonal map of a fixed size.
std::string UnplayableKind(const pugi::xml_node& map) {
  std::string kind;
  if (pugi::xml_attribute inf = map.attribute("infinite"); inf && std::strcmp(inf.value(), "0") != 0) kind = "infinite";
  if (pugi::xml_attribute o = map.attribute("orientation"); o && std::strcmp(o.value(), "orthogonal") != 0) {
    const std::string_view orientation = Trim(o.value()).substr(0, 32);
    const bool known = orientation == "isometric" || orientation == "staggered" || orientation == "hexagonal" ||
                       orientation == "oblique";
    kind +=
        (kind.empty() ? "" : " ") + (known ? std::string(orientation) : fmt::format("\"{}\"-oriented", orientation));
  }
  if (kind.empty()) return kind;
  const bool vowel = std::string_view("aeiouAEIOU").find(kind.front()) != std::string_view::npos;
  return (vowel ? "an " : "a ") + kind;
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
  // A kind of map the game cannot play is said in one sentence: its layers
  // mean nothing to a room, so they are not looked at.
  if (const std::string kind = UnplayableKind(map); !kind.empty()) {
    error = fmt::format("{}: this is {} map, which the game cannot play: a room is an orthogonal map of a fixed size",
                        file, kind);
    return false;
  }
  // Every other problem of the file is listed, one line each; only those
  // that leave nothing to read (the size) end the reading at once.
  std::vector<std::string> problems;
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
  out.warning.clear();
  std::size_t flagged = 0;
  std::string firstFlag;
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
    if (data.child("chunk")) {
      problems.push_back(
          fmt::format("{}: {} holds chunks (an infinite map's data); a room layout has a fixed size", file, label));
      continue;
    }
    Layer parsed;
    parsed.name = layer.attribute("name").value();
    std::string why;
    if (!TiledLayerData::Decode(data.text().get(), data.attribute("encoding").value(),
                                data.attribute("compression").value(), w, h, parsed.cells, why)) {
      problems.push_back(fmt::format("{}: {} {}", file, label, why));
      continue;
    }
    for (std::size_t i = 0; i < parsed.cells.size(); ++i) {
      uint32_t& cell = parsed.cells[i];
      if ((cell & kFlagBits) == 0) continue;
      if (flagged++ == 0)
        firstFlag = fmt::format("{} cell ({}, {}) holds 0x{:08X}", label, i % static_cast<std::size_t>(w),
                                i / static_cast<std::size_t>(w), cell);
      cell &= ~kFlagBits;
    }
    out.layers.push_back(std::move(parsed));
  }
  if (tileLayers.empty()) problems.push_back(fmt::format("{}: the map has no tile layer", file));
  if (!problems.empty()) {
    error = fmt::format("{}", fmt::join(problems, "\n"));
    return false;
  }
  if (flagged > 0)
    out.warning = fmt::format(
        "{}: {} cell{} {} the editor's flip or rotation flags (the first: {}); the game places its goods upright, "
        "so the flags are ignored",
        file, flagged, flagged == 1 ? "" : "s", flagged == 1 ? "carries" : "carry", firstFlag);
  return true;
}
