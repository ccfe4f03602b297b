#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "game/frame/BuffItemType.h"

namespace Kelvaran::Core {

// A battle pick-up that grants one effect when collected. The three stat effects are timed stat-hub
// modifiers (5 seconds, the same kind replaces itself); the others act on the player character.
class BuffItem : public Engine::Component {
public:
    // What acts on the player character; the combat scene connects them.
    struct Services {
        // Fires one equipped active skill, or every party special when none is equipped; gives the
        // text to show (the skill's name, or the specials' text).
        std::function<std::string()> castSkill;
        std::function<void()> healHalfMaxHealth;
        // The super-armour buff on the character itself, under the key, for the seconds.
        std::function<void(const std::string& buffKey, float seconds)> addSuperArmorBuff;
        std::function<void(const std::string& text)> showBuffText;
    };

    static void SetServices(Services services) { services_ = std::move(services); }

    BuffItemType buffItemType = BuffItemType::CastSkill;

    // "BUFF_ITEM" followed by the type's name.
    static std::string GetBuffKey(BuffItemType type);
    // The text shown over the player for the stat and health effects: "BUFF_ITEM_INFO_<type>" with
    // the effect's number.
    static std::string GetBuffInfoText(BuffItemType type);

    // Grants the effect, then the item leaves the field.
    void Consume();
    void Destroy();

private:
    static inline Services services_;
};

}  // namespace Kelvaran::Core
