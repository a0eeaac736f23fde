/*
 * Checks how screen texts are found, from the splitting of a text file into fields up to the
 * look-up with arguments filled in. The fixture gives each test its own asset folder, a resource
 * system and a localization system. A test writes its files, calls Start and then sets the
 * language property, which makes the system load that language and announce its code. Two sources
 * are covered: one file with a column for each language, chosen by switching UsePO off, and one
 * table for each language. A key without a text gives itself back.
 */
#include "ContentTestSupport.h"
#include "CoreTestSupport.h"

#include "framework/core/ConfigGame.h"
#include "framework/core/LOC.h"
#include "framework/core/LocalizationSystem.h"
#include "framework/core/ResourceSystem.h"
#include "framework/core/SystemProperties.h"
#include "framework/core/TabTokenizer.h"

using namespace Quillon;

namespace {
// UTF-8 to UTF-16 little-endian with its byte-order mark, as the text files are written.
std::string Utf16(std::string_view text) {
    // The byte-order mark comes first, low byte before high, in the same order as the units that
    // follow.
    std::string bytes = "\xFF\xFE";
    auto unit = [&](uint32_t u) {
        bytes += static_cast<char>(u & 0xFF);
        bytes += static_cast<char>(u >> 8);
    };
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte tells the length of the sequence, so the text has to be well-formed UTF-8.
        // For \xC3\xA9 the length is 2, the mask 0xFF >> 3 keeps 3 of the lead, and (3 << 6) |
        // 0x29 gives 0xE9.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        uint32_t cp = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (int i = 1; i < length; ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(text[at + static_cast<size_t>(i)]) & 0x3F);
        at += static_cast<size_t>(length);
        if (cp < 0x10000) {
            unit(cp);
        } else {
            // Code points above 0xFFFF need two units. U+1F347 less 0x10000 is 0xF347; its upper
            // bits give 0xD83C and its lower ten 0xDF47.
            unit(0xD800 + ((cp - 0x10000) >> 10));
            unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return bytes;
}

TEST(TabTokenizerTest, FieldsEndAtTabsAndLineFeedsUnlessQuoted) {
    struct Case {
        const char* text;
        std::vector<std::string> fields;
    };
    // The fields come out as one flat run, so a line end looks the same as a tab. A last line feed
    // opens no further field, and a carriage return is dropped even inside quotes or alone, which
    // is why "b\rc" reads as "bc". A quote that is never closed takes in the tabs up to the end of
    // the text.
    const Case cases[] = {
        {"", {}},
        {"a\tb\nc", {"a", "b", "c"}},
        {"a\t\tb\n", {"a", "", "b"}},
        {"a\t\n", {"a", ""}}, // a line that ends with a tab has one field more
        {"a\r\nb\rc\r", {"a", "bc"}},
        {"\"say \"\"hi\"\"\"\tz", {"say \"hi\"", "z"}},
        {"\"tab\there\r\nline\"\nz", {"tab\there\nline", "z"}},
        {"\"never closed\tz", {"never closed\tz"}},
    };
    for (const Case& c : cases) {
        TabTokenizer tokenizer(c.text);
        std::vector<std::string> fields;
        while (auto field = tokenizer.Next())
            fields.push_back(*field);
        EXPECT_EQ(fields, c.fields) << c.text;
    }
}

class LocalizationSystemTest : public CoreTest {
protected:
    // The base class tears down the framework and sets the asset root, so the test's own folder
    // and systems must come after it. TearDown goes through them in the opposite order.
    void SetUp() override {
        CoreTest::SetUp();
        assets = std::make_unique<TempAssets>();
        resources = std::make_unique<ResourceSystem>();
        resources->Setup();
        texts = std::make_unique<LocalizationSystem>();
    }
    void TearDown() override {
        texts.reset();
        resources.reset();
        assets.reset();
        CoreTest::TearDown();
    }
    // Follows the language key, and records every code announced.
    void Start() {
        texts->Setup();
        // Subscribing reports the current code at once, which is why the recorded codes begin with
        // an empty one.
        announced = texts->Subscribe([this](const std::string& code) { codes.push_back(code); });
    }

    std::unique_ptr<TempAssets> assets;
    std::unique_ptr<ResourceSystem> resources;
    std::unique_ptr<LocalizationSystem> texts;
    Subscription announced;
    std::vector<std::string> codes;
};

// The one text file: a mark, carriage returns, quoted fields, "\n" for a line break, and a key twice.
TEST_F(LocalizationSystemTest, TheTextFileGivesTheColumnOfTheLanguageThatTheKeyNames) {
    // Must be set before Start and the first language; left at its default, the system looks for a
    // table named after the language.
    ConfigGame::Instance().UsePO = false;
    assets->Write("Languages/texts.txt", Utf16("KEY\ten\tfr\r\n"
                                               "Play\tPlay\tJouer\r\n"
                                               "Quote\t\"Say \"\"hi\"\"\"\t\"Dis\r\n\"\"salut\"\"\"\r\n"
                                               "Lines\tOne\\nTwo\tUn\\nDeux\r\n"
                                               "Play\tAgain\tEncore\r\n"
                                               "Grape\t\xF0\x9F\x8D\x87\tRaisin\r\n"));
    Start();
    EXPECT_EQ(texts->GetText("Play"), "Play") << "no language yet";
    EXPECT_FALSE(texts->IsReady());

    SystemProperties::Language.Set("fr");
    EXPECT_TRUE(texts->IsReady());
    EXPECT_EQ(texts->CurLang(), "fr");
    EXPECT_EQ(texts->GetText("Play"), "Jouer") << "the first of a repeated key";
    EXPECT_TRUE(Logged("Dup: Play"));
    // The carriage return inside the quotes is gone, and the doubled quotes have become single
    // ones.
    EXPECT_EQ(texts->GetText("Quote"), "Dis\n\"salut\"");
    // The file holds a backslash and an n, two characters, which become one real line break.
    EXPECT_EQ(texts->GetText("Lines"), "Un\nDeux");
    // The first line is kept as a row like the others, so its key gives the name of the column in
    // use.
    EXPECT_EQ(texts->GetText("KEY"), "fr");
    EXPECT_EQ(texts->GetText("Nowhere"), "Nowhere");
    EXPECT_EQ(texts->GetText(""), "");

    SystemProperties::Language.Set("en");
    EXPECT_EQ(texts->GetText("Grape"), "\xF0\x9F\x8D\x87");
    SystemProperties::Language.Set("de");
    EXPECT_EQ(texts->CurLang(), "en") << "a code without a column changes nothing";
    // Neither an empty code nor the code already in use changes or announces anything, so the list
    // still ends with the one "en".
    SystemProperties::Language.Set("");
    texts->SetCurLang("en");
    EXPECT_EQ(texts->GetText("Quote"), "Say \"hi\"");
    EXPECT_EQ(codes, (std::vector<std::string>{"", "fr", "en"}));
    // Unlike SetCurLang, this reads the texts and announces them even when the code stays the
    // same.
    texts->LoadTab("en");
    EXPECT_EQ(codes.size(), 4u) << "texts read again are announced, so that screens redraw them";
}

TEST_F(LocalizationSystemTest, CdnTextsAddTheKeysTheTextsLackOnceTheTextFileIsRead) {
    ConfigGame::Instance().UsePO = false;
    assets->Write("Languages/texts.txt", Utf16("KEY\ten\tfr\r\nPlay\tPlay\tJouer\r\n"));
    assets->Write("Languages/shop.txt", Utf16("KEY\ten\tfr\r\n"
                                              "Shop\tShop\tBoutique\r\n"
                                              "Play\tX\tY\r\n"
                                              "EndOfFile\t\t\r\n"
                                              "EndOfFile\t\t\r\n"));
    Start();
    // A call made before any language is loaded fails without noting the path; otherwise the
    // second call would return true.
    EXPECT_FALSE(LOC::LoadCDNTexts("Languages/shop")) << "no column to take yet";
    EXPECT_FALSE(LOC::LoadCDNTexts("Languages/shop")) << "and nothing remembered";

    SystemProperties::Language.Set("fr");
    EXPECT_TRUE(LOC::LoadCDNTexts("Languages/shop"));
    EXPECT_EQ(LOC::GetText("Shop"), "Boutique");
    // The text file wins: a downloaded text for a key it already has is logged as a duplicate and
    // dropped.
    EXPECT_EQ(LOC::GetText("Play"), "Jouer");
    EXPECT_TRUE(Logged("Dup: Play"));
    // The heading line repeats in both files and the end marker within one, so neither is reported
    // as a duplicate.
    EXPECT_FALSE(Logged("Dup: KEY"));
    EXPECT_FALSE(Logged("Dup: EndOfFile"));
    EXPECT_TRUE(LOC::LoadCDNTexts("Languages/shop"));

    EXPECT_FALSE(LOC::LoadCDNTexts("Languages/none"));
    EXPECT_TRUE(LOC::LoadCDNTexts("Languages/none")) << "a path is remembered, found or not";

    SystemProperties::Language.Set("en");
    EXPECT_EQ(LOC::GetText("Shop"), "Shop") << "taken in again with the new language";
    // These keys have no text, so each key itself serves as the format. 1.25 with one decimal
    // gives 1.3, a half rounded up, and N0 groups the thousands and rounds 1234567.5 to 1,234,568.
    EXPECT_EQ(LOC::GetText("Level {0} of {1}", 3, 5), "Level 3 of 5");
    EXPECT_EQ(LOC::GetText("{0:F1} s, {1:N0} coins", 1.25, 1234567.5), "1.3 s, 1,234,568 coins");
    EXPECT_EQ(LOC::GetText("{1} of {0}", std::string("five"), "three"), "three of five");
    EXPECT_EQ(LOC::GetText("{0} and {1}", 1), "1 and {1}") << "a place without its argument stands";
}

// UsePO is left at its default here, so the texts come from Languages/fr.tsv.
TEST_F(LocalizationSystemTest, APoTableGivesTheFirstValueOfItsKey) {
    // A sheet's first cells must differ, so one whose keys repeat leads with a column of row numbers.
    assets->Write("Languages/fr.tsv", "Localization\n"
                                      "Row\tKey\tValues\tContext\n"
                                      "int\tstring\tstring[]\tstring\n"
                                      "1\tPlay\tJouer\t\n"
                                      "2\tEmpty\t\t\n"
                                      "3\tClose\tFermer\tShop/Close\n"
                                      "4\tClose\tClore\tMenu/Close\n"
                                      "5\tBack\tRetour\tShop/Go\n"
                                      "6\tBack\tArriere\tMap/Go\n");
    Start();
    SystemProperties::Language.Set("de");
    EXPECT_EQ(texts->CurLang(), "") << "no table for it";

    SystemProperties::Language.Set("fr");
    EXPECT_EQ(texts->CurLang(), "fr");
    // Readiness speaks of the one text file, so it stays false although the table is loaded and
    // gives texts.
    EXPECT_FALSE(texts->IsReady());
    // For "Close" the context "Shop/Close" ends with the key, so its row is taken. Both rows of
    // "Back" have contexts that end in "Go", so none is chosen and the key comes back.
    const std::pair<const char*, const char*> cases[] = {
        {"Play", "Jouer"},   {"Empty", "Empty"}, // a row without values gives its key
        {"Close", "Fermer"},                     // several rows: the first whose context ends with the key
        {"Back", "Back"},    {"Nowhere", "Nowhere"}, {"", ""},
    };
    for (const auto& [key, text] : cases)
        EXPECT_EQ(texts->GetText(key), text) << key;
    EXPECT_EQ(codes, (std::vector<std::string>{"", "fr"}));
}
} // namespace
