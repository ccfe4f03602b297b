#pragma once

#include <stdexcept>
#include <string>

namespace Platform {

// A storage fault inside the backend service; caught at the edge of every operation and turned into a
// failed answer, never passed to the game.
class SqliteError : public std::runtime_error {
public:
    explicit SqliteError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Platform
