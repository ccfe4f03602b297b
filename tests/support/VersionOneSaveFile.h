#pragma once

#include <cstddef>
#include <string>

namespace TestSupport {

// A save file of the first format (header without its own check), written by an earlier build with
// the shipped password and 1000 iterations for account "2024-05-01T09:12:33.123Z": best stage 57,
// gold of thirty digits, a chart id. Its iteration count is at byte 10, its salt at 14 and its key
// check at 42.
inline std::string VersionOneSaveFile() {
    const std::string hex =
        "4b5653544f52451a0100e803000055059d997a7f768918f0b971c526f82d362947d80bcea4394664d09fc50210840f298162"
        "8965d93493007709e7000000085fcf38d222e487e1a9b9f97a2aa6972eb57c01ab44ccd110e3670faaace10ae245e12ec4ea"
        "362af0b861b2cfe3a4f961e970540edd56f6d0363e7e2940f1d6d3ca003babfee8310e022651a6486eeaf6d6f18c9f21d329"
        "0a666a5af0f5b1c9d9c12ea783c37664f05caeae09d62c2c69a36f2db44adbb1388e7f9c0861dd9bfd63e0092091f9e514e2"
        "974d473f964ad5b64a371c8a6118f3331bb78955d4303445bb59356f1a7805b8fbce207b5106aff28ad6362d7420e3ab3d0e"
        "97e353a6d52de9938e9fe1b34ad2d91edbb2b2fe0cbeb2a8ed5af8634ac403b620e59ccc3d2d7d977950441cb55b57b772ed"
        "512a25d95f4fb1da99";
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

}  // namespace TestSupport
