#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Platform {

// One answer of the backend service, as every completion callback receives it.
// The return value holds the fields of the operation ("utcTime", "row", "rows", "serverTime", ...);
// "rows" cells are objects with one type key: {"S": text} or {"N": number as text}.
class BackendAnswer {
public:
    BackendAnswer() = default;

    static BackendAnswer Success(std::string_view statusCode, nlohmann::json returnValue = nlohmann::json::object());
    static BackendAnswer Failure(std::string_view statusCode, std::string_view errorCode, std::string_view message);

    bool IsSuccess() const { return _success; }
    const std::string& GetStatusCode() const { return _statusCode; }
    const std::string& GetErrorCode() const { return _errorCode; }
    const std::string& GetMessage() const { return _message; }
    const nlohmann::json& GetReturnValue() const { return _returnValue; }

    // The typed rows under "rows" (an empty array when the answer has none).
    nlohmann::json Rows() const;
    // The same rows with plain values: {"S": "x"} becomes "x", {"N": "5"} becomes "5".
    nlohmann::json FlattenRows() const;

    // Status, error code and message on one line, for the log. Answers never carry tokens.
    std::string Describe() const;

private:
    bool _success = false;
    std::string _statusCode;
    std::string _errorCode;
    std::string _message;
    nlohmann::json _returnValue = nlohmann::json::object();
};

}  // namespace Platform
