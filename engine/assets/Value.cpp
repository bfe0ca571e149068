/*
 * Stores a value under a type tag and converts it when read. Bools share the integer field, and
 * maps and lists sit behind owning pointers, so copies are deep. Numeric reads funnel through
 * asDouble, except that asInt takes bools and ints directly; asFloat and asInt then narrow the
 * result. Kinds with no sensible conversion read as zero, false or empty instead of failing.
 */
#include "engine/assets/Value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {
const ValueMap kEmptyMap;
const ValueVector kEmptyVector;

// Casting an out-of-range double to int is undefined, so limits are applied first: 1e10 gives the
// largest int, NaN and infinities give 0, and -3.7 truncates to -3.
int clampToInt(double value) {
    if (!std::isfinite(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
} // namespace

Value::Value(ValueMap value) : _type(Type::Map), _map(std::make_unique<ValueMap>(std::move(value))) {}
Value::Value(ValueVector value)
    : _type(Type::Vector), _vector(std::make_unique<ValueVector>(std::move(value))) {}

// The owning pointers cannot be copied, so their contents are cloned, nested values included. A
// new field must be added here as well, or copies lose it.
Value::Value(const Value& other)
    : _type(other._type), _int(other._int), _float(other._float), _string(other._string) {
    if (other._map)
        _map = std::make_unique<ValueMap>(*other._map);
    if (other._vector)
        _vector = std::make_unique<ValueVector>(*other._vector);
}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // The copy is complete before the old contents go, so assigning a value from inside this
        // one's own map or list works.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value::~Value() = default;

double Value::asDouble() const {
    switch (_type) {
    case Type::Bool:
    case Type::Int:
        return static_cast<double>(_int);
    case Type::Float:
        return _float;
    case Type::String: {
        // strtod reads the longest numeric prefix, so "12px" gives 12 and "px" gives 0; text such
        // as "inf" or "nan" is turned into 0 below.
        const double parsed = std::strtod(_string.c_str(), nullptr);
        return std::isfinite(parsed) ? parsed : 0.0;
    }
    default:
        return 0.0;
    }
}

float Value::asFloat() const {
    const double value = asDouble();
    // A magnitude beyond float range, such as 1e39, becomes 0 rather than the nearest limit,
    // unlike asInt.
    if (std::fabs(value) > std::numeric_limits<float>::max())
        return 0.0f;
    return static_cast<float>(value);
}

int Value::asInt() const {
    if (_type == Type::Int || _type == Type::Bool)
        return clampToInt(static_cast<double>(_int));
    return clampToInt(asDouble());
}

bool Value::asBool() const {
    if (_type == Type::String) {
        // Only these spellings count as words; other text must parse as non-zero, so "1" is true
        // while "0.0" and "no" are false.
        return _string == "true" || _string == "TRUE" || _string == "True" || _string == "yes" ||
               asDouble() != 0.0;
    }
    return asDouble() != 0.0;
}

std::string Value::asString() const {
    switch (_type) {
    case Type::Bool:
        return _int ? "true" : "false";
    case Type::Int:
        return std::to_string(_int);
    case Type::Float: {
        // The shortest text that reads back as the same number: files say "0.5", not
        // "0.500000000".
        const bool singlePrecision = static_cast<double>(static_cast<float>(_float)) == _float;
        char buffer[64];
        for (int digits = 1; digits <= 17; ++digits) {
            std::snprintf(buffer, sizeof buffer, "%.*g", digits, _float);
            const double back = std::strtod(buffer, nullptr);
            // A number that came from a float is compared as a float: 0.1f is held as
            // 0.10000000149..., yet "0.1" already matches at one digit. Other doubles must match
            // exactly, which 17 digits ensure for finite values.
            if (singlePrecision ? static_cast<float>(back) == static_cast<float>(_float) : back == _float) {
                break;
            }
        }
        return buffer;
    }
    case Type::String:
        return _string;
    default:
        return {};
    }
}

// The reference points into this value or to a shared empty map, so it must not be used after this
// value is reassigned or destroyed.
const ValueMap& Value::asValueMap() const {
    return _map ? *_map : kEmptyMap;
}
const ValueVector& Value::asValueVector() const {
    return _vector ? *_vector : kEmptyVector;
}

bool Value::operator==(const Value& other) const {
    // No conversion takes place here: int 1 differs from float 1.0 and from true, though all three
    // read as 1.
    if (_type != other._type)
        return false;
    switch (_type) {
    case Type::Null:
        return true;
    case Type::Bool:
    case Type::Int:
        return _int == other._int;
    case Type::Float:
        return _float == other._float;
    case Type::String:
        return _string == other._string;
    case Type::Map:
        return asValueMap() == other.asValueMap();
    case Type::Vector:
        return asValueVector() == other.asValueVector();
    }
    return false;
}

} // namespace engine
