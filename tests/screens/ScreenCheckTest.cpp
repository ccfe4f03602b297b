#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ostream>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ScreenTour.h"
#include "app/window/GameScreenCheck.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using Engine::ScreenCheck;
using Engine::SystemLanguage;

struct Language {
    SystemLanguage system;
    const char* locale;
    friend void PrintTo(const Language& language, std::ostream* out) { *out << language.locale; }
};
constexpr Language kLanguages[] = {
    {SystemLanguage::English, "en"}, {SystemLanguage::Korean, "ko"},
    {SystemLanguage::Japanese, "ja"}, {SystemLanguage::ChineseSimplified, "zhs"},
    {SystemLanguage::ChineseTraditional, "zht"}, {SystemLanguage::French, "fr"},
    {SystemLanguage::German, "de"}, {SystemLanguage::Thai, "th"},
};

// What is still wrong on the screens, each line taken out as it is mended: the widget, what the
// check finds wrong with it, and the languages it is wrong in (empty: all). The check fails on a
// defect not listed here and on a line no longer true.
struct KnownDefect {
    const char* widget;
    const char* kind;
    const char* languages;
};
const std::vector<KnownDefect> kKnownDefects = {
};

// Screens the tour must reach, beside every footer popup, tab, menu entry and side icon it finds:
// those a player finds only inside another screen or after something happens.
constexpr const char* kScreensToReach[] = {
    "Battle-DamageMeter",
    "Character-HeroDetail", "Property-UpgradeResults", "Property-EquipSkill", "Property-EquipRelic", "Mission-PassPurchase", "Event-SpireLifeGuide",
    "Event-SpireLifeGuide-FirstStep",
    "Event-SpireLifeGuide-LastStep", "Event-SpireLifeGuide-GuidePass", "Event-SupportEvent", "Event-LaunchEvent",
    "Event-RoutineEvent", "Event-RoutineEvent-Joined", "Event-RoutineEvent-Odds", "Summon-DarkCubes",
    "Side-RankingButton-Rewards", "Side-RuneButton", "Side-SoulWeaponInventoryButton", "Side-SoulWeaponInventoryButton-AllHeroes",
    "Side-SoulWeaponInventoryButton-Disassemble",
    "Side-PresetButton", "Dungeons", "Dungeons-Detail-Mine", "Dungeons-Detail-Vault", "Dungeons-Detail-Obelisk",
    "Dungeons-Detail-AncientRoom", "Dungeons-Detail-Temple", "Dungeons-Detail-Tomb", "ClearGuide", "Summon-Results", "Summon-Odds-SkillSummon", "Summon-Odds-HeroSummon", "Mail-Detail", "Rewards", "Menu-Notice",
    "Offer-Booster", "Offer-Booster-Gems", "Offer-Booster-Confirm", "Offer-Conditional", "Offer-Conditional-Choices", "SideIcons-FiveRows", "Side-ConditionalProductButton", "Settings-SaveButton", "Settings-LanguageButton",
    "Settings-Language-Changed-Shop", "Settings-Language-Changed-Side-RuneButton", "Settings-Language-Changed-Dungeons",
    "Settings-Language-Changed-SignOut", "Settings-Language-Changed-Title",
};

using Pieces = std::vector<std::string>;

// Every entry of the string tables.
void ForEachEntry(const std::function<void(const nlohmann::json& entry)>& visit) {
    const std::filesystem::path folder = Engine::Resources::Root() / "Kelvaran" / "Localization";
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(file.path());
        const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
        if (!table.is_object()) continue;
        for (const auto& [key, entry] : table.items())
            if (entry.is_object()) visit(entry);
    }
}

// The whole texts of one language: one of them on the screen is that language's, even where it
// reads like another's with its arguments filled in ("Poudre de rune" and "{0} rune").
std::set<std::string> TextsOf(const std::string& locale) {
    std::set<std::string> texts;
    ForEachEntry([&](const nlohmann::json& entry) {
        if (entry.contains(locale)) texts.insert(entry[locale].get<std::string>());
    });
    return texts;
}

// The texts of one language that another words otherwise, each as the pieces between its
// arguments: a text of these on the screen in the other language was not translated (or, after a
// change of language, not redrawn). Only texts with words to tell the languages apart by count,
// not a number and its unit.
std::vector<Pieces> TextsWordedOtherwise(const std::string& locale, const std::string& otherLocale) {
    std::vector<Pieces> texts;
    ForEachEntry([&](const nlohmann::json& entry) {
        if (!entry.contains(locale) || !entry.contains(otherLocale)) return;
        const std::string text = entry[locale].get<std::string>();
        if (text == entry[otherLocale].get<std::string>()) return;
        Pieces pieces(1);
        size_t letters = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '{' && text.find('}', i) != std::string::npos) {
                pieces.emplace_back();
                i = text.find('}', i);
                continue;
            }
            pieces.back() += text[i];
            // Letters of any script (a byte above ASCII belongs to one).
            if (std::isalpha(static_cast<unsigned char>(text[i])) || static_cast<unsigned char>(text[i]) >= 0x80) ++letters;
        }
        if (letters >= 3) texts.push_back(std::move(pieces));
    });
    return texts;
}

// The text is one of these with its arguments filled in.
bool Matches(const std::string& text, const Pieces& pieces) {
    if (pieces.size() == 1) return text == pieces.front();
    if (!text.starts_with(pieces.front()) || !text.ends_with(pieces.back())) return false;
    size_t at = pieces.front().size();
    for (size_t i = 1; i + 1 < pieces.size(); ++i) {
        at = text.find(pieces[i], at);
        if (at == std::string::npos) return false;
        at += pieces[i].size();
    }
    return at + pieces.back().size() <= text.size();
}

// The lists whose viewport runs under the footer while the footer is drawn over them: their last
// rows would lie beneath it, out of the finger's reach however far the list is dragged.
std::vector<std::string> ListsUnderTheFooter(const std::vector<Engine::DrawnGraphic>& drawn) {
    constexpr float kSlack = 4.0f;
    const auto footer = std::find_if(drawn.begin(), drawn.end(),
                                     [](const Engine::DrawnGraphic& d) { return d.graphic->gameObject().name() == "FooterBar"; });
    if (footer == drawn.end()) return {};
    std::set<const Engine::ScrollRect*> under;
    for (auto it = drawn.begin(); it != footer; ++it) {
        const Engine::ScrollRect* list = it->graphic->gameObject().GetComponentInParent<Engine::ScrollRect>();
        if (!list || !list->viewRect() || under.count(list)) continue;
        const Engine::Rect view = list->viewRect()->WorldRect();
        const Engine::Rect bar = footer->box;
        if (view.y + kSlack < bar.y + bar.height && view.x + view.width > bar.x && view.x < bar.x + bar.width) under.insert(list);
    }
    std::vector<std::string> names;
    for (const Engine::ScrollRect* list : under) names.push_back(ScreenCheck::PathOf(list->gameObject()));
    return names;
}

class ScreenCheckTest : public ::testing::TestWithParam<Language> {
protected:
    ScreenCheckTest() { Engine::Log::SetConsoleEnabled(false); }
    ~ScreenCheckTest() override {
        Engine::Log::SetConsoleEnabled(true);
        std::filesystem::remove_all(folder);
    }

    // Rows of one list differ only by their number: one line of the table names them all.
    static std::string Key(const std::string& widget, const std::string& kind) {
        static const std::regex number(R"(([A-Za-z_])[0-9]+(/|$))");
        // Every screen lies under the main scene's UI root.
        const std::string_view root = "Main/UIRoot/";
        const std::string path = widget.starts_with(root) ? widget.substr(root.size()) : widget;
        return std::regex_replace(path, number, "$1*$2") + " | " + kind;
    }

    std::filesystem::path folder = [] {
        const char* base = std::getenv("KELVARAN_TEST_TMP");
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->name());
        for (char& c : name)
            if (c == '/') c = '-';
        return (base ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) / "screens" /
               (name + "-" + std::to_string(::getpid()));
    }();
};

// Every screen, opened by taps on the real main scene, in each language: what the screen check
// finds (images without pictures, texts empty, unfilled, overflowing, unreadable, covered or over
// each other, blank buttons, widgets to tap off the canvas), texts left in English, and after a
// change of language texts left in the old one.
TEST_P(ScreenCheckTest, EveryScreenIsDrawnAndLabelled) {
    const Language language = GetParam();
    std::string error;
    std::unique_ptr<GameScreenCheck> check = GameScreenCheck::Open(error);
    ASSERT_TRUE(check) << error;

    // The tour changes to the next language of the list, whose order this table keeps.
    const auto at = std::find_if(std::begin(kLanguages), std::end(kLanguages),
                                 [&](const Language& l) { return l.system == language.system; });
    const std::string nextLocale = kLanguages[static_cast<size_t>(at - std::begin(kLanguages) + 1) % std::size(kLanguages)].locale;
    const std::vector<Pieces> oldTexts = TextsWordedOtherwise(language.locale, nextLocale);
    const std::vector<Pieces> englishTexts =
        std::string(language.locale) == "en" ? std::vector<Pieces>{} : TextsWordedOtherwise("en", language.locale);
    const std::set<std::string> ownTexts = TextsOf(language.locale), nextTexts = TextsOf(nextLocale);

    // Each defect once, with the first screen it was seen on.
    std::map<std::string, std::string> found;
    std::vector<std::string> screens;
    auto note = [&](const std::string& widget, const std::string& kind, const std::string& where) {
        found.emplace(Key(widget, kind), where);
    };
    ScreenTour::Hooks hooks;
    hooks.look = [&](Engine::Runtime& runtime, const std::string& screen) {
        screens.push_back(screen);
        for (const ScreenCheck::Defect& defect : check->Check(runtime))
            note(defect.widget, ScreenCheck::KindName(defect.kind), screen + ": " + defect.detail);
        // Texts left in English, and after the change of language texts left in the old one.
        const bool changed = screen.starts_with(ScreenTour::kLanguageChanged);
        const std::vector<Pieces>& foreign = changed ? oldTexts : englishTexts;
        const std::set<std::string>& own = changed ? nextTexts : ownTexts;
        const std::vector<Engine::DrawnGraphic> drawnList = Engine::CanvasDrawList::Collect(runtime, {1080.0f, 1920.0f});
        for (const std::string& list : ListsUnderTheFooter(drawnList)) note(list, "under the footer", screen);
        for (const Engine::DrawnGraphic& drawn : drawnList) {
            const auto* text = dynamic_cast<const Engine::Text*>(drawn.graphic);
            if (!text) continue;
            const std::string plain = text->PlainText();
            if (own.count(plain)) continue;
            for (const Pieces& pieces : foreign)
                if (Matches(plain, pieces)) {
                    note(ScreenCheck::PathOf(text->gameObject()), changed ? "old language" : "untranslated", screen + ": \"" + plain + "\"");
                    break;
                }
        }
    };
    hooks.missed = [&](const std::string& step, const std::string& why) { note("tour/" + step, "unreachable", why); };
    // A text the screens look up and the string tables lack shows empty.
    // (The tables say so once per key; they start again with this tour.)
    Engine::Localization::Clear();
    const int hook = Engine::Log::AddHook([&](const Engine::LogLine& line) {
        static const std::regex missing(R"re(Localization: no key "([^"]+)")re");
        std::smatch key;
        if (std::regex_search(line.text, key, missing)) note("strings/" + key[1].str(), "missing text", "");
    });
    ScreenTour tour({folder, 1, language.system}, hooks);
    const bool toured = tour.Run(error);
    Engine::Log::RemoveHook(hook);
    ASSERT_TRUE(toured) << error;
    ASSERT_GT(screens.size(), 50u) << "the tour saw too few screens";
    for (const char* screen : kScreensToReach)
        EXPECT_NE(std::find(screens.begin(), screens.end(), screen), screens.end()) << "the tour never reached " << screen;

    std::set<std::string> known;
    for (const KnownDefect& line : kKnownDefects) {
        const std::string languages = line.languages;
        if (!languages.empty() && (" " + languages + " ").find(std::string(" ") + language.locale + " ") == std::string::npos) continue;
        known.insert(Key(line.widget, line.kind));
    }
    std::string fresh, mended;
    for (const auto& [key, where] : found)
        if (!known.count(key)) {
            const size_t bar = key.find(" | ");
            fresh += "    {\"" + key.substr(0, bar) + "\", \"" + key.substr(bar + 3) + "\", \"\"},  // " + where + "\n";
        }
    for (const std::string& key : known)
        if (!found.count(key)) mended += "    " + key + "\n";
    EXPECT_TRUE(fresh.empty()) << "defects on the screens (" << language.locale << "):\n" << fresh;
    EXPECT_TRUE(mended.empty()) << "known defects no longer seen (" << language.locale << "), take them out of the table:\n"
                                << mended;
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenCheckTest, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.locale); });

}  // namespace
