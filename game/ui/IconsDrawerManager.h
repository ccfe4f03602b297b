#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "game/tools/WFSingleton.h"
#include "game/ui/KelvaranNotification.h"
#include "game/ui/SideIconButton.h"

namespace Kelvaran::Core {

// The side-icon drawer: a grid of side icons, two per row and at most five rows visible, folded to
// one row when closed, with one badge for all the badges inside it. It is never on the UI stack.
class IconsDrawerManager : public Wrenfold::Tools::WFSingleton<IconsDrawerManager> {
public:
    static constexpr int ICONS_PER_ROW = 2;
    static constexpr int MAX_ROWS = 5;
    static constexpr float ROW_HEIGHT = 24.0f;
    static constexpr float ROW_SPACING = 8.0f;     // between rows and columns, and around the grid
    static constexpr float CLOSED_HEIGHT = ROW_HEIGHT + 2 * ROW_SPACING;  // one row
    static constexpr float ICON_SIZE = 24.0f;      // a side icon's cell
    static constexpr float WIDTH = ICONS_PER_ROW * ICON_SIZE + (ICONS_PER_ROW + 1) * ROW_SPACING;
    static constexpr float TOGGLE_HEIGHT = 16.0f;
    static constexpr double HEIGHT_STEP = 0.01;    // real seconds
    static constexpr double HEIGHT_SECONDS = 2.0;
    static constexpr double INSTANT_OPEN_DELAY = 0.01;
    static constexpr int OPEN_SOUND = 17;
    static constexpr int CLOSE_SOUND = 18;

    // Item 0 the open button (shown while closed), item 1 the close button (shown while open).
    std::array<Engine::Handle<Engine::GameObject>, 2> drawerToggleButtons;
    Engine::Handle<Engine::RectTransform> drawerFrame;
    Engine::Handle<Engine::GameObject> drawerIndicesWrapper;
    Engine::Handle<KelvaranNotification> notiObj;
    // Re-run after every change of the drawer's size.
    std::vector<Engine::Handle<Engine::ContentSizeFitter>> layoutFitters;
    bool isDrawerOpened = false;

    // The side icons and the badges below the wrapper, inactive ones included, found at creation.
    std::vector<Engine::Handle<SideIconButton>> sideIconButtons;
    std::vector<Engine::Handle<KelvaranNotification>> innerNotifications;

    // Builds the drawer under `parent` (a HUD wrapper), in drawer units (a row is 24 high). addIcons
    // puts the side icons (with their badges) into the icon grid before the drawer collects them.
    static IconsDrawerManager& Build(Engine::Transform& parent,
                                     const std::function<void(Engine::Transform& iconWrapper)>& addIcons = {});

    void OnCreate() override;
    // Side icons come and go (offers, events) while the drawer is folded too: when the shown ones
    // change, the grid lays out again, so the first row holds what is there with no gap.
    void LateUpdate() override;
    // Takes in the badges of the icons inside the drawer, which its own badge counts.
    void CollectBadges();
    virtual void OnClickDrawerToggleButton();
    virtual void OpenDrawer(bool isInstant);
    // 24 is one closed row.
    virtual void CloseDrawer(float targetHeight, bool isInstant);
    // Opens the drawer, animated, 0.01 s of game time later (after a new icon was shown).
    virtual void InvokeInstantOpenDrawer();
    // A side icon was shown or hidden: an open drawer opens again, to its new height and layout.
    static void RefitIfOpen();
    // Normal when any active inner badge is Normal, else Ad when any is active, else hidden.
    virtual void UpdateNoti();
    virtual void SetInstantHeight(float height);
    virtual void UpdateLayoutFitters();

    // min((visible icons + 1) / 2, 5).
    static int Rows(int visibleIcons);
    // 32 per row and 24 (32 x rows + 24).
    static float OpenHeight(int visibleIcons);
    float height() const;

private:
    void SetHeight(float targetHeight, bool isInstant);
    Engine::Routine HeightRoutine(float targetHeight);
    void ShowToggle(bool opened);

    Engine::RoutineId _heightRoutine = 0;
    // Which of the grid's cells were shown at the last layout.
    std::vector<bool> _shownCells;
};

}  // namespace Kelvaran::Core
