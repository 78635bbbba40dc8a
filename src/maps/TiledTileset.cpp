// Reader of the goods tilesets: the terrain types of a Tiled tileset, each a
// goods id (its name) for a tile index. Tilesets saved by newer editors keep
// those pairs as Wang colours instead; they are refused with that hint rather
// than read as an empty table that would turn every cell into nothing.
#include "maps/TiledTileset.h"

#include <charconv>
#include <cstring>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace {

bool WholeNumber(const char* text, int& out) {
  std::string_view s(text);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

bool TiledTileset::Read(std::string_view text, std::string_view file, TiledTileset& out, std::string& error) {
  if (text.size() > kMaxFileBytes) {
    error =
        fmt::format("{}: the file has {} bytes, more than the {} a tileset may have", file, text.size(), kMaxFileBytes);
    return false;
  }
  pugi::xml_document doc;
  pugi::xml_parse_result r =
      doc.load_buffer(text.data(), text.size(), pugi::parse_default & ~pugi::parse_doctype, pugi::encoding_utf8);
  if (!r) {
    error = fmt::format("{}: not a readable XML file ({} at byte {})", file, r.description(), r.offset);
    return false;
  }
  pugi::xml_node root = doc.document_element();
  if (std::strcmp(root.name(), "tileset") != 0) {
    error = fmt::format("{}: the root element is <{}>, not <tileset>", file, root.name());
    return false;
  }
  pugi::xml_node types = root.child("terraintypes");
  if (!types) {
    error = fmt::format("{}: the tileset has no terraintypes{}", file,
                        root.child("wangsets") ? " (saved by a newer editor? its terrains are Wang colours)" : "");
    return false;
  }
  out.terrains.clear();
  int index = 0;
  for (pugi::xml_node terrain : types.children("terrain")) {
    int goods = 0, tile = 0;
    if (!WholeNumber(terrain.attribute("name").value(), goods) ||
        !WholeNumber(terrain.attribute("tile").value(), tile) || tile < 0) {
      error = fmt::format("{}: terrain {} has name \"{}\" and tile \"{}\"; both must be whole numbers (goods id, tile)",
                          file, index, terrain.attribute("name").value(), terrain.attribute("tile").value());
      return false;
    }
    out.terrains.emplace_back(tile, goods);
    ++index;
  }
  return true;
}
