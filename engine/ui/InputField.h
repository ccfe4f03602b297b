#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/UIEvent.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Text;

// A text the player types. A tap focuses it; typed text is cut at the character limit
// (counted in characters, not bytes; 0 means none); ending the edit fires onEndEdit. Its text
// shows in its text component, its hint while nothing is typed.
class InputField : public Selectable {
public:
    int characterLimit = 0;
    // What shows the text, kept in step with it, and the hint shown while the text is empty;
    // either may be none.
    Handle<Text> textComponent;
    Handle<Text> placeholder;
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Code sets the text too: cut at the limit, onValueChanged when it changed.
    void setText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();  // ends the edit
    // The player types while focused.
    void Type(const std::string& typed);
    void Backspace();

    void OnPointerClick(const PointerEventData&) override;
    void OnDisable() override;

private:
    std::string Limit(const std::string& value) const;
    void Show();
    std::string text_;
    bool focused_ = false;
};

}  // namespace Engine
