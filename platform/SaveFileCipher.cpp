/*
 * Seals content under a password into one self-describing block and opens it again. The block is a
 * header, the AES-256-GCM ciphertext and its tag; the header carries the salt, iteration count and
 * nonce needed for decryption, and is itself covered by the tag. Create derives the key once from
 * the password, and Seal reuses it with a new nonce for each block. Unseal uses no stored key: it
 * derives one from the password and the header, and runs the cheap structural checks before that
 * slow step. Failures come back as a message, with a problem code from Unseal.
 */
#include "platform/SaveFileCipher.h"

#include <array>
#include <cstring>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Platform {
namespace {

constexpr std::array<unsigned char, 8> magic{'K', 'V', 'S', 'T', 'O', 'R', 'E', 0x1a};
// Fields lie end to end: version 2 bytes at 8, iterations 4 at 10, salt 16 at 14, nonce 12 at 30,
// key check 16 at 42, length 4 at 58, header check 16 at 62. Moving one makes existing files
// unreadable.
constexpr std::size_t versionOffset = 8;
constexpr std::size_t iterationsOffset = 10;
constexpr std::size_t saltOffset = 14;
constexpr std::size_t nonceOffset = 30;
constexpr std::size_t checkOffset = 42;
constexpr std::size_t lengthOffset = 58;
constexpr std::size_t headerCheckOffset = 62;
constexpr std::size_t saltSize = 16;
constexpr std::size_t nonceSize = 12;
constexpr std::size_t checkSize = 16;
constexpr std::size_t keySize = 32;
constexpr std::size_t headerCheckSize = 16;
// The labels make the same bytes hash differently for each purpose. The results are stored in
// files, so changing a label breaks existing ones.
constexpr std::string_view checkLabel = "save key check";
constexpr std::string_view headerCheckLabel = "save header check";
// Version 1 ends its header with the length; version 2 adds the header check.
constexpr std::uint16_t firstVersion = 1;
constexpr std::size_t firstVersionHeaderSize = lengthOffset + 4;

// The header only grows at its end, from 62 to 78 bytes, which lets Unseal read the shared fields
// at the same offsets in both versions.
static_assert(headerCheckOffset == firstVersionHeaderSize);
static_assert(headerCheckOffset + headerCheckSize == SaveFileCipher::headerSize);

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

void PutLittleEndian(std::string& out, std::uint64_t value, int size)
{
    // Lowest byte first: 1000 in 4 bytes becomes e8 03 00 00. Bits beyond `size` bytes are
    // dropped, so the caller must bound the value.
    for (int i = 0; i < size; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

std::uint32_t GetLittleEndian(std::string_view in, std::size_t offset, int size)
{
    std::uint32_t value = 0;
    // The cast through unsigned char keeps bytes from 0x80 up from sign-extending into the higher
    // bits. Nothing is bounds-checked here: callers first make sure `in` is long enough.
    for (int i = 0; i < size; ++i) value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[offset + i])) << (8 * i);
    return value;
}

// The first 16 bytes of SHA-256(label + bytes); false when the digest failed.
bool Check(std::string_view label, std::string_view bytes, unsigned char* out, std::size_t outSize)
{
    std::string input(label);
    input.append(bytes);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int digestSize = 0;
    const bool ok = EVP_Digest(input.data(), input.size(), digest.data(), &digestSize, EVP_sha256(), nullptr) == 1;
    // For the key check this buffer holds the AES key, so it is wiped whether or not the digest
    // worked. The copy below needs outSize to be at most 32, the size of a SHA-256 digest.
    OPENSSL_cleanse(input.data(), input.size());
    if (ok) std::memcpy(out, digest.data(), outSize);
    OPENSSL_cleanse(digest.data(), digest.size());
    return ok;
}

}  // namespace

// Derive reads `salt` and `iterations`, so both must be set first; it fills `aes` and `check`.
// `check` is a digest of the AES key that is stored in the header, which lets Unseal spot a wrong
// password without decrypting.
struct SaveFileCipher::Key {
    std::array<unsigned char, saltSize> salt{};
    std::uint32_t iterations = 0;
    std::array<unsigned char, keySize> aes{};
    std::array<unsigned char, checkSize> check{};

    ~Key()
    {
        OPENSSL_cleanse(aes.data(), aes.size());
        OPENSSL_cleanse(check.data(), check.size());
    }

    bool Derive(std::string_view password)
    {
        if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                              static_cast<int>(salt.size()), static_cast<int>(iterations), EVP_sha256(),
                              static_cast<int>(aes.size()), aes.data()) != 1)
            return false;
        return Check(checkLabel, std::string_view(reinterpret_cast<const char*>(aes.data()), aes.size()), check.data(),
                     check.size());
    }
};

SaveFileCipher::SaveFileCipher(std::unique_ptr<Key> key) : key_(std::move(key)) {}
// The move members and the destructor are defined here because Key is complete only from this
// point, and unique_ptr needs that to delete it. A moved-from cipher has a null `key_` and must
// not Seal.
SaveFileCipher::SaveFileCipher(SaveFileCipher&&) noexcept = default;
SaveFileCipher& SaveFileCipher::operator=(SaveFileCipher&&) noexcept = default;
SaveFileCipher::~SaveFileCipher() = default;

std::optional<SaveFileCipher> SaveFileCipher::Create(std::string_view password, std::uint32_t iterations,
                                                     std::string& error)
{
    if (iterations == 0 || iterations > maxIterations) {
        error = "the key derivation iteration count " + std::to_string(iterations) + " is outside 1.." +
                std::to_string(maxIterations);
        return std::nullopt;
    }
    auto key = std::make_unique<Key>();
    key->iterations = iterations;
    if (RAND_bytes(key->salt.data(), static_cast<int>(key->salt.size())) != 1) {
        error = "no random bytes for the salt";
        return std::nullopt;
    }
    if (!key->Derive(password)) {
        error = "the key derivation failed";
        return std::nullopt;
    }
    return SaveFileCipher(std::move(key));
}

std::optional<std::string> SaveFileCipher::Seal(std::string_view plaintext, std::string& error) const
{
    if (plaintext.size() > maxPayloadSize) {
        error = "the content is too large to write (" + std::to_string(plaintext.size()) + " bytes)";
        return std::nullopt;
    }
    // GCM must not use a nonce twice under one key, and `key_` can serve many Seal calls, so each
    // call draws 12 new random bytes.
    std::array<unsigned char, nonceSize> nonce{};
    if (RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1) {
        error = "no random bytes for the nonce";
        return std::nullopt;
    }

    std::string file;
    file.reserve(headerSize + plaintext.size() + tagSize);
    file.append(reinterpret_cast<const char*>(magic.data()), magic.size());
    PutLittleEndian(file, formatVersion, 2);
    PutLittleEndian(file, key_->iterations, 4);
    file.append(reinterpret_cast<const char*>(key_->salt.data()), key_->salt.size());
    file.append(reinterpret_cast<const char*>(nonce.data()), nonce.size());
    file.append(reinterpret_cast<const char*>(key_->check.data()), key_->check.size());
    PutLittleEndian(file, plaintext.size(), 4);
    // Grows to the final size before `out` is taken, so no later reallocation can invalidate that
    // pointer.
    file.resize(headerSize + plaintext.size() + tagSize);
    auto* out = reinterpret_cast<unsigned char*>(file.data());
    // Covers bytes 0 to 61 and fills 62 to 77. It has to come before the encryption, which
    // authenticates the whole header including this check.
    if (!Check(headerCheckLabel, std::string_view(file).substr(0, headerCheckOffset), out + headerCheckOffset,
               headerCheckSize)) {
        error = "the header check could not be computed";
        return std::nullopt;
    }

    CipherContext context(EVP_CIPHER_CTX_new());
    int length = 0;
    // GCM fixes the order: key and nonce, the header with a null output as authenticated but
    // unencrypted data, the content, then Final, after which the tag can be read. For 100 bytes of
    // content the ciphertext takes offsets 78 to 177 and the tag starts at 178.
    const bool ok =
        context && EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key_->aes.data(), nonce.data()) == 1 &&
        EVP_EncryptUpdate(context.get(), nullptr, &length, out, static_cast<int>(headerSize)) == 1 &&
        EVP_EncryptUpdate(context.get(), out + headerSize, &length, Bytes(plaintext),
                          static_cast<int>(plaintext.size())) == 1 &&
        EVP_EncryptFinal_ex(context.get(), out + headerSize + length, &length) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(tagSize),
                            out + headerSize + plaintext.size()) == 1;
    if (!ok) {
        error = "the encryption failed";
        return std::nullopt;
    }
    return file;
}

SaveFileCipher::Unsealed SaveFileCipher::Unseal(std::string_view file, std::string_view password,
                                                std::uint32_t iterationLimit)
{
    auto fail = [](SaveFileProblem problem, std::string message) {
        return Unsealed{problem, {}, std::move(message)};
    };
    const std::string_view fileMagic(reinterpret_cast<const char*>(magic.data()), magic.size());
    if (file.empty()) return fail(SaveFileProblem::Truncated, "the file is empty");
    // Compares only as many bytes as the file has: three bytes that match the start of the mark go
    // on to be reported as truncated, three others as BadMagic.
    if (file.substr(0, magic.size()) != fileMagic.substr(0, std::min(file.size(), magic.size())))
        return fail(SaveFileProblem::BadMagic, "the file does not begin with the save file mark");
    if (file.size() < iterationsOffset)
        return fail(SaveFileProblem::Truncated, "the file is truncated (" + std::to_string(file.size()) +
                                                    " bytes, shorter than its header)");
    const auto version = GetLittleEndian(file, versionOffset, 2);
    if (version != formatVersion && version != firstVersion)
        return fail(SaveFileProblem::UnsupportedVersion, "the file has format version " + std::to_string(version) +
                                                             ", this build reads versions " +
                                                             std::to_string(firstVersion) + " and " +
                                                             std::to_string(formatVersion));
    const std::size_t header = version == firstVersion ? firstVersionHeaderSize : headerSize;
    if (file.size() < header)
        return fail(SaveFileProblem::Truncated, "the file is truncated (" + std::to_string(file.size()) +
                                                    " bytes, shorter than its " + std::to_string(header) +
                                                    "-byte header)");
    if (version == formatVersion) {
        std::array<unsigned char, headerCheckSize> check{};
        // Recomputed over bytes 0 to 61 before the fields after the version are used, so damage
        // there is not later mistaken for a wrong password.
        if (!Check(headerCheckLabel, file.substr(0, headerCheckOffset), check.data(), check.size()))
            return fail(SaveFileProblem::CryptoError, "the header check could not be computed");
        if (CRYPTO_memcmp(check.data(), file.data() + headerCheckOffset, headerCheckSize) != 0)
            return fail(SaveFileProblem::BadHeader, "the header is damaged (its check does not match)");
    }

    Key key;
    key.iterations = GetLittleEndian(file, iterationsOffset, 4);
    // Checked before Derive, whose running time grows with this count; a damaged version 1 header
    // could otherwise name billions.
    if (key.iterations == 0 || key.iterations > iterationLimit)
        return fail(SaveFileProblem::BadHeader, "the header names " + std::to_string(key.iterations) +
                                                    " key derivation iterations, outside 1.." +
                                                    std::to_string(iterationLimit));
    const std::size_t payloadSize = GetLittleEndian(file, lengthOffset, 4);
    if (payloadSize > maxPayloadSize)
        return fail(SaveFileProblem::BadHeader, "the header names a content of " + std::to_string(payloadSize) +
                                                    " bytes, more than a save file holds");
    // The size must match exactly, which keeps the ciphertext and tag reads below inside `file`.
    const std::size_t expected = header + payloadSize + tagSize;
    if (file.size() < expected)
        return fail(SaveFileProblem::Truncated, "the file is truncated (" + std::to_string(file.size()) +
                                                    " bytes, its header says " + std::to_string(expected) + ")");
    if (file.size() > expected)
        return fail(SaveFileProblem::BadHeader, "the file has " + std::to_string(file.size() - expected) +
                                                    " bytes past the end its header gives");

    std::memcpy(key.salt.data(), file.data() + saltOffset, saltSize);
    if (!key.Derive(password)) return fail(SaveFileProblem::CryptoError, "the key derivation failed");
    if (CRYPTO_memcmp(key.check.data(), file.data() + checkOffset, checkSize) != 0) {
        // Without a header check, a changed salt or iteration count gives another key just as a
        // wrong password does, so version 1 cannot tell the two causes apart.
        if (version == firstVersion)
            return fail(SaveFileProblem::WrongPasswordOrDamagedHeader,
                        "the key check failed: the header is damaged, or the password is not the one the file was "
                        "written with");
        return fail(SaveFileProblem::WrongPassword,
                    "the key check failed: the password is not the one the file was written with");
    }

    const auto* in = Bytes(file);
    std::array<unsigned char, tagSize> tag{};
    std::memcpy(tag.data(), in + header + payloadSize, tagSize);
    Unsealed result;
    result.plaintext.resize(payloadSize);
    CipherContext context(EVP_CIPHER_CTX_new());
    int length = 0;
    auto* out = reinterpret_cast<unsigned char*>(result.plaintext.data());
    // The file's own header length, 62 or 78 bytes, goes in as authenticated data, so a change in
    // the header fails the tag as well. The content update already writes plaintext to `out`
    // before the tag is verified.
    const bool started =
        context && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.aes.data(), in + nonceOffset) == 1 &&
        EVP_DecryptUpdate(context.get(), nullptr, &length, in, static_cast<int>(header)) == 1 &&
        EVP_DecryptUpdate(context.get(), out, &length, in + header, static_cast<int>(payloadSize)) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(tagSize), tag.data()) == 1;
    if (!started) {
        OPENSSL_cleanse(result.plaintext.data(), result.plaintext.size());
        return fail(SaveFileProblem::CryptoError, "the decryption could not start");
    }
    // Final compares the tag. Until it returns 1 the decrypted bytes are unproven, so a mismatch
    // wipes them and hands back no content.
    if (EVP_DecryptFinal_ex(context.get(), out + length, &length) != 1) {
        OPENSSL_cleanse(result.plaintext.data(), result.plaintext.size());
        return fail(SaveFileProblem::AuthenticationFailed,
                    "the content failed its authentication check: the file is damaged or was altered");
    }
    return result;
}

}  // namespace Platform
