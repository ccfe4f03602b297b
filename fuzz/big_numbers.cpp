// BigDecimal texts and letter-unit texts ("1.5a"), as tables, charts and saves carry them.
#include "fuzz/FuzzInput.h"
#include "game/tools/BigDecimal.h"
#include "game/tools/CompressedNumber.h"

using Kelvaran::Core::BigDecimal;
namespace Tools = Kelvaran::Core::KelvaranTools;

extern "C" int LLVMFuzzerInitialize(int*, char***) { return Fuzz::QuietLogs(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto text = Fuzz::Text(data, size);
    if (const auto value = BigDecimal::TryParse(text)) {
        // The written form reads back as the same number.
        const std::string written = value->ToString();
        const auto again = BigDecimal::TryParse(written);
        // The same number; the scale may differ ("6.0" is written "6").
        Fuzz::Check(again && BigDecimal::Compare(*again, *value) == 0, "BigDecimal text does not read back", written);
        (void)value->ToStringWithComma(2);
        (void)value->ToStringCompressed();
        (void)value->ToDouble();
    }
    if (const auto value = Tools::ParseCompressedString(text)) {
        // Every letter-unit text the game writes reads back.
        const mpz_class whole = value->sign() < 0 ? mpz_class(-value->integerValue()) : value->integerValue();
        const std::string written = Tools::GetCompressedStr(whole);
        Fuzz::Check(Tools::ParseCompressedString(written).has_value(), "letter-unit text does not read back", written);
    }
    return 0;
}
