#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform {

// Secrets of the backend: random from the system CSPRNG, kept by the service only as SHA-256 digests.
class SecureToken {
public:
    // `bytes` random bytes as lower-case hex.
    static std::string RandomHex(std::size_t bytes);
    static std::string Sha256Hex(std::string_view text);
};

}  // namespace Platform
