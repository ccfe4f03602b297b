/*
 * Keeps components sorted by creation index while a pass may be running over them. next_ tells Add
 * and Remove whether a pass runs and how far it is: additions shift it or are held back, removals
 * leave gaps. EndPass must close each pass to settle both.
 */
#include "engine/core/CreationOrderList.h"

#include <algorithm>
#include <utility>

#include "engine/core/Component.h"

namespace Engine {

size_t CreationOrderList::PositionOf(uint64_t index) const {
    auto at = std::lower_bound(entries_.begin(), entries_.end(), index,
                               [](const Entry& entry, uint64_t wanted) { return entry.index < wanted; });
    return static_cast<size_t>(at - entries_.begin());
}

void CreationOrderList::Add(Component& component) {
    const uint64_t index = component.creationIndex();
    const size_t position = PositionOf(index);
    if (position < entries_.size() && entries_[position].index == index) {
        if (!entries_[position].component) {
            entries_[position].component = &component;  // back in its own gap
            --gaps_;
        }
        return;
    }
    if (holdAdditions_) {
        // Held members are not in entries_, so the check above cannot see a second Add; this
        // search does.
        if (std::find(held_.begin(), held_.end(), &component) == held_.end()) held_.push_back(&component);
        return;
    }
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(position), Entry{index, &component});
    // With 10, 20, 30 and next_ at 2, adding 15 moves 20 to place 2; without this step 20 would be
    // visited twice.
    if (next_ != kNoPass && position < next_) ++next_;  // behind the pass: it waits for the next one
}

void CreationOrderList::Remove(Component& component) {
    const size_t position = PositionOf(component.creationIndex());
    if (position == entries_.size() || entries_[position].component != &component) {
        std::erase(held_, &component);
        return;
    }
    if (next_ != kNoPass) {
        // Erasing here would shift the later entries under next_ and make the pass skip one.
        entries_[position].component = nullptr;
        ++gaps_;
    } else {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    }
}

void CreationOrderList::EndPass() {
    next_ = kNoPass;
    holdAdditions_ = false;
    if (gaps_ > 0) {
        std::erase_if(entries_, [](const Entry& entry) { return entry.component == nullptr; });
        gaps_ = 0;
    }
    // The hold flag is cleared by now, or Add would put these straight back into held_.
    for (Component* component : std::exchange(held_, {})) Add(*component);
}

}  // namespace Engine
