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
    WrongPassword,         // the key check failed under an intact header
    WrongPasswordOrDamagedHeader,  // the key check of a version 1 file failed: its header has no check to tell which
    AuthenticationFailed,  // the tag does not match: damaged or altered
    CryptoError,           // the crypto library itself failed
};

// The sealed form of a save file: AES-256-GCM over the payload, with the key
// derived by PBKDF2-HMAC-SHA256 from a password and a random salt.
//
//   offset  size  field
//        0     8  magic "KVSTORE\x1a"
//        8     2  format version (little endian): 2
//       10     4  PBKDF2 iteration count
//       14    16  salt
//       30    12  nonce
//       42    16  key check: the first 16 bytes of SHA-256("save key check" + key)
//       58     4  ciphertext length
//       62    16  header check: the first 16 bytes of SHA-256("save header check" + bytes 0..61)
//       78     n  ciphertext
//     78+n    16  GCM tag over the header (bytes 0..77) and the ciphertext
//
// The header check needs no password, so a damaged header (a flipped bit in the
// count, the salt or the key check) is told from a wrong password; the key check
// then tells a wrong password from a damaged ciphertext without trying the tag.
// Neither reveals anything useful about the key. Version 1 files, the same
// without the header check (the ciphertext at 62), are still read; there a
// failed key check cannot tell a damaged header from a wrong password.
class SaveFileCipher {
public:
    static constexpr std::uint16_t formatVersion = 2;
    static constexpr std::uint32_t maxIterations = 10'000'000;
    static constexpr std::size_t headerSize = 78;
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

    // A file naming more key derivation iterations than `iterationLimit` is damaged (BadHeader): the
    // game never writes more, and a crafted count must not make an open take seconds.
    static Unsealed Unseal(std::string_view file, std::string_view password, std::uint32_t iterationLimit);

private:
    struct Key;
    explicit SaveFileCipher(std::unique_ptr<Key> key);
    std::unique_ptr<Key> key_;
};

}  // namespace Platform
