/*
 * Builds answers through two factories and unwraps their typed rows. FlattenRows reads through
 * Rows, so a missing or malformed list is empty in both.
 */
#include "platform/backend/BackendAnswer.h"

namespace Platform {

BackendAnswer BackendAnswer::Success(std::string_view statusCode, nlohmann::json returnValue) {
    BackendAnswer answer;
    answer._success = true;
    answer._statusCode = statusCode;
    answer._returnValue = std::move(returnValue);
    return answer;
}

BackendAnswer BackendAnswer::Failure(std::string_view statusCode, std::string_view errorCode,
                                     std::string_view message) {
    BackendAnswer answer;
    answer._success = false;
    answer._statusCode = statusCode;
    answer._errorCode = errorCode;
    answer._message = message;
    return answer;
}

nlohmann::json BackendAnswer::Rows() const {
    auto found = _returnValue.find("rows");
    // On a value that is not an object, find also returns end, so such answers give an empty list
    // too.
    if (found == _returnValue.end() || !found->is_array()) {
        return nlohmann::json::array();
    }
    return *found;
}

nlohmann::json BackendAnswer::FlattenRows() const {
    nlohmann::json flat = nlohmann::json::array();
    for (const auto& row : Rows()) {
        // Entries that are not objects are dropped, so positions in the result can differ from
        // those in Rows.
        if (!row.is_object()) {
            continue;
        }
        nlohmann::json plain = nlohmann::json::object();
        for (auto cell = row.begin(); cell != row.end(); ++cell) {
            const auto& value = cell.value();
            // Only a cell with exactly one key, S or N, is unwrapped; anything else is copied
            // whole. Numbers stay text, so callers parse them.
            if (value.is_object() && value.size() == 1 && (value.contains("S") || value.contains("N"))) {
                plain[cell.key()] = value.begin().value();
            } else {
                plain[cell.key()] = value;
            }
        }
        flat.push_back(std::move(plain));
    }
    return flat;
}

std::string BackendAnswer::Describe() const {
    std::string text = _success ? "success" : "failure";
    text += " status " + _statusCode;
    if (!_errorCode.empty()) {
        text += " error " + _errorCode;
    }
    if (!_message.empty()) {
        text += " message " + _message;
    }
    return text;
}

}  // namespace Platform
