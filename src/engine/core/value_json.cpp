// The only file that includes the JSON library, which is slow to compile.
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/value.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Far more than any record needs, and far less than would overflow the stack.
constexpr int MaxDepth = 64;

Value FromJson(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    // Must come before the integer case, which also accepts unsigned numbers: 9223372036854775808
    // is one above INT64_MAX and would not fit, so it becomes a real, perhaps rounded.
    if (json.is_number_unsigned() && json.get<std::uint64_t>() > INT64_MAX) return json.get<double>();
    if (json.is_number_integer()) return json.get<std::int64_t>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array()) {
        Value::List items;
        for (const Json& item : json) items.push_back(FromJson(item));
        return items;
    }
    if (json.is_object()) {
        Value::Map entries;
        for (const auto& entry : json.items()) entries.push_back({entry.key(), FromJson(entry.value())});
        return entries;
    }
    return {};
}

Json RealToJson(double number) {
    // JSON has no literal for these numbers and the library would write null. As strings they stay
    // distinct, but ParseJson reads them back as texts.
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    return number;
}

Json ToJsonTree(const Value& value) {
    Json json;
    switch (value.GetKind()) {
        case Value::Kind::Null: break;
        case Value::Kind::Bool: return value.AsBool();
        case Value::Kind::Integer: return value.AsInteger();
        case Value::Kind::Real: return RealToJson(value.AsNumber());
        case Value::Kind::Text: return value.AsText();
        case Value::Kind::List:
            // Set explicitly so that an empty list is written as [] and not as null; the map case
            // does the same for {}.
            json = Json::array();
            for (const Value& item : value.AsList()) json.push_back(ToJsonTree(item));
            break;
        case Value::Kind::Map:
            json = Json::object();
            // Assigning by key means that the last of several entries with the same key is the one
            // written.
            for (const auto& [key, item] : value.AsMap()) json[key] = ToJsonTree(item);
            break;
    }
    return json;
}

}  // namespace

Value Value::ParseJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // Runs while the text is being parsed, so the limit applies before FromJson recurses into
        // the result. A ValueError is not a Json::exception and passes the catch below unchanged.
        if (depth > MaxDepth) throw ValueError({}, "JSON is nested too deeply");
        return true;
    };
    try {
        return FromJson(Json::parse(text, limitDepth));
    } catch (const Json::exception& error) {
        throw ValueError({}, error.what());
    }
}

std::string Value::ToJson(int indent) const {
    // Invalid UTF-8 in a text is written as the replacement character; the library's default is to
    // throw.
    return ToJsonTree(*this).dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
