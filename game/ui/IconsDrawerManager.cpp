/*
 * Folds and unfolds a grid of side icons by changing the height of a clipping frame, and refits
 * the layout when an icon appears or goes. Build makes the objects and sets the handles; OnCreate
 * collects the icons and badges under the wrapper. A tap or a delayed refit leads through
 * OpenDrawer or CloseDrawer to SetHeight, which sets the height at once or hands it to
 * HeightRoutine. The badge on the open button sums up the badges of the icons inside.
 */
#include "game/ui/IconsDrawerManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/IconButton.h"
#include "game/ui/KelvaranAudioManager.h"

namespace Kelvaran::Core {

namespace {
void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

// Searches under the wrapper, so the handle has to be set and the icons added before this runs.
void IconsDrawerManager::OnCreate() {
    WFSingleton<IconsDrawerManager>::OnCreate();
    sideIconButtons.clear();
    if (Engine::GameObject* wrapper = drawerIndicesWrapper.Get())
        for (SideIconButton* icon : wrapper->GetComponentsInChildren<SideIconButton>(true))
            sideIconButtons.emplace_back(icon);
    CollectBadges();
}

// Compares each cell's own active flag with the last one seen, so one icon going as another comes
// is noticed though the count stays the same. HeightRoutine switching the wrapper off is no change
// here, as the cells keep their own flags.
void IconsDrawerManager::LateUpdate() {
    Engine::GameObject* wrapper = drawerIndicesWrapper.Get();
    if (!wrapper) return;
    const std::vector<Engine::Transform*>& cells = wrapper->transform().children();
    bool changed = cells.size() != _shownCells.size();
    _shownCells.resize(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        const bool shown = cells[i]->gameObject().activeSelf();
        changed = changed || shown != _shownCells[i];
        _shownCells[i] = shown;
    }
    if (changed) UpdateLayoutFitters();
}

// The list is a snapshot: a badge added under the wrapper later is left out of UpdateNoti until
// this runs again.
void IconsDrawerManager::CollectBadges() {
    innerNotifications.clear();
    if (Engine::GameObject* wrapper = drawerIndicesWrapper.Get())
        for (KelvaranNotification* badge : wrapper->GetComponentsInChildren<KelvaranNotification>(true))
            innerNotifications.emplace_back(badge);
}

void IconsDrawerManager::OnClickDrawerToggleButton() {
    if (isDrawerOpened) {
        KelvaranAudioManager::Instance().PlayUiSound(CLOSE_SOUND);
        CloseDrawer(CLOSED_HEIGHT, false);
    } else {
        KelvaranAudioManager::Instance().PlayUiSound(OPEN_SOUND);
        OpenDrawer(false);
    }
}

// The added one rounds up for rows of two: 3 icons then give (3 + 1) / 2 = 2 rows. The clamp stops
// the frame growing past MAX_ROWS.
int IconsDrawerManager::Rows(int visibleIcons) { return std::clamp((visibleIcons + 1) / ICONS_PER_ROW, 0, MAX_ROWS); }

// Spacing lies above, between and below the rows: 2 rows take 2 row heights and 3 spacings, and 0
// rows still take one spacing.
float IconsDrawerManager::OpenHeight(int visibleIcons) {
    const auto rows = static_cast<float>(Rows(visibleIcons));
    return ROW_HEIGHT * rows + ROW_SPACING * (rows + 1.0f);
}

void IconsDrawerManager::ShowToggle(bool opened) {
    SetActive(drawerToggleButtons[0], !opened);
    SetActive(drawerToggleButtons[1], opened);
}

// The flag and the toggle change before the frame has moved, so a tap during the move turns it
// round.
void IconsDrawerManager::OpenDrawer(bool isInstant) {
    isDrawerOpened = true;
    ShowToggle(true);
    int visible = 0;
    // activeSelf counts the icons even while HeightRoutine has the wrapper switched off.
    for (const auto& icon : sideIconButtons)
        if (SideIconButton* i = icon.Get(); i && i->gameObject().activeSelf()) ++visible;
    SetHeight(OpenHeight(visible), isInstant);
    UpdateLayoutFitters();
}

void IconsDrawerManager::CloseDrawer(float targetHeight, bool isInstant) {
    isDrawerOpened = false;
    ShowToggle(false);
    SetHeight(targetHeight, isInstant);
    UpdateLayoutFitters();
}

// Only the wait is special: the frame then moves as after a tap, since isInstant is false.
void IconsDrawerManager::InvokeInstantOpenDrawer() {
    Invoke("InstantOpenDrawer", INSTANT_OPEN_DELAY, [this] { OpenDrawer(false); });
}

// Opening again counts the icons anew, which fits the height to the set now shown.
void IconsDrawerManager::RefitIfOpen() {
    if (HasInstance() && Instance().isDrawerOpened) Instance().InvokeInstantOpenDrawer();
}

// A shown badge that is not an ad wins at once; the ad type appears only when every shown badge is
// an ad, and with none shown the outer badge hides.
void IconsDrawerManager::UpdateNoti() {
    KelvaranNotification* badge = notiObj.Get();
    if (!badge) return;
    bool anyAd = false;
    for (const auto& inner : innerNotifications) {
        const KelvaranNotification* b = inner.Get();
        if (!b || !b->gameObject().activeInHierarchy()) continue;
        if (b->notiType != NotificationType::Ad) {
            badge->Show(NotificationType::Normal);
            return;
        }
        anyAd = true;
    }
    if (anyAd)
        badge->Show(NotificationType::Ad);
    else
        badge->Hide();
}

float IconsDrawerManager::height() const {
    const Engine::RectTransform* frame = drawerFrame.Get();
    return frame ? frame->sizeDelta.y : 0.0f;
}

void IconsDrawerManager::SetInstantHeight(float height) {
    if (Engine::RectTransform* frame = drawerFrame.Get()) frame->sizeDelta.y = height;
}

void IconsDrawerManager::UpdateLayoutFitters() {
    for (const auto& fitter : layoutFitters) {
        if (Engine::ContentSizeFitter* f = fitter.Get()) {
            f->SetLayoutVertical();
            f->SetLayoutHorizontal();
        }
    }
}

void IconsDrawerManager::SetHeight(float targetHeight, bool isInstant) {
    // The running move has to stop first, or two routines would pull the frame towards different
    // heights; 0 means that none runs.
    if (_heightRoutine) StopRoutine(_heightRoutine);
    _heightRoutine = 0;
    // A hidden drawer has nothing to show moving: it takes its height at once.
    if (isInstant || !gameObject().activeInHierarchy())
        SetInstantHeight(targetHeight);
    else
        _heightRoutine = StartRoutine(HeightRoutine(targetHeight));
}

Engine::Routine IconsDrawerManager::HeightRoutine(float targetHeight) {
    // The icons are laid out again at once, so the new set shows while the frame still moves.
    SetActive(drawerIndicesWrapper, false);
    co_await Engine::NextFrame();
    SetActive(drawerIndicesWrapper, true);
    if (Engine::GameObject* wrapper = drawerIndicesWrapper.Get())
        if (auto* grid = wrapper->GetComponent<Engine::LayoutGroup>()) {
            grid->SetLayoutVertical();
            grid->SetLayoutHorizontal();
        }
    const double startedAt = Engine::Time::unscaledTime();
    // Each step covers the same share of what is left: with a fixed step of 0.02 the fraction is
    // 0.2, so a move from 100 to 200 goes 120, 136, 148.8. The clamp keeps a step from
    // overshooting.
    const float fraction = std::clamp(10.0f * Engine::Time::fixedDeltaTime(), 0.0f, 1.0f);
    // Unscaled time lets the move go on while the game's time scale is 0.
    while (Engine::Time::unscaledTime() - startedAt < HEIGHT_SECONDS) {
        const float current = height();
        SetInstantHeight(current + (targetHeight - current) * fraction);
        co_await Engine::WaitForSecondsRealtime(HEIGHT_STEP);
    }
    // The shrinking steps can stop short of the target, so it is set exactly at the end.
    SetInstantHeight(targetHeight);
    UpdateLayoutFitters();
    _heightRoutine = 0;
}

IconsDrawerManager& IconsDrawerManager::Build(Engine::Transform& parent,
                                              const std::function<void(Engine::Transform& iconWrapper)>& addIcons) {
    using Engine::UIFactory;
    Engine::GameObject& root = UIFactory::Box(parent, "IconsDrawer", {1, 0.75f}, {WIDTH, CLOSED_HEIGHT});
    // Inactive until the handles are set and the icons added, so that the drawer does not go live
    // half built.
    root.SetActive(false);
    IconsDrawerManager& drawer = root.AddComponent<IconsDrawerManager>();

    // The frame hangs from the top and grows downwards; what lies past its edge is hidden and
    // out of reach, so a folded drawer shows its first row only.
    Engine::GameObject& frame = UIFactory::Box(root.transform(), "DrawerFrame", {0.5f, 1}, {WIDTH, CLOSED_HEIGHT});
    Engine::RectTransform& frameRect = Engine::RectTransform::Of(frame);
    frameRect.pivot = Engine::Vector2{0.5f, 1};
    drawer.drawerFrame = &frameRect;
    UIFactory::AddImage(frame, "IconsDrawerBackground");
    Engine::GameObject& viewport = UIFactory::Stretched(frame.transform(), "Viewport");
    // Its foot stops at the last shown row: the badges of the row below, which hang over their
    // icons' top corners into the spacing, stay hidden with their icons.
    Engine::RectTransform& viewportRect = Engine::RectTransform::Of(viewport);
    // The cut shortens both ends by half the spacing, and the lift by that half gives the top
    // back: with a spacing of 10, 5 comes off each end, and moving up 5 leaves all 10 missing at
    // the foot.
    viewportRect.sizeDelta.y = -ROW_SPACING;
    viewportRect.anchoredPosition.y = ROW_SPACING / 2;
    viewport.AddComponent<Engine::RectMask2D>();
    Engine::GameObject& icons = UIFactory::Box(viewport.transform(), "DrawerIndices", {0.5f, 1}, {WIDTH, CLOSED_HEIGHT});
    Engine::RectTransform::Of(icons).pivot = Engine::Vector2{0.5f, 1};
    Engine::LayoutGroup& grid = icons.AddComponent<Engine::LayoutGroup>();
    grid.cellsPerRow = ICONS_PER_ROW;
    grid.spacing = ROW_SPACING;
    grid.padding = Engine::LayoutPadding{ROW_SPACING, ROW_SPACING, ROW_SPACING, ROW_SPACING};
    drawer.drawerIndicesWrapper = &icons;
    Engine::ContentSizeFitter& fitter = icons.AddComponent<Engine::ContentSizeFitter>();
    fitter.verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    drawer.layoutFitters.emplace_back(&fitter);
    if (addIcons) addIcons(icons.transform());
    grid.SetLayoutVertical();

    // The toggle hangs below the frame and moves down with it.
    auto toggle = [&drawer] { drawer.OnClickDrawerToggleButton(); };
    auto toggleButton = [&](const char* name, const char* picture) -> Engine::GameObject& {
        Engine::GameObject& button =
            IconButton::Build(frame.transform(), name, {0.5f, 0}, {WIDTH, TOGGLE_HEIGHT}, {}, picture, toggle).gameObject();
        Engine::RectTransform::Of(button).pivot = Engine::Vector2{0.5f, 1};
        return button;
    };
    Engine::GameObject& openButton = toggleButton("DrawerOpenButton", "Icon_DrawerOpen");
    Engine::GameObject& closeButton = toggleButton("DrawerCloseButton", "Icon_DrawerClose");
    closeButton.SetActive(false);
    // The order counts: ShowToggle takes item 0 as the button of a folded drawer and item 1 as
    // that of an open one.
    drawer.drawerToggleButtons = {&openButton, &closeButton};
    // Inset by half its size from the corner, it stays on the toggle at a third of its height.
    drawer.notiObj = &KelvaranNotification::Build(openButton.transform(), "Notification", TOGGLE_HEIGHT / 1.5f);

    root.SetActive(true);
    return drawer;
}

}  // namespace Kelvaran::Core
