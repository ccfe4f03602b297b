#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/tools/LanguageType.h"

namespace Kelvaran::Core {

class ChangeLanguagePopup;

// One entry of the language list: a tap chooses its language in the popup; focusedObj marks the
// chosen entry.
class KelvaranLanguageButton : public Engine::Component {
public:
    LanguageType languageIdx = LanguageType::en;
    Engine::Handle<Engine::GameObject> focusedObj;
    Engine::Handle<ChangeLanguagePopup> languagePopup;

    void SetLanguage(LanguageType idx) { languageIdx = idx; }
    virtual void OnClickButton();
    virtual void SetSelected(bool value);
};

}  // namespace Kelvaran::Core
