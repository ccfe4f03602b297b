#include "game/tools/WFEventManager.h"

#include <algorithm>

namespace Wrenfold::Tools {

std::unordered_map<std::type_index, WFEventManager::Entry>& WFEventManager::Map() {
    // Lives for the whole process: listeners with static lifetime may unsubscribe at exit.
    static auto* map = new std::unordered_map<std::type_index, Entry>();
    return *map;
}

WFEventManager::Entry* WFEventManager::Find(std::type_index type) {
    auto& map = Map();
    auto it = map.find(type);
    return it == map.end() ? nullptr : &it->second;
}

WFEventManager::DispatchScope::DispatchScope(std::type_index type, Entry& entry) : _type(type), _entry(entry) {
    ++_entry.dispatchDepth;
}

WFEventManager::DispatchScope::~DispatchScope() {
    if (--_entry.dispatchDepth == 0) CompactOrDrop(_type, _entry);
}

bool WFEventManager::SubscriptionExists(std::type_index type, const WFEventListenerBase* receiver) {
    const Entry* entry = Find(type);
    if (entry == nullptr || receiver == nullptr) return false;
    return std::find(entry->slots.begin(), entry->slots.end(), receiver) != entry->slots.end();
}

bool WFEventManager::HasListeners(std::type_index type) { return ListenerCount(type) > 0; }

size_t WFEventManager::ListenerCount(std::type_index type) {
    const Entry* entry = Find(type);
    return entry == nullptr ? 0 : entry->live;
}

void WFEventManager::Add(std::type_index type, WFEventListenerBase* listener) {
    if (listener == nullptr) return;
    Entry& entry = Map()[type];
    if (std::find(entry.slots.begin(), entry.slots.end(), listener) != entry.slots.end()) return;
    entry.slots.push_back(listener);
    ++entry.live;
}

void WFEventManager::Remove(std::type_index type, WFEventListenerBase* listener) {
    Entry* entry = Find(type);
    if (entry == nullptr || listener == nullptr) return;
    auto it = std::find(entry->slots.begin(), entry->slots.end(), listener);
    if (it == entry->slots.end()) return;
    RemoveSlot(type, *entry, static_cast<size_t>(it - entry->slots.begin()));
}

void WFEventManager::RemoveEverywhere(WFEventListenerBase* listener) {
    auto& map = Map();
    // Collect first: removing may drop entries from the map.
    std::vector<std::type_index> types;
    for (auto& [type, entry] : map) {
        if (std::find(entry.slots.begin(), entry.slots.end(), listener) != entry.slots.end()) types.push_back(type);
    }
    for (std::type_index type : types) Remove(type, listener);
}

void WFEventManager::RemoveSlot(std::type_index type, Entry& entry, size_t index) {
    --entry.live;
    if (entry.dispatchDepth > 0) {
        entry.slots[index] = nullptr;  // compacted when the outermost dispatch ends
        return;
    }
    entry.slots.erase(entry.slots.begin() + static_cast<std::ptrdiff_t>(index));
    if (entry.live == 0) Map().erase(type);
}

void WFEventManager::CompactOrDrop(std::type_index type, Entry& entry) {
    std::erase(entry.slots, nullptr);
    if (entry.live == 0) Map().erase(type);
}

}  // namespace Wrenfold::Tools
