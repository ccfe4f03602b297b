/*
 * Drives the notice popup against a stubbed notice request, so each test decides when and how the
 * backend answers. Opening the popup makes the stub record the requested row limit and park the
 * completion callback; the test then runs that callback with rows or with a failure and inspects
 * the rows, detail view and badges of state that result. An answer therefore has to follow an
 * OpenPopup call.
 */
#include <string>
#include <vector>

#include "LiveScreensScene.h"
#include "game/common/GameConfiguration.h"
#include "game/common/KstCalendar.h"
#include "game/live/NoticePopupManager.h"

namespace LiveScreens {
namespace {

nlohmann::json Notice(const std::string& key, const std::string& title, const std::string& content,
                      const std::string& posted) {
    // Each field is wrapped as an object whose "S" member holds the string, and inDate serves as
    // the notice's key: tapping the row built with key "n1" later leaves "n1" in
    // currentContentInDate.
    return {{"inDate", {{"S", key}}}, {"title", {{"S", title}}}, {"content", {{"S", content}}},
            {"postingDate", {{"S", posted}}}};
}

struct NoticeTest : LiveScreensScene {
    NoticePopupManager* popup = nullptr;
    std::vector<int> limits;
    std::function<void(const Platform::BackendAnswer&)> pending;

    NoticeTest() {
        // A fixed offset of 540 minutes makes the expected times independent of the machine's
        // zone: 06:30 UTC has to read 15:30.
        KstCalendar::SetDeviceOffsetSource([](UtcTime) { return std::chrono::minutes{9 * 60}; });
        // French selects the last of the six slash-separated parts in the test titles, so "Title
        // 0/T0/T0/T0/T0/Titre 0" is shown as "Titre 0".
        Kelvaran::GameConfiguration::language = LanguageType::fr;
        popup = &NoticePopupManager::Build(canvas->transform());
        LiveServices::Current().getNoticeList = [this](int32_t limit, LiveServices::BackendCallback done) {
            limits.push_back(limit);
            pending = std::move(done);
        };
        runtime.RunFrame();
    }
    // Offset source and language are static and outlive the fixture, so both are put back here;
    // otherwise later tests in the same process would run in French at UTC+9.
    ~NoticeTest() override {
        KstCalendar::SetDeviceOffsetSource({});
        Kelvaran::GameConfiguration::language = LanguageType::ko;
    }
    // Needs a parked request: calling the empty std::function before any OpenPopup would throw.
    void Answer(const nlohmann::json& rows) { pending(Platform::BackendAnswer::Success("200", {{"rows", rows}})); }
    int ShownRows() const {
        int n = 0;
        // Counts active row objects rather than the size of the list, because an entry may exist
        // while its object is hidden.
        for (const auto& row : popup->_noticeListIndices) n += row.Get()->gameObject().activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(NoticeTest, ListShowsTheNewestTenInTheBoardsOrder) {
    nlohmann::json rows = nlohmann::json::array();
    // Dates run backwards from 20 May for n0 to 9 May for n11, so the rows already arrive newest
    // first.
    for (int i = 0; i < 12; ++i)
        rows.push_back(Notice(fmt::format("n{}", i), fmt::format("Title {}/T{}/T{}/T{}/T{}/Titre {}", i, i, i, i, i, i), "Body",
                              fmt::format("2024-05-{:02d}T06:30:00.000Z", 20 - i)));
    // Placed second on purpose: if the keyless row took up a slot, n1 would not appear at index 1
    // below.
    rows.insert(rows.begin() + 1, nlohmann::json{{"title", {{"S", "no key"}}}});  // a broken row is skipped
    popup->OpenPopup();
    EXPECT_FALSE(popup->isOpen());  // shown once the list has loaded
    ASSERT_EQ(limits, std::vector<int>{10});
    Answer(rows);
    ASSERT_TRUE(popup->isOpen());
    EXPECT_EQ(ShownRows(), 10);
    EXPECT_FALSE(Shown(popup->noNoticeObj));
    EXPECT_EQ(TextOf(popup->_noticeListIndices[0].Get()->titleText), "Titre 0");
    EXPECT_EQ(TextOf(popup->_noticeListIndices[1].Get()->titleText), "Titre 1");
    EXPECT_EQ(TextOf(popup->_noticeListIndices[1].Get()->dateText), "24.05.19");

    Tap(popup->_noticeListIndices[1].Get()->gameObject(), "RowButton");
    EXPECT_TRUE(Shown(popup->detailPopupObj));
    EXPECT_EQ(popup->currentContentInDate, "n1");
    EXPECT_EQ(TextOf(popup->detailDateText), "2024.05.19 15:30");  // 24-hour clock, device at UTC+9
    EXPECT_EQ(TextOf(popup->detailContentText), "Body");

    // The back key closes the detail first, then the popup.
    popup->OnPopUIStack();
    EXPECT_FALSE(Shown(popup->detailPopupObj));
    EXPECT_TRUE(popup->isOpen());
    popup->OnPopUIStack();
    EXPECT_FALSE(popup->isOpen());
}

TEST_F(NoticeTest, EmptyBoardShowsTheMarkerAndAFailureKeepsThePopupClosed) {
    popup->OpenPopup();
    Answer(nlohmann::json::array());
    EXPECT_TRUE(popup->isOpen());
    EXPECT_TRUE(Shown(popup->noNoticeObj));
    EXPECT_EQ(ShownRows(), 0);
    // Closed again so that the isOpen check after the failed request tells about the second
    // opening, not this one.
    popup->ClosePopupWithNoSound();

    popup->OpenPopup();
    pending(Platform::BackendAnswer::Failure("500", "ServerError", "down"));
    EXPECT_FALSE(popup->isOpen());
    EXPECT_TRUE(networkCheck->isOpen());
    EXPECT_FALSE(ui->isLoadingShown());
}

}  // namespace
}  // namespace LiveScreens
