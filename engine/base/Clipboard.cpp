#include "engine/base/Clipboard.h"

namespace {
std::string g_text;
Clipboard::Setter g_set;
Clipboard::Getter g_get;
} // namespace

void Clipboard::Set(std::string_view text) {
    if (g_set)
        g_set(text);
    else
        g_text.assign(text);
}

std::string Clipboard::Get() { return g_get ? g_get() : g_text; }

void Clipboard::SetBackend(Setter set, Getter get) {
    g_set = std::move(set);
    g_get = std::move(get);
}
