#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/ref.h"

class Asset;
struct Table;

/// A piece of data of any kind: what content files, bindings, animation events and scripts hand to described classes.
/// The `as...` readers raise an error that says what was expected and what was found.
class Value {
public:
    enum class Kind : std::uint8_t { None, Bool, Number, Text, Table, Entity, Asset };

    Value() = default;
    Value(bool flag) : kind_(Kind::Bool), number_(flag ? 1 : 0) {}
    Value(int number) : kind_(Kind::Number), number_(number) {}
    Value(double number) : kind_(Kind::Number), number_(number) {}
    Value(std::string text);
    Value(const char* text);
    Value(std::shared_ptr<Table> table);
    Value(std::shared_ptr<Asset> asset);
    template <class T>
    Value(const Ref<T>& target) : kind_(Kind::Entity), handle_(target.handle()) {}

    static Value list(std::vector<Value> items);
    static Value record(std::vector<std::pair<std::string, Value>> fields);

    Kind kind() const { return kind_; }
    bool isNone() const { return kind_ == Kind::None; }

    bool asBool() const;
    int asInt() const;
    double asNumber() const;
    /// Raises an error for a number that a float cannot hold, such as 1/0 or 1e300.
    float asFloat() const;
    const std::string& asText() const;
    Table& asTable() const;
    /// Null for an entity that has gone.
    Entity* asEntity() const;
    std::shared_ptr<Asset> asAsset() const;

    /// A few words for an error message: `the text "abc"`.
    std::string describe() const;
    /// Raises "expected <what>, found <this>".
    [[noreturn]] void raiseExpected(std::string_view what) const;

private:
    Kind kind_ = Kind::None;
    double number_ = 0;
    detail::Handle handle_;
    std::shared_ptr<void> shared_;  ///< The text, table or asset.
};

/// A table of a content file: a list part, named fields, and the constructor that made it, if any.
struct Table {
    std::string type;    ///< "object", "ui::Text", ...; empty for a plain table.
    std::string source;  ///< "file:line" of the constructor.
    std::vector<Value> items;
    std::vector<std::pair<std::string, Value>> fields;  ///< Sorted by name when they come from content.
    std::shared_ptr<Asset> asset;                       ///< What was made of it, once it was loaded as an asset.

    /// A none value when the field is not there.
    const Value& operator[](std::string_view name) const;
};
