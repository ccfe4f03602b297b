/*
 * Names the status texts and error codes that answers carry and that the game compares with. Both
 * are text, so "200" is matched as a string and not as a number. A status can stand beside several
 * error codes: with "401" the service sends either OtherDevice or BadUnauthorized, so code that
 * must tell these apart has to look at the error code.
 */
#pragma once

#include <string_view>

namespace Platform::BackendCodes {

// Status texts the game compares against.
inline constexpr std::string_view Ok = "200";
// Sent in place of Ok when a sign-in had to create the account.
inline constexpr std::string_view Created = "201";
// Success without any content, as after a sign-out or a nickname change.
inline constexpr std::string_view NoContent = "204";
inline constexpr std::string_view BadRequest = "400";
inline constexpr std::string_view Unauthorized = "401";
inline constexpr std::string_view Forbidden = "403";
inline constexpr std::string_view NotFound = "404";
inline constexpr std::string_view Timeout = "408";
inline constexpr std::string_view Conflict = "409";
inline constexpr std::string_view Gone = "410";
inline constexpr std::string_view PreconditionRequired = "428";
inline constexpr std::string_view InternalError = "500";
inline constexpr std::string_view Unavailable = "503";

// Error codes.
inline constexpr std::string_view BadParameter = "BadParameterException";
inline constexpr std::string_view NotFoundError = "NotFoundException";
inline constexpr std::string_view BadUnauthorized = "BadUnauthorizedException";
inline constexpr std::string_view ForbiddenError = "ForbiddenException";
// One code for several conflicts: a taken nickname, a player row that exists already and a coupon
// used before.
inline constexpr std::string_view Duplicated = "DuplicatedParameterException";
inline constexpr std::string_view GoneUser = "GoneUserException";
inline constexpr std::string_view PreconditionFailed = "PreconditionRequiredException";
inline constexpr std::string_view TimeoutError = "TimeoutException";
inline constexpr std::string_view ServerError = "ServerErrorException";
inline constexpr std::string_view NotInitialized = "NotInitializedException";

// The three errors that the error handler turns into its hooks.
inline constexpr std::string_view OtherDevice = "OtherDeviceLoginException";
inline constexpr std::string_view Maintenance = "MaintenanceException";
inline constexpr std::string_view DeviceBlocked = "DeviceBlockedException";

}  // namespace Platform::BackendCodes
