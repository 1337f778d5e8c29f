/*
 * Pins the edge cases of the fx helper functions: collections, text, pivots, tag lookup, blurring
 * and web requests. Most cases call a helper directly and compare its result, while the object
 * tests build small hierarchies from YAML first. The web test runs its own HTTP server on a second
 * thread, so it needs no outside network.
 */
#include <httplib.h>

#include <thread>

#include "fx/helpers/collection_extensions.h"
#include "fx/helpers/color_extensions.h"
#include "fx/helpers/component_extensions.h"
#include "fx/helpers/object_extensions.h"
#include "fx/helpers/screenshot_helper.h"
#include "fx/helpers/string_helper.h"
#include "fx/helpers/web_helper.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using FxHelpersTest = EngineTest;

// Checked while compiling, so a wrong classification stops the build instead of failing a test.
static_assert(fx::IsSimple<std::optional<LogLevel>> && !fx::IsSimple<Vec2>);
static_assert(fx::IsSimpleType<std::string> && fx::IsSimpleType<Color> && !fx::IsSimpleType<Tracked>);

// The steps share one list and depend on their order. Swap changes it in place to 3, 2, 1, while
// RemoveAt returns a shortened copy, which is why index 1 is the first item below 3. PickRandom
// with a count takes the items out, so the last call finds the list empty and returns 0.
TEST_F(FxHelpersTest, Collections) {
    std::vector list{1, 2, 3};
    // Asking for five of three items gives each item once; the order is random.
    EXPECT_THAT(fx::SelectRandom(list, 5), UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(fx::RemoveAt(fx::Swap(list, 0, 2), 2), ElementsAre(3, 2));
    EXPECT_THROW(fx::RemoveAt(list, 3), std::out_of_range);
    EXPECT_EQ(fx::IndexOf(list, [](int item) { return item < 3; }), 1);
    EXPECT_THAT(fx::PickRandom(list, 5), UnorderedElementsAre(1, 2, 3));
    EXPECT_EQ(fx::PickRandom(list), 0);

    std::map<int, int> map{{1, 1}};
    // With false, a key already present keeps its value: 1 stays 1, and just the missing key 2 is
    // added.
    fx::Merge(map, std::map<int, int>{{1, 5}, {2, 5}}, false);
    EXPECT_EQ(fx::DeepClone(map), (std::map<int, int>{{1, 1}, {2, 5}}));

    const std::vector<Ref<Tracked>> mixed{nullptr, Ref<Tracked>(this)};
    // The cast happens on access, not here. A null passes through, and the fixture, which is
    // Tracked but no SceneObject, throws when its element is read.
    const auto objects = fx::ForAll<SceneObject>(mixed);
    EXPECT_EQ(objects[0], nullptr);
    EXPECT_THROW(objects[1], std::bad_cast);
}

TEST_F(FxHelpersTest, Texts) {
    using namespace fx::StringHelper;
    // A number too large for an int reads as 0, hence "0 42" with the placeholders swapped. An
    // unclosed parenthesis stays, and removing a closed one keeps the spaces on both sides. 112
    // takes "th" although it ends in 2, and 0 takes no suffix. 1550 rounds to 1.6K, but negative
    // numbers are written out with separators. In the hex colour 0.5 becomes 127.5, cut to 7F.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1} {0}", ExtractNumber("level 42 of 7"), ExtractNumber("99999999999")), "0 42"},
        {Format("{0}", ExtractDecimalNumber("-12.5")), "12"},
        {GetPriceStringFromMarketPriceAndCurrency("1 299,00 €"), "1299,00"},
        {GetCurrencySymbol("1 299,00 €"), "€"},
        {Format("{0} {1}", IsCurrencyLeading(" $1"), IsCurrencyLeading(".99 kr")), "true false"},
        {TrimParenthesisText("a (b) c (d) (e"), "a  c  (e"},
        {AddOrdinal(0) + AddOrdinal(112) + AddOrdinal(23) + AddOrdinal(30), "0112th23rd30th"},
        {FormatNumberToShortString(999) + FormatNumberToShortString(1550) + FormatNumberToShortString(2e6),
         "9991.6K2M"},
        {FormatNumberToShortString(-1234567), "-1,234,567"},
        {TrimPunctuation("¿Sí, no?!") + TrimPunctuation("..."), "Sí, no"},
        {GetStartingPunctuations("¿Sí?!") + GetEndingPunctuations("¿Sí?!"), "¿?!"},
        {std::to_string(GetDeterministicHashCode("aé😀")), "-315208971"},
        {GetStringSha256Hash("abc").substr(0, 8) + GetStringSha256Hash(""), "BA7816BF"},
        {fx::ToHexString({1, 0.5f, 0}), "#FF7F00"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(FxHelpersTest, MovingAPivotLeavesTheRectangleWhereItIs) {
    const Ref<SceneObject> parent = Make("{size: 400}");
    for (const char* yaml : {"{size: [100, 50]}", "{anchor: stretch, inset: 20, scale: 2, rotation: 30}"}) {
        Transform& rectangle = Make(yaml, parent)->GetTransform();
        // Corner 0 is where a pivot of {0, 0} lies. Measured before the change, it must equal the
        // position afterwards, or the rectangle has moved.
        const Vec3 corner = rectangle.WorldCorners()[0];
        fx::SetPivot(rectangle, {0, 0});
        EXPECT_NEAR(glm::distance(rectangle.Position(), corner), 0, 1e-3) << yaml;
    }
}

TEST_F(FxHelpersTest, TaggedObjectsComeActiveAndSortedByName) {
    const auto root =
        Make("children: {b: {tag: T}, C: {tag: T}, A: {tag: T}, Off: {tag: T, active: false}, Other: {}}");
    // Sorting ignores case: by character code, C would come before b.
    EXPECT_THAT(fx::FindSceneObjectsOfTag("T"), ElementsAre(root->Find("A"), root->Find("b"), root->Find("C")));
}

// Radius 1 averages a 3x3 window. The window of (4, 3) holds one white pixel: 255 / 9 = 28, or 1c.
// At (0, 0) the repeated edges count the white corner four times: 4 * 255 / 9 = 113, or 71. The
// window of (1, 3) holds no white.
TEST(LinearBlurTest, SpreadsAPixelOverItsWindowAndRepeatsTheEdges) {
    Bitmap image(5, 4, Color::Black());
    image.At(3, 2) = image.At(0, 0) = Color::White();
    const Bitmap blurred = fx::LinearBlur::Blur(image, 1, 1);
    EXPECT_THAT(blurred.At(4, 3), IsColor("#1c1c1c", 1));
    EXPECT_THAT(blurred.At(1, 3), IsColor("#000000", 0));
    EXPECT_THAT(blurred.At(0, 0), IsColor("#717171", 1));
}

TEST(WebHelperTest, GivesExactlyTheLengthAskedForOrNothing) {
    httplib::Server server;
    // The path chooses the status of the reply, so "200" and "299" need no handlers of their own.
    server.Get(R"(/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        response.status = std::stoi(request.matches[1]);
        response.set_content("hello", "text/plain");
    });
    const std::string site = fmt::format("http://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
    // The port is bound before the thread starts, so the address is already known. The thread
    // joins when the test ends, which needs server.stop() first: otherwise listening would go on
    // and the join would wait forever.
    const std::jthread serving([&] { server.listen_after_bind(); });

    using namespace fx::WebHelper;
    EXPECT_EQ(GetHtmlFromUri(site + "200", 2), "he");
    // The body has five bytes; a request for seven is filled up with zero bytes. The explicit
    // length keeps those zeros in the expected string.
    EXPECT_EQ(GetHtmlFromUriAsync(site + "200", 7).get(), std::string("hello\0\0", 7));
    // 299 already counts as a failure, although it is in the 2xx range.
    EXPECT_EQ(GetHtmlFromUri(site + "299", 2), "");
    EXPECT_EQ(GetHtmlFromUri("file:///etc/passwd", 2), "");
    // An answer alone is not enough: the body must contain the given text. "hello" contains "ell"
    // but not "portal".
    EXPECT_TRUE(CheckInternetReachability({site + "200", "ell"}));
    EXPECT_FALSE(CheckInternetReachabilityAsync({site + "200", "portal"}).get());
    server.stop();
}

}  // namespace
}  // namespace test
