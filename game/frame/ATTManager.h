#pragma once

#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// The tracking-permission request of another platform; there is nothing to ask here.
class ATTManager : public Wrenfold::Tools::WFSingleton<ATTManager> {
public:
    virtual void ATT() {}
};

}  // namespace Kelvaran::Core
