#pragma once

#include <string>
#include <vector>

namespace Kelvaran::Core {

// Every link and service of the running main scene that nothing has set, named "Owner.member",
// with the save keys and table columns no owner reads or writes and the managers the scene lacks.
// Each links or services struct that offers VisitLinks is listed here once, with its owner, so
// the scene check walks all of them; a struct added to the game gets its line here.
struct SceneLinkCheck {
    static std::vector<std::string> UnsetLinks();
};

}  // namespace Kelvaran::Core
