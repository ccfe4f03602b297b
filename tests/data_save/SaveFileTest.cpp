/*
 * Checks that changed values survive in the encrypted save file through a restart, a change of
 * account, misshapen records, damaged bytes and a write that is cut off. The usual path starts a
 * Device, signs in, changes values through the managers' setters and calls SyncData, then
 * restarts, signs in again and loads. Values live in the managers while a process runs, and in the
 * store under the account id plus a field name, so sign-in has to come before a setter whose value
 * should be saved.
 */
#include "SaveTestGame.h"

#include <fstream>

#include "game/data/SaveFilePassword.h"
#include "game/data/SaveKeyTable.h"
#include "support/VersionOneSaveFile.h"

namespace SaveTest {

namespace {

// Plays a little: every owner that exists changes its saved values through its own setters.
void ChangeEverything() {
    // A value equal to its default would read back right even if it had never been saved, so a
    // setter added here needs a value that a new account does not hold.
    auto& player = KelvaranPlayerManager::Instance();
    player.SetBestStage(57, true);
    player.SetLatestStage(55, true);
    player.SetLastFeverStage(40, true);
    player.SetBestBossOpened(1, true);
    player.SetTotalLogin(9, true);
    player.SetIsAbuser(1, true);
    // 3,000,000,000 is above the signed 32-bit limit of 2,147,483,647, so a 32-bit step anywhere
    // between setter and file would show as a wrong number after the restart.
    player.SetTotalPlayedSeconds(3'000'000'000);
    player.SetBestStageUpdatedStampInForce("24|3|2026-12-26T09:00:00.0000000Z", true);
    player.SetCharacterNameType(std::vector<int32_t>{24, 7, 0}, true);

    auto& shop = PurchaseManager::Instance();
    shop.SetInAppPurchaseScore(3'000'000'000, true);
    shop.SetAdRemovedStatus(1, true);
    shop.SetBoosterOnStatus(1, true);
    for (int32_t c = 0; c < 3; ++c) shop.SetProgressPassPurchasedList(c, std::vector<int32_t>(10, c + 1), true);
    shop.SetLastPurchasedTime("2026-12-25T01:02:03.0000000Z", true);
    shop.SetPurchasedDays(4, true);
    shop.SetPurchaseEventReceivedIndex(2, true);
    // The section number is the first count: section 0 gets {0, 1, 2} and section 1 gets {1, 1,
    // 2}, so lists stored under each other's keys would not compare equal.
    for (int32_t s = 0; s < PurchaseManager::kSectionCount; ++s)
        shop.SetShopPurchasedCountList(static_cast<PurchaseSectionType>(s), {s, 1, 2}, true);
    shop.SetSpecialAdLastTimes({"2026-12-24T00:00:00.0000000Z", "InvalidTime"}, true);
    KelvaranGemManager::Instance().SetGem(321, true);
    auto& offers = ConditionalProductManager::Instance();
    offers.SetConditionalProductParameter(6, true);
    offers.SetRotationalScenarioIndex(3, true);
    ConditionalProductInfo offer;
    offer.startTime = "2026-12-20T00:00:00.0000000Z";
    offer.status = 1;
    offer.sourceType = 2;
    offer.sourceStep = 30;
    offer.sceneNumber = 2;
    offer.purchaseParameter = 5;
    offers.SetConditionalProductInfoList({offer}, true);
    SummonManager::Instance().SetSummonCountList({0, 11, 35, 105, 1, 2, 3}, true);
    SummonManager::Instance().SetFreeSummonRemainedList({1, 0, 2, 3, 0, 0, 0}, true);
    AdManager::Instance().SetAdWatched(17, true);

    // The first number has 30 digits, far past 64 bits, and the second is negative, so the stored
    // form must keep both size and sign. The daily, weekly and repeatable lists have 2, 2 and 1
    // entries, matching the quest counts the fixture puts in CORE_CONFIG.
    DailyQuestManager::Instance().SetQuestList({mpz_class("123456789012345678901234567890"), mpz_class(-1)}, true);
    DailyQuestManager::Instance().SetQuestStartTime("2026-12-26T00:00:00.0000000Z", true);
    DailyQuestManager::Instance().SetBonusRewarded(3, true);
    WeeklyQuestManager::Instance().SetQuestList({mpz_class(5), mpz_class(6)}, true);
    WeeklyQuestManager::Instance().SetQuestResetTime("2026-12-27T15:00:00.0000000Z", true);
    WeeklyQuestManager::Instance().SetBonusRewarded(1, true);
    RepeatableQuestManager::Instance().SetQuestList({mpz_class(9)}, true);
    GuideQuestManager::Instance().SetGuideQuestProgress(14, true);
    GuideTutorialManager::Instance().SetBasicTutorialIdx(8, true);

    DungeonManager::Instance().SetDungeonLevels({3, 2, 1, 0, 0, 0, 0}, true);
    DungeonManager::Instance().SetDungeonRemainingCounts({1, 2, 3, 0, 0, 0, 0}, true);
    DungeonManager::Instance().SetDungeonAdRemainingCounts({2, 2, 1, 0, 0, 0, 0}, true);
    BattleManager::Instance().SetTargetBossRetryPercentage(40, true);
    BattleManager::Instance().SetIsRepeatRetryBoss(true, true);
    // Popups are looked up in the running scene and used without a null check, so Device::Start
    // has to add each popup this function touches.
    auto* offline = Engine::Runtime::Current().FindObjectOfType<OfflineRewardPopup>(true);
    offline->SetOfflineRewardedCnt(12, true);
    offline->SetCannotReceivedMin(33, 41);

    KelvaranRuneManager::Instance().SetRuneCount(3, 5, true);
    EquippedRuneInfo rune(4, 7, {{static_cast<ItemOptionType>(1), 12}});
    KelvaranRuneManager::Instance().EquipRune(0, rune, true);
    auto& soul = SoulWeaponManager::Instance();
    soul.SetSoulWeaponSummonCount(8, true);
    soul.SetSoulWeaponRerollCount(2, true);
    soul.SetSoulWeaponAdRerollCount(1, true);
    SoulWeapon weapon(3, 2, 5, 1, 2, 3, {{static_cast<ItemOptionType>(2), 4}}, true);
    soul.SetInventorySoulWeapons(std::vector<SoulWeapon>{weapon}, true);
    ServerManager::Instance().SetPrivacyPolicy(20250101, true);

    auto& holdings = KelvaranPropertyManager::Instance();
    holdings.SetMonetary(MonetaryType::Gold, mpz_class("123456789012345678901234567890"), true);
    // The key table puts both totals in the same row as the diamond balance, so they are set first
    // and an event for the balance finds them in place. The numbers agree: 900 earned less 300
    // used leaves 600.
    holdings.SetTotalEarnedDiamond(900);
    holdings.SetUsedDiamond(300);
    holdings.SetMonetary(MonetaryType::Diamond, mpz_class(600), true);
    holdings.SetTotalEarnedDarkCube(44);
    holdings.SetMonetary(MonetaryType::DarkCube, mpz_class(40), true);
    holdings.SetMonetary(MonetaryType::RunePowder, mpz_class(5), true);
    holdings.SetItem(ItemType::TraitPoint, 6, true);
    holdings.SetPropertyAmount(PropertyType::Weapon, 3, 11, true);
    holdings.SetPropertyLevel(PropertyType::Weapon, 3, 4, true, true);
    holdings.SetPropertyAmount(PropertyType::Hero, 80, 2, true);
    holdings.SetPropertyLevel(PropertyType::Hero, 80, 2, true, true);
    holdings.SetEquippedProperty(PropertyType::Weapon, 3, 0, false, true);

    auto& monthly = MonthlyPassManager::Instance();
    monthly.SetPassTickets(33, true);
    monthly.SetPassStartTime("2026-12-01T00:00:00.0000000Z", true);
    monthly.SetCurrentMonthlyPassIndex(2, true);
    monthly.SetPremiumRewarded(3, true);
    ProgressPassManager::Instance().SetFreeRewarded(1, std::vector<int32_t>(10, 1), true);
    RoutineEventManager::Instance().SetUserRoutineEventIdx(2, true);
    RoutineEventManager::Instance().SetDailyRewardedStatus(4, "2026-12-25T00:00:00.0000000Z", true);
    auto& scene = Engine::Runtime::Current();
    scene.FindObjectOfType<DailyRewardPopup>(true)->SetDailyRewardIndex(5, "2026-12-26T00:00:00.0000000Z", true);
    scene.FindObjectOfType<SupportEventPopup>(true)->SetRewardedStatus(2, "2026-12-24T00:00:00.0000000Z", true);
    scene.FindObjectOfType<MailPopupManager>(true)->SetAdRewardLastTime("2026-12-23T00:00:00.0000000Z", true);
    scene.FindObjectOfType<MailPopupManager>(true)->SetReleaseGiftStatus(std::vector<int32_t>{1, 1, 0, 0, 0, 0, 0},
                                                                         true);
    MailHistoryInfo mail;
    mail.mailInfo.titleCode = "MAIL_T";
    mail.mailInfo.messageCode = "MAIL_M";
    mail.mailInfo.reward = Reward(RewardType::Gem, mpz_class(30));
    mail.rewardedTime = "2026-12-22T00:00:00.0000000Z";
    scene.FindObjectOfType<MailPopupManager>(true)->SetMailHistoryListByList({mail}, true);
    scene.FindObjectOfType<CouponPopup>(true)->SetCouponHistoryListByList({{"WELCOME", {{"Gem", "100"}}}}, true);
    scene.FindObjectOfType<RatePopup>(true)->SetIsRatedUser(1, true);
    scene.FindObjectOfType<SpireLifeGuidePopup>(true)->SetGuidePassNormalRewarded(4, true);
    KelvaranGrowthManager::Instance().SetGrowthLevel(3, 17, true, true);
    auto* presets = scene.FindObjectOfType<PresetPopup>(true);
    auto preset = presets->presets.at(2);
    preset.presetName = "Boss";
    presets->SetPreset(2, preset, true);
}

// Reads values out of the running managers, not out of the file. Keys that are not loaded, or have
// no reader bound, are left out. Each value becomes text, so numbers, lists and strings can be
// compared in one map.
std::map<std::string, std::string> Snapshot(SaveAndLoadManager& save) {
    std::map<std::string, std::string> values;
    for (const auto& item : SaveKeyTable::Get().Items())
        if (const auto* reader = item.loaded ? save.Bindings().ReaderOf(item.field) : nullptr)
            values[item.field] = DescribeSaveValue((*reader)());
    return values;
}

}  // namespace

using SaveFileTest = SaveFixture;

TEST_F(SaveFileTest, ThePasswordIsADeviceSettingWithTheBuildsDefault) {
    // The fixture has just emptied the folder, so the first read finds no setting and falls back
    // to the default. The second read uses the same store object, so a new setting counts without
    // a reopen.
    Engine::SettingsStore settings(folder / "settings");
    EXPECT_EQ(SaveFilePassword::FromSettings(settings), Platform::DEFAULT_SAVE_FILE_PASSWORD);
    settings.SetString(SaveFilePassword::KEY, "install-own-secret");
    EXPECT_EQ(SaveFilePassword::FromSettings(settings), "install-own-secret");
}

TEST_F(SaveFileTest, EveryWiredKeyIsReadBackAfterARestart) {
    Device& phone = NewDevice("phone");
    phone.Start();
    phone.SignIn("player-1");
    phone.EnterBattle();
    const auto before = Snapshot(phone.Save());
    ChangeEverything();
    const auto played = Snapshot(phone.Save());
    // No frames run between the play and this sync. SyncData adds the session's seconds to
    // totalPlayedSeconds, and the exact 3,000,000,000 expected below leaves no room for even one.
    ASSERT_TRUE(phone.Save().SyncData().Ok());
    size_t changed = 0;
    // The floor of 90 guards the comparison after the restart: with few changes, untouched
    // defaults would match there and prove nothing about saving.
    for (const auto& [field, value] : played) changed += before.at(field) != value ? 1 : 0;
    EXPECT_GE(changed, 90u) << "the play above changes most wired keys";

    phone.Stop();
    phone.Start();
    EXPECT_EQ(phone.Save().OpenResult().status, Platform::SaveOpenStatus::Opened);
    phone.SignIn("player-1");
    // Called on its own instead of through EnterBattle, which also loads the backend tables; the
    // values could then come from the server and not from the file.
    phone.Save().LoadLocalData();
    const auto loaded = Snapshot(phone.Save());
    for (const auto& [field, value] : played) EXPECT_EQ(loaded.at(field), value) << field;
    // The loop compares texts made by the same formatter. These checks read the managers' own
    // values, so a formatter that hides a difference cannot hide a lost value.
    EXPECT_EQ(KelvaranPlayerManager::Instance().totalPlayedSeconds, 3'000'000'000);
    EXPECT_EQ(PurchaseManager::Instance().inAppPurchaseScore, 3'000'000'000);
    EXPECT_EQ(DailyQuestManager::Instance().questProgressList.at(0), mpz_class("123456789012345678901234567890"));
    EXPECT_EQ(ServerManager::Instance().privacyPolicyNum, 20250101);
    EXPECT_EQ(KelvaranPropertyManager::Instance().GetMonetary(MonetaryType::Gold),
              mpz_class("123456789012345678901234567890"));
    EXPECT_EQ(KelvaranPropertyManager::Instance().GetPropertyLevel(PropertyType::Weapon, 3), 4);
    EXPECT_EQ(KelvaranPropertyManager::Instance().GetPropertyLevel(PropertyType::Hero, 24), 1)
        << "the leader's default";
    EXPECT_EQ(Engine::Runtime::Current().FindObjectOfType<PresetPopup>(true)->presets.at(2).presetName, "Boss");
    EXPECT_EQ(MonthlyPassManager::Instance().passTickets, 33);
    EXPECT_EQ(KelvaranGrowthManager::Instance().GetGrowthLevel(3), 17);
}

TEST_F(SaveFileTest, LatestStageDefaultsToTheBestStageAndTwoAccountsKeepTheirOwnKeys) {
    Device& phone = NewDevice("phone");
    phone.Start();
    const std::string first = phone.SignIn("player-1");
    // Set straight in the store, past the player manager's setters, so no latest stage is written
    // along with it. On load the latest stage then takes the loaded best stage, 57, and not a
    // fixed default.
    phone.Save().Store().Set(first + "_BestStage", 57);
    phone.Save().SaveLocalBackEndChartId(BackEndChartType::Mail, "chart-7");
    phone.Save().LoadLocalData();
    EXPECT_EQ(KelvaranPlayerManager::Instance().bestStage, 57);
    EXPECT_EQ(KelvaranPlayerManager::Instance().latestStage, 57);
    ASSERT_TRUE(phone.Save().SyncData().Ok());

    phone.Stop();
    phone.Start();
    const std::string second = phone.SignIn("player-2");
    ASSERT_NE(first, second);
    phone.Save().LoadLocalData();
    EXPECT_EQ(KelvaranPlayerManager::Instance().bestStage, 1) << "a new account starts at its defaults";
    EXPECT_EQ(phone.Save().GetLocalBackEndChartId(BackEndChartType::Mail), "chart-7") << "chart ids are shared";
    EXPECT_EQ(phone.Save().Store().Get<int32_t>(first + "_BestStage", 0), 57);
}

// A preset whose stored record lost its shape (a short list, a hero that does not exist) reads as
// an empty preset with a log line naming its key, as a damaged backend text is refused; the others
// are read as stored.
TEST_F(SaveFileTest, ASavedPresetOfTheWrongShapeReadsAsAnEmptyOne) {
    Device& phone = NewDevice("phone");
    phone.Start();
    phone.SignIn("player-1");
    // Looked up anew on each call, because a restart destroys the popup and a pointer kept from
    // before Stop would dangle. The presets boss and far are copies and stay valid.
    auto presets = [] { return Engine::Runtime::Current().FindObjectOfType<PresetPopup>(true); };
    KelvaranPreset boss = presets()->presets.at(1);
    boss.presetName = "Boss";
    boss.presetValues[0] = {24, 0, 0};
    presets()->SetPreset(1, boss, true);
    presets()->SetPreset(2, KelvaranPreset("Short", {{5}}), true);
    KelvaranPreset far = boss;
    // Only the hero id differs from the good preset, so a refusal of this record can come from
    // nothing else.
    far.presetValues[0] = {200, 0, 0};
    presets()->SetPreset(3, far, true);
    ASSERT_TRUE(phone.Save().SyncData().Ok());

    phone.Stop();
    phone.Start();
    phone.SignIn("player-1");
    Engine::LogCapture log;
    phone.Save().LoadLocalData();
    EXPECT_EQ(presets()->presets.at(1), boss);
    EXPECT_EQ(presets()->presets.at(2), KelvaranPreset());
    EXPECT_EQ(presets()->presets.at(3), KelvaranPreset());
    EXPECT_TRUE(log.Contains("_Preset_2"));
    EXPECT_TRUE(log.Contains("_Preset_3"));
}

TEST_F(SaveFileTest, EventsBeforeSignInAreNotSaved) {
    Device& phone = NewDevice("phone");
    phone.Start();
    ASSERT_TRUE(phone.Server().myInDate.empty());
    // Without an account id there is no prefix to save under. These events are dropped, not
    // queued: after sign-in neither value appears under the account, and no bare _LastFeverStage
    // key is left behind.
    KelvaranPlayerManager::Instance().SetLastFeverStage(12, true);
    KelvaranGemManager::Instance().SetGem(50, true);
    for (size_t t = 0; t < kTableCount; ++t) EXPECT_FALSE(phone.Save().IsTableMarked(static_cast<TableType>(t)));
    const std::string account = phone.SignIn("player-1");
    EXPECT_FALSE(phone.Save().Store().HasKey(account + "_LastFeverStage"));
    EXPECT_FALSE(phone.Save().Store().HasKey("_LastFeverStage"));
    EXPECT_FALSE(phone.Save().Store().HasKey(account + "_Gem"));

    // 13 differs from the 12 set before sign-in, so the stored number can only come from this
    // call.
    KelvaranPlayerManager::Instance().SetLastFeverStage(13, true);
    EXPECT_EQ(phone.Save().Store().Get<int32_t>(account + "_LastFeverStage", 0), 13);
    EXPECT_TRUE(phone.Save().IsTableMarked(TableType::PlayerInfoIdle));
}

TEST_F(SaveFileTest, PlayedSecondsCountWholeSecondsHalvesToEven) {
    Device& phone = NewDevice("phone");
    phone.Start();
    phone.SignIn("player-1");
    auto& player = KelvaranPlayerManager::Instance();
    struct Case {
        int64_t frames;  // 60 a second
        int64_t added;
    };
    // 630 frames are 10.5 seconds and 690 are 11.5. Rounding halves up would add 11 and 12, and
    // cutting the fraction 10 and 11, while halves to even adds 10 and 12. It takes both cases to
    // tell the three rules apart.
    for (const Case& c : {Case{630, 10}, Case{690, 12}}) {
        // Frames run by the sign-in or by the case before must not count towards this case.
        phone.Save().ResetLastSessionTime();
        const int64_t start = player.totalPlayedSeconds;
        phone.Frames(c.frames);
        phone.Save().SyncData();
        EXPECT_EQ(player.totalPlayedSeconds - start, c.added) << c.frames << " frames";
    }
}

// Adds the steps for writing a save with a known older copy, changing bytes on disk and reading a
// stage back. The stage number that returns tells which copy was opened.
class DamagedSaveTest : public SaveFixture {
protected:
    // Two saves of best stage 20 then 30: the file holds 30 and its backup 20.
    std::string WriteTwoGenerations(Device& phone) {
        phone.Start();
        std::string account = phone.SignIn("player-1");
        KelvaranPlayerManager::Instance().SetBestStage(20, true);
        // EXPECT and not ASSERT, because googletest's ASSERT macros return without a value and do
        // not compile in a function that returns a string.
        EXPECT_TRUE(phone.Save().SyncData().Ok());
        KelvaranPlayerManager::Instance().SetBestStage(30, true);
        EXPECT_TRUE(phone.Save().SyncData().Ok());
        // The path is taken while the store still exists. Stop then ends the process, so it cannot
        // write the file while a test changes it.
        saveFile = phone.Save().Store().FilePath();
        phone.Stop();
        return account;
    }

    int32_t LoadedBestStage(Device& phone) {
        phone.SignIn("player-1");
        phone.Save().LoadLocalData();
        return KelvaranPlayerManager::Instance().bestStage;
    }

    // Rewrites a file with its bytes changed.
    static void Spoil(const std::filesystem::path& file, const std::function<void(std::string&)>& spoil) {
        // Binary mode keeps the bytes exact. The inner scope closes the reader before the file is
        // truncated, and the temporary writer closes at the end of its statement, so the new
        // content is written out when Spoil returns.
        std::string bytes;
        {
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        spoil(bytes);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }

    std::filesystem::path saveFile;
};

TEST_F(DamagedSaveTest, DamagedOrTamperedFileIsReportedAndTheBackupIsUsed) {
    struct Case {
        const char* name;
        std::function<void(std::string&)> spoil;
    };
    // The cut changes the file's length. The flip keeps the length and changes one bit 20 bytes
    // before the end, so it can be noticed only by checking the content.
    const std::vector<Case> cases = {
        {"cut short", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
        {"one byte changed", [](std::string& bytes) { bytes[bytes.size() - 20] ^= 0x01; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The device name is also its folder, so each case works on its own files. The first
        // letter picks it: "cut short" gives phone-cut, the other case phone-flip.
        Device& phone = NewDevice(std::string("phone-") + (c.name[0] == 'c' ? "cut" : "flip"));
        WriteTwoGenerations(phone);
        Spoil(saveFile, c.spoil);

        phone.Start();
        const auto& opened = phone.Save().OpenResult();
        EXPECT_EQ(opened.status, Platform::SaveOpenStatus::OpenedFromBackup) << opened.message;
        EXPECT_TRUE(opened.setAside.has_value()) << "the damaged file is kept aside";
        // 20 is the older generation, so just the newest sync is lost. The sync that follows shows
        // the device can save again after falling back.
        EXPECT_EQ(LoadedBestStage(phone), 20);
        EXPECT_TRUE(phone.Save().SyncData().Ok());
    }
}

TEST_F(DamagedSaveTest, BothCopiesDamagedAreKeptAsideAndTheServerCopyComesBack) {
    struct Case {
        const char* name;
        std::function<void(std::string&)> spoil;
    };
    // A flipped bit in the header's salt once read as a wrong password, which is never written over;
    // in a file of the first format, whose header has no check, so did its count or key check.
    const auto firstFormat = [](size_t offset) {
        // The device's own bytes are dropped for a whole first-format file, in which one bit is
        // then flipped. If that file were shorter than the offset, at() would throw instead of
        // writing past its end.
        return [offset](std::string& bytes) {
            bytes = TestSupport::VersionOneSaveFile();
            bytes.at(offset) ^= 0x01;
        };
    };
    const std::vector<Case> cases = {
        {"garbage", [](std::string& bytes) { bytes = "garbage"; }},
        {"salt", [](std::string& bytes) { bytes.at(20) ^= 0x01; }},
        {"first-format-count", firstFormat(10)},
        {"first-format-salt", firstFormat(20)},
        {"first-format-key-check", firstFormat(45)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Device& phone = NewDevice(std::string("phone-") + c.name);
        phone.Start();
        phone.SignIn("player-1");
        phone.EnterBattle();
        // Stage 29 is synced first so that an older generation exists to become the backup. Stage
        // 30 then goes to the server as well as to the local file.
        KelvaranPlayerManager::Instance().SetBestStage(29, true);
        ASSERT_TRUE(phone.Save().SyncData().Ok());
        KelvaranPlayerManager::Instance().SetBestStage(30, true);
        ASSERT_TRUE(phone.Upload());
        ASSERT_TRUE(phone.Save().SyncData().Ok());
        const auto file = phone.Save().Store().FilePath();
        const auto backup = phone.Save().Store().BackupPath();
        phone.Stop();
        // Both copies get the same damage, so no local generation is left to fall back to.
        for (const auto& path : {file, backup}) Spoil(path, c.spoil);

        phone.Start();
        EXPECT_EQ(phone.Save().OpenResult().status, Platform::SaveOpenStatus::Damaged)
            << phone.Save().OpenResult().message;
        size_t keptAside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(phone.Folder()))
            keptAside += entry.path().filename().string().find("damaged") != std::string::npos ? 1 : 0;
        EXPECT_EQ(keptAside, 2u);
        phone.SignIn("player-1");
        phone.EnterBattle();
        // With no readable local save the device has to ask for the server's data, and the
        // uploaded stage 30 returns while EnterBattle loads the tables.
        EXPECT_TRUE(phone.Server().isNeedDownload);
        EXPECT_EQ(KelvaranPlayerManager::Instance().bestStage, 30);
        EXPECT_TRUE(phone.Save().SyncData().Ok()) << "the device saves again";
    }
}

TEST_F(DamagedSaveTest, WriteInterruptedPartWayLeavesThePreviousSave) {
    Device& phone = NewDevice("phone");
    WriteTwoGenerations(phone);
    bool crash = true;
    // The hook returns false while crash is true, which makes the sync fail. It holds crash by
    // reference, so it sees later changes, and it must not be called once this test body has
    // ended.
    phone.Start([&] { return !crash; });
    phone.SignIn("player-1");
    phone.Save().LoadLocalData();
    KelvaranPlayerManager::Instance().SetBestStage(40, true);
    EXPECT_FALSE(phone.Save().SyncData().Ok());
    phone.Stop();

    crash = false;
    phone.Start();
    // The stage tells the outcomes apart: 40 would mean the interrupted write got through, and 20
    // that the backup was needed. Opened with 30 means the previous file was left whole.
    EXPECT_EQ(phone.Save().OpenResult().status, Platform::SaveOpenStatus::Opened);
    EXPECT_EQ(LoadedBestStage(phone), 30);
}

}  // namespace SaveTest
