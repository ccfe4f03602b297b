#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Component;

// The components that take part in one step of the frame, in creation order. A pass over the list
// may add and remove members as it goes, as game code enables, disables and destroys: a member
// removed before the pass reaches it is not visited, one added behind it waits for the next pass,
// one added ahead of it is visited or waits, as the kind of pass says.
class CreationOrderList {
public:
    // Adding a member twice or removing one that is not there changes nothing.
    void Add(Component& component);
    void Remove(Component& component);
    void Set(Component& component, bool member) { member ? Add(component) : Remove(component); }
    size_t size() const { return entries_.size() - gaps_ + held_.size(); }

    // Visits, in creation order, the members created before the creation index `end`; one added
    // ahead of the pass is visited. Passes over one list do not nest.
    template <class Visit>
    void ForEachCreatedBefore(uint64_t end, Visit&& visit) {
        for (next_ = 0; next_ < entries_.size() && entries_[next_].index < end;) {
            Component* member = entries_[next_++].component;
            if (member) visit(*member);
        }
        EndPass();
    }
    // Visits, in creation order, the members there were when the pass began: one added during the
    // pass (and not there at its start) waits for the next.
    template <class Visit>
    void ForEachPresentAtStart(Visit&& visit) {
        holdAdditions_ = true;
        for (next_ = 0; next_ < entries_.size();) {
            Component* member = entries_[next_++].component;
            if (member) visit(*member);
        }
        EndPass();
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
    // Closes the gaps and lets in the members held back during the pass.
    void EndPass();

    std::vector<Entry> entries_;
    size_t gaps_ = 0;
    size_t next_ = kNoPass;  // the running pass's next entry
    bool holdAdditions_ = false;      // the running pass visits only members of its start
    std::vector<Component*> held_;    // added during such a pass, in the order they came
};

}  // namespace Engine
