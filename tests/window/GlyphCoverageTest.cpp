/*
 * Walks the font descriptions, the languages each one serves and the string tables, and asks the
 * font library which characters of each text the font cannot draw. The window's fonts must be
 * loaded first, since a description only refers to a font by name.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/window/GameWindowSetup.h"
#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "engine/window/FontLibrary.h"
#include "engine/window/Utf8.h"

namespace {

nlohmann::json Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    // With exceptions turned off, text that is not valid JSON gives a discarded value instead of a
    // throw.
    return nlohmann::json::parse(in, nullptr, false);
}

// Every text of every string table, in each language, has all its glyphs in the font that the
// language uses: no text of the game shows a missing-glyph box.
TEST(GlyphCoverageTest, EveryTextHasItsGlyphsInItsLanguagesFont) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    {
        // The inner block makes the library close its fonts before TTF_Quit, which must come last.
        Engine::FontLibrary fonts;
        for (const auto& [name, faces] : GameWindowSetup::Fonts()) ASSERT_TRUE(fonts.Add(name, faces)) << name;
        const std::filesystem::path root = Engine::Resources::Root() / "Kelvaran";
        int languages = 0, texts = 0;
        for (const auto& fontFile : std::filesystem::directory_iterator(root / "Assets" / "Fonts")) {
            const nlohmann::json font = Read(fontFile.path());
            const std::string fontName = font["name"];
            ASSERT_TRUE(fonts.Has(fontName)) << fontName << " has no installed face";
            for (const std::string language : font["languages"]) {
                ++languages;
                for (const auto& tableFile : std::filesystem::directory_iterator(root / "Localization")) {
                    const nlohmann::json table = Read(tableFile.path());
                    for (const auto& [key, entry] : table.items()) {
                        // A table need not have each language; a text that is absent is neither
                        // checked nor counted.
                        if (!entry.contains(language)) continue;
                        Engine::Text text;
                        text.text = entry[language].get<std::string>();
                        // Checks the text without its markup, since tags are never drawn.
                        const std::u32string missing = fonts.MissingGlyphs(fontName, text.PlainText());
                        ++texts;
                        std::string shown;
                        for (char32_t cp : missing) shown += " U+" + fmt::format("{:04X}", static_cast<uint32_t>(cp));
                        // An expectation, not an assertion, so one run lists all the texts with
                        // gaps.
                        EXPECT_TRUE(missing.empty()) << tableFile.path().filename().string() << " " << key << " ("
                                                     << language << ", " << fontName << ") lacks" << shown;
                    }
                }
            }
        }
        // Without these counts, empty folders would pass, as no text would be checked.
        EXPECT_EQ(languages, 8);
        EXPECT_GT(texts, 8000);
    }
    TTF_Quit();
}

}  // namespace
