#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Where the backend client keeps what it holds on the device: the sign-in tokens ("access_token",
// "refresh_token"), the guest identity and the device id. The game's settings store may stand behind it.
class TokenStore {
public:
    static constexpr std::string_view AccessTokenKey = "access_token";
    static constexpr std::string_view RefreshTokenKey = "refresh_token";
    static constexpr std::string_view GuestIdKey = "backend_guest_id";
    static constexpr std::string_view DeviceIdKey = "backend_device_id";

    virtual ~TokenStore() = default;
    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, std::string_view value) = 0;
    virtual void Erase(std::string_view key) = 0;
};

}  // namespace Platform
