#pragma once

#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/common/BuffItemType.h"
#include "game/stage/CollectibleObject.h"

namespace Kelvaran::Core {

// A battle pick-up that grants one effect when collected. The three stat effects are timed stat-hub
// modifiers (5 seconds, the same kind replaces itself); the others act on the player character.
// It pops in when it appears and, untouched, shrinks away after 20 seconds.
class BuffItem : public CollectibleObject {
public:
    static constexpr float kLifeSeconds = 20.0f;
    static constexpr float APPEAR_DURATION = 0.3f;
    static constexpr float kScaleSeconds = 0.25f;
    static constexpr Engine::Vector2 kShownScale{0.8f, 0.8f};

    // What acts on the player character; the combat scene connects them.
    struct Services {
        // Fires one equipped active skill, or every party special when none is equipped; gives the
        // text to show (the skill's name, or the specials' text).
        std::function<std::string()> castSkill;
        std::function<void()> healHalfMaxHealth;
        // The super-armour buff on the character itself, under the key, for the seconds.
        std::function<void(const std::string& buffKey, float seconds)> addSuperArmorBuff;
        std::function<void(const std::string& text)> showBuffText;

        template <class F>
        void VisitLinks(F&& f) const {
            f("castSkill", castSkill);
            f("healHalfMaxHealth", healHalfMaxHealth);
            f("addSuperArmorBuff", addSuperArmorBuff);
            f("showBuffText", showBuffText);
        }
    };

    static void SetServices(Services services) { services_ = std::move(services); }
    static const Services& services() { return services_; }
    // A free item of the pool, showing the type's icon, at pos and switched on (null when the
    // scene has no pool). startCollect is not used: items lie until touched.
    static BuffItem* CreateBuffItem(BuffItemType type, Engine::Vector2 pos, DroppingType droppingType, bool startCollect);

    BuffItemType buffItemType = BuffItemType::CastSkill;

    // "BUFF_ITEM" followed by the type's name.
    static std::string GetBuffKey(BuffItemType type);
    // The text shown over the player for the stat and health effects: "BUFF_ITEM_INFO_<type>" with
    // the effect's number.
    static std::string GetBuffInfoText(BuffItemType type);

    void OnEnable() override;
    void OnDisable() override;
    // Grants the effect, then the item leaves the field.
    void Consume() override;
    void Destroy();
    void DestroyWithAnim();
    void StartScaleUpRoutine();
    void StartScaleDownRoutine();
    void StopScaleRoutine();

private:
    static inline Services services_;
    Engine::RoutineId _scaleRoutine = 0;
};

}  // namespace Kelvaran::Core
