/*
 * Keeps a table of failures to be injected, each with a number of uses left. Add appends a rule,
 * and Take hands out the oldest matching one while counting it down.
 */
#include "platform/backend/FailureInjector.h"

namespace Platform {

void FailureInjector::CreateSchema() {
    // AUTOINCREMENT never reuses an id, so ordering by id is ordering by age even after deletions.
    _db.Execute(
        "CREATE TABLE IF NOT EXISTS failure_rules ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " operation TEXT NOT NULL,"
        " kind TEXT NOT NULL,"
        " status TEXT NOT NULL,"
        " error_code TEXT NOT NULL,"
        " message TEXT NOT NULL,"
        " remaining INTEGER NOT NULL)");
}

// Rules for the same operation are not merged; they queue up by id. A count of 0 or less is stored
// but never matches in Take.
void FailureInjector::Add(std::string_view operation, const InjectedFailure& failure, int count) {
    auto insert = _db.Prepare(
        "INSERT INTO failure_rules (operation, kind, status, error_code, message, remaining)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    insert.Bind(1, operation)
        .Bind(2, std::string_view(failure.kind == InjectedFailure::Kind::Timeout ? "timeout" : "status"))
        .Bind(3, std::string_view(failure.statusCode))
        .Bind(4, std::string_view(failure.errorCode))
        .Bind(5, std::string_view(failure.message))
        .Bind(6, static_cast<std::int64_t>(count));
    insert.Run();
}

void FailureInjector::Clear() { _db.Execute("DELETE FROM failure_rules"); }

std::optional<InjectedFailure> FailureInjector::Take(std::string_view operation, bool matchAnyRule) {
    auto find = _db.Prepare(
        "SELECT id, kind, status, error_code, message FROM failure_rules"
        " WHERE remaining > 0 AND (operation = ?1 OR (?2 = 1 AND operation = ''))"
        " ORDER BY id LIMIT 1");
    find.Bind(1, operation).Bind(2, static_cast<std::int64_t>(matchAnyRule ? 1 : 0));
    if (!find.Step()) {
        return std::nullopt;
    }
    std::int64_t id = find.Int(0);
    InjectedFailure failure;
    // The counterpart of the mapping in Add: any text but "timeout" reads as Status.
    failure.kind = find.Text(1) == "timeout" ? InjectedFailure::Kind::Timeout : InjectedFailure::Kind::Status;
    failure.statusCode = find.Text(2);
    failure.errorCode = find.Text(3);
    failure.message = find.Text(4);
    auto use = _db.Prepare("UPDATE failure_rules SET remaining = remaining - 1 WHERE id = ?1");
    use.Bind(1, id).Run();
    // A rule added with count 2 goes to 1 on the first Take and to 0 on the second, where it is
    // removed.
    _db.Execute("DELETE FROM failure_rules WHERE remaining <= 0");
    return failure;
}

}  // namespace Platform
