#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <vector>

#include "engine/core/random.h"
#include "fx/prelude.h"

// Picks from an empty list give a default value; an index outside a list throws std::out_of_range.
namespace fx {

template <class T>
std::vector<T>& Swap(std::vector<T>& list, std::size_t a, std::size_t b) {
    std::swap(list.at(a), list.at(b));
    return list;
}

// A shuffled copy.
template <class T>
std::vector<T> Shuffle(std::vector<T> list) {
    Random::Shared().Shuffle(list);
    return list;
}

template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> RandomFromList(const List& list) {
    if (std::ranges::empty(list)) return {};
    return std::ranges::begin(list)[Random::Shared().Range(0, static_cast<int>(std::ranges::size(list)))];
}

// Up to `count` items from different places.
template <class T>
std::vector<T> RandomFromList(const std::vector<T>& list, int count) {
    std::vector<T> picked = Shuffle(list);
    picked.erase(picked.begin() + Clamp(count, 0, static_cast<int>(list.size())), picked.end());
    return picked;
}

auto SelectRandom(const auto& list, auto... count) {
    return RandomFromList(list, count...);
}

// These two take what they pick out of the list.
template <class T>
T PickRandom(std::vector<T>& list) {
    T picked = RandomFromList(list);
    if (const auto place = std::ranges::find(list, picked); place != list.end()) list.erase(place);
    return picked;
}

template <class T>
std::vector<T> PickRandom(std::vector<T>& list, int count) {
    std::vector<T> picked;
    while (std::ssize(picked) < count && !list.empty()) picked.push_back(PickRandom(list));
    return picked;
}

// A copy without that item.
template <class T>
std::vector<T> RemoveAt(std::vector<T> list, std::size_t index) {
    list.erase(list.begin() + (&list.at(index) - list.data()));
    return list;
}

// A lazy view of a list of handles as `Kind*`. It throws std::bad_cast on reaching an item that is something else.
template <class Kind>
auto ForAll(const auto& list) {
    return list | std::views::transform([](const auto& item) { return item ? &dynamic_cast<Kind&>(*item) : nullptr; });
}

void ForEachWithindex(auto&& items, auto action) {
    for (int index = 0; auto&& item : items) action(item, index++);
}

// -1 if none matches.
int IndexOf(const auto& items, auto matches) {
    const auto found = std::ranges::find_if(items, matches);
    return found == std::ranges::end(items) ? -1 : static_cast<int>(std::distance(std::ranges::begin(items), found));
}

void Merge(auto& target, const auto& source, bool sameKeyOverride) {
    for (const auto& [key, value] : source) {
        if (sameKeyOverride || !target.contains(key)) target.insert_or_assign(key, value);
    }
}

}  // namespace fx
