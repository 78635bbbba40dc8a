// The layout and tileset readers: what a room layout may be, every layer
// format of the editor read to the same cells, every other kind of Tiled file
// and every broken layer refused in one line naming the file and the layer,
// and the real editor files of the shared samples each read or refused for
// its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "TiledDataFixture.h"
#include "framework/crypto/Bytes.h"
#include "maps/TiledLayout.h"
#include "maps/TiledTileset.h"

namespace {

// Feeds TiledLayout::Read and TiledTileset::Read with small files composed in memory and with real
// files from two folders. Helpers wrap cell data in a layer and a layer in a map, so that each
// case states only what differs from a plain one. A reader returns whether it succeeded and fills
// a result and an error text; refusals are checked by the file name at the start and a phrase of
// the reason. The compressed cases take their streams from tiledtest, then cut, extend or mislabel
// them. The last two tests walk folders on disk to check whole files.
std::string Layout(const std::string& mapAttrs, const std::string& body) {
  return "<?xml version=\"1.0\"?>\n<map " + mapAttrs + ">\n" + body + "</map>\n";
}

// The data is pasted in unescaped, so a case can also put elements such as <chunk> inside it.
// Other encodings use this helper too, through dataAttrs.
std::string CsvLayer(const std::string& data, const std::string& attrs = "name=\"a\"",
                     const std::string& dataAttrs = "encoding=\"csv\"") {
  return "<layer " + attrs + "><data " + dataAttrs + ">" + data + "</data></layer>\n";
}

// Binary mode keeps line ends and bytes as they are on disk. A file that cannot be opened gives an
// empty string, which the samples test asserts against.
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
  // The first row ends in a comma that must not count as a fourth entry, and the second has spaces
  // and a tab around its numbers. Cell takes the column first and then the row, so Cell(layer, 0,
  // 1) is the 10001 that opens the second row.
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
  // `l` still held the first map when it was read into again. The 4 in place of 10001 shows that
  // the new layers replace the old ones.
  EXPECT_EQ(l.Cell(l.layers[0], 0, 1), 4u);
}

TEST(TiledLayoutTest, RefusesWhatARoomLayoutIsNot) {
  const std::string ok = CsvLayer("\n1,2\n3,4\n");
  // `reason` is a phrase that must occur in the message, not the whole message.
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  };
  // Most cases keep the sound layer `ok` and change the map around it. Its 2 rows of 2 are too few
  // for a height of 3, too many for 1, too short for a width of 3 and too long for 1. The
  // truncated text stops after 60 characters, right behind "<layer name". 4294967296 is 2^32, one
  // more than 32 bits can hold.
  const Case cases[] = {
      {"not XML", "<map width=\"2\"", "not a readable XML file"},
      {"truncated", Layout("width=\"2\" height=\"2\"", ok).substr(0, 60), "not a readable XML file"},
      {"other root", "<tileset/>", "the root element is <tileset>"},
      {"isometric", Layout("orientation=\"isometric\" width=\"2\" height=\"2\"", ok), "this is an isometric map"},
      {"hexagonal", Layout("orientation=\"hexagonal\" width=\"2\" height=\"2\"", ok),
       "this is a hexagonal map, which the game cannot play: a room is an orthogonal map of a fixed size"},
      {"staggered", Layout("orientation=\"staggered\" width=\"2\" height=\"2\"", ok), "this is a staggered map"},
      {"oblique", Layout("orientation=\"oblique\" width=\"2\" height=\"2\"", ok), "this is an oblique map"},
      {"unknown kind", Layout("orientation=\"polar\" width=\"2\" height=\"2\"", ok),
       "this is a \"polar\"-oriented map"},
      {"infinite", Layout("infinite=\"1\" width=\"2\" height=\"2\"", ok), "this is an infinite map"},
      {"infinite staggered", Layout("orientation=\"staggered\" infinite=\"1\" width=\"2\" height=\"2\"", ok),
       "this is an infinite staggered map"},
      {"no width", Layout("height=\"2\"", ok), "width \"\""},
      {"zero size", Layout("width=\"0\" height=\"2\"", ok), "whole numbers from 1"},
      {"huge", Layout("width=\"100000\" height=\"100000\"", ok), "whole numbers from 1 to 1000"},
      {"xml tiles", Layout("width=\"2\" height=\"2\"", "<layer name=\"t\"><data><tile gid=\"1\"/></data></layer>"),
       "layer 't' stores its cells as <tile> elements"},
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
  };
  for (const Case& c : cases) {
    TiledLayout l;
    std::string error;
    EXPECT_FALSE(TiledLayout::Read(c.text, "Game/Map/Tiled/x", l, error)) << c.what;
    // rfind with position 0 can only match at the very start, so this is a starts-with check: the
    // message has to open with the name passed to Read.
    EXPECT_EQ(error.rfind("Game/Map/Tiled/x: ", 0), 0u) << c.what << ": " << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
}

// A group only organises layers in the editor: its layers are read as the
// map's own, in the file's order, however deep.
TEST(TiledLayoutTest, LayersInGroupsAreReadInTheFilesOrder) {
  // Each layer has one number, and each at a different place: 1 at (0, 0), 2 at (1, 0), 3 at (0,
  // 1) and 4 at (1, 1). Layers read in a wrong order, or with another layer's cells, would
  // therefore show.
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
  // A reader that called itself once per group could run out of stack at 100000 levels, so this
  // holds the walk to a method whose depth is not bound to the call stack.
  for (int i = 0; i < 100000; ++i) deep += "<group>";
  deep += CsvLayer("\n5,0\n0,0\n", "name=\"bottom\"");
  for (int i = 0; i < 100000; ++i) deep += "</group>";
  ASSERT_TRUE(TiledLayout::Read(Layout("width=\"2\" height=\"2\"", deep), "deep.tmx", l, error)) << error;
  ASSERT_EQ(l.layers.size(), 1u);
  EXPECT_EQ(l.Cell(l.layers[0], 0, 0), 5u);
}

// Every problem of a file is named, one line each, not only the first; a
// kind of map the game cannot play is one sentence, whatever its layers hold.
TEST(TiledLayoutTest, EveryProblemOfAFileIsListed) {
  // Three of the four layers are broken. "AAAA" decodes to 3 bytes where 4 cells of 4 bytes need
  // 16, the second has no data, and the third has a letter in its row. The sound layer "ok" stands
  // last and must add no line.
  const std::string layers = CsvLayer("AAAA", "name=\"b\"", "encoding=\"base64\"") + "<layer name=\"e\"/>" +
                             "<group name=\"g\">" + CsvLayer("\n1,x\n3,4\n", "name=\"bad\"") +
                             CsvLayer("\n1,2\n3,4\n", "name=\"ok\"") + "</group>";
  TiledLayout l;
  std::string error;
  ASSERT_FALSE(TiledLayout::Read(Layout("width=\"2\" height=\"2\"", layers), "many.tmx", l, error));
  const char* reasons[] = {"many.tmx: layer 'b' has base64 data of 3 bytes, not the 16 bytes of its 2x2 cells",
                           "many.tmx: layer 'e' has no data", "many.tmx: layer 'bad' cell (1, 0) is \"x\""};
  std::vector<std::string> lines;
  // The last line has no line feed: find gives npos, min turns it into the text's length, and the
  // next start lies past the end and stops the loop. A line feed at the very end of the message
  // would add an empty line and break the count below.
  for (std::size_t at = 0; at <= error.size();) {
    const std::size_t lf = std::min(error.find('\n', at), error.size());
    lines.push_back(error.substr(at, lf - at));
    at = lf + 1;
  }
  // The count must match before the loop, which uses the line's index to read `reasons`.
  ASSERT_EQ(lines.size(), std::size(reasons)) << error;
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].rfind(reasons[i], 0), 0u) << lines[i];
  ASSERT_FALSE(
      TiledLayout::Read(Layout("orientation=\"isometric\" width=\"2\" height=\"2\"", layers), "iso.tmx", l, error));
  // The whole message is compared here, so none of the three layer problems may follow the
  // sentence about the kind of map.
  EXPECT_EQ(
      error,
      "iso.tmx: this is an isometric map, which the game cannot play: a room is an orthogonal map of a fixed size");
}

TEST(TiledLayoutTest, RefusesAFileOverTheSizeCapBeforeParsing) {
  // One byte over the cap and nothing but spaces. Parsing this would end in the message about
  // unreadable XML, so the message about size shows that the length is tested first.
  std::string text(TiledLayout::kMaxFileBytes + 1, ' ');
  TiledLayout l;
  std::string error;
  EXPECT_FALSE(TiledLayout::Read(text, "big.tmx", l, error));
  EXPECT_NE(error.find("more than the"), std::string::npos) << error;
}

TEST(TiledLayoutTest, ADoctypeIsSkippedAndNeverFetched) {
  // The doctype points to an outside DTD and defines an entity over a local file, and the layer's
  // name uses that entity. The read has to succeed without either, and an expanded entity would
  // show up in the layer's name.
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
  // A pair holds the tile first and the number from the terrain's name second, the reverse of the
  // order in the file's attributes.
  EXPECT_EQ(t.terrains[0], (std::pair<int, int>{4, 1001}));
  EXPECT_FALSE(TiledTileset::Read("<tileset><wangsets/></tileset>", "map_good", t, error));
  EXPECT_NE(error.find("no terraintypes (saved by a newer editor"), std::string::npos) << error;
  // A terrain's name has to be a number, as 1001 is above. The refusal gives the terrain's index
  // and the name found, so the entry can be located.
  EXPECT_FALSE(TiledTileset::Read(
      "<tileset><terraintypes><terrain name=\"Desert\" tile=\"29\"/></terraintypes></tileset>", "map_good", t, error));
  EXPECT_NE(error.find("terrain 0 has name \"Desert\""), std::string::npos) << error;
  EXPECT_FALSE(TiledTileset::Read("<map/>", "map_good", t, error));
  EXPECT_NE(error.find("not <tileset>"), std::string::npos) << error;
}

// The same 4 x 3 layer saved in each layer format of the editor (the files
// of tests/fixtures/tiled-encodings, made by its make_fixtures.py) reads to
// the same cells, flags cleared and said once for the map.
TEST(TiledLayoutTest, EveryLayerFormatOfTheEditorReadsTheSameCells) {
  const std::filesystem::path dir = std::filesystem::path(ROOMFALL_FIXTURES_DIR) / "tiled-encodings";
  // Row by row, 4 cells to a row. Index 3 is cell (3, 0): the file has 0x80000015 there, and with
  // the flag bit cleared 0x15 is the 21 listed here.
  const std::vector<uint32_t> expected = {21, 0, 0, 21, 0, 10021, 22, 0, 21, 0, 23, 21};
  for (const char* format : {"csv", "base64", "zlib", "gzip", "zstd"}) {
    const std::string name = std::string(format) + ".tmx";
    TiledLayout l;
    std::string error;
    ASSERT_TRUE(TiledLayout::Read(ReadFile(dir / name), name, l, error)) << error;
    EXPECT_EQ(l.width, 4);
    EXPECT_EQ(l.height, 3);
    ASSERT_EQ(l.layers.size(), 1u);
    EXPECT_EQ(l.layers[0].name, "layer1");
    EXPECT_EQ(l.layers[0].cells, expected) << name;
    // Comparing the whole text fixes the form of the warning: one for the map, with the count of 4
    // and the first flagged cell, instead of one for each cell.
    EXPECT_EQ(l.warning, name +
                             ": 4 cells carry the editor's flip or rotation flags (the first: layer 'layer1' cell (3, "
                             "0) holds 0x80000015); the game places its goods upright, so the flags are ignored");
  }
}

namespace {

// The text sits between line breaks and indentation, so each case also has the reader skip the
// space around it. An empty `compression` leaves the attribute out altogether instead of writing
// an empty one. The layer is always named "g", the name the refusals are checked for.
std::string Base64Layer(const std::string& text, const std::string& compression) {
  return CsvLayer("\n   " + text + "\n  ", "name=\"g\"",
                  "encoding=\"base64\"" + (compression.empty() ? "" : " compression=\"" + compression + "\""));
}

// Takes raw bytes and encodes them first; cases about the base64 text itself use the overload
// above.
std::string Base64Layer(const crypto::Bytes& data, const std::string& compression) {
  return Base64Layer(crypto::Base64Encode(data), compression);
}

// Works on a copy, so the stream passed in stays whole for the cases that follow. With an empty
// tail it merely turns a braced list of bytes into crypto::Bytes.
crypto::Bytes Plus(crypto::Bytes data, const std::string& tail) {
  data.insert(data.end(), tail.begin(), tail.end());
  return data;
}

}  // namespace

// Broken layer data of every format, on a 2 x 2 map: one line naming the
// map and the layer, and a compressed stream that would grow past the
// layer's 16 bytes (here to 16 MiB) is refused without being inflated whole.
TEST(TiledLayoutTest, BrokenLayerDataIsRefusedInOneLineNamingTheMapAndTheLayer) {
  // Four cells of 4 bytes are the 16 bytes a 2 x 2 layer must have, and their base64 text is 24
  // characters long.
  const crypto::Bytes cells = tiledtest::LittleEndian(4);
  // 16 << 20 is 16777216 zero bytes. With the 16 bytes of cells in front, the frame that names its
  // size declares 16777232.
  const std::size_t bomb = std::size_t(16) << 20;
  const crypto::Bytes zlib = tiledtest::Deflated(cells, false), zstd = tiledtest::Zstd(cells);
  const std::string text = crypto::Base64Encode(cells);
  struct Case {
    const char* what;
    std::string layer;
    const char* reason;
  };
  // Cutting 3 of the 24 characters leaves 21, which is no multiple of 4. Three cells give 12 bytes
  // and five give 20. The zlib stream loses 4 bytes, its closing checksum, so the cells could be
  // complete while the stream is not. A zstd frame that names its size can be refused from its
  // header; the one that does not has to be stopped while it inflates, hence two cases.
  const Case cases[] = {
      {"base64 cut short", Base64Layer(text.substr(0, text.size() - 3), ""),
       "has base64 text of 21 characters, not whole groups of 4: it is cut short or has characters too many"},
      {"base64 of too few bytes", Base64Layer(tiledtest::LittleEndian(3), ""),
       "has base64 data of 12 bytes, not the 16 bytes of its 2x2 cells"},
      {"base64 of too many bytes", Base64Layer(tiledtest::LittleEndian(5), ""),
       "has base64 data of 20 bytes, not the 16 bytes"},
      {"not base64", Base64Layer("AAAA$AAA", ""), "has a character that is not base64 (byte 0x24 after 4"},
      {"padding inside", Base64Layer("AA==AAAA", "zlib"), "has base64 text with '=' padding before its end"},
      {"no text", Base64Layer(" ", "zlib"), "has no base64 text"},
      {"zlib bomb", Base64Layer(tiledtest::Deflated(cells, false, bomb), "zlib"),
       "has zlib data that inflates past the 16 bytes of its 2x2 cells; it is refused unread"},
      {"gzip bomb", Base64Layer(tiledtest::Deflated(cells, true, bomb), "gzip"),
       "has gzip data that inflates past the 16 bytes"},
      {"zstd bomb", Base64Layer(tiledtest::Zstd(cells, true, bomb), "zstd"),
       "has zstd data that declares 16777232 bytes, past the 16 bytes of its 2x2 cells; it is refused unread"},
      {"zstd bomb of no declared size", Base64Layer(tiledtest::Zstd(cells, false, bomb), "zstd"),
       "has zstd data that inflates past the 16 bytes"},
      {"zlib short", Base64Layer(tiledtest::Deflated(tiledtest::LittleEndian(2), false), "zlib"),
       "has zlib data that inflates to 8 bytes, short of the 16 bytes"},
      {"zstd short", Base64Layer(tiledtest::Zstd(tiledtest::LittleEndian(2), false), "zstd"),
       "has zstd data that inflates to 8 bytes, short of the 16 bytes"},
      {"zlib cut short", Base64Layer(crypto::Bytes(zlib.begin(), zlib.end() - 4), "zlib"),
       "has zlib data that is cut short: it ends after"},
      {"zlib damaged", Base64Layer(Plus({0x78, 0x9c, 0xff, 0xff}, ""), "zlib"), "has damaged zlib data ("},
      {"zlib named gzip", Base64Layer(zlib, "gzip"), "has damaged gzip data (incorrect header check)"},
      {"after zlib", Base64Layer(Plus(zlib, "junk"), "zlib"), "has 4 bytes after the end of its zlib data"},
      {"zstd cut short", Base64Layer(crypto::Bytes(zstd.begin(), zstd.end() - 3), "zstd"),
       "has zstd data that is cut short or damaged"},
      {"after zstd", Base64Layer(Plus(zstd, "junk"), "zstd"), "has 4 bytes after the end of its zstd data"},
      {"not zstd", Base64Layer(zlib, "zstd"), "has data that is not a zstd frame"},
      {"unknown compression", Base64Layer(zlib, "lz4"),
       "is compressed with \"lz4\", which the game does not read (only zlib, gzip and zstd)"},
      {"unknown encoding", CsvLayer("\n1,2\n3,4\n", "name=\"g\"", "encoding=\"hex\""),
       "is stored as \"hex\", which the game does not read (only csv and base64)"},
      {"compressed CSV", CsvLayer("\n1,2\n3,4\n", "name=\"g\"", "encoding=\"csv\" compression=\"zlib\""),
       "is CSV compressed with zlib; the editor compresses only base64 data"},
  };
  for (const Case& c : cases) {
    TiledLayout l;
    std::string error;
    EXPECT_FALSE(TiledLayout::Read(Layout("width=\"2\" height=\"2\"", c.layer), "Game/Map/Tiled/bad", l, error))
        << c.what;
    // The message must open with both the map and the layer, so a reason alone is not enough.
    EXPECT_EQ(error.rfind("Game/Map/Tiled/bad: layer 'g' ", 0), 0u) << c.what << ": " << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    // Each file here has one broken layer, so a line feed would mean that one fault was reported
    // twice or spread over lines.
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.what << ": " << error;
  }
  // Line breaks inside base64 text (some writers wrap it) are read over.
  TiledLayout l;
  std::string error;
  // The break falls after 10 characters, in the middle of a group of 4, so white space has to be
  // dropped before the groups are formed and not merely between them.
  ASSERT_TRUE(TiledLayout::Read(
      Layout("width=\"2\" height=\"2\"", Base64Layer(text.substr(0, 10) + "\n   " + text.substr(10), "")),
      "wrapped.tmx", l, error))
      << error;
  EXPECT_EQ(l.layers[0].cells, std::vector<uint32_t>(4, 1));
}

// Every file of the editor samples: read or refused, each with its reason.
// The figures of the read ones were taken with the editor's rules by an
// independent decoder (Python's base64, zlib and the zstd tool).
TEST(TiledSamplesTest, EveryEditorFileIsReadOrRefusedWithItsReason) {
  const std::filesystem::path root = ROOMFALL_TILED_SAMPLES_DIR;
  ASSERT_TRUE(std::filesystem::is_directory(root)) << "no samples at " << root;
  // The count finds cells lost or added, the sum finds cells with a wrong number. Both are taken
  // after the flags are cleared; a flag left in place would add at least 2^29 to the sum.
  struct LayerFigures {
    const char* name;
    int set;  // cells not 0
    uint64_t sum;
  };
  // `reason` decides how a row is used: nullptr means the file must be read and the figures apply.
  // For a refused file the sizes and layers are placeholders that are not compared.
  struct Verdict {
    std::string file;    // below the samples folder
    const char* reason;  // part of the refusal, or nullptr when read
    int width, height;   // when read
    std::vector<LayerFigures> layers;
    std::size_t flagged;  // cells whose flags were cleared
  };
  const std::string java = "mapeditor-tiled/util/java/libtiled-java/src/test/resources/";
  const std::string rs = "mapeditor-rs-tiled/assets/";
  // Some figures can be checked by hand. orthogonal-outside is 45 x 31 = 1395 cells, so its Ground
  // layer has no empty cell. flipped has 4 cells of tile 46, which sum to 184, and 3 of them carry
  // flags.
  const Verdict table[] = {
      {java + "csvmap/csvmap.tmx", nullptr, 100, 100, {{"Kachelebene 1", 107, 1158}}, 0},
      {java + "flipped/flipped.tmx", nullptr, 4, 1, {{"Layer1", 4, 184}}, 3},
      {java + "orthogonal-outside/orthogonal-outside.tmx",
       nullptr,
       45,
       31,
       {{"Ground", 1395, 222518}, {"Fringe", 190, 39757}},
       51},
      {java + "test_hexagonal_tile/test_hexagonal_tile_60x60x30.tmx",
       "this is a hexagonal map, which the game cannot play",
       0,
       0,
       {},
       0},
      {java + "desert/desert.tsx", "terrain 0 has name \"Desert\" and tile \"29\"", 0, 0, {}, 0},
      {rs + "tiled_base64_zstandard.tmx", nullptr, 100, 100, {{"Tile Layer 1", 161, 5963}}, 0},
      {rs + "tiled_group_layers.tmx", nullptr, 8, 8, {{"tile-1", 9, 189}, {"tile-2", 9, 189}, {"tile-3", 9, 567}}, 0},
      {rs + "tilesheet.tsx", "the tileset has no terraintypes", 0, 0, {}, 0},
  };
  std::size_t seen = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const auto ext = entry.path().extension();
    if (ext == ".tmx" || ext == ".tsx") ++seen;
  }
  // The walk counts files on disk, so a sample added without a row fails here. A row whose file is
  // gone is also caught further down, where its text comes back empty.
  EXPECT_EQ(seen, std::size(table)) << "a sample file has no verdict in this table";
  for (const Verdict& v : table) {
    const std::filesystem::path path = root / v.file;
    const std::string name = path.filename().string();
    const std::string text = ReadFile(path);
    ASSERT_FALSE(text.empty()) << path;
    std::string error;
    bool read = false;
    if (path.extension() == ".tmx") {
      TiledLayout l;
      read = TiledLayout::Read(text, name, l, error);
      if (read) {
        EXPECT_EQ(l.width, v.width) << name;
        EXPECT_EQ(l.height, v.height) << name;
        // This has to be an assert: the loop below uses one index for both lists.
        ASSERT_EQ(l.layers.size(), v.layers.size()) << name;
        for (std::size_t i = 0; i < l.layers.size(); ++i) {
          int set = 0;
          uint64_t sum = 0;
          for (uint32_t c : l.layers[i].cells) {
            // No flag bit may be left in a stored cell; code that looks up a tile by this number
            // would otherwise miss it.
            EXPECT_EQ(c & TiledLayout::kFlagBits, 0u) << name;
            set += c != 0;
            sum += c;
          }
          EXPECT_EQ(l.layers[i].name, v.layers[i].name);
          EXPECT_EQ(set, v.layers[i].set) << name << " " << v.layers[i].name;
          EXPECT_EQ(sum, v.layers[i].sum) << name << " " << v.layers[i].name;
        }
        // A map without flagged cells must stay silent; otherwise the warning must open with the
        // file name and the exact count from the table.
        if (v.flagged == 0) {
          EXPECT_TRUE(l.warning.empty()) << l.warning;
        } else {
          EXPECT_EQ(l.warning.rfind(
                        fmt::format("{}: {} cells carry the editor's flip or rotation flags", name, v.flagged), 0),
                    0u)
              << l.warning;
          EXPECT_EQ(l.warning.find('\n'), std::string::npos) << l.warning;
        }
        if (name == "flipped.tmx") {
          // H, V, H+V and plain: all the same tile once the flags are cleared.
          for (int x = 0; x < 4; ++x) EXPECT_EQ(l.Cell(l.layers[0], x, 0), 46u);
          EXPECT_NE(l.warning.find("layer 'Layer1' cell (0, 0) holds 0x8000002E"), std::string::npos) << l.warning;
        }
        if (name == "tiled_group_layers.tmx") {
          // The second layer in a group, the third two groups deep.
          EXPECT_EQ(l.Cell(l.layers[1], 3, 3), 6u);
          EXPECT_EQ(l.Cell(l.layers[2], 3, 0), 48u);
        }
      }
    } else {
      TiledTileset t;
      read = TiledTileset::Read(text, name, t, error);
    }
    // Whether the file was read must agree with the table in both directions: a file with a reason
    // may not pass, and one without may not be refused.
    EXPECT_EQ(read, v.reason == nullptr) << name << ": " << error;
    if (v.reason != nullptr) {
      EXPECT_EQ(error.rfind(name + ": ", 0), 0u) << error;
      EXPECT_NE(error.find(v.reason), std::string::npos) << error;
      EXPECT_EQ(error.find('\n'), std::string::npos) << "more than one line: " << error;
    }
  }
}

// Every map and tileset of the test fixtures, whoever made it, is read or
// refused with one line.
TEST(TiledSamplesTest, EveryFixtureFileIsReadOrRefusedInOneLine) {
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ROOMFALL_FIXTURES_DIR)) {
    const auto ext = entry.path().extension();
    if (ext != ".tmx" && ext != ".tsx") continue;
    ++files;
    // The full path serves as the name here, so a failure tells apart files of the same name in
    // different folders.
    const std::string name = entry.path().string();
    const std::string text = ReadFile(entry.path());
    std::string error;
    bool read = false;
    std::string warning;
    if (ext == ".tmx") {
      TiledLayout l;
      read = TiledLayout::Read(text, name, l, error);
      warning = l.warning;
    } else {
      TiledTileset t;
      read = TiledTileset::Read(text, name, t, error);
    }
    // A file that is read may still have a warning, a refused one has its error, and whichever
    // applies has to fit on one line. Since problems are listed one per line, a fixture with two
    // broken layers would fail here.
    const std::string& said = read ? warning : error;
    EXPECT_EQ(said.find('\n'), std::string::npos) << said;
    if (!read) {
      EXPECT_EQ(error.rfind(name + ": ", 0), 0u) << error;
    }
  }
  // A lower bound keeps the loop from passing on an empty or wrong folder. It is 8 samples plus 5
  // layer formats, and further fixtures can be added without changing it.
  EXPECT_GE(files, 13u);  // the editor samples and the layer-format fixtures
}
