/*
 * Checks the bake at two depths. The first tests parse a sheet held in a string and compare the
 * expanded text, the frames and mask of a drawing, or the error thrown. The BakeFolder tests write
 * art into a temporary folder, run the whole bake on it and look at what comes out: the generated
 * header and the pack, read back through the same PicturePack that decodes pictures from it.
 * Repeated bakes share one output, pack and cache path, so a second run meets what the first one
 * left.
 */
#include <chrono>

#include <gmock/gmock.h>

#include "bake/pictures.h"
#include "bake/sheet.h"
#include "bake/source.h"
#include "platform/picture_pack.h"
#include "support/temporary_folder.h"

namespace pb::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

Sheet sheetOf(const std::string& body) {
  return parseSheet(Markup::parse("a.svg", "<svg>" + body + "</svg>"));
}

TEST(Bake, ExpandsTablesLoopsAndArithmetic) {
  // Angles are in degrees and fractions are cut to four decimals: 1/3 gives 0.3333. Loop ends are
  // inclusive, and a start past the end gives nothing: with i = 3 the inner loop would run from 3
  // to 2, so the output stops at 22.
  const std::pair<std::string, std::string> cases[] = {
      {"{1+2*3} {(1+2)*-3} {7%4} {1/3}", "7 -9 3 0.3333"},
      {"{sin(30)} {cos(90)} {floor(-1.5)} {abs(-2)} {min(1,2)} {max(1, 2)}", "0.5 0 -2 2 1 2"},
      {"<!-- {unknown} <for> -->a{fill:red}", "a{fill:red}"},
      {R"(<for var="i" from="1" to="3"><for var="j" from="{i}" to="2">{i}{j} </for></for>)", "11 12 22 "},
      {"<table id='t' columns='a b'>\n #f00 \"two words\"\n\n x 2\n</table><for "
       "each='t'>{index}{a}{b};</for>",
       "0#f00two words;1x2;"},
  };
  for (const auto& [source, expanded] : cases) EXPECT_EQ(sheetOf(source).definitions.svg, expanded);
}

TEST(Bake, FramesShareWhatStandsBeforeAndAfterThem) {
  // The box is x, y, width, height while the mask is left, top, right, bottom: -2 + 4 = 2 and -3 +
  // 6 = 3. The empty second frame still gets the shared u and o.
  const Sheet sheet = sheetOf(R"(<sprite name="spr_a" box="-2 -3 4 6">u<frame>1</frame><frame/>o</sprite>)");
  EXPECT_THAT(sheet.drawings.at(0).frames, ElementsAre("u1o", "uo"));
  EXPECT_EQ(sheet.drawings.at(0).mask, (Rect{-2, -3, 2, 3}));
}

TEST(Bake, AFaultIsReportedAtItsLineInTheSource) {
  const std::string linesThatGrow = "<!--\n--><for var='i' from='1' to='9'><g/>\n</for>\n";
  const std::pair<std::string, std::string> cases[] = {
      {"{j}", "unknown variable 'j'"},
      {"{1/0}", "no finite value"},
      {"<g></a>", "</a> meets the <g>"},
      {"<g x=1/>", "x needs a value in quotes"},
      {"<for each='none'></for>", "unknown table"},
      {"<table id='t' columns='a b'>1</table>", "1 cells for 2 columns"},
      {"<sprite name='a' box='0 0 1 1'/>", "'a' is not"},
      {"<sprite name='spr_a' box='0 0 1'/>", "box must be"},
      {"<sprite name='spr_a' box='0 0 3000 1' density='2'/>", "spr_a is too large"},
      {"<sprite name='spr_a' box='0 0 1 1'><g fill='url(#gone)'/></sprite>", "nothing has the id 'gone'"},
  };
  for (const auto& [source, problem] : cases) {
    EXPECT_THAT([&] { sheetOf(linesThatGrow + source); },
                ThrowsMessage<SourceError>(HasSubstr("a.svg:4: error: " + problem)));
  }
}

class BakeFolder : public testing::Test {
 protected:
  BakeFolder() {
    folder.write("fonts.txt", "");
    folder.write("art/ui/_defs.svg", R"(<svg><rect id="dot" width="1" height="1"/></svg>)");
    folder.write("art/ui/a.svg", R"(<svg><for each="paint"><sprite name="spr_dot" box="0 0 2 1">
                                    <use href="#dot" fill="{colour}" opacity="0.2"/></sprite></for></svg>)");
    paint("red");
  }

  // Rewrites the shared table and leaves a.svg as it is, so a later bake must notice a change in a
  // file the sprite merely draws on.
  void paint(const std::string& colour) {
    folder.write("art/shared.svg", "<svg><table id='paint' columns='colour'>" + colour + "</table></svg>");
  }
  void bake() {
    bakePictures({folder.path, folder.path / "out", folder.path / "pack", folder.path / "cache"});
  }
  // Opens the pack afresh, so it sees the latest bake. The first width pixels are the top row, and
  // they are copied out because the pack closes on return.
  std::vector<std::uint32_t> topRowOfDot() {
    PicturePack pack(folder.path / "pack");
    const auto row = pack.decode(1).first(pack.entry(1).width);
    return {row.begin(), row.end()};
  }

  TemporaryFolder folder;
};

TEST_F(BakeFolder, RedrawingChangesThePixelsButLeavesTheHeaderAlone) {
  bake();
  // Opacity 0.2 of 255 is 51, or 0x33, for the alpha and, premultiplied, for the red. The box is
  // two wide but the dot one, so the row is red, clear, with each end pixel doubled.
  EXPECT_THAT(topRowOfDot(), ElementsAre(0x33330000, 0x33330000, 0, 0)) << "premultiplied, edges repeated";
  EXPECT_THAT(folder.read("out/art/ui.h"), HasSubstr("extern const Sprite spr_dot;"));

  const auto header = folder.path / "out/art/ui.h";
  // Set back a whole day, so that a rewritten header would show even if both bakes fell within one
  // tick of the file clock.
  const auto yesterday = last_write_time(header) - std::chrono::days(1);
  last_write_time(header, yesterday);
  paint("blue");
  bake();
  EXPECT_EQ(topRowOfDot().at(0), 0x33000033U);
  EXPECT_EQ(last_write_time(header), yesterday);
}

TEST_F(BakeFolder, ANameUsedTwiceNamesBothSheets) {
  folder.write("art/zoo/b.svg", R"(<svg><sprite name="spr_dot" box="0 0 1 1"/></svg>)");
  EXPECT_THAT([&] { bake(); }, ThrowsMessage<SourceError>(testing::ContainsRegex("b.svg:1: .*a.svg:1")));
}

TEST_F(BakeFolder, TheGameRefusesAPackThatIsCutShort) {
  bake();
  // One missing byte must be noticed by the constructor, before a picture is decoded.
  resize_file(folder.path / "pack", file_size(folder.path / "pack") - 1);
  EXPECT_THROW(PicturePack(folder.path / "pack"), std::runtime_error);
}

}  // namespace
}  // namespace pb::bake
