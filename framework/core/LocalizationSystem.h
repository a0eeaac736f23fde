#pragma once
// The texts of the current language. The language follows the context key "Language": each new code loads its texts
// and is then announced; until a code comes, and for every key without a text, a key gives itself back. The game sets
// no language, so labels and tables hold their final English.
//
// Two forms of texts, by ConfigGame::UsePO:
// - a table per language, Languages/<code> (Localization.h), loaded through ResourceSystem, so a bundle may bring it;
// - one built-in text file Languages/texts: UTF-16 little-endian (a byte-order mark is allowed), fields read by
//   TabTokenizer, "\n" in a field for a line break. Its first line heads the columns, the key column first, then one
//   language code per column; a record is as many fields as the first line has cells, and the first line is itself
//   the first record. More files of the same form (CDN texts) add the keys they have that the texts have not.
//
//     LocalizationSystem::Instance()->GetText("Play");
#include "engine/base/Signal.h"
#include "framework/core/ISystem.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Quillon {

class Localization;
class ResourceSystem;
class UserContext;

class LocalizationSystem : public InstalledSystem<LocalizationSystem> {
public:
    // Follows the language key from now on.
    void Setup() override;
    // The text file has been read once.
    bool IsReady() const override { return _isReady; }

    const std::string& CurLang() const { return _language.Value(); }
    // An empty code, or the current one, changes nothing; a code with no texts leaves the current language.
    void SetCurLang(const std::string& code);
    // The current code at once, then every language loaded, after its texts are in place.
    [[nodiscard]] Subscription Subscribe(std::function<void(const std::string&)> observer) {
        return _language.Subscribe(std::move(observer));
    }

    // The text of the key in the current language; the key itself when there is none.
    std::string GetText(std::string_view key) const { return GetText(key, ""); }
    std::string GetText(std::string_view key, std::string_view context) const;
    // With a context, or with several rows of the key: the first row whose context ends with the key.
    std::string GetTextPO(std::string_view key, std::string_view context) const;
    // "" for an empty key.
    std::string GetTextTab(std::string_view key, std::string_view context) const;

    void LoadPo(const std::string& code);
    // Also takes in again every CDN text file, in the order they first came.
    void LoadTab(const std::string& code);

    // Adds the texts of a CDN file, given or loaded at the path; needs the text file read first. A path taken in
    // before (even one that was not found) answers true at once.
    bool LoadCDNTexts(const std::string& path, std::optional<std::string> asset = std::nullopt);
    // The same for the file at the path, whether or not it came before; false when it is not there.
    bool ReLoadCDNTexts(const std::string& code, const std::string& path);

private:
    std::optional<std::string> LoadAsset(const std::string& path) const;
    // Adds the records of decoded text whose keys are new; the first text of a key stays. CDN texts may repeat the
    // header's key, "KEY", "EndOfFile" and the empty key without a word.
    void TakeIn(std::string_view text, bool cdnTexts);

    ResourceSystem* _resources = nullptr;
    UserContext* _context = nullptr;
    Reactive<std::string> _language;
    Subscription _languageKey;

    std::shared_ptr<const Localization> _loc;

    size_t _langIndex = 0;
    std::vector<std::string> _langs;
    std::vector<std::string> _allTexts;
    std::unordered_map<std::string, size_t> _keyIndexes;
    std::vector<std::string> _bundleTextPaths;
    bool _isReady = false;
};

} // namespace Quillon
