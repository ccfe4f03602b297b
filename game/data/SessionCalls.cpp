/*
 * Forwards the session's server-time and save calls to two manager singletons, first checking that
 * the one needed exists. Without a server manager a time request is answered at once as a failure;
 * without a save manager both save calls do nothing.
 */
#include "game/data/SessionCalls.h"

#include "game/data/SaveAndLoadManager.h"
#include "game/data/ServerManager.h"

namespace Kelvaran::Core {

void SessionCalls::GetServerTime(std::function<void(bool, const std::string&)> done) {
    if (ServerManager::HasInstance())
        ServerManager::Instance().GetServerTimeStrAsync(std::move(done));
    else
        done(false, std::string());
}

std::string SessionCalls::LastServerTime() {
    return ServerManager::HasInstance() ? ServerManager::Instance().myLastServerTime : std::string("InvalidTime");
}

void SessionCalls::SyncData() {
    if (SaveAndLoadManager::HasInstance()) SaveAndLoadManager::Instance().SyncDataAtFrameEnd();
}

void SessionCalls::UploadToServer() {
    if (SaveAndLoadManager::HasInstance()) SaveAndLoadManager::Instance().UploadToServer();
}

}  // namespace Kelvaran::Core
