#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vx {

/// A JSON value. Members keep their order. Asking for the wrong kind throws an Error that says what was found.
/// Records are not converted by hand: see engine/fields/Fields.h.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    /// Kept as the shortest decimal that reads back to the same float.
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(Array value);
    Json(Members value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json) noexcept;
    ~Json();

    /// Comments are allowed. Throws on bad syntax (with line and column) and on absurd nesting.
    static Json Parse(std::string_view text);
    /// Compact unless an indent is given.
    std::string Dump(int indent = -1) const;

    bool IsNull() const { return _value.index() == 0; }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
    bool IsText() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Members>(_value); }

    bool AsBool() const;
    /// Also accepts a whole number written with a fraction, such as 3.0.
    std::int64_t AsInteger() const;
    double AsNumber() const;
    float AsFloat() const { return static_cast<float>(AsNumber()); }
    const std::string& AsText() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Members& AsObject() const;
    Members& AsObject();

    /// The member of that name, or null when there is none or this is no object.
    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);
    /// The member of that name; throws when it is missing.
    const Json& Get(std::string_view name) const;
    /// The member of that name, appended when missing. A null value becomes an object first.
    Json& operator[](std::string_view name);
    /// Removes a member and returns it, or a null value.
    Json Take(std::string_view name);

    bool operator==(const Json& other) const;

private:
    template <class T>
    const T& As(const char* wanted) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> _value;
};

}  // namespace vx
