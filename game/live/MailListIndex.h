#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/holdings/RewardIcon.h"
#include "game/live/MailInfo.h"

namespace Kelvaran::Core {

class MailDetailPopup;
class MailPopupManager;

// One mail of the admin or rank tab: its reward, title and time left, and its claim (a release gift
// locally, any other mail through the backend, an ad mail after a watched ad).
class MailListIndex : public Engine::Component {
public:
    static constexpr std::string_view kReleaseGiftPrefix = "ReleaseGift";

    Engine::Handle<RewardIcon> rewardIcon;
    Engine::Handle<Engine::Text> mailTitleText;
    Engine::Handle<Engine::Text> timeText;
    Engine::Handle<Engine::Image> buttonImage;
    Engine::Handle<Engine::GameObject> adObj;
    Engine::Handle<Engine::GameObject> nonAdObj;
    Engine::Handle<Engine::Button> rowButton;
    Engine::Handle<Engine::Button> receiveButton;
    bool isAdIndex = false;
    MailInfo _mailInfo;
    // The backend post's key, or "ReleaseGift_" and the gift's three digits.
    std::string _currentInDate;

    // The post box that holds the row: the state a receipt changes and the detail view a tap opens.
    // None for the detail view's own row, which only shows a mail.
    MailPopupManager* mailPopupManager = nullptr;

    static MailListIndex& Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor);

    void SetIndex(std::string currentInDate, const Reward& reward, const std::string& titleCode,
                  const std::string& messageCode, bool isAd, int32_t mailPostType, const std::string& timeStr);
    void OnClickMailListIndex();
    void OnClickReceiveButton();
    void ReceiveMailInner();
    void ReceiveMailCommonRoutine();
    std::string currentTimeText() const;

    // The release gift's index of a post key "ReleaseGift_NNN"; nothing for any other key.
    static std::optional<int32_t> ReleaseGiftIndexOf(std::string_view inDate);
};

// One received mail of the history tab.
class MailHistoryIndex : public Engine::Component {
public:
    Engine::Handle<RewardIcon> rewardIcon;
    Engine::Handle<Engine::Text> mailTitleText;
    Engine::Handle<Engine::Text> rewardedTimeText;
    MailHistoryInfo _mailHistoryInfo;
    MailPopupManager* mailPopupManager = nullptr;

    static MailHistoryIndex& Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor);

    // The receipt date as device-local "yy-MM-dd" and the history title.
    void SetIndex(const MailHistoryInfo& mailHistoryInfo);
    void OnClickIndex();
    // "yy-MM-dd" of a time text read as device-local time.
    static std::string FormatReceiptDate(std::string_view timeText);
};

}  // namespace Kelvaran::Core
