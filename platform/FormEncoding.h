#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

// Named values of a form, in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// The web-form encoding (application/x-www-form-urlencoded) of texts.
class FormEncoding {
public:
    // UTF-8 percent-encoding of every byte but letters, digits and "-_.~"; a blank becomes "+".
    static std::string Escape(std::string_view text);
    // "name=value&name=value" in the fields' order, names and values escaped.
    static std::string Encode(const FormFields& fields);
};

}  // namespace Platform
