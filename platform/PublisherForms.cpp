#include "platform/PublisherForms.h"

namespace Platform {

FormFields GateInfoForm::Fields() const {
    return {{"client_key", clientKey}, {"provider", provider}, {"version", version}, {"locale", locale}};
}

FormFields UserCheckForm::Fields() const {
    return {{"client_key", clientKey},
            {"device_uid", deviceUid},
            {"provider", provider},
            {"platform_type", platformType},
            {"platform_uid", platformUid},
            {"version", version},
            {"locale", locale},
            {"culture", culture},
            {"country", country},
            // The service expects these two escaped once more inside the form.
            {"extra1", FormEncoding::Escape(deviceModel)},
            {"extra2", FormEncoding::Escape(operatingSystem)},
            {"extra3", std::to_string(systemMemoryMb)},
            {"extra4", graphicsDeviceName},
            {"extra5", std::to_string(graphicsMemoryMb)}};
}

std::string ClientLogEntry::Target() const {
    // Every parameter is escaped, not only the record: a value holding "&" or "#" must not add
    // or cut parameters of the query.
    return std::string(Path) + "?" +
           FormEncoding::Encode({{"user_id", userId}, {"type", type}, {"value", value}, {"user_data", userDataJson}});
}

}  // namespace Platform
