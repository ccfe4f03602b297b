#include "platform/StoreCatalog.h"

#include <nlohmann/json.hpp>

namespace Platform {

namespace {
// The texts of one locale map; false when the member is not an object of texts.
bool ReadTexts(const nlohmann::json& product, const char* member, std::map<std::string, std::string, std::less<>>& out) {
    const auto found = product.find(member);
    if (found == product.end()) return true;
    if (!found->is_object()) return false;
    for (const auto& [locale, text] : found->items()) {
        if (!text.is_string()) return false;
        out[locale] = text.get<std::string>();
    }
    return true;
}
}  // namespace

std::optional<StoreCatalog> StoreCatalog::Parse(std::string_view jsonText, std::string& error) {
    const auto json = nlohmann::json::parse(jsonText, nullptr, false);
    if (!json.is_object() || !json.contains("products") || !json["products"].is_array()) {
        error = "the store catalog is not an object with a list of products";
        return std::nullopt;
    }
    StoreCatalog catalog;
    if (const auto locale = json.find("defaultLocale"); locale != json.end() && locale->is_string())
        catalog.defaultLocale_ = locale->get<std::string>();
    for (const auto& product : json["products"]) {
        const auto id = product.is_object() ? product.find("productId") : product.end();
        if (!product.is_object() || id == product.end() || !id->is_string() || id->get<std::string>().empty()) {
            error = "a product of the store catalog has no product id";
            return std::nullopt;
        }
        Entry entry;
        if (!ReadTexts(product, "prices", entry.prices) || !ReadTexts(product, "titles", entry.titles) ||
            !ReadTexts(product, "descriptions", entry.descriptions)) {
            error = "the store catalog's texts of " + id->get<std::string>() + " are not texts by locale";
            return std::nullopt;
        }
        catalog.products_[id->get<std::string>()] = std::move(entry);
    }
    return catalog;
}

bool StoreCatalog::Sells(std::string_view productId) const { return products_.contains(productId); }

std::string StoreCatalog::Lookup(std::string_view productId, std::string_view locale, Texts Entry::*texts) const {
    const auto product = products_.find(productId);
    if (product == products_.end()) return {};
    const Texts& byLocale = product->second.*texts;
    if (auto found = byLocale.find(locale); found != byLocale.end()) return found->second;
    if (auto fallback = byLocale.find(defaultLocale_); fallback != byLocale.end()) return fallback->second;
    return {};
}

std::string StoreCatalog::Price(std::string_view productId, std::string_view locale) const {
    return Lookup(productId, locale, &Entry::prices);
}
std::string StoreCatalog::Title(std::string_view productId, std::string_view locale) const {
    return Lookup(productId, locale, &Entry::titles);
}
std::string StoreCatalog::Description(std::string_view productId, std::string_view locale) const {
    return Lookup(productId, locale, &Entry::descriptions);
}

}  // namespace Platform
