/*
 * Builds a small set of locale files for English and German in which one line varies, and checks
 * that this line alone is reported, with its file, number and reason.
 */
#include "support/engine_test.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::vector<std::string> ProblemsWith(const std::string& secondLine) {
    const content::ScratchDirectory sources;
    content::WriteFile(sources.Path() / "locale/languages.yaml",
                       "[{Code: en, Name: English}, {Code: de, Name: Deutsch}]");
    content::WriteFile(sources.Path() / "locale/common.yaml", "UI/Yes: {en: Yes, de: Ja}");
    content::WriteFile(sources.Path() / "locale/shop.yaml", "UI/Shop: {en: Shop, de: Laden}\n" + secondLine);
    content::ContentBuild build({.Sources = sources.Path()});
    build.Run();
    return build.Problems();
}

TEST(LocaleImporterTest, RefusesTermsThatAreIncompleteOrDisagree) {
    // In the third case the text is not quoted, so its comma ends the value and `now` becomes a
    // key of its own. The last case repeats a term from the other file, and the fault is expected
    // in shop.yaml.
    const std::pair<std::string, std::string> cases[] = {
        {"UI/Buy: {en: Buy}", "UI/Buy has no text for de"},
        {"UI/Buy: {en: Buy, de: ''}", "UI/Buy has no text for de"},
        {"UI/Buy: {en: Buy, now, de: Kaufen}", "UI/Buy: 'now' is not a language"},
        {"UI/Buy: {en: 'Buy {PARAM1}', de: '{PARAM2} kaufen'}", "UI/Buy has other parameters in de than in en"},
        {"UI/Yes: {en: Yes, de: Ja}", "UI/Yes is already defined in locale/common.yaml"},
    };
    for (const auto& [line, reason] : cases) {
        EXPECT_THAT(ProblemsWith(line), ElementsAre(HasSubstr("locale/shop.yaml:2: " + reason)));
    }
}

}  // namespace
}  // namespace test
