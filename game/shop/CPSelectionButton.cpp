/*
 * Sets a choice button's label from the localized text table; without a linked label nothing
 * happens.
 */
#include "game/shop/CPSelectionButton.h"

#include "game/tools/KelvaranToolsLocalization.h"

namespace Kelvaran::Core {

void CPSelectionButton::Initialize(const std::string& key) {
    if (Engine::Text* text = buttonText.Get()) text->text = KelvaranTools::GetLocalizedString("CP", key);
}

}  // namespace Kelvaran::Core
