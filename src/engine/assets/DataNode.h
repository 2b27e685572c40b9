#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace driftline {

/// Something is wrong in a data file; the message names the file and the place.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value whose objects keep their authored order.
class DataNode {
public:
    using List = std::vector<DataNode>;
    using Object = OrderedMap<std::string, DataNode>;

    /// Throws a DataError that names `file`.
    static DataNode Parse(std::string_view json, std::string_view file);
    /// Compact JSON text.
    std::string ToJson() const;

    /// The value when it is a T (bool, double, std::string, List or Object), else null.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&value);
    }
    template <class T>
    T* As() {
        return std::get_if<T>(&value);
    }
    bool IsNull() const { return value.index() == 0; }
    /// The member of an object, else null.
    const DataNode* Find(std::string_view key) const;

    std::variant<std::monostate, bool, double, std::string, List, Object> value;
};

}  // namespace driftline
