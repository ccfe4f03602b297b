/*
 * Builds the offer list popup and its HUD button, keeps both in step with the offers held by
 * ConditionalProductManager, and counts down to the end of the live ones. A check takes a server
 * time, or fetches one when given an empty text, refills the rows and then starts the countdown
 * routine. That order matters, because the countdown finds its rows by the list position they
 * hold. When an offer runs out, the routine asks for another check at a newly fetched time; once
 * nothing live remains, the refresh empties the stored list and hides the button.
 */
#include "game/shop/ConditionalProductPopup.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/KstCalendar.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/shop/PurchaseManager.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/IconButton.h"
#include "game/ui/IconsDrawerManager.h"
#include "game/ui/NetworkCheckPopup.h"
#include "game/ui/UIManager.h"
#include "game/ui/PopupCloseButton.h"

namespace Kelvaran::Core {

namespace {

constexpr auto kOfferLife = std::chrono::minutes(static_cast<int>(CORE_CONFIG::CONDITIONAL_PRODUCT_TIMER_MIN));

// An offer whose start time can't be read has no end. Callers treat that as not live: it gets no
// row, no badge and no countdown, and the next refresh drops it from the stored list.
std::optional<DateTime> EndOf(const ConditionalProductInfo& offer) {
    auto start = KstCalendar::TryParseDateStringToKst(offer.startTime);
    if (!start) return std::nullopt;
    return *start + kOfferLife;
}

bool TutorialAllowsOffers() {
    return PurchaseManager::BasicTutorialCount() >= CORE_CONFIG::CONDITIONAL_PRODUCT_UNLOCK_TUTORIAL_IDX;
}

// Fractions are cut off and negative values count as 0, so 75.9 gives "01:15" and -1 gives
// "00:00". Minutes aren't folded into hours: 3600 gives "60:00".
std::string MinutesSeconds(double seconds) {
    const auto whole = static_cast<int64_t>(std::max(0.0, seconds));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

// The callbacks in here may be unset, so each use below tests the one it needs before calling it.
ShopLinks& Links() { return PurchaseManager::Instance().links; }

constexpr float kRowHeight = 230.0f;
// Measured from the top of one row to the top of the next, which leaves 257 - 230 = 27 units
// between rows.
constexpr float kRowPitch = 257.0f;
// Room for the close button over the first row, and the rim under the last.
constexpr float kTopMargin = 110.0f;
constexpr float kBottomMargin = 50.0f;

// The last row adds its own height instead of a pitch: 1 row gives 110 + 0 + 230 + 50 = 390, 3
// rows give 110 + 514 + 230 + 50 = 904. Expects at least 1 row; 0 would take a pitch away.
float PanelHeight(int32_t rows) { return kTopMargin + kRowPitch * static_cast<float>(rows - 1) + kRowHeight + kBottomMargin; }
}  // namespace

// Creates the popup under parent and its HUD button under hudParent. The button callbacks hold the
// popup by reference, so it has to outlive the HUD button even though the two hang from different
// parents.
ConditionalProductPopup& ConditionalProductPopup::Build(Engine::Transform& parent, Engine::Transform& hudParent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "ConditionalProductPopup");
    ConditionalProductPopup& popup = host.AddComponent<ConditionalProductPopup>();
    // The rows hang from the panel's top under the close button; the panel is as tall as the rows shown.
    Engine::Transform& panel = popup.BuildFrame({1000, PanelHeight(kRowCount)});
    popup.panelRect = &Engine::RectTransform::Of(panel.gameObject());
    PopupCloseButton::Build(panel, {1.0f, 1.0f}, {90, 90}, {-20, -20}, [&popup] { popup.ClosePopup(); });
    Engine::GameObject& wrapper = UIFactory::Box(panel, "ConditionalProductIndicesWrapper", {0.5f, 1.0f},
                                                 {960, kRowPitch * kRowCount}, {0, -kTopMargin});
    for (int32_t i = 0; i < kRowCount; ++i) {
        // Row tops sit at 0, -257, -514 and so on inside the wrapper. Since they are placed from
        // the top, resizing the panel later doesn't require moving them.
        Engine::GameObject& rowObj = UIFactory::Box(wrapper.transform(), fmt::format("ConditionalProductIndex{}", i),
                                                    {0.5f, 1.0f}, {940, kRowHeight}, {0, -kRowPitch * static_cast<float>(i)});
        ConditionalProductIndex& row = rowObj.AddComponent<ConditionalProductIndex>();
        row.owner = &popup;
        UIFactory::AddImage(rowObj, "ShopRowBackground", Engine::Color{1, 1, 1, 1}, false);
        // The scene's picture keeps its shape as a square at the left; title and countdown stand
        // between it and the enter button, so nothing is drawn over the picture.
        constexpr float kSceneSide = 190.0f;
        constexpr float kInset = 20.0f;
        constexpr float kTextLeft = kInset + kSceneSide + kInset;
        row.backgroundImage = &UIFactory::AddImage(
            UIFactory::Box(rowObj.transform(), "SceneImage", {0.0f, 0.5f}, {kSceneSide, kSceneSide}, {kInset, 0}),
            "CP_Scene_01", Engine::Color{1, 1, 1, 1}, false);
        // A title a language words longer is set smaller.
        row.titleText = &UIFactory::AddText(
            UIFactory::Box(rowObj.transform(), "TitleText", {0.0f, 0.5f}, {440, 60}, {kTextLeft, 35}), "", 30,
            Engine::TextAlignment::Left);
        row.titleText.Get()->autoSizing = true;
        row.timeText = &UIFactory::AddText(
            UIFactory::Box(rowObj.transform(), "TimeText", {0.0f, 0.5f}, {300, 50}, {kTextLeft, -40}), "-", 28,
            Engine::TextAlignment::Left);
        // Left of the badge's corner, which stays clear above it.
        Engine::Button& enter = UIFactory::MakeButton(rowObj.transform(), "EnterButton", {1.0f, 0.5f}, {220, 100},
                                                      {-30, 0}, "", [&row] { row.OnClickEnterButton(); });
        popup.labels.AddButtonLabel(enter, "ENTER");
        row.notiObj = &KelvaranNotification::Build(rowObj.transform(), "Notification");
        // Rows start hidden, and isShown is what the opening, badge and countdown code goes by;
        // UpdateConditionalProductIndexList turns on those it fills.
        rowObj.SetActive(false);
        popup.conditionalProductIndices.emplace_back(&row);
    }
    // The two flags select the overload that fetches the server time first, so a tap on the HUD
    // button lists offers by a new time rather than the last known one.
    Engine::Button& hud = IconButton::Build(hudParent, "ConditionalProductButton", {0.92f, 0.5f}, {120, 120}, {},
                                            "SideIcon_ConditionalProduct", [&popup] { popup.OpenPopup(true, true); });
    popup.hudButtonObj = &hud.gameObject();
    popup.mainRemainingTimeText =
        &UIFactory::AddText(UIFactory::Box(hud.transform(), "RemainingTime", {0.5f, 0.0f}, {140, 36}), "", 22);
    popup.mainNoti = &KelvaranNotification::Build(hud.transform(), "Notification");
    if (KelvaranNotification* badge = popup.mainNoti.Get()) badge->SetNotiType(NotificationType::Normal);
    return popup;
}

std::string ConditionalProductPopup::LastServerTime() const {
    return Links().lastServerTime ? Links().lastServerTime() : std::string(KstCalendar::kInvalidTime);
}

void ConditionalProductPopup::HideHudButton() {
    UIManager::Instance().HideInterface(InterfaceWrapperType::ConditionalProduct, true);
    IconsDrawerManager::RefitIfOpen();
}

int32_t ConditionalProductPopup::shownRowCount() const {
    return static_cast<int32_t>(std::count_if(conditionalProductIndices.begin(), conditionalProductIndices.end(),
                                              [](const auto& row) { return row.Get() && row.Get()->isShown(); }));
}

// Opens in two steps: fetch the time, then refill the rows and show the popup from the callback.
// The callback holds a handle, not this, because the popup may be gone when the answer comes.
void ConditionalProductPopup::OpenPopup(bool playSound, bool playAnim) {
    ConditionalProductManager::Instance().SetHasEnrolledNewConditionalProduct(false);
    if (!Links().getServerTimeStrAsync) {
        KelvaranTools::LogError("No server time source; the offer list stays closed");
        return;
    }
    Links().getServerTimeStrAsync([handle = Engine::Handle<ConditionalProductPopup>(this), playSound, playAnim](
                                      bool success, const std::string& serverTime) {
        ConditionalProductPopup* popup = handle.Get();
        if (!popup) return;
        if (!success || serverTime == KstCalendar::kInvalidTime) {
            if (NetworkCheckPopup* check = UIManager::SharedPopup(&UIManagerServices::networkCheckPopup))
                check->ShowNetworkCheck(nullptr);
            return;
        }
        popup->CheckAndShowConditionalProductButton(serverTime);
        // Rows are filled from the front, so a hidden first row means there is nothing to list and
        // the popup stays closed. The base class name is spelled out because a plain OpenPopup
        // would call this overload again and fetch in a loop.
        if (ConditionalProductIndex* first = popup->conditionalProductIndices.front().Get(); first && first->isShown())
            popup->KelvaranPopup::OpenPopup(playSound, playAnim);
    });
}

// For callers that already hold a server time. It must not be empty: an empty text turns the
// refill into a fetch, and the first row would be tested before the answer arrives.
void ConditionalProductPopup::OpenPopup(const std::string& serverTimeStr) {
    ConditionalProductManager::Instance().SetHasEnrolledNewConditionalProduct(false);
    CheckAndShowConditionalProductButton(serverTimeStr);
    if (ConditionalProductIndex* first = conditionalProductIndices.front().Get(); first && first->isShown())
        KelvaranPopup::OpenPopup(true, true);
}

// An empty text means "fetch the time, then call again with it". A failed fetch waits
// kRetrySeconds and starts over with an empty text, so the check repeats until a time arrives or
// the popup is gone.
void ConditionalProductPopup::CheckAndShowConditionalProductButton(const std::string& lastServerTimeStr) {
    if (!TutorialAllowsOffers()) {
        HideHudButton();
        return;
    }
    if (lastServerTimeStr.empty()) {
        if (!Links().getServerTimeStrAsync) {
            KelvaranTools::LogError("No server time source for the offer button");
            return;
        }
        Links().getServerTimeStrAsync([handle = Engine::Handle<ConditionalProductPopup>(this)](bool success,
                                                                                              const std::string& time) {
            ConditionalProductPopup* popup = handle.Get();
            if (!popup) return;
            if (success && time != KstCalendar::kInvalidTime) {
                popup->CheckAndShowConditionalProductButton(time);
                return;
            }
            // The handle is passed as an argument, not captured: arguments are copied into the
            // coroutine's frame, while captures live in the lambda object, which is destroyed
            // while the routine still waits.
            popup->StartRoutine([](Engine::Handle<ConditionalProductPopup> again) -> Engine::Routine {
                co_await Engine::WaitForSecondsRealtime(kRetrySeconds);
                if (ConditionalProductPopup* retry = again.Get()) retry->CheckAndShowConditionalProductButton(std::string());
            }(handle));
        });
        return;
    }
    UpdateConditionalProductIndexList(lastServerTimeStr);
    StartConditionalProductRemainingTimeRoutine();
}

// Gives the rows, in list order, to offers that are not dealt with (status 0 or below) and not yet
// over; an offer is over at the exact moment of its end. With live offers of status 1, -1 and 0,
// row 0 takes position 1, row 1 takes position 2 and the panel becomes PanelHeight(2) = 647.
void ConditionalProductPopup::UpdateConditionalProductIndexList(const std::string& currentTime) {
    const auto now = KstCalendar::TryParseDateStringToKst(currentTime);
    const auto& offers = ConditionalProductManager::Instance().conditionalProductInfoList;
    size_t filled = 0;
    for (size_t position = 0; position < offers.size() && filled < conditionalProductIndices.size(); ++position) {
        const ConditionalProductInfo& offer = offers[position];
        if (offer.status > 0) continue;
        const auto end = EndOf(offer);
        if (!now || !end || *now >= *end) continue;
        if (ConditionalProductIndex* row = conditionalProductIndices[filled].Get()) {
            row->gameObject().SetActive(true);
            // Stores the position in the manager's full list, not the row number, since skipped
            // offers make the two differ.
            row->SetIndex(static_cast<int32_t>(position), offer);
            row->SetTimeString("-");
        }
        ++filled;
    }
    for (size_t i = filled; i < conditionalProductIndices.size(); ++i)
        if (ConditionalProductIndex* row = conditionalProductIndices[i].Get()) row->gameObject().SetActive(false);
    if (filled == 0) HideHudButton();
    // With no rows filled the height is still that of one row, which keeps PanelHeight within its
    // range.
    if (Engine::RectTransform* panel = panelRect.Get())
        panel->sizeDelta.y = PanelHeight(std::max<int32_t>(1, static_cast<int32_t>(filled)));
    UpdateNotifications(currentTime);
}

void ConditionalProductPopup::UpdateNotifications(const std::string& serverTime) {
    const auto now = KstCalendar::TryParseDateStringToKst(serverTime);
    bool any = false;
    for (const auto& handle : conditionalProductIndices) {
        ConditionalProductIndex* row = handle.Get();
        if (!row || !row->isShown()) continue;
        const auto end = EndOf(row->info);
        // Status -1 marks an offer not yet seen; reaching the selection sets it to 0, which
        // removes the badge while the offer stays listed.
        const bool fresh = now && end && *now < *end && row->info.status == -1;
        row->EnableNotiObj(fresh);
        any = any || fresh;
    }
    if (KelvaranNotification* badge = mainNoti.Get()) badge->gameObject().SetActive(any);
}

// Offers already dealt with are kept while their time runs, as long as another kept offer has
// status 0 or below. If none has, the whole list is emptied, the button hidden and an open popup
// closed.
void ConditionalProductPopup::RefreshConditionalProductInfoList(const std::string& nowText) {
    ConditionalProductManager& manager = ConditionalProductManager::Instance();
    const auto now = KstCalendar::TryParseDateStringToKst(nowText);
    std::vector<ConditionalProductInfo> kept;
    // Only offers whose hour is over leave; an offer still inside its hour stays listed.
    if (now)
        for (const ConditionalProductInfo& offer : manager.conditionalProductInfoList)
            if (const auto end = EndOf(offer); end && *now < *end) kept.push_back(offer);
    const bool anyLive = std::any_of(kept.begin(), kept.end(), [](const auto& offer) { return offer.status <= 0; });
    if (!anyLive) kept.clear();
    manager.SetConditionalProductInfoList(std::move(kept), true);
    if (!anyLive) {
        HideHudButton();
        if (isOpen()) ClosePopup();
    } else {
        // Removing offers shifts the positions of those behind them, so the rows must be refilled
        // before their stored positions are used again.
        UpdateConditionalProductIndexList(nowText);
    }
    if (Links().syncAndUpload) Links().syncAndUpload();
}

// A slot of 0 means no countdown is running, so calling this twice in a row does no harm.
void ConditionalProductPopup::StopConditionalProductRemainingTimeRoutine() {
    if (_countdownRoutine != 0) StopRoutine(_countdownRoutine);
    _countdownRoutine = 0;
}

void ConditionalProductPopup::StartConditionalProductRemainingTimeRoutine() {
    StopConditionalProductRemainingTimeRoutine();
    // The routine may end before StartRoutine returns (no live offer): it then clears the mark.
    constexpr Engine::RoutineId kStarting = ~Engine::RoutineId{0};
    _countdownRoutine = kStarting;
    const Engine::RoutineId id = StartRoutine(ConditionalProductRemainingTimeRoutine());
    // If the slot no longer holds the mark, the routine has already finished, and storing its id
    // would make an ended countdown look like a running one.
    if (_countdownRoutine == kStarting) _countdownRoutine = id;
}

// Takes a snapshot of the live offers with their end times, then ticks once a second. It works
// from the last fetched server time, so starting it triggers no request.
Engine::Routine ConditionalProductPopup::ConditionalProductRemainingTimeRoutine() {
    using std::chrono::duration;
    struct Pending {
        int32_t position;
        DateTime end;
        double remaining;
    };
    std::string seen = LastServerTime();
    auto now = KstCalendar::TryParseDateStringToKst(seen);
    std::vector<Pending> pending;
    if (now) {
        const auto& offers = ConditionalProductManager::Instance().conditionalProductInfoList;
        for (size_t position = 0; position < offers.size(); ++position) {
            if (offers[position].status > 0) continue;
            if (const auto end = EndOf(offers[position]); end && *end > *now)
                pending.push_back({static_cast<int32_t>(position), *end, duration<double>(*end - *now).count()});
        }
    }
    // The routine ends by itself: clear its slot first, so what it runs may start a new one.
    auto finish = [this] { _countdownRoutine = 0; };
    // Nothing to count, or offers still locked by the tutorial: the stored list is refreshed
    // instead and the HUD button isn't shown from here.
    if (pending.empty() || !TutorialAllowsOffers()) {
        finish();
        RefreshConditionalProductInfoList(seen);
        co_return;
    }
    UIManager::Instance().ShowInterface(InterfaceWrapperType::ConditionalProduct, true);
    IconsDrawerManager::RefitIfOpen();
    // Rows are handed out in the same list order, so cutting the tail leaves the offers that can
    // have a row. The HUD time is therefore the soonest end among these.
    if (pending.size() > conditionalProductIndices.size()) pending.resize(conditionalProductIndices.size());
    while (true) {
        std::optional<double> soonest;
        for (const Pending& p : pending) {
            if (p.remaining < 0) continue;
            // Matched by list position because the rows may have been refilled since the snapshot
            // was taken.
            for (const auto& handle : conditionalProductIndices)
                if (ConditionalProductIndex* row = handle.Get(); row && row->isShown() && row->conditionalProductPosition == p.position)
                    row->SetTimeString(MinutesSeconds(p.remaining));
            if (!soonest || p.remaining < *soonest) soonest = p.remaining;
        }
        if (!soonest) {
            finish();
            RefreshConditionalProductInfoList(seen);
            co_return;
        }
        if (Engine::Text* hud = mainRemainingTimeText.Get()) hud->text = MinutesSeconds(*soonest);
        co_await Engine::WaitForSecondsRealtime(1.0);
        bool expired = false;
        for (Pending& p : pending) {
            // Counted locally between fetches. An offer with 2.0 seconds left shows 00:02, 00:01
            // and 00:00, and expires on the next tick at -1.
            p.remaining -= 1.0;
            expired = expired || p.remaining < 0;
        }
        const std::string current = LastServerTime();
        // A changed text means a new time was fetched, so the remaining times are worked out again
        // from the fixed ends. A local count of 7 becomes 5 if the server time is 5 seconds before
        // the end, which stops drift from building up.
        if (current != seen) {
            seen = current;
            if (auto fresh = KstCalendar::TryParseDateStringToKst(current)) {
                now = fresh;
                for (Pending& p : pending) {
                    p.remaining = duration<double>(p.end - *now).count();
                    expired = expired || p.remaining <= 0;  // the fetched time reached its end
                }
            }
        }
        if (expired) {
            // An offer's hour is over: the list is checked again at a fresh server time.
            finish();
            // The callback of this fetch refills the rows and starts the next countdown for the
            // offers still live.
            CheckAndShowConditionalProductButton(std::string());
            co_return;
        }
    }
}

}  // namespace Kelvaran::Core
