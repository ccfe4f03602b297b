#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/common/Reward.h"
#include "game/holdings/RewardIcon.h"
#include "game/ui/KelvaranPopup.h"
#include "platform/backend/BackendAnswer.h"

namespace Kelvaran::Core {

// One used coupon of the history panel: its code and its rewards.
class CouponHistoryIndex : public Engine::Component {
public:
    static constexpr int32_t kRewardIconCount = 4;

    Engine::Handle<Engine::Text> couponCodeText;
    std::vector<Engine::Handle<RewardIcon>> rewardIcons;

    static CouponHistoryIndex& Build(Engine::Transform& parent, const std::string& name);

    void SetIndex(const std::string& couponCodeStr, const std::vector<Reward>& rewards);
};

// The coupon input and the history of the last ten used coupons: per coupon the code and its
// rewards as the backend named them (type text, count text).
class CouponPopup : public KelvaranPopup {
public:
    using CouponReward = std::pair<std::string, std::string>;
    using CouponHistory = std::pair<std::string, std::vector<CouponReward>>;

    static constexpr size_t kMaxHistory = 10;
    // The characters that separate the fields of the history text; a code holding one is refused.
    static constexpr std::string_view kSeparators = "|:,/";

    std::vector<CouponHistory> couponHistoryList;

    Engine::Handle<Engine::InputField> inputField;
    Engine::Handle<Engine::Button> confirmButton;
    Engine::Handle<Engine::GameObject> couponHistoryPopupObj;
    Engine::Handle<Engine::GameObject> noCouponHistoryObj;
    std::vector<Engine::Handle<CouponHistoryIndex>> couponHistoryIndices;

    static CouponPopup& Build(Engine::Transform& parent);

    void SetCouponHistoryListByList(std::vector<CouponHistory> list, bool isTrigger);
    // Reads a history text and stores it with ModifyCouponHistoryList. An entry that does not read
    // is dropped with a log line and the others are kept; when no entry of a non-empty text reads,
    // the history stays as it was (no event). The answer says whether every entry read.
    bool SetCouponHistoryList(std::string_view historyText);
    // Appends (texts stripped of separators); beyond ten the oldest goes; always with the event.
    void AddCouponHistory(const CouponHistory& couponHistory);

    // Entries joined by "|"; an entry is the code, ":", its rewards as type "/" count joined by ",".
    std::string GetFlattenedCouponHistoryString() const;
    static std::vector<CouponHistory> ParseCouponHistoryListString(std::string_view text, bool* allRead = nullptr);

    // The code as it is sent: blanks around it removed; nothing when it is empty or holds a
    // separator (no coupon code does).
    static std::optional<std::string> NormalizeCouponCode(std::string_view typed);

    // The input changed: the confirm button is usable while it holds a character.
    void OnCouponCodeValueChanged();
    // Redeems the typed code: its rewards in the rewards window and the input emptied, or the error
    // toast "INVALID_COUPON" for every kind of refusal.
    void OnClickCouponCodeConfirmButton();
    // Uses a typed code with the backend: refused codes and backend refusals answer false with no
    // reward. Items the game cannot read are skipped with a log line and the rest is granted; an
    // answer without a readable item records nothing. The answer carries the rewards granted.
    void GetCouponReward(std::string_view typedCode,
                         std::function<void(bool success, std::vector<Reward> rewards)> afterAction);
    void OpenCouponHistoryPopup();
    void CloseCouponHistoryPopup();
    // The back key closes the history panel first.
    void OnPopUIStack() override;
};

}  // namespace Kelvaran::Core
