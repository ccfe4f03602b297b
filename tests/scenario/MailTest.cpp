#include "LiveScenario.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/live/MailDetailPopup.h"
#include "game/live/MailListIndex.h"
#include "game/live/MailPopupManager.h"
#include "game/live/NoticePopupManager.h"
#include "game/tools/KelvaranToolsLocalization.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

class Mail : public LiveScenario {
protected:
    MailPopupManager& Box() { return *Popups().mailPopupManager.Get(); }
    MailDetailPopup& Detail() { return *Popups().mailDetailPopup.Get(); }

    // The menu drawer's mailbox entry, and the wait for both lists to load.
    void OpenMailbox() {
        TapMenuEntry(DrawerButtonType::Mailbox);
        ASSERT_TRUE(WaitUntilOpen(Box()));
    }
    std::vector<MailListIndex*> ShownAdminRows() {
        std::vector<MailListIndex*> rows;
        for (const auto& row : Box().adminRows)
            if (row.Get() && row.Get()->gameObject().activeInHierarchy()) rows.push_back(row.Get());
        return rows;
    }
    MailListIndex* RowOfTitle(const std::string& title) {
        for (MailListIndex* row : ShownAdminRows())
            if (row->_mailInfo.titleCode == title) return row;
        return nullptr;
    }
};

// A new account's post box holds the seven release gifts of its first 30 days; an operator's mail
// joins them, opens in the detail view and is paid once, from the backend, into the history. (The
// operator posts before the game starts: a post announced while the box is open reloads it.)
TEST_F(Mail, AnOperatorsMailIsReceivedOpenedAndClaimed) {
    ASSERT_EQ(Admin({"post", "all", "WELCOME_TITLE", "Welcome to the game", "Diamond=700"}), 0);
    StartPlaying();
    OpenMailbox();
    ASSERT_EQ(ShownAdminRows().size(), MailPopupManager::kReleaseGiftCount + 1u);
    MailListIndex* welcome = RowOfTitle("WELCOME_TITLE");
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(Box().isNotiShown);

    ASSERT_TRUE(TapNamed(welcome->gameObject(), "RowButton"));
    ASSERT_TRUE(Detail().isOpen());
    EXPECT_EQ(Detail().messageText.Get()->text, "Welcome to the game");
    const mpz_class before = Held(MonetaryType::Diamond);
    ASSERT_TRUE(TapNamed(Detail().gameObject(), "GetRewardButton"));
    ASSERT_TRUE(WaitWhileLoading());
    EXPECT_EQ(Held(MonetaryType::Diamond) - before, 700);
    EXPECT_FALSE(Detail().isOpen());
    EXPECT_FALSE(welcome->gameObject().activeSelf());
    ASSERT_EQ(Box().mailHistoryList.size(), 1u);
    EXPECT_EQ(Box().mailHistoryList.back().mailInfo.titleCode, "WELCOME_TITLE");
    CloseRewards();

    // The backend has it received: a reload no longer lists it, and the history tab shows it.
    Box().ClosePopup();
    OpenMailbox();
    EXPECT_EQ(RowOfTitle("WELCOME_TITLE"), nullptr);
    ASSERT_TRUE(TapNamed(Box().gameObject(), "HistoryTabButton"));
    EXPECT_TRUE(Box().historyRows[0].Get()->gameObject().activeInHierarchy());
    EXPECT_FALSE(Box().historyRows[1].Get()->gameObject().activeInHierarchy());
}

// The mails lie one below another in a list that scrolls: the last row is out of view until the
// player drags the list, then it opens its mail.
TEST_F(Mail, EachMailHasItsRowAndTheLastIsReachedByDraggingTheList) {
    ASSERT_EQ(Admin({"post", "all", "WELCOME_TITLE", "Welcome to the game", "Diamond=700"}), 0);
    StartPlaying();
    OpenMailbox();
    Play(0.2);
    const std::vector<MailListIndex*> rows = ShownAdminRows();
    ASSERT_EQ(rows.size(), MailPopupManager::kReleaseGiftCount + 1u);
    for (size_t i = 1; i < rows.size(); ++i) {
        const Engine::Rect above = Engine::RectTransform::Of(rows[i - 1]->gameObject()).WorldRect();
        const Engine::Rect below = Engine::RectTransform::Of(rows[i]->gameObject()).WorldRect();
        EXPECT_LE(below.y + below.height, above.y) << "row " << i << " overlaps the row above it";
    }
    Engine::GameObject& last = Engine::UIDriver::Require(rows.back()->gameObject(), "RowButton");
    EXPECT_FALSE(Tappable(last)) << "the last row starts below the list's viewport";
    ASSERT_TRUE(DragIntoView(last));
    ASSERT_TRUE(TapNamed(rows.back()->gameObject(), "RowButton"));
    EXPECT_TRUE(Detail().isOpen());
}

// Receive-all pays every waiting admin post and release gift at once, records them, and leaves
// the list empty; a second receive-all finds nothing and says so.
TEST_F(Mail, ReceiveAllPaysEveryPostAndReleaseGiftOnce) {
    ASSERT_EQ(Admin({"post", "all", "FIRST", "one", "Diamond=100"}), 0);
    ASSERT_EQ(Admin({"post", "all", "SECOND", "two", "HeroCrystal=40"}), 0);
    // A post of two items is refused: the game would pay its first item only.
    ASSERT_EQ(Admin({"post", "all", "BOTH", "three", "Diamond=500", "Gold=100000"}), 1);
    StartPlaying();
    OpenMailbox();
    ASSERT_EQ(ShownAdminRows().size(), MailPopupManager::kReleaseGiftCount + 2u);
    const mpz_class diamonds = Held(MonetaryType::Diamond);
    const mpz_class crystals = Held(MonetaryType::HeroCrystal);

    ASSERT_TRUE(TapNamed(Box().gameObject(), "ReceiveAllButton"));
    ASSERT_TRUE(WaitWhileLoading());
    ASSERT_TRUE(PlayUntil([this] { return !UIManager::Instance().isLoadingShown() && ShownAdminRows().empty(); }, 10.0));
    // Gifts 0, 1, 3 and 5 are diamonds (10,000 + 10,000 + 30,000 + 50,000), gift 2 hero crystals.
    EXPECT_EQ(Held(MonetaryType::Diamond) - diamonds, 100000 + 100);
    EXPECT_EQ(Held(MonetaryType::HeroCrystal) - crystals, 10000 + 40);
    EXPECT_EQ(Box().releaseGiftStatus, std::vector<int32_t>(MailPopupManager::kReleaseGiftCount, 1));
    EXPECT_EQ(Box().mailHistoryList.size(), MailPopupManager::kReleaseGiftCount + 2u);
    EXPECT_TRUE(Box().noMailObj.Get()->activeInHierarchy() || Box().adRowObj.Get()->activeInHierarchy());
    CloseRewards();

    const mpz_class after = Held(MonetaryType::Diamond);
    Box().OnClickReceiveAllButton();
    ASSERT_TRUE(WaitWhileLoading());
    EXPECT_EQ(Held(MonetaryType::Diamond), after);
    EXPECT_EQ(ToastText(), KelvaranTools::GetLocalizedString("General", "NO_MAIL"));
}

// The history lists what was received one row below another in a list that scrolls: after the
// release gifts and two posts are received, the last row lies below the viewport until the list is
// dragged.
TEST_F(Mail, TheHistoryRowsLieOneBelowAnotherAndTheLastIsReachedByDragging) {
    ASSERT_EQ(Admin({"post", "all", "FIRST", "one", "Diamond=100"}), 0);
    ASSERT_EQ(Admin({"post", "all", "SECOND", "two", "HeroCrystal=40"}), 0);
    StartPlaying();
    OpenMailbox();
    ASSERT_TRUE(TapNamed(Box().gameObject(), "ReceiveAllButton"));
    ASSERT_TRUE(PlayUntil([this] { return !UIManager::Instance().isLoadingShown() && ShownAdminRows().empty(); }, 10.0));
    CloseRewards();
    ASSERT_TRUE(TapNamed(Box().gameObject(), "HistoryTabButton"));
    Play(0.2);
    std::vector<Engine::GameObject*> rows;
    for (const auto& row : Box().historyRows)
        if (row.Get() && row.Get()->gameObject().activeInHierarchy()) rows.push_back(&row.Get()->gameObject());
    ASSERT_EQ(rows.size(), MailPopupManager::kReleaseGiftCount + 2u);
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_LE(Engine::RectTransform::Of(*rows[i]).WorldRect().max().y, Engine::RectTransform::Of(*rows[i - 1]).WorldRect().y)
            << "row " << i << " overlaps the row above it";
    const Engine::ScrollRect* list = rows.back()->GetComponentInParent<Engine::ScrollRect>();
    ASSERT_NE(list, nullptr) << "the history does not scroll";
    EXPECT_TRUE(InView(*list, *rows.front()));
    EXPECT_FALSE(InView(*list, *rows.back())) << "the last row starts below the list's viewport";
    ASSERT_TRUE(DragIntoView(*rows.back()));
    EXPECT_TRUE(InView(*list, *rows.back()));
}

// Rank mail (the rankings' rewards) has its own tab: its title is composed from the rank key and the
// rank range, the post box opens on it when only rank mail waits, and its receive-all pays it.
TEST_F(Mail, RankMailHasItsTabAndIsReceivedThere) {
    ASSERT_EQ(Admin({"rank-post", "all", "StageWhole_1 (2-3)", "Well done", "Diamond=2000"}), 0);
    StartPlaying();
    // The release gifts first, so that only rank mail waits afterwards.
    OpenMailbox();
    EXPECT_TRUE(Box().rankTabNotiObj.Get()->isOn());
    ASSERT_TRUE(TapNamed(Box().gameObject(), "ReceiveAllButton"));
    ASSERT_TRUE(PlayUntil([this] { return !UIManager::Instance().isLoadingShown() && ShownAdminRows().empty(); }, 10.0));
    CloseRewards();
    // The tab badges of this opening lead the next one to the rank tab.
    Box().ClosePopup();
    OpenMailbox();
    ASSERT_TRUE(Box().tabFocusedObjs[static_cast<size_t>(MailTabType::Rank)].Get()->activeSelf());
    MailListIndex& row = *Box().rankRows[0].Get();
    ASSERT_TRUE(row.gameObject().activeInHierarchy());
    EXPECT_EQ(row._mailInfo.messageCode, "2-3");
    EXPECT_EQ(row.mailTitleText.Get()->text, *MailPopupManager::GetRankMailTitle("StageWhole_1", "2-3"));
    const mpz_class before = Held(MonetaryType::Diamond);
    ASSERT_TRUE(TapNamed(Box().gameObject(), "ReceiveAllRankButton"));
    ASSERT_TRUE(PlayUntil([this] { return !UIManager::Instance().isLoadingShown() && !Box().rankRows[0].Get()->gameObject().activeSelf(); }, 10.0));
    EXPECT_EQ(Held(MonetaryType::Diamond) - before, 2000);
    EXPECT_EQ(Box().mailHistoryList.back().mailInfo.postType, MailInfo::kRankPost);
}

// The mailbox's notice button opens the notice board: an operator's notice is listed by its title,
// opens in the detail panel, and the back key closes the panel before the board.
TEST_F(Mail, TheNoticeBoardListsAnOperatorsNoticeAndOpensIt) {
    ASSERT_EQ(Admin({"notice", "Patch notes", "Balance changes"}), 0);
    StartPlaying();
    OpenMailbox();
    ASSERT_TRUE(TapNamed(Box().gameObject(), "NoticeButton"));
    NoticePopupManager& board = *Popups().noticePopupManager.Get();
    ASSERT_TRUE(WaitUntilOpen(board));
    NoticeListIndex& first = *board._noticeListIndices[0].Get();
    ASSERT_TRUE(first.gameObject().activeInHierarchy());
    EXPECT_EQ(first.titleText.Get()->text, "Patch notes");
    EXPECT_FALSE(board._noticeListIndices[1].Get()->gameObject().activeInHierarchy());

    ASSERT_TRUE(TapNamed(first.gameObject(), "RowButton"));
    ASSERT_TRUE(board.detailPopupObj.Get()->activeInHierarchy());
    EXPECT_EQ(board.detailTitleText.Get()->text, "Patch notes");
    EXPECT_EQ(board.detailContentText.Get()->text, "Balance changes");
    PressBack();
    EXPECT_FALSE(board.detailPopupObj.Get()->activeInHierarchy());
    EXPECT_TRUE(board.isOpen());
}

}  // namespace
}  // namespace Scenario
