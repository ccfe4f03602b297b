/*
 * Forwards a combat text to PopupText::Create with the class's fixed timing and motion constants;
 * only the height offset comes from the character.
 */
#include "game/combat/PopupTexts.h"

#include "game/combat/KelvaranCharacter.h"
#include "game/combat/PopupText.h"

namespace Kelvaran::Core {

void PopupTexts::Show(KelvaranCharacter& target, PopupTextType type, const std::string& text) {
    PopupText::Create(target.transform(), type, text, target.popupTextOffset(), kTimer, kDisappearSpeed, kXVariation,
                      kMoveYSpeed);
}

}  // namespace Kelvaran::Core
