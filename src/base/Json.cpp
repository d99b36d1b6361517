/*
 * Turns JSON text into a tree of Json values and back. Parse lets nlohmann's parser send its
 * events to a Builder, which keeps the containers still open on a stack and moves each finished
 * one into its parent, so no nlohmann tree is made. Dump walks the tree recursively and appends to
 * one string. The readers share As, which throws on the wrong kind.
 */
#include "base/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "base/Error.h"

namespace vx {
namespace {

// Write and the destructor recurse once per level, so this also bounds the stack they need for
// parsed text. The 200th open container is accepted, the 201st throws.
constexpr std::size_t MAX_DEPTH = 200;
// 2 to the power 53. Beyond it a double can no longer tell neighbouring whole numbers apart: 2^53
// + 1 is read as 2^53.
constexpr double LARGEST_EXACT_INTEGER = 9007199254740992.0;

/// Builds a Json from the parser's events.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json root;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    // The parser reports whole numbers without a minus sign here, so a plain 5 arrives as
    // unsigned. Above INT64_MAX the value becomes a double and may lose its last digits instead of
    // wrapping to a negative number.
    bool number_unsigned(number_unsigned_t value) override {
        return value > INT64_MAX ? Put(static_cast<double>(value)) : Put(value);
    }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Members{}); }
    bool start_array(std::size_t) override { return Open(Json::Array{}); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // The name arrives before its value, so a null holds the place until Put fills it. A repeated
    // name is appended again, and Find then returns the first.
    bool key(string_t& name) override {
        _open.back().AsObject().emplace_back(std::move(name), Json());
        return true;
    }

    // The library's message starts with a bracketed identifier; the text after "] " holds the
    // line, the column and the reason.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        const std::string_view text = error.what();
        Fail("{}", text.substr(text.find("] ") + 2));
    }

private:
    // The top of the stack decides the place: no open container means the root, a list takes the
    // value at its end, and an object gives it to the member that key() has just added.
    bool Put(Json value) {
        if (_open.empty()) {
            root = std::move(value);
        } else if (_open.back().IsArray()) {
            _open.back().AsArray().push_back(std::move(value));
        } else {
            _open.back().AsObject().back().second = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        Expect(_open.size() < MAX_DEPTH, "nested more than {} deep", MAX_DEPTH);
        _open.push_back(std::move(container));
        return true;
    }

    // The container must leave the stack before Put, which looks for the parent on top. For
    // [1,[2]] the inner list closes first and is appended to [1]; then the outer one closes on an
    // empty stack and becomes the root.
    bool Close() {
        Json done = std::move(_open.back());
        _open.pop_back();
        return Put(std::move(done));
    }

    std::vector<Json> _open;
};

// Bytes that are not valid UTF-8 are written as the replacement character; the library's default
// would throw.
std::string Quote(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Write(std::string& out, const Json& value, int indent, int depth) {
    const auto breakLine = [&](int level) {
        // An indent of 0 still breaks lines, without spaces; a negative one keeps everything on
        // one line.
        if (indent >= 0) out.append(1, '\n').append(static_cast<std::size_t>(level) * indent, ' ');
    };
    const auto writeAll = [&](char open, char close, const auto& items, const auto& writeOne) {
        out += open;
        for (const auto& item : items) {
            // The first item is known by its address, so the loop has to go by reference, not by
            // copy.
            if (&item != &items.front()) out += ',';
            breakLine(depth + 1);
            writeOne(item);
        }
        if (!items.empty()) breakLine(depth);
        out += close;
    };

    if (value.IsObject()) {
        writeAll('{', '}', value.AsObject(), [&](const auto& member) {
            out.append(Quote(member.first)).append(indent >= 0 ? ": " : ":");
            Write(out, member.second, indent, depth + 1);
        });
    } else if (value.IsArray()) {
        writeAll('[', ']', value.AsArray(), [&](const Json& item) { Write(out, item, indent, depth + 1); });
    } else if (value.IsText()) {
        out += Quote(value.AsText());
    } else if (value.IsInteger()) {
        out += std::to_string(value.AsInteger());
    } else if (value.IsNumber()) {
        // JSON has no spelling for infinity or not-a-number, and a record must always read back.
        const std::string digits = fmt::format("{}", std::isfinite(value.AsNumber()) ? value.AsNumber() : 0.0);
        // A whole real such as 3.0 can come out as "3" and would read back as an integer, so ".0"
        // is added. "1e+30" already shows that it is real.
        out.append(digits).append(digits.find_first_of(".e") == std::string::npos ? ".0" : "");
    } else {
        out += value.IsNull() ? "null" : value.AsBool() ? "true" : "false";
    }
}

// Widening 0.1f directly would give 0.10000000149011612. Printing the float as "0.1" and reading
// that as a double gives 0.1.
double ShortestDecimal(float value) {
    char digits[32];
    double result = value;
    std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, result);
    return result;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(std::int64_t value) : _value(value) {}
Json::Json(float value) : _value(ShortestDecimal(value)) {}
Json::Json(double value) : _value(value) {}
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(std::string_view value) : _value(std::string(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(Array value) : _value(std::move(value)) {}
Json::Json(Members value) : _value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// The argument is taken by value, so it is complete before the old content is destroyed, and a
// value can be assigned one of its own members.
Json& Json::operator=(Json other) noexcept {
    _value = std::move(other._value);
    return *this;
}

Json Json::Parse(std::string_view text) {
    Builder builder;
    // The two flags demand that nothing follows the value and let comments pass. Errors leave the
    // Builder as exceptions, so the result is not checked.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true);
    return std::move(builder.root);
}

std::string Json::Dump(int indent) const {
    std::string out;
    Write(out, *this, indent, 0);
    return out;
}

template <class T>
const T& Json::As(const char* wanted) const {
    if (const T* value = std::get_if<T>(&_value)) return *value;
    // Containers are named by kind only; other values are quoted, cut to 60 bytes.
    Fail("expected {}, found {}", wanted, IsObject() ? "an object" : IsArray() ? "a list" : Dump().substr(0, 60));
}

bool Json::AsBool() const {
    return As<bool>("true or false");
}

std::int64_t Json::AsInteger() const {
    const double* real = std::get_if<double>(&_value);
    // 3.0 passes; 3.5 falls through to As and throws. Not-a-number fails the first comparison and
    // infinity the second, so the cast stays in range.
    if (real && *real == std::trunc(*real) && std::abs(*real) <= LARGEST_EXACT_INTEGER) {
        return static_cast<std::int64_t>(*real);
    }
    return As<std::int64_t>("a whole number");
}

double Json::AsNumber() const {
    return IsInteger() ? static_cast<double>(AsInteger()) : As<double>("a number");
}
const std::string& Json::AsText() const {
    return As<std::string>("a text");
}
const Json::Array& Json::AsArray() const {
    return As<Array>("a list");
}
Json::Array& Json::AsArray() {
    return const_cast<Array&>(std::as_const(*this).AsArray());
}
const Json::Members& Json::AsObject() const {
    return As<Members>("an object");
}
Json::Members& Json::AsObject() {
    return const_cast<Members&>(std::as_const(*this).AsObject());
}

const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    for (const auto& [key, value] : AsObject()) {
        if (key == name) return &value;
    }
    return nullptr;
}

Json* Json::Find(std::string_view name) {
    return const_cast<Json*>(std::as_const(*this).Find(name));
}

const Json& Json::Get(std::string_view name) const {
    if (const Json* member = Find(name)) return *member;
    // Throws when this is no object, so that "missing" is reported for objects alone.
    AsObject();
    Fail("'{}' is missing", name);
}

Json& Json::operator[](std::string_view name) {
    if (IsNull()) _value = Members{};
    if (Json* member = Find(name)) return *member;
    // Appending may move the members, so references obtained earlier can dangle afterwards.
    return AsObject().emplace_back(name, Json()).second;
}

Json Json::Take(std::string_view name) {
    Json* member = Find(name);
    if (!member) return {};
    Json taken = std::move(*member);
    // Every entry of that name goes, though the first one's value is what is returned.
    std::erase_if(AsObject(), [&](const auto& entry) { return entry.first == name; });
    return taken;
}

bool Json::operator==(const Json& other) const {
    // Kind and member order count: 3 differs from 3.0.
    return _value == other._value;
}

}  // namespace vx
