#include "game/frame/SceneLinkCheck.h"

#include "game/tools/LinkCheck.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {
template <class Links>
void Add(std::vector<std::string>& unset, const Links& links, std::string_view owner) {
    for (std::string& name : Kelvaran::Core::UnsetLinks(links, owner)) unset.push_back(std::move(name));
}
}  // namespace

std::vector<std::string> SceneLinkCheck::UnsetLinks() {
    std::vector<std::string> unset;
    if (UIManager::HasInstance()) Add(unset, UIManager::Instance().services, "UIManager.services");
    return unset;
}

}  // namespace Kelvaran::Core
