#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>

#include "game/common/Reward.h"
#include "game/common/QuestCategory.h"
#include "game/common/QuestType.h"

namespace Kelvaran::Core {

// One quest of any family (guide, daily, weekly, repeatable, monthly pass). A value.
struct Quest {
    std::string questID;
    QuestCategory questCategory = QuestCategory::Daily;
    QuestType questType = QuestType::ReachStage;
    mpz_class targetNum;
    mpz_class maxNum;  // the last measure that pays a repeatable quest; -1 for none
    Reward reward;
    std::string extraInfo;

    Quest() = default;
    Quest(std::string id, QuestType type, mpz_class target, mpz_class max, Reward reward, std::string extra)
        : questID(std::move(id)),
          questCategory(CategoryOf(questID)),
          questType(type),
          targetNum(std::move(target)),
          maxNum(std::move(max)),
          reward(std::move(reward)),
          extraInfo(std::move(extra)) {}

    // By the identifier's third character: 'W' Weekly, 'R' Repeat, anything else Daily.
    static QuestCategory CategoryOf(std::string_view id) {
        if (id.size() > 2 && id[2] == 'W') return QuestCategory::Weekly;
        if (id.size() > 2 && id[2] == 'R') return QuestCategory::Repeat;
        return QuestCategory::Daily;
    }

    friend bool operator==(const Quest&, const Quest&) = default;
};

}  // namespace Kelvaran::Core
