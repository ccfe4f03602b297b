/*
 * Keeps the player's purchase state (scores, purchased days, progress-pass sections, purchase
 * counts, ad times) and runs the gem and in-app purchase flows that change it. The setters store a
 * value and raise a data event when isTrigger asks for it. Both flows first ask for the server
 * time and change nothing until it arrives; then they count the purchase, turn the product into
 * plain rewards and grant them through RewardManager. Scene-dependent work goes through the
 * callbacks in services and links, which are tested before each call because they may be unset.
 */
#include "game/shop/PurchaseManager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/KstCalendar.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsParse.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/data/KelvaranLogger.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/holdings/RewardManager.h"
#include "game/shop/KelvaranGemManager.h"
#include "game/holdings/ItemInfoPopup.h"
#include "game/shop/PopupPackagePopup.h"
#include "game/shop/PurchaseGemPopup.h"
#include "game/shop/ShopPopup.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/NetworkCheckPopup.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {

// The section's number is the position in PRODUCT_COUNTS; a section outside that table counts as
// having no products, so nothing is padded for it.
int32_t ProductCount(PurchaseSectionType section) {
    const auto& counts = CORE_CONFIG::PRODUCT_COUNTS;
    const auto raw = static_cast<int32_t>(section);
    return raw >= 0 && raw < std::ssize(counts) ? counts[static_cast<size_t>(raw)] : 0;
}
std::string_view EnumNameOf(PurchaseSectionType section) { return Wrenfold::Tools::EnumName(section); }
}  // namespace

void PurchaseManager::OnCreate() { WFSingleton<PurchaseManager>::OnCreate(); }

void PurchaseManager::SetInAppPurchaseScore(int64_t value, bool isTrigger) {
    inAppPurchaseScore = value;
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyInAppPurchaseScore);
}

// Zero and negative amounts are ignored, so the score cannot fall through this method and no event
// is raised for an empty change.
void PurchaseManager::AddInAppPurchaseScore(int64_t value) {
    if (value > 0) SetInAppPurchaseScore(inAppPurchaseScore + value, true);
}

void PurchaseManager::SetAdRemovedStatus(int32_t value, bool isTrigger) {
    isAdRemoved = value;
    DataEvent::TriggerIf(isTrigger, DataEventType::AdRemoved);
}

// Only the value 1 counts as on. The chest loot multiplier is set along with the status, so it
// becomes 1.5 for 1 and goes back to 1.0 for any other value, whether or not an event is raised.
void PurchaseManager::SetBoosterOnStatus(int32_t value, bool isTrigger) {
    isBoosterOn = value;
    if (services.setFarmingChestLootMultiplier) services.setFarmingChestLootMultiplier(value == 1 ? 1.5f : 1.0f);
    DataEvent::TriggerIf(isTrigger, DataEventType::BoosterOnStatus);
}

void PurchaseManager::SetLastPurchasedTime(std::string text, bool isTrigger) {
    lastPurchasedTime = std::move(text);
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyLastPurchasedTime);
}

void PurchaseManager::SetPurchasedDays(int32_t days, bool isTrigger) {
    KelvaranTools::Log(fmt::format("SetPurchasedDaysBefore : {}", purchasedDays));
    KelvaranTools::Log(fmt::format("SetPurchasedDaysAfter : {}", days));
    purchasedDays = days;
    // Runs after the new count is stored, so that a refresh of the event button reads the new
    // number of open days.
    if (services.refreshPurchaseEventButton) services.refreshPurchaseEventButton();
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyPurchasedDays);
}

void PurchaseManager::SetPurchaseEventReceivedIndex(int32_t idx, bool isTrigger) {
    purchaseEventReceivedIndex = idx;
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyPurchaseEventReceivedIndex);
}

// Counts a purchased day at most once per KST calendar day. Purchases at 23:50 and 00:10 make two
// days, purchases at 09:00 and 21:00 of one day make one. If the server time cannot be read,
// neither the day count nor the last time changes.
void PurchaseManager::RecordInAppPurchaseTime(const std::string& serverTimeStr) {
    auto now = KstCalendar::TryParseDateStringToKst(serverTimeStr);
    if (!now) {
        KelvaranTools::LogError(fmt::format("RecordInAppPurchaseTime: server time \"{}\" does not read", serverTimeStr));
        return;
    }
    auto last = KstCalendar::TryParseDateStringToKst(lastPurchasedTime);
    // A last time that does not read, as before the first purchase, counts as an earlier day. It
    // was parsed before SetLastPurchasedTime overwrites it; the other way round, both times would
    // be equal and no day would be added.
    if (!last || std::chrono::floor<std::chrono::days>(*last) < std::chrono::floor<std::chrono::days>(*now)) {
        IncreasePurchasedDays();
    }
    SetLastPurchasedTime(serverTimeStr, true);
}

// The setters index progressPassPurchasedList without a further check, so they have to pass
// through here first. The operation text only names the caller in the log.
bool PurchaseManager::IsCategory(int32_t category, std::string_view operation) const {
    if (category >= 0 && category < std::ssize(progressPassPurchasedList)) return true;
    KelvaranTools::LogError(fmt::format("{}: no progress-pass category {}", operation, category));
    return false;
}

// Category 0 shares the default branch with unknown numbers, so a new category needs its own case
// or its changes are announced as login-pass changes.
DataEventType PurchaseManager::GetProgressPassPurchasedEventType(int32_t category) {
    switch (category) {
        case 1:
            return DataEventType::ModifyProgressPassStagePurchasedList;
        case 2:
            return DataEventType::ModifyProgressPassHeroesTotalLevelPurchasedList;
        default:
            return DataEventType::ModifyProgressPassLoginPurchasedList;
    }
}

void PurchaseManager::SetProgressPassPurchasedList(int32_t category, std::vector<int32_t> list, bool isTrigger) {
    if (!IsCategory(category, "SetProgressPassPurchasedList")) return;
    progressPassPurchasedList[static_cast<size_t>(category)] = std::move(list);
    DataEvent::TriggerIf(isTrigger, GetProgressPassPurchasedEventType(category));
}

void PurchaseManager::SetProgressPassPurchased(int32_t category, int32_t section, int32_t value, bool isTrigger) {
    if (!IsCategory(category, "SetProgressPassPurchased")) return;
    if (section < 0) {
        KelvaranTools::LogError(fmt::format("SetProgressPassPurchased: no section {}", section));
        return;
    }
    auto& list = progressPassPurchasedList[static_cast<size_t>(category)];
    // The list grows on demand: writing section 4 into a list of two makes it five long, and the
    // skipped sections 2 and 3 hold 0, which reads as not purchased.
    if (section >= std::ssize(list)) list.resize(static_cast<size_t>(section) + 1, 0);
    list[static_cast<size_t>(section)] = value;
    DataEvent::TriggerIf(isTrigger, GetProgressPassPurchasedEventType(category));
}

// A category or section that does not exist is simply not purchased. Nothing is logged, because a
// short list is normal until its later sections are bought.
bool PurchaseManager::IsProgressPassPurchased(int32_t category, int32_t section) const {
    if (category < 0 || category >= std::ssize(progressPassPurchasedList)) return false;
    const auto& list = progressPassPurchasedList[static_cast<size_t>(category)];
    return section >= 0 && section < std::ssize(list) && list[static_cast<size_t>(section)] > 0;
}

// Checks that the number is a named value of the enum. The count methods use the section directly
// as an index after this test.
bool PurchaseManager::IsSection(PurchaseSectionType section, std::string_view operation) const {
    if (Wrenfold::Tools::IsDefined(section)) return true;
    KelvaranTools::LogError(fmt::format("{}: no purchase section {}", operation, static_cast<int32_t>(section)));
    return false;
}

// Relies on the two enums running in step: section 3 maps to the third event after
// ModifyShopProductPurchasedCountList. A new section needs its event at the same offset, or
// listeners are told about the wrong list. Section 0 and numbers out of range use the base event.
DataEventType PurchaseManager::GetShopPurchasedCountEventType(PurchaseSectionType section) {
    const int32_t base = static_cast<int32_t>(DataEventType::ModifyShopProductPurchasedCountList);
    const auto raw = static_cast<int32_t>(section);
    return static_cast<DataEventType>(raw >= 1 && raw < kSectionCount ? base + raw : base);
}

void PurchaseManager::SetShopPurchasedCountList(PurchaseSectionType section, std::vector<int32_t> list, bool isTrigger) {
    if (!IsSection(section, "SetShopPurchasedCountList")) return;
    const int32_t count = ProductCount(section);
    // A saved list may be shorter than the current product table, so the missing products start at
    // 0. A longer list keeps its extra entries.
    if (std::ssize(list) < count) list.resize(static_cast<size_t>(count), 0);
    shopPurchasedCountList[static_cast<size_t>(static_cast<int32_t>(section))] = std::move(list);
    DataEvent::TriggerIf(isTrigger, GetShopPurchasedCountEventType(section));
}

// Unlike the progress-pass lists, this list does not grow: an idx past its end is logged and
// dropped. SetShopPurchasedCountList therefore has to give it its full length before products are
// counted.
void PurchaseManager::SetShopPurchasedCount(PurchaseSectionType section, int32_t idx, int32_t value, bool isTrigger) {
    if (!IsSection(section, "SetShopPurchasedCount")) return;
    auto& list = shopPurchasedCountList[static_cast<size_t>(static_cast<int32_t>(section))];
    if (idx < 0 || idx >= std::ssize(list)) {
        KelvaranTools::LogError(fmt::format("SetShopPurchasedCount: section {} has no product {}", EnumNameOf(section), idx));
        return;
    }
    list[static_cast<size_t>(idx)] = value;
    DataEvent::TriggerIf(isTrigger, GetShopPurchasedCountEventType(section));
}

// For an unknown product the read gives 0 and the write is refused, so nothing changes and both
// steps log an error.
void PurchaseManager::IncreaseShopPurchasedCount(PurchaseSectionType section, int32_t idx) {
    SetShopPurchasedCount(section, idx, GetShopPurchasedCount(section, idx) + 1, true);
}

// A result of 0 means either never bought or no such product; only the log tells them apart.
int32_t PurchaseManager::GetShopPurchasedCount(PurchaseSectionType section, int32_t productIdx) const {
    if (!IsSection(section, "GetShopPurchasedCount")) return 0;
    const auto& list = shopPurchasedCountList[static_cast<size_t>(static_cast<int32_t>(section))];
    if (productIdx < 0 || productIdx >= std::ssize(list)) {
        KelvaranTools::LogError(
            fmt::format("GetShopPurchasedCount: section {} has no product {}", EnumNameOf(section), productIdx));
        return 0;
    }
    return list[static_cast<size_t>(productIdx)];
}

// Sets the count of each product with this period to zero and returns how many were reset,
// including those that already stood at 0. Products with an undefined section or an index outside
// their list are skipped without a log line.
int32_t PurchaseManager::ResetPurchasedCountsOfPeriod(PurchasePeriodType periodType,
                                                      const std::map<std::string, Product>& products) {
    std::vector<bool> touched(static_cast<size_t>(kSectionCount), false);
    int32_t reset = 0;
    for (const auto& [id, product] : products) {
        if (product.purchasePeriodType != periodType || !Wrenfold::Tools::IsDefined(product.purchaseSectionType)) continue;
        const auto section = static_cast<size_t>(product.purchaseSectionType);
        auto& list = shopPurchasedCountList[section];
        if (product.productIdx < 0 || product.productIdx >= std::ssize(list)) continue;
        list[static_cast<size_t>(product.productIdx)] = 0;
        // The counts are written directly and the events wait for the second loop, so each list is
        // announced once. Five products reset in two sections give a result of 5 but only two
        // events.
        touched[section] = true;
        ++reset;
    }
    for (int32_t section = 0; section < kSectionCount; ++section) {
        if (touched[static_cast<size_t>(section)]) {
            DataEvent::Trigger(GetShopPurchasedCountEventType(static_cast<PurchaseSectionType>(section)));
        }
    }
    return reset;
}

// Missing entries are filled with the invalid time, so an ad that was never watched still has an
// entry that SetSpecialAdLastTime can overwrite.
void PurchaseManager::SetSpecialAdLastTimes(std::vector<std::string> list, bool isTrigger) {
    const int32_t count = ProductCount(PurchaseSectionType::SpecialAd);
    if (std::ssize(list) < count) list.resize(static_cast<size_t>(count), std::string(CORE_CONFIG::INVALID_TIME));
    specialAdLastTimes = std::move(list);
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifySpecialAdLastTimes);
}

void PurchaseManager::SetSpecialAdLastTime(int32_t idx, std::string time, bool isTrigger) {
    if (idx < 0 || idx >= std::ssize(specialAdLastTimes)) {
        KelvaranTools::LogError(fmt::format("SetSpecialAdLastTime: no special ad {}", idx));
        return;
    }
    // Logged before the assignment, because the move below leaves the text in an unspecified
    // state.
    KelvaranTools::Log(fmt::format("Set specialAdLastTimes[{}] : {}", idx, time));
    specialAdLastTimes[static_cast<size_t>(idx)] = std::move(time);
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifySpecialAdLastTimes);
}

void PurchaseManager::RemoveAd() {
    UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", "AD_WILL_BE_REMOVED_FOREVER"),
                                    ToastType::INFO);
    SetAdRemovedStatus(1, true);
}

// Turns the booster on for good in one pass: status, buffs, icon, toast and shop rows. The status
// comes first because UpdateBoosterIcon reads it, and setting it also raises the loot multiplier.
void PurchaseManager::BoosterOn() {
    SetBoosterOnStatus(1, true);
    if (KelvaranSpecManager::HasInstance()) {
        KelvaranSpecManager& stats = KelvaranSpecManager::Instance();
        // Copies taken before the buffs restart; they are what the gap messages below compare
        // with. A value the booster leaves unchanged shows no message.
        const BigDecimal powerBefore = stats.battlePower;
        const BigDecimal healthBefore = stats.maxHealth();
        stats.CheckAndStartBuffRoutineAll(links.lastServerTime ? links.lastServerTime() : std::string(KstCalendar::kInvalidTime));
        if (!(stats.battlePower == powerBefore))
            UIManager::Instance().ShowGapInfo(powerBefore, stats.battlePower, GapInfoType::BattlePower, 0);
        if (!(stats.maxHealth() == healthBefore))
            UIManager::Instance().ShowGapInfo(healthBefore, stats.maxHealth(), GapInfoType::MaxHealth, 0);
    }
    UpdateBoosterIcon();
    UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", "BOOSTER_ON_TOAST"), ToastType::INFO);
    // The daily bonus row shows and three ad rows leave.
    if (ShopPopup* shop = LinkedPopup(&ShopLinks::shopPopup)) shop->UpdateShopListIndices(ShopCategory::Special);
}

// Gold for a stretch of minutes by the formula in services. Without an instance or a formula it
// gives 0 and logs it, so a pack that also holds other rewards still pays those.
mpz_class PurchaseManager::GoldOfMinutes(int32_t minutes) {
    if (!HasInstance() || !Instance().services.calculateGoldAmount) {
        KelvaranTools::LogError("No offline gold formula is set; the pack pays no gold");
        return 0;
    }
    return Instance().services.calculateGoldAmount(minutes);
}

std::string PurchaseManager::GetProductImage(const std::string&) { return "PRD"; }

namespace {

// Reads the number that some reward types carry in extraInfo. On unreadable text it logs and gives
// no value, and each caller decides what that means: most drop the reward, while the gold pack
// goes on with 0 hours.
std::optional<int32_t> ExtraNumber(const Reward& reward) {
    auto number = KelvaranTools::ParseInt(reward.extraInfo);
    if (!number) {
        KelvaranTools::LogError(fmt::format("Reward {} has no number in its extra text", reward.GetFlattenedRewardString()));
    }
    return number;
}

// Turns a skill pack into one reward per skill of the wanted attribute, basic and active alike,
// each with the pack's full count. A count of 5 and three matching skills give three rewards of 5.
void AppendSkillPack(const Reward& pack, std::vector<Reward>& out) {
    auto attribute = ExtraNumber(pack);
    if (!attribute) return;
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    // Skill numbers start at 1, so the highest usable one is the count minus 1. Counts of 31 and
    // 41 give 30, or SKILL_MAX_KINDS if that is lower. Taking the smaller count keeps one loop
    // within both skill tables.
    const int32_t last = std::min(CORE_CONFIG::SKILL_MAX_KINDS,
                                  std::min(assets.GetIdleSkillCount(SkillType::BasicSkill),
                                           assets.GetIdleSkillCount(SkillType::ActiveSkill)) - 1);
    const auto hasAttribute = [&](const KelvaranIdleSkill& skill) {
        // Looks at the first two attributes at most; a skill that matches in both is still added
        // once.
        for (size_t i = 0; i < skill.attributes.size() && i < 2; ++i) {
            if (static_cast<int32_t>(skill.attributes[i]) == *attribute) return true;
        }
        return false;
    };
    for (int32_t idx = 1; idx <= last; ++idx) {
        // The collectible ids of skills, as the holdings name them.
        if (hasAttribute(assets.GetIdleSkillInfo(SkillType::BasicSkill, idx))) {
            out.emplace_back(RewardType::SkillBasic, pack.rewardCount, fmt::format("SB_{:03d}", idx));
        }
        if (hasAttribute(assets.GetIdleSkillInfo(SkillType::ActiveSkill, idx))) {
            out.emplace_back(RewardType::SkillActive, pack.rewardCount, fmt::format("SA_{:03d}", idx));
        }
    }
}

// The event ranking tier's rewards (services.routineEventRankingReward); none, with a log line,
// when the scene has no ranking table.
std::vector<Reward> RoutineEventRankingReward(int32_t rankingIdx) {
    if (!PurchaseManager::HasInstance() || !PurchaseManager::Instance().services.routineEventRankingReward) {
        KelvaranTools::LogError("No routine event ranking table is set; the reward pays nothing");
        return {};
    }
    return PurchaseManager::Instance().services.routineEventRankingReward(rankingIdx);
}
}  // namespace

// A package is looked up by the product id in its extraInfo and replaced by that product's
// contents; other rewards are unpacked directly. An unknown id is logged and yields no rewards.
std::vector<Reward> PurchaseManager::ConvertProductToRewards(const Reward& reward) {
    if (reward.rewardType != RewardType::Package) return ConvertRewardsToUnpackedRewards({reward});
    const Product* product = KelvaranAssetManager::Instance().FindProduct(reward.extraInfo);
    if (!product) {
        KelvaranTools::LogError(fmt::format("Package reward names no product \"{}\"", reward.extraInfo));
        return {};
    }
    return ConvertRewardsToUnpackedRewards(product->packageContents);
}

// Replaces the packed reward types by what they hold and keeps the order of the input. It goes one
// level deep: a Package inside the list takes the default branch and stays as it is.
std::vector<Reward> PurchaseManager::ConvertRewardsToUnpackedRewards(const std::vector<Reward>& rewards) {
    std::vector<Reward> out;
    for (const Reward& reward : rewards) {
        switch (reward.rewardType) {
            case RewardType::GoldPack:
                out.push_back(GetGoldPackReward(reward));
                break;
            case RewardType::HonorBox:
                if (auto kind = ExtraNumber(reward)) {
                    const auto contents = GetHonorBoxRewards(*kind);
                    // The contents are worked out once and appended once per box, so two boxes of
                    // kind 1 add six rewards instead of merged amounts. The counter is an
                    // mpz_class because it is compared with the reward's big-number count.
                    for (mpz_class n = 0; n < reward.rewardCount; ++n) out.insert(out.end(), contents.begin(), contents.end());
                }
                break;
            case RewardType::SkillPack:
                AppendSkillPack(reward, out);
                break;
            case RewardType::Routine:
                if (auto tier = ExtraNumber(reward)) {
                    const auto tierRewards = RoutineEventRankingReward(*tier);
                    out.insert(out.end(), tierRewards.begin(), tierRewards.end());
                }
                break;
            default:
                out.push_back(reward);
                break;
        }
    }
    return out;
}

// extraInfo holds hours and the formula takes minutes: an extra of 2 with a count of 3 pays three
// times the gold of 120 minutes.
Reward PurchaseManager::GetGoldPackReward(const Reward& goldPack) {
    const int32_t hours = ExtraNumber(goldPack).value_or(0);
    return Reward(RewardType::Gold, goldPack.rewardCount * GoldOfMinutes(hours * 60));
}

// Only the gold part depends on the formula in services; the other amounts are fixed per kind. An
// unknown kind gives an empty list, so the box adds nothing.
std::vector<Reward> PurchaseManager::GetHonorBoxRewards(int32_t kind) {
    switch (kind) {
        case 1:
            return {Reward(RewardType::Diamond, 100), Reward(RewardType::Gold, GoldOfMinutes(20)),
                    Reward(RewardType::HeroCrystal, 50)};
        case 2:
            return {Reward(RewardType::Diamond, 400), Reward(RewardType::Gold, GoldOfMinutes(40)),
                    Reward(RewardType::HeroCrystal, 200)};
        case 3:
            return {Reward(RewardType::Diamond, 500), Reward(RewardType::Gold, GoldOfMinutes(80)),
                    Reward(RewardType::HeroCrystal, 300), Reward(RewardType::MemoryOfHero, 1)};
        default:
            return {};
    }
}

// The upper bounds are inclusive: 1000 falls in bracket 1, 1001 in bracket 2, 5000 in bracket 3
// and 5001 in bracket 4. Bracket 0 is kept for prices of zero or less.
int32_t PurchaseManager::GetPurchaseParameterBracket(int64_t price) {
    if (price <= 0) return 0;
    if (price <= 1000) return 1;
    if (price <= 2000) return 2;
    if (price <= 5000) return 3;
    return 4;
}

// The stored parameter only rises. With a parameter of 3, a price of 900 (bracket 1) leaves it
// alone, while a price of 6000 lifts it to 4.
void PurchaseManager::CheckAndModifyPurchaseParameter(int64_t price) {
    const int32_t bracket = GetPurchaseParameterBracket(price);
    ConditionalProductManager& offers = ConditionalProductManager::Instance();
    KelvaranTools::Log(fmt::format("currentProductPurchaseParameter : {}", bracket));
    KelvaranTools::Log(fmt::format("userPurchaseParameter : {}", offers.conditionalProductParameter));
    if (offers.conditionalProductParameter < bracket) offers.SetConditionalProductParameter(bracket, true);
}

void PurchaseManager::UpdateBoosterIcon() {
    if (Engine::GameObject* on = boosterOnObj.Get()) on->SetActive(isBoosterOn == 1);
    if (Engine::GameObject* off = boosterOffObj.Get()) off->SetActive(isBoosterOn != 1);
}

// ---- purchase flows ----

namespace {
constexpr int kPurchaseClickSound = 6;
constexpr int kPurchaseDoneSound = 7;

void SetLoading(bool on) {
    if (UIManager::HasInstance()) UIManager::Instance().IsLoading(on, 0.75f);
}
void ShowNetworkCheck(std::function<void()> retry) {
    NetworkCheckPopup* popup = UIManager::SharedPopup(&UIManagerServices::networkCheckPopup);
    if (popup)
        popup->ShowNetworkCheck(std::move(retry));
    else
        KelvaranTools::LogError("Network check popup missing; the purchase waits for the next try");
}
ShopPopup* Shop() { return PurchaseManager::LinkedPopup(&ShopLinks::shopPopup); }
void PlayUi(int sound) {
    if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().PlayUiSound(sound);
}
void ErrorToast(std::string_view key) {
    if (UIManager::HasInstance())
        UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", key), ToastType::ERROR);
}
// The medals are a separate field of the product, so they are appended after its unpacked reward
// and reach both the grant and the rewards popup.
std::vector<Reward> RewardsOf(const Product& product) {
    std::vector<Reward> rewards = PurchaseManager::ConvertProductToRewards(product.reward);
    if (product.honorMedal >= 1) rewards.emplace_back(RewardType::HonorMedal, product.honorMedal);
    return rewards;
}
}  // namespace

// Decides only about the popup; the rewards are granted either way. An id starting with CP gives
// false, PKG_008 gives true.
bool PurchaseManager::ShowsRewardsPopupAfterGeneralPurchase(std::string_view productId) {
    for (std::string_view prefix : {"PPL", "PPS", "PPH", "CP"})
        if (productId.starts_with(prefix)) return false;
    return productId != "PRD_000" && productId != "PRD_001" && productId != "PRD_002";
}

// Sells a product that is paid for inside the game. The order is server time, spending, count,
// grant, successAction, popup. Without a time source nothing is sold or spent.
void PurchaseManager::PurchaseGeneralProduct(const Product& product, Action successAction, SpendAction spendAction,
                                             bool isShopListIndex) {
    if (!links.getServerTimeStrAsync) {
        KelvaranTools::LogError(fmt::format("No server time source; {} is not sold", product.productID));
        return;
    }
    SetLoading(true);
    // The reply may come after the caller's product is gone, so the callback keeps its own copies
    // of the product and the actions. The time itself is only tested here, not stored.
    links.getServerTimeStrAsync([this, product, successAction, spendAction, isShopListIndex](
                                    bool success, const std::string& serverTime) {
        SetLoading(false);
        if (!success || serverTime == KstCalendar::kInvalidTime) {
            // The retry starts the whole purchase again. That costs nothing twice, because
            // spendAction has not run at this point.
            ShowNetworkCheck([this, product, successAction, spendAction, isShopListIndex] {
                PurchaseGeneralProduct(product, successAction, spendAction, isShopListIndex);
            });
            return;
        }
        // Spending is the last step that can still stop the sale; a false result leaves before
        // anything is counted or granted. A null spendAction means there is nothing to spend.
        if (spendAction && !spendAction()) return;
        // Counted before the shop rows are refreshed, so that they can show the new count.
        IncreaseShopPurchasedCount(product.purchaseSectionType, product.productIdx);
        const std::vector<Reward> rewards = RewardsOf(product);
        if (isShopListIndex)
            if (ShopPopup* shop = Shop()) shop->UpdateShopListIndices(ShopPopup::GetShopCategory(product.purchaseSectionType));
        if (RewardManager::HasInstance())
            RewardManager::Instance().GetReward(rewards, ChangeSourceType::PurchaseReward, true);
        if (successAction) successAction();
        if (ShowsRewardsPopupAfterGeneralPurchase(product.productID) && RewardManager::HasInstance())
            RewardManager::Instance().ShowRewardsPopup(rewards, true);
        if ((product.productID == "PKG_008" || product.productID == "PKG_009" || product.productID == "PKG_010") &&
            services.refreshRoutineEventShop)
            services.refreshRoutineEventShop();
        PlayUi(kPurchaseDoneSound);
    });
}

// Grants a product already paid for in the store, so there is no spending step that could refuse
// it. successAction runs at the very end here, after the rewards popup, whereas
// PurchaseGeneralProduct runs it before the popup.
void PurchaseManager::PurchaseIAPProduct(const Product& product, Action successAction, bool isShopListIndex) {
    KelvaranTools::Log("PurchaseIAPProduct : " + product.productID);
    if (!links.getServerTimeStrAsync) {
        KelvaranTools::LogError(fmt::format("No server time source; paid {} waits for its grant", product.productID));
        return;
    }
    SetLoading(true);
    links.getServerTimeStrAsync([this, product, successAction, isShopListIndex](bool success,
                                                                               const std::string& serverTime) {
        SetLoading(false);
        if (!success || serverTime == KstCalendar::kInvalidTime) {
            // Nothing has been recorded or granted yet, so repeating the whole call does not count
            // the purchase twice.
            ShowNetworkCheck([this, product, successAction, isShopListIndex] {
                PurchaseIAPProduct(product, successAction, isShopListIndex);
            });
            return;
        }
        RecordInAppPurchaseTime(serverTime);
        IncreaseShopPurchasedCount(product.purchaseSectionType, product.productIdx);
        const std::vector<Reward> rewards = RewardsOf(product);
        // Hybrid products add their price to the score and may raise the purchase parameter: a
        // price of 1200 adds 1200 and offers bracket 2. Gem packs add the number of gems they
        // bring and leave the parameter alone. Other products change neither.
        if (product.purchaseMethodType == PurchaseMethodType::Hybrid) {
            // A price too large for a long becomes 0, which is bracket 0 and adds no score; the
            // rewards are still granted.
            const int64_t price = product.price.fits_slong_p() ? product.price.get_si() : 0;
            CheckAndModifyPurchaseParameter(price);
            AddInAppPurchaseScore(price);
        } else if (product.purchaseSectionType == PurchaseSectionType::Gem && product.reward.rewardCount.fits_slong_p()) {
            AddInAppPurchaseScore(product.reward.rewardCount.get_si());
        }
        // Refreshes the tab in view, while the general flow refreshes the tab of the product's own
        // section.
        if (isShopListIndex)
            if (ShopPopup* shop = Shop()) shop->UpdateShopListIndices(shop->currentFocusedTabType);
        if (services.refreshRoutineEventGemText) services.refreshRoutineEventGemText();
        if (RewardManager::HasInstance()) {
            RewardManager::Instance().GetReward(rewards, ChangeSourceType::PurchaseRewardIAP, true);
            RewardManager::Instance().ShowRewardsPopup(rewards, true);
        }
        PlayUi(kPurchaseDoneSound);
        KelvaranLogger::SendThirdPartyLog("fb_purchase");
        if (successAction) successAction();
    });
}

// Hands the purchase to the store callback and returns; success is reported later through
// successAction, which moves into that call. Without a store the player sees the failure toast and
// successAction is not called.
void PurchaseManager::BuyInAppProduct(const Product& product, Action successAction, bool isShopListIndex) {
    if (!links.buyInApp) {
        KelvaranTools::LogError(fmt::format("No in-app store; {} cannot be bought", product.productID));
        ErrorToast("FAILED_TO_PURCHASE");
        return;
    }
    links.buyInApp(product, std::move(successAction), isShopListIndex);
}

// Starts a purchase with gems: price check, balance check, confirmation, then
// PurchaseGeneralProduct with a spend step. The balance is tested at the click, at the
// confirmation and again when the gems are taken, because time passes between these steps.
void PurchaseManager::OnClickPurchaseButtonByGem(const Product& product, Action successAction) {
    const mpz_class price = product.price;
    // The price is a big number and gems are held as an int, so it has to fit before the cast
    // below, which would otherwise cut it off. A price of 0 is accepted.
    if (price < 0 || !price.fits_sint_p()) {
        KelvaranTools::LogError(fmt::format("Gem price of {} out of range", product.productID));
        return;
    }
    const auto gemPrice = static_cast<int32_t>(price.get_si());
    KelvaranGemManager& gems = KelvaranGemManager::Instance();
    // Too few gems lead to the gem packs and end this attempt; the player has to press the button
    // again after buying some.
    if (gems.gem < gemPrice) {
        PurchaseGemPopup* gemPopup = LinkedPopup(&ShopLinks::purchaseGemPopup);
        if (gemPopup) gemPopup->OpenPopup();
        return;
    }
    PlayUi(kPurchaseClickSound);
    ConfirmPopup* confirm = UIManager::SharedPopup(&UIManagerServices::confirmPopup);
    if (!confirm) {
        KelvaranTools::LogError("Confirm popup missing; gem purchase not asked");
        return;
    }
    const std::string text = KelvaranTools::GetLocalizedString("General", "CONFIRM_PURCHASE") + "\n\n<color=#F9C22B>" +
                             KelvaranTools::GetLocalizedString("General", "PURCHASE_BY_GEM_WARNING") + "</color>";
    confirm->ShowConfirmPopup(
        text,
        [this, product, successAction, gemPrice] {
            // The balance may have dropped while the question was on screen. Testing here spares a
            // server request that could only fail.
            if (KelvaranGemManager::Instance().gem < gemPrice) {
                ErrorToast("FAILED_TO_PURCHASE");
                return;
            }
            // Runs inside PurchaseGeneralProduct once the server time has arrived, so no gems are
            // taken when the connection fails.
            auto spend = [this, product, gemPrice] {
                KelvaranGemManager& held = KelvaranGemManager::Instance();
                // A retry after a network failure comes here again: the balance may have changed.
                if (held.gem < gemPrice) {
                    ErrorToast("FAILED_TO_PURCHASE");
                    return false;
                }
                // Kept from before UseGem because the log reports both balances: 500 held and a
                // price of 120 are logged as 500, 120 and 380.
                const int32_t before = held.gem;
                held.UseGem(gemPrice, "PurchaseByGem");
                // Gem prices go through the same brackets as in-app prices, but the in-app score
                // is not raised by them.
                CheckAndModifyPurchaseParameter(gemPrice);
                if (KelvaranLogger::HasInstance())
                    KelvaranLogger::Instance().SendPurchaseProductLog(
                        PurchaseMethodType::Gem, product.productID,
                        KelvaranTools::GetLocalizedString("Shop", product.productID), std::to_string(gemPrice),
                        std::to_string(inAppPurchaseScore), "Gem", std::to_string(before), std::to_string(gemPrice),
                        std::to_string(held.gem));
                return true;
            };
            PurchaseGeneralProduct(product, successAction, spend, true);
        },
        nullptr, false, false, Engine::TextAlignment::Center);
}

// With the booster on, the icon explains it; with it off, the icon opens the package that sells
// it. If the popup in question is not linked, the tap does nothing.
void PurchaseManager::OnClickBoosterIcon(bool isOn) {
    if (isOn) {
        if (ItemInfoPopup* info = LinkedPopup(&ShopLinks::itemInfoPopup)) info->OpenPopup(RewardType::Etc, "Booster");
    } else if (PopupPackagePopup* packages = LinkedPopup(&ShopLinks::popupPackagePopup)) {
        packages->OpenPopupByPopupPackageType(static_cast<int32_t>(PopupPackageType::BoosterPackage), std::string());
    }
}

// Gives 0 both when no tutorial has been counted and when the manager or its callback is not
// there, so callers need no check of their own.
int32_t PurchaseManager::BasicTutorialCount() {
    if (!HasInstance()) return 0;
    const std::function<int32_t()>& count = Instance().links.basicTutorialCount;
    return count ? count() : 0;
}

// Without a price callback the result is an empty text and nothing is logged.
std::string PurchaseManager::GetLocalizedPriceString(const std::string& productId) const {
    return links.localizedPrice ? links.localizedPrice(productId) : std::string();
}

}  // namespace Kelvaran::Core
