/*
 * Next builds fields from Read, and Read from Peek, which steps over carriage returns first; all
 * three move one shared offset that only goes forward.
 */
#include "framework/core/TabTokenizer.h"

namespace Quillon {

std::optional<char> TabTokenizer::Peek() {
    while (_offset < _data.size() && _data[_offset] == '\r')
        ++_offset;
    if (_offset >= _data.size()) return std::nullopt;
    return _data[_offset];
}

std::optional<char> TabTokenizer::Read() {
    auto c = Peek();
    if (c) ++_offset;
    return c;
}

std::optional<std::string> TabTokenizer::Next() {
    auto first = Read();
    if (!first) return std::nullopt;
    // A delimiter met first is an empty field: "a\t\tb" gives "a", "" and "b".
    if (*first == '\t' || *first == '\n') return std::string();
    std::string field;
    if (*first != '"') {
        field += *first;
        for (auto c = Read(); c && *c != '\t' && *c != '\n'; c = Read())
            field += *c;
        return field;
    }
    while (auto c = Read()) {
        if (*c != '"') {
            field += *c;
        } else if (Peek() == '"') {
            field += '"';
            // Peek has already stopped on the second quote, so one step consumes it.
            ++_offset;
        } else {
            Read();
            return field;
        }
    }
    return field;
}

} // namespace Quillon
