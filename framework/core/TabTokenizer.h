#pragma once
// Reads tab-separated text field by field. A tab or a line feed ends a field, and carriage returns are skipped
// wherever they stand. A field that opens with a double quote runs to the closing quote, tabs and line breaks
// included, with "" for one quote; the character after the closing quote is its delimiter. The text must outlive the
// tokenizer.
//
//     TabTokenizer fields("KEY\ten\nPlay\t\"Play \"\"now\"\"\"\n");
//     fields.Next();   // "KEY", "en", "Play", "Play \"now\"", then none
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Quillon {

class TabTokenizer {
public:
    explicit TabTokenizer(std::string_view text, size_t start = 0) : _data(text), _offset(start) {}

    // The next field; none at the end of the text.
    std::optional<std::string> Next();

private:
    std::optional<char> Read();
    std::optional<char> Peek();

    std::string_view _data;
    size_t _offset;
};

} // namespace Quillon
