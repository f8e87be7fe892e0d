// Numbers, text, vectors, colours, curves, masks and enumerations.

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>

#include "platform/core/codec.h"
#include "platform/math/rotation.h"

namespace detail {
namespace {

/// Reads { 1, 2, 3 } or { x = 1, y = 2, z = 3 }; `names` holds one letter for each number.
/// Numbers after the first `required` may be left out.
void readNumbers(float* to, const Value& from, std::string_view names, std::size_t required) {
    // For the names "xyz" the message asks for "{ x, y, z }"; the doubled braces are literal ones
    // in the format.
    const auto reject = [&] { from.raiseExpected(fmt::format("{{ {} }}", fmt::join(names, ", "))); };
    if (from.kind() != Value::Kind::Table) reject();
    const Table& table = from.asTable();
    if (!table.type.empty() || table.items.size() > names.size()) reject();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Positions come first and letters fill the rest, so { 1, 2, z = 3 } gives 1, 2, 3. `to`
        // must point at as many consecutive floats as there are names.
        const Value& number = i < table.items.size() ? table.items[i] : table[names.substr(i, 1)];
        // A missing optional number leaves `to[i]` untouched, so the caller's starting value
        // serves as the default.
        if (!number.isNone()) {
            to[i] = number.asFloat();
        } else if (i < required) {
            reject();
        }
    }
}

Value writeNumbers(const float* from, std::string_view names) {
    Value record = Value::record({});
    // Every number is stored under its letter, a form that `readNumbers` accepts.
    for (std::size_t i = 0; i < names.size(); ++i) record.asTable().fields.emplace_back(names.substr(i, 1), from[i]);
    return record;
}

Color parseColor(const Value& from) {
    constexpr std::size_t kOpaqueLength = 7;
    constexpr std::size_t kFullLength = 9;
    const std::string& hex = from.asText();
    std::uint32_t bits = 0;
    const char* end = hex.data() + hex.size();
    const bool shaped = (hex.size() == kOpaqueLength || hex.size() == kFullLength) && hex[0] == '#';
    // Parsing must stop exactly at the end of the text: "#12G456" stops at the G and is rejected.
    // Eight hex digits are the most that get here, and they just fit in 32 bits.
    if (!shaped || std::from_chars(hex.data() + 1, end, bits, 16).ptr != end) {
        from.raiseExpected("a colour such as \"#FF8A1F\"");
    }
    // With "#FF8A1F80", the shift drops the last byte and leaves FF8A1F for the colour. The
    // unshifted bits have 80 in the place of blue, so that channel supplies the alpha on the same
    // scale as the others.
    return hex.size() == kOpaqueLength ? Color::rgb(bits) : Color::rgb(bits >> 8).withAlpha(Color::rgb(bits).b);
}

/// The enumerators' names by value, with an empty name for a value that has none.
const std::vector<std::string>& enumNames(const char* spelling) {
    // Keyed by the pointer, not the text, so a spelling is parsed once per address. References
    // into a `std::map` stay valid as other enumerations are added.
    static std::map<const char*, std::vector<std::string>> parsed;
    std::vector<std::string>& names = parsed[spelling];
    if (!names.empty()) return names;

    // The spelling ends in "= {Mode::First, Mode::Second, (Mode)2, ...}]".
    std::string_view rest = spelling;
    rest = rest.substr(rest.rfind('=') + 1);
    // Drops the closing "}]", so that the last item ends with its name or number.
    rest.remove_suffix(2);
    while (!rest.empty()) {
        const std::string_view item = rest.substr(0, rest.find(','));
        // Takes what follows the last colon, bracket or space: " Mode::Second" gives "Second", and
        // " (Mode)2" gives "2". A leading digit means that the value has no enumerator; its empty
        // name keeps the later positions equal to their values.
        const std::string_view name = item.substr(item.find_last_of(":) ") + 1);
        names.emplace_back(name.front() >= '0' && name.front() <= '9' ? "" : name);
        // The last item has no comma after it, so the step is capped at what remains.
        rest.remove_prefix(std::min(item.size() + 1, rest.size()));
    }
    return names;
}

}  // namespace

void read(bool& to, const Value& from) { to = from.asBool(); }
void read(int& to, const Value& from) { to = from.asInt(); }
void read(float& to, const Value& from) { to = from.asFloat(); }
void read(std::string& to, const Value& from) { to = from.asText(); }
void read(Vec2& to, const Value& from) { readNumbers(&to.x, from, "xy", 2); }
void read(Vec3& to, const Value& from) { readNumbers(&to.x, from, "xyz", 3); }
void read(Vec4& to, const Value& from) { readNumbers(&to.x, from, "xyzw", 4); }
void read(Quat& to, const Value& from) { to = math::euler(valueAs<Vec3>(from)); }
void read(Value& to, const Value& from) { to = from; }

Value write(const bool& from) { return from; }
Value write(const int& from) { return from; }
Value write(const float& from) { return from; }
Value write(const std::string& from) { return from; }
Value write(const Vec2& from) { return writeNumbers(&from.x, "xy"); }
Value write(const Vec3& from) { return writeNumbers(&from.x, "xyz"); }
Value write(const Vec4& from) { return writeNumbers(&from.x, "xyzw"); }
Value write(const Quat& from) { return write(math::eulerAngles(from)); }
Value write(const Value& from) { return from; }

void read(Color& to, const Value& from) {
    if (from.kind() == Value::Kind::Text) {
        to = parseColor(from);
        return;
    }
    // Starts at one because alpha may be left out: { 0.5, 0.2, 0.1 } becomes an opaque colour.
    Vec4 channels(1);
    readNumbers(&channels.x, from, "rgba", 3);
    to = {channels.r, channels.g, channels.b, channels.a};
}

Value write(const Color& from) {
    const Vec4 channels(from.r, from.g, from.b, from.a);
    return writeNumbers(&channels.x, "rgba");
}

void read(Curve& to, const Value& from) {
    to.keys.clear();
    for (const Value& item : from.asTable().items) {
        Vec4 key;
        // The letters stand for time, value, slope in and slope out. Only the first two are
        // required, so { 0, 1 } is a complete key.
        readNumbers(&key.x, item, "tvio", 2);
        to.keys.push_back({key.x, key.y, key.z, key.w});
    }
    // Equal times pass, which allows a jump: 0, 1, 1 is accepted, while 0, 2, 1 is an error.
    if (!std::ranges::is_sorted(to.keys, {}, &Curve::Key::time)) raiseError("a curve's keys must be in order of time");
}

Value write(const Curve& from) {
    std::vector<Value> keys;
    for (const Curve::Key& key : from.keys)
        keys.push_back(Value::list({key.time, key.value, key.slopeIn, key.slopeOut}));
    return Value::list(std::move(keys));
}

void read(LayerMask& to, const Value& from) {
    if (from.kind() == Value::Kind::Text) {
        // A single text is the word "all" or the name of one layer.
        to = from.asText() == "all" ? LayerMask::all() : LayerMask::of({from.asText()});
        return;
    }
    const Table& table = from.asTable();
    if (!table.fields.empty()) {
        // Any named field selects this form. The inner value is itself read as a mask and then
        // inverted, so { except = { "A", "B" } } covers all layers but those two, and the
        // exception may also be a single name.
        to = ~within([] { return "except"; }, [&] { return valueAs<LayerMask>(table["except"]); });
        return;
    }
    to = {};
    // The mask was reset above because this only ever adds layers; an empty list leaves it at that
    // reset value.
    for (const Value& name : table.items) to = to | LayerMask::of({name.asText()});
}

Value write(const LayerMask& from) {
    std::vector<Value> names;
    for (int layer = 0; layer < layers::kCount; ++layer) {
        // Content refers to layers by name, so a layer without one is left out of the list.
        if (from.has(layer) && !layers::name(layer).empty()) names.emplace_back(layers::name(layer));
    }
    return Value::list(std::move(names));
}

int readEnum(const char* spelling, const Value& from) {
    // A copy, because the empty names are erased below for the error message. In the cached list
    // the position is the enumerator's value and must not shift.
    std::vector<std::string> names = enumNames(spelling);
    // Empty text is kept out of the search, as it would match the first value without an
    // enumerator.
    if (from.kind() == Value::Kind::Text && !from.asText().empty()) {
        const auto found = std::ranges::find(names, from.asText());
        if (found != names.end()) return static_cast<int>(found - names.begin());
    }
    std::erase(names, "");
    from.raiseExpected(fmt::format("one of \"{}\"", fmt::join(names, "\", \"")));
}

Value writeEnum(const char* spelling, int number) {
    const std::vector<std::string>& names = enumNames(spelling);
    // The bounds are tested before the index is used. A value that is out of range or has no name
    // is written as its plain number.
    const bool named = number >= 0 && number < std::ssize(names) && !names[number].empty();
    return named ? Value(names[number]) : Value(number);
}

}  // namespace detail
