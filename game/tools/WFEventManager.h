#pragma once

#include <cstddef>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "game/tools/WFEventListener.h"

namespace Wrenfold::Tools {

// The static event bus: for each event record type, the ordered list of its listeners. Triggering
// calls every listener of the record's type at once, in subscription order, before it returns.
//
// Changes during a dispatch: a listener subscribed during a dispatch of its type is appended and is
// called in that same dispatch. A listener removed during a dispatch is only marked (it is not called
// from then on) and the list is compacted when the outermost dispatch of that type ends, so removing
// one listener never makes the dispatch skip another that is still subscribed.
// Main thread only.
class WFEventManager {
public:
    // Subscribes once: a listener already in the list of T is not added again.
    template <class T>
    static void AddListener(WFEventListener<T>* listener) {
        Add(typeid(T), static_cast<WFEventListenerBase*>(listener));
    }

    // Removes the listener from the list of T; a listener that is not in it changes nothing.
    template <class T>
    static void RemoveListener(WFEventListener<T>* listener) {
        Remove(typeid(T), static_cast<WFEventListenerBase*>(listener));
    }

    // Whether the receiver (by identity) is subscribed to that record type.
    static bool SubscriptionExists(std::type_index type, const WFEventListenerBase* receiver);
    template <class T>
    static bool SubscriptionExists(const WFEventListener<T>* listener) {
        return SubscriptionExists(typeid(T), static_cast<const WFEventListenerBase*>(listener));
    }

    // Whether the record type has any subscribed listener.
    static bool HasListeners(std::type_index type);
    static size_t ListenerCount(std::type_index type);

    // Delivers one record to the listeners of its type; nothing happens when it has none.
    // The record is the dispatch's own copy, so a nested trigger cannot change what the later
    // listeners receive.
    template <class T>
    static void TriggerEvent(T newEvent) {
        Entry* entry = Find(typeid(T));
        if (entry == nullptr) return;
        const T& record = newEvent;
        DispatchScope scope(typeid(T), *entry);
        // The list may grow during the dispatch, so its length is read before every call.
        for (size_t i = 0; i < entry->slots.size(); ++i) {
            WFEventListenerBase* slot = entry->slots[i];
            if (slot != nullptr) static_cast<WFEventListener<T>*>(slot)->OnWFEvent(record);
        }
    }

private:
    friend class WFEventListenerBase;

    struct Entry {
        std::vector<WFEventListenerBase*> slots;  // removed listeners are null until compaction
        size_t live = 0;
        int dispatchDepth = 0;
    };

    class DispatchScope {
    public:
        DispatchScope(std::type_index type, Entry& entry);
        ~DispatchScope();
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

    private:
        std::type_index _type;
        Entry& _entry;
    };

    static std::unordered_map<std::type_index, Entry>& Map();
    static Entry* Find(std::type_index type);
    static void Add(std::type_index type, WFEventListenerBase* listener);
    static void Remove(std::type_index type, WFEventListenerBase* listener);
    static void RemoveEverywhere(WFEventListenerBase* listener);
    static void RemoveSlot(std::type_index type, Entry& entry, size_t index);
    static void CompactOrDrop(std::type_index type, Entry& entry);
};

}  // namespace Wrenfold::Tools
