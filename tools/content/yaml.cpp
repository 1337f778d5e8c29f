/*
 * Parses YAML text into the engine's `Value` tree, marking each value with the place it came from
 * so that later errors can point at it. Errors of the YAML parser are rethrown as `ValueError`.
 */
#include <yaml-cpp/yaml.h>

#include <charconv>

#include "content/documents.h"

namespace content {
namespace {

using engine::SourceLocation;
using engine::Value;

template <class Number>
bool ParseWhole(const std::string& text, Number& number) {
    // Succeeds only if the number takes up the whole text, so "1-2" is not read as 1.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

// Only true, false and plain numbers are anything but text: "Yes", "off" and "inf" are words.
Value FromPlainScalar(const std::string& text) {
    if (text == "true" || text == "false") return text == "true";
    if (text.find_first_not_of("0123456789+-.eE") != std::string::npos) return text;
    // Whole numbers are tried first: "12" stays an integer, while "1e3" fails here and becomes the
    // real number 1000. "+5" fails both, as `from_chars` takes no leading plus, and stays text.
    if (std::int64_t whole = 0; ParseWhole(text, whole)) return whole;
    if (double real = 0; ParseWhole(text, real)) return real;
    return text;
}

Value FromNode(const YAML::Node& node, SourceLocation where) {
    // The parser counts lines from 0.
    const auto at = [&](const YAML::Node& inner) { return SourceLocation{where.File, inner.Mark().line + 1}; };
    Value value;
    if (node.IsScalar()) {
        // yaml-cpp tags unquoted scalars "?", so a quoted "12" or "true" stays text.
        value = node.Tag() == "?" ? FromPlainScalar(node.Scalar()) : Value(node.Scalar());
    } else if (node.IsSequence()) {
        value = Value::List();
        for (const YAML::Node& item : node) value.AsList().push_back(FromNode(item, at(item)));
    } else if (node.IsMap()) {
        value = Value::Map();
        for (const auto& entry : node) {
            const std::string& key = entry.first.Scalar();
            if (value.Find(key)) throw engine::ValueError(at(entry.first), "'" + key + "' is given twice");
            // A value in a map is placed at its key's line, even if it starts further down.
            value.AsMap().push_back({key, FromNode(entry.second, at(entry.first))});
        }
    }
    value.Where = where;
    return value;
}

}  // namespace

Value ParseYaml(const std::string& text, std::string_view file) {
    try {
        return FromNode(YAML::Load(text), SourceLocation::In(file));
    } catch (const YAML::Exception& error) {
        throw engine::ValueError(SourceLocation::In(file, error.mark.line + 1), error.msg);
    }
}

}  // namespace content
