/*
 * Builds values tagged with their kind and checks the tag when reading them back. Flags and
 * numbers share `number_`, while texts, tables and assets share one untyped pointer, so the tag
 * alone tells which cast is right. A reader that finds the wrong kind ends in `raiseExpected`,
 * which words the error with `describe`.
 */
#include "platform/core/value.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

#include "platform/core/asset.h"

Value::Value(std::string text) : kind_(Kind::Text), shared_(std::make_shared<std::string>(std::move(text))) {}

Value::Value(const char* text) : Value(std::string(text)) {}

Value::Value(std::shared_ptr<Table> table) : kind_(Kind::Table), shared_(std::move(table)) {}

// A null asset becomes a none value, so `isNone` holds for it and `asAsset` raises an error.
Value::Value(std::shared_ptr<Asset> asset) : kind_(asset ? Kind::Asset : Kind::None), shared_(std::move(asset)) {}

Value Value::list(std::vector<Value> items) { return std::make_shared<Table>(Table{.items = std::move(items)}); }

Value Value::record(std::vector<std::pair<std::string, Value>> fields) {
    return std::make_shared<Table>(Table{.fields = std::move(fields)});
}

bool Value::asBool() const {
    if (kind_ != Kind::Bool) raiseExpected("true or false");
    return number_ != 0;
}

int Value::asInt() const {
    using Limits = std::numeric_limits<int>;
    // 3.0 passes and 3.5 does not. NaN fails too, as it never equals itself; infinity passes here
    // but fails the range check, which must come before the cast.
    const bool whole = kind_ == Kind::Number && number_ == std::floor(number_);
    if (!whole || number_ < Limits::min() || number_ > Limits::max()) raiseExpected("a whole number");
    return static_cast<int>(number_);
}

double Value::asNumber() const {
    // Infinity is let through here; `asFloat` refuses it.
    if (kind_ != Kind::Number || std::isnan(number_)) raiseExpected("a number");
    return number_;
}

float Value::asFloat() const {
    const double number = asNumber();
    if (!(std::abs(number) <= std::numeric_limits<float>::max()))
        raiseExpected("a number of the size that a float holds");
    return static_cast<float>(number);
}

const std::string& Value::asText() const {
    if (kind_ != Kind::Text) raiseExpected("a text");
    return *static_cast<const std::string*>(shared_.get());
}

// Copies of a value share one table, so a change made through this reference shows in all of them.
Table& Value::asTable() const {
    if (kind_ != Kind::Table) raiseExpected("a table");
    return *static_cast<Table*>(shared_.get());
}

Entity* Value::asEntity() const {
    if (kind_ != Kind::Entity) raiseExpected("an object or a component");
    return handle_.entity();
}

std::shared_ptr<Asset> Value::asAsset() const {
    if (kind_ != Kind::Asset) raiseExpected("an asset");
    return std::static_pointer_cast<Asset>(shared_);
}

std::string Value::describe() const {
    switch (kind_) {
        case Kind::None:
            return "nothing";
        case Kind::Bool:
            return number_ != 0 ? "true" : "false";
        case Kind::Number:
            return fmt::format("the number {}", number_);
        case Kind::Text:
            return fmt::format("the text \"{}\"", asText());
        case Kind::Table:
            return asTable().type.empty() ? "a table" : fmt::format("the {} of {}", asTable().type, asTable().source);
        case Kind::Entity:
            return "a reference";
        case Kind::Asset:
            break;
    }
    return "an asset";
}

void Value::raiseExpected(std::string_view what) const {
    raiseError(fmt::format("expected {}, found {}", what, describe()));
}

// Searches from the front, so the first of several fields with the same name wins. The none value
// is static, which keeps the returned reference valid.
const Value& Table::operator[](std::string_view name) const {
    static const Value none;
    for (const auto& [key, value] : fields) {
        if (key == name) return value;
    }
    return none;
}
