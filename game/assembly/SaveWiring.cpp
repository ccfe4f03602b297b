/*
 * Connects the save system and the backend sync to the managers and popups that hold the player's
 * data. Each saved field or backend column is paired with small functions that read the value from
 * its owner or hand a loaded value back to it, and these look the owner up when they are called,
 * not when they are bound. Save file keys begin with an underscore and carry typed values or JSON
 * records; the backend columns bound here have no underscore and carry text, lists or a number.
 * BindOwners registers the data, while BindSaveHooks and BindServerHooks give the save and server
 * managers their ways to reach the user interface, the logger and other managers.
 */
#include "game/assembly/SaveWiring.h"

#include <optional>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "game/assembly/ScenePopupLookup.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/SaveKeyTable.h"
#include "game/data/BackendListText.h"
#include "game/gear/KelvaranRuneManager.h"
#include "game/heroes/CollectionPopup.h"
#include "game/heroes/KelvaranSkillDockManager.h"
#include "game/heroes/PresetPopup.h"
#include "game/holdings/GrowthPopup.h"
#include "game/holdings/KelvaranGrowthManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/data/KelvaranLogger.h"
#include "game/data/KelvaranVornService.h"
#include "game/live/CouponPopup.h"
#include "game/live/DailyRewardPopup.h"
#include "game/live/LaunchEventPopup.h"
#include "game/live/MailPopupManager.h"
#include "game/live/MonthlyPassManager.h"
#include "game/live/ProgressPassManager.h"
#include "game/live/RatePopup.h"
#include "game/live/RoutineEventManager.h"
#include "game/live/SpireLifeGuidePopup.h"
#include "game/live/SupportEventPopup.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/gear/SoulWeaponSelectionPopup.h"
#include "game/heroes/KelvaranSynergyManager.h"
#include "game/quests/DailyQuestManager.h"
#include "game/quests/GuideQuestManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/quests/RepeatableQuestManager.h"
#include "game/quests/WeeklyQuestManager.h"
#include "game/shop/AdManager.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/shop/KelvaranGemManager.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/ShopPopup.h"
#include "game/shop/SummonManager.h"
#include "game/stage/BattleManager.h"
#include "game/stage/DungeonManager.h"
#include "game/stage/OfflineRewardPopup.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/InfoPopup.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/NetworkCheckPopup.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {

// The owner in the running scene: a manager through its singleton, a popup by search (it may be
// hidden); none when the scene has no such popup.
template <class Owner>
Owner* OwnerOf() {
    // The branch is chosen at compile time from the owner's base class. The singleton branch takes
    // the address of a reference, so it yields no null; the null checks in the callers are there
    // for popups, whose search can find nothing.
    if constexpr (std::is_base_of_v<Wrenfold::Tools::WFSingleton<Owner>, Owner>) {
        return &Owner::Instance();
    } else {
        return FindScenePopup<Owner>();
    }
}

// A key written from an owner's value and loaded through one setter call.
template <class V, class Owner, class Get, class Set>
void Bind(SaveBindings& bindings, std::string_view field, Get get, Set set) {
    // Only the getter is captured, so the owner is looked up afresh at every read and no pointer
    // to a scene object is kept. With no owner the value is V{}: 0 for a number, an empty string
    // or an empty list. The cast to V fixes which alternative the variant holds, and the loader
    // must find that same one.
    bindings.BindRead(field, [get]() -> SaveValue {
        Owner* owner = OwnerOf<Owner>();
        return owner ? SaveValue(V(get(*owner))) : SaveValue(V{});
    });
    // The result says whether there was an owner to receive the value, not whether the setter
    // accepted it. The span must hold at least one value, and that value must hold a V, or
    // std::get throws std::bad_variant_access.
    bindings.BindLoad(field, [set](std::span<const SaveValue> values, bool isTrigger) {
        Owner* owner = OwnerOf<Owner>();
        // False leaves the value unapplied, which is how the caller learns that the popup is not
        // in the scene.
        if (!owner) return false;
        set(*owner, std::get<V>(values.front()), isTrigger);
        return true;
    });
}

// A column in its owner's own text form.
template <class Owner, class Get, class Set>
void BindText(SaveBindings& bindings, std::string_view column, Get get, Set set) {
    // A missing popup uploads empty text, which looks the same in the column as an owner whose own
    // text is empty.
    bindings.BindColumnUpload(column, [get]() -> Platform::BackendCell {
        Owner* owner = OwnerOf<Owner>();
        return owner ? Platform::BackendCell(std::string(get(*owner))) : Platform::BackendCell(std::string());
    });
    // Unlike Bind, this passes on the setter's own verdict, so text the owner cannot parse is
    // reported as false. The && keeps the setter from running without an owner.
    bindings.BindColumnDownload(column, [set](const SaveValue& value) {
        Owner* owner = OwnerOf<Owner>();
        return owner && set(*owner, std::get<std::string>(value));
    });
}

// Records kept whole in the save file, field by field.
nlohmann::json OptionsJson(const std::vector<ItemOption>& options) {
    // Starting from an explicit array makes an empty list come out as [] and not as null. Each
    // option becomes a pair of numbers, so one option of type 3 with value 120 gives [[3,120]].
    auto array = nlohmann::json::array();
    for (const auto& [type, value] : options) array.push_back({static_cast<int32_t>(type), value});
    return array;
}

// Reads the pairs in their stored order, position 0 as the type and position 1 as the value. A
// pair that is too short makes at() throw. The type number is cast without a range check, so the
// numbers behind ItemOptionType are part of the file format and must not be reassigned.
std::vector<ItemOption> OptionsFrom(const nlohmann::json& json) {
    std::vector<ItemOption> options;
    // A stored empty array runs the loop zero times and gives an empty list.
    for (const auto& pair : json)
        options.emplace_back(static_cast<ItemOptionType>(pair.at(0).get<int32_t>()), pair.at(1).get<int32_t>());
    return options;
}

// These names are the file format, and SoulWeaponFrom looks up the same ones. Renaming a name on
// one side only makes every stored weapon unreadable, which in turn refuses the whole list it is
// in.
nlohmann::json ToJson(const SoulWeapon& w) {
    return {{"rarity", w.rarity},
            {"idx", w.idx},
            {"tier", w.tier},
            {"level", w.level},
            {"powerGrade", w.powerGrade},
            {"elemGrade", w.elemGrade},
            {"classGrade", w.classGrade},
            {"itemOptions", OptionsJson(w.itemOptions)},
            {"isNew", w.isNew}};
}

// Every name is required: at() throws when one is missing, and the assignment throws when the type
// does not fit. A field added here as required would therefore refuse lists saved before it
// existed, while extra names in the JSON are ignored.
SoulWeapon SoulWeaponFrom(const nlohmann::json& j) {
    SoulWeapon w;
    w.rarity = j.at("rarity");
    w.idx = j.at("idx");
    w.tier = j.at("tier");
    w.level = j.at("level");
    w.powerGrade = j.at("powerGrade");
    w.elemGrade = j.at("elemGrade");
    w.classGrade = j.at("classGrade");
    w.itemOptions = OptionsFrom(j.at("itemOptions"));
    w.isNew = j.at("isNew");
    return w;
}

// Rune options use the same pair form as weapon options, so a change to OptionsJson alters both
// kinds of record.
nlohmann::json ToJson(const EquippedRuneInfo& r) {
    return {{"runeIdx", r.runeIdx}, {"runeLevel", r.runeLevel}, {"runeOptions", OptionsJson(r.runeOptions)}};
}

// The arguments follow the constructor's order of index, level and options; the first two are both
// read as plain JSON values, so swapping them would still compile.
EquippedRuneInfo RuneFrom(const nlohmann::json& j) {
    return EquippedRuneInfo(j.at("runeIdx"), j.at("runeLevel"), OptionsFrom(j.at("runeOptions")));
}

// All six values are written as they stand in the struct. OfferFrom needs each of them back, so a
// field has to be added or removed in both functions together.
nlohmann::json ToJson(const ConditionalProductInfo& c) {
    return {{"startTime", c.startTime},   {"status", c.status},           {"sourceType", c.sourceType},
            {"sourceStep", c.sourceStep}, {"sceneNumber", c.sceneNumber}, {"purchaseParameter", c.purchaseParameter}};
}

// Throws on the first missing or mistyped name, and RecordsFrom lets that exception end the whole
// list.
ConditionalProductInfo OfferFrom(const nlohmann::json& j) {
    ConditionalProductInfo c;
    c.startTime = j.at("startTime");
    c.status = j.at("status");
    c.sourceType = j.at("sourceType");
    c.sourceStep = j.at("sourceStep");
    c.sceneNumber = j.at("sceneNumber");
    c.purchaseParameter = j.at("purchaseParameter");
    return c;
}

// Used both for presets the popup holds and for the empty preset that stands in as the default.
nlohmann::json ToJson(const KelvaranPreset& p) {
    return {{"presetName", p.presetName}, {"presetValues", p.presetValues}};
}

// A stored preset of the wrong shape is logged and read as an empty one; its record stays in the
// file until the player saves into that preset.
KelvaranPreset PresetFrom(const nlohmann::json& j, std::string_view field) {
    // Stays unset when the conversion below throws, so that the return can tell a preset that was
    // read from one that was not.
    std::optional<KelvaranPreset> preset;
    try {
        // The two get calls run before Checked does, so a missing name or a wrong JSON type ends
        // in the catch block, while Checked deals with values that parsed but have the wrong
        // shape. The formatted text names the preset in its message.
        preset = KelvaranPreset::Checked(j.at("presetName").get<std::string>(),
                                         j.at("presetValues").get<std::vector<std::vector<int32_t>>>(),
                                         fmt::format("Saved preset {}", field));
    } catch (const nlohmann::json::exception& error) {
        // Only exceptions from the JSON library are caught. They cover a missing name and a value
        // of the wrong type; any other exception goes on to the caller.
        KelvaranTools::LogError(fmt::format("Saved preset {} does not read: {}", field, error.what()));
    }
    // An unreadable preset becomes an empty one instead of being dropped, so the presets after it
    // keep their positions.
    return preset.value_or(KelvaranPreset());
}

// The reward count is an arbitrary-precision integer, so it is written as decimal text: a JSON
// number could not hold every digit of a large one. The reward type is stored as its number, which
// ties the file to the values of RewardType.
nlohmann::json ToJson(const MailHistoryInfo& h) {
    const auto& m = h.mailInfo;
    return {{"mailInfo",
             {{"isAd", m.isAd},
              {"titleCode", m.titleCode},
              {"messageCode", m.messageCode},
              {"reward",
               {{"rewardType", static_cast<int32_t>(m.reward.rewardType)},
                {"rewardCount", m.reward.rewardCount.get_str()},
                {"extraInfo", m.reward.extraInfo}}},
              {"postType", m.postType}}},
            {"rewardedTime", h.rewardedTime}};
}

// Mirrors the nesting written by ToJson: the mail inside the record, and the reward inside the
// mail.
MailHistoryInfo MailHistoryFrom(const nlohmann::json& j) {
    MailHistoryInfo h;
    const auto& m = j.at("mailInfo");
    h.mailInfo.isAd = m.at("isAd");
    h.mailInfo.titleCode = m.at("titleCode");
    h.mailInfo.messageCode = m.at("messageCode");
    const auto& r = m.at("reward");
    h.mailInfo.reward.rewardType = static_cast<RewardType>(r.at("rewardType").get<int32_t>());
    // Text that is not a number makes mpz_class throw std::invalid_argument, which is not a JSON
    // exception; a handler meant to cover this reader has to catch it as well.
    h.mailInfo.reward.rewardCount = mpz_class(r.at("rewardCount").get<std::string>());
    h.mailInfo.reward.extraInfo = r.at("extraInfo");
    h.mailInfo.postType = m.at("postType");
    h.rewardedTime = j.at("rewardedTime");
    return h;
}

// A coupon history entry is a pair, so the members carry no names of their own: first is stored as
// the code and second as the rewards.
nlohmann::json ToJson(const CouponPopup::CouponHistory& c) { return {{"code", c.first}, {"rewards", c.second}}; }

// The braces fill the pair in the order code, then rewards, matching first and second in ToJson.
CouponPopup::CouponHistory CouponFrom(const nlohmann::json& j) {
    return {j.at("code").get<std::string>(), j.at("rewards").get<std::vector<CouponPopup::CouponReward>>()};
}

template <class Record>
SaveValue RecordList(const std::vector<Record>& records);

// The unqualified call picks a ToJson overload by record type. The overloads sit in this unnamed
// namespace and are found by ordinary lookup, so one for a new record type has to be declared
// above this template.
template <class Record>
SaveValue RecordList(const std::vector<Record>& records) {
    auto array = nlohmann::json::array();
    for (const auto& record : records) array.push_back(ToJson(record));
    // The wrapper type marks the value as records inside the variant, and RecordsFrom asks for
    // exactly that alternative.
    return SaveRecordJson{std::move(array)};
}

// All or nothing: a list with one unreadable record is refused (the caller logs it).
template <class Record, class From>
std::vector<Record> RecordsFrom(const SaveValue& value, From from) {
    // The vector is local, so when one record throws, those already read are discarded with it and
    // no partial list gets out. The stored order is kept.
    std::vector<Record> records;
    for (const auto& json : std::get<SaveRecordJson>(value).json) records.push_back(from(json));
    return records;
}

// A record-list key: the owner's vector in and out.
template <class Owner, class Record, class Get, class Set, class From>
void BindRecords(SaveBindings& bindings, std::string_view field, Get get, Set set, From from) {
    // Without an owner the read gives an empty array, even for a field whose bound default is a
    // list of empty slots.
    bindings.BindRead(field, [get]() -> SaveValue {
        Owner* owner = OwnerOf<Owner>();
        return owner ? RecordList(get(*owner)) : SaveValue(SaveRecordJson{nlohmann::json::array()});
    });
    // The records are decoded before the setter is entered. If one does not read, the exception
    // leaves from here and the owner still holds the list it had before.
    bindings.BindLoad(field, [set, from](std::span<const SaveValue> values, bool isTrigger) {
        Owner* owner = OwnerOf<Owner>();
        if (!owner) return false;
        set(*owner, RecordsFrom<Record>(values.front(), from), isTrigger);
        return true;
    });
}

// Binds the purchase, gem, offer, summon and ad state. In this and the functions below, the last
// lambda parameter is the trigger flag of the load, passed on to setters that take one.
void BindShop(SaveBindings& b) {
    using P = PurchaseManager;
    Bind<int64_t, P>(
        b, "_InAppPurchaseScore", [](P& o) { return o.inAppPurchaseScore; },
        [](P& o, int64_t v, bool t) { o.SetInAppPurchaseScore(v, t); });
    Bind<int32_t, P>(
        b, "_IsAdRemoved", [](P& o) { return o.isAdRemoved; },
        [](P& o, int32_t v, bool t) { o.SetAdRemovedStatus(v, t); });
    Bind<int32_t, P>(
        b, "_IsBoosterOn", [](P& o) { return o.isBoosterOn; },
        [](P& o, int32_t v, bool t) { o.SetBoosterOnStatus(v, t); });
    // The position in this list is the pass number used in the loop: 0 for login, 1 for stage, 2
    // for HLevel. It must match the order of progressPassPurchasedList.
    const std::array<std::string_view, 3> passFields = {
        "_ProgressPassLoginPurchasedList", "_ProgressPassStagePurchasedList", "_ProgressPassHLevelPurchasedList"};
    // The lambdas run long after the loop has ended, so the number is captured by value; a
    // reference would dangle.
    for (int32_t c = 0; c < 3; ++c)
        Bind<std::vector<int32_t>, P>(
            b, passFields[c], [c](P& o) { return o.progressPassPurchasedList.at(c); },
            [c](P& o, std::vector<int32_t> v, bool t) { o.SetProgressPassPurchasedList(c, std::move(v), t); });
    Bind<std::string, P>(
        b, "_LastPurchasedTime", [](P& o) { return o.lastPurchasedTime; },
        [](P& o, std::string v, bool t) { o.SetLastPurchasedTime(std::move(v), t); });
    Bind<int32_t, P>(
        b, "_PurchasedDays", [](P& o) { return o.purchasedDays; },
        [](P& o, int32_t v, bool t) { o.SetPurchasedDays(v, t); });
    Bind<int32_t, P>(
        b, "_PurchaseEventReceivedIndex", [](P& o) { return o.purchaseEventReceivedIndex; },
        [](P& o, int32_t v, bool t) { o.SetPurchaseEventReceivedIndex(v, t); });
    // One number serves three times: it picks the name in the key, the list in
    // shopPurchasedCountList and the PurchaseSectionType. The order of kPurchaseSectionNames must
    // therefore follow the enum.
    for (int32_t s = 0; s < P::kSectionCount; ++s)
        Bind<std::vector<int32_t>, P>(
            b, "_Purchased" + std::string(SaveKeyTable::kPurchaseSectionNames[s]),
            [s](P& o) { return o.shopPurchasedCountList.at(s); },
            [s](P& o, std::vector<int32_t> v, bool t) {
                o.SetShopPurchasedCountList(static_cast<PurchaseSectionType>(s), std::move(v), t);
            });
    Bind<std::vector<std::string>, P>(
        b, "_SpecialAdLastTimes", [](P& o) { return o.specialAdLastTimes; },
        [](P& o, std::vector<std::string> v, bool t) { o.SetSpecialAdLastTimes(std::move(v), t); });

    using G = KelvaranGemManager;
    Bind<int32_t, G>(
        b, "_Gem", [](G& o) { return o.gem; }, [](G& o, int32_t v, bool t) { o.SetGem(v, t); });
    // This score and the two totals after it get a read but no loader here, so these bindings
    // write them out without handing them back to the gem manager. Their diamond counterparts in
    // BindHoldings have both directions.
    b.BindRead("_GemAbusingScore", [] { return SaveValue(G::Instance().gemAbusingScore); });
    b.BindRead("_UsedGem", [] { return SaveValue(G::Instance().usedGem); });
    b.BindRead("_TotalEarnedGem", [] { return SaveValue(G::Instance().totalEarnedGem); });
    // Offered as a call on the bindings so that the save code can ask for a fresh score without
    // knowing the gem manager.
    b.reCalculateGemAbusingScore = [] { G::Instance().ReCalculateGemAbusingScore(); };

    using C = ConditionalProductManager;
    Bind<int32_t, C>(
        b, "_ConditionalProductParameter", [](C& o) { return o.conditionalProductParameter; },
        [](C& o, int32_t v, bool t) { o.SetConditionalProductParameter(v, t); });
    Bind<int32_t, C>(
        b, "_RotationalScenarioIndex", [](C& o) { return o.rotationalScenarioIndex; },
        [](C& o, int32_t v, bool t) { o.SetRotationalScenarioIndex(v, t); });
    // The offers exist in two forms: JSON records under this save key, and flattened text in the
    // backend column of the same name without the underscore. A new field has to be considered for
    // both.
    BindRecords<C, ConditionalProductInfo>(
        b, "_ConditionalProductInfoList", [](C& o) { return o.conditionalProductInfoList; },
        [](C& o, std::vector<ConditionalProductInfo> v, bool t) { o.SetConditionalProductInfoList(std::move(v), t); },
        OfferFrom);
    // The setter answers whether the text was taken, and BindText passes that on as the result of
    // the download.
    BindText<C>(
        b, "ConditionalProductInfoList", [](C& o) { return o.GetAllConditionalProductStatusFlattenedString(); },
        [](C& o, const std::string& text) { return o.SetConditionalProductInfoListByFlattenedString(text); });

    using S = SummonManager;
    Bind<std::vector<int32_t>, S>(
        b, "_SummonCountList", [](S& o) { return o.summonCountList; },
        [](S& o, std::vector<int32_t> v, bool t) { o.SetSummonCountList(std::move(v), t); });
    // The default comes from a static function, so it can be asked for without a summon manager,
    // and it has the shape the manager gives a new list. It is computed at each request.
    b.BindDefault("_SummonCountList", [] { return SaveValue(S::GetNewSummonCountList()); });
    Bind<std::vector<int32_t>, S>(
        b, "_FreeSummonRemainedList", [](S& o) { return o.freeSummonRemainedList; },
        [](S& o, std::vector<int32_t> v, bool t) { o.SetFreeSummonRemainedList(v, t); });
    // Kept apart from the summon counts because the manager has a separate starting list for the
    // free summons.
    b.BindDefault("_FreeSummonRemainedList", [] { return SaveValue(S::GetNewFreeSummonRemainedList()); });

    using A = AdManager;
    Bind<int32_t, A>(
        b, "_AdWatched", [](A& o) { return o.adWatched; }, [](A& o, int32_t v, bool t) { o.SetAdWatched(v, t); });
}

// Works for any owner with a questProgressList of big integers and a SetQuestList that takes the
// list and the trigger flag. A quest manager that names these differently needs a Bind call of its
// own.
template <class Q>
void BindQuestList(SaveBindings& b, std::string_view field) {
    Bind<std::vector<mpz_class>, Q>(
        b, field, [](Q& o) { return o.questProgressList; },
        [](Q& o, std::vector<mpz_class> v, bool t) { o.SetQuestList(v, t); });
}

// The three progress lists share one helper, while the times and bonus flags are bound one by one
// because the daily and weekly managers name them differently.
void BindQuests(SaveBindings& b) {
    BindQuestList<DailyQuestManager>(b, "_DailyQuestList");
    BindQuestList<WeeklyQuestManager>(b, "_WeeklyQuestList");
    BindQuestList<RepeatableQuestManager>(b, "_RepeatableQuestList");
    using D = DailyQuestManager;
    using W = WeeklyQuestManager;
    Bind<std::string, D>(
        b, "_DailyQuestStartTime", [](D& o) { return o.questStartTime; },
        [](D& o, std::string v, bool t) { o.SetQuestStartTime(std::move(v), t); });
    Bind<int32_t, D>(
        b, "_DailyQuestBonusRewarded", [](D& o) { return o.bonusRewarded; },
        [](D& o, int32_t v, bool t) { o.SetBonusRewarded(v, t); });
    // The weekly manager keeps a reset time where the daily one keeps a start time, so the two
    // keys are not interchangeable although both hold text.
    Bind<std::string, W>(
        b, "_WeeklyQuestResetTime", [](W& o) { return o.weeklyResetTime; },
        [](W& o, std::string v, bool t) { o.SetQuestResetTime(std::move(v), t); });
    Bind<int32_t, W>(
        b, "_WeeklyQuestBonusRewarded", [](W& o) { return o.bonusRewarded; },
        [](W& o, int32_t v, bool t) { o.SetBonusRewarded(v, t); });
    using GQ = GuideQuestManager;
    Bind<int32_t, GQ>(
        b, "_GuideQuestProgress", [](GQ& o) { return o.guideQuestProgress; },
        [](GQ& o, int32_t v, bool t) { o.SetGuideQuestProgress(v, t); });
    using GT = GuideTutorialManager;
    Bind<int32_t, GT>(
        b, "_BasicTutorialIdx", [](GT& o) { return o.currentBasicTutorialIdx; },
        [](GT& o, int32_t v, bool t) { o.SetBasicTutorialIdx(v, t); });
}

// Dungeon and battle state belongs to managers, but the offline reward state belongs to a popup,
// so its functions have to cope with a scene that lacks it.
void BindStage(SaveBindings& b) {
    using D = DungeonManager;
    Bind<std::vector<int32_t>, D>(
        b, "_DungeonLevels", [](D& o) { return o.dungeonLevels; },
        [](D& o, std::vector<int32_t> v, bool t) { o.SetDungeonLevels(std::move(v), t); });
    Bind<std::vector<int32_t>, D>(
        b, "_DungeonRemainingCounts", [](D& o) { return o.dungeonRemainingCounts; },
        [](D& o, std::vector<int32_t> v, bool t) { o.SetDungeonRemainingCounts(std::move(v), t); });
    Bind<std::vector<int32_t>, D>(
        b, "_DungeonAdRemainingCounts", [](D& o) { return o.dungeonAdRemainingCounts; },
        [](D& o, std::vector<int32_t> v, bool t) { o.SetDungeonAdRemainingCounts(std::move(v), t); });
    using B = BattleManager;
    Bind<int32_t, B>(
        b, "_TargetBossRetryPercentage", [](B& o) { return o.targetBossRetryPercentage; },
        [](B& o, int32_t v, bool t) { o.SetTargetBossRetryPercentage(v, t); });
    // The file holds a number where the manager holds a bool. True is written as 1, and only 1 is
    // read back as true, so a stored 0 or 2 both give false.
    Bind<int32_t, B>(
        b, "_IsRepeatRetryBoss", [](B& o) { return o.isRepeatRetryBoss ? 1 : 0; },
        [](B& o, int32_t v, bool t) { o.SetIsRepeatRetryBoss(v == 1, t); });

    using O = OfflineRewardPopup;
    Bind<int32_t, O>(
        b, "_OfflineRewardedCnt", [](O& o) { return o.offlineRewardedCnt; },
        [](O& o, int32_t v, bool t) { o.SetOfflineRewardedCnt(v, t); });
    // The minutes and the stage are read under two keys but loaded together, so the generic Bind
    // does not fit and each part is bound by hand.
    b.BindRead("_CannotReceivedMin", [] {
        O* owner = OwnerOf<O>();
        // Without the popup both parts read as 0.
        return SaveValue(owner ? owner->cannotReceivedMin : 0);
    });
    b.BindRead("_CannotReceivedStage", [] {
        O* owner = OwnerOf<O>();
        return SaveValue(owner ? owner->cannotReceivedStage : 0);
    });
    // The only loader for the pair is bound under the first key. It expects the minutes at v[0]
    // and the stage at v[1], so the bindings must pass both values in that order; a span with one
    // value would be read past its end. The trigger flag is ignored because the setter takes none.
    b.BindLoad("_CannotReceivedMin", [](std::span<const SaveValue> v, bool) {
        O* owner = OwnerOf<O>();
        if (!owner) return false;
        owner->SetCannotReceivedMin(std::get<int32_t>(v[0]), std::get<int32_t>(v[1]));
        return true;
    });
}

// The player manager is a singleton, so the hand-written functions here use Instance() directly
// and have no case for a missing owner.
void BindPlayer(SaveBindings& b) {
    using P = KelvaranPlayerManager;
    Bind<int32_t, P>(
        b, "_BestStage", [](P& o) { return o.bestStage; }, [](P& o, int32_t v, bool t) { o.SetBestStage(v, t); });
    // The backend value goes through SetBestStageInForce, while the saved key above goes through
    // SetBestStage. Keep the two routes apart when changing either. The result is true whenever
    // the call returns, since the setter's effect is not checked.
    b.BindColumnDownload("BestStage", [](const SaveValue& v) {
        P::Instance().SetBestStageInForce(std::get<int32_t>(v));
        return true;
    });
    Bind<int32_t, P>(
        b, "_BestBossOpened", [](P& o) { return o.bestBossOpened; },
        [](P& o, int32_t v, bool t) { o.SetBestBossOpened(v, t); });
    Bind<int32_t, P>(
        b, "_LatestStage", [](P& o) { return o.latestStage; }, [](P& o, int32_t v, bool t) { o.SetLatestStage(v, t); });
    Bind<int32_t, P>(
        b, "_LastFeverStage", [](P& o) { return o.lastFeverStage; },
        [](P& o, int32_t v, bool t) { o.SetLastFeverStage(v, t); });
    // The setter takes the value alone, so the trigger flag is dropped for this field.
    Bind<int64_t, P>(
        b, "_TotalPlayedSeconds", [](P& o) { return o.totalPlayedSeconds; },
        [](P& o, int64_t v, bool) { o.SetTotalPlayedSeconds(v); });
    // Returns the total read back from the manager after the increase, so the caller gets what is
    // really stored and need not add the seconds itself.
    b.increaseTotalPlayedSeconds = [](int64_t seconds) {
        auto& player = P::Instance();
        player.IncreaseTotalPlayedSeconds(seconds);
        return player.totalPlayedSeconds;
    };
    // The member is optional. While it is unset the read gives the starting characters, the same
    // list as the default below, so a save made before any load does not write an empty team.
    Bind<std::vector<int32_t>, P>(
        b, "_JoinedCharacters", [](P& o) { return o.joinedCharacterNameTypes.value_or(P::GetNewJoinedCharacters()); },
        [](P& o, std::vector<int32_t> v, bool t) { o.SetCharacterNameType(v, t); });
    b.BindDefault("_JoinedCharacters", [] { return SaveValue(P::GetNewJoinedCharacters()); });
    Bind<int32_t, P>(
        b, "_TotalLogin", [](P& o) { return o.totalLogin; }, [](P& o, int32_t v, bool t) { o.SetTotalLogin(v, t); });
    // The stamp is also set through an InForce setter, here for the save file as well.
    Bind<std::string, P>(
        b, "_BestStageUpdatedStamp", [](P& o) { return o.bestStageUpdatedStamp; },
        [](P& o, std::string v, bool t) { o.SetBestStageUpdatedStampInForce(v, t); });
    Bind<int32_t, P>(
        b, "_IsAbuser", [](P& o) { return o.isAbuser; }, [](P& o, int32_t v, bool t) { o.SetIsAbuser(v, t); });
}

// Runes, equipped weapons, the weapon inventory and the current weapon selections each travel as
// JSON records in the save file and as the owner's own text in a backend column.
void BindGear(SaveBindings& b) {
    using R = KelvaranRuneManager;
    Bind<std::vector<int32_t>, R>(
        b, "_RuneCounts", [](R& o) { return o.runeCounts; },
        [](R& o, std::vector<int32_t> v, bool t) { o.SetRuneCounts(std::move(v), t); });
    b.BindDefault("_RuneCounts", [] { return SaveValue(R::GetNewRuneCounts()); });
    BindRecords<R, EquippedRuneInfo>(
        b, "_EquippedRunes", [](R& o) { return o.equippedRuneInfos; },
        [](R& o, std::vector<EquippedRuneInfo> v, bool t) { o.SetEquippedRunes(std::move(v), t); }, RuneFrom);
    // The starting runes go through RecordList too, so that a default has the same variant
    // alternative as a stored value and loads by the same path.
    b.BindDefault("_EquippedRunes", [] { return RecordList(R::GetNewEquippedRunes()); });
    BindText<R>(
        b, "EquippedRunes", [](R& o) { return o.GetConvertedAllEquippedRuneString(); },
        [](R& o, const std::string& text) { return o.SetAllEquippedRuneInfoByString(text, true); });

    using W = SoulWeaponManager;
    Bind<int32_t, W>(
        b, "_SoulWeaponSummonCount", [](W& o) { return o.soulWeaponSummonCount; },
        [](W& o, int32_t v, bool t) { o.SetSoulWeaponSummonCount(v, t); });
    Bind<int32_t, W>(
        b, "_SoulWeaponRerollCount", [](W& o) { return o.soulWeaponRerollCount; },
        [](W& o, int32_t v, bool t) { o.SetSoulWeaponRerollCount(v, t); });
    Bind<int32_t, W>(
        b, "_SoulWeaponAdRerollCount", [](W& o) { return o.soulWeaponAdRerollCount; },
        [](W& o, int32_t v, bool t) { o.SetSoulWeaponAdRerollCount(v, t); });
    BindRecords<W, SoulWeapon>(
        b, "_EquippedSoulWeapons", [](W& o) { return o.equippedSoulWeapons; },
        [](W& o, std::vector<SoulWeapon> v, bool t) { o.SetEquippedSoulWeapons(std::move(v), t); }, SoulWeaponFrom);
    // The default is a list of empty weapons, one for each of the MAX_SOUL_WEAPON_EQUIPPED places,
    // and not an empty list. The inventory below has no default bound here.
    b.BindDefault("_EquippedSoulWeapons", [] {
        return RecordList(W::GetNewEmptySoulWeapons(Kelvaran::CORE_CONFIG::MAX_SOUL_WEAPON_EQUIPPED));
    });
    BindRecords<W, SoulWeapon>(
        b, "_InventorySoulWeapons", [](W& o) { return o.inventorySoulWeapons; },
        [](W& o, std::vector<SoulWeapon> v, bool t) { o.SetInventorySoulWeapons(std::move(v), t); }, SoulWeaponFrom);
    BindText<W>(
        b, "SoulWeaponsInventory", [](W& o) { return o.GetInventoryString(); },
        [](W& o, const std::string& text) {
            // The setter has one overload for a list of weapons and one for text. The explicit
            // view selects the text form, whose result tells whether the text was accepted.
            return o.SetInventorySoulWeapons(std::string_view(text), true);
        });
    BindText<W>(
        b, "SoulWeaponsEquipped", [](W& o) { return o.GetEquippedString(); },
        [](W& o, const std::string& text) {
            // Chooses the text overload in the same way as the inventory column.
            return o.SetEquippedSoulWeapons(std::string_view(text), true);
        });

    using S = SoulWeaponSelectionPopup;
    BindRecords<S, SoulWeapon>(
        b, "_CurrentSelectionsSoulWeapons", [](S& o) { return o.currentSoulWeaponSelections; },
        [](S& o, std::vector<SoulWeapon> v, bool t) { o.SetCurrentSelections(std::move(v), t); }, SoulWeaponFrom);
    // Built by the weapon manager's static function, so the default is available even when the
    // selection popup is not in the scene. It holds BASE_SOUL_WEAPON_SELECTION_COUNT empty
    // weapons.
    b.BindDefault("_CurrentSelectionsSoulWeapons", [] {
        return RecordList(
            SoulWeaponManager::GetNewEmptySoulWeapons(Kelvaran::CORE_CONFIG::BASE_SOUL_WEAPON_SELECTION_COUNT));
    });
    BindText<S>(
        b, "SoulWeaponSelections", [](S& o) { return o.GetCurrentSelectionsString(); },
        [](S& o, const std::string& text) {
            // As with the weapon manager's columns, the view picks the overload that parses text.
            return o.SetCurrentSelections(std::string_view(text), true);
        });
}

// A list column in the owner's whole-list form.
template <class Owner, class Get, class Set>
void BindListColumn(SaveBindings& bindings, std::string_view column, Get get, Set set) {
    // The list is turned into backend text only on the way up. A missing popup gives an empty
    // string.
    bindings.BindColumnUpload(column, [get]() -> Platform::BackendCell {
        Owner* owner = OwnerOf<Owner>();
        return Platform::BackendCell(owner ? BackendListText::ListToBackendListString(get(*owner)) : std::string());
    });
    // On the way down the value must already be a list of numbers, not text as in BindText;
    // otherwise std::get throws. True means the owner was there and the setter was called, as the
    // setter's own result is not looked at.
    bindings.BindColumnDownload(column, [set](const SaveValue& value) {
        Owner* owner = OwnerOf<Owner>();
        if (!owner) return false;
        set(*owner, std::get<std::vector<int32_t>>(value));
        return true;
    });
}

// A key pair (index, then time) loaded by one setter call.
template <class Owner, class GetIndex, class GetTime, class Set>
void BindPair(SaveBindings& b, std::string_view indexField, std::string_view timeField, GetIndex getIndex,
              GetTime getTime, Set set) {
    // The fallback index is -1 and not 0, because 0 could be taken for a real position in a reward
    // list.
    b.BindRead(indexField, [getIndex]() -> SaveValue {
        Owner* owner = OwnerOf<Owner>();
        return SaveValue(owner ? int32_t(getIndex(*owner)) : int32_t{-1});
    });
    // The fallback time is the word InvalidTime, so it does not read as an empty or real time.
    b.BindRead(timeField, [getTime]() -> SaveValue {
        Owner* owner = OwnerOf<Owner>();
        return SaveValue(owner ? std::string(getTime(*owner)) : std::string("InvalidTime"));
    });
    // The loader is bound under the index key alone and takes both values, index at v[0] and time
    // at v[1]. Setting them in one call keeps the owner from holding a new index beside an old
    // time. The time key gets no loader of its own, so the bindings must deliver the two together.
    b.BindLoad(indexField, [set](std::span<const SaveValue> v, bool isTrigger) {
        Owner* owner = OwnerOf<Owner>();
        if (!owner) return false;
        set(*owner, std::get<int32_t>(v[0]), std::get<std::string>(v[1]), isTrigger);
        return true;
    });
}

// Currencies and single items are saved under one key each, while the backend gets whole lists per
// kind. Both forms reach the same property manager, so a new kind of item has to be added to both.
void BindHoldings(SaveBindings& b) {
    using P = KelvaranPropertyManager;
    // The loop runs over the whole enum, so a new MonetaryType is bound without a change here as
    // long as MonetaryField knows a name for it. The type is captured by value for the later
    // calls.
    for (int32_t m = 0; m < Wrenfold::Tools::EnumCount<MonetaryType>(); ++m) {
        const auto type = static_cast<MonetaryType>(m);
        Bind<mpz_class, P>(
            b, SaveKeyTable::MonetaryField(type), [type](P& o) { return o.GetMonetary(type); },
            [type](P& o, mpz_class v, bool t) { o.SetMonetary(type, std::move(v), t); });
    }
    // This total and the three diamond values after it have setters without a trigger flag, so
    // loading them passes the value only.
    Bind<int64_t, P>(
        b, "_TotalEarnedDarkCube", [](P& o) { return o.totalEarnedDarkCube; },
        [](P& o, int64_t v, bool) { o.SetTotalEarnedDarkCube(v); });
    Bind<int64_t, P>(
        b, "_TotalEarnedDiamond", [](P& o) { return o.totalEarnedDiamond; },
        [](P& o, int64_t v, bool) { o.SetTotalEarnedDiamond(v); });
    Bind<int64_t, P>(
        b, "_UsedDiamond", [](P& o) { return o.usedDiamond; }, [](P& o, int64_t v, bool) { o.SetUsedDiamond(v); });
    Bind<int64_t, P>(
        b, "_DiamondAbusingScore", [](P& o) { return o.diamondAbusingScore; },
        [](P& o, int64_t v, bool) { o.SetDiamondAbusingScore(v); });
    // Lets the save code ask for a new diamond score, as the matching call in BindShop does for
    // gems.
    b.reCalculateDiamondAbusingScore = [] { P::Instance().ReCalculateDiamondAbusingScore(); };
    Bind<std::vector<int32_t>, P>(
        b, "_ItemList", [](P& o) { return o.itemList; },
        [](P& o, std::vector<int32_t> v, bool t) { o.SetItem(std::move(v), t); });
    // The position in kCollectibleCounts is cast to PropertyType, so the counts must stand in the
    // order of the enum.
    for (size_t k = 0; k < SaveKeyTable::kCollectibleCounts.size(); ++k) {
        const auto kind = static_cast<PropertyType>(k);
        // Items are numbered from 1 and the count itself is included. A count of 3 binds items 1,
        // 2 and 3, each with an amount key and a level key, so six keys in all.
        for (int32_t idx = 1; idx <= SaveKeyTable::kCollectibleCounts[k]; ++idx) {
            Bind<int32_t, P>(
                b, SaveKeyTable::AmountField(kind, idx), [kind, idx](P& o) { return o.GetPropertyAmount(kind, idx); },
                [kind, idx](P& o, int32_t v, bool t) { o.SetPropertyAmount(kind, idx, v, t); });
            Bind<int32_t, P>(
                b, SaveKeyTable::LevelField(kind, idx), [kind, idx](P& o) { return o.GetPropertyLevel(kind, idx); },
                [kind, idx](P& o, int32_t v, bool t) { o.SetPropertyLevel(kind, idx, v, true, t); });
        }
    }
    // Weapon and armor load through one setter that is told the kind, yet each is read from its
    // own member; a copied line must change both the kind and the member.
    Bind<int32_t, P>(
        b, "_EquippedWeapon", [](P& o) { return o.equippedWeapon; },
        [](P& o, int32_t v, bool t) { o.SetEquippedProperty(PropertyType::Weapon, v, 0, false, t); });
    Bind<int32_t, P>(
        b, "_EquippedArmor", [](P& o) { return o.equippedArmor; },
        [](P& o, int32_t v, bool t) { o.SetEquippedProperty(PropertyType::Armor, v, 0, false, t); });
    Bind<std::vector<int32_t>, P>(
        b, "_EquippedRelics", [](P& o) { return o.equippedRelics; },
        [](P& o, std::vector<int32_t> v, bool t) { o.SetEquippedRelics(v, t); });
    // The starting relics come from the manager, which decides the length of the list; the wings
    // below follow the same pattern.
    b.BindDefault("_EquippedRelics", [] { return SaveValue(P::GetNewEquippedRelics()); });
    Bind<std::vector<int32_t>, P>(
        b, "_EquippedWings", [](P& o) { return o.equippedWings; },
        [](P& o, std::vector<int32_t> v, bool t) { o.SetEquippedWings(v, t); });
    b.BindDefault("_EquippedWings", [] { return SaveValue(P::GetNewEquippedWings()); });

    // The order is that of PropertyType, because the loop casts the position to the enum.
    // Inserting a name in the middle would send every later column to the wrong kind.
    const std::array<std::string_view, 7> levelColumns = {"SkillBasicLevel", "SkillActiveLevel", "ItemWeaponLevel",
                                                          "ItemArmorLevel",  "RelicLevel",       "WingLevel",
                                                          "HeroLevel"};
    // One entry shorter than the level columns: heroes have a level column but no amount column.
    // Otherwise the positions agree, so position 2 is ItemWeaponLevel above and ItemWeapon here.
    const std::array<std::string_view, 6> amountColumns = {"SkillBasic", "SkillActive", "ItemWeapon",
                                                           "ItemArmor",  "Relic",       "Wing"};
    for (size_t k = 0; k < levelColumns.size(); ++k) {
        const auto kind = static_cast<PropertyType>(k);
        BindListColumn<P>(
            b, levelColumns[k], [kind](P& o) { return o.GetPropertyLevelList(kind); },
            [kind](P& o, const std::vector<int32_t>& v) { o.SetPropertyLevel(kind, v, true); });
        // Stops at position 5. At position 6, the heroes, only the level column is bound, and
        // reading amountColumns[6] would run past the array.
        if (k < amountColumns.size())
            BindListColumn<P>(
                b, amountColumns[k], [k](P& o) { return o.propertyList.at(k); },
                [kind](P& o, const std::vector<int32_t>& v) { o.SetPropertyAmount(kind, v, true); });
    }
}

// Growth levels follow the split used for items: one save key per growth and one backend column
// for the whole list.
void BindGrowth(SaveBindings& b) {
    using G = KelvaranGrowthManager;
    // Growths are numbered from 1 up to and including kGrowthCount, and the number is captured by
    // value since the lambdas outlive the loop.
    for (int32_t g = 1; g <= SaveKeyTable::kGrowthCount; ++g)
        Bind<int32_t, G>(b, SaveKeyTable::GrowthField(g), [g](G& o) { return o.GetGrowthLevel(g); },
                         [g](G& o, int32_t v, bool t) { o.SetGrowthLevel(g, v, true, t); });
    // Passing a list selects the setter's whole-list form; the keys above use the form that takes
    // a number and a level.
    BindListColumn<G>(b, "GrowthLevel", [](G& o) { return o.growthLevelList; },
                      [](G& o, const std::vector<int32_t>& v) { o.SetGrowthLevel(v, true); });

    using GP = GrowthPopup;
    Bind<std::vector<int32_t>, GP>(b, "_TraitLevels", [](GP& o) { return o.traitLevels; },
                                   [](GP& o, std::vector<int32_t> v, bool t) { o.SetTraitLevel(std::move(v), t); });
    // Gives one zero for each trait entry, so 12 entries give twelve zeros. The entries are
    // counted when the default is asked for, so the asset manager must have them by then, not when
    // the bindings are made.
    b.BindDefault("_TraitLevels", [] {
        return SaveValue(std::vector<int32_t>(KelvaranAssetManager::Instance().traitEntryInfos().size(), 0));
    });
    Bind<std::vector<int32_t>, GP>(b, "_AutoGrowthStatusList", [](GP& o) { return o.autoUpgradeStatusList; },
                                   [](GP& o, std::vector<int32_t> v, bool t) {
                                       // The value list is moved into the popup, so nothing may
                                       // use it after this call.
                                       o.SetAutoUpgradeStatusList(std::move(v), t);
                                   });
    // This default is asked of the popup object itself and so depends on the scene; without the
    // popup it is an empty list. The trait default above does not need the popup.
    b.BindDefault("_AutoGrowthStatusList", [] {
        GP* popup = OwnerOf<GP>();
        return SaveValue(popup ? popup->GetNewAutoUpgradeStatusList() : std::vector<int32_t>{});
    });
}

// Binds passes, timed rewards, mail, coupons and rating state. Several of the owners are popups,
// for which loading reports false while they are absent from the scene.
void BindLive(SaveBindings& b) {
    using M = MonthlyPassManager;
    Bind<std::vector<mpz_class>, M>(
        b, "_MonthlyPassQuestList", [](M& o) { return o.passQuestStatusList; },
        [](M& o, std::vector<mpz_class> v, bool t) { o.SetPassQuestStatus(std::move(v), t); });
    Bind<int32_t, M>(
        b, "_MonthlyPassPremiumRewarded", [](M& o) { return o.premiumRewarded; },
        [](M& o, int32_t v, bool t) { o.SetPremiumRewarded(v, t); });
    Bind<int32_t, M>(
        b, "_MonthlyPassNormalRewarded", [](M& o) { return o.normalRewarded; },
        [](M& o, int32_t v, bool t) { o.SetNormalRewarded(v, t); });
    Bind<int32_t, M>(
        b, "_MonthlyPassBonusRewarded", [](M& o) { return o.bonusRewarded; },
        [](M& o, int32_t v, bool t) { o.SetBonusRewarded(v, t); });
    Bind<int32_t, M>(
        b, "_MonthlyPassIsPurchased", [](M& o) { return o.premiumPassIsPurchased; },
        [](M& o, int32_t v, bool t) { o.SetMonthlyPassIsPurchased(v, t); });
    Bind<int32_t, M>(
        b, "_MonthlyPassCurrentIdx", [](M& o) { return o.currentMonthlyPassIdx; },
        [](M& o, int32_t v, bool t) { o.SetCurrentMonthlyPassIndex(v, t); });
    Bind<int32_t, M>(
        b, "_MonthlyPassTickets", [](M& o) { return o.passTickets; },
        [](M& o, int32_t v, bool t) { o.SetPassTickets(v, t); });
    Bind<std::string, M>(
        b, "_MonthlyPassStartTime", [](M& o) { return o.passStartTime; },
        [](M& o, std::string v, bool t) { o.SetPassStartTime(std::move(v), t); });

    using PP = ProgressPassManager;
    // The position is the category number in both reward lists, and the names build the keys:
    // category 1 gives _ProgressFreeStageRewarded and _ProgressPassStageRewarded. Whether a pass
    // was bought is kept by the purchase manager under keys bound in BindShop with the same order.
    const std::array<std::string_view, 3> parts = {"Login", "Stage", "HLevel"};
    for (int32_t c = 0; c < 3; ++c) {
        Bind<std::vector<int32_t>, PP>(
            b, "_ProgressFree" + std::string(parts[c]) + "Rewarded",
            [c](PP& o) { return o.progressFreeRewardedList.at(c); },
            [c](PP& o, std::vector<int32_t> v, bool t) { o.SetFreeRewarded(c, std::move(v), t); });
        Bind<std::vector<int32_t>, PP>(
            b, "_ProgressPass" + std::string(parts[c]) + "Rewarded",
            [c](PP& o) { return o.progressPassRewardedList.at(c); },
            [c](PP& o, std::vector<int32_t> v, bool t) { o.SetPassRewarded(c, std::move(v), t); });
    }

    using DR = DailyRewardPopup;
    // The first key names the pair's loader, so the index key has to come before the time key in
    // this call.
    BindPair<DR>(
        b, "_DailyRewardIndex", "_DailyRewardLastTime", [](DR& o) { return o.dailyRewardIndex; },
        [](DR& o) { return o.dailyRewardLastTime; },
        [](DR& o, int32_t i, std::string time, bool t) { o.SetDailyRewardIndex(i, std::move(time), t); });
    using SE = SupportEventPopup;
    BindPair<SE>(
        b, "_SupportEventRewarded", "_SupportEventLastTime", [](SE& o) { return o.rewardedIndex; },
        [](SE& o) { return o.rewardedLastTime; },
        [](SE& o, int32_t i, std::string time, bool t) { o.SetRewardedStatus(i, std::move(time), t); });
    using LE = LaunchEventPopup;
    BindPair<LE>(
        b, "_LaunchEventRewarded", "_LaunchEventLastTime", [](LE& o) { return o.rewardedIndex; },
        [](LE& o) { return o.rewardedLastTime; },
        [](LE& o, int32_t i, std::string time, bool t) { o.SetRewardedStatus(i, std::move(time), t); });
    using RE = RoutineEventManager;
    // Shares the index and time form of the event popups, though this owner calls its index
    // dailyRewardReceivedIdx and has a differently named setter.
    BindPair<RE>(
        b, "_RoutineEventRewarded", "_RoutineEventLastTime", [](RE& o) { return o.dailyRewardReceivedIdx; },
        [](RE& o) { return o.dailyRewardReceivedLastTime; },
        [](RE& o, int32_t i, std::string time, bool t) { o.SetDailyRewardedStatus(i, std::move(time), t); });
    Bind<int32_t, RE>(
        b, "_UserRoutineEventIdx", [](RE& o) { return o.userRoutineEventIdx; },
        [](RE& o, int32_t v, bool t) { o.SetUserRoutineEventIdx(v, t); });

    using MP = MailPopupManager;
    Bind<std::string, MP>(
        b, "_MailAdRewardLastTime", [](MP& o) { return o.adRewardLastTime; },
        [](MP& o, std::string v, bool t) { o.SetAdRewardLastTime(std::move(v), t); });
    Bind<std::vector<int32_t>, MP>(
        b, "_ReleaseGiftStatus", [](MP& o) { return o.releaseGiftStatus; },
        [](MP& o, std::vector<int32_t> v, bool t) { o.SetReleaseGiftStatus(std::move(v), t); });
    // The save file loads the history as a list through SetMailHistoryListByList; the backend
    // column below loads text through SetMailHistoryList. The similar names take different inputs.
    BindRecords<MP, MailHistoryInfo>(
        b, "_MailHistory", [](MP& o) { return o.mailHistoryList; },
        [](MP& o, std::vector<MailHistoryInfo> v, bool t) { o.SetMailHistoryListByList(std::move(v), t); },
        MailHistoryFrom);
    // The column carries the merged form of the history, so its text need not match the JSON
    // records one for one.
    BindText<MP>(
        b, "MailHistory", [](MP& o) { return o.GetMergedMailHistoryListString(); },
        [](MP& o, const std::string& text) { return o.SetMailHistoryList(text); });

    using CP = CouponPopup;
    // Each entry stores the code with its rewards, and one unreadable entry refuses the whole
    // list, leaving the popup's history as it was.
    BindRecords<CP, CouponPopup::CouponHistory>(
        b, "_CouponHistory", [](CP& o) { return o.couponHistoryList; },
        [](CP& o, std::vector<CouponPopup::CouponHistory> v, bool t) { o.SetCouponHistoryListByList(std::move(v), t); },
        CouponFrom);
    // The text setter takes no trigger flag, and its result becomes the answer of the download.
    BindText<CP>(
        b, "CouponHistory", [](CP& o) { return o.GetFlattenedCouponHistoryString(); },
        [](CP& o, const std::string& text) { return o.SetCouponHistoryList(text); });

    using RP = RatePopup;
    Bind<int32_t, RP>(
        b, "_IsRatedUser", [](RP& o) { return o.isRatedUser; },
        [](RP& o, int32_t v, bool t) { o.SetIsRatedUser(v, t); });
    Bind<std::vector<int32_t>, RP>(
        b, "_RatedStatusBySource", [](RP& o) { return o.ratedStatusBySource; },
        [](RP& o, std::vector<int32_t> v, bool t) { o.SetRatedStatusBySource(std::move(v), t); });

    using SG = SpireLifeGuidePopup;
    Bind<int32_t, SG>(
        b, "_GuidePassPurchased", [](SG& o) { return o.guidePassPurchased; },
        [](SG& o, int32_t v, bool t) { o.SetGuidePassPurchased(v, t); });
    Bind<int32_t, SG>(
        b, "_GuidePassNormalRewarded", [](SG& o) { return o.guidePassNormalRewarded; },
        [](SG& o, int32_t v, bool t) { o.SetGuidePassNormalRewarded(v, t); });
    Bind<int32_t, SG>(
        b, "_GuidePassPremiumRewarded", [](SG& o) { return o.guidePassPremiumRewarded; },
        [](SG& o, int32_t v, bool t) { o.SetGuidePassPremiumRewarded(v, t); });
}

// Presets, collections and skill docks are lists of lists. Presets need functions written by hand
// because several keys are loaded by one call.
void BindHeroes(SaveBindings& b) {
    using PR = PresetPopup;
    // Each preset has a read and a default under its own key, but there is a single loader for all
    // of them, bound after the loop.
    for (int32_t p = 0; p < SaveKeyTable::kPresetCount; ++p) {
        b.BindRead(SaveKeyTable::PresetField(p), [p]() -> SaveValue {
            PR* owner = OwnerOf<PR>();
            // Covers both a missing popup and one that holds fewer presets than there are keys.
            // With two presets held, key 2 is written as an empty preset instead of reading past
            // the end of the list.
            if (!owner || p >= static_cast<int32_t>(owner->presets.size()))
                return SaveRecordJson{ToJson(KelvaranPreset())};
            return SaveRecordJson{ToJson(owner->presets[p])};
        });
        b.BindDefault(SaveKeyTable::PresetField(p), [] { return SaveValue(SaveRecordJson{ToJson(KelvaranPreset())}); });
    }
    // Bound under the first preset key, this loader receives the values of all the presets at
    // once, since SetPreset replaces the whole list. The bindings must pass them in preset order.
    b.BindLoad(SaveKeyTable::PresetField(0), [](std::span<const SaveValue> values, bool isTrigger) {
        PR* owner = OwnerOf<PR>();
        if (!owner) return false;
        std::vector<KelvaranPreset> presets;
        // The position in the values is the preset number, and it also names the key in a log
        // message. A preset that does not parse becomes an empty one here, whereas RecordsFrom
        // would refuse the whole list.
        for (size_t p = 0; p < values.size(); ++p)
            presets.push_back(PresetFrom(std::get<SaveRecordJson>(values[p]).json, SaveKeyTable::PresetField(static_cast<int32_t>(p))));
        owner->SetPreset(std::move(presets), isTrigger);
        return true;
    });
    // The backend keeps all presets combined in one column, while the save file has one key for
    // each.
    BindText<PR>(
        b, "Preset", [](PR& o) { return o.GetCombinedPresetString(); },
        [](PR& o, const std::string& text) { return o.SetPresetWithCombinedString(text); });

    using CO = CollectionPopup;
    // The save key holds the levels of every collection together; the loop below splits the same
    // data into one backend column per collection type.
    Bind<std::vector<std::vector<int32_t>>, CO>(
        b, "_CollectionLevels", [](CO& o) { return o.collectionLevelList; },
        [](CO& o, std::vector<std::vector<int32_t>> v, bool t) { o.SetCollectionLevel(std::move(v), true, t); });
    b.BindDefault("_CollectionLevels", [] { return SaveValue(CO::GetNewCollectionLevelList()); });
    // Column names are built from the enum's names, so renaming a CollectionType value also
    // renames its column. The number indexes the level list, and the cast type goes to the setter.
    for (int32_t c = 0; c < Wrenfold::Tools::EnumCount<CollectionType>(); ++c) {
        const auto type = static_cast<CollectionType>(c);
        BindListColumn<CO>(
            b, "CollectionLevel" + std::string(Wrenfold::Tools::EnumName(type)),
            [c](CO& o) {
                // The level list may be shorter than the enum. A type without an entry then
                // uploads as an empty list, and nothing is read past the end.
                return c < static_cast<int32_t>(o.collectionLevelList.size()) ? o.collectionLevelList[c]
                                                                              : std::vector<int32_t>{};
            },
            [type](CO& o, const std::vector<int32_t>& v) { o.SetCollectionLevel(type, v, true, false); });
    }

    using SD = KelvaranSkillDockManager;
    // Both docks share the getter and InitWithSavedData, and only the SkillType tells them apart,
    // so it must agree between the read and the load of each key.
    Bind<std::vector<std::vector<int32_t>>, SD>(
        b, "_SkillDockPresetBasic", [](SD& o) { return o.GetSkillDockPresetList(SkillType::BasicSkill); },
        [](SD& o, std::vector<std::vector<int32_t>> v, bool t) { o.InitWithSavedData(SkillType::BasicSkill, v, t); });
    // The two docks start differently: this default is the basic skills' first preset, while the
    // active dock's default below is the empty one.
    b.BindDefault("_SkillDockPresetBasic", [] { return SaveValue(SD::GetFirstInitBasicSkillDockPreset()); });
    Bind<std::vector<std::vector<int32_t>>, SD>(
        b, "_SkillDockPresetActive", [](SD& o) { return o.GetSkillDockPresetList(SkillType::ActiveSkill); },
        [](SD& o, std::vector<std::vector<int32_t>> v, bool t) { o.InitWithSavedData(SkillType::ActiveSkill, v, t); });
    b.BindDefault("_SkillDockPresetActive", [] { return SaveValue(SD::GetEmptySkillDockPreset()); });
}

// The privacy policy answer is saved with the player's data although the server manager owns it.
void BindAccount(SaveBindings& b) {
    using M = ServerManager;
    Bind<int32_t, M>(
        b, "_PrivacyPolicy", [](M& o) { return o.privacyPolicyNum; },
        [](M& o, int32_t v, bool t) { o.SetPrivacyPolicy(v, t); });
}

}  // namespace

// Binding only stores functions. No manager instance is touched and no popup is searched for here,
// so this can run before the owners exist; they are needed once a value is read or loaded.
void SaveWiring::BindOwners(SaveBindings& bindings) {
    BindShop(bindings);
    BindQuests(bindings);
    BindStage(bindings);
    BindPlayer(bindings);
    BindGear(bindings);
    BindAccount(bindings);
    BindHoldings(bindings);
    BindLive(bindings);
    BindHeroes(bindings);
    BindGrowth(bindings);
}

// Each hook looks for its target when called and does nothing if the target is absent, so these
// calls also work while the scene is incomplete.
void SaveWiring::BindSaveHooks(SaveAndLoadManager::Hooks& hooks) {
    hooks.showNetworkCheck = [] {
        // The empty braces pass no confirm action; the server hook of the same name passes one on.
        if (auto* popup = OwnerOf<NetworkCheckPopup>()) popup->ShowNetworkCheck({});
    };
    hooks.sendGrowthStatusLog = [] {
        if (KelvaranLogger::HasInstance()) KelvaranLogger::Instance().SendGrowthStatusLog();
    };
    // The && order matters: without the service there is nothing to wait for and no warning. With
    // it, the client gets the time limit, and a false answer is logged and nothing more, so
    // quitting goes on.
    hooks.finishSendingLogs = [](std::chrono::milliseconds limit) {
        if (KelvaranVornService::HasInstance() &&
            !KelvaranVornService::Instance().Client().AnswerRequestsMadeSoFar(limit))
            KelvaranTools::LogWarning("Quit: game logs still under way are dropped");
    };
}

// Hooks that reach popups do nothing when the popup is not found. Those for loading and shop sound
// first ask whether the manager exists, while the store, synergy and event hooks use Instance()
// directly and count on the manager being there.
void SaveWiring::BindServerHooks(ServerManager::Hooks& hooks) {
    hooks.setLoading = [](bool visible, float alpha) {
        if (UIManager::HasInstance()) UIManager::Instance().IsLoading(visible, alpha);
    };
    // The confirm action goes to the popup. If the popup is not in the scene the action is never
    // run, so the server manager must not count on it as its only way forward.
    hooks.showNetworkCheck = [](std::function<void()> onConfirm) {
        if (auto* popup = OwnerOf<NetworkCheckPopup>()) popup->ShowNetworkCheck(std::move(onConfirm));
    };
    // Both arguments are keys into the General text table, not finished text; the localized
    // strings are looked up when the popup is shown.
    hooks.showInfo = [](const std::string& titleKey, const std::string& textKey) {
        if (auto* popup = OwnerOf<InfoPopup>())
            popup->ShowInfoPopup(KelvaranTools::GetLocalizedString("General", titleKey),
                                 KelvaranTools::GetLocalizedString("General", textKey), Engine::TextAlignment::Center);
    };
    hooks.leaveShopSound = [] {
        if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().StartCloseShopRoutine();
    };
    hooks.setStoreProvider = [] { PurchaseManager::Instance().SetProvider(); };
    // The countdowns belong to the shop popup, which is found even while hidden, so they can be
    // restarted without opening the shop.
    hooks.restartSpecialAdCountdowns = [] {
        if (auto* shop = OwnerOf<ShopPopup>()) shop->StartAllSpecialAdButtonRoutines();
    };
    hooks.resetSynergyCounts = [] { KelvaranSynergyManager::Instance().ResetSynergyCnt(); };
    // The server time is passed through as text, so the event manager judges by that clock and not
    // by one read here.
    hooks.updateIsInEvent = [](const std::string& serverTime) {
        RoutineEventManager::Instance().UpdateIsInEvent(serverTime);
    };
    hooks.showDailyRewardPopup = [](const std::string& serverTime) {
        if (auto* popup = OwnerOf<DailyRewardPopup>()) popup->DisplayPopup(serverTime);
    };
    hooks.initCannotReceivedMin = [] {
        if (auto* popup = OwnerOf<OfflineRewardPopup>()) popup->InitCannotReceivedMin();
    };
}

}  // namespace Kelvaran::Core
