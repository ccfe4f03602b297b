// The save file's open and decrypt. The first byte picks the input's role: a whole file as a
// damaged device might hold it, or a payload that is sealed, then damaged at one byte or cut.
#include "fuzz/FuzzInput.h"
#include "platform/SaveFileCipher.h"
#include "platform/SavePayload.h"

using Platform::SaveFileCipher;
using Platform::SaveFileProblem;

namespace {

constexpr std::string_view password = "fuzz password";
// Low, so a crafted count costs little; the game's own limit is tested in the test suite.
constexpr std::uint32_t iterationLimit = 64;

const SaveFileCipher& Cipher()
{
    static const SaveFileCipher cipher = [] {
        std::string error;
        auto made = SaveFileCipher::Create(password, 16, error);
        if (!made) Fuzz::Fail("no cipher", error);
        return std::move(*made);
    }();
    return cipher;
}

void Open(std::string_view file)
{
    const auto unsealed = SaveFileCipher::Unseal(file, password, iterationLimit);
    if (unsealed.problem != SaveFileProblem::None) {
        Fuzz::Check(unsealed.plaintext.empty() && !unsealed.message.empty(), "a refused file without a reason");
        return;
    }
    std::string error;
    (void)Platform::SavePayload::Parse(unsealed.plaintext, error);
}

void SealAndDamage(std::string_view input)
{
    // Two bytes say where to damage the file (or cut it), the rest is the payload.
    if (input.size() < 2) return;
    const std::size_t at = static_cast<unsigned char>(input[0]) | static_cast<unsigned char>(input[1]) << 8;
    const std::string_view payload = input.substr(2);
    std::string error;
    auto file = Cipher().Seal(payload, error);
    if (!file) Fuzz::Fail("a payload does not seal", error);
    const auto intact = SaveFileCipher::Unseal(*file, password, iterationLimit);
    Fuzz::Check(intact.problem == SaveFileProblem::None && intact.plaintext == payload, "a sealed file does not open");
    std::string damaged = *file;
    if (at < damaged.size())
        damaged[at] = static_cast<char>(damaged[at] ^ 0x01);
    else
        damaged.resize(at % damaged.size());
    const auto opened = SaveFileCipher::Unseal(damaged, password, iterationLimit);
    Fuzz::Check(opened.problem != SaveFileProblem::None, "a damaged file opens");
    // A damaged file is never taken for one of another password (the header check tells them apart).
    Fuzz::Check(opened.problem != SaveFileProblem::WrongPassword, "damage reported as a wrong password");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return Fuzz::QuietLogs(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto [which, rest] = Fuzz::Choose(Fuzz::Text(data, size), 2);
    if (which == 0)
        Open(rest);
    else
        SealAndDamage(rest);
    return 0;
}
