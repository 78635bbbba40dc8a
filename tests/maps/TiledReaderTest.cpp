// The layout and tileset readers: what a room layout may be, every other kind
// of Tiled file refused with the file and the feature named, and the real
// editor files of the shared samples each read or refused for its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "maps/TiledLayout.h"
#include "maps/TiledTileset.h"

namespace {

std::string Layout(const std::string& mapAttrs, const std::string& body) {
  return "<?xml version=\"1.0\"?>\n<map " + mapAttrs + ">\n" + body + "</map>\n";
}

std::string CsvLayer(const std::string& data, const std::string& attrs = "name=\"a\"",
                     const std::string& dataAttrs = "encoding=\"csv\"") {
  return "<layer " + attrs + "><data " + dataAttrs + ">" + data + "</data></layer>\n";
}

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST(TiledLayoutTest, ReadsCsvRowsWithTrailingCommasAndSpaces) {
  TiledLayout l;
  std::string error;
  const std::string text = Layout("width=\"3\" height=\"2\"", CsvLayer("\n1,0,0,\n 10001 , 2,\t3\n"));
  ASSERT_TRUE(TiledLayout::Read(text, "room.tmx", l, error)) << error;
  EXPECT_EQ(l.width, 3);
  EXPECT_EQ(l.height, 2);
  ASSERT_EQ(l.layers.size(), 1u);
  EXPECT_EQ(l.layers[0].name, "a");
  EXPECT_EQ(l.Cell(l.layers[0], 0, 0), 1u);
  EXPECT_EQ(l.Cell(l.layers[0], 2, 0), 0u);
  EXPECT_EQ(l.Cell(l.layers[0], 0, 1), 10001u);
  EXPECT_EQ(l.Cell(l.layers[0], 2, 1), 3u);
  // Windows line ends read the same.
  ASSERT_TRUE(
      TiledLayout::Read(Layout("width=\"3\" height=\"2\"", CsvLayer("\r\n1,0,0,\r\n4,2,3\r\n")), "crlf.tmx", l, error))
      << error;
  EXPECT_EQ(l.Cell(l.layers[0], 0, 1), 4u);
}

TEST(TiledLayoutTest, RefusesWhatARoomLayoutIsNot) {
  const std::string ok = CsvLayer("\n1,2\n3,4\n");
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {"not XML", "<map width=\"2\"", "not a readable XML file"},
      {"truncated", Layout("width=\"2\" height=\"2\"", ok).substr(0, 60), "not a readable XML file"},
      {"other root", "<tileset/>", "the root element is <tileset>"},
      {"isometric", Layout("orientation=\"isometric\" width=\"2\" height=\"2\"", ok), "orientation isometric"},
      {"hexagonal", Layout("orientation=\"hexagonal\" width=\"2\" height=\"2\"", ok), "only orthogonal"},
      {"infinite", Layout("infinite=\"1\" width=\"2\" height=\"2\"", ok), "infinite map"},
      {"no width", Layout("height=\"2\"", ok), "width \"\""},
      {"zero size", Layout("width=\"0\" height=\"2\"", ok), "whole numbers from 1"},
      {"huge", Layout("width=\"100000\" height=\"100000\"", ok), "whole numbers from 1 to 1000"},
      {"base64", Layout("width=\"2\" height=\"2\"", CsvLayer("AAAA", "name=\"g\"", "encoding=\"base64\"")),
       "layer 'g': encoding base64"},
      {"zlib",
       Layout("width=\"2\" height=\"2\"", CsvLayer("eJw=", "name=\"g\"", "encoding=\"base64\" compression=\"zlib\"")),
       "compression zlib"},
      {"xml tiles", Layout("width=\"2\" height=\"2\"", "<layer name=\"t\"><data><tile gid=\"1\"/></data></layer>"),
       "encoding none (XML tiles)"},
      {"chunks", Layout("width=\"2\" height=\"2\"", CsvLayer("<chunk x=\"0\" y=\"0\"/>")), "chunks"},
      {"group of no tile layer", Layout("width=\"2\" height=\"2\"", "<group name=\"g1\"><objectgroup/></group>"),
       "no tile layer"},
      {"no layers", Layout("width=\"2\" height=\"2\"", "<objectgroup/>"), "no tile layer"},
      {"no data", Layout("width=\"2\" height=\"2\"", "<layer name=\"e\"/>"), "layer 'e' has no data"},
      {"layer wrong size",
       Layout("width=\"2\" height=\"2\"", CsvLayer("\n1,2\n3,4\n", "name=\"w\" width=\"3\" height=\"2\"")),
       "layer 'w' is 3x2, the map is 2x2"},
      {"too few rows", Layout("width=\"2\" height=\"3\"", ok), "has 2 rows"},
      {"too many rows", Layout("width=\"2\" height=\"1\"", ok), "more than 1 rows"},
      {"short row", Layout("width=\"3\" height=\"2\"", ok), "row 0 has 2 entries, the map is 3 wide"},
      {"long row", Layout("width=\"1\" height=\"2\"", ok), "row 0 has more than 1 entries"},
      {"no leading break", Layout("width=\"2\" height=\"2\"", CsvLayer("1,2\n3,4\n")), "rows between"},
      {"letters", Layout("width=\"2\" height=\"2\"", CsvLayer("\n1,x\n3,4\n")), "cell (1, 0) is \"x\""},
      {"negative", Layout("width=\"2\" height=\"2\"", CsvLayer("\n1,-2\n3,4\n")), "cell (1, 0) is \"-2\""},
      {"over 32 bits", Layout("width=\"2\" height=\"2\"", CsvLayer("\n1,4294967296\n3,4\n")), "not a tile number"},
      {"flip flags", Layout("width=\"2\" height=\"2\"", CsvLayer("\n1,2147483650\n3,4\n")),
       "cell (1, 0) holds the flip or rotation flags 0x80000000"},
  };
  for (const Case& c : cases) {
    TiledLayout l;
    std::string error;
    EXPECT_FALSE(TiledLayout::Read(c.text, "Game/Map/Tiled/x", l, error)) << c.what;
    EXPECT_EQ(error.rfind("Game/Map/Tiled/x: ", 0), 0u) << c.what << ": " << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
}

// A group only organises layers in the editor: its layers are read as the
// map's own, in the file's order, however deep.
TEST(TiledLayoutTest, LayersInGroupsAreReadInTheFilesOrder) {
  const std::string text =
      Layout("width=\"2\" height=\"2\"", CsvLayer("\n1,0\n0,0\n", "name=\"top\"") + "<group name=\"g1\">" +
                                             CsvLayer("\n0,2\n0,0\n", "name=\"in\"") + "<group name=\"g2\">" +
                                             CsvLayer("\n0,0\n3,0\n", "name=\"deep\"") + "</group></group>" +
                                             CsvLayer("\n0,0\n0,4\n", "name=\"last\""));
  TiledLayout l;
  std::string error;
  ASSERT_TRUE(TiledLayout::Read(text, "groups.tmx", l, error)) << error;
  ASSERT_EQ(l.layers.size(), 4u);
  const char* names[] = {"top", "in", "deep", "last"};
  const int cells[][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(l.layers[i].name, names[i]);
    EXPECT_EQ(l.Cell(l.layers[i], cells[i][0], cells[i][1]), i + 1) << names[i];
  }
  // However deep the groups of a file go, the reader walks them.
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "<group>";
  deep += CsvLayer("\n5,0\n0,0\n", "name=\"bottom\"");
  for (int i = 0; i < 100000; ++i) deep += "</group>";
  ASSERT_TRUE(TiledLayout::Read(Layout("width=\"2\" height=\"2\"", deep), "deep.tmx", l, error)) << error;
  ASSERT_EQ(l.layers.size(), 1u);
  EXPECT_EQ(l.Cell(l.layers[0], 0, 0), 5u);
}

// Every problem of a file is named, one line each, not only the first.
TEST(TiledLayoutTest, EveryProblemOfAFileIsListed) {
  const std::string text =
      Layout("orientation=\"isometric\" width=\"2\" height=\"2\"",
             CsvLayer("AAAA", "name=\"b\"", "encoding=\"base64\"") + "<layer name=\"e\"/>" + "<group name=\"g\">" +
                 CsvLayer("\n1,x\n3,4\n", "name=\"bad\"") + CsvLayer("\n1,2\n3,4\n", "name=\"ok\"") + "</group>");
  TiledLayout l;
  std::string error;
  ASSERT_FALSE(TiledLayout::Read(text, "many.tmx", l, error));
  const char* reasons[] = {"many.tmx: orientation isometric", "many.tmx: layer 'b': encoding base64",
                           "many.tmx: layer 'e' has no data", "many.tmx: layer 'bad' cell (1, 0) is \"x\""};
  std::vector<std::string> lines;
  for (std::size_t at = 0; at <= error.size();) {
    const std::size_t lf = std::min(error.find('\n', at), error.size());
    lines.push_back(error.substr(at, lf - at));
    at = lf + 1;
  }
  ASSERT_EQ(lines.size(), std::size(reasons)) << error;
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].rfind(reasons[i], 0), 0u) << lines[i];
}

TEST(TiledLayoutTest, RefusesAFileOverTheSizeCapBeforeParsing) {
  std::string text(TiledLayout::kMaxFileBytes + 1, ' ');
  TiledLayout l;
  std::string error;
  EXPECT_FALSE(TiledLayout::Read(text, "big.tmx", l, error));
  EXPECT_NE(error.find("more than the"), std::string::npos) << error;
}

TEST(TiledLayoutTest, ADoctypeIsSkippedAndNeverFetched) {
  const std::string text =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE map SYSTEM \"http://127.0.0.1:1/map.dtd\" [<!ENTITY x SYSTEM "
      "\"file:///etc/passwd\">]>\n<map width=\"1\" height=\"1\"><layer name=\"&x;\"><data encoding=\"csv\">\n1\n"
      "</data></layer></map>";
  TiledLayout l;
  std::string error;
  ASSERT_TRUE(TiledLayout::Read(text, "dtd.tmx", l, error)) << error;
  // The entity is not expanded: the name keeps no file contents.
  EXPECT_EQ(l.layers[0].name.find("root"), std::string::npos);
}

TEST(TiledTilesetTest, ReadsTerrainsAndRefusesOthers) {
  TiledTileset t;
  std::string error;
  ASSERT_TRUE(
      TiledTileset::Read("<tileset><terraintypes><terrain name=\"1001\" tile=\"4\"/><terrain name=\"3001\" "
                         "tile=\"5\"/></terraintypes></tileset>",
                         "map_good", t, error))
      << error;
  ASSERT_EQ(t.terrains.size(), 2u);
  EXPECT_EQ(t.terrains[0], (std::pair<int, int>{4, 1001}));
  EXPECT_FALSE(TiledTileset::Read("<tileset><wangsets/></tileset>", "map_good", t, error));
  EXPECT_NE(error.find("no terraintypes (saved by a newer editor"), std::string::npos) << error;
  EXPECT_FALSE(TiledTileset::Read(
      "<tileset><terraintypes><terrain name=\"Desert\" tile=\"29\"/></terraintypes></tileset>", "map_good", t, error));
  EXPECT_NE(error.find("terrain 0 has name \"Desert\""), std::string::npos) << error;
  EXPECT_FALSE(TiledTileset::Read("<map/>", "map_good", t, error));
  EXPECT_NE(error.find("not <tileset>"), std::string::npos) << error;
}

// Every file of the editor samples: read or refused, each with its reason.
TEST(TiledSamplesTest, EveryEditorFileIsReadOrRefusedWithItsReason) {
  const std::filesystem::path root = ROOMFALL_TILED_SAMPLES_DIR;
  ASSERT_TRUE(std::filesystem::is_directory(root)) << "no samples at " << root;
  struct Verdict {
    const char* file;  // below the samples folder
    bool read;
    const char* reason;  // part of the refusal, or "" when read
  };
  const Verdict table[] = {
      {"mapeditor-tiled/util/java/libtiled-java/src/test/resources/csvmap/csvmap.tmx", true, ""},
      {"mapeditor-tiled/util/java/libtiled-java/src/test/resources/flipped/flipped.tmx", false,
       "encoding base64, compression zlib: only CSV layer data is read"},
      {"mapeditor-tiled/util/java/libtiled-java/src/test/resources/orthogonal-outside/orthogonal-outside.tmx", false,
       "encoding base64, compression zlib"},
      {"mapeditor-tiled/util/java/libtiled-java/src/test/resources/test_hexagonal_tile/"
       "test_hexagonal_tile_60x60x30.tmx",
       false, "orientation hexagonal: only orthogonal maps are read"},
      {"mapeditor-rs-tiled/assets/tiled_base64_zstandard.tmx", false, "encoding base64, compression zstd"},
      {"mapeditor-rs-tiled/assets/tiled_group_layers.tmx", true, ""},
      {"mapeditor-tiled/util/java/libtiled-java/src/test/resources/desert/desert.tsx", false,
       "has name \"Desert\" and tile \"29\""},
      {"mapeditor-rs-tiled/assets/tilesheet.tsx", false, "no terraintypes"},
  };
  std::size_t seen = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const auto ext = entry.path().extension();
    if (ext == ".tmx" || ext == ".tsx") ++seen;
  }
  EXPECT_EQ(seen, std::size(table)) << "a sample file has no verdict in this table";
  for (const Verdict& v : table) {
    const auto path = root / v.file;
    const std::string text = ReadFile(path);
    ASSERT_FALSE(text.empty()) << v.file;
    std::string error;
    bool read = false;
    if (path.extension() == ".tmx") {
      TiledLayout l;
      read = TiledLayout::Read(text, v.file, l, error);
      if (read && path.filename() == "tiled_group_layers.tmx") {
        // Three layers, the second in a group and the third two groups deep.
        ASSERT_EQ(l.layers.size(), 3u);
        EXPECT_EQ(l.layers[1].name, "tile-2");
        EXPECT_EQ(l.layers[2].name, "tile-3");
        EXPECT_EQ(l.Cell(l.layers[1], 3, 3), 6u);
        EXPECT_EQ(l.Cell(l.layers[2], 3, 0), 48u);
      } else if (read) {
        // csvmap.tmx: 100 rows of 100, 107 cells set, summing to 1158.
        uint64_t sum = 0;
        int set = 0;
        for (uint32_t c : l.layers[0].cells) {
          sum += c;
          set += c != 0;
        }
        EXPECT_EQ(l.width, 100);
        EXPECT_EQ(l.height, 100);
        EXPECT_EQ(set, 107);
        EXPECT_EQ(sum, 1158u);
        EXPECT_EQ(l.Cell(l.layers[0], 0, 0), 1u);
        EXPECT_EQ(l.Cell(l.layers[0], 2, 0), 0u);
      }
    } else {
      TiledTileset t;
      read = TiledTileset::Read(text, v.file, t, error);
    }
    EXPECT_EQ(read, v.read) << v.file << ": " << error;
    if (!v.read) {
      EXPECT_NE(error.find(v.reason), std::string::npos) << v.file << ": " << error;
      EXPECT_NE(error.find(v.file), std::string::npos) << error;
    }
  }
}
