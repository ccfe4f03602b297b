#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kelvaran::Core {

// The publisher's gate reply; the field names are the reply's JSON keys.
struct ValueItem {
    std::string key;
    std::string value;
};

struct Server {
    int32_t idx = 0;
    std::string code;
    int32_t state = 0;  // 0 or below: maintenance
    std::string game_url;  // the log server
};

struct Provider {
    std::string provider;
    std::string update_url;
    std::string limit_version;  // the oldest version allowed to play
    std::string recom_version;  // the oldest version not asked to update
};

struct Message {
    std::string stop_title;
    std::string stop_message;
    std::string notice_title;
    std::string notice_message;
    std::string stop_link;
};

struct Locale {
    std::string locale;
    int64_t checksum = 0;
};

struct ResponseData {
    bool is_master = false;
    std::vector<ValueItem> value;
    std::vector<Server> server;
    Provider provider;
    Message message;
    std::vector<Locale> locale;
};

struct ServiceData {
    ResponseData response;

    // Maps a reply body onto the records. The body must be a JSON object with a "response"
    // object; members it lacks keep their defaults, but a member of the wrong kind makes the
    // whole reply unusable. Nothing, with `error` naming what was wrong, when it does not map.
    static std::optional<ServiceData> FromJson(std::string_view body, std::string& error);
};

}  // namespace Kelvaran::Core
