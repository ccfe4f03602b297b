/*
 * Exercises an encrypted key-value save store through real files: values are set, written by a
 * sync, and read back by a second store opened on the same folder, which stands for a restart. The
 * fixture shares one folder and one list of log lines between the stores of a test. Damage tests
 * edit the written bytes at fixed header offsets or build whole files with the store's own cipher,
 * then check whether the open reports damage, a wrong password or a fallback to the backup. The
 * last tests hold the background writer at its rename step, so that overlapping writes, waiting
 * calls and failure reports happen in a known order.
 */
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include "platform/EncryptedFileStore.h"
#include "platform/SaveFileCipher.h"
#include "platform/SaveStoreTestFolder.h"
#include "support/VersionOneSaveFile.h"

namespace {

using Platform::EncryptedFileStore;
using Platform::EncryptedFileStoreOptions;
using Platform::SaveOpenStatus;
using Platform::SaveSyncResult;
using Platform::SaveSyncStatus;

constexpr const char* account = "2024-05-01T09:12:33.123Z";

// Builds keys of the form "2024-05-01T09:12:33.123Z_BestStage", so one file can hold the values of
// several accounts side by side.
std::string Key(const std::string& field) { return std::string(account) + "_" + field; }

}  // namespace

namespace SaveTest {

// Sample record type for SetRecord and GetRecord. The defaulted comparison lets a test compare a
// whole record after the round trip.
struct Preset {
    std::string name;
    std::vector<std::vector<std::int32_t>> values;
    bool operator==(const Preset&) const = default;
};

// nlohmann finds this by argument-dependent lookup, so it must stay in the namespace of Preset;
// moved elsewhere, the record calls no longer compile.
void to_json(nlohmann::json& json, const Preset& preset)
{
    json = {{"presetName", preset.name}, {"presetValues", preset.values}};
}

// at() throws when a field is missing or has another type. The test that reads the record
// {"rarity": 3} as a Preset relies on this: GetRecord must then give the caller's default.
void from_json(const nlohmann::json& json, Preset& preset)
{
    json.at("presetName").get_to(preset.name);
    json.at("presetValues").get_to(preset.values);
}

}  // namespace SaveTest

namespace {

using SaveTest::Preset;

// Must differ from the default save password, or the wrong-password tests would simply open the
// file.
const std::string otherPassword = "not the save password";

// gtest builds a new fixture object for each test, so logs starts empty. Stores opened within one
// test work on the same folder, one after another or at the same time.
class EncryptedFileStoreTest : public ::testing::Test {
protected:
    // Runs after the test body, whose local stores are destroyed by then, so lines logged while a
    // store closes are checked too. Neither password may appear in a log line.
    void TearDown() override
    {
        for (const auto& line : logs) {
            EXPECT_EQ(line.find(Platform::DEFAULT_SAVE_FILE_PASSWORD), std::string::npos) << line;
            EXPECT_EQ(line.find(otherPassword), std::string::npos) << line;
        }
    }

    // Returns a new object on each call, so a test can change one option, such as the password or
    // beforeReplace, without affecting the stores it opens later.
    EncryptedFileStoreOptions Options()
    {
        EncryptedFileStoreOptions options;
        options.folder = folder.Path();
        options.kdfIterations = 1000;  // the default count is for players, not for a test suite
        // The callback holds a pointer to the fixture, so a store must not outlive the test that
        // opened it.
        options.log = [this](std::string line) { logs.push_back(std::move(line)); };
        return options;
    }

    std::unique_ptr<EncryptedFileStore> Open(EncryptedFileStoreOptions options)
    {
        return std::make_unique<EncryptedFileStore>(std::move(options));
    }
    std::unique_ptr<EncryptedFileStore> Open() { return Open(Options()); }

    // A substring search over the lines gathered so far. A test that needs the line to come from
    // one certain step clears logs before that step.
    bool Logged(std::string_view fragment) const
    {
        for (const auto& line : logs)
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path SavePath() const { return folder.Path() / Platform::DEFAULT_SAVE_FILE_NAME; }
    // The suffix is appended to the full file name; it does not replace the extension.
    std::filesystem::path BackupPath() const { return SavePath().string() + ".bak"; }

    // The backup holds best stage 1, the save file best stage 2.
    void WriteTwoGenerations()
    {
        // A sync that writes keeps the file it replaces as the backup, so two generations take two
        // syncs with different values. With the same value twice, the second sync would be
        // Unchanged and there would be no backup.
        auto store = Open();
        store->Set(Key("BestStage"), 1);
        ASSERT_EQ(store->Sync().status, SaveSyncStatus::Written);
        store->Set(Key("BestStage"), 2);
        ASSERT_EQ(store->Sync().status, SaveSyncStatus::Written);
    }

    SaveStoreTestFolder folder;
    std::vector<std::string> logs;
};

// Stores a value of each kind used here, closes the store at the end of the inner block, and
// compares what a second store reads from the file alone.
TEST_F(EncryptedFileStoreTest, EveryKindIsReadBackAfterARestart)
{
    const std::string longText(5000, 'x');
    const std::string korean = "\xEB\xAA\xA8\xED\x97\x98 \xEA\xB0\x80";  // UTF-8 Hangul
    // About 1.2e29, which needs 97 bits, so it passes only if big numbers never go through a
    // 64-bit integer or a double.
    const mpz_class thirtyDigits("123456789012345678901234567890");
    const std::vector<mpz_class> bigs{thirtyDigits, mpz_class(-1), mpz_class(0), -thirtyDigits};
    // The empty inner list must keep its place: dropping it would turn three rows into two.
    const std::vector<std::vector<std::int32_t>> collection{{1, 2, 3}, {}, {-7}};
    const Preset preset{"Boss rush", {{24, 0, 3}, {1, 2}}};
    const std::vector<Preset> presets{preset, Preset{"", {}}};
    {
        auto store = Open();
        EXPECT_EQ(store->OpenResult().status, SaveOpenStatus::NewFile);
        store->Set(Key("BestStage"), 57);
        store->Set(Key("Min"), std::numeric_limits<std::int32_t>::min());
        // Above the 32-bit maximum of 2,147,483,647, so a store that narrowed the value would read
        // back another number.
        store->Set(Key("TotalPlayedSeconds"), std::int64_t{3'000'000'000});
        // Compared exactly later on. 0.1f and 0.1 are different numbers, so the float and the
        // double must each come back with their own precision.
        store->Set(Key("Ratio"), 0.1f);
        store->Set(Key("Precise"), 0.1);
        // JSON has no number for NaN or infinity, and nlohmann writes both as null, so these
        // values need a form of their own in the file.
        store->Set(Key("NotANumber"), std::numeric_limits<double>::quiet_NaN());
        store->Set(Key("Infinite"), -std::numeric_limits<float>::infinity());
        store->Set(Key("Flag"), true);
        // A string literal converts to bool more readily than to std::string, so this also shows
        // that a literal is stored as text and not as true.
        store->Set(Key("LastPurchasedTime"), "InvalidTime");
        store->Set(Key("Nickname"), korean);
        store->Set(Key("MailHistoryText"), longText);
        store->Set(Key("Gold"), thirtyDigits);
        store->Set(Key("DailyQuestList"), bigs);
        store->Set(Key("ItemList"), std::vector<std::int32_t>{0, 5, -1, std::numeric_limits<std::int32_t>::max()});
        store->Set(Key("Empty"), std::vector<std::int32_t>{});
        store->Set(Key("CollectionLevels"), collection);
        store->Set(Key("SpecialAdLastTimes"), std::vector<std::string>{"InvalidTime", "2024-05-01T00:00:00Z"});
        store->SetRecord(Key("Preset_0"), preset);
        store->SetRecordList(Key("Presets"), presets);
        store->Set("BackEndChartId_Product", "chart-17");
        EXPECT_EQ(store->Sync().status, SaveSyncStatus::Written);
        // The first sync has just written this content, so a second one finds nothing to do.
        EXPECT_EQ(store->Sync().status, SaveSyncStatus::Unchanged);
    }
    // Read after the store is closed. A key and a value that were certainly stored are searched
    // for as plain bytes.
    const auto bytes = SaveStoreTestFolder::ReadBytes(SavePath());
    EXPECT_EQ(bytes.find("BestStage"), std::string::npos) << "the file must not hold its keys in clear";
    EXPECT_EQ(bytes.find("InvalidTime"), std::string::npos);

    auto store = Open();
    ASSERT_EQ(store->OpenResult().status, SaveOpenStatus::Opened);
    EXPECT_EQ(store->Get(Key("BestStage"), 1), 57);
    EXPECT_EQ(store->Get(Key("Min"), 0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store->Get(Key("TotalPlayedSeconds"), std::int64_t{0}), 3'000'000'000);
    EXPECT_EQ(store->Get(Key("Ratio"), 0.0f), 0.1f);
    EXPECT_EQ(store->Get(Key("Precise"), 0.0), 0.1);
    // NaN is not equal to itself, so EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(store->Get(Key("NotANumber"), 0.0)));
    EXPECT_EQ(store->Get(Key("Infinite"), 0.0f), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(store->Get(Key("Flag"), false));
    EXPECT_EQ(store->Get(Key("LastPurchasedTime"), ""), "InvalidTime");
    EXPECT_EQ(store->Get(Key("Nickname"), ""), korean);
    EXPECT_EQ(store->Get(Key("MailHistoryText"), ""), longText);
    EXPECT_EQ(store->Get(Key("Gold"), mpz_class(0)), thirtyDigits);
    EXPECT_EQ(store->Get(Key("DailyQuestList"), std::vector<mpz_class>{}), bigs);
    EXPECT_EQ(store->Get(Key("ItemList"), std::vector<std::int32_t>{}),
              (std::vector<std::int32_t>{0, 5, -1, std::numeric_limits<std::int32_t>::max()}));
    // The default holds a 9, so this tells a stored empty list from a missing key: only a missing
    // key would give {9}.
    EXPECT_EQ(store->Get(Key("Empty"), std::vector<std::int32_t>{9}), std::vector<std::int32_t>{});
    EXPECT_EQ(store->Get(Key("CollectionLevels"), std::vector<std::vector<std::int32_t>>{}), collection);
    EXPECT_EQ(store->Get(Key("SpecialAdLastTimes"), std::vector<std::string>{}),
              (std::vector<std::string>{"InvalidTime", "2024-05-01T00:00:00Z"}));
    EXPECT_EQ(store->GetRecord(Key("Preset_0"), Preset{}), preset);
    EXPECT_EQ(store->GetRecordList(Key("Presets"), std::vector<Preset>{}), presets);
    EXPECT_EQ(store->Get("BackEndChartId_Product", ""), "chart-17");
    EXPECT_EQ(store->Get(Key("Absent"), -1), -1);
    EXPECT_FALSE(store->HasKey(Key("Absent")));
}

// Four stores in a row on one folder: a key deleted before its first write, a key deleted after
// being read from the file, then everything deleted.
TEST_F(EncryptedFileStoreTest, DeletionsLastAcrossARestart)
{
    {
        auto store = Open();
        store->Set(Key("BestStage"), 3);
        store->Set(Key("Gem"), 10);
        // Another account's key in the same file. It must survive the deletion of the first
        // account's key of the same field.
        store->Set("2023-01-01T00:00:00Z_BestStage", 9);
        // Set and deleted before any sync, so the key should never reach the file.
        store->DeleteKey(Key("Gem"));
        EXPECT_FALSE(store->HasKey(Key("Gem")));
        ASSERT_EQ(store->Sync().status, SaveSyncStatus::Written);
    }
    {
        auto store = Open();
        EXPECT_TRUE(store->HasKey(Key("BestStage")));
        EXPECT_FALSE(store->HasKey(Key("Gem")));
        EXPECT_EQ(store->Get("2023-01-01T00:00:00Z_BestStage", 0), 9);
        // A deletion alone, of a key read from the file, is a change to write.
        store->DeleteKey(Key("BestStage"));
        ASSERT_EQ(store->Sync().status, SaveSyncStatus::Written);
    }
    {
        auto store = Open();
        EXPECT_FALSE(store->HasKey(Key("BestStage")));
        EXPECT_EQ(store->Get("2023-01-01T00:00:00Z_BestStage", 0), 9);
        // Clears the keys of both accounts, not only those of the current one.
        store->DeleteAll();
        ASSERT_EQ(store->Sync().status, SaveSyncStatus::Written);
    }
    auto store = Open();
    // After DeleteAll the file still exists and holds no entries, so the status is Opened and not
    // NewFile.
    EXPECT_EQ(store->OpenResult().status, SaveOpenStatus::Opened);
    EXPECT_FALSE(store->HasKey(Key("BestStage")));
    EXPECT_FALSE(store->HasKey("2023-01-01T00:00:00Z_BestStage"));
}

// Needless writes matter because each write also replaces the backup: writing the same content
// twice would leave two equal generations and lose the older one.
TEST_F(EncryptedFileStoreTest, ValuesWrittenAgainUnchangedWriteNoFile)
{
    {
        auto store = Open();
        store->Set(Key("BestStage"), 3);
        store->Set(Key("Gold"), mpz_class("123456789012345678901234567890"));
        ASSERT_EQ(store->Sync().status, SaveSyncStatus::Written);
        // The second write creates the backup, so the test can compare both files: the save holds
        // 4, the backup 3.
        store->Set(Key("BestStage"), 4);
        ASSERT_EQ(store->Sync().status, SaveSyncStatus::Written);
    }
    const auto save = SaveStoreTestFolder::ReadBytes(SavePath());
    const auto backup = SaveStoreTestFolder::ReadBytes(BackupPath());
    auto store = Open();
    // The same values again, as read back from the file, are no change: both generations stay.
    store->Set(Key("BestStage"), 4);
    store->Set(Key("Gold"), mpz_class("123456789012345678901234567890"));
    EXPECT_EQ(store->Sync().status, SaveSyncStatus::Unchanged);
    // Comparing bytes also catches a rewrite of the same content, since each write uses a new
    // nonce and so gives different bytes.
    EXPECT_EQ(SaveStoreTestFolder::ReadBytes(SavePath()), save);
    EXPECT_EQ(SaveStoreTestFolder::ReadBytes(BackupPath()), backup);
    // The same value under another kind is a change.
    store->Set(Key("BestStage"), std::int64_t{4});
    // The 32-bit 4 has become a 64-bit 4. The kind is part of the stored value, so the file must
    // be written again.
    EXPECT_EQ(store->Sync().status, SaveSyncStatus::Written);
    EXPECT_EQ(Open()->Get(Key("BestStage"), std::int64_t{0}), 4);
}

// A read names its kind through the type of the default. The store converts nothing: any other
// kind gives the default back and logs a line with the key.
TEST_F(EncryptedFileStoreTest, ReadingAnotherKindGivesTheDefaultAndLogs)
{
    {
        auto store = Open();
        store->Set(Key("Int"), 7);
        store->Set(Key("Long"), std::int64_t{5});
        // Text that would parse as a number, so reading it as an int or a big number shows that no
        // parsing is tried.
        store->Set(Key("Text"), "12");
        store->Set(Key("List"), std::vector<std::int32_t>{1, 2});
        store->Set(Key("Flag"), true);
        store->SetRecord(Key("Preset"), Preset{"a", {{1}}});
        // Stored as a record like a Preset, but without its fields. The kind matches, and the read
        // fails only in from_json.
        store->SetRecord(Key("NotAPreset"), std::map<std::string, int>{{"rarity", 3}});
        ASSERT_EQ(store->Sync().status, SaveSyncStatus::Written);
    }
    auto store = Open();  // the kinds must survive the file, not only the memory
    // Differs from Preset{}, so a result equal to it must be the caller's default and not an empty
    // record.
    const Preset fallback{"default", {}};
    // Pairs a key with a read of the wrong kind; readsDefault returns true when that read gave its
    // default.
    struct Case {
        std::string key;
        std::function<bool(const EncryptedFileStore&)> readsDefault;
    };
    const std::vector<Case> cases{
        {Key("Int"), [](const auto& s) { return s.Get(Key("Int"), std::int64_t{-1}) == -1; }},
        {Key("Int"), [](const auto& s) { return s.Get(Key("Int"), "d") == "d"; }},
        {Key("Int"), [](const auto& s) { return s.Get(Key("Int"), false) == false; }},
        {Key("Long"), [](const auto& s) { return s.Get(Key("Long"), -1) == -1; }},
        {Key("Long"), [](const auto& s) { return s.Get(Key("Long"), -1.0) == -1.0; }},
        {Key("Text"), [](const auto& s) { return s.Get(Key("Text"), -1) == -1; }},
        {Key("Text"), [](const auto& s) { return s.Get(Key("Text"), mpz_class(-1)) == -1; }},
        {Key("List"), [](const auto& s) {
             // A flat list is not widened to a list with one row, and the default {{9}} cannot be
             // mistaken for the stored {1, 2}.
             return s.Get(Key("List"), std::vector<std::vector<std::int32_t>>{{9}}) ==
                    std::vector<std::vector<std::int32_t>>{{9}};
         }},
        {Key("List"), [](const auto& s) { return s.Get(Key("List"), std::vector<mpz_class>{}).empty(); }},
        {Key("Flag"), [](const auto& s) { return s.Get(Key("Flag"), 0) == 0; }},
        {Key("Preset"), [](const auto& s) { return s.Get(Key("Preset"), -1) == -1; }},
        {Key("Preset"), [&](const auto& s) { return s.GetRecordList(Key("Preset"), std::vector<Preset>{}).empty(); }},
        {Key("Int"), [&](const auto& s) { return s.GetRecord(Key("Int"), fallback) == fallback; }},
        {Key("NotAPreset"), [&](const auto& s) { return s.GetRecord(Key("NotAPreset"), fallback) == fallback; }},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that the line found below comes from this read and not from an
        // earlier one of the same key.
        logs.clear();
        EXPECT_TRUE(c.readsDefault(*store)) << c.key;
        EXPECT_TRUE(Logged(c.key)) << "no log line names " << c.key;
    }
    // The right kind still reads the value.
    EXPECT_EQ(store->Get(Key("Int"), 0), 7);
    EXPECT_EQ(store->Get(Key("Long"), std::int64_t{0}), 5);
}

// The byte 0xff never occurs in UTF-8, and 0xc3 opens a two-byte character that is cut short here.
// One is tried as a value, the other as a key.
TEST_F(EncryptedFileStoreTest, TextThatIsNotUtf8IsRefusedAndTheOldValueKept)
{
    auto store = Open();
    store->Set(Key("Nickname"), "Aria");
    // The length is passed on its own, so the string holds exactly these two bytes.
    store->Set(Key("Nickname"), std::string("\xff\xfe", 2));
    store->Set(std::string("\xc3", 1), 1);
    EXPECT_TRUE(Logged("not valid UTF-8"));
    EXPECT_EQ(store->Get(Key("Nickname"), ""), "Aria");
    // The refused calls must not block the valid entry: "Aria" is still a change to write.
    EXPECT_EQ(store->Sync().status, SaveSyncStatus::Written);
}

// One way to spoil a save file. apply edits the bytes in place; name becomes part of the gtest
// test name, so it must be unique and made of letters and digits.
struct Damage {
    std::string name;
    std::function<void(std::string&)> apply;
};

// gtest calls this to print the parameter; without it, a failure would show the raw bytes of the
// struct.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

// The offset is worked out when the damage is applied, as the file size is not known before. XOR
// with 1 always changes the byte, whatever it held: version 2 becomes 3, for example.
std::function<void(std::string&)> FlipByteAt(std::function<std::size_t(const std::string&)> offset)
{
    return [offset](std::string& bytes) { bytes[offset(bytes)] ^= 0x01; };
}

// For fixed header positions: wraps the offset in a function that ignores the bytes.
std::function<void(std::string&)> FlipByteAt(std::size_t offset)
{
    return FlipByteAt([offset](const std::string&) { return offset; });
}

// The fixed offsets follow the header layout: version at 8, iteration count at 10, salt at 14,
// nonce at 30, key check at 42, length at 58. A flip at 10 turns the count 1000 into 1001, as the
// low byte comes first. Cutting the file to 20 bytes ends it inside the salt. If the layout
// changes, these offsets must move with it.
const std::vector<Damage> damages{
    {"MagicFlipped", FlipByteAt(0)},
    {"VersionFlipped", FlipByteAt(8)},
    {"IterationCountFlipped", FlipByteAt(10)},
    {"SaltFlipped", FlipByteAt(20)},
    {"NonceFlipped", FlipByteAt(35)},
    {"KeyCheckFlipped", FlipByteAt(45)},
    {"LengthFlipped", FlipByteAt(58)},
    {"CiphertextFlipped", FlipByteAt([](const std::string& b) { return b.size() / 2; })},
    {"TagFlipped", FlipByteAt([](const std::string& b) { return b.size() - 1; })},
    {"TruncatedToHalf", [](std::string& b) { b.resize(b.size() / 2); }},
    {"TruncatedInHeader", [](std::string& b) { b.resize(20); }},
    {"Empty", [](std::string& b) { b.clear(); }},
    {"TrailingBytes", [](std::string& b) { b += "extra"; }},
    {"NotASaveFile", [](std::string& b) { b = "{\"entries\":{}}"; }},
};

// Adds a Damage parameter to the fixture, so that each entry of damages runs as a test of its own
// in its own fixture.
class DamagedSaveFileTest : public EncryptedFileStoreTest, public ::testing::WithParamInterface<Damage> {};

// Whatever the damage, the outcome is the same: the open falls back to the backup, the damaged
// bytes are kept in another file, and play can go on.
TEST_P(DamagedSaveFileTest, IsKeptAsItIsAndTheBackupIsOpened)
{
    WriteTwoGenerations();
    // The spoiled bytes stay in this variable, since they are compared twice with the file that
    // was set aside.
    auto damaged = SaveStoreTestFolder::ReadBytes(SavePath());
    GetParam().apply(damaged);
    SaveStoreTestFolder::WriteBytes(SavePath(), damaged);

    auto store = Open();
    // A reference into the store, used again after the sync below, so the store must stay alive
    // until then.
    const auto& opened = store->OpenResult();
    ASSERT_EQ(opened.status, SaveOpenStatus::OpenedFromBackup) << opened.message;
    // The value 1 exists only in the backup; the damaged save held 2.
    EXPECT_EQ(store->Get(Key("BestStage"), 0), 1);
    ASSERT_TRUE(opened.setAside.has_value());
    EXPECT_EQ(SaveStoreTestFolder::ReadBytes(*opened.setAside), damaged);
    EXPECT_TRUE(Logged("cannot be used")) << opened.message;

    store->Set(Key("BestStage"), 3);
    ASSERT_EQ(store->Sync().status, SaveSyncStatus::Written);
    // The new write must not reuse or remove the file that was set aside.
    EXPECT_EQ(SaveStoreTestFolder::ReadBytes(*opened.setAside), damaged);

    auto reopened = Open();
    EXPECT_EQ(reopened->OpenResult().status, SaveOpenStatus::Opened);
    EXPECT_EQ(reopened->Get(Key("BestStage"), 0), 3);
}

INSTANTIATE_TEST_SUITE_P(EveryDamage, DamagedSaveFileTest, ::testing::ValuesIn(damages),
                         [](const auto& info) { return info.param.name; });

// With only one sync there is no backup to fall back on. The damaged file must stay in place until
// the caller accepts the loss through AcceptFreshStart.
TEST_F(EncryptedFileStoreTest, DamagedSaveWithoutBackupIsNotWrittenOverUntilAFreshStart)
{
    {
        auto store = Open();
        store->Set(Key("BestStage"), 40);
        ASSERT_EQ(store->Sync().status, SaveSyncStatus::Written);
    }
    auto damaged = SaveStoreTestFolder::ReadBytes(SavePath());
    damaged[damaged.size() / 2] ^= 0x40;
    SaveStoreTestFolder::WriteBytes(SavePath(), damaged);

    auto store = Open();
    EXPECT_EQ(store->OpenResult().status, SaveOpenStatus::Damaged) << store->OpenResult().message;
    // Nothing was taken from the damaged file, so the default 1 comes back and not the stored 40.
    EXPECT_EQ(store->Get(Key("BestStage"), 1), 1);
    store->Set(Key("BestStage"), 1);
    EXPECT_EQ(store->Sync().status, SaveSyncStatus::Refused);
    // Asked a second time because a refusal must not wear off after it has been reported once.
    EXPECT_EQ(store->Sync().status, SaveSyncStatus::Refused);
    EXPECT_EQ(SaveStoreTestFolder::ReadBytes(SavePath()), damaged);
    EXPECT_FALSE(std::filesystem::exists(BackupPath()));

    // Lifts the refusal. The value set before this call is kept and goes out with the next sync,
    // as the last line of the test shows.
    ASSERT_TRUE(store->AcceptFreshStart());
    EXPECT_EQ(store->Sync().status, SaveSyncStatus::Written);
    bool keptAside = false;
    // The name of the kept file is not known in advance, so the folder is searched for the
    // ".damaged-" mark and the bytes are compared.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            keptAside = SaveStoreTestFolder::ReadBytes(entry.path()) == damaged;
    EXPECT_TRUE(keptAside);
    EXPECT_EQ(Open()->Get(Key("BestStage"), 0), 1);
}

// An absent save next to a backup is not a new game: the status must not be NewFile, and the older
// value is read.
TEST_F(EncryptedFileStoreTest, MissingSaveOpensTheBackup)
{
    WriteTwoGenerations();
    std::filesystem::remove(SavePath());
    auto store = Open();
    EXPECT_EQ(store->OpenResult().status, SaveOpenStatus::OpenedFromBackup);
    EXPECT_EQ(store->Get(Key("BestStage"), 0), 1);
}

TEST_F(EncryptedFileStoreTest, DamagedSaveAndDamagedBackupAreBothKept)
{
    WriteTwoGenerations();
    std::string save = SaveStoreTestFolder::ReadBytes(SavePath());
    std::string backup = SaveStoreTestFolder::ReadBytes(BackupPath());
    // Spoils the last byte of the save and cuts three bytes off the backup, so neither generation
    // can be opened.
    save.back() ^= 1;
    backup.resize(backup.size() - 3);
    SaveStoreTestFolder::WriteBytes(SavePath(), save);
    SaveStoreTestFolder::WriteBytes(BackupPath(), backup);

    auto store = Open();
    EXPECT_EQ(store->OpenResult().status, SaveOpenStatus::Damaged);
    store->Set(Key("BestStage"), 1);
    EXPECT_EQ(store->Sync().status, SaveSyncStatus::Refused);
    // The refused sync must leave both files exactly as they were, in their own places.
    EXPECT_EQ(SaveStoreTestFolder::ReadBytes(SavePath()), save);
    EXPECT_EQ(SaveStoreTestFolder::ReadBytes(BackupPath()), backup);
}

// A write goes to a .tmp file first and is then renamed over the save. Stopping between the two
// steps must cost only the new value.
TEST_F(EncryptedFileStoreTest, InterruptedWriteLeavesThePreviousSaveReadable)
{
    {
        auto store = Open();
        store->Set(Key("BestStage"), 10);
        ASSERT_EQ(store->Sync().status, SaveSyncStatus::Written);
    }
    const auto before = SaveStoreTestFolder::ReadBytes(SavePath());
    {
        auto options = Options();
        // Called just before the rename; false makes the store give up there, as if the process
        // had ended at that point.
        options.beforeReplace = [] { return false; };
        auto store = Open(std::move(options));
        store->Set(Key("BestStage"), 11);
        EXPECT_EQ(store->Sync().status, SaveSyncStatus::Failed);
    }
    EXPECT_EQ(SaveStoreTestFolder::ReadBytes(SavePath()), before);
    // The finished temporary file is left behind, and the next open finds it.
    EXPECT_TRUE(std::filesystem::exists(SavePath().string() + ".tmp"));

    auto store = Open();
    EXPECT_EQ(store->OpenResult().status, SaveOpenStatus::Opened);
    // The open keeps to the last completed save: 10, not the 11 that waits in the temporary file.
    EXPECT_EQ(store->Get(Key("BestStage"), 0), 10);
    EXPECT_TRUE(Logged("interrupted write"));
}

TEST_F(EncryptedFileStoreTest, PartialTemporaryFileIsIgnored)
{
    {
        auto store = Open();
        store->Set(Key("BestStage"), 10);
        ASSERT_EQ(store->Sync().status, SaveSyncStatus::Written);
    }
    // Five bytes, so the file ends before the version field at offset 8, like a write cut off at
    // its very start.
    SaveStoreTestFolder::WriteBytes(SavePath().string() + ".tmp", "KVSTO");
    auto store = Open();
    EXPECT_EQ(store->OpenResult().status, SaveOpenStatus::Opened);
    EXPECT_EQ(store->Get(Key("BestStage"), 0), 10);
    store->Set(Key("BestStage"), 12);
    ASSERT_EQ(store->Sync().status, SaveSyncStatus::Written);
    // The next write reuses the temporary name, and its rename takes the file away.
    EXPECT_FALSE(std::filesystem::exists(SavePath().string() + ".tmp"));
    EXPECT_EQ(Open()->Get(Key("BestStage"), 0), 12);
}

// A wrong password must not look like damage: the data is intact, so nothing is set aside and
// writes are refused until the right password is used.
TEST_F(EncryptedFileStoreTest, WrongPasswordIsReportedAndNothingIsOverwritten)
{
    WriteTwoGenerations();
    const auto save = SaveStoreTestFolder::ReadBytes(SavePath());
    const auto backup = SaveStoreTestFolder::ReadBytes(BackupPath());
    {
        auto options = Options();
        options.password = otherPassword;
        auto store = Open(std::move(options));
        EXPECT_EQ(store->OpenResult().status, SaveOpenStatus::WrongPassword) << store->OpenResult().message;
        EXPECT_FALSE(store->HasKey(Key("BestStage")));
        store->Set(Key("BestStage"), 1);
        EXPECT_EQ(store->Sync().status, SaveSyncStatus::Refused);
    }
    EXPECT_EQ(SaveStoreTestFolder::ReadBytes(SavePath()), save);
    EXPECT_EQ(SaveStoreTestFolder::ReadBytes(BackupPath()), backup);
    // The default password again. Reading 2 shows that the newer generation came through the
    // failed attempt.
    auto store = Open();
    EXPECT_EQ(store->OpenResult().status, SaveOpenStatus::Opened);
    EXPECT_EQ(store->Get(Key("BestStage"), 0), 2);
}

// The salt, and with it the derived key, stays the same for the life of a store. Encrypting twice
// under one key needs a different nonce each time, so the nonce must change with every write.
TEST_F(EncryptedFileStoreTest, EveryWriteHasItsOwnNonceAndEveryStoreItsOwnSalt)
{
    // The 16 salt bytes start at offset 14 and end where the 12 nonce bytes begin, at 30.
    const auto salt = [](const std::string& file) { return file.substr(14, 16); };
    const auto nonce = [](const std::string& file) { return file.substr(30, 12); };
    auto store = Open();
    store->Set(Key("BestStage"), 1);
    ASSERT_EQ(store->Sync().status, SaveSyncStatus::Written);
    const auto first = SaveStoreTestFolder::ReadBytes(SavePath());
    store->Set(Key("BestStage"), 2);
    ASSERT_EQ(store->Sync().status, SaveSyncStatus::Written);
    const auto second = SaveStoreTestFolder::ReadBytes(SavePath());
    EXPECT_EQ(salt(first), salt(second));
    EXPECT_NE(nonce(first), nonce(second));
    // The previous save becomes the backup byte for byte; it is not encrypted again.
    EXPECT_EQ(SaveStoreTestFolder::ReadBytes(BackupPath()), first);

    // This store opens a file that already has a salt, yet must write with a new one of its own.
    auto next = Open();
    next->Set(Key("BestStage"), 1);
    ASSERT_EQ(next->Sync().status, SaveSyncStatus::Written);
    EXPECT_NE(salt(SaveStoreTestFolder::ReadBytes(SavePath())), salt(first));
}

// ---- Outside input: crafted and damaged files ---------------------------------------------------

// The whole file for a payload, sealed as the store seals it.
std::string Sealed(const std::string& payload, std::uint32_t iterations = 1000)
{
    std::string error;
    // A new cipher for each call. The count is a parameter, so a test can make a file with another
    // number of key derivation iterations.
    auto cipher = Platform::SaveFileCipher::Create(Platform::DEFAULT_SAVE_FILE_PASSWORD, iterations, error);
    EXPECT_TRUE(cipher) << error;
    auto file = cipher->Seal(payload, error);
    EXPECT_TRUE(file) << error;
    return file.value_or("");
}

// Sets the header's own check right again after a deliberate change, as a crafted file would.
void ResealHeader(std::string& file)
{
    // The check covers a fixed label followed by the first 62 header bytes, so call this after the
    // last edit to those bytes.
    std::string input = "save header check" + file.substr(0, 62);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    ASSERT_EQ(EVP_Digest(input.data(), input.size(), digest, &size, EVP_sha256(), nullptr), 1);
    // SHA-256 gives 32 bytes, but the header keeps only the first 16, at offsets 62 to 77.
    file.replace(62, 16, reinterpret_cast<const char*>(digest), 16);
}

// Gives arrays inside arrays, so NestedValue(2) is "[[]]". The innermost one is empty and counts
// as a level.
std::string NestedValue(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST_F(EncryptedFileStoreTest, FilesOfTheFirstFormatStillOpenAndAreRewrittenInTheCurrentOne)
{
    // A ready-made file in the older format takes the place of the save; it is sealed with the
    // password the default options use.
    SaveStoreTestFolder::WriteBytes(SavePath(), TestSupport::VersionOneSaveFile());
    auto store = Open();
    ASSERT_EQ(store->OpenResult().status, SaveOpenStatus::Opened) << store->OpenResult().message;
    EXPECT_EQ(store->Get(Key("BestStage"), 0), 57);
    EXPECT_EQ(store->Get(Key("Gold"), mpz_class(0)), mpz_class("123456789012345678901234567890"));
    EXPECT_EQ(store->Get("BackEndChartId_Product", ""), "chart-7");

    store->Set(Key("BestStage"), 58);
    ASSERT_EQ(store->Sync().status, SaveSyncStatus::Written);
    const auto rewritten = SaveStoreTestFolder::ReadBytes(SavePath());
    // Byte 8 holds the low part of the version. A change to a single value is enough to rewrite
    // the whole file as version 2.
    EXPECT_EQ(rewritten[8], 2) << "the format version";
    auto reopened = Open();
    EXPECT_EQ(reopened->Get(Key("BestStage"), 0), 58);
    // Gold was not set in this run, so it must have been carried over from the old file.
    EXPECT_EQ(reopened->Get(Key("Gold"), mpz_class(0)), mpz_class("123456789012345678901234567890"));
}

TEST_F(EncryptedFileStoreTest, AFirstFormatFileWithADamagedHeaderIsKeptAsideAndTheGameGoesOn)
{
    // Its key check fails, which such a file cannot tell from a wrong password: taken for one, it
    // would refuse every later write.
    const std::pair<const char*, std::size_t> fields[] = {{"iteration count", 10}, {"salt", 20}, {"key check", 45}};
    // Each pass flips one bit in a different field. The folder is emptied first, so a file set
    // aside in an earlier pass cannot satisfy the search below.
    for (const auto& [field, offset] : fields) {
        SCOPED_TRACE(field);
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        std::string file = TestSupport::VersionOneSaveFile();
        file[offset] ^= 0x01;
        SaveStoreTestFolder::WriteBytes(SavePath(), file);
        auto store = Open();
        EXPECT_EQ(store->OpenResult().status, SaveOpenStatus::Damaged) << store->OpenResult().message;
        ASSERT_TRUE(store->AcceptFreshStart());
        store->Set(Key("BestStage"), 3);
        EXPECT_EQ(store->Sync().status, SaveSyncStatus::Written);
        bool keptAside = false;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            keptAside |= entry.path().filename().string().find(".damaged-") != std::string::npos &&
                         SaveStoreTestFolder::ReadBytes(entry.path()) == file;
        EXPECT_TRUE(keptAside);
        EXPECT_EQ(Open()->Get(Key("BestStage"), 0), 3);
    }
}

TEST_F(EncryptedFileStoreTest, AFirstFormatFileBesideABackupOfAnotherPasswordIsAWrongPassword)
{
    // The backup's intact header shows the password is another one: both files are kept.
    {
        auto store = Open();
        store->Set(Key("BestStage"), 1);
        ASSERT_EQ(store->Sync().status, SaveSyncStatus::Written);
    }
    // Moves the current-format file, sealed with the default password, to the backup's place, so
    // that the older-format file can take the save's place.
    std::filesystem::rename(SavePath(), BackupPath());
    SaveStoreTestFolder::WriteBytes(SavePath(), TestSupport::VersionOneSaveFile());
    auto options = Options();
    options.password = otherPassword;
    auto store = Open(std::move(options));
    EXPECT_EQ(store->OpenResult().status, SaveOpenStatus::WrongPassword) << store->OpenResult().message;
    // Refused although no value was set: the state of the store decides before the question of
    // changes comes up.
    EXPECT_EQ(store->Sync().status, SaveSyncStatus::Refused);
    EXPECT_EQ(SaveStoreTestFolder::ReadBytes(SavePath()), TestSupport::VersionOneSaveFile());
}

TEST_F(EncryptedFileStoreTest, AFlippedBitInTheHeaderIsDamageNotAWrongPassword)
{
    // Without a backup: a wrong password keeps the file for good, damage lets the game go on.
    const std::pair<const char*, std::size_t> fields[] = {
        {"iteration count", 10}, {"salt", 20}, {"nonce", 35}, {"key check", 45}, {"length", 58}, {"header check", 70}};
    for (const auto& [field, offset] : fields) {
        logs.clear();
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        // The smallest payload used here, with no entries, is enough because only header bytes are
        // changed.
        std::string file = Sealed(R"({"entries":{}})");
        file[offset] ^= 0x01;
        SaveStoreTestFolder::WriteBytes(SavePath(), file);
        auto store = Open();
        EXPECT_EQ(store->OpenResult().status, SaveOpenStatus::Damaged) << field << ": " << store->OpenResult().message;
        EXPECT_TRUE(store->AcceptFreshStart()) << field;
        // Nothing was set, yet the sync writes: accepting a fresh start counts as a change by
        // itself.
        EXPECT_EQ(store->Sync().status, SaveSyncStatus::Written) << field;
    }
}

TEST_F(EncryptedFileStoreTest, AnIterationCountBeyondWhatTheGameWritesIsDamage)
{
    // A crafted count with a matching header check must not make the open take seconds.
    std::string file = Sealed(R"({"entries":{}})");
    const std::uint32_t count = 10'000'000;
    // Writes the count at offset 10 with the low byte first: 10,000,000 is 0x989680, so the bytes
    // are 80 96 98 00.
    for (int i = 0; i < 4; ++i) file[10 + i] = static_cast<char>((count >> (8 * i)) & 0xff);
    // Without this, the header check would fail first and the limit on the count would not be
    // tested.
    ResealHeader(file);
    SaveStoreTestFolder::WriteBytes(SavePath(), file);
    auto store = Open();
    EXPECT_EQ(store->OpenResult().status, SaveOpenStatus::Damaged) << store->OpenResult().message;
    // The status alone could come from some other damage; the count in the message shows which
    // check turned the file down.
    EXPECT_NE(store->OpenResult().message.find("10000000 key derivation iterations"), std::string::npos)
        << store->OpenResult().message;
}

TEST_F(EncryptedFileStoreTest, AValueNestedTooDeepMakesTheFileDamagedNotACrash)
{
    // 100,000 levels crashed the first Sync after the open, 1,000,000 the open itself.
    for (std::size_t depth : {std::size_t{62}, std::size_t{100'000}, std::size_t{1'000'000}}) {
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        // Three objects enclose the value: the root, "entries" and "deep". With 62 arrays that
        // makes 65 levels, one more than the 64 allowed.
        SaveStoreTestFolder::WriteBytes(
            SavePath(), Sealed(R"({"entries":{"deep":{"kind":"record","value":)" + NestedValue(depth) + "}}}"));
        auto store = Open();
        EXPECT_EQ(store->OpenResult().status, SaveOpenStatus::Damaged) << depth;
        EXPECT_NE(store->OpenResult().message.find("nests deeper than 64 levels"), std::string::npos)
            << store->OpenResult().message;
        // The refused file must not get in the way of a new game, so the store has to stay usable
        // after it.
        ASSERT_TRUE(store->AcceptFreshStart());
        store->Set(Key("BestStage"), 3);
        EXPECT_EQ(store->Sync().status, SaveSyncStatus::Written);
    }
    // The deepest value that may be stored still reads back.
    SaveStoreTestFolder::WriteBytes(SavePath(),
                                    Sealed(R"({"entries":{"deep":{"kind":"record","value":)" + NestedValue(61) + "}}}"));
    // 61 arrays and the 3 objects around them make exactly 64 levels, so the limit itself is still
    // allowed.
    EXPECT_EQ(Open()->OpenResult().status, SaveOpenStatus::Opened);
}

// The same limit seen from the writing side: a value may have 61 levels, as the file adds 3 around
// it. A deeper one is turned away by SetRecord, since once written it would make the whole file
// unreadable.
TEST_F(EncryptedFileStoreTest, AValueNestedTooDeepIsNotStored)
{
    auto store = Open();
    store->SetRecord(Key("Deep"), nlohmann::json::parse(NestedValue(61)));
    store->SetRecord(Key("TooDeep"), nlohmann::json::parse(NestedValue(62)));
    EXPECT_TRUE(store->HasKey(Key("Deep")));
    EXPECT_FALSE(store->HasKey(Key("TooDeep")));
    EXPECT_TRUE(Logged("nests deeper than 61 levels"));
    ASSERT_EQ(store->Sync().status, SaveSyncStatus::Written);
    EXPECT_EQ(Open()->OpenResult().status, SaveOpenStatus::Opened);
}

// Holds the save writer at the rename of each write until released, and counts the writes.
class WriterGate {
public:
    // The returned function points to this gate and runs on the store's writer, so the gate must
    // outlive the writes that use it. The tests declare it before the store.
    std::function<bool()> BeforeReplace()
    {
        return [this] {
            std::unique_lock lock(mutex_);
            ++arrivals_;
            changed_.notify_all();
            // The wait gives up the lock, which lets WaitForArrivals, Arrivals and Release run
            // meanwhile. The predicate covers a release that came first and wake-ups without
            // cause.
            changed_.wait(lock, [this] { return !held_; });
            return true;
        };
    }
    // Blocks until that many writes have reached the gate. If they already have, it returns at
    // once, so an arrival before the call is not missed.
    void WaitForArrivals(int count)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return arrivals_ >= count; });
    }
    // Opens the gate for good: held_ is never set again, so later writes pass without stopping but
    // are still counted. The lock ends before the notify, so a woken thread does not have to wait
    // for it.
    void Release()
    {
        {
            std::lock_guard lock(mutex_);
            held_ = false;
        }
        changed_.notify_all();
    }
    int Arrivals() const
    {
        std::lock_guard lock(mutex_);
        return arrivals_;
    }

private:
    mutable std::mutex mutex_;
    // Serves both directions, arrivals and the release, so both sides use notify_all; waking a
    // single thread could pick one whose condition is still false.
    std::condition_variable changed_;
    bool held_ = true;
    int arrivals_ = 0;
};

// Contents handed over while a write is under way: only the newest is written after it, and the
// generation it replaces is the one under way, so no older content lands after a newer one.
TEST_F(EncryptedFileStoreTest, TheNewestContentHandedOverIsWrittenAndNoOlderOneAfterIt)
{
    WriterGate gate;
    auto options = Options();
    options.beforeReplace = gate.BeforeReplace();
    auto store = Open(std::move(options));
    store->Set(Key("BestStage"), 1);
    EXPECT_EQ(store->SyncInBackground().status, SaveSyncStatus::Pending);
    // Makes sure the writer has taken content 1 before more is handed over. Otherwise 2 could
    // replace 1 while it still waited, and the count of writes would vary.
    gate.WaitForArrivals(1);
    for (int stage : {2, 3, 4}) {
        store->Set(Key("BestStage"), stage);
        EXPECT_EQ(store->SyncInBackground().status, SaveSyncStatus::Pending);
    }
    gate.Release();
    EXPECT_EQ(store->WaitForWrites().status, SaveSyncStatus::Written);
    EXPECT_EQ(gate.Arrivals(), 2) << "the waiting 2 and 3 were replaced by 4";
    // The last content handed over is the one on disk, so there is nothing left to write.
    EXPECT_EQ(store->SyncInBackground().status, SaveSyncStatus::Unchanged);

    EXPECT_EQ(Open()->Get(Key("BestStage"), 0), 4);
    auto backup = Options();
    // Opens the backup as if it were the save file, to read what it holds. It must be 1: the write
    // of 4 replaced the file with 1, and 2 and 3 were never written.
    backup.fileName = BackupPath().filename().string();
    EXPECT_EQ(Open(std::move(backup))->Get(Key("BestStage"), 0), 1);
}

// Whatever the game relies on next waits for a write still under way.
TEST_F(EncryptedFileStoreTest, SyncFlushAndTheStoresEndWaitForTheWriteUnderWay)
{
    // wait takes the pointer by reference, so that one case can destroy the store itself.
    struct Case {
        const char* name;
        std::function<void(std::unique_ptr<EncryptedFileStore>&)> wait;
    };
    const Case cases[] = {
        {"Sync", [](auto& store) { EXPECT_EQ(store->Sync().status, SaveSyncStatus::Unchanged); }},
        {"WaitForWrites", [](auto& store) { EXPECT_EQ(store->WaitForWrites().status, SaveSyncStatus::Written); }},
        {"FlushToDevice", [](auto& store) { EXPECT_TRUE(store->FlushToDevice()); }},
        {"the store's end", [](auto& store) { store.reset(); }},
    };
    // Grows from case to case because they share one folder: each value is a real change to write,
    // and one left by an earlier case cannot pass the final check.
    int stage = 0;
    for (const Case& c : cases) {
        WriterGate gate;
        auto options = Options();
        options.beforeReplace = gate.BeforeReplace();
        auto store = Open(std::move(options));
        store->Set(Key("BestStage"), ++stage);
        ASSERT_EQ(store->SyncInBackground().status, SaveSyncStatus::Pending);
        gate.WaitForArrivals(1);
        std::atomic<bool> released = false;
        // Opens the gate from another thread while the main one is blocked in the call under test.
        // The delay gives that call time to start while the write is still held.
        std::thread releaser([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            // Set before the gate opens, so a call that truly waited for the write must find it
            // true.
            released = true;
            gate.Release();
        });
        c.wait(store);
        EXPECT_TRUE(released) << c.name << " returned before the write ended";
        // The thread uses the gate and the flag, both local to this pass, so it must end before
        // they do.
        releaser.join();
        store.reset();
        EXPECT_EQ(Open()->Get(Key("BestStage"), 0), stage) << c.name;
    }
}

// What waits for the writes handed over so far runs, in order, once they have ended, on the thread
// that reports them, after their failures are reported; with nothing under way it runs at once.
TEST_F(EncryptedFileStoreTest, ActionsAfterWritesRunOnceThoseWritesHaveEnded)
{
    std::vector<std::string> seen;
    // Held through a pointer so that a later part of the test can put a new, closed gate in its
    // place.
    auto gate = std::make_unique<WriterGate>();
    std::atomic<bool> interrupt = false;
    auto options = Options();
    // The gate comes first, so an interrupted write still arrives and waits, and interrupt is read
    // only after the release.
    options.beforeReplace = [&] { return gate->BeforeReplace()() && !interrupt; };
    options.backgroundFailed = [&](const SaveSyncResult&) { seen.push_back("failure reported"); };
    auto store = Open(std::move(options));

    store->AfterWrites([&] { seen.push_back("nothing under way"); });
    EXPECT_EQ(seen, std::vector<std::string>{"nothing under way"});

    seen.clear();
    store->Set(Key("BestStage"), 1);
    ASSERT_EQ(store->SyncInBackground().status, SaveSyncStatus::Pending);
    // The action opens a second store on the same folder, so it records what has really reached
    // the disk at the moment it runs.
    store->AfterWrites([&] { seen.push_back("after 1: " + std::to_string(Open()->Get(Key("BestStage"), 0))); });
    gate->WaitForArrivals(1);
    store->Set(Key("BestStage"), 2);
    ASSERT_EQ(store->SyncInBackground().status, SaveSyncStatus::Pending);
    store->AfterWrites([&] { seen.push_back("after 2: " + std::to_string(Open()->Get(Key("BestStage"), 0))); });
    // Only reports what has ended and does not wait. The first write is still held at the gate, so
    // neither action may run.
    store->ReportFinishedWrites();
    EXPECT_TRUE(seen.empty()) << "the first write is still under way";
    gate->Release();
    EXPECT_EQ(store->WaitForWrites().status, SaveSyncStatus::Written);
    // The first action also reads 2: the actions run here, inside the wait, after both writes have
    // ended.
    EXPECT_EQ(seen, (std::vector<std::string>{"after 1: 2", "after 2: 2"}))
        << "both run once the writes handed over before them have ended, in the order given";

    seen.clear();
    // The old gate can be destroyed because WaitForWrites has returned and no write is using it.
    // The new one is released straight away, so that only the interrupt flag matters.
    gate = std::make_unique<WriterGate>();
    gate->Release();
    interrupt = true;
    store->Set(Key("BestStage"), 3);
    ASSERT_EQ(store->SyncInBackground().status, SaveSyncStatus::Pending);
    store->AfterWrites([&] { seen.push_back("after the failure"); });
    // Polls as a game loop would: the write ends at an unknown time on the writer, and its report
    // and the action run only inside this call.
    while (seen.empty()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        store->ReportFinishedWrites();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"failure reported", "after the failure"}));
}

// A write nobody waits for that fails is logged and reported on the main thread, not taken for a
// success: the next write makes the file again though nothing changed since.
TEST_F(EncryptedFileStoreTest, AFailedBackgroundWriteIsReportedAndWrittenAgain)
{
    std::atomic<bool> interrupt = true;
    // Filled by the backgroundFailed callback, which runs inside the store calls made by this test
    // and not on the writer, so it needs no lock.
    std::vector<SaveSyncResult> failures;
    auto options = Options();
    options.beforeReplace = [&] { return !interrupt; };
    options.backgroundFailed = [&](const SaveSyncResult& failure) { failures.push_back(failure); };
    auto store = Open(std::move(options));
    store->Set(Key("BestStage"), 5);
    ASSERT_EQ(store->SyncInBackground().status, SaveSyncStatus::Pending);
    EXPECT_TRUE(failures.empty()) << "reported where the game reads it, not on the writer thread";
    EXPECT_EQ(store->WaitForWrites().status, SaveSyncStatus::Failed);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].status, SaveSyncStatus::Failed);
    EXPECT_NE(failures[0].message.find("interrupted"), std::string::npos) << failures[0].message;
    EXPECT_TRUE(Logged("save file not written: the write was interrupted"));
    // This was the first write ever, so a failure before the rename leaves no save file at all.
    EXPECT_FALSE(std::filesystem::exists(SavePath()));

    // A waited write reports to its caller only.
    EXPECT_EQ(store->Sync().status, SaveSyncStatus::Failed);
    EXPECT_EQ(failures.size(), 1u);

    interrupt = false;
    // Pending without a new Set, for the same reason: the content with 5 is still not on disk.
    EXPECT_EQ(store->SyncInBackground().status, SaveSyncStatus::Pending);
    store->ReportFinishedWrites();
    // The result is Written whether or not the call above already reported the write, so the test
    // does not depend on how fast the writer is.
    EXPECT_EQ(store->WaitForWrites().status, SaveSyncStatus::Written);
    EXPECT_EQ(failures.size(), 1u);
    // Closes the store before the file is opened again, so the last line reads what a restart
    // would find.
    store.reset();
    EXPECT_EQ(Open()->Get(Key("BestStage"), 0), 5);
}

}  // namespace
