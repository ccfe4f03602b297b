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

    template <class F>
    void VisitLinks(F&& f) const {
        f("isAutoSaving", isAutoSaving);
        f("syncData", syncData);
        f("uploadToServer", uploadToServer);
        f("myLoginTime", myLoginTime);
        f("myLastServerTime", myLastServerTime);
        f("updateDarkCubeRanking", updateDarkCubeRanking);
    }
};

}  // namespace Kelvaran::Core
