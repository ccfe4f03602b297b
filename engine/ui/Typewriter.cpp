/*
 * Types a rich text into a Text a few characters at a time, driven by elapsed ticks. ShowText
 * stores the text and its visible length, and Update turns the accumulated time into a count. Show
 * rebuilds the whole displayed string from the full text for each new count. Finish ends both the
 * typed-out and the skipped path and raises the event.
 */
#include "engine/ui/Typewriter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {
// The same tag rule as Text::PlainText: '<' up to the next '>'.
size_t TagEnd(const std::string& s, size_t at) {
    // A '<' with no '>' after it also gives npos, so it is counted and typed as an ordinary
    // character.
    if (s[at] != '<') return std::string::npos;
    return s.find('>', at);
}
// UTF-8 continuation bytes have the form 10xxxxxx; the two-byte "é" therefore counts once.
bool StartsCodePoint(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }
}  // namespace

std::string Typewriter::Reveal(const std::string& richText, size_t count) {
    std::string out;
    out.reserve(richText.size());
    size_t shown = 0;
    bool keeping = false;  // inside a visible character that is shown
    for (size_t i = 0; i < richText.size(); ++i) {
        // Tags are copied even past `count`: "<b>Hi</b>" with count 1 gives "<b>H</b>".
        if (size_t close = TagEnd(richText, i); close != std::string::npos) {
            out.append(richText, i, close - i + 1);
            i = close;
            keeping = false;
            continue;
        }
        if (StartsCodePoint(richText[i])) {
            keeping = shown < count;
            if (keeping) ++shown;
        }
        if (keeping) out += richText[i];
    }
    return out;
}

size_t Typewriter::VisibleLength(const std::string& richText) {
    size_t n = 0;
    for (size_t i = 0; i < richText.size(); ++i) {
        if (size_t close = TagEnd(richText, i); close != std::string::npos) {
            i = close;
            continue;
        }
        if (StartsCodePoint(richText[i])) ++n;
    }
    return n;
}

void Typewriter::OnCreate() {
    if (!target) target = Handle<Text>(gameObject().GetComponent<Text>());
}

void Typewriter::ShowText(const std::string& richText) {
    full_ = richText;
    total_ = VisibleLength(richText);
    elapsedTicks_ = 0;
    startFrame_ = Time::frameCount();
    typing_ = true;
    Show(0);
    // Here the event is raised before ShowText returns.
    if (total_ == 0 || charactersPerSecond <= 0.0f) Finish();
}

void Typewriter::SkipTypewriter() {
    if (typing_) Finish();
}

void Typewriter::Update() {
    // The frame that started the text does not count towards it.
    if (!typing_ || Time::frameCount() == startFrame_) return;
    const TimeState& time = gameObject().scene().runtime().time();
    elapsedTicks_ += clock == UpdateClock::GameTime ? time.deltaGameTicks : time.deltaRealTicks;
    const double letters = TicksToSeconds(elapsedTicks_) * static_cast<double>(charactersPerSecond);
    // The small addition keeps a product that rounds to just under a whole number from losing a
    // letter. Capping at the total comes before the cast, so a huge value never reaches size_t.
    const size_t count = static_cast<size_t>(std::min(std::floor(letters + 1e-9), static_cast<double>(total_)));
    if (count >= total_)
        Finish();
    else if (count != visible_)
        Show(count);
}

void Typewriter::Show(size_t count) {
    visible_ = count;
    if (Text* text = target.Get()) text->text = Reveal(full_, count);
}

void Typewriter::Finish() {
    // Cleared before the event, so a listener may call ShowText and its new text keeps typing.
    typing_ = false;
    Show(total_);
    onTextShowed.Invoke();
}

}  // namespace Engine
