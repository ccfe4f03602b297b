/*
 * Builds and runs the rows of the post box, both claimable mails and received ones. SetIndex
 * stores the mail on the row, and a tap hands that copy to the shared detail view. A claim goes
 * through OnClickReceiveButton, then for backend mail through ReceiveMailInner, and ends in
 * ReceiveMailCommonRoutine, which pays, records and hides the row. Release gifts skip the backend
 * and rely on the post box's status list. Callbacks hold a handle to the row and stop when it is
 * gone.
 */
#include "game/live/MailListIndex.h"

#include <charconv>
#include <chrono>

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/KstCalendar.h"
#include "game/holdings/RewardManager.h"
#include "game/data/RewardTextForms.h"
#include "game/live/MailDetailPopup.h"
#include "game/live/MailPopupManager.h"
#include "game/live/LiveServices.h"
#include "game/shop/PurchaseManager.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/EnumNames.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/UIManager.h"
#include "game/ui/IconButton.h"

namespace Kelvaran::Core {

namespace {
constexpr float kReceiveMarkSize = 84.0f;

// Moves the value into the text and drops it when the handle is empty, so a row with a missing
// widget can still be filled.
void SetText(const Engine::Handle<Engine::Text>& handle, std::string value) {
    if (Engine::Text* text = handle.Get()) text->text = std::move(value);
}
}  // namespace

MailListIndex& MailListIndex::Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor) {
    using Engine::UIFactory;
    Engine::GameObject& row = UIFactory::Box(parent, name, anchor, {860, 150});
    MailListIndex& index = row.AddComponent<MailListIndex>();
    // The whole row opens the mail; its icon and its claim button lie on it and take their own taps.
    index.rowButton = &IconButton::Build(row.transform(), "RowButton", {0.5f, 0.5f}, {860, 150}, {}, "MailRowBackground",
                                         [&index] { index.OnClickMailListIndex(); });
    index.rewardIcon = &RewardIcon::Build(row.transform(), "RewardIcon", {0.08f, 0.5f}, {110, 110});
    // Between the icon (60 to 170) and the button (598 to 778): a box is pinned at its anchor
    // point, so at 0.402 a 400-wide one runs from 185 to 585.
    index.mailTitleText = &UIFactory::AddText(UIFactory::Box(row.transform(), "TitleText", {0.402f, 0.65f}, {400, 50}),
                                              "", 30, Engine::TextAlignment::Left);
    index.mailTitleText->wordWrapping = false;
    index.mailTitleText->autoSizing = true;
    index.timeText = &UIFactory::AddText(UIFactory::Box(row.transform(), "TimeText", {0.402f, 0.3f}, {400, 40}), "", 24,
                                         Engine::TextAlignment::Left);
    Engine::Button& receive = UIFactory::MakeButton(row.transform(), "ReceiveButton", {0.88f, 0.5f}, {180, 100}, {}, "",
                                                    [&index] { index.OnClickReceiveButton(); });
    index.receiveButton = &receive;
    index.buttonImage = receive.gameObject().GetComponent<Engine::Image>();
    // The button's mark fills most of its height, big enough to read at a glance.
    Engine::GameObject& ad = UIFactory::Box(receive.transform(), "Ad", {0.5f, 0.5f}, {kReceiveMarkSize, kReceiveMarkSize});
    UIFactory::AddImage(ad, "AdIcon", Engine::Color{1, 1, 1, 1}, false);
    index.adObj = &ad;
    // Both marks sit at the same spot; SetIndex activates one of them and hides the other,
    // depending on isAd.
    Engine::GameObject& plain = UIFactory::Box(receive.transform(), "NonAd", {0.5f, 0.5f}, {kReceiveMarkSize, kReceiveMarkSize});
    UIFactory::AddImage(plain, "MailReceiveMark", Engine::Color{1, 1, 1, 1}, false);
    index.nonAdObj = &plain;
    return index;
}

// Rows are reused, so a call has to overwrite what the previous mail left. The key and _mailInfo
// are what a later claim uses; timeStr goes only into the widget.
void MailListIndex::SetIndex(std::string currentInDate, const Reward& reward, const std::string& titleCode,
                             const std::string& messageCode, bool isAd, int32_t mailPostType, const std::string& timeStr) {
    _currentInDate = std::move(currentInDate);
    isAdIndex = isAd;
    if (RewardIcon* icon = rewardIcon.Get()) icon->SetRewardIcon(reward);
    _mailInfo = MailInfo{isAd, titleCode, messageCode, reward, mailPostType};
    // A rank title is composed from two codes and falls back to the raw title code when that code
    // has no number part.
    SetText(mailTitleText, mailPostType == MailInfo::kRankPost
                               ? MailPopupManager::GetRankMailTitle(titleCode, messageCode).value_or(titleCode)
                               : MailPopupManager::GetLocalizedMailText(titleCode));
    if (Engine::Image* image = buttonImage.Get())
        image->color = isAd ? COLOR_PRESET::KELVARAN_COLOR_DARK[2] : COLOR_PRESET::KELVARAN_COLOR_POISON[1];
    if (Engine::GameObject* obj = adObj.Get()) obj->SetActive(isAd);
    if (Engine::GameObject* obj = nonAdObj.Get()) obj->SetActive(!isAd);
    SetText(timeText, timeStr);
}

// The row keeps no time field, so the text on display is the source for the detail view.
std::string MailListIndex::currentTimeText() const { return timeText.Get() ? timeText.Get()->text : std::string(); }

// Passes itself as the linked row, so that the view's claim button comes back to this row's
// OnClickReceiveButton. A row without a post box, like the detail view's own, stops at the first
// check.
void MailListIndex::OnClickMailListIndex() {
    MailDetailPopup* detail = mailPopupManager ? mailPopupManager->mailDetailPopup.Get() : nullptr;
    if (!detail) return;
    detail->SetIndex(_currentInDate, _mailInfo.reward, _mailInfo.titleCode, _mailInfo.messageCode, isAdIndex,
                     _mailInfo.postType, currentTimeText(), false, this, false);
    detail->OpenPopup();
}

// The digits must fill the whole rest of the key after the first underscore and lie in the range
// of gifts: "ReleaseGift_003" gives 3, while "ReleaseGift_3x", "ReleaseGift_" and "ReleaseGift_-1"
// give nothing. The result is used to index releaseGiftStatus without another check, so the range
// test belongs here.
std::optional<int32_t> MailListIndex::ReleaseGiftIndexOf(std::string_view inDate) {
    if (!inDate.starts_with(kReleaseGiftPrefix)) return std::nullopt;
    const size_t underscore = inDate.find('_');
    if (underscore == std::string_view::npos) return std::nullopt;
    const std::string_view digits = inDate.substr(underscore + 1);
    int32_t idx = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), idx);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || idx < 0 ||
        idx >= MailPopupManager::kReleaseGiftCount)
        return std::nullopt;
    return idx;
}

void MailListIndex::OnClickReceiveButton() {
    const LiveServices& services = LiveServices::Current();
    // Only the prefix is tested here, so a damaged gift key ends in the error below and is not
    // sent to the backend as a post.
    if (_currentInDate.starts_with(kReleaseGiftPrefix)) {
        const auto idx = ReleaseGiftIndexOf(_currentInDate);
        if (!idx || !mailPopupManager) {
            KelvaranTools::LogError(fmt::format("Mail: release gift key \"{}\" does not read", _currentInDate));
            return;
        }
        // The row was filled while the window was open; the gift is paid only while it still is,
        // and only once.
        const bool claimable = mailPopupManager->IsInReleaseGiftWindow(Live::LastServerTime()) &&
                               mailPopupManager->releaseGiftStatus[static_cast<size_t>(*idx)] == 0;
        if (!claimable) {
            // Too late or already paid: the row is hidden first, because both checks count the
            // rows still active.
            gameObject().SetActive(false);
            mailPopupManager->CheckIsNoMail();
            mailPopupManager->CheckNotiLocal();
            return;
        }
        // Marked as taken before the payout, so another claim of the same gift finds status 1 and
        // is refused.
        mailPopupManager->SetReleaseGiftStatus(*idx, 1, true);
        ReceiveMailCommonRoutine();
        return;
    }
    // The overlay stays up, through an ad as well, until ReceiveMailInner has its answer; a
    // missing ad service or an unearned ad takes it down in this method.
    UIManager::Instance().IsLoading(true, 0.75f);
    if (!isAdIndex) {
        ReceiveMailInner();
        return;
    }
    if (!services.playRewardedAd) {
        UIManager::Instance().IsLoading(false, 0.75f);
        return;
    }
    Engine::Handle<MailListIndex> self(this);
    services.playRewardedAd([self](bool earned) {
        MailListIndex* row = self.Get();
        if (!row) return;
        if (!earned) {
            UIManager::Instance().IsLoading(false, 0.75f);
            return;
        }
        row->ReceiveMailInner();
    });
}

void MailListIndex::ReceiveMailInner() {
    const LiveServices& services = LiveServices::Current();
    // Captures nothing, so a copy can go into the callback, which may run after this call has
    // returned.
    auto fail = [](const std::string& error) {
        UIManager::Instance().IsLoading(false, 0.75f);
        KelvaranTools::LogError(fmt::format("Mail receive failed: {}", error));
        Live::ShowNetworkCheck();
    };
    if (!services.receivePost) {
        fail("no post box");
        return;
    }
    Engine::Handle<MailListIndex> self(this);
    // The backend has to confirm the post before anything is paid; a refused claim leaves the row
    // as it was.
    services.receivePost(_mailInfo.postType, _currentInDate, [self, fail](const Platform::BackendAnswer& answer) {
        MailListIndex* row = self.Get();
        if (!row) return;
        if (!answer.IsSuccess()) {
            fail(Live::ErrorText(answer));
            return;
        }
        UIManager::Instance().IsLoading(false, 0.75f);
        row->ReceiveMailCommonRoutine();
    });
}

// The shared last step of gift, plain and ad claims. It tests nothing, so callers must have
// settled the claim first.
void MailListIndex::ReceiveMailCommonRoutine() {
    const LiveServices& services = LiveServices::Current();
    const Reward& reward = _mailInfo.reward;
    std::vector<Reward> rewards{reward};
    if (reward.rewardType == RewardType::Package) {
        // A package is paid as its contents. When the product table lacks it, the error is logged
        // and the list keeps the package reward itself.
        if (const Product* product = KelvaranAssetManager::Instance().FindProduct(reward.extraInfo))
            rewards = product->packageContents;
        else
            KelvaranTools::LogError(fmt::format("Mail: package \"{}\" is not in the product table", reward.extraInfo));
    }
    // The history gets the mail as it came, with the package as its reward and not the unpacked
    // contents.
    if (mailPopupManager) mailPopupManager->AddMailHistory(MailHistoryInfo{_mailInfo, Live::LastServerTime()}, true);
    // Packs inside packages are opened too.
    rewards = PurchaseManager::ConvertRewardsToUnpackedRewards(PurchaseManager::ConvertRewardsToUnpackedRewards(rewards));
    RewardManager::Instance().GetReward(rewards, ChangeSourceType::Mail, true);
    RewardManager::Instance().ShowRewardsPopup(rewards, true);

    // Must come before CheckIsNoMail and CheckNotiLocal: they count active rows, and this one
    // would still pass for waiting mail.
    gameObject().SetActive(false);
    if (mailPopupManager) {
        if (MailDetailPopup* detail = mailPopupManager->mailDetailPopup.Get(); detail && detail->isOpen()) {
            detail->ClosePopupWithNoSound();
            if (MailListIndex* linked = detail->targetMailListIndex.Get()) linked->gameObject().SetActive(false);
        }
        mailPopupManager->CheckIsNoMail();
        mailPopupManager->CheckNotiLocal();
    }
    // For a package the log names the product and the package count, for other rewards the type
    // and its formatted count.
    if (isAdIndex && services.sendAdWatchedLog) {
        const bool package = reward.rewardType == RewardType::Package;
        services.sendAdWatchedLog("AdMail", package ? reward.extraInfo : std::string(Wrenfold::Tools::EnumName(reward.rewardType)),
                                  package ? reward.rewardCount.get_str() : RewardTextForms::GetRewardCountToStringForLog(reward));
    }
}

MailHistoryIndex& MailHistoryIndex::Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor) {
    using Engine::UIFactory;
    Engine::GameObject& row = UIFactory::Box(parent, name, anchor, {860, 130});
    MailHistoryIndex& index = row.AddComponent<MailHistoryIndex>();
    IconButton::Build(row.transform(), "RowButton", {0.5f, 0.5f}, {860, 130}, {}, "MailRowBackground",
                      [&index] { index.OnClickIndex(); });
    index.rewardIcon = &RewardIcon::Build(row.transform(), "RewardIcon", {0.08f, 0.5f}, {100, 100});
    // Right of the icon (61 to 161): at 0.583 a 560-wide box runs from 175 to 735.
    index.mailTitleText = &UIFactory::AddText(UIFactory::Box(row.transform(), "TitleText", {0.583f, 0.6f}, {560, 50}), "",
                                              28, Engine::TextAlignment::Left);
    index.rewardedTimeText = &UIFactory::AddText(UIFactory::Box(row.transform(), "TimeText", {0.583f, 0.25f}, {560, 40}),
                                                 "", 22, Engine::TextAlignment::Left);
    return index;
}

// The year is cut to two digits and padded, so 2031 gives "31" and 2007 gives "07"; floor drops
// the time of day.
std::string MailHistoryIndex::FormatReceiptDate(std::string_view timeText) {
    const DateTime local = KstCalendar::ParseDateStringToLocalizedTime(timeText);
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(local)};
    return fmt::format("{:02d}-{:02d}-{:02d}", static_cast<int>(day.year()) % 100, static_cast<unsigned>(day.month()),
                       static_cast<unsigned>(day.day()));
}

// Keeps the whole record, since a tap needs more than the row shows, such as the post kind and the
// full receipt time.
void MailHistoryIndex::SetIndex(const MailHistoryInfo& mailHistoryInfo) {
    _mailHistoryInfo = mailHistoryInfo;
    const MailInfo& mail = mailHistoryInfo.mailInfo;
    if (RewardIcon* icon = rewardIcon.Get()) icon->SetRewardIcon(mail.reward);
    SetText(rewardedTimeText, FormatReceiptDate(mailHistoryInfo.rewardedTime));
    SetText(mailTitleText, MailPopupManager::GetLocalizeHistoryMailTitleText(mail.titleCode, mail.messageCode));
}

// Opens the detail view with no key and no linked row, and the last argument hides the claim
// button, so a received mail cannot be claimed again from here.
void MailHistoryIndex::OnClickIndex() {
    MailDetailPopup* detail = mailPopupManager ? mailPopupManager->mailDetailPopup.Get() : nullptr;
    if (!detail) return;
    const MailInfo& mail = _mailHistoryInfo.mailInfo;
    detail->SetIndex("", mail.reward, mail.titleCode, mail.messageCode, mail.isAd, mail.postType,
                     FormatReceiptDate(_mailHistoryInfo.rewardedTime), false, nullptr, true);
    detail->OpenPopup();
}

}  // namespace Kelvaran::Core
