/*
 * Gathers the YAML files under locale/ into a single TermTable document. The language list is read
 * first, because its order fixes the order of each term's texts; the remaining files are then
 * parsed in turn and their terms put into one shared map. A bad term is reported and left out
 * while the rest carry on, but an error thrown outside a term leaves Import before the document is
 * added.
 */
#include <fmt/core.h>

#include <algorithm>

#include "content/content_build.h"
#include "content/documents.h"
#include "engine/core/fields.h"
#include "engine/locale/localization.h"
#include "engine/locale/placeholders.h"

namespace content {
namespace {

using engine::Language;

constexpr std::string_view LanguagesFile = "locale/languages.yaml";

// One term's texts in the order of the languages. Throws unless they are complete and agree on their parameters.
Value OrderedTexts(const Value::Entry& term, const std::vector<Language>& languages) {
    const auto& [key, written] = term;
    // In a flow map such as {en: Hello, world}, YAML takes "world" for another key, so unknown
    // codes are refused before any text is looked up.
    for (const auto& [code, text] : written.AsMap()) {
        if (std::ranges::count(languages, code, &Language::Code) == 0) {
            written.Fail(fmt::format("{}: '{}' is not a language; is a text with a comma not in quotes?", key, code));
        }
    }
    Value::List texts;
    for (const Language& language : languages) {
        const Value& text = written[language.Code];
        if (!text.IsText() || text.AsText().empty())
            written.Fail(fmt::format("{} has no text for {}", key, language.Code));
        texts.push_back(text);
        // The first language's text is the reference: on the first round it is compared with
        // itself, later ones must match it.
        if (engine::PlaceholderNames(text.AsText()) != engine::PlaceholderNames(texts.front().AsText())) {
            text.Fail(fmt::format("{} has other parameters in {} than in {}", key, language.Code, languages[0].Code));
        }
    }
    Value ordered(std::move(texts));
    // The list built here would not know its source; AddTerms reads Where.File of a stored term to
    // say where a duplicate was first defined.
    ordered.Where = written.Where;
    return ordered;
}

// Merges the files of locale/ into the one table that Localization reads.
class LocaleImporter : public Importer {
public:
    bool Claims(const SourceFile& file) const override {
        return file.Path.starts_with("locale/") && file.Path.ends_with(".yaml");
    }

    void Import(std::span<const SourceFile> files, ContentBuild& build) const override {
        const auto listing = std::ranges::find(files, LanguagesFile, &SourceFile::Path);
        if (listing == files.end()) return build.Report(files.front().Where().Prefixed("there is no languages.yaml"));
        const Value list = ParseYaml(listing->Read(), listing->Path);
        std::vector<Language> languages;
        engine::FromValue(list, languages);
        if (languages.empty()) list.Fail("list at least one language");

        Value terms = Value::Map();
        for (const SourceFile& file : files) {
            if (file.Path != LanguagesFile) AddTerms(ParseYaml(file.Read(), file.Path), languages, terms, build);
        }
        build.AddDocument(std::string(engine::Localization::TablePath),
                          Value::Map{{"type", "TermTable"}, {"Languages", list}, {"Terms", std::move(terms)}});
    }

private:
    static void AddTerms(const Value& file, const std::vector<Language>& languages, Value& terms, ContentBuild& build) {
        for (const Value::Entry& term : file.AsMap()) {
            try {
                // The first definition stays. A term that failed was never stored, so a later one
                // with its key is not taken for a duplicate.
                if (const Value* earlier = terms.Find(term.Key)) {
                    term.Item.Fail(fmt::format("{} is already defined in {}", term.Key, *earlier->Where.File));
                }
                terms.Set(term.Key, OrderedTexts(term, languages));
            } catch (const engine::ValueError& error) {
                build.Report(error.what());
            }
        }
    }
};
REGISTER_IMPORTER(LocaleImporter);

}  // namespace
}  // namespace content
