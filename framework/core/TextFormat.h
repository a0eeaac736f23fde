#pragma once
// The one formatter of the game's texts: "{0}", "{0:F1}", "{1:N0}" over a list of arguments, and number texts read
// back. Rounding is done on the decimal digits of a number's shortest form, halves away from zero (1.25 gives 1.3 with
// F1), so a text never depends on the binary value beyond what it prints as; "-0" is never written. No locale is used.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

// How a culture writes the parts of a number.
struct NumberCulture {
    std::string GroupSeparator = ",";
    std::string DecimalSeparator = ".";

    // The game's own culture, in which every text is read and most are written.
    static const NumberCulture& UsEnglish();
    // The culture of the player's display language, which a few amount texts follow. US English unless set.
    static const NumberCulture& Display();
    static void SetDisplay(NumberCulture culture);
};

// One argument of a format: an integer, a float, a double, a text or a truth value.
class FormatArg {
public:
    template <std::integral I>
    requires(!std::is_same_v<I, bool> && !std::is_same_v<I, char>) FormatArg(I value) {
        if constexpr (std::is_signed_v<I>)
            _value = static_cast<int64_t>(value);
        else
            _value = static_cast<uint64_t>(value);
    }
    FormatArg(bool value) : _value(value) {}
    FormatArg(float value) : _value(value) {}
    FormatArg(double value) : _value(value) {}
    FormatArg(char value) : _value(std::string(1, value)) {}
    FormatArg(const char* value) : _value(std::string(value ? value : "")) {}
    FormatArg(std::string_view value) : _value(std::string(value)) {}
    FormatArg(std::string value) : _value(std::move(value)) {}

    // The text of the argument in a number format (what follows the ":" of a placeholder); empty for the plain form.
    std::string Write(std::string_view format, const NumberCulture& culture) const;

private:
    std::variant<int64_t, uint64_t, double, float, std::string, bool> _value;
};

class TextFormat {
public:
    // Fills "{n}" and "{n:format}" with argument n; "{{" and "}}" write a brace. Arguments that are not named are
    // ignored; a placeholder without its argument, or one that does not close, is written as it stands.
    // Formats: F<d> fixed, N<d> fixed with group separators (d decimals, 2 when left out), D<d> an integer of at least
    // d digits. A number without a format prints in its shortest form; an unknown format is ignored.
    static std::string Format(std::string_view pattern, std::span<const FormatArg> args,
                              const NumberCulture& culture = NumberCulture::UsEnglish());
    static std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args) {
        return Format(pattern, std::span<const FormatArg>(args.begin(), args.size()));
    }
    template <class... A>
    requires(std::constructible_from<FormatArg, const A&>&&...) static std::string
        Format(std::string_view pattern, const A&... args) {
        const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
        return Format(pattern, std::span<const FormatArg>(list, sizeof...(A)));
    }

    // Numbers under one format, as Format writes them.
    static std::string Number(double value, std::string_view format = {},
                              const NumberCulture& culture = NumberCulture::UsEnglish());
    static std::string Number(float value, std::string_view format = {},
                              const NumberCulture& culture = NumberCulture::UsEnglish());
    static std::string Number(int64_t value, std::string_view format = {},
                              const NumberCulture& culture = NumberCulture::UsEnglish());
    static std::string Number(uint64_t value, std::string_view format = {},
                              const NumberCulture& culture = NumberCulture::UsEnglish());
    // "1,234,567": the digits of a whole number with group separators.
    static std::string Grouped(uint64_t value, const NumberCulture& culture = NumberCulture::UsEnglish());

    // Reading, in US English: blanks around, a sign, "," between the digits before the point, a point, an exponent.
    // Empty when the whole text is not such a number. Too large a number reads as an infinity.
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    // Blanks around and a sign; no separators. Empty when out of the type's range.
    static std::optional<int64_t> ParseInt64(std::string_view text);
    template <std::integral I>
    static std::optional<I> ParseInteger(std::string_view text) {
        auto value = ParseInt64(text);
        if (!value || !std::in_range<I>(*value)) return std::nullopt;
        return static_cast<I>(*value);
    }
};
