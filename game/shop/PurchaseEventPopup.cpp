/*
 * Builds the window of the purchased-days event, fills its day rows and pays out the days that are
 * due. The state lives in PurchaseManager: purchasedDays says how many days are open, and
 * purchaseEventReceivedIndex is the zero-based last day claimed. Rows only display that state, and
 * a tap on a row goes back to the popup, which claims for the whole list at once. A claim moves
 * the index first, then grants, then redraws the rows and the entry button with its badge.
 */
#include "game/shop/PurchaseEventPopup.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UIFactory.h"
#include "game/holdings/RewardManager.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/ShopPopup.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/PopupCloseButton.h"

namespace Kelvaran::Core {

namespace {
// The three tables are read with the same day index, so an edit to one day has to keep its type,
// amount and extra text at the same position in each. The two Hero days carry an extra text and a
// count of 0, the Diamond days a count and no extra text.
constexpr std::array<RewardType, PurchaseEventPopup::kDays> kTypes = {
    RewardType::Hero,    RewardType::Diamond, RewardType::Diamond, RewardType::Diamond,
    RewardType::Diamond, RewardType::Diamond, RewardType::Hero};
constexpr std::array<int32_t, PurchaseEventPopup::kDays> kAmounts = {0, 1000, 2000, 4000, 8000, 16000, 0};
constexpr std::array<const char*, PurchaseEventPopup::kDays> kExtras = {"HR_034", "", "", "", "", "", "HR_027"};
}  // namespace

// idx counts from zero while the text counts from one, so row 0 reads as day 1. UpdateIndex works
// from the number stored here and has to run after it.
void PurchaseEventIndex::SetIndex(int32_t idx) {
    currentIndexNumber = idx;
    if (Engine::Text* text = dayText.Get()) text->text = KelvaranTools::GetLocalizedString("General", "NTH_DAY", idx + 1);
}

// A row has three looks: claimed, due, or not reached, where both objects are hidden. With
// purchasedDays 3 and a received index of 0, row 0 shows the received mark, rows 1 and 2 the get
// button, and rows 3 to 6 neither.
void PurchaseEventIndex::UpdateIndex() {
    if (RewardIcon* icon = rewardIcon.Get()) icon->SetRewardIcon(PurchaseEventPopup::GetRewardInfo(currentIndexNumber));
    const PurchaseManager& purchases = PurchaseManager::Instance();
    const bool reached = currentIndexNumber < purchases.purchasedDays;
    const bool claimed = reached && currentIndexNumber <= purchases.purchaseEventReceivedIndex;
    if (Engine::GameObject* received = alreadyReceivedObj.Get()) received->SetActive(claimed);
    if (Engine::GameObject* get = getButtonObj.Get()) get->SetActive(!claimed && reached);
}

// The tapped row's number is not passed on: a tap on day 3 also claims a due day 2 or day 4.
void PurchaseEventIndex::OnClickGetButton() {
    if (PurchaseEventPopup* popup = owner.Get()) popup->GetAllPossibleRewards();
}

PurchaseEventPopup& PurchaseEventPopup::Build(Engine::Transform& parent, Engine::Transform& hudParent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "PurchaseEventPopup");
    PurchaseEventPopup& popup = host.AddComponent<PurchaseEventPopup>();
    Engine::Transform& panel = popup.BuildFrame({1000, 1400});
    // What the seven days are for, above them: the rows alone do not say how a day opens.
    popup.labels.Add(UIFactory::AddText(UIFactory::Box(panel, "TitleText", {0.5f, 0.95f}, {760, 90}), "", 46),
                     "PURCHASE_EVENT_TITLE");
    popup.labels.Add(UIFactory::AddText(UIFactory::Box(panel, "InfoText", {0.5f, 0.86f}, {900, 90}), "", 28),
                     "PURCHASE_EVENT_INFO");
    PopupCloseButton::Build(panel, {1.0f, 1.0f}, {90, 90}, {-20, -20}, [&popup] { popup.ClosePopup(); });
    constexpr Engine::Vector2 kListSize{960, 1060}, kRowSize{940, 140};
    Engine::GameObject& wrapper = Engine::ScrollList::Build(panel, "PurchaseEventIndicesWrapper", {0.5f, 0.12f}, kListSize, 10.0f,
                                                            Engine::ScrollList::Centred(kListSize.x, kRowSize.x), 1);
    // The rows get their handles here but no day number or reward; those arrive with
    // UpdateAllIndices. They are appended in day order because a row's position in
    // purchaseEventIndices becomes its day.
    for (int32_t day = 0; day < kDays; ++day) {
        Engine::GameObject& rowObj = UIFactory::Box(wrapper.transform(), fmt::format("Day{}", day + 1), {0.5f, 0.5f}, kRowSize);
        UIFactory::AddImage(rowObj, "EventIndexBackground", Engine::Color{1, 1, 1, 1}, false);
        PurchaseEventIndex& row = rowObj.AddComponent<PurchaseEventIndex>();
        row.owner = &popup;
        row.dayText = &UIFactory::AddText(UIFactory::Box(rowObj.transform(), "DayText", {0.15f, 0.5f}, {240, 60}), "", 30);
        row.rewardIcon = &RewardIcon::Build(rowObj.transform(), "RewardIcon", {0.45f, 0.5f}, {120, 120});
        Engine::Button& get = UIFactory::MakeButton(rowObj.transform(), "GetButton", {0.82f, 0.5f}, {240, 100}, {}, "",
                                                    [&row] { row.OnClickGetButton(); });
        popup.labels.AddButtonLabel(get, "GET");
        row.getButtonObj = &get.gameObject();
        Engine::GameObject& received = UIFactory::Box(rowObj.transform(), "AlreadyReceived", {0.82f, 0.5f}, {240, 100});
        popup.labels.Add(UIFactory::AddText(received, "", 28), "ALREADY_RECEIVED");
        row.alreadyReceivedObj = &received;
        popup.purchaseEventIndices.emplace_back(&row);
    }
    // The entry button sits under hudParent, outside the popup's own tree, and its callback holds
    // the popup by reference, so the popup has to live as long as the button can be pressed.
    Engine::Button& entry = UIFactory::MakeButton(hudParent, "PurchaseEventButton", {0.92f, 0.6f}, {120, 120}, {}, "",
                                                  [&popup] { popup.OpenPopup(); });
    entry.gameObject().GetComponent<Engine::Image>()->spriteName = "SideIcon_PurchaseEvent";
    popup.purchaseEventButtonObj = &entry.gameObject();
    popup.purchaseEventButtonNotification = &KelvaranNotification::Build(entry.transform(), "Notification");
    if (KelvaranNotification* badge = popup.purchaseEventButtonNotification.Get()) badge->SetNotiType(NotificationType::Normal);
    return popup;
}

// Days outside the tables are clamped instead of failing: -1 gives the first day's reward and 9
// gives the seventh's.
Reward PurchaseEventPopup::GetRewardInfo(int32_t dayIdx) {
    const auto i = static_cast<size_t>(std::clamp(dayIdx, 0, kDays - 1));
    return Reward(kTypes[i], kAmounts[i], kExtras[i]);
}

// The rows are refilled at each opening, since purchasedDays may have grown while the window was
// closed.
void PurchaseEventPopup::OpenPopup() {
    KelvaranPopup::OpenPopup();
    UpdateAllIndices();
}

// The position advances only for rows that still exist, so the numbers given out have no gaps.
void PurchaseEventPopup::UpdateAllIndices() {
    int32_t position = 0;
    for (const auto& handle : purchaseEventIndices)
        if (PurchaseEventIndex* row = handle.Get()) {
            row->SetIndex(position++);
            row->UpdateIndex();
        }
}

std::vector<Reward> PurchaseEventPopup::GetAllPossibleRewards() {
    PurchaseManager& purchases = PurchaseManager::Instance();
    const int32_t rows = std::min<int32_t>(kDays, static_cast<int32_t>(purchaseEventIndices.size()));
    // purchasedDays can run past the seventh day, so the claim is capped by the rows built and by
    // the size of the reward tables.
    const int32_t end = std::min(purchases.purchasedDays, rows);
    std::vector<Reward> rewards;
    int32_t last = purchases.purchaseEventReceivedIndex;
    // Starts one past the last claimed day; an index of -1 starts at day 0. With index 1 and
    // purchasedDays 4, days 2 and 3 are collected and last becomes 3.
    for (int32_t day = std::max(0, purchases.purchaseEventReceivedIndex + 1); day < end; ++day) {
        rewards.push_back(GetRewardInfo(day));
        last = day;
    }
    if (!rewards.empty()) {
        // The index is stored before the grant, so a second call finds these days already claimed
        // and pays nothing for them.
        purchases.SetPurchaseEventReceivedIndex(last, true);
        RewardManager::Instance().GetReward(rewards, ChangeSourceType::EventPurchasedDays, true);
        RewardManager::Instance().ShowRewardsPopup(rewards, true);
        UpdateAllIndices();
    }
    CheckAndSetEventButtonStatus();
    return rewards;
}

bool PurchaseEventPopup::isEventBadgeShown() const {
    const Engine::GameObject* button = purchaseEventButtonObj.Get();
    const KelvaranNotification* badge = purchaseEventButtonNotification.Get();
    return button && button->activeSelf() && badge && badge->isOn();
}

// Hides the entry button when the last row is claimed: with seven rows, index 6 gives 7 >= 7. The
// badge needs an unclaimed open day, so index 1 with purchasedDays 4 lights it and index 3 does
// not. The shop's own notification is refreshed last, once button and badge are set.
void PurchaseEventPopup::CheckAndSetEventButtonStatus() {
    const PurchaseManager& purchases = PurchaseManager::Instance();
    const auto rows = static_cast<int32_t>(purchaseEventIndices.size());
    Engine::GameObject* button = purchaseEventButtonObj.Get();
    KelvaranNotification* badge = purchaseEventButtonNotification.Get();
    const bool finished = purchases.purchaseEventReceivedIndex + 1 >= rows;
    if (button) button->SetActive(!finished);
    if (badge) badge->gameObject().SetActive(!finished && purchases.purchaseEventReceivedIndex + 1 < purchases.purchasedDays);
    if (ShopPopup* shop = PurchaseManager::LinkedPopup(&ShopLinks::shopPopup)) shop->UpdateMainNotification();
}

}  // namespace Kelvaran::Core
