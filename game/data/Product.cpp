#include "game/data/Product.h"

#include <array>
#include <utility>

#include "game/common/TextSplit.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/KelvaranToolsParse.h"

namespace Kelvaran::Core {

namespace {

constexpr std::array<std::pair<std::string_view, PurchaseSectionType>, 8> kPrefixes = {{
    {"SPA", PurchaseSectionType::SpecialAd},
    {"SPD", PurchaseSectionType::SpecialDiamond},
    {"SPH", PurchaseSectionType::SpecialHonorMedal},
    {"FTM", PurchaseSectionType::PeriodicMonthly},
    {"FTD", PurchaseSectionType::PeriodicDaily},
    {"FTW", PurchaseSectionType::PeriodicWeekly},
    {"MON", PurchaseSectionType::Monetary},
    {"PKG", PurchaseSectionType::Package},
}};

}  // namespace

Product::Product(std::string id, int32_t unlockProgress_, PurchaseMethodType purchaseMethodType_, int32_t price_,
                 PurchasePeriodType purchasePeriodType_, int32_t maxPurchaseCount_, Reward reward_, float efficiency_,
                 std::vector<Reward> packageContents_, int32_t honorMedal_)
    : productID(std::move(id)),
      unlockProgress(unlockProgress_),
      purchaseMethodType(purchaseMethodType_),
      price(static_cast<long>(price_)),
      purchasePeriodType(purchasePeriodType_),
      maxPurchaseCount(maxPurchaseCount_),
      reward(std::move(reward_)),
      packageContents(std::move(packageContents_)),
      honorMedal(honorMedal_),
      efficiency(efficiency_) {
    if (const auto slot = ParseProductId(productID)) {
        purchaseSectionType = slot->section;
        productIdx = slot->index;
    } else {
        KelvaranTools::LogWarning("Product id \"" + productID + "\" has no section and index; counted as Product 0");
    }
}

std::optional<ProductSlot> Product::ParseProductId(std::string_view id) {
    if (id.starts_with("kelvaran.cash")) {
        const auto parts = SplitText(id, '.');
        if (parts.size() < 3) return std::nullopt;
        const auto number = KelvaranTools::ParseInt(parts[2]);
        if (!number || *number < 1) return std::nullopt;
        return ProductSlot{PurchaseSectionType::Gem, *number - 1};
    }
    if (id.starts_with("kelvaran.pack")) {
        const auto parts = SplitText(id, '.');
        if (parts.size() < 3) return std::nullopt;
        int32_t index = 0;
        if (parts[2] == "booster") index = 7;
        if (parts[2] == "soul") index = 8;
        return ProductSlot{PurchaseSectionType::Package, index};
    }
    const auto parts = SplitText(id, '_');
    if (parts.size() < 2) return std::nullopt;
    const auto number = KelvaranTools::ParseInt(parts[1]);
    if (!number || *number < 0) return std::nullopt;
    PurchaseSectionType section = PurchaseSectionType::Product;
    for (const auto& [prefix, prefixSection] : kPrefixes) {
        if (parts[0] == prefix) section = prefixSection;
    }
    return ProductSlot{section, *number};
}

}  // namespace Kelvaran::Core
