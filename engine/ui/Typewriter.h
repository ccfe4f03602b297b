#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/UIEvent.h"
#include "engine/core/UpdateClock.h"

namespace Engine {

class Text;

// Reveals a text letter by letter into a Text. Visible characters (code points outside tags)
// are counted; tags are never cut and all of them stay in the text, so colours and sizes stay
// balanced while it types. The clock counts from the frame after ShowText.
class Typewriter : public Component {
public:
    Handle<Text> target;  // found on the same object when not set
    float charactersPerSecond = 30.0f;  // 0 or less: the whole text at once
    UpdateClock clock = UpdateClock::GameTime;
    // Once per text, when it is complete (typed out or skipped).
    UIEvent<> onTextShowed;

    // Starts typing this text from nothing. An empty text is complete at once.
    void ShowText(const std::string& richText);
    // Shows the whole text now.
    void SkipTypewriter();

    bool isTyping() const { return typing_; }
    size_t visibleCount() const { return visible_; }
    size_t totalVisible() const { return total_; }
    const std::string& fullText() const { return full_; }

    // The text with only its first `count` visible characters, every tag kept whole.
    static std::string Reveal(const std::string& richText, size_t count);
    static size_t VisibleLength(const std::string& richText);

    void OnCreate() override;
    void Update() override;

private:
    void Show(size_t count);
    void Finish();

    std::string full_;
    size_t total_ = 0;
    size_t visible_ = 0;
    int64_t elapsedTicks_ = 0;
    int64_t startFrame_ = -1;
    bool typing_ = false;
};

}  // namespace Engine
