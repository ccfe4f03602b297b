#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// What was wrong with a save file that could not be opened.
enum class SaveFileProblem {
    None,
    Truncated,             // shorter than its header says
    BadMagic,              // not a save file at all
    UnsupportedVersion,    // written by another format version
    BadHeader,             // impossible header values or bytes past the end
    WrongPassword,         // the key check failed (or the salt or count was altered)
    AuthenticationFailed,  // the tag does not match: damaged or altered
    CryptoError,           // the crypto library itself failed
};

// The sealed form of a save file: AES-256-GCM over the payload, with the key
// derived by PBKDF2-HMAC-SHA256 from a password and a random salt.
//
//   offset  size  field
//        0     8  magic "KVSTORE\x1a"
//        8     2  format version (little endian)
//       10     4  PBKDF2 iteration count
//       14    16  salt
//       30    12  nonce
//       42    16  key check: the first 16 bytes of SHA-256("save key check" + key)
//       58     4  ciphertext length
//       62     n  ciphertext
//     62+n    16  GCM tag over the header (bytes 0..61) and the ciphertext
//
// The key check tells a wrong password from a damaged file without trying the
// tag; it reveals nothing useful about the key.
class SaveFileCipher {
public:
    static constexpr std::uint16_t formatVersion = 1;
    static constexpr std::uint32_t maxIterations = 10'000'000;
    static constexpr std::size_t headerSize = 62;
    static constexpr std::size_t tagSize = 16;
    static constexpr std::size_t maxPayloadSize = 256u << 20;

    struct Unsealed {
        SaveFileProblem problem = SaveFileProblem::None;
        std::string plaintext;
        std::string message;  // what was wrong, for the log; empty when opened
    };

    // A cipher for writing, with a fresh random salt. The slow key derivation
    // runs here once, so sealing only encrypts.
    static std::optional<SaveFileCipher> Create(std::string_view password, std::uint32_t iterations,
                                                std::string& error);

    SaveFileCipher(SaveFileCipher&&) noexcept;
    SaveFileCipher& operator=(SaveFileCipher&&) noexcept;
    ~SaveFileCipher();

    // The whole file for this payload, with a new random nonce; empty on failure.
    std::optional<std::string> Seal(std::string_view plaintext, std::string& error) const;

    static Unsealed Unseal(std::string_view file, std::string_view password);

private:
    struct Key;
    explicit SaveFileCipher(std::unique_ptr<Key> key);
    std::unique_ptr<Key> key_;
};

}  // namespace Platform
