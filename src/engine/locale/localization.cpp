/*
 * Finds translated terms in one table, loaded on first use, by an index into its list of
 * languages. The same index selects a language and its text within every term, so both orders must
 * agree. Table and index are kept per run; the index starts from the stored preference, and
 * SetLanguage changes it, stores it and then tells the listeners.
 */
#include "engine/locale/localization.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/per_run.h"
#include "engine/platform/preferences.h"
#include "engine/scene/assets.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/font_face.h"
#include "engine/ui/text/text_style.h"

namespace engine {
namespace {

constexpr std::string_view PreferenceKey = "Language";

// Every term's translations, in the order of the languages.
struct TermTable : Described {
    void Describe(Fields& f) override { f.Required("Languages", Languages)("Terms", Terms); }

    void Check() const override {
        const FontFace& face = TextStyle::Default()->Font->Face();
        for (const auto& [key, texts] : Terms) {
            for (const std::string& text : texts)
                Require(face.HasCharacters(text), "the font lacks a character of " + key);
        }
    }

    std::vector<Language> Languages;
    std::map<std::string, std::vector<std::string>, std::less<>> Terms;
};
REGISTER_TYPE(TermTable);

const TermTable& Table() {
    static PerRun<std::shared_ptr<TermTable>> table;
    if (!*table) *table = Assets::Load<TermTable>(Localization::TablePath);
    return **table;
}

size_t IndexOf(const Language& language) {
    // The reference must point into the table's own vector, as results of FindLanguage do; the
    // address of a copy would give a meaningless index.
    return &language - Table().Languages.data();
}

size_t& CurrentIndex() {
    static PerRun<std::optional<size_t>> index;
    // The preference is read once per run. A code that the table does not have falls back to index
    // 0, the first language.
    if (!*index) {
        const Language* remembered = Localization::FindLanguage(Preferences::GetString(PreferenceKey));
        *index = remembered ? IndexOf(*remembered) : 0;
    }
    return **index;
}

}  // namespace

void Language::Describe(Fields& f) {
    f.Required("Code", Code).Required("Name", Name);
}

std::span<const Language> Localization::Languages() {
    return Table().Languages;
}

const Language* Localization::FindLanguage(std::string_view code) {
    const std::span<const Language> languages = Languages();
    const auto found = std::ranges::find(languages, code, &Language::Code);
    return found != languages.end() ? &*found : nullptr;
}

const Language& Localization::CurrentLanguage() {
    return Table().Languages.at(CurrentIndex());
}

void Localization::SetLanguage(std::string_view code) {
    const Language* language = FindLanguage(code);
    if (!language) throw std::invalid_argument("Unknown language '" + std::string(code) + "'");
    if (language == &CurrentLanguage()) return;
    // The index changes before the signal goes out, because listeners such as Localize::Refresh
    // read the new language while they are being called.
    CurrentIndex() = IndexOf(*language);
    Preferences::SetString(PreferenceKey, code);
    OnLanguageChanged.Dispatch();
}

const std::string* Localization::Find(std::string_view key) {
    const auto found = Table().Terms.find(key);
    // A term with fewer texts than the current index needs makes at() throw; null is only for an
    // unknown key.
    return found != Table().Terms.end() ? &found->second.at(CurrentIndex()) : nullptr;
}

}  // namespace engine
