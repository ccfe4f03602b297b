#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/common/XPopupType.h"
#include "game/tools/DataEvent.h"
#include "game/tools/WFEventListener.h"

namespace Kelvaran::Core {

// The lock cover over a footer button, shown while the button's tutorial gate is not reached.
class XPopupButtonLock : public Engine::Component, public Wrenfold::Tools::WFEventListener<DataEvent> {
public:
    XPopupType xPopupType = XPopupType::Growth;
    Engine::Handle<Engine::GameObject> lockedObj;

    void OnWFEvent(const DataEvent& dataEvent) override;
    void OnCreate() override;
    // The cover is right whenever the footer shows: a save loaded with its tutorials done raises
    // no tutorial event, yet its buttons are open.
    void OnEnable() override;
    virtual void OnClickLockedObj();
    virtual void UpdateEnabled();
};

}  // namespace Kelvaran::Core
