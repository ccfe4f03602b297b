#pragma once

#include <functional>
#include <string>

namespace Kelvaran::Core {

// What the popup registry asks of the save and backend managers. Each owner sets its entries when
// its manager is created; an entry left empty answers false, the empty text or nothing.
struct PopupRegistryServices {
    std::function<bool()> isAutoSaving;               // SaveAndLoadManager.isAutoSaving
    std::function<void()> syncData;                   // SaveAndLoadManager.SyncData
    std::function<void()> uploadToServer;             // SaveAndLoadManager.UploadToServer, no callback
    std::function<std::string()> myLoginTime;         // ServerManager.myLoginTime
    std::function<std::string()> myLastServerTime;    // ServerManager.myLastServerTime
    // ServerManager.UpdateBackendDarkCubeRanking(ranking id, server time)
    std::function<void(const std::string& rankingUUID, const std::string& serverTime)> updateDarkCubeRanking;
};

}  // namespace Kelvaran::Core
