#pragma once

#include <functional>
#include <string>

namespace Kelvaran::Core {

// The calls the scene's wiring hands to its screens for the signed-in session: the server time and
// the save layer. Each answers sensibly when the scene has no backend (a failed fetch, no save).
struct SessionCalls {
    // ServerManager.GetServerTimeStrAsync; done(false, "") without a server manager.
    static void GetServerTime(std::function<void(bool, const std::string&)> done);
    // ServerManager.myLastServerTime; "InvalidTime" without a server manager.
    static std::string LastServerTime();
    // The save point of a player action: the file is written at the end of the frame
    // (SaveAndLoadManager.SyncDataAtFrameEnd).
    static void SyncData();
    static void UploadToServer();
};

}  // namespace Kelvaran::Core
