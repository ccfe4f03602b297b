#pragma once

#include <functional>
#include <string>

namespace Engine {
class SettingsStore;
}

namespace Kelvaran::Core {

// What the hero screens and managers ask of the save layer and the account: writing the save
// file, uploading, and the account's key and nickname. Everything else they reach directly. The
// scene builder links each one (HeroesWiring); nothing here has a neutral default.
struct HeroesLinks {
    std::function<void()> syncData;
    std::function<void()> uploadToServer;
    // The account key in front of the per-account settings.
    std::function<std::string()> accountKey;
    std::function<std::string()> nickName;
    Engine::SettingsStore* settingsStore = nullptr;

    static HeroesLinks& Current();

    // The calls a screen makes; each logs when its link is missing.
    void SyncData() const;
    void UploadToServer() const;
    std::string AccountKey() const;
    std::string NickName() const;

    template <class F>
    void VisitLinks(F&& f) const {
        f("syncData", syncData);
        f("uploadToServer", uploadToServer);
        f("accountKey", accountKey);
        f("nickName", nickName);
        f("settingsStore", settingsStore);
    }
};

}  // namespace Kelvaran::Core
