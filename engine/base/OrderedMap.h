#pragma once
// A dictionary that walks in insertion order, for everything that is saved or iterated. Values keep their address
// until they are erased. A missing key fails: there is no operator[]; GetOrAdd says out loud that it may insert.
#include <functional>
#include <iterator>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>

template <class K, class V>
class OrderedMap {
    using Items = std::list<std::pair<const K, V>>;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using iterator = typename Items::iterator;
    using const_iterator = typename Items::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<std::pair<K, V>> items) {
        for (auto& [key, value] : items)
            insert_or_assign(key, value);
    }
    OrderedMap(const OrderedMap& other) : _items(other._items) { Reindex(); }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            _items = other._items;
            Reindex();
        }
        return *this;
    }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    iterator begin() { return _items.begin(); }
    iterator end() { return _items.end(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

    // Lookup. The key may be anything comparable with K, such as a string_view for string keys.
    template <class Q>
    iterator find(const Q& key) {
        auto it = _index.find(key);
        return it == _index.end() ? _items.end() : it->second;
    }
    template <class Q>
    const_iterator find(const Q& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? _items.end() : const_iterator(it->second);
    }
    template <class Q>
    bool contains(const Q& key) const {
        return _index.find(key) != _index.end();
    }
    // Throws std::out_of_range for a missing key.
    template <class Q>
    V& at(const Q& key) {
        auto it = _index.find(key);
        if (it == _index.end()) throw std::out_of_range("OrderedMap::at: no such key");
        return it->second->second;
    }
    template <class Q>
    const V& at(const Q& key) const {
        auto it = _index.find(key);
        if (it == _index.end()) throw std::out_of_range("OrderedMap::at: no such key");
        return it->second->second;
    }

    // Changes. A new key goes to the end; an existing key keeps its place.
    std::pair<iterator, bool> insert_or_assign(const K& key, V value) {
        if (auto it = _index.find(key); it != _index.end()) {
            it->second->second = std::move(value);
            return {it->second, false};
        }
        _items.emplace_back(key, std::move(value));
        auto last = std::prev(_items.end());
        _index.emplace(key, last);
        return {last, true};
    }
    // The value under key, default-made at the end when the key is new.
    V& GetOrAdd(const K& key) {
        if (auto it = _index.find(key); it != _index.end()) return it->second->second;
        return insert_or_assign(key, V{}).first->second;
    }
    template <class Q>
    bool erase(const Q& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return false;
        _items.erase(it->second);
        _index.erase(it);
        return true;
    }
    iterator erase(const_iterator pos) {
        _index.erase(_index.find(pos->first));
        return _items.erase(pos);
    }
    void clear() {
        _items.clear();
        _index.clear();
    }

    // Equal when they hold the same pairs in the same order.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a._items == b._items; }

private:
    void Reindex() {
        _index.clear();
        for (auto it = _items.begin(); it != _items.end(); ++it)
            _index.emplace(it->first, it);
    }

    Items _items;
    std::map<K, iterator, std::less<>> _index;
};
