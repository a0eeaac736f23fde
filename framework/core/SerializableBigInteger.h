#pragma once
// A whole number of any size that keeps its decimal text beside it, as a sheet or an asset stores it.
#include <boost/multiprecision/cpp_int.hpp>

#include <string>
#include <string_view>

namespace Quillon {

class SerializableBigInteger {
public:
    using Integer = boost::multiprecision::cpp_int;

    SerializableBigInteger() = default;
    SerializableBigInteger(int value) : SerializableBigInteger(Integer(value)) {}
    SerializableBigInteger(Integer value) { SetValue(std::move(value)); }

    // Blanks around, a sign, a decimal point and an exponent are allowed, as long as the value is whole ("1e3" is
    // 1000); anything else is 0.
    static SerializableBigInteger Parse(std::string_view text);

    const Integer& Value() const { return _value; }
    void SetValue(Integer value) {
        _value = std::move(value);
        _serializedValue = _value.str();
    }
    const std::string& ToString() const { return _serializedValue; }

    friend SerializableBigInteger operator+(const SerializableBigInteger& a, const SerializableBigInteger& b) {
        return Integer(a._value + b._value);
    }
    friend SerializableBigInteger operator-(const SerializableBigInteger& a, const SerializableBigInteger& b) {
        return Integer(a._value - b._value);
    }
    friend SerializableBigInteger operator*(const SerializableBigInteger& a, const SerializableBigInteger& b) {
        return Integer(a._value * b._value);
    }
    friend SerializableBigInteger operator^(const SerializableBigInteger& a, const SerializableBigInteger& b) {
        return Integer(a._value ^ b._value);
    }
    friend auto operator<=>(const SerializableBigInteger& a, const SerializableBigInteger& b) {
        return a._value < b._value   ? std::strong_ordering::less
               : b._value < a._value ? std::strong_ordering::greater
                                     : std::strong_ordering::equal;
    }
    friend bool operator==(const SerializableBigInteger& a, const SerializableBigInteger& b) {
        return a._value == b._value;
    }

private:
    std::string _serializedValue = "0";
    Integer _value;
};

} // namespace Quillon
