#pragma once

#include <map>
#include <optional>
#include <ranges>

namespace framework {

// A view of a map through which nothing can be changed. It follows the map, which must outlive it.
template <class TKey, class TValue>
class ReadOnlyDictionary {
public:
    using Map = std::map<TKey, TValue>;

    explicit ReadOnlyDictionary(const Map& map) : _map(map) {}
    explicit ReadOnlyDictionary(Map&&) = delete;

    std::size_t Count() const { return _map.size(); }
    bool ContainsKey(const TKey& key) const { return _map.contains(key); }
    bool Contains(const TKey& key, const TValue& value) const { return TryGetValue(key) == value; }
    // Throws for a key that is not there.
    const TValue& operator[](const TKey& key) const { return _map.at(key); }

    std::optional<TValue> TryGetValue(const TKey& key) const {
        const auto found = _map.find(key);
        return found == _map.end() ? std::nullopt : std::optional(found->second);
    }

    auto Keys() const { return std::views::keys(_map); }
    auto Values() const { return std::views::values(_map); }
    auto begin() const { return _map.begin(); }
    auto end() const { return _map.end(); }

private:
    const Map& _map;
};

}  // namespace framework
