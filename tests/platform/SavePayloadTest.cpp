/*
 * Compares two ways of building a save payload: from the entries alone, and from the entries with
 * texts kept from earlier builds. A list of changes is applied one after another to the same
 * entries and kept texts, and after each one both builds must give equal results.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/SavePayload.h"

namespace {

using Platform::SaveEntry;
using Platform::SavePayload;

// A build that keeps the entries' texts between writes gives the text a fresh build gives, whatever
// changed between them, as long as the owner keeps the new texts of the keys it changed, or forgets
// their old ones.
TEST(SavePayloadTest, KeptEntryTextsBuildWhatAFreshBuildBuilds)
{
    // One step of the sequence. The name appears in the failure message, so a mismatch points to
    // the change that caused it.
    struct Change {
        const char* name;
        std::function<void(SavePayload::Entries&, SavePayload::EntryTexts&)> apply;
    };
    // Stores the value and at once replaces the kept text with one made from the new entry. The
    // returned lambda copies key and value, because it runs after this call has ended.
    const auto set = [](const std::string& key, nlohmann::json value) {
        return [key, value](SavePayload::Entries& entries, SavePayload::EntryTexts& texts) {
            entries[key] = SaveEntry{"int", value};
            texts.Keep(key, SavePayload::EntryText(key, entries[key]));
        };
    };
    // Drops the old text instead of replacing it, so the next build has to work without one for
    // this key.
    const auto setAndForget = [](const std::string& key, nlohmann::json value) {
        return [key, value](SavePayload::Entries& entries, SavePayload::EntryTexts& texts) {
            entries[key] = SaveEntry{"int", value};
            texts.Forget(key);
        };
    };
    const auto erase = [](const std::string& key) {
        return [key](SavePayload::Entries& entries, SavePayload::EntryTexts& texts) {
            entries.erase(key);
            texts.Forget(key);
        };
    };
    // The order matters, since each change starts from what the earlier ones left: "a" and "bb"
    // are added before they are erased. When every entry is cleared, the kept texts stay behind on
    // purpose, and none of them may turn up in the build.
    const Change changes[] = {
        {"nothing", [](auto&, auto&) {}},
        {"a value changed", set("b", 20)},
        {"a value changed and its text forgotten", setAndForget("b", 21)},
        {"a key added first", set("a", 1)},
        {"a key added between", set("bb", 3)},
        {"a key added last", set("z", 26)},
        {"the first key deleted", erase("a")},
        {"a key between deleted", erase("bb")},
        {"a key deleted and added again", [&](auto& entries, auto& texts) {
             erase("c")(entries, texts);
             set("c", 300)(entries, texts);
         }},
        {"every key deleted without forgetting", [](auto& entries, auto&) { entries.clear(); }},
        {"keys added to none", set("q", "quiet")},
    };
    SavePayload::Entries entries{{"b", {"int", 2}}, {"c", {"text", "three"}}, {"d", {"list", {4, 4}}}};
    SavePayload::EntryTexts texts;
    // The first build starts with no kept text at all and must already match.
    EXPECT_EQ(SavePayload::Build(entries, texts), SavePayload::Build(entries));
    for (const Change& change : changes) {
        change.apply(entries, texts);
        EXPECT_EQ(SavePayload::Build(entries, texts), SavePayload::Build(entries)) << change.name;
    }
}

}  // namespace
