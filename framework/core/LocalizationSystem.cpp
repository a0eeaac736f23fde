/*
 * Loads the texts of one language and looks them up by key, with the key itself as the answer when
 * nothing is found. Setup follows the language property, and SetCurLang loads either a table of
 * one language through LoadPo or one column of a UTF-16 tab-separated file through LoadTab. TakeIn
 * fills _keyIndexes and _allTexts, first from the built-in file and then from the added paths; the
 * first text of a key stays, so this order decides which one is shown. Once _loc is set, GetText
 * reads from it alone.
 */
#include "framework/core/LocalizationSystem.h"

#include "engine/base/Log.h"
#include "framework/core/ConfigGame.h"
#include "framework/core/Localization.h"
#include "framework/core/ResourceSystem.h"
#include "framework/core/SystemProperties.h"
#include "framework/core/TabTokenizer.h"
#include "framework/core/UserContext.h"

#include <algorithm>
#include <cstdint>

namespace Quillon {
namespace {
// Writes one to four bytes by the size of the code point. U+00E9 takes two: 0xC0 | 3 gives C3 and
// 0x80 | 0x29 gives A9.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The texts are kept as UTF-8. A lone surrogate becomes U+FFFD, an odd last byte is dropped.
std::string Utf16LeToUtf8(std::string_view bytes) {
    auto unit = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                                 << 8);
    };
    std::string text;
    // Steps over a byte order mark, which would otherwise become part of the first header cell.
    size_t at = bytes.size() >= 2 && unit(0) == 0xFEFF ? 2 : 0;
    for (; at + 1 < bytes.size(); at += 2) {
        uint32_t cp = unit(at);
        // The length is tested before the second unit is read. D83D DE00 gives 0x10000 + (0x3D <<
        // 10) + 0x200 = 0x1F600, and the extra step of two passes over the low half.
        if (cp >= 0xD800 && cp < 0xDC00 && at + 3 < bytes.size() && unit(at + 2) >= 0xDC00 && unit(at + 2) < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (unit(at + 2) - 0xDC00);
            at += 2;
        } else if (cp >= 0xD800 && cp < 0xE000) {
            cp = 0xFFFD;
        }
        AppendUtf8(text, cp);
    }
    return text;
}

// The cells of the first line.
std::vector<std::string> HeaderCells(std::string_view text) {
    std::string line(text.substr(0, text.find('\n')));
    // With CRLF line ends the last language would otherwise keep a "\r" and never match its code.
    std::erase(line, '\r');
    std::vector<std::string> cells;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        cells.push_back(line.substr(start, tab - start));
    // Added even when empty, so the result has at least one cell; LoadTab relies on that when it
    // starts at begin() + 1.
    cells.push_back(line.substr(start));
    return cells;
}

// Turns a written backslash and n into a line break. Each replacement shortens the field, so the
// loop ends.
std::string Unescape(std::string field) {
    for (size_t at; (at = field.find("\\n")) != std::string::npos;)
        field.replace(at, 2, "\n");
    return field;
}

// The next record, width fields wide (short at the end of the text); none once the text is read.
std::optional<std::vector<std::string>> NextRecord(TabTokenizer& fields, size_t width) {
    auto key = fields.Next();
    if (!key) return std::nullopt;
    std::vector<std::string> record{Unescape(std::move(*key))};
    // Missing fields are filled with empty texts, so that TakeIn can index the language column in
    // a short last record.
    while (record.size() < width)
        record.push_back(Unescape(fields.Next().value_or("")));
    return record;
}

// Keys that an added file may share with the texts already loaded without an error being logged.
bool MayRepeat(const std::string& key) { return key.empty() || key == "KEY" || key == "EndOfFile"; }
} // namespace

void LocalizationSystem::Setup() {
    // May be null when there is no resource service; LoadAsset then reads the built-in files.
    _resources = ResourceSystem::Instance();
    _context = &UserContext::Instance();
    _languageKey = SystemProperties::Language.Subscribe([this](const std::optional<std::string>& code) {
        if (code) SetCurLang(*code);
    });
}

void LocalizationSystem::SetCurLang(const std::string& code) {
    // _language changes only after a successful load, so a code whose load failed can be asked for
    // again.
    if (code.empty() || code == _language.Value()) return;
    if (ConfigGame::Instance().UsePO)
        LoadPo(code);
    else
        LoadTab(code);
}

std::string LocalizationSystem::GetText(std::string_view key, std::string_view context) const {
    return _loc ? GetTextPO(key, context) : GetTextTab(key, context);
}

std::string LocalizationSystem::GetTextPO(std::string_view key, std::string_view context) const {
    if (!_loc) return std::string(key);
    const auto& groups = _loc->Group<&LocalizationData::Key>();
    auto group = groups.find(std::string(key));
    if (group == groups.end()) return std::string(key);
    auto text = [&](const LocalizationData& row) { return row.Values.empty() ? std::string(key) : row.Values.front(); };
    const std::vector<LocalizationData>& rows = group->second;
    // Without a context a key's only row is taken, whatever its own Context says.
    if (context.empty() && rows.size() == 1) return text(rows.front());
    for (const LocalizationData& row : rows)
        if (row.Context.ends_with(key)) return text(row);
    return std::string(key);
}

std::string LocalizationSystem::GetTextTab(std::string_view key, std::string_view) const {
    // Answered before the lookup, because a row with an empty key may have been taken in.
    if (key.empty()) return {};
    auto it = _keyIndexes.find(std::string(key));
    if (it == _keyIndexes.end()) return std::string(key);
    return _allTexts[it->second];
}

void LocalizationSystem::LoadPo(const std::string& code) {
    const std::string path = ConfigGame::Instance().LanguageResPath + "/" + code;
    auto text = LoadAsset(path);
    auto table = text ? Localization::FromSheet(path, *text) : nullptr;
    // A missing or unreadable sheet leaves the previous table and language in force.
    if (!table) return;
    _loc = std::move(table);
    _language.SetAndNotify(code);
}

void LocalizationSystem::LoadTab(const std::string& code) {
    const std::string path = ConfigGame::Instance().LanguageResPath + "/texts";
    auto bytes = ResourceSystem::LoadBuiltIn(path);
    if (!bytes) return Log::Error("The language texts {} are missing", path);
    const std::string text = Utf16LeToUtf8(*bytes);
    std::vector<std::string> langs = HeaderCells(text);
    auto column = std::find(langs.begin() + 1, langs.end(), code);
    // An unknown language returns here, before any member has changed.
    if (column == langs.end()) return;
    // Worked out before langs is moved from, while the iterator and begin() still belong to the
    // same filled vector.
    _langIndex = static_cast<size_t>(column - langs.begin());
    _langs = std::move(langs);
    // Both are cleared together, since the indexes in one point into the other.
    _allTexts.clear();
    _keyIndexes.clear();
    TakeIn(text, false);
    _language.SetAndNotify(code);
    // Texts from added paths were in the old language's column and went with the clear.
    // LoadCDNTexts would return at once for these recorded paths, hence ReLoadCDNTexts.
    for (const std::string& cdnPath : std::vector(_bundleTextPaths))
        ReLoadCDNTexts(code, cdnPath);
    _isReady = true;
}

bool LocalizationSystem::LoadCDNTexts(const std::string& path, std::optional<std::string> asset) {
    if (std::find(_bundleTextPaths.begin(), _bundleTextPaths.end(), path) != _bundleTextPaths.end()) return true;
    // Before the text file there is no column to take.
    if (_langs.empty()) return false;
    // Only the path is remembered. An asset passed in serves this call, and after a change of
    // language the path is loaded through LoadAsset.
    _bundleTextPaths.push_back(path);
    if (!asset) asset = LoadAsset(path);
    if (!asset) return false;
    TakeIn(Utf16LeToUtf8(*asset), true);
    return true;
}

bool LocalizationSystem::ReLoadCDNTexts(const std::string&, const std::string& path) {
    if (_langs.empty()) return false;
    auto asset = LoadAsset(path);
    if (!asset) return false;
    TakeIn(Utf16LeToUtf8(*asset), true);
    return true;
}

std::optional<std::string> LocalizationSystem::LoadAsset(const std::string& path) const {
    return _resources ? _resources->Load(path) : ResourceSystem::LoadBuiltIn(path);
}

void LocalizationSystem::TakeIn(std::string_view text, bool cdnTexts) {
    TabTokenizer fields(text);
    while (auto record = NextRecord(fields, _langs.size())) {
        const std::string& key = record->front();
        if (_keyIndexes.contains(key)) {
            // The earlier text stays in either case. In the built-in file every repeat is logged,
            // in an added one only those that MayRepeat does not excuse.
            if (!cdnTexts || !MayRepeat(key)) Log::Error("Dup: {}", key);
            continue;
        }
        // The size before the push is the index of the text pushed next, so these two lines must
        // stay in this order. The key is also copied here before a cell of its record is moved
        // out.
        _keyIndexes.emplace(key, _allTexts.size());
        _allTexts.push_back(std::move((*record)[_langIndex]));
    }
}

} // namespace Quillon
