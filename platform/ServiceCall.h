#pragma once

#include <string>

namespace Platform {

// One call made to a local stand-in service, kept so tests can check what the game asked.
struct ServiceCall {
    std::string operation;  // "Purchase", "Load", "Show" ...
    std::string argument;   // the product, transaction, ad unit or placement

    bool operator==(const ServiceCall&) const = default;
};

}  // namespace Platform
