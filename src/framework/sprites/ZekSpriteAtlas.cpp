/*
 * Turns a JSON document into an atlas whose sprites share one texture object, and finds those
 * sprites by name without regard to case. The registered loader parses the bytes and hands the
 * document to FromJson, which fills the sprite list in document order. FromJson leaves the name
 * index empty; the first GetSprite builds it from the list, so a lookup can change the atlas.
 */
#include "framework/sprites/ZekSpriteAtlas.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/res/AssetLoaders.h"

namespace Zek {

namespace {

// Index keys and looked-up names both pass through here, which is what makes them match. The
// unsigned char parameter is needed because std::tolower is undefined for negative values.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// A missing, short or non-numeric array reads as zeros instead of throwing: the rect [4, 8]
// becomes 4, 8, 0, 0.
float Num(const nlohmann::json& a, size_t i) {
  return a.is_array() && i < a.size() && a[i].is_number() ? a[i].get<float>() : 0.0f;
}

// A positive "pixelsPerUnit" of the object, else the fallback.
float PixelsPerUnit(const nlohmann::json& o, float fallback) {
  if (!o.is_object() || !o.contains("pixelsPerUnit") || !o["pixelsPerUnit"].is_number()) return fallback;
  const float v = o["pixelsPerUnit"].get<float>();
  return v > 0 ? v : fallback;
}

}  // namespace

ZekSpriteAtlas::ZekSpriteAtlas(std::string name) : engine::Asset(kAssetType, std::move(name)) {}

// The index stores positions in the sprite list, so reordering or removing sprites afterwards
// would make names lead to the wrong one.
void ZekSpriteAtlas::BuildLookup() {
  for (size_t i = 0; i < sprites.size(); ++i) {
    const std::string& n = sprites[i]->name;
    // State variants ("Btn_d", "Btn_x") answer to their base name.
    std::string key = n;
    // With "Btn_d" at index 0 and "Btn" at index 1, both give the key "btn" and index 0 is kept,
    // so document order decides what a lookup returns.
    if (n.find("_d") != std::string::npos || n.find("_x") != std::string::npos) key = n.substr(0, n.find('_'));
    nameToIndex.emplace(Lower(key), static_cast<int>(i));  // the first sprite keeps a taken key
  }
}

std::shared_ptr<const engine::Sprite> ZekSpriteAtlas::GetSprite(std::string_view name) {
  // An empty index stands for "not built yet"; sprites added after a build are not found by name.
  if (nameToIndex.empty()) BuildLookup();
  auto it = nameToIndex.find(Lower(name));
  if (it == nameToIndex.end()) return nullptr;
  return sprites[static_cast<size_t>(it->second)];
}

std::shared_ptr<ZekSpriteAtlas> ZekSpriteAtlas::FromJson(std::string name, const nlohmann::json& doc,
                                                         std::string* error, const std::filesystem::path& folder) {
  if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
    if (error) *error = "not a sprite atlas (no \"sprites\" list)";
    return nullptr;
  }
  auto atlas = std::make_shared<ZekSpriteAtlas>(std::move(name));
  atlas->tag = doc.value("tag", std::string());
  // Made even when the document describes no texture, so each sprite's texture pointer is set.
  auto texture = std::make_shared<engine::Texture>();
  if (doc.contains("texture") && doc["texture"].is_object()) {
    const auto& t = doc["texture"];
    texture->file = t.value("file", std::string());
    texture->width = t.value("width", 0);
    texture->height = t.value("height", 0);
    // Taken before the folder is joined on, so the name stays as the document writes it while the
    // file may become a full path.
    texture->name = texture->file;
    const std::filesystem::path file(texture->file);
    std::error_code ec;
    // The error_code overload keeps file system errors from throwing; they count as "not there"
    // and leave the file text unchanged.
    if (!file.empty() && file.is_relative() && !folder.empty() && std::filesystem::is_regular_file(folder / file, ec))
      texture->file = (folder / file).string();
  }
  // Fallbacks chain from 100 to the atlas to the sprite, and a value of 0 or less counts as
  // absent: an atlas value of 50 with a sprite value of 0 gives 50.
  const float atlasPixels = PixelsPerUnit(doc, 100.0f);
  for (const auto& entry : doc["sprites"]) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) continue;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = entry["name"].get<std::string>();
    sprite->texture = texture;
    if (entry.contains("rect")) {
      const auto& r = entry["rect"];
      sprite->rect = engine::Rect{Num(r, 0), Num(r, 1), Num(r, 2), Num(r, 3)};
    }
    if (entry.contains("pivot")) sprite->pivot = engine::Vector2{Num(entry["pivot"], 0), Num(entry["pivot"], 1)};
    sprite->pixelsPerUnit = PixelsPerUnit(entry, atlasPixels);
    atlas->sprites.push_back(std::move(sprite));
  }
  return atlas;
}

void ZekSpriteAtlas::RegisterLoader() {
  engine::AssetLoaders::Register(
      kAssetType, {".json"}, [](engine::AssetSource& source, std::string* error) -> std::shared_ptr<engine::Asset> {
        // With exceptions turned off, malformed JSON gives a discarded value. That is not an
        // object, so FromJson rejects it with its usual error text.
        nlohmann::json doc = nlohmann::json::parse(source.bytes, nullptr, false);
        // A file's atlas finds its texture beside it.
        return FromJson(source.name, doc, error, std::filesystem::path(source.origin).parent_path());
      });
}

}  // namespace Zek
