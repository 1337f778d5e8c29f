/*
 * Turns a term's key into text for the player, and reads and writes terms as plain text fields,
 * where null reads as an empty key.
 */
#include "engine/locale/term.h"

#include "engine/core/reader.h"
#include "engine/locale/localization.h"
#include "engine/locale/placeholders.h"

namespace engine {

std::string Term::Translate(const TermParameters& parameters) const {
    const std::string* translation = Localization::Find(Key);
    return FillPlaceholders(translation ? *translation : Key, parameters);
}

void Codec<Term>::Read(Term& field, const Value& value, Reader& reader) {
    field.Key = value.IsNull() ? std::string() : value.AsText();
    if (field.IsEmpty() || !reader.IsChecking()) return;
    // The key is copied, so the check does not depend on the field still being there when it runs.
    reader.CheckLater(value.Where, [key = field.Key] {
        Require(Localization::Find(key) != nullptr, "unknown term '" + key + "': add it to a file in content/locale");
    });
}

Value Codec<Term>::Write(const Term& field, Writer&) {
    return field.Key;
}

}  // namespace engine
