/*
 * Shows the stage and dark-cube rankings with their top three figures, the player's own rank, a
 * countdown and a table of rewards. A button click fetches the server time, picks the ranking the
 * player may see and passes it to DisplayRanking, which stores the current type and index that
 * later steps read. The rows then come from a short-lived cache or the backend, are sorted and
 * fill a fixed pool of list rows, after which the own rank is requested. Answers arrive in
 * callbacks that hold the popup by handle, as it may be gone by then. The last function applies a
 * separate rule to dark-cube scores.
 */
#include "game/live/RankingPopup.h"

#include <algorithm>
#include <charconv>
#include <chrono>

#include <fmt/format.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/common/TextSplit.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/KstCalendar.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/data/RewardTextForms.h"
#include "game/live/BackendItemReader.h"
#include "game/live/LiveServices.h"
#include "game/live/RoutineEventManager.h"
#include "game/quests/StoredTime.h"
#include "game/shop/PurchaseManager.h"
#include "game/tools/CompressedNumber.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/KelvaranToolsRemainingTime.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/PopupCloseButton.h"
#include "game/ui/IconButton.h"

namespace Kelvaran::Core {

namespace {

// A cell of a typed ranking row: {"S": text} or {"N": number text}.
std::string Typed(const nlohmann::json& row, std::string_view key) {
    // Anything missing or of the wrong shape yields an empty string, so callers need no checks of
    // their own. A non-empty text cell wins over a number cell.
    if (!row.is_object()) return {};
    const auto cell = row.find(key);
    if (cell == row.end() || !cell->is_object()) return {};
    if (std::string text = BackendItemReader::Text(*cell, "S"); !text.empty()) return text;
    return BackendItemReader::Text(*cell, "N");
}

// Accepts a whole decimal integer and nothing else: "12" and "-3" read, while "", "12a", "1.5",
// "+5" and a number too large for 64 bits give nullopt.
std::optional<int64_t> ReadInteger(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Compares the text itself, so the "-" of an unranked player gets no medal.
bool IsMedalRank(std::string_view rank) { return rank == "1" || rank == "2" || rank == "3"; }

std::string MedalSprite(std::string_view rank) { return fmt::format("RankerMedal_{}", rank); }

void SetShown(const Engine::Handle<Engine::GameObject>& handle, bool shown) {
    if (Engine::GameObject* obj = handle.Get()) obj->SetActive(shown);
}

// The time of a row's best-stage stamp (its last "|"-part, KST); a row without the stamp counts as
// 2024-01-01 00:00:00.
DateTime StampTime(const nlohmann::json& row) {
    if (!row.is_object() || !row.contains("BestStageUpdatedStamp"))
        return DateTime(std::chrono::local_days{std::chrono::year{2024} / 1 / 1});
    const std::string stamp = Typed(row, "BestStageUpdatedStamp");
    // A stamp such as "3|7|time" gives "time". Without a bar the whole stamp is taken as the time.
    const size_t bar = stamp.rfind('|');
    return KstCalendar::ParseDateStringToKst(bar == std::string::npos ? stamp : stamp.substr(bar + 1));
}

}  // namespace

// ---- rows ----

RankingListIndex& RankingListIndex::Build(Engine::Transform& parent, const std::string& name) {
    using Engine::UIFactory;
    Engine::GameObject& row = UIFactory::Box(parent, name, {0.5f, 1.0f}, {900, 90});
    RankingListIndex& index = row.AddComponent<RankingListIndex>();
    // The row's background is its button.
    index.indexButton = &IconButton::Build(row.transform(), "IndexButton", {0.5f, 0.5f}, {900, 90}, {}, "RankingRowBackground", {});
    // The rank text and the medal share one spot; SetRankListIndex shows one of them and hides the
    // other.
    index.rankText = &UIFactory::AddText(UIFactory::Box(row.transform(), "RankText", {0.1f, 0.5f}, {140, 60}), "", 30);
    index.rankingMedalImage =
        &UIFactory::AddImage(UIFactory::Box(row.transform(), "RankingMedal", {0.1f, 0.5f}, {70, 70}), "", Engine::Color{1, 1, 1, 1}, false);
    index.nameText = &UIFactory::AddText(UIFactory::Box(row.transform(), "NameText", {0.45f, 0.5f}, {420, 60}), "", 30,
                                         Engine::TextAlignment::Left);
    index.scoreText = &UIFactory::AddText(UIFactory::Box(row.transform(), "ScoreText", {0.85f, 0.5f}, {240, 60}), "", 30,
                                          Engine::TextAlignment::Right);
    return index;
}

void RankingListIndex::SetRankListIndex(const std::string& userRank, const std::string& userName,
                                        const std::string& userScore, const std::string& inDate,
                                        const std::string& extraInfo, bool isDarkCubeScore) {
    if (Engine::Text* text = rankText.Get()) text->text = userRank;
    if (Engine::Text* text = nameText.Get()) text->text = userName;
    std::string score = userScore;
    // A dark-cube score is shortened only if it reads as an integer, so a placeholder such as "-"
    // is shown unchanged.
    if (isDarkCubeScore)
        if (const auto value = ReadInteger(userScore)) score = KelvaranTools::GetCompressedStr(mpz_class(static_cast<long>(*value)));
    if (Engine::Text* text = scoreText.Get()) text->text = score;
    gamerInDate = inDate;
    gamerExtraInfo = extraInfo;
    // Without a gamerInDate there is no one to look up, so the row does not react to taps.
    if (Engine::Button* button = indexButton.Get()) button->interactable = !inDate.empty();
    const bool medal = IsMedalRank(userRank);
    // Both objects are set on each call because rows are reused: one that held rank 1 may hold
    // rank 12 next time.
    if (Engine::Text* text = rankText.Get()) text->gameObject().SetActive(!medal);
    if (Engine::Image* image = rankingMedalImage.Get()) {
        image->gameObject().SetActive(medal);
        if (medal) image->spriteName = MedalSprite(userRank);
    }
}

RankingRewardInfoIndex& RankingRewardInfoIndex::Build(Engine::Transform& parent, const std::string& name) {
    using Engine::UIFactory;
    Engine::GameObject& row = UIFactory::Box(parent, name, {0.5f, 1.0f}, {820, kRowHeight});
    RankingRewardInfoIndex& index = row.AddComponent<RankingRewardInfoIndex>();
    index.rankerMedalImage =
        &UIFactory::AddImage(UIFactory::Box(row.transform(), "RankerMedal", {0.08f, 0.5f}, {70, 70}), "", Engine::Color{1, 1, 1, 1}, false);
    index.rankText = &UIFactory::AddText(UIFactory::Box(row.transform(), "RankText", {0.25f, 0.5f}, {260, 60}), "", 28);
    // "Everyone else" is worded long in some languages.
    index.rankText->autoSizing = true;
    Engine::GameObject& icons = UIFactory::Box(row.transform(), "RewardIcons", {0.7f, 0.5f}, {480, 110});
    // The centres fall at 0.125, 0.375, 0.625 and so on, a quarter of the wrapper apart.
    for (int32_t i = 0; i < kRewardIconCount; ++i)
        index.rewardIcons.emplace_back(
            &RewardIcon::Build(icons.transform(), fmt::format("RewardIcon{}", i), {0.125f + 0.25f * i, 0.5f}, {100, 100}));
    index.rewardIconsWrapperObj = &icons;
    index.singleRewardIcon = &RewardIcon::Build(row.transform(), "SingleRewardIcon", {0.7f, 0.5f}, {100, 100});
    return index;
}

void RankingRewardInfoIndex::SetIndex(const RankRewardItem& item) {
    // A Routine reward is a bundle and is shown as the rewards it unpacks to; other types are
    // shown as they are.
    const std::vector<Reward> rewards = item.reward.rewardType == RewardType::Routine
                                            ? PurchaseManager::ConvertRewardsToUnpackedRewards({item.reward})
                                            : std::vector<Reward>{item.reward};
    // One reward uses the single icon and other counts use the wrapper. An empty bundle therefore
    // shows the wrapper with its icons hidden.
    const bool single = rewards.size() == 1;
    if (RewardIcon* icon = singleRewardIcon.Get()) {
        icon->gameObject().SetActive(single);
        if (single) icon->SetRewardIcon(rewards.front());
    }
    if (Engine::GameObject* wrapper = rewardIconsWrapperObj.Get()) wrapper->SetActive(!single);
    for (size_t i = 0; i < rewardIcons.size(); ++i) {
        RewardIcon* icon = rewardIcons[i].Get();
        if (!icon) continue;
        // Icons left over from a longer bundle are switched off, and the index is checked before
        // rewards is read.
        icon->gameObject().SetActive(!single && i < rewards.size());
        if (!single && i < rewards.size()) icon->SetRewardIcon(rewards[i]);
    }
    std::string rank;
    // Start rank 0 marks the row for everyone else. Otherwise 1 to 1 reads "1" and 4 to 10 reads
    // "4 - 10".
    if (item.startRank == 0)
        rank = KelvaranTools::GetLocalizedString("General", "RANKING_REWARD_ALL");
    else if (item.startRank == item.endRank)
        rank = std::to_string(item.startRank);
    else
        rank = fmt::format("{} - {}", item.startRank, item.endRank);
    if (Engine::Text* text = rankText.Get()) text->text = rank;
    // Both ends must lie within the first three. A range such as 2 to 3 takes the medal of its
    // start rank, and the 0 row is kept out since no medal exists for it.
    const bool medal = item.startRank != 0 && item.startRank <= 3 && item.endRank <= 3;
    if (Engine::Image* image = rankerMedalImage.Get()) {
        image->gameObject().SetActive(medal);
        if (medal) image->spriteName = MedalSprite(std::to_string(item.startRank));
    }
}

// ---- the popup ----

RankingPopup& RankingPopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    // Every part is created here once; showing a ranking later only fills and toggles them. The
    // button lambdas capture the popup by reference, which holds because the buttons are its own
    // children.
    Engine::GameObject& host = UIFactory::Stretched(parent, "RankingPopup");
    RankingPopup& popup = host.AddComponent<RankingPopup>();
    Engine::Transform& panel = popup.BuildFrame({1000, 1700});
    // A title worded long is set smaller rather than run up to the close button.
    popup.titleText = &UIFactory::AddText(UIFactory::Box(panel, "TitleText", {0.5f, 0.96f}, {720, 80}), "", 44);
    popup.titleText->autoSizing = true;
    PopupCloseButton::Build(panel, {0.94f, 0.96f}, {80, 80}, {}, [&popup] { popup.ClosePopup(); });
    // The countdown left of the rewards' button, which has room for its name on one line.
    popup.remainingTimeText = &UIFactory::AddText(UIFactory::Box(panel, "RemainingTimeText", {0.23f, 0.91f}, {300, 50}), "", 28);
    Engine::Button& rewards = UIFactory::MakeButton(panel, "RewardInfoButton", {0.78f, 0.91f}, {440, 70}, {}, "",
                                                    [&popup] { popup.OnClickRewardInfoButton(); });
    popup.labels.AddButtonLabel(rewards, "RANKING_REWARDS");
    popup.rewardInfoButtonObj = &rewards.gameObject();
    for (size_t i = 0; i < popup.rankerCharacters.size(); ++i) {
        // The first place in the middle, the second left, the third right; above the list, so that
        // the nicknames at the slots' feet stay clear of its rows.
        const float x = i == 0 ? 0.5f : i == 1 ? 0.2f : 0.8f;
        // The figure stands on the nickname's line rather than over it; the first place's medal
        // keeps below the rewards' button.
        Engine::GameObject& slot = UIFactory::Box(panel, fmt::format("Ranker{}", i), {x, 0.82f}, {300, 380}, {0, 5});
        // Slots stay hidden until SetStageRankingByBackend knows how many players there are.
        slot.SetActive(false);
        popup.rankerSlotObjs[i] = &slot;
        UICharacter& figure = UICharacter::Build(slot.transform(), "UICharacter");
        Engine::RectTransform::Of(figure.gameObject()).anchoredPosition = {0, 20};
        popup.rankerCharacters[i] = &figure;
        popup.rankerNicknameTexts[i] = &UIFactory::AddText(UIFactory::Box(slot.transform(), "NicknameText", {0.5f, 0.0f}, {300, 50}), "", 26);
        popup.rankerMedalImages[i] =
            &UIFactory::AddImage(UIFactory::Box(slot.transform(), "Medal", {0.5f, 1.0f}, {70, 70}), "", Engine::Color{1, 1, 1, 1}, false);
    }
    popup.listScrollRect = &UIFactory::MakeScrollList(UIFactory::Box(panel, "RankingList", {0.5f, 0.326f}, {920, 780}), "Rows", 6.0f,
                                                      {.left = 10.0f, .top = 6.0f, .bottom = 6.0f});
    Engine::Transform& list = popup.listScrollRect->content->transform();
    // This pool sets how many players can be shown, and the same kListSize is the limit sent with
    // the list request.
    for (int32_t i = 0; i < kListSize; ++i) {
        RankingListIndex& row = RankingListIndex::Build(list, fmt::format("RankingListIndex{}", i));
        row.gameObject().SetActive(false);
        popup._rankingListIndices.emplace_back(&row);
    }
    Engine::GameObject& none = UIFactory::Box(panel, "NoRanker", {0.5f, 0.45f}, {800, 80});
    popup.labels.Add(UIFactory::AddText(none, "", 32), "RANKING_NO_RANKER_INFO");
    popup.noRankerObj = &none;
    Engine::Button& darkCube = UIFactory::MakeButton(panel, "DarkCubeRankingButton", {0.5f, 0.12f}, {560, 80}, {}, "",
                                                     [&popup] { popup.OnClickDarkCubeRankingButton(); });
    popup.labels.AddButtonLabel(darkCube, "DarkCubeRank");
    Engine::GameObject& mine = UIFactory::Box(panel, "MyRanking", {0.5f, 0.05f}, {920, 100});
    popup.myRankingListIndex = &RankingListIndex::Build(mine.transform(), "MyRankingListIndex");

    // Over the ranking, which it dims so that none of its texts mix with the rewards'.
    Engine::Transform& rewardPanel = popup.BuildInnerPanel("RewardInfoPopup", {900, RewardPanelHeight(kRewardRowCount)});
    popup.rewardInfoPanelRect = &Engine::RectTransform::Of(rewardPanel.gameObject());
    popup.labels.Add(UIFactory::AddText(UIFactory::Box(rewardPanel, "TitleText", {0.5f, 1.0f}, {700, 80}, {0, -40}), "", 40),
                     "RANKING_REWARDS");
    PopupCloseButton::Build(rewardPanel, {1.0f, 1.0f}, {80, 80}, {-30, -40}, [&popup] { popup.OnClickCloseRewardInfoPopup(); });
    // The rows below the title and the close button.
    Engine::GameObject& rewardList = UIFactory::Box(rewardPanel, "RewardRows", {0.5f, 0.0f}, {840, 0}, {0, kRewardPanelBottom});
    Engine::RectTransform& listRect = Engine::RectTransform::Of(rewardList);
    // Anchored to the panel's top and bottom, the list's height is the panel's plus this negative
    // delta, that is, the panel less its top and bottom margins. It therefore follows when
    // ShowRewardInfoPopup resizes the panel.
    listRect.anchorMax.y = 1.0f;
    listRect.sizeDelta.y = -kRewardPanelTop - kRewardPanelBottom;
    popup.rewardScrollRect = &UIFactory::MakeScrollList(rewardList, "Rows", kRewardRowSpacing, {.left = 10.0f});
    Engine::Transform& rewardRows = popup.rewardScrollRect->content->transform();
    for (int32_t i = 0; i < kRewardRowCount; ++i) {
        RankingRewardInfoIndex& row = RankingRewardInfoIndex::Build(rewardRows, fmt::format("RewardInfo{}", i));
        row.gameObject().SetActive(false);
        popup._rankingRewardListIndices.emplace_back(&row);
    }
    // The parent is kept rather than the panel, so that switching it also switches whatever else
    // lies under it.
    popup.rewardInfoPopupObj = &rewardPanel.parent()->gameObject();
    return popup;
}

// An empty result means there is no such ranking. The index matters for the novice rankings alone
// and is ignored for the others.
std::string RankingPopup::GetRankingUUID(RankingType rankingType, int32_t rankingIndex) {
    switch (rankingType) {
        case RankingType::StageNovice:
            // Novice rankings count from 1: day 1 reads entry 0. Day 0 or a day past the list
            // would index outside it and gives an empty id instead.
            if (rankingIndex < 1 || rankingIndex > static_cast<int32_t>(rankingIds.novice.size())) return {};
            return rankingIds.novice[static_cast<size_t>(rankingIndex - 1)];
        case RankingType::StageWhole:
            return rankingIds.stageWhole;
        case RankingType::DarkCube:
            return rankingIds.darkCube;
    }
    return {};
}

bool RankingPopup::IsValidGeneralRankingUser() const {
    // Without a reader for the facts nobody is admitted.
    if (!readAdmissionFacts) return false;
    const AdmissionFacts facts = readAdmissionFacts();
    // All three conditions must hold; a diamond total equal to the cap still passes.
    return facts.isAbuser == 0 && facts.totalEarnedDiamond <= kDiamondCap && facts.diamondAbusingScore == 0;
}

void RankingPopup::InitLastRankingGetTime(RankingType rankingType) {
    // The type is used as an array index below, so a value outside the enum is turned away first.
    if (!Wrenfold::Tools::IsDefined(rankingType)) return;
    // The text stands for no time. UseCachedRanking needs a readable last time to answer true, so
    // the next display asks the backend again.
    _lastRankingGetTimeStrList[static_cast<size_t>(rankingType)] = "InvalidTime";
}

void RankingPopup::InitAllLastRankingGetItem() {
    for (auto& time : _lastRankingGetTimeStrList) time = "InvalidTime";
}

// This is more than a test: an answer of false also stores the given time as the start of the next
// five minutes, so call it once per display and fetch when it says false.
bool RankingPopup::UseCachedRanking(RankingType rankingType, const std::string& serverTimeStr) {
    if (!Wrenfold::Tools::IsDefined(rankingType)) return false;
    std::string& last = _lastRankingGetTimeStrList[static_cast<size_t>(rankingType)];
    auto lastKst = StoredTime::ReadKst(last);
    auto now = StoredTime::ReadKst(serverTimeStr);
    // With a list stamped 10:00, a display at 10:04 uses the cache and one at 10:05 does not. A
    // cached display leaves the stamp alone, so repeated openings do not stretch the five minutes.
    if (lastKst && now && *now < *lastKst + std::chrono::minutes{5}) return true;
    last = serverTimeStr;
    return false;
}

// Hides what the last ranking showed, so that old rows are not seen while the next one loads. The
// rows keep their contents until they are filled again.
void RankingPopup::ClearListIndices() {
    for (const auto& row : _rankingListIndices)
        if (RankingListIndex* r = row.Get()) r->gameObject().SetActive(false);
    for (const auto& slot : rankerSlotObjs) SetShown(slot, false);
    if (RankingListIndex* mine = myRankingListIndex.Get()) mine->gameObject().SetActive(false);
    SetShown(rewardInfoButtonObj, false);
    SetShown(noRankerObj, false);
}

void RankingPopup::CloseWithToast() {
    // Ends the loading state that OnClickRankingButton began, which would otherwise stay on after
    // the popup has closed.
    UIManager::Instance().IsLoading(false, 0.75f);
    Live::Toast("RANKING_NO_RANKER_INFO", false);
    ClosePopup(false);
}

// Picks the ranking by the player's novice day, which needs the server time, so the choice is made
// in the callback.
void RankingPopup::OnClickRankingButton() {
    ClearListIndices();
    UIManager::Instance().IsLoading(true, 0.75f);
    // The request may outlast the popup. The handle gives null then, where a captured this would
    // dangle.
    Engine::Handle<RankingPopup> self(this);
    Live::FetchServerTime([self](bool success, const std::string& serverTime) {
        RankingPopup* popup = self.Get();
        if (!popup) return;
        if (!success) {
            UIManager::Instance().IsLoading(false, 0.75f);
            Live::ShowNetworkCheck();
            popup->ClosePopup(false);
            return;
        }
        const auto& myInDate = LiveServices::Current().myInDate;
        // The lookup of myInDate is optional; without it the day is worked out from an empty
        // string.
        const int64_t day = KstCalendar::GetNoviceDate(serverTime, myInDate ? myInDate() : std::string());
        KelvaranTools::Log(fmt::format("NoviceDate : {}", day));
        // Day 0 is shown the first novice ranking with no admission check. Days 1 up to the novice
        // total open their own day's ranking, and later days open the whole ranking, each with its
        // own check. A negative day or a failed check ends in the toast.
        if (day == 0) {
            popup->DisplayRanking(RankingType::StageNovice, 1, true, true);
        } else if (day >= 1 && day <= CORE_CONFIG::NOVICE_RANKING_TOTAL_DAYS && popup->IsValidNoviceRankingUser()) {
            popup->DisplayRanking(RankingType::StageNovice, static_cast<int32_t>(day), true, true);
        } else if (day > CORE_CONFIG::NOVICE_RANKING_TOTAL_DAYS && popup->IsValidGeneralRankingUser()) {
            popup->DisplayRanking(RankingType::StageWhole, 0, true, true);
        } else {
            popup->CloseWithToast();
        }
    });
}

// Follows the same path as OnClickRankingButton, with the conditions of the event in place of the
// novice day.
void RankingPopup::OnClickDarkCubeRankingButton() {
    ClearListIndices();
    UIManager::Instance().IsLoading(true, 0.75f);
    Engine::Handle<RankingPopup> self(this);
    Live::FetchServerTime([self](bool success, const std::string& serverTime) {
        RankingPopup* popup = self.Get();
        if (!popup) return;
        // Loading ends before the branches, so that each of them leaves it off.
        UIManager::Instance().IsLoading(false, 0.75f);
        if (!success) {
            Live::ShowNetworkCheck();
            popup->ClosePopup(false);
            return;
        }
        // The order matters: HasInstance must be checked before Instance is used for the joined
        // test.
        if (RoutineEventManager::IsEventInTime(serverTime) && RoutineEventManager::HasInstance() &&
            RoutineEventManager::Instance().IsJoinedCurrentEvent() && popup->IsValidGeneralRankingUser()) {
            popup->DisplayRanking(RankingType::DarkCube, 0, true, true);
            return;
        }
        popup->CloseWithToast();
    });
}

// The type and index are stored first because the rows, the own rank, the reward table and the
// countdown's end all read them later.
void RankingPopup::DisplayRanking(RankingType rankingType, int32_t rankingIndex, bool playSound, bool playAnim) {
    currentRankingType = rankingType;
    currentRankingIndex = rankingIndex;
    // The whole-stage ranking is shown without a rewards button.
    SetShown(rewardInfoButtonObj, rankingType != RankingType::StageWhole);
    std::string title;
    switch (rankingType) {
        case RankingType::StageNovice:
            StartRemainingTimeCountdown();
            title = KelvaranTools::GetLocalizedString("General", "RANKING_TITLE_STAGE_NOVICE", rankingIndex);
            break;
        case RankingType::StageWhole:
            title = KelvaranTools::GetLocalizedString("General", "RANKING_TITLE_STAGE_WHOLE");
            break;
        case RankingType::DarkCube:
            // If the configured end time does not read, no countdown is started.
            if (const auto end = StoredTime::ReadKst(CORE_CONFIG::EVENT_END_TIME[static_cast<size_t>(EventType::RoutineEvent)]))
                StartRemainingUntilTargetTimeCountdown(*end);
            title = KelvaranTools::GetLocalizedString("General", "DarkCubeRank");
            break;
    }
    if (Engine::Text* text = titleText.Get()) text->text = title;
    // A cached list is filled in within this call, before the popup opens; a fetched one follows
    // with its answer.
    GetStageRankingPlayerDataList(GetRankingUUID(rankingType, rankingIndex), Live::LastServerTime());
    KelvaranPopup::OpenPopup(playSound, playAnim);
}

// Returns a sorted copy and leaves the given rows alone. Rows that are not an array count as an
// empty list.
std::vector<nlohmann::json> RankingPopup::GetSortedStageRankingList(RankingType rankingType, const nlohmann::json& rows,
                                                                   const std::string& myInDate, int32_t bestStage) {
    std::vector<nlohmann::json> list;
    if (rows.is_array()) list.assign(rows.begin(), rows.end());
    // Dark-cube rows keep the order in which the backend sent them.
    if (rankingType == RankingType::DarkCube) return list;
    struct Keyed {
        int64_t score;
        DateTime time;
        size_t position;
    };
    std::vector<Keyed> keys;
    for (size_t i = 0; i < list.size(); ++i) {
        // An empty myInDate must match nothing, or rows lacking a gamerInDate would pass for the
        // player's own.
        const bool mine = !myInDate.empty() && Typed(list[i], "gamerInDate") == myInDate;
        // The own row is placed by the best stage known on the device instead of the score in the
        // row; the row's text is not changed. A score that does not read counts as 0 and sinks to
        // the end.
        const int64_t score = mine ? bestStage : ReadInteger(Typed(list[i], "score")).value_or(0);
        keys.push_back({score, StampTime(list[i]), i});
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Keyed& a, const Keyed& b) {
        // The higher score comes first, and among equals the one reached earlier: 60, then 50 at
        // 08:00, then 50 at 09:00. Rows equal in both keep their incoming order through the stable
        // sort.
        if (a.score != b.score) return a.score > b.score;
        return a.time < b.time;
    });
    std::vector<nlohmann::json> sorted;
    sorted.reserve(list.size());
    // Sorting small keys and copying by position afterwards avoids moving whole JSON rows about
    // during the sort.
    for (const Keyed& key : keys) sorted.push_back(list[key.position]);
    return sorted;
}

void RankingPopup::GetStageRankingPlayerDataList(const std::string& rankingUUID, const std::string& serverTimeStr) {
    // Type and slot are fixed now, so the answer is stored and sorted under the ranking it was
    // asked for even if currentRankingType changes in the meantime.
    const auto kind = static_cast<size_t>(currentRankingType);
    const RankingType type = currentRankingType;
    // Runs at each display, cached or not, so the player's place follows the current best stage
    // though the stored rows are older.
    auto sorted = [type](const nlohmann::json& rows) {
        const LiveServices& services = LiveServices::Current();
        const int32_t best = KelvaranPlayerManager::HasInstance() ? KelvaranPlayerManager::Instance().bestStage : 0;
        return GetSortedStageRankingList(type, rows, services.myInDate ? services.myInDate() : std::string(), best);
    };
    if (UseCachedRanking(type, serverTimeStr)) {
        // No request is sent on this path, so the loading state begun by the click has to end
        // here.
        UIManager::Instance().IsLoading(false, 0.75f);
        SetStageRankingByBackend(rankingUUID, sorted(_lastRankingList[kind]));
        return;
    }
    const auto& getRankingList = LiveServices::Current().getRankingList;
    if (!getRankingList) {
        UIManager::Instance().IsLoading(false, 0.75f);
        ClosePopup(true);
        return;
    }
    Engine::Handle<RankingPopup> self(this);
    getRankingList(rankingUUID, kListSize, [self, kind, rankingUUID, sorted](const Platform::BackendAnswer& answer) {
        RankingPopup* popup = self.Get();
        if (!popup) return;
        UIManager::Instance().IsLoading(false, 0.75f);
        if (!answer.IsSuccess()) {
            KelvaranTools::LogError("Ranking list failed: " + Live::ErrorText(answer));
            popup->ClosePopup(true);
            return;
        }
        // The rows are stored as received and unsorted, since the sort depends on a best stage
        // that may rise before the cache is read again.
        popup->_lastRankingList[kind] = answer.Rows();
        popup->SetStageRankingByBackend(rankingUUID, sorted(popup->_lastRankingList[kind]));
    });
}

// Expects rows already in display order: row 0 goes to the middle figure and to the top of the
// list.
void RankingPopup::SetStageRankingByBackend(const std::string& rankingUUID, const std::vector<nlohmann::json>& rows) {
    const size_t shown = std::min(rows.size(), static_cast<size_t>(kListSize));
    // With two players, slots 0 and 1 show and slot 2 stays hidden.
    for (size_t k = 0; k < rankerSlotObjs.size(); ++k) SetShown(rankerSlotObjs[k], shown > k);
    const bool darkCube = currentRankingType == RankingType::DarkCube;
    for (size_t i = 0; i < _rankingListIndices.size(); ++i) {
        RankingListIndex* row = _rankingListIndices[i].Get();
        if (!row) continue;
        row->gameObject().SetActive(i < shown);
        // Past this point i is below shown and so a valid index into rows.
        if (i >= shown) continue;
        const nlohmann::json& data = rows[i];
        const std::string rank = Typed(data, "rank");
        const std::string nickname = Typed(data, "nickname");
        row->SetRankListIndex(rank, nickname, Typed(data, "score"), Typed(data, "gamerInDate"), "", darkCube);
        if (i < rankerCharacters.size()) {
            // The first two parts of the stamp choose the figure: "3|7|time" gives hero 3 and wing
            // 7. Parts that are missing or do not read become 0.
            const std::string stamp = Typed(data, "BestStageUpdatedStamp");
            const auto parts = SplitText(stamp, '|');
            const auto hero = parts.size() > 0 ? ReadInteger(parts[0]) : std::nullopt;
            const auto wing = parts.size() > 1 ? ReadInteger(parts[1]) : std::nullopt;
            SetRankerCharacter(static_cast<int32_t>(i), rank, nickname, static_cast<int32_t>(hero.value_or(0)),
                               static_cast<int32_t>(wing.value_or(0)));
        }
    }
    SetShown(noRankerObj, shown == 0);
    // The list may still be scrolled down from an earlier ranking.
    if (Engine::ScrollRect* scroll = listScrollRect.Get()) scroll->setVerticalNormalizedPosition(1.0f);
    // The own rank is asked for separately because the player need not be among the rows listed.
    ShowOwnRank(rankingUUID);
}

// Without the service the own row stays hidden, as ClearListIndices left it.
void RankingPopup::ShowOwnRank(const std::string& rankingUUID) {
    const auto& getMyRank = LiveServices::Current().getMyRank;
    if (!getMyRank) return;
    Engine::Handle<RankingPopup> self(this);
    // Read now and captured, so the score is formatted for the ranking that was asked about.
    const bool darkCube = currentRankingType == RankingType::DarkCube;
    getMyRank(rankingUUID, [self, darkCube](const Platform::BackendAnswer& answer) {
        RankingPopup* popup = self.Get();
        if (!popup) return;
        UIManager::Instance().IsLoading(false, 0.75f);
        RankingListIndex* mine = popup->myRankingListIndex.Get();
        if (!mine) return;
        mine->gameObject().SetActive(true);
        const auto& myNickName = LiveServices::Current().myNickName;
        const std::string nickname = myNickName ? myNickName() : std::string();
        // A failed answer is treated like an empty one, so the player sees an unranked row rather
        // than an error.
        const nlohmann::json rows = answer.IsSuccess() ? answer.Rows() : nlohmann::json::array();
        if (!rows.empty()) {
            const nlohmann::json& row = rows.front();
            mine->SetRankListIndex(Typed(row, "rank"), nickname, Typed(row, "score"), Typed(row, "gamerInDate"), "", darkCube);
        } else {
            // The empty gamerInDate also makes the row ignore taps.
            mine->SetRankListIndex("-", nickname, "-", "", "", darkCube);
        }
    });
}

void RankingPopup::SetRankerCharacter(int32_t slot, const std::string& rank, const std::string& nickname, int32_t heroIdx,
                                      int32_t wingIdx) {
    // A negative slot turns into a huge unsigned number, so the one comparison below rejects both
    // ends.
    const auto u = static_cast<size_t>(slot);
    if (u >= rankerCharacters.size()) return;
    if (Engine::Image* medal = rankerMedalImages[u].Get()) {
        // The medal follows the rank text and not the slot, so players who share a rank get the
        // same medal.
        medal->gameObject().SetActive(IsMedalRank(rank));
        if (IsMedalRank(rank)) medal->spriteName = MedalSprite(rank);
    }
    if (UICharacter* figure = rankerCharacters[u].Get()) figure->SetCharacterGeneral(heroIdx, wingIdx, false);
    if (Engine::Text* text = rankerNicknameTexts[u].Get()) text->text = nickname;
}

void RankingPopup::ClosePopup(bool playSound) {
    KelvaranPopup::ClosePopup(playSound);
    // A dark-cube countdown left running would call OnClickRankingButton on a closed popup once
    // the event ends.
    StopRemainingTimeCountdown();
}

// ---- reward tables ----

std::vector<RankRewardItem> RankingPopup::ParseRankRewardItems(const nlohmann::json& rows) {
    std::vector<RankRewardItem> items;
    if (!rows.is_array()) return items;
    for (const nlohmann::json& row : rows) {
        // The type sits inside the nested rewardItems, while the count and the ranks are read from
        // the row itself. A row without rewardItems gets an empty type.
        const std::string type = row.contains("rewardItems") ? BackendItemReader::Text(row.at("rewardItems"), "RewardType")
                                                             : std::string();
        const auto start = ReadInteger(BackendItemReader::Text(row, "startRank"));
        const auto end = ReadInteger(BackendItemReader::Text(row, "endRank"));
        auto reward = BackendItemReader::CellsReward({type, BackendItemReader::Text(row, "rewardItemCount")}, "Ranking reward");
        // One unreadable row is logged and dropped; the others are kept in their order.
        if (!start || !end || !reward) {
            KelvaranTools::LogError("Ranking reward row skipped: " + row.dump());
            continue;
        }
        items.push_back({static_cast<int32_t>(*start), static_cast<int32_t>(*end), std::move(*reward)});
    }
    return items;
}

void RankingPopup::OnClickRewardInfoButton() {
    const std::string uuid = GetRankingUUID(currentRankingType, currentRankingIndex);
    // Reward tables are kept by ranking id with no time limit here, unlike the five minutes of the
    // ranking lists.
    if (const auto cached = _rankingRewardsDic.find(uuid); cached != _rankingRewardsDic.end()) {
        ShowRewardInfoPopup(cached->second);
        return;
    }
    const auto& getRankingRewardList = LiveServices::Current().getRankingRewardList;
    if (!getRankingRewardList) {
        Live::ShowNetworkCheck();
        return;
    }
    UIManager::Instance().IsLoading(true, 0.75f);
    Engine::Handle<RankingPopup> self(this);
    // The id is captured by value, so the table is filed under the ranking that was asked for.
    getRankingRewardList(uuid, [self, uuid](const Platform::BackendAnswer& answer) {
        RankingPopup* popup = self.Get();
        if (!popup) return;
        UIManager::Instance().IsLoading(false, 0.75f);
        if (!answer.IsSuccess()) {
            Live::ShowNetworkCheck();
            return;
        }
        // A successful answer with no usable rows is stored as well, and the next click shows the
        // empty table without a request.
        popup->_rankingRewardsDic[uuid] = ParseRankRewardItems(answer.Rows());
        KelvaranAudioManager::Instance().PlayUiSound(OPEN_SOUND);
        popup->ShowRewardInfoPopup(popup->_rankingRewardsDic[uuid]);
    });
}

float RankingPopup::RewardPanelHeight(size_t rows) {
    // No rows count as one, which keeps the panel from collapsing. Three rows take three row
    // heights and two spacings between the margins.
    const auto n = static_cast<float>(std::max<size_t>(rows, 1));
    return kRewardPanelTop + n * RankingRewardInfoIndex::kRowHeight + (n - 1.0f) * kRewardRowSpacing + kRewardPanelBottom;
}

void RankingPopup::ShowRewardInfoPopup(const std::vector<RankRewardItem>& items) {
    // The height stops growing at the size of the row pool, which is also the most rows that can
    // be shown.
    if (Engine::RectTransform* panel = rewardInfoPanelRect.Get())
        panel->sizeDelta.y = RewardPanelHeight(std::min(items.size(), static_cast<size_t>(kRewardRowCount)));
    for (size_t i = 0; i < _rankingRewardListIndices.size(); ++i) {
        RankingRewardInfoIndex* row = _rankingRewardListIndices[i].Get();
        if (!row) continue;
        row->gameObject().SetActive(i < items.size());
        if (i < items.size()) row->SetIndex(items[i]);
    }
    SetShown(rewardInfoPopupObj, true);
    // Reset on each opening, since the list keeps the position it was last scrolled to.
    if (Engine::ScrollRect* scroll = rewardScrollRect.Get()) scroll->setVerticalNormalizedPosition(1.0f);
}

void RankingPopup::OnClickCloseRewardInfoPopup() {
    SetShown(rewardInfoPopupObj, false);
    KelvaranAudioManager::Instance().PlayUiSound(CLOSE_SOUND);
}

// ---- countdowns ----

void RankingPopup::StartRemainingTimeCountdown() {
    // A running countdown is stopped first; two at once would write different times into the same
    // text.
    StopRemainingTimeCountdown();
    // No target means the daily countdown to the next 4 AM.
    _countdownRoutine = StartRoutine(CountdownRoutine(std::nullopt));
}

void RankingPopup::StartRemainingUntilTargetTimeCountdown(DateTime targetKst) {
    StopRemainingTimeCountdown();
    _countdownRoutine = StartRoutine(CountdownRoutine(targetKst));
}

void RankingPopup::StopRemainingTimeCountdown() {
    // 0 stands for no running routine, so calling this repeatedly does nothing more.
    if (_countdownRoutine != 0) StopRoutine(_countdownRoutine);
    _countdownRoutine = 0;
}

// Runs until it is stopped or its target is reached; without a target it has no end of its own.
Engine::Routine RankingPopup::CountdownRoutine(std::optional<DateTime> targetKst) {
    while (true) {
        const auto now = StoredTime::ReadKst(Live::LastServerTime());
        // If the server time does not read, the text stays as it is and the next pass tries again.
        if (now) {
            if (targetKst && *now >= *targetKst) {
                // The event's ranking has ended: the stage ranking of the day takes its place.
                InitLastRankingGetTime(currentRankingType);
                // Cleared before the click, which can lead to StopRemainingTimeCountdown by way of
                // DisplayRanking or ClosePopup. With the id still set, that would stop the very
                // routine that is executing.
                _countdownRoutine = 0;
                OnClickRankingButton();
                co_return;
            }
            // Worked out anew on each pass, so the daily countdown moves on to the following 4 AM
            // without a restart.
            const DateTime target = targetKst ? *targetKst : KstCalendar::GetNext4AM(*now);
            if (Engine::Text* text = remainingTimeText.Get())
                text->text = KelvaranTools::GetLocalizedRemainingTimeString(target - *now);
        }
        co_await Engine::WaitForSecondsRealtime(kCountdownSeconds);
    }
}

// ---- the dark-cube fairness rule ----

void RankingPopup::CheckIsAbuserByEventRanking() {
    if (!KelvaranPlayerManager::HasInstance() || !KelvaranPropertyManager::HasInstance()) return;
    // A player already flagged, or one who has earned no dark cubes, needs no request.
    if (KelvaranPlayerManager::Instance().isAbuser != 0 || KelvaranPropertyManager::Instance().totalEarnedDarkCube <= 0) return;
    const LiveServices& services = LiveServices::Current();
    if (!services.getMyRank || !services.updateRankingScore) return;
    const std::string uuid = GetRankingUUID(RankingType::DarkCube, 0);
    services.getMyRank(uuid, [uuid](const Platform::BackendAnswer& answer) {
        const nlohmann::json rows = answer.IsSuccess() ? answer.Rows() : nlohmann::json::array();
        // A failed answer or a player without a rank ends the check with nothing changed.
        if (rows.empty()) return;
        const auto rank = ReadInteger(Typed(rows.front(), "rank"));
        if (!rank) {
            KelvaranTools::LogWarning("CheckIsAbuserByEventRanking() : error, the rank does not read");
            return;
        }
        // A rank equal to the limit is still within it. Without a purchase manager the purchase
        // score is unknown, so the player is left alone.
        if (*rank > kAbuserRankLimit || !PurchaseManager::HasInstance() || PurchaseManager::Instance().inAppPurchaseScore != 0)
            return;
        // The event is checked in the callback, against the time at which the rank arrived, so
        // that no score is written once the event is over.
        const std::string now = Live::LastServerTime();
        if (!RoutineEventManager::IsEventInTime(now) || !RoutineEventManager::Instance().IsJoinedCurrentEvent()) return;
        Platform::BackendParams columns;
        // The cast passes a 64-bit integer to Add instead of a plain int.
        columns.Add("DarkCubeTotalEarned", static_cast<int64_t>(0));
        columns.Add("BestStageUpdatedStamp", KelvaranPlayerManager::Instance().bestStageUpdatedStamp);
        LiveServices::Current().updateRankingScore(uuid, std::move(columns), [](const Platform::BackendAnswer& written) {
            // The flag is set only after the score has been written. A failed write leaves
            // isAbuser at 0, so a later call goes through the check again.
            if (!written.IsSuccess()) {
                KelvaranTools::LogWarning("CheckIsAbuserByEventRanking() : error, " + Live::ErrorText(written));
                return;
            }
            // Set before the sync below, so the upload starts with the flag already changed.
            KelvaranPlayerManager::Instance().SetIsAbuser(1, true);
            Live::SyncAndUpload();
        });
    });
}

}  // namespace Kelvaran::Core
