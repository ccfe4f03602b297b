#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/tools/WFSingleton.h"
#include "game/ui/DrawerIndex.h"
#include "game/ui/IStackableUI.h"
#include "game/ui/KelvaranNotification.h"
#include "game/ui/LocalizedLabelSet.h"
#include "game/tools/GeneralEvent.h"
#include "game/tools/WFEventListener.h"

namespace Kelvaran::Core {

// The menu drawer: a button that unfolds a column of menu entries (settings, notice, mailbox, daily
// reward, power save), with a badge that mirrors the mailbox badge. It stands on the UI stack
// exactly while open, so the back key folds it.
class DrawerManager : public Wrenfold::Tools::WFSingleton<DrawerManager>,
                      public IStackableUI,
                      public Wrenfold::Tools::WFEventListener<GeneralEvent> {
public:
    // In drawer units, which the HUD draws at twice their size: an entry is a finger tall (100 px
    // of the 1080 x 1920 canvas), with a gap that keeps a finger meant for one off its neighbour.
    static constexpr float ENTRY_HEIGHT = 50.0f;
    static constexpr float ENTRY_SPACING = 4.0f;
    // Wider than the toggle above it, so that the longer languages' names keep a readable size; it
    // hangs from the toggle's right edge, which lies on the screen's.
    static constexpr float ENTRY_WIDTH = 200.0f;
    static constexpr double HEIGHT_STEP = 0.01;  // real seconds
    static constexpr float HEIGHT_STEP_FRACTION = 0.3f;
    static constexpr float HEIGHT_SNAP = 1.0f;
    static constexpr double HEIGHT_MAX_SECONDS = 2.0;
    static constexpr int OPEN_SOUND = 17;
    static constexpr int CLOSE_SOUND = 18;

    // The popups and pages the entries open; the popup registry connects them. An absent one
    // makes its entry do nothing.
    struct Services {
        std::function<void()> openSettingsPopup;          // SettingsPopupManager.OpenSettingsPopup
        std::function<void()> openDailyRewardPopup;       // DailyRewardPopup.OnClickOpenPopup
        std::function<void()> openMailPopup;              // MailPopupManager.OpenPopup
        std::function<bool()> isMailNotiShown;            // MailPopupManager.isNotiShown
        std::function<bool()> isMailNotiAd;               // MailPopupManager.isNotiAd
        std::function<bool()> isUrgentNoticeModeEnabled;  // UrgentNoticePopup.isUrgentNoticeModeEnabled
        std::function<void()> showUrgentNotice;           // UrgentNoticePopup.ShowUrgentNotice

        template <class F>
        void VisitLinks(F&& f) const {
            f("openSettingsPopup", openSettingsPopup);
            f("openDailyRewardPopup", openDailyRewardPopup);
            f("openMailPopup", openMailPopup);
            f("isMailNotiShown", isMailNotiShown);
            f("isMailNotiAd", isMailNotiAd);
            f("isUrgentNoticeModeEnabled", isUrgentNoticeModeEnabled);
            f("showUrgentNotice", showUrgentNotice);
        }
    };
    Services services;

    // Item 0 the open button (shown while closed), item 1 the close button (shown while open).
    std::array<Engine::Handle<Engine::GameObject>, 2> drawerToggleButtons;
    Engine::Handle<Engine::RectTransform> drawerFrame;
    Engine::Handle<Engine::GameObject> drawerIndicesWrapper;
    Engine::Handle<Engine::GameObject> drawerOpenedWrapperObj;
    Engine::Handle<KelvaranNotification> notiObj;
    bool isDrawerOpened = false;

    // Builds the drawer with its five entries under `parent` (a HUD wrapper) and returns it.
    static DrawerManager& Build(Engine::Transform& parent);

    void OnCreate() override;
    // The entries' names again in the new language.
    void OnWFEvent(const GeneralEvent& generalEvent) override;
    void PushToUIStack() override;
    void OnPopUIStack() override;
    virtual void OnClickDrawerToggleButton();
    virtual void OpenDrawer(bool isInstant);
    virtual void CloseDrawer(bool isInstant);
    // The mailbox badge, mirrored: hidden while it is off, else shown with its type.
    virtual void UpdateNoti();
    virtual void SetInstantHeight(float height);

    // 24 per entry and 2 between entries (26n - 2); 0 without entries.
    static float OpenHeight(int activeEntries);
    float height() const;
    const std::vector<Engine::Handle<DrawerIndex>>& drawerIndices() const { return _drawerIndices; }

private:
    void SetHeight(float targetHeight, bool isInstant);
    Engine::Routine HeightRoutine(float targetHeight);
    void ShowToggle(bool opened);

    std::vector<Engine::Handle<DrawerIndex>> _drawerIndices;
    Engine::RoutineId _heightRoutine = 0;
    LocalizedLabelSet _labels;
};

}  // namespace Kelvaran::Core
