#pragma once

#include <cstdint>
#include <string>

#include "platform/FormEncoding.h"

namespace Platform {

// The gate request "/vs/gate/info": maintenance, versions and the log server.
struct GateInfoForm {
    static constexpr const char* Path = "/vs/gate/info";
    std::string clientKey;
    std::string provider;  // the store, "googleplay"
    std::string version;   // the app version
    std::string locale;    // the device language's English name ("Korean", "ChineseSimplified")

    FormFields Fields() const;
};

// The user check "/vs/user/check", sent once the account is known.
struct UserCheckForm {
    static constexpr const char* Path = "/vs/user/check";
    std::string clientKey;
    std::string deviceUid;
    std::string provider;
    std::string platformType;
    std::string platformUid;
    std::string version;
    std::string locale;
    std::string culture;  // "ko-KR"
    std::string country;
    std::string deviceModel;       // sent URL-escaped in "extra1"
    std::string operatingSystem;   // sent URL-escaped in "extra2"
    int64_t systemMemoryMb = 0;    // "extra3"
    std::string graphicsDeviceName;  // "extra4"
    int64_t graphicsMemoryMb = 0;  // "extra5"

    FormFields Fields() const;
};

// One game log for the log server: GET <log server>vs/log/client?user_id=&type=&value=&user_data=.
struct ClientLogEntry {
    static constexpr const char* Path = "vs/log/client";
    std::string userId;
    std::string type;
    std::string value;
    std::string userDataJson;  // the compact JSON record of the moment

    // The path and query to append to the log server's address, every parameter escaped.
    std::string Target() const;
};

}  // namespace Platform
