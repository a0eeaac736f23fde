#pragma once
// Small operations on arrays and dictionaries that the game repeats: range clearing and copying, membership,
// dictionary defaults and reverse lookup, and distinct-by-key.
#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <type_traits>
#include <vector>

class CollectionExtensions {
public:
    // Arrays. Ranges are cut to what the arrays hold.
    // Resets length elements from startIndex on (to the end when no length) to their default value.
    template <class T>
    static void Clear(std::vector<T>& array, int startIndex, std::optional<int> length = std::nullopt);
    // Copies length elements (the rest of the source when no length) from sourceIndex to destinationIndex, each
    // converted to T. A destination too short for them is replaced by one of exactly destinationIndex + length
    // elements that keeps the elements before destinationIndex. With eraseRemainder the elements after the copied
    // ones are reset.
    template <class U, class T>
    static void Copy(const std::vector<U>& source, std::vector<T>& destination, int sourceIndex, int destinationIndex,
                     std::optional<int> length = std::nullopt, bool eraseRemainder = false);

    // Collections
    template <class C, class T>
    static bool Contains(const C& self, const T& item) {
        return std::find(std::begin(self), std::end(self), item) != std::end(self);
    }
    template <class C>
    static bool IsNullOrEmpty(const C* self) {
        return !self || self->empty();
    }
    template <class C>
    static bool IsNullOrEmpty(const C& self) {
        return self.empty();
    }
    // The items whose key was not seen before, in order: the first item of each key wins.
    template <class C, class KeyOf>
    static auto Distinct(const C& self, KeyOf getId);

    // Dictionaries
    // The value under key; a missing key is added with a default-made value (or defaultValue) first.
    template <class Map>
    static typename Map::mapped_type& GetDefault(Map& self, const typename Map::key_type& key);
    template <class Map>
    static typename Map::mapped_type& GetDefault(Map& self, const typename Map::key_type& key,
                                                 typename Map::mapped_type defaultValue);
    // The key of the first entry, in the dictionary's order, that holds val; the default key when none does, which a
    // caller cannot tell from a real default key.
    template <class Map, class W>
    static typename Map::key_type KeyByValue(const Map& dict, const W& val);
};

template <class T>
void CollectionExtensions::Clear(std::vector<T>& array, int startIndex, std::optional<int> length) {
    int size = static_cast<int>(array.size());
    int start = std::clamp(startIndex, 0, size);
    int count = std::min(length.value_or(size - startIndex), size - start);
    for (int i = start; i < start + count; ++i)
        array[i] = T{};
}

template <class U, class T>
void CollectionExtensions::Copy(const std::vector<U>& source, std::vector<T>& destination, int sourceIndex,
                                int destinationIndex, std::optional<int> length, bool eraseRemainder) {
    int available = static_cast<int>(source.size());
    sourceIndex = std::clamp(sourceIndex, 0, available);
    destinationIndex = std::max(destinationIndex, 0);
    int count = std::clamp(length.value_or(available - sourceIndex), 0, available - sourceIndex);
    size_t needed = static_cast<size_t>(destinationIndex) + static_cast<size_t>(count);
    if (destination.size() < needed) destination.resize(needed);
    std::transform(source.begin() + sourceIndex, source.begin() + sourceIndex + count,
                   destination.begin() + destinationIndex, [](const U& item) { return static_cast<T>(item); });
    if (eraseRemainder) Clear(destination, static_cast<int>(needed));
}

template <class C, class KeyOf>
auto CollectionExtensions::Distinct(const C& self, KeyOf getId) {
    using Item = std::decay_t<decltype(*std::begin(self))>;
    std::vector<Item> items;
    std::set<std::decay_t<decltype(getId(*std::begin(self)))>> seen;
    for (const auto& item : self)
        if (seen.insert(getId(item)).second) items.push_back(item);
    return items;
}

template <class Map>
typename Map::mapped_type& CollectionExtensions::GetDefault(Map& self, const typename Map::key_type& key) {
    return GetDefault(self, key, typename Map::mapped_type{});
}

template <class Map>
typename Map::mapped_type& CollectionExtensions::GetDefault(Map& self, const typename Map::key_type& key,
                                                            typename Map::mapped_type defaultValue) {
    if (auto found = self.find(key); found != self.end()) return found->second;
    return self.insert_or_assign(key, std::move(defaultValue)).first->second;
}

template <class Map, class W>
typename Map::key_type CollectionExtensions::KeyByValue(const Map& dict, const W& val) {
    for (const auto& [key, value] : dict)
        if (value == val) return key;
    return typename Map::key_type{};
}
