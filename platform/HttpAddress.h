#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// A web address split into what the HTTP client needs: "https://host:port/prefix/".
// Only http and https are understood; user names, blanks, control characters, a query or a
// fragment make the text no address at all, so nothing odd is ever handed to the client.
struct HttpAddress {
    std::string scheme;  // "http" or "https", lower case
    std::string host;    // without brackets for an IPv6 literal
    uint16_t port = 0;   // the scheme's default when the text names none
    std::string path;    // "" or starting with "/"

    static std::optional<HttpAddress> Parse(std::string_view text);

    bool IsHttps() const { return scheme == "https"; }
    // 127.0.0.0/8, localhost and [::1]: this machine only.
    bool IsLoopback() const;
    // "scheme://host:port", what the HTTP client connects to.
    std::string Origin() const;
};

}  // namespace Platform
