/*
 * Fetches the notices from the live service and shows them in a fixed set of rows, with a detail
 * panel over them. OpenPopup only clears the rows and sends the request; the window itself comes
 * up in the answer's callback, which fills the rows and stores the raw notices in _noticeJsonDic.
 * A row keeps just its notice's key and hands it to DisplayDetailPopup on a click, and the detail
 * texts are then read from that map. The map and the rows therefore have to come from the same
 * load.
 */
#include "game/live/NoticePopupManager.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/live/LiveServices.h"
#include "game/common/KstCalendar.h"
#include "game/common/CustomText.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/IconButton.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/PopupCloseButton.h"

namespace Kelvaran::Core {

namespace {
// The text of a typed field {"S": "..."}; empty when the field is missing or not a text.
std::string TypedText(const nlohmann::json& row, const char* field) {
    if (!row.is_object()) return {};
    auto it = row.find(field);
    if (it == row.end() || !it->is_object()) return {};
    auto s = it->find("S");
    // The type is checked before get, which throws on a value that is not a string.
    return s != it->end() && s->is_string() ? s->get<std::string>() : std::string();
}
void SetText(const Engine::Handle<Engine::Text>& handle, std::string value) {
    if (Engine::Text* text = handle.Get()) text->text = std::move(value);
}
struct LocalParts {
    int year, month, day, hour, minute;
};
// Breaks a time text into the calendar and clock parts of the player's own zone. Flooring to days
// gives the date, and what remains is the time of day, cut to whole minutes: 15:30:59 gives 15 and
// 30.
LocalParts ReadLocal(std::string_view timeText) {
    const DateTime local = KstCalendar::ParseDateStringToLocalizedTime(timeText);
    const auto dayPoint = std::chrono::floor<std::chrono::days>(local);
    const std::chrono::year_month_day ymd{dayPoint};
    const std::chrono::hh_mm_ss clock{std::chrono::floor<std::chrono::minutes>(local - dayPoint)};
    // chrono's month and day convert explicitly to unsigned only, hence the double casts.
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count())};
}
}  // namespace

NoticeListIndex& NoticeListIndex::Build(Engine::Transform& parent, const std::string& name, float y) {
    using Engine::UIFactory;
    Engine::GameObject& row = UIFactory::Box(parent, name, {0.5f, y}, {840, 90});
    NoticeListIndex& index = row.AddComponent<NoticeListIndex>();
    // The button calls back into the component on the same row by reference.
    UIFactory::MakeButton(row.transform(), "RowButton", {0.5f, 0.5f}, {840, 90}, {}, "",
                          [&index] { index.OnClickNoticeListIndex(); });
    index.dateText = &UIFactory::AddText(UIFactory::Box(row.transform(), "DateText", {0.12f, 0.5f}, {180, 60}), "", 26);
    index.titleText = &UIFactory::AddText(UIFactory::Box(row.transform(), "TitleText", {0.6f, 0.5f}, {640, 60}), "", 30,
                                          Engine::TextAlignment::Left);
    // Rows start hidden; the load's callback shows those that receive a notice.
    row.SetActive(false);
    return index;
}

void NoticeListIndex::SetNoticeListIndex(std::string currentInDate, const std::string& postedTimeStr,
                                         const std::string& titleStr) {
    // The key is kept for the click, which passes it to onClick to find the notice again.
    _currentIndate = std::move(currentInDate);
    SetText(dateText, postedTimeStr);
    SetText(titleText, titleStr);
}

void NoticeListIndex::OnClickNoticeListIndex() {
    if (onClick) onClick(_currentIndate);
}

NoticePopupManager& NoticePopupManager::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "NoticePopupManager");
    NoticePopupManager& popup = host.AddComponent<NoticePopupManager>();
    Engine::Transform& panel = popup.BuildFrame({920, 1300});
    popup.labels.Add(UIFactory::AddText(UIFactory::Box(panel, "TitleText", {0.5f, 0.95f}, {800, 80}), "", 46), "NOTICE");
    PopupCloseButton::Build(panel, {0.93f, 0.95f}, {80, 80}, {}, [&popup] { popup.ClosePopup(); });
    Engine::GameObject& list = UIFactory::Box(panel, "NoticeList", {0.5f, 0.47f}, {860, 1100});
    popup.noticeListWrapper = &list;
    for (int32_t i = 0; i < kNoticeCount; ++i) {
        // Row anchors go down in steps of 0.1, from 0.95 for the first to 0.05 for the tenth. More
        // rows than ten would need a smaller step or a list that scrolls.
        NoticeListIndex& row = NoticeListIndex::Build(list.transform(), fmt::format("NoticeListIndex{}", i), 0.95f - 0.1f * i);
        row.onClick = [&popup](const std::string& inDate) { popup.DisplayDetailPopup(inDate); };
        popup._noticeListIndices[static_cast<size_t>(i)] = &row;
    }
    Engine::GameObject& none = UIFactory::Box(panel, "NoNotice", {0.5f, 0.5f}, {700, 80});
    popup.labels.Add(UIFactory::AddText(none, "", 32), "NO_NOTICE");
    // Hidden until a load has succeeded without filling a row.
    none.SetActive(false);
    popup.noNoticeObj = &none;

    // Made after the list in the same panel, so that it lies over the rows while it is open.
    Engine::GameObject& detail = UIFactory::Box(panel, "DetailPanel", {0.5f, 0.5f}, {900, 1280});
    UIFactory::AddImage(detail, "PopupPanel");
    popup.detailTitleText = &UIFactory::AddText(UIFactory::Box(detail.transform(), "TitleText", {0.5f, 0.92f}, {800, 70}), "", 38);
    popup.detailDateText = &UIFactory::AddText(UIFactory::Box(detail.transform(), "DateText", {0.5f, 0.86f}, {800, 50}), "", 26);
    popup.detailContentText = &UIFactory::AddText(UIFactory::Box(detail.transform(), "ContentText", {0.5f, 0.45f}, {820, 700}),
                                                  "", 28, Engine::TextAlignment::TopLeft);
    IconButton::Build(detail.transform(), "CloseDetailButton", {0.93f, 0.96f}, {80, 80}, {}, "Icon_Close",
                      [&popup] { popup.CloseDetailPopup(); });
    auto& anim = detail.AddComponent<Engine::TweenAnimation>();
    popup.detailOpenAnim = &anim;
    detail.SetActive(false);
    popup.detailPopupObj = &detail;
    return popup;
}

// Does not show the window itself: that happens once the list has arrived, so a failed load never
// brings up an empty popup.
void NoticePopupManager::OpenPopup() {
    Initialization();
    ClearList();
    SetNoticePopupByBackEnd();
}

void NoticePopupManager::OnPopUIStack() {
    // While the detail is open, the call closes only that and returns; the list stays up, and the
    // next call reaches the base.
    if (Engine::GameObject* detail = detailPopupObj.Get(); detail && detail->activeSelf()) {
        CloseDetailPopup();
        return;
    }
    KelvaranPopup::OnPopUIStack();
}

void NoticePopupManager::Initialization() {
    // The rows are made with the popup; nothing more to collect.
    _isInitialized = true;
}

void NoticePopupManager::ClearList() {
    // Hides what an earlier load left: if ten notices were shown and three arrive now, the other
    // seven rows must not stay visible.
    for (const auto& row : _noticeListIndices)
        if (NoticeListIndex* index = row.Get()) index->gameObject().SetActive(false);
}

void NoticePopupManager::SetNoticePopupByBackEnd() {
    // Emptied before the request, so keys of an earlier load can't be found any more even if this
    // one fails.
    _noticeJsonDic.clear();
    const auto& getNoticeList = LiveServices::Current().getNoticeList;
    // Leaves before the loading display is switched on, as no answer would come to switch it off.
    if (!getNoticeList) {
        KelvaranTools::LogError("NoticePopupManager: no notice board; the popup stays closed");
        return;
    }
    UIManager::Instance().IsLoading(true, 0.75f);
    // The answer may come after the popup is gone. The callback holds a handle instead of the bare
    // pointer and does nothing when it no longer resolves.
    Engine::Handle<NoticePopupManager> self(this);
    getNoticeList(kNoticeCount, [self](const Platform::BackendAnswer& answer) {
        NoticePopupManager* popup = self.Get();
        if (!popup) return;
        UIManager::Instance().IsLoading(false, 0.75f);
        // On failure the player gets the network message and the log the error text; the rows stay
        // hidden and the map empty.
        if (!answer.IsSuccess()) {
            popup->ClosePopupWithNoSound();
            Live::ShowNetworkCheck();
            KelvaranTools::LogError(fmt::format("Notice list failed: {}", Live::ErrorText(answer)));
            return;
        }
        // Calls the base's opening directly. This class's own OpenPopup() would request the list
        // again.
        popup->KelvaranPopup::OpenPopup(true, true);
        const nlohmann::json rows = answer.Rows();
        // Counts the rows used, not the notices read, so a skipped notice leaves no gap: if the
        // second of three has no key, the third goes into the second row.
        size_t shown = 0;
        for (const nlohmann::json& row : rows) {
            // An answer with more notices than rows is cut here.
            if (shown >= popup->_noticeListIndices.size()) break;
            const std::string key = TypedText(row, "inDate");
            if (key.empty()) {
                KelvaranTools::LogWarning("Notice list: a notice without its key is skipped");
                continue;
            }
            // Stored whole, since the detail needs the content as well. If a key came twice, the
            // later notice would replace the earlier one, and both rows would open it.
            popup->_noticeJsonDic[key] = row;
            NoticeListIndex* index = popup->_noticeListIndices[shown++].Get();
            if (!index) continue;
            index->SetNoticeListIndex(key, FormatListDate(TypedText(row, "postingDate")),
                                      CustomText(TypedText(row, "title")).GetText());
            index->gameObject().SetActive(true);
        }
        // Set both ways, because the popup is reused: a load with notices has to hide the message
        // an empty one left.
        if (Engine::GameObject* none = popup->noNoticeObj.Get()) none->SetActive(shown == 0);
        popup->listScrollPosition = 1.0f;
    });
}

void NoticePopupManager::DisplayDetailPopup(const std::string& inDate) {
    // The texts are filled in before the panel appears, and the animation is restarted after it is
    // active, so each opening plays from the beginning.
    SetDetailArea(inDate);
    if (Engine::GameObject* detail = detailPopupObj.Get()) detail->SetActive(true);
    if (Engine::TweenAnimation* anim = detailOpenAnim.Get()) anim->Restart();
    KelvaranAudioManager::Instance().PlayUiSound(OPEN_SOUND);
}

void NoticePopupManager::CloseDetailPopup() {
    KelvaranAudioManager::Instance().PlayUiSound(CLOSE_SOUND);
    if (Engine::GameObject* detail = detailPopupObj.Get()) detail->SetActive(false);
}

void NoticePopupManager::SetDetailArea(const std::string& inDate) {
    auto it = _noticeJsonDic.find(inDate);
    // A key that is not in the map changes neither the texts nor currentContentInDate.
    if (it == _noticeJsonDic.end()) {
        KelvaranTools::LogWarning(fmt::format("Notice \"{}\" is not loaded", inDate));
        return;
    }
    const nlohmann::json& row = it->second;
    // A missing or mistyped title or content goes in as an empty text, so one incomplete field
    // does not stop the others from being shown.
    SetDetailArea(inDate, CustomText(TypedText(row, "title")).GetText(), CustomText(TypedText(row, "content")).GetText(),
                  FormatDetailDate(TypedText(row, "postingDate")));
}

void NoticePopupManager::SetDetailArea(const std::string& inDate, const std::string& contentTitle,
                                       const std::string& contents, const std::string& postedDate) {
    currentContentInDate = inDate;
    SetText(detailTitleText, contentTitle);
    SetText(detailContentText, contents);
    SetText(detailDateText, postedDate);
    // Back to the top, or a new notice would start where the last one was left.
    contentScrollPosition = 1.0f;
}

std::string NoticePopupManager::FormatListDate(std::string_view timeText) {
    const LocalParts t = ReadLocal(timeText);
    // Two-digit year with leading zeros: 2007 % 100 is 7 and prints as 07.
    return fmt::format("{:02d}.{:02d}.{:02d}", t.year % 100, t.month, t.day);
}

std::string NoticePopupManager::FormatDetailDate(std::string_view timeText) {
    // The 24-hour clock: a 12-hour one without AM/PM would show 15:30 as 03:30.
    const LocalParts t = ReadLocal(timeText);
    // Each part is padded to a fixed width, so five past nine reads 09:05.
    return fmt::format("{:04d}.{:02d}.{:02d} {:02d}:{:02d}", t.year, t.month, t.day, t.hour, t.minute);
}

}  // namespace Kelvaran::Core
