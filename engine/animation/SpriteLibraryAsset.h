#pragma once

#include <map>
#include <string>
#include <vector>

namespace Engine {

// A set of sprites by category and label ("Run" / "Cut_0" -> a sprite name), labels kept in the
// order they were added (frame order). Bodies swap whole sets by switching the asset.
class SpriteLibraryAsset {
public:
    explicit SpriteLibraryAsset(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // A label given again points at the new sprite.
    void AddEntry(const std::string& category, const std::string& label, std::string spriteName);
    // Null when the category or label is unknown.
    const std::string* GetSprite(const std::string& category, const std::string& label) const;
    std::vector<std::string> GetCategoryNames() const;
    std::vector<std::string> GetLabels(const std::string& category) const;

private:
    struct Entry {
        std::string label;
        std::string sprite;
    };
    std::string name_;
    std::map<std::string, std::vector<Entry>> categories_;
};

}  // namespace Engine
