// ZekSpriteAtlas: a sprite atlas resource (type tag "spriteatlas", .json): an
// ordered list of sprites of one texture and a lookup by lower-case name,
// built on first use. The file holds {"tag", "texture": {"file", "width",
// "height"}, "pixelsPerUnit", "sprites": [{"name", "rect": [x, y, w, h],
// "pivot": [x, y], "pixelsPerUnit"}]}; rectangles count from the texture's
// bottom left, a sprite's pixels per unit default to the atlas's (100 when
// neither gives them), and the texture file is found beside the atlas file.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/render/Texture.h"
#include "platform/res/Asset.h"

namespace Zek {

class ZekSpriteAtlas : public engine::Asset {
 public:
  static constexpr const char* kAssetType = "spriteatlas";

  explicit ZekSpriteAtlas(std::string name);

  std::string tag;
  std::vector<std::shared_ptr<const engine::Sprite>> sprites;
  std::map<std::string, int> nameToIndex;

  // The sprite whose key is the lower-cased name, or null.
  std::shared_ptr<const engine::Sprite> GetSprite(std::string_view name);

  // Reads the atlas document; entries without a name are skipped; a
  // document without a sprite list gives null with the cause in `error`.
  // A relative texture file is taken from `folder` when it lies there.
  static std::shared_ptr<ZekSpriteAtlas> FromJson(std::string name, const nlohmann::json& doc, std::string* error,
                                                  const std::filesystem::path& folder = {});
  // Installs the loader of the tag (idempotent).
  static void RegisterLoader();

 private:
  void BuildLookup();
};

}  // namespace Zek
