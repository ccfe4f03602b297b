/*
 * Writes a title's text first and then has each live fitter lay out its width, so that the fitters
 * measure the new text.
 */
#include "game/ui/PopupTitle.h"

namespace Kelvaran::Core {

void PopupTitle::SetTitle(const std::string& text) {
    if (Engine::Text* t = titleText.Get()) t->text = text;
    for (auto& fitter : layoutFitters)
        if (Engine::ContentSizeFitter* f = fitter.Get()) f->SetLayoutHorizontal();
}

}  // namespace Kelvaran::Core
