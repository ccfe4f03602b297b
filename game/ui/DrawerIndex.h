#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/ui/DrawerButtonType.h"

namespace Kelvaran::Core {

// One entry of the menu drawer. The drawer stays open when an entry is tapped.
class DrawerIndex : public Engine::Component {
public:
    DrawerButtonType drawerButtonType = DrawerButtonType::Settings;
    Engine::Handle<Engine::Text> drawerIndexText;

    virtual void OnClickDrawerIndex();
};

}  // namespace Kelvaran::Core
