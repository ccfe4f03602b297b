#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Component;

// The components that take part in one step of the frame, in creation order. A pass over the list
// may add and remove members as it goes, as game code enables, disables and destroys: a member
// removed before the pass reaches it is not visited, one added ahead of the pass is, one added
// behind it waits for the next pass.
class CreationOrderList {
public:
    // Adding a member twice or removing one that is not there changes nothing.
    void Add(Component& component);
    void Remove(Component& component);
    void Set(Component& component, bool member) { member ? Add(component) : Remove(component); }

    // Visits, in creation order, the members created before the creation index `end`. Passes over
    // one list do not nest.
    template <class Visit>
    void ForEachCreatedBefore(uint64_t end, Visit&& visit) {
        for (next_ = 0; next_ < entries_.size() && entries_[next_].index < end;) {
            Component* member = entries_[next_++].component;
            if (member) visit(*member);
        }
        next_ = kNoPass;
        CloseGaps();
    }

private:
    static constexpr size_t kNoPass = SIZE_MAX;
    // A member leaving during a pass leaves a gap (its index stays, so the order holds), closed
    // when the pass ends.
    struct Entry {
        uint64_t index;
        Component* component;
    };
    // Where the entry of this creation index is, or would go.
    size_t PositionOf(uint64_t index) const;
    void CloseGaps();

    std::vector<Entry> entries_;
    size_t gaps_ = 0;
    size_t next_ = kNoPass;  // the running pass's next entry
};

}  // namespace Engine
