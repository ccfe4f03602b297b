/*
 * Tests how chart files in a numbered folder reach a device. The test writes good and unreadable
 * charts, lists them, downloads two by the id from the list or one built like it, and follows the
 * local copy until it is deleted. Unknown ids and an absent folder finish the test.
 */
#include "BackendTestFixture.h"

#include <fstream>

namespace BackendTest {

using ChartTest = BackendFixture;

namespace {

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream << text;
}

}  // namespace

TEST_F(ChartTest, FolderListsChartsAndDownloadsAreStoredOnTheDevice) {
    auto charts = folder / "charts" / "1741";
    // Written before the client asks for the list, with Mail first although the list is expected
    // to start with EnemyGold.
    WriteFile(charts / "Mail.json",
              R"({"version": 3, "chartExplain": "Force", "rows": [{"Key": "title_1", "en": "Hello", "ko": "안녕"}]})");
    WriteFile(charts / "EnemyGold.json", R"({"version": 1, "chartExplain": " 1.2.4 ", "rows": [{"VALUE": 10}]})");
    // This chart's version is not a number, and the next one has a space in its file name. Both
    // must be missing from the list, which leaves two of four.
    WriteFile(charts / "Broken.json", R"({"version": "x", "rows": []})");
    WriteFile(charts / "Bad Name.json", R"({"version": 1, "chartExplain": "Force", "rows": []})");

    BackendClient& client = NewClient("phone");
    SignInGuest(client);
    auto list = Await(client, [&](auto done) { client.GetChartList(1741, done); });
    ASSERT_TRUE(list.IsSuccess());
    auto flat = list.FlattenRows();
    ASSERT_EQ(flat.size(), 2u) << "unreadable charts are left out";
    EXPECT_EQ(flat[0]["chartName"], "EnemyGold");
    // The surrounding spaces are part of the file's text and must arrive untrimmed.
    EXPECT_EQ(flat[0]["chartExplain"], " 1.2.4 ");
    EXPECT_EQ(flat[1]["chartName"], "Mail");
    std::string mailId = flat[1]["selectedChartFileId"];
    // The id joins folder, chart name and version, so a new version of a chart gets a new id and a
    // stored copy of the old one is not taken for it.
    EXPECT_EQ(mailId, "1741-Mail-3");

    EXPECT_EQ(client.GetLocalChartData(mailId), "");
    auto download = Await(client, [&](auto done) { client.GetChartContents(mailId, done); });
    ASSERT_TRUE(download.IsSuccess());
    // Downloaded cells are wrapped in an object keyed "S", unlike the flattened rows of the list.
    EXPECT_EQ(download.Rows().at(0)["ko"]["S"], "안녕");
    // The device keeps the download as JSON text in the same wrapped form.
    auto stored = nlohmann::json::parse(client.GetLocalChartData(mailId));
    EXPECT_EQ(stored["rows"][0]["Key"]["S"], "title_1");
    auto gold = Await(client, [&](auto done) { client.GetChartContents("1741-EnemyGold-1", done); });
    EXPECT_EQ(gold.Rows().at(0)["VALUE"]["S"], "10") << "numbers are served as text cells";

    client.DeleteLocalChartData(mailId);
    EXPECT_EQ(client.GetLocalChartData(mailId), "");

    // An old version, a path that climbs out of the chart folder, a folder that is not a number,
    // and an empty id: each is answered with 404.
    for (const std::string unknown : {"1741-Mail-2", "1741-../../etc/passwd-1", "x-Mail-3", ""}) {
        auto answer = Await(client, [&](auto done) { client.GetChartContents(unknown, done); });
        EXPECT_EQ(answer.GetStatusCode(), "404") << unknown;
    }
    auto empty = Await(client, [&](auto done) { client.GetChartList(9999, done); });
    EXPECT_TRUE(empty.IsSuccess()) << "a missing folder lists no charts rather than failing";
    EXPECT_TRUE(empty.Rows().empty());
}

}  // namespace BackendTest
