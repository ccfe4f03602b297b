#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// What the store sells: per product its display price, title and description by locale, as the
// store's console holds them.
class StoreCatalog {
public:
    struct Entry {
        std::map<std::string, std::string, std::less<>> prices, titles, descriptions;  // by locale
    };

    // Reads the catalog's JSON text ({"defaultLocale": ..., "products": [{"productId", "prices",
    // "titles", "descriptions"}]}); nothing, with the reason in `error`, when it does not read.
    static std::optional<StoreCatalog> Parse(std::string_view jsonText, std::string& error);

    bool Sells(std::string_view productId) const;
    // The text of the locale, else of the default locale; empty for a product not sold.
    std::string Price(std::string_view productId, std::string_view locale) const;
    std::string Title(std::string_view productId, std::string_view locale) const;
    std::string Description(std::string_view productId, std::string_view locale) const;

private:
    using Texts = std::map<std::string, std::string, std::less<>>;
    std::string Lookup(std::string_view productId, std::string_view locale, Texts Entry::*texts) const;

    std::string defaultLocale_ = "en-US";
    std::map<std::string, Entry, std::less<>> products_;
};

}  // namespace Platform
