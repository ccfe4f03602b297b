/*
 * Stores sprite names in a sorted map of categories, each holding a vector of labels that is
 * searched in order. Category names therefore come back sorted, while labels keep the order they
 * were added in.
 */
#include "engine/animation/SpriteLibraryAsset.h"

namespace Engine {

void SpriteLibraryAsset::AddEntry(const std::string& category, const std::string& label, std::string spriteName) {
    auto& entries = categories_[category];
    for (auto& e : entries)
        if (e.label == label) {
            e.sprite = std::move(spriteName);
            return;
        }
    entries.push_back(Entry{label, std::move(spriteName)});
}

// The pointer leads into the stored entry, so a later AddEntry to that category may leave it
// dangling; copy the string to keep it.
const std::string* SpriteLibraryAsset::GetSprite(const std::string& category, const std::string& label) const {
    auto it = categories_.find(category);
    if (it == categories_.end()) return nullptr;
    for (const auto& e : it->second)
        if (e.label == label) return &e.sprite;
    return nullptr;
}

std::vector<std::string> SpriteLibraryAsset::GetCategoryNames() const {
    std::vector<std::string> names;
    for (const auto& [name, entries] : categories_) names.push_back(name);
    return names;
}

std::vector<std::string> SpriteLibraryAsset::GetLabels(const std::string& category) const {
    std::vector<std::string> labels;
    auto it = categories_.find(category);
    if (it != categories_.end())
        for (const auto& e : it->second) labels.push_back(e.label);
    return labels;
}

}  // namespace Engine
