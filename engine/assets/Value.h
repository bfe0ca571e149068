#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Value;
using ValueMap = std::map<std::string, Value>;
using ValueVector = std::vector<Value>;

// A loosely typed value read from a data file: nothing, a bool, an int, a float, a string,
// a map or a list. Reading one kind as another converts the way the files mean it
// ("12" reads as 12, 3.7 reads as int 3, "true" reads as true).
class Value {
  public:
    enum class Type { Null, Bool, Int, Float, String, Map, Vector };

    Value() = default;
    Value(bool value) : _type(Type::Bool), _int(value ? 1 : 0) {}
    Value(int value) : _type(Type::Int), _int(value) {}
    Value(float value) : _type(Type::Float), _float(value) {}
    Value(double value) : _type(Type::Float), _float(value) {}
    Value(const char* value) : _type(Type::String), _string(value ? value : "") {}
    Value(std::string value) : _type(Type::String), _string(std::move(value)) {}
    Value(ValueMap value);
    Value(ValueVector value);
    Value(const Value& other);
    Value(Value&& other) noexcept = default;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept = default;
    ~Value();

    Type getType() const { return _type; }
    bool isNull() const { return _type == Type::Null; }

    // Whole number; floats are truncated, strings parsed (0 when unreadable).
    int asInt() const;
    // Number; strings parsed (0 when unreadable).
    float asFloat() const;
    double asDouble() const;
    // True for non-zero numbers and for "true"/"1"-like strings.
    bool asBool() const;
    // Text form: numbers printed the shortest way ("12", "0.5").
    std::string asString() const;
    // The map or list inside, or an empty one for other kinds.
    const ValueMap& asValueMap() const;
    const ValueVector& asValueVector() const;

    bool operator==(const Value& other) const;

  private:
    Type _type = Type::Null;
    long long _int = 0;
    double _float = 0.0;
    std::string _string;
    std::unique_ptr<ValueMap> _map;
    std::unique_ptr<ValueVector> _vector;
};

} // namespace engine
