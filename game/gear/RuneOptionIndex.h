#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/gear/ItemOptionType.h"
#include "game/gear/RuneOptionTierGrade.h"

namespace Kelvaran::Core {

class KelvaranRunePopup;

// One option row of a tier-6 rune: its option text and grade, a cover while the rune's level has
// not opened it, and a reroll button (detail rows only). The two rows of the reroll result panel
// are rows too. Also the random rolls of a new option.
class RuneOptionIndex : public Engine::Component {
public:
    int32_t indexPos = 0;
    ItemOptionType CurrentItemOptionType = ItemOptionType::None;
    int32_t currentRuneOptionTier = 0;

    Engine::Handle<Engine::GameObject> lockedObj;
    Engine::Handle<Engine::Text> lockedText;
    Engine::Handle<Engine::GameObject> optionContentObj;
    Engine::Handle<Engine::Text> optionText;
    Engine::Handle<Engine::Text> gradeText;
    Engine::Handle<Engine::Button> rerollButton;  // absent on the result rows
    KelvaranRunePopup* runePopup = nullptr;       // the screen whose detail rune the row belongs to

    static RuneOptionIndex& Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                  Engine::Vector2 size, KelvaranRunePopup& popup, bool withRerollButton);

    virtual void InitIndex(int32_t pos) { indexPos = pos; }
    virtual void UpdateIndex(ItemOptionType itemOptionType, int32_t runeOptionTier, bool isRerollResult);
    // Enabled exactly while copies of the detail rune's kind are held.
    virtual void UpdateReRollButton();
    virtual void SetLocked(bool value);
    virtual void OnClickReRoll();

    // "NO_OPTION" (result panel) or "NO_RUNE_OPTION_TEXT" (detail) for tier 0, else the option's
    // modifier text.
    static std::string GetRuneOptionText(ItemOptionType type, int32_t tier, bool isRerollResult);
    static RuneOptionTierGrade GetOptionTierGrade(int32_t tier);
    // F and E share the first light tier colour; SSS is the last.
    static Engine::Color GetOptionTierGradeColor(RuneOptionTierGrade grade);
    // A tier by the grade odds: 0.1 % SSS (100), 0.4 % SS (95-99), 0.5 % S (90-94), 4 % A (80-89),
    // 5 % B (65-79), 10 % C (50-64), 20 % D (35-49), 20 % E (20-34), 40 % F (1-19).
    static int32_t GetRandomOptionTier();
    // A type 1 to 23 (every option type but None).
    static ItemOptionType GetRandomOptionType();
};

}  // namespace Kelvaran::Core
