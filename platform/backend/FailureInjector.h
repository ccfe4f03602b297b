#pragma once

#include "platform/backend/InjectedFailure.h"
#include "platform/backend/SqliteDatabase.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Failures that an operator injects, kept in the service's file so that a command run from another
// process reaches the running game. A rule names one operation, or none for "the next N calls".
class FailureInjector {
public:
    explicit FailureInjector(SqliteDatabase& db) : _db(db) {}
    void CreateSchema();

    void Add(std::string_view operation, const InjectedFailure& failure, int count);
    void Clear();
    // Takes one use of the oldest rule for `operation`; rules without an operation also match
    // when `matchAnyRule` is set.
    std::optional<InjectedFailure> Take(std::string_view operation, bool matchAnyRule);

private:
    SqliteDatabase& _db;
};

}  // namespace Platform
