#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/Reward.h"
#include "game/common/PurchaseMethodType.h"
#include "game/common/PurchasePeriodType.h"
#include "game/common/PurchaseSectionType.h"

namespace Kelvaran::Core {

// The purchase-count list of a product and its place in it, derived from the identifier.
struct ProductSlot {
    PurchaseSectionType section = PurchaseSectionType::Product;
    int32_t index = 0;

    friend bool operator==(const ProductSlot&, const ProductSlot&) = default;
};

// One thing the game sells. A value: the registry hands out copies.
struct Product {
    std::string productID;
    PurchaseSectionType purchaseSectionType = PurchaseSectionType::Product;
    int32_t productIdx = 0;
    int32_t unlockProgress = 0;  // best stage the shop needs before it shows the product
    PurchaseMethodType purchaseMethodType = PurchaseMethodType::Free;
    mpz_class price;
    PurchasePeriodType purchasePeriodType = PurchasePeriodType::Normal;
    int32_t maxPurchaseCount = 0;
    Reward reward;
    std::vector<Reward> packageContents;
    int32_t honorMedal = 0;
    float efficiency = 0.0f;

    Product() = default;
    // Derives section and index from the identifier. An identifier outside the grammar (see
    // ParseProductId) counts in section Product at index 0, with a log line; the table loader
    // refuses such rows before they get here.
    Product(std::string id, int32_t unlockProgress, PurchaseMethodType purchaseMethodType, int32_t price,
            PurchasePeriodType purchasePeriodType, int32_t maxPurchaseCount, Reward reward, float efficiency,
            std::vector<Reward> packageContents, int32_t honorMedal);

    // "kelvaran.cash.N": Gem, N - 1 (N from 1). "kelvaran.pack.NAME": Package, 0 for "adfree", 7 for
    // "booster", 8 for "soul", else 0. Otherwise PREFIX_N...: the section of the prefix (SPA, SPD,
    // SPH, FTM, FTD, FTW, MON, PKG; any other Product) and N. Nothing when a number part is missing,
    // not a decimal integer or gives a negative index, or a pack id has no name part.
    static std::optional<ProductSlot> ParseProductId(std::string_view id);

    friend bool operator==(const Product&, const Product&) = default;
};

}  // namespace Kelvaran::Core
