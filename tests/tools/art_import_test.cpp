/*
 * Checks how pictures and shaders are imported and how pictures are shared out over atlas pages.
 * The first two tests write small source trees, run a whole content build on them and look at the
 * problems it reports or at the pack it returns. The last two skip the build and call LayOutAtlas
 * with random sizes, from fixed seeds so that each run lays out the same pictures.
 */
#include <gmock/gmock.h>

#include "content/content_build.h"
#include "content/importers/atlas_layout.h"
#include "engine/core/random.h"

namespace content {
namespace {

using Files = std::map<std::string, std::string>;

std::string Svg(const std::string& attributes, const std::string& body = "") {
    return "<svg xmlns='http://www.w3.org/2000/svg'\n" + attributes + ">\n" + body + "</svg>";
}

const std::string Small = Svg("width='40' height='20'");

struct Built {
    std::string Bytes;
    std::vector<std::string> Problems;
};

// Builds the given files, keyed by their path below the source folder. The folder lasts until the
// function returns, so the build can read it throughout.
Built Build(const Files& files) {
    const ScratchDirectory sources;
    for (const auto& [path, text] : files) WriteFile(sources.Path() / path, text);
    ContentBuild build({.Sources = sources.Path()});
    // Braces evaluate from left to right, so the build has run before its problems are asked for.
    return {build.Run(), build.Problems()};
}

TEST(ArtImportTest, FaultsAreReportedWithFileAndLine) {
    // Each case has a single fault. The slice '5 0 5 0' is well formed, but its two opposite
    // borders take 5 + 5 = 10 of a picture 9 wide and high. The last case needs two files: the
    // picture is valid, and the fault lies in the material that uses it as a texture.
    const std::vector<std::pair<Files, std::string>> cases{
        {{{"a.svg", Svg("viewBox='0 0 9 9'")}}, "a.svg:1: the root element needs a width"},
        {{{"a.svg", Svg("width='100%' height='9'")}}, "a.svg:2: width must be"},
        {{{"a.svg", Svg("width='9' height='9' data-slice='1 2'")}}, "a.svg:2: data-slice must be 4"},
        {{{"a.svg", Svg("width='9' height='9' data-slice='5 0 5 0'")}}, "a.svg:1: data-slice is larger"},
        {{{"a.svg", Svg("width='9' height='9' data-pivit='0 0'")}}, "a.svg:2: data-pivit is not known"},
        {{{"a.svg", Svg("width='9' height='9' data-rank='1.5'")}}, "a.svg:2: data-rank must be a whole number"},
        {{{"a.svg", Svg("width='9' height='9'", "<feDropShadow/>")}}, "a.svg:3: feDropShadow"},
        {{{"a.svg", Svg("width='9' height='9'", "<g>")}}, "a.svg:1: rsvg-convert failed"},
        {{{"a.glsl", "\n#include \"b.glsl\""}}, "a.glsl:2: there is no 'b.glsl'"},
        {{{"a.glsl", "#include \"a.glsl\""}}, "a.glsl:1: the includes go round"},
        {{{"a.glsl", "\n\n#pragma blend One"}}, "a.glsl:3: '#pragma blend One' must name"},
        {{{"a.svg", Small}, {"m.yaml", "type: Material\nTextures: {_Mask: a.svg}"}},
         "m.yaml:2: 'a.svg' shares an atlas"},
    };
    for (const auto& [files, problem] : cases) {
        // The list must hold exactly one problem, so a fault that sets off a second message fails
        // too. Only the start of the message is compared, which leaves its further wording free.
        EXPECT_THAT(Build(files).Problems, testing::ElementsAre(testing::StartsWith(problem)));
    }
}

TEST(ArtImportTest, ModesKeepTheirArtApartAndSlicesStayInCanvasPixels) {
    const Built built = Build({{"ui/art/a.svg", Small},
                               {"hud/art/b.svg", Svg("width='40' height='20' data-scale='0.5' data-slice='1 2 3 4'")},
                               {"modes/cars/art/a.svg", Small},
                               {"modes/gems/art/a.svg", Small},
                               {"windows/art/a.svg", Small},
                               {"windows/art/more/b.svg", Small},
                               {"windows/shop/art/a.svg", Small}});
    // Stops here on a problem, since the lookups below need every sprite to be in the pack.
    ASSERT_THAT(built.Problems, testing::IsEmpty());
    const auto pack = Pack::FromBytes(built.Bytes);
    // Sprites on the same atlas page name the same texture, so comparing these names tells whether
    // two pictures share a page.
    const auto textureOf = [&](const char* sprite) { return pack->Document(sprite).value()["Texture"].AsText(); };

    EXPECT_EQ(textureOf("ui/art/a.svg"), textureOf("hud/art/b.svg"));
    EXPECT_NE(textureOf("ui/art/a.svg"), textureOf("modes/cars/art/a.svg"));
    EXPECT_NE(textureOf("modes/cars/art/a.svg"), textureOf("modes/gems/art/a.svg"));
    // A window loads the page of its own art and the page that windows share, not the others' art.
    EXPECT_EQ(textureOf("windows/art/a.svg"), textureOf("windows/art/more/b.svg"));
    EXPECT_NE(textureOf("windows/art/a.svg"), textureOf("windows/shop/art/a.svg"));
    EXPECT_NE(textureOf("windows/art/a.svg"), textureOf("ui/art/a.svg"));
    const Value sliced = pack->Document("hud/art/b.svg").value();
    // The width is still the 40 that the file states, although its data-scale is 0.5.
    EXPECT_EQ(sliced["Size"].AsList()[0].AsNumber(), 40);
    EXPECT_EQ(sliced["Border"]["Top"].AsNumber(), 2);
}

TEST(ArtImportTest, PicturesSpillOntoFurtherPagesAndKeepTheirPadding) {
    engine::Random random(3);
    std::vector<glm::ivec2> sizes;
    for (int i = 0; i < 150; ++i) sizes.emplace_back(random.Range(1, 500), random.Range(1, 500));

    const std::vector<AtlasPage> pages = LayOutAtlas(sizes);
    // With a single page the test would say nothing about spilling over.
    EXPECT_GT(pages.size(), 1u);
    std::set<std::size_t> placed;
    for (const AtlasPage& page : pages) {
        std::vector<engine::PixelRect> taken;
        for (const auto& [picture, area] : page.Places) {
            constexpr int Padding = AtlasPage::Padding;
            // The place of a picture grown by the padding on all four sides: a picture 10 wide
            // takes up 10 + 2 * Padding.
            const engine::PixelRect padded{area.X - Padding, area.Y - Padding, sizes[picture].x + 2 * Padding,
                                           sizes[picture].y + 2 * Padding};
            // A rectangle equals its intersection with the page only if it lies wholly inside, so
            // the padding may not stick out either.
            ASSERT_EQ(padded.Intersection({0, 0, page.Size.x, page.Size.y}), padded);
            // Compares the padded areas, so two neighbours are at least twice the padding apart.
            for (const engine::PixelRect& other : taken) ASSERT_TRUE(padded.Intersection(other).IsEmpty());
            taken.push_back(padded);
            // A set of the pictures' indices: one that was left out makes it smaller than the list
            // of sizes.
            placed.insert(picture);
        }
    }
    EXPECT_EQ(placed.size(), sizes.size());
}

// The parts of a unit drawn from parts come from one page when the parts of nearby levels share it: ranked pictures
// fill the pages in the order of their ranks, however their sizes would have packed.
TEST(ArtImportTest, RankedPicturesFillThePagesInTheOrderOfTheirRanks) {
    engine::Random random(5);
    std::vector<glm::ivec2> sizes;
    std::vector<int> ranks;
    for (int i = 0; i < 150; ++i) {
        sizes.emplace_back(random.Range(1, 500), random.Range(1, 500));
        // At most 30 ranks for 150 pictures, so some rank is held by five or more of them.
        ranks.push_back(random.Range(1, 30));
    }
    const std::vector<AtlasPage> pages = LayOutAtlas(sizes, ranks);
    ASSERT_GT(pages.size(), 2u);
    std::size_t placed = 0;
    for (std::size_t page = 1; page < pages.size(); ++page) {
        const auto rankOf = [&](const AtlasPage::Place& place) { return ranks[place.Picture]; };
        // The highest rank on a page may equal the lowest on the next, because pictures of one
        // rank can be split between two pages. Within a page the order is not checked.
        EXPECT_LE(rankOf(std::ranges::max(pages[page - 1].Places, {}, rankOf)),
                  rankOf(std::ranges::min(pages[page].Places, {}, rankOf)))
            << "page " << page;
    }
    for (const AtlasPage& page : pages) placed += page.Places.size();
    EXPECT_EQ(placed, sizes.size());
    // Without ranks, or with one rank for all, the pages are as they were.
    const std::vector<int> same(sizes.size(), 4);
    const std::vector<AtlasPage> plain = LayOutAtlas(sizes);
    const std::vector<AtlasPage> ofOneRank = LayOutAtlas(sizes, same);
    // The sizes are asserted before the loops, which index both layouts with the same numbers.
    ASSERT_EQ(plain.size(), ofOneRank.size());
    for (std::size_t page = 0; page < plain.size(); ++page) {
        ASSERT_EQ(plain[page].Places.size(), ofOneRank[page].Places.size());
        for (std::size_t i = 0; i < plain[page].Places.size(); ++i) {
            EXPECT_EQ(plain[page].Places[i].Picture, ofOneRank[page].Places[i].Picture);
            EXPECT_EQ(plain[page].Places[i].Area, ofOneRank[page].Places[i].Area);
        }
    }
}

}  // namespace
}  // namespace content
