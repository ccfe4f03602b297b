/*
 * Makes random tokens and SHA-256 digests through OpenSSL and returns both as hex text; a failure
 * in either throws instead of giving a weaker result.
 */
#include "platform/backend/SecureToken.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace Platform {

namespace {

// Writes the high four bits first, so the byte 0xA7 becomes "a7" and the text is twice as long as
// the data.
std::string ToHex(const unsigned char* data, std::size_t size) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        text.push_back(digits[data[i] >> 4]);
        text.push_back(digits[data[i] & 0x0F]);
    }
    return text;
}

}  // namespace

// The argument counts bytes, not characters: 16 gives a text of 32.
std::string SecureToken::RandomHex(std::size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1) {
        // Without a working CSPRNG no token may be issued at all.
        throw std::runtime_error("the system random source failed");
    }
    return ToHex(buffer.data(), buffer.size());
}

std::string SecureToken::Sha256Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
    // Only the 32 bytes reported in length are converted, so the result has 64 characters.
    return ToHex(digest, length);
}

}  // namespace Platform
