#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Engine {

// Position, rotation and scale in 2D, and the place of the object in the hierarchy.
// Children are kept in sibling order.
class Transform : public Component {
public:
    Vector2 localPosition;
    float localRotation = 0.0f;  // degrees
    Vector2 localScale = Vector2::One();

    Transform* parent() const { return parent_; }
    // Moves this object under another parent (nullptr: a root of its scene), as the last sibling.
    void SetParent(Transform* newParent, bool keepWorldPosition = false);

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    Transform* Find(const std::string& childName) const;  // a direct child by name

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector2 position() const;
    void setPosition(Vector2 worldPosition);
    Vector2 lossyScale() const;
    float rotation() const;  // degrees, the turns of this object and its parents summed

    // The three above from one walk up the parents, each exactly as its own call gives it.
    struct WorldPlace {
        Vector2 position;
        float rotation = 0.0f;
        Vector2 scale;
    };
    WorldPlace worldPlace() const;

    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class GameObject;
    friend class Scene;
    friend class Runtime;
    std::vector<Transform*>& SiblingList();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace Engine
