#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "game/ui/KelvaranPopup.h"
#include "platform/backend/BackendAnswer.h"

namespace Kelvaran::Core {

// One row of the notice list: the posting date and the title.
class NoticeListIndex : public Engine::Component {
public:
    Engine::Handle<Engine::Text> dateText;
    Engine::Handle<Engine::Text> titleText;
    std::string _currentIndate;
    std::function<void(const std::string& inDate)> onClick;

    static NoticeListIndex& Build(Engine::Transform& parent, const std::string& name, float y);

    void SetNoticeListIndex(std::string currentInDate, const std::string& postedTimeStr, const std::string& titleStr);
    void OnClickNoticeListIndex();
};

// The ten newest notices of the backend's notice board, with a detail panel for one of them.
class NoticePopupManager : public KelvaranPopup {
public:
    static constexpr int32_t kNoticeCount = 10;

    std::array<Engine::Handle<NoticeListIndex>, kNoticeCount> _noticeListIndices;
    bool _isInitialized = false;
    // The loaded notices by their key, as the backend gave them (typed values).
    std::map<std::string, nlohmann::json> _noticeJsonDic;
    std::string currentContentInDate;

    Engine::Handle<Engine::GameObject> noNoticeObj;
    Engine::Handle<Engine::GameObject> noticeListWrapper;
    Engine::Handle<Engine::GameObject> detailPopupObj;
    Engine::Handle<Engine::Text> detailTitleText;
    Engine::Handle<Engine::Text> detailDateText;
    Engine::Handle<Engine::Text> detailContentText;
    Engine::Handle<Engine::TweenAnimation> detailOpenAnim;
    // Vertical scroll positions of the list and of the detail's content (1 the top).
    float listScrollPosition = 1.0f;
    float contentScrollPosition = 1.0f;

    static NoticePopupManager& Build(Engine::Transform& parent);

    using KelvaranPopup::OpenPopup;
    // Loads the list; the popup shows once it has loaded.
    void OpenPopup() override;
    // The back key closes the detail panel first.
    void OnPopUIStack() override;
    void DisplayDetailPopup(const std::string& inDate);
    void CloseDetailPopup();
    void Initialization();
    void ClearList();
    void SetNoticePopupByBackEnd();
    void SetDetailArea(const std::string& inDate);
    void SetDetailArea(const std::string& inDate, const std::string& contentTitle, const std::string& contents,
                       const std::string& postedDate);

    // The posting date of the list ("yy.MM.dd") and of the detail ("yyyy.MM.dd HH:mm"), in the
    // player's own zone.
    static std::string FormatListDate(std::string_view timeText);
    static std::string FormatDetailDate(std::string_view timeText);
};

}  // namespace Kelvaran::Core
