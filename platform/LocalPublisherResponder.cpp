/*
 * Builds fixed successful replies as JSON text, in the same answer type with status 200, so
 * callers can parse them like a service's reply.
 */
#include "platform/LocalPublisherResponder.h"

#include <nlohmann/json.hpp>

namespace Platform {

PublisherAnswer LocalPublisherResponder::GateInfo(const GateInfoForm& form) {
    // Nested braces holding key and value pairs become JSON objects; json::array is spelled out so
    // that the server list stays an array even with its single entry.
    const nlohmann::json reply = {
        {"response",
         {{"is_master", false},
          {"value", nlohmann::json::array()},
          {"server", nlohmann::json::array({{{"idx", 0}, {"code", "local"}, {"state", 1}, {"game_url", ""}}})},
          {"provider",
           {{"provider", form.provider}, {"update_url", ""}, {"limit_version", form.version},
            {"recom_version", form.version}}},
          {"message",
           {{"stop_title", ""}, {"stop_message", ""}, {"notice_title", ""}, {"notice_message", ""}, {"stop_link", ""}}},
          {"locale", nlohmann::json::array()}}}};
    return {PublisherOutcome::Success, 200, reply.dump(), {}};
}

PublisherAnswer LocalPublisherResponder::UserCheck() {
    return {PublisherOutcome::Success, 200, R"({"response":{"result":"ok"}})", {}};
}

}  // namespace Platform
