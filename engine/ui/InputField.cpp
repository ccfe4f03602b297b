/*
 * Holds the typed string and a focus flag. Typing and erasing count only while focused and go
 * through setText, which cuts to the limit, refreshes text and hint, then tells listeners;
 * SetTextWithoutNotify leaves out that last step.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {
// In UTF-8, a byte of the form 10xxxxxx continues a character begun earlier.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::string InputField::Limit(const std::string& value) const {
    if (characterLimit <= 0) return value;
    int count = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        if (IsContinuation(value[i])) continue;
        // Cuts at the first byte of the character too many, so none is split: with limit 2, "aéb"
        // is cut at byte 3.
        if (count == characterLimit) return value.substr(0, i);
        ++count;
    }
    return value;
}

void InputField::setText(const std::string& value) {
    std::string limited = Limit(value);
    // Compared after the cut, so typing into a full field fires nothing.
    if (limited == text_) return;
    text_ = std::move(limited);
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    text_ = Limit(value);
    Show();
}

void InputField::Show() {
    if (Text* shown = textComponent.Get()) {
        shown->text = text_;
        // An empty text of its own shows nothing, so it steps aside for the hint.
        if (&shown->gameObject() != &gameObject()) shown->gameObject().SetActive(!text_.empty());
    }
    if (Text* hint = placeholder.Get()) hint->gameObject().SetActive(text_.empty());
}

void InputField::ActivateInputField() {
    if (IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that ends the edit again returns at once.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::Type(const std::string& typed) {
    if (focused_) setText(text_ + typed);
}

void InputField::Backspace() {
    if (!focused_ || text_.empty()) return;
    size_t cut = text_.size() - 1;
    while (cut > 0 && IsContinuation(text_[cut])) --cut;
    setText(text_.substr(0, cut));
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() { DeactivateInputField(); }

}  // namespace Engine
