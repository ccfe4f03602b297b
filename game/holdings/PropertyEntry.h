#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/PropertyType.h"
#include "game/holdings/PropertyIcon.h"

namespace Kelvaran::Core {

class PropertyPopup;

// One cell of the property screen's lists: the icon, the level, the copies held against the copies the
// next level needs, whether the item is equipped, and the cell's equip and remove buttons. The four
// kinds of cell decide what equipped means and what equipping and removing do.
class PropertyEntry : public Engine::Component {
public:
    static constexpr int32_t kEquipSound = 0;
    static constexpr int32_t kRemoveSound = 1;
    static constexpr int32_t kTapSound = 16;

    PropertyType _propertyType = PropertyType::BasicSkill;
    int32_t _propertyIdx = 0;
    int32_t _currentLevel = 0;
    float gaugeFill = 0.0f;  // the copies gauge's horizontal scale
    PropertyPopup* popup = nullptr;

    Engine::Handle<Engine::Image> tierBackground, copiesGauge;
    Engine::Handle<PropertyIcon> propertyIcon;
    Engine::Handle<Engine::Text> levelText, copiesText;
    Engine::Handle<Engine::GameObject> equipButtonObj, removeButtonObj, dimmingObj, focusObj;
    std::vector<Engine::Handle<Engine::GameObject>> equippedObjs;

    // A cell of the kind T in a box under `parent`; its tap shows the item's detail.
    template <class T>
    static T& Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor, Engine::Vector2 offset) {
        Engine::GameObject& root = MakeFrame(parent, name, anchor, offset);
        T& entry = root.AddComponent<T>();
        entry.BindWidgets();
        return entry;
    }

    virtual void SetFocused(bool value);
    virtual void OnClickPropertyEntry();
    // The sound, the kind's step, then the kind's cells and the detail are redrawn.
    void OnClickEquipButton();
    void OnClickRemoveButton();
    virtual void InitPropertyEntry(PropertyType propertyType, int32_t propertyIdx);
    virtual void UpdatePropertyEntry();
    // Whether the item is held by its slot, dock or equipment place.
    virtual bool IsEquipped() const = 0;
    virtual void Equip() = 0;
    virtual void Remove() = 0;

    std::string propertyId() const;

protected:
    static Engine::GameObject& MakeFrame(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                         Engine::Vector2 offset);
    void BindWidgets();
};

}  // namespace Kelvaran::Core
