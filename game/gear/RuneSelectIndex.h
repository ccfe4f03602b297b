#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kelvaran::Core {

class KelvaranRunePopup;

// One cell of the rune grid: the kind's icon on its tier's background, the copies held, the
// equipped mark, and a dimming while the kind is neither held nor equipped.
class RuneSelectIndex : public Engine::Component {
public:
    int32_t runeIdx = 0;
    Engine::Handle<Engine::Image> backgroundImage;
    Engine::Handle<Engine::Image> runeImage;
    Engine::Handle<Engine::Text> countText;
    Engine::Handle<Engine::GameObject> equippedObj;
    Engine::Handle<Engine::GameObject> notOwnedDimmingObj;
    KelvaranRunePopup* runePopup = nullptr;

    static RuneSelectIndex& Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                  Engine::Vector2 size, KelvaranRunePopup& popup);

    // The kind the cell shows: its icon and background.
    virtual void InitIndex(int32_t idx);
    virtual void SetEquipped(bool value);
    // The count and its colour, and the dimming.
    virtual void UpdateUI();
    virtual void OnClickIndex();

    bool isEquipped() const;
};

}  // namespace Kelvaran::Core
