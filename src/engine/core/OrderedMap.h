/*
 * Keeps key and value pairs in a plain vector and finds them by scanning from the front, so a
 * lookup costs time in proportion to the size. Keys need only equality, neither a hash nor an
 * order. Pointers, references and iterators into the table follow the vector's rules: adding or
 * erasing an entry may invalidate them.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace driftline {

/// A small table that keeps its entries in the order they were added.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using Entry = std::pair<Key, Value>;
    using value_type = Entry;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedMap() = default;
    // Takes the entries as they are. If a key is repeated, lookups see its first entry, while
    // `erase` removes them all.
    OrderedMap(std::initializer_list<Entry> entries) : entries_(entries) {}

    // The key may be of any type that compares with Key, so a table with string keys can be
    // searched by string_view without building a string.
    template <class K>
    const Value* Find(const K& key) const {
        for (const Entry& entry : entries_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    template <class K>
    Value* Find(const K& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }
    template <class K>
    bool contains(const K& key) const {
        return Find(key) != nullptr;
    }
    template <class K>
    const Value& at(const K& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("no such key in the table");
    }
    // A missing key is appended with a default value, so even reading through this can grow the
    // table; `Find` and `at` never do.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return entries_.emplace_back(key, Value()).second;
    }
    template <class K>
    void erase(const K& key) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; });
    }
    void clear() { entries_.clear(); }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    // Order counts: the same entries added in a different order compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace driftline
