#pragma once

#include <string>

namespace Engine {
class RectTransform;
}

namespace Kelvaran::Core {

// A screen the back key closes: it puts itself on the UI stack when it becomes visible and
// takes itself off when it hides. The back key only calls OnPopUIStack of the top element.
class IStackableUI {
public:
    virtual ~IStackableUI() = default;
    virtual void PushToUIStack() = 0;
    virtual void OnPopUIStack() = 0;
    // The box the screen's contents lie in, which a toast keeps clear of; none for a screen without
    // a panel of its own.
    virtual const Engine::RectTransform* contentPanel() const { return nullptr; }
};

// The class name of a stack element, for the stack's log lines.
std::string StackableTypeName(const IStackableUI& element);

}  // namespace Kelvaran::Core
