/*
 * Runs the SQLite wrapper against a real database file with one small table. The tests prepare the
 * same text more than once and look at what the later statement sees: its row position, its bound
 * values, its column count. The inner scopes matter, because closing one destroys the first
 * statement before the same text is prepared again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/backend/SqliteDatabase.h"
#include "platform/backend/SqliteError.h"
#include "support/TestFolder.h"

namespace {

using Platform::SqliteDatabase;

struct SqliteDatabaseTest : ::testing::Test {
    // Declared before db, so the database is destroyed first and the folder object outlives it.
    TestSupport::TestFolder folder;
    std::unique_ptr<SqliteDatabase> db;
    SqliteDatabaseTest() {
        std::string error;
        db = SqliteDatabase::Open(folder.path / "service.sqlite", error);
        // An exception from the fixture's constructor fails the test before its body can use a
        // null db.
        if (!db) throw std::runtime_error(error);
        db->Execute("CREATE TABLE items (id INTEGER PRIMARY KEY, name TEXT)");
    }
    void Add(std::int64_t id, const std::optional<std::string>& name) {
        db->Prepare("INSERT INTO items (id, name) VALUES (?1, ?2)").Bind(1, id).Bind(2, name).Run();
    }
};

// A kept statement starts each use afresh: no rows left from a read given up half way, no value
// bound by the use before.
TEST_F(SqliteDatabaseTest, AStatementUsedAgainStartsWithNothingBoundAndNoRowPending) {
    Add(1, "one");
    Add(2, std::nullopt);
    Add(3, "three");
    {
        auto list = db->Prepare("SELECT id FROM items ORDER BY id");
        // One row of three is read, so the statement is left half way when the scope closes.
        ASSERT_TRUE(list.Step());
        EXPECT_EQ(list.Int(0), 1);
    }
    auto list = db->Prepare("SELECT id FROM items ORDER BY id");
    ASSERT_TRUE(list.Step());
    EXPECT_EQ(list.Int(0), 1) << "the read begins at the first row again";

    const std::string find = "SELECT name FROM items WHERE id = ?1";
    {
        auto named = db->Prepare(find);
        ASSERT_TRUE(named.Bind(1, std::int64_t{3}).Step());
        EXPECT_EQ(named.Text(0), "three");
    }
    auto unbound = db->Prepare(find);
    // A 3 left over from the use above would find the third row here.
    EXPECT_FALSE(unbound.Step()) << "id = NULL matches nothing";
}

// The same text asked again while its first use still runs (a read that writes per row) gets a
// statement of its own.
TEST_F(SqliteDatabaseTest, TheSameTextMayBeUsedTwiceAtOnce) {
    Add(1, "one");
    Add(2, "two");
    const std::string find = "SELECT name FROM items WHERE id = ?1";
    auto first = db->Prepare(find);
    auto second = db->Prepare(find);
    ASSERT_TRUE(first.Bind(1, std::int64_t{1}).Step());
    ASSERT_TRUE(second.Bind(1, std::int64_t{2}).Step());
    // Had both handles shared one statement, the second binding would have replaced the first.
    EXPECT_EQ(first.Text(0), "one");
    EXPECT_EQ(second.Text(0), "two");
}

TEST_F(SqliteDatabaseTest, AWriteSeesTheTableItChangedAndABadTextStillFails) {
    Add(1, "one");
    const std::string all = "SELECT * FROM items";
    {
        auto before = db->Prepare(all);
        ASSERT_TRUE(before.Step());
        EXPECT_EQ(before.ColumnCount(), 2);
    }
    db->Execute("ALTER TABLE items ADD COLUMN price INTEGER");
    auto after = db->Prepare(all);
    ASSERT_TRUE(after.Step());
    // Read after Step, since SQLite recompiles a statement made stale by a changed table when it
    // is stepped.
    EXPECT_EQ(after.ColumnCount(), 3) << "a kept statement follows a changed table";
    EXPECT_THROW(db->Prepare("SELECT FROM nowhere"), Platform::SqliteError);
}

}  // namespace
