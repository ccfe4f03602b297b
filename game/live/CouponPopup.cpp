/*
 * Redeems coupon codes and keeps a history of what each one gave. A typed code is trimmed and
 * checked, sent through the live service, and the answer's items are granted, added to the history
 * and passed on to the caller's callback. The history lives in couponHistoryList, oldest first,
 * and converts to and from a single flat string for storage. Its panel is filled from that list
 * each time it opens. Answers may arrive after the popup is gone, so callbacks hold a handle to
 * it.
 */
#include "game/live/CouponPopup.h"

#include <fmt/format.h>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UIFactory.h"
#include "game/holdings/RewardManager.h"
#include "game/live/BackendItemReader.h"
#include "game/live/LiveServices.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/UIManager.h"
#include "game/common/TextSplit.h"
#include "game/data/RewardTextForms.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/PopupCloseButton.h"
#include "game/ui/TextInputField.h"

namespace Kelvaran::Core {

namespace {
// Each character from kSeparators becomes an underscore, so the text keeps its length and its
// other characters.
std::string Strip(std::string_view text) {
    std::string stripped(text);
    for (char& c : stripped) {
        if (CouponPopup::kSeparators.find(c) != std::string_view::npos) c = '_';
    }
    return stripped;
}

// Reads one entry of the form code:type/count,type/count. "ABC:Diamond/100,Gold/5" gives the code
// ABC with two pairs. One malformed pair discards the entry as a whole, so a history row does not
// show part of what a coupon gave.
std::optional<CouponPopup::CouponHistory> ParseEntry(std::string_view text) {
    const auto halves = SplitText(text, ':');
    if (halves.size() != 2 || halves[0].empty() || halves[1].empty()) return std::nullopt;
    CouponPopup::CouponHistory entry{std::string(halves[0]), {}};
    for (std::string_view reward : SplitText(halves[1], ',')) {
        const auto fields = SplitText(reward, '/');
        // The count stays unchecked text here; it is parsed when the history panel opens.
        if (fields.size() != 2 || fields[0].empty()) return std::nullopt;
        entry.second.emplace_back(std::string(fields[0]), std::string(fields[1]));
    }
    return entry;
}
}  // namespace

CouponHistoryIndex& CouponHistoryIndex::Build(Engine::Transform& parent, const std::string& name) {
    using Engine::UIFactory;
    Engine::GameObject& row = UIFactory::Box(parent, name, {0.5f, 1.0f}, {760, 110});
    CouponHistoryIndex& index = row.AddComponent<CouponHistoryIndex>();
    index.couponCodeText = &UIFactory::AddText(UIFactory::Box(row.transform(), "CouponCodeText", {0.22f, 0.5f}, {320, 60}),
                                               "", 28, Engine::TextAlignment::Left);
    // Icons start at 0.52 of the row's width and follow in steps of 0.13, so the second stands at
    // 0.65, to the right of the code.
    for (int32_t i = 0; i < kRewardIconCount; ++i)
        index.rewardIcons.emplace_back(
            &RewardIcon::Build(row.transform(), fmt::format("RewardIcon{}", i), {0.52f + 0.13f * i, 0.5f}, {90, 90}));
    return index;
}

// Icons without a reward are hidden, because rows are reused for other entries. Rewards beyond the
// number of icons are not drawn.
void CouponHistoryIndex::SetIndex(const std::string& couponCodeStr, const std::vector<Reward>& rewards) {
    if (Engine::Text* text = couponCodeText.Get()) text->text = couponCodeStr;
    for (size_t i = 0; i < rewardIcons.size(); ++i) {
        RewardIcon* icon = rewardIcons[i].Get();
        if (!icon) continue;
        icon->gameObject().SetActive(i < rewards.size());
        if (i < rewards.size()) icon->SetRewardIcon(rewards[i]);
    }
}

CouponPopup& CouponPopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "CouponPopup");
    CouponPopup& popup = host.AddComponent<CouponPopup>();
    Engine::Transform& panel = popup.BuildFrame({900, 620});
    popup.labels.Add(UIFactory::AddText(UIFactory::Box(panel, "TitleText", {0.5f, 0.88f}, {700, 80}), "", 44), "COUPON");
    PopupCloseButton::Build(panel, {0.92f, 0.88f}, {80, 80}, {}, [&popup] { popup.ClosePopup(); });
    Engine::InputField& input = TextInputField::Build(panel, "CouponInput", {0.5f, 0.58f}, {700, 110}, 40, popup.labels, "COUPON_HINT");
    input.characterLimit = 30;
    // The buttons and the field belong to this popup's own children, so their callbacks may hold
    // it by reference.
    input.onValueChanged.AddListener([&popup](const std::string&) { popup.OnCouponCodeValueChanged(); });
    popup.inputField = &input;
    Engine::Button& confirm = UIFactory::MakeButton(panel, "ConfirmButton", {0.5f, 0.16f}, {320, 110}, UIFactory::RowOffset(1, 2, 360), "",
                                                    [&popup] { popup.OnClickCouponCodeConfirmButton(); });
    popup.labels.AddButtonLabel(confirm, "CONFIRM");
    // The field starts empty, so the button starts disabled; OnCouponCodeValueChanged enables it.
    confirm.interactable = false;
    popup.confirmButton = &confirm;
    popup.labels.AddButtonLabel(UIFactory::MakeButton(panel, "HistoryButton", {0.5f, 0.16f}, {320, 110}, UIFactory::RowOffset(0, 2, 360), "",
                                                      [&popup] { popup.OpenCouponHistoryPopup(); }),
                                "COUPON_HISTORY");

    // The history panel over the popup, which it dims.
    Engine::Transform& history = popup.BuildInnerPanel("CouponHistoryPopup", {860, 1500});
    popup.labels.Add(UIFactory::AddText(UIFactory::Box(history, "TitleText", {0.5f, 0.95f}, {700, 80}), "", 40),
                     "COUPON_HISTORY");
    PopupCloseButton::Build(history, {0.93f, 0.95f}, {80, 80}, {}, [&popup] { popup.CloseCouponHistoryPopup(); });
    Engine::GameObject& rows = UIFactory::Box(history, "Rows", {0.5f, 0.47f}, {800, 1300});
    Engine::LayoutGroup& column = rows.AddComponent<Engine::LayoutGroup>();
    column.spacing = 8.0f;
    // The rows are made once and hidden. Their number equals the limit that AddCouponHistory keeps
    // to, so entries added there have a row to show in.
    for (size_t i = 0; i < kMaxHistory; ++i) {
        CouponHistoryIndex& row = CouponHistoryIndex::Build(rows.transform(), fmt::format("CouponHistory{}", i));
        row.gameObject().SetActive(false);
        popup.couponHistoryIndices.emplace_back(&row);
    }
    Engine::GameObject& none = UIFactory::Box(history, "NoCouponHistory", {0.5f, 0.5f}, {700, 80});
    popup.labels.Add(UIFactory::AddText(none, "", 32), "NO_COUPON_HISTORY");
    popup.noCouponHistoryObj = &none;
    // The handle is to the panel's parent, not the panel, so that the dimming layer is shown and
    // hidden along with it.
    popup.couponHistoryPopupObj = &history.parent()->gameObject();
    return popup;
}

void CouponPopup::SetCouponHistoryListByList(std::vector<CouponHistory> list, bool isTrigger) {
    couponHistoryList = std::move(list);
    // With isTrigger false the list is replaced without telling the listeners.
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyCouponHistoryList);
}

// Entries are separated by '|' and read one by one; a bad one is logged and left out while the
// others stay. Empty text is a valid empty history and counts as fully read.
std::vector<CouponPopup::CouponHistory> CouponPopup::ParseCouponHistoryListString(std::string_view text,
                                                                                 bool* allRead) {
    std::vector<CouponHistory> list;
    bool every = true;
    if (!text.empty()) {
        for (std::string_view part : SplitText(text, '|')) {
            auto entry = ParseEntry(part);
            if (!entry) {
                KelvaranTools::LogError(fmt::format("Coupon history entry \"{}\" does not read; skipped", part));
                every = false;
                continue;
            }
            list.push_back(std::move(*entry));
        }
    }
    if (allRead) *allRead = every;
    return list;
}

bool CouponPopup::SetCouponHistoryList(std::string_view historyText) {
    bool allRead = true;
    auto list = ParseCouponHistoryListString(historyText, &allRead);
    // Text in which nothing reads must not wipe the present history. If only some entries read,
    // they do replace it, and the result is still false: with one bad entry of three, two are kept
    // and the caller learns of the loss.
    if (list.empty() && !historyText.empty()) {
        KelvaranTools::LogError("Coupon history: no entry reads; the history is kept");
        return false;
    }
    SetCouponHistoryListByList(std::move(list), true);
    return allRead;
}

// The code and cells are cleaned before storing because GetFlattenedCouponHistoryString joins them
// without any escaping.
void CouponPopup::AddCouponHistory(const CouponHistory& couponHistory) {
    CouponHistory entry{Strip(couponHistory.first), {}};
    for (const auto& [type, count] : couponHistory.second) entry.second.emplace_back(Strip(type), Strip(count));
    couponHistoryList.push_back(std::move(entry));
    // New entries go to the back, so the one dropped at the front is the oldest.
    if (couponHistoryList.size() > kMaxHistory) couponHistoryList.erase(couponHistoryList.begin());
    DataEvent::Trigger(DataEventType::ModifyCouponHistoryList);
}

// Writes the form that ParseCouponHistoryListString reads. Separators go only between parts, so
// there is none at the end, and an empty history gives an empty string.
std::string CouponPopup::GetFlattenedCouponHistoryString() const {
    std::string text;
    for (size_t i = 0; i < couponHistoryList.size(); ++i) {
        if (i > 0) text += '|';
        text += couponHistoryList[i].first + ":";
        const auto& rewards = couponHistoryList[i].second;
        for (size_t r = 0; r < rewards.size(); ++r) {
            if (r > 0) text += ',';
            text += rewards[r].first + "/" + rewards[r].second;
        }
    }
    return text;
}

// Cuts blanks from both ends only: " AB C\n" has its first character at 1 and its last at 4, which
// leaves the 4 characters "AB C". Text of nothing but blanks, or with a separator in it, gives no
// code.
std::optional<std::string> CouponPopup::NormalizeCouponCode(std::string_view typed) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = typed.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    const size_t last = typed.find_last_not_of(kBlanks);
    std::string code(typed.substr(first, last - first + 1));
    if (code.find_first_of(kSeparators) != std::string::npos) return std::nullopt;
    return code;
}

void CouponPopup::OnCouponCodeValueChanged() {
    const Engine::InputField* input = inputField.Get();
    // Only emptiness is tested here. A field of blanks enables the button too, and
    // NormalizeCouponCode refuses it later.
    if (Engine::Button* button = confirmButton.Get()) button->interactable = input && !input->text().empty();
}

void CouponPopup::OnClickCouponCodeConfirmButton() {
    Engine::InputField* input = inputField.Get();
    if (!input || input->text().empty()) return;
    // The loading screen goes up before the request, since a refused code calls back at once,
    // before GetCouponReward returns.
    UIManager::Instance().IsLoading(true, 0.75f);
    Engine::Handle<CouponPopup> self(this);
    GetCouponReward(input->text(), [self](bool success, std::vector<Reward> rewards) {
        UIManager::Instance().IsLoading(false, 0.75f);
        CouponPopup* popup = self.Get();
        if (!success) {
            UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", "INVALID_COUPON"), ToastType::ERROR);
            // The text stays in the field after a failure, so the player can correct it; only
            // success clears it.
            return;
        }
        RewardManager::Instance().ShowRewardsPopup(rewards, true);
        if (popup)
            if (Engine::InputField* field = popup->inputField.Get()) field->setText("");
    });
}

// Calls afterAction once on each path, with false and no rewards on failure. A bad code or an
// unlinked service fails immediately, without a request.
void CouponPopup::GetCouponReward(std::string_view typedCode,
                                  std::function<void(bool success, std::vector<Reward> rewards)> afterAction) {
    auto code = NormalizeCouponCode(typedCode);
    const auto& useCoupon = LiveServices::Current().useCoupon;
    if (!code || !useCoupon) {
        if (!code) KelvaranTools::LogWarning("Coupon code refused before sending: empty or holds a separator");
        if (afterAction) afterAction(false, {});
        return;
    }
    Engine::Handle<CouponPopup> self(this);
    // The code is captured as a string of its own, because typedCode is only a view and its text
    // may be gone by the time the answer comes.
    useCoupon(*code, [self, code = *code, afterAction](const Platform::BackendAnswer& answer) {
        CouponPopup* popup = self.Get();
        if (!popup || !answer.IsSuccess()) {
            if (!answer.IsSuccess())
                KelvaranTools::LogError(fmt::format("Coupon \"{}\" refused: {}", code, Live::ErrorText(answer)));
            if (afterAction) afterAction(false, {});
            return;
        }
        std::vector<Reward> rewards;
        CouponHistory entry{code, {}};
        // An answer without "itemObject" is treated as one with no items: the coupon still
        // succeeds, but nothing is granted or recorded.
        const nlohmann::json items = answer.GetReturnValue().value("itemObject", nlohmann::json::array());
        for (const nlohmann::json& item : items) {
            const auto cells = BackendItemReader::ItemCells(item);
            // An item that does not read is skipped and the rest are still granted, so one unknown
            // reward does not cost the player the others.
            if (!cells) continue;
            auto reward = BackendItemReader::CellsReward(*cells, "Coupon \"" + code + "\"");
            if (!reward) continue;
            rewards.push_back(std::move(*reward));
            // The history keeps the backend's own texts, added only for items that were parsed, so
            // it lists the same items as the rewards granted.
            entry.second.emplace_back(cells->type, cells->count);
        }
        if (!entry.second.empty()) popup->AddCouponHistory(entry);
        // The grant has to come before the callback, which takes the list away by move.
        if (!rewards.empty()) RewardManager::Instance().GetReward(rewards, ChangeSourceType::Coupon, true);
        if (afterAction) afterAction(true, std::move(rewards));
    });
}

void CouponPopup::OpenCouponHistoryPopup() {
    KelvaranAudioManager::Instance().PlayUiSound(OPEN_SOUND);
    if (Engine::GameObject* panel = couponHistoryPopupObj.Get()) panel->SetActive(true);
    // The rows are filled anew at each opening, so entries added since the last one appear. Rows
    // past the end of the list are hidden.
    for (size_t i = 0; i < couponHistoryIndices.size(); ++i) {
        CouponHistoryIndex* row = couponHistoryIndices[i].Get();
        if (!row) continue;
        const bool shown = i < couponHistoryList.size();
        row->gameObject().SetActive(shown);
        if (!shown) continue;
        std::vector<Reward> rewards;
        // A stored pair that no longer parses is left out without a log line, and the row shows
        // the remaining ones.
        for (const auto& [type, count] : couponHistoryList[i].second)
            if (auto reward = RewardTextForms::ParseBackEndChartReward(type, count)) rewards.push_back(std::move(reward).value());
        row->SetIndex(couponHistoryList[i].first, rewards);
    }
    if (Engine::GameObject* none = noCouponHistoryObj.Get()) none->SetActive(couponHistoryList.empty());
}

void CouponPopup::CloseCouponHistoryPopup() {
    KelvaranAudioManager::Instance().PlayUiSound(CLOSE_SOUND);
    if (Engine::GameObject* panel = couponHistoryPopupObj.Get()) panel->SetActive(false);
}

// Going back closes one layer at a time: the history panel first if it is open, otherwise the
// popup itself.
void CouponPopup::OnPopUIStack() {
    const Engine::GameObject* panel = couponHistoryPopupObj.Get();
    if (panel && panel->activeSelf())
        CloseCouponHistoryPopup();
    else
        ClosePopup();
}

}  // namespace Kelvaran::Core
