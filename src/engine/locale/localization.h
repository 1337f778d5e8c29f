#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/signal.h"

namespace engine {

class Fields;

struct Language {
    std::string Code;  // "de"
    std::string Name;  // As its own speakers write it: "Deutsch".

    void Describe(Fields& f);
};

// The game's languages and the one in use. To translate something, see Term and Localize.
class Localization {
public:
    // Where the content build stores all the files of content/locale, merged.
    static constexpr std::string_view TablePath = "locale/table";

    static std::span<const Language> Languages();
    // Null for a code that the game has no language for.
    static const Language* FindLanguage(std::string_view code);

    // The player's last choice, or else the first language.
    static const Language& CurrentLanguage();
    // Takes effect at once and is remembered. Throws for an unknown code.
    static void SetLanguage(std::string_view code);
    static inline PerRunSignal<> OnLanguageChanged;

    // A term's text in the current language; null for an unknown term.
    static const std::string* Find(std::string_view key);
};

}  // namespace engine
