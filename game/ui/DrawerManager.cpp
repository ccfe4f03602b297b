#include "game/ui/DrawerManager.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UIFactory.h"
#include "game/tools/EventRegister.h"
#include "game/ui/IconButton.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {
std::string LabelKey(DrawerButtonType type) {
    switch (type) {
        case DrawerButtonType::Settings: return "SETTINGS";
        case DrawerButtonType::Notice: return "NOTICE";
        case DrawerButtonType::Mailbox: return "MAILBOX";
        case DrawerButtonType::DailyReward: return "DAILY_REWARD";
        case DrawerButtonType::PowerSave: return "POWER_SAVE";
    }
    return {};
}

// An entry's label and its margin at each side, in drawer units as the entry itself.
constexpr float kLabelSize = 20.0f;
constexpr float kLabelSizeMin = 12.0f;
constexpr float kLabelMargin = 8.0f;
// The toggle's badge, in drawer units: inset by half its size from the corner, it stays wholly on
// the 40-unit toggle.
constexpr float kBadgeSize = 24.0f;

void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

void DrawerManager::OnCreate() {
    WFSingleton<DrawerManager>::OnCreate();
    Wrenfold::Tools::EventRegister::WFEventStartListening<GeneralEvent>(this);
    _drawerIndices.clear();
    if (Engine::GameObject* wrapper = drawerIndicesWrapper.Get())
        for (DrawerIndex* entry : wrapper->GetComponentsInChildren<DrawerIndex>(true))
            _drawerIndices.emplace_back(entry);
}

void DrawerManager::OnWFEvent(const GeneralEvent& generalEvent) {
    if (generalEvent.generalEventType == GeneralEventType::LanguageChanged) _labels.Refresh();
}

void DrawerManager::PushToUIStack() { UIManager::Instance().PushToUIStack(*this); }

void DrawerManager::OnPopUIStack() {
    KelvaranAudioManager::Instance().PlayUiSound(CLOSE_SOUND);
    CloseDrawer(false);
}

void DrawerManager::OnClickDrawerToggleButton() {
    if (isDrawerOpened) {
        KelvaranAudioManager::Instance().PlayUiSound(CLOSE_SOUND);
        CloseDrawer(false);
    } else {
        KelvaranAudioManager::Instance().PlayUiSound(OPEN_SOUND);
        OpenDrawer(false);
    }
}

float DrawerManager::OpenHeight(int activeEntries) {
    if (activeEntries <= 0) return 0.0f;
    return ENTRY_HEIGHT * static_cast<float>(activeEntries) + ENTRY_SPACING * static_cast<float>(activeEntries - 1);
}

void DrawerManager::ShowToggle(bool opened) {
    SetActive(drawerToggleButtons[0], !opened);
    SetActive(drawerToggleButtons[1], opened);
    SetActive(drawerOpenedWrapperObj, opened);
}

void DrawerManager::OpenDrawer(bool isInstant) {
    // Once on the stack: a second opening would leave the drawer there after it closed.
    if (!isDrawerOpened) PushToUIStack();
    isDrawerOpened = true;
    ShowToggle(true);
    // The entries stand in a column in their order, the hidden ones left out.
    if (Engine::GameObject* wrapper = drawerIndicesWrapper.Get())
        if (auto* column = wrapper->GetComponent<Engine::LayoutGroup>()) column->SetLayoutVertical();
    int active = 0;
    for (const auto& entry : _drawerIndices)
        if (DrawerIndex* e = entry.Get(); e && e->gameObject().activeSelf()) ++active;
    SetHeight(OpenHeight(active), isInstant);
}

void DrawerManager::CloseDrawer(bool isInstant) {
    isDrawerOpened = false;
    ShowToggle(false);
    SetHeight(0.0f, isInstant);
    UIManager::Instance().RemoveFromUIStack(*this);
}

void DrawerManager::UpdateNoti() {
    KelvaranNotification* badge = notiObj.Get();
    if (!badge) return;
    if (!services.isMailNotiShown || !services.isMailNotiShown()) {
        badge->Hide();
        return;
    }
    const bool isAd = services.isMailNotiAd && services.isMailNotiAd();
    badge->Show(isAd ? NotificationType::Ad : NotificationType::Normal);
}

float DrawerManager::height() const {
    const Engine::RectTransform* frame = drawerFrame.Get();
    return frame ? frame->sizeDelta.y : 0.0f;
}

void DrawerManager::SetInstantHeight(float height) {
    if (Engine::RectTransform* frame = drawerFrame.Get()) frame->sizeDelta.y = height;
}

void DrawerManager::SetHeight(float targetHeight, bool isInstant) {
    if (_heightRoutine) StopRoutine(_heightRoutine);
    _heightRoutine = 0;
    // A hidden drawer has nothing to show moving: it takes its height at once.
    if (isInstant || !gameObject().activeInHierarchy())
        SetInstantHeight(targetHeight);
    else
        _heightRoutine = StartRoutine(HeightRoutine(targetHeight));
}

Engine::Routine DrawerManager::HeightRoutine(float targetHeight) {
    const double startedAt = Engine::Time::unscaledTime();
    while (true) {
        const float current = height();
        if (std::fabs(targetHeight - current) <= HEIGHT_SNAP ||
            Engine::Time::unscaledTime() - startedAt >= HEIGHT_MAX_SECONDS)
            break;
        SetInstantHeight(current + (targetHeight - current) * HEIGHT_STEP_FRACTION);
        co_await Engine::WaitForSecondsRealtime(HEIGHT_STEP);
    }
    SetInstantHeight(targetHeight);
    _heightRoutine = 0;
}

DrawerManager& DrawerManager::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& root = UIFactory::Box(parent, "Drawer", {1, 1}, {120, 40}, {-80, -40});
    root.SetActive(false);  // the creation step finds the finished entries
    DrawerManager& drawer = root.AddComponent<DrawerManager>();

    auto toggle = [&drawer] { drawer.OnClickDrawerToggleButton(); };
    Engine::GameObject& openButton =
        IconButton::Build(root.transform(), "DrawerOpenButton", {0.5f, 0.5f}, {120, 40}, {}, "Icon_Menu", toggle).gameObject();
    Engine::GameObject& closeButton =
        IconButton::Build(root.transform(), "DrawerCloseButton", {0.5f, 0.5f}, {120, 40}, {}, "Icon_MenuClose", toggle)
            .gameObject();
    closeButton.SetActive(false);
    drawer.drawerToggleButtons = {&openButton, &closeButton};
    // On the toggle's place, whichever of the two shows, and inside it: a larger badge would hang
    // over the first entry below.
    drawer.notiObj = &KelvaranNotification::Build(root.transform(), "Notification", kBadgeSize);

    // The frame hangs below the button from its right edge and grows downwards.
    Engine::GameObject& frame = UIFactory::Box(root.transform(), "DrawerFrame", {1, 0}, {ENTRY_WIDTH, 0});
    Engine::RectTransform& frameRect = Engine::RectTransform::Of(frame);
    frameRect.pivot = Engine::Vector2{1, 1};
    drawer.drawerFrame = &frameRect;
    Engine::GameObject& opened = UIFactory::Stretched(frame.transform(), "DrawerOpened");
    UIFactory::AddImage(opened, "DrawerBackground");
    opened.SetActive(false);
    drawer.drawerOpenedWrapperObj = &opened;

    Engine::GameObject& indices = UIFactory::Stretched(opened.transform(), "DrawerIndices");
    Engine::LayoutGroup& column = indices.AddComponent<Engine::LayoutGroup>();
    column.spacing = ENTRY_SPACING;
    column.controlChildCrossSize = true;
    drawer.drawerIndicesWrapper = &indices;
    for (int i = 0; i < Wrenfold::Tools::EnumCount<DrawerButtonType>(); ++i) {
        const auto type = static_cast<DrawerButtonType>(i);
        Engine::Button& button =
            UIFactory::MakeButton(indices.transform(), std::string(Wrenfold::Tools::EnumName(type)), {0.5f, 1},
                                  {ENTRY_WIDTH, ENTRY_HEIGHT}, {}, "", {});
        DrawerIndex* entry = &button.gameObject().AddComponent<DrawerIndex>();
        entry->drawerButtonType = type;
        // As large as the labels of the other lists' rows, set smaller where a language words it longer.
        Engine::GameObject& labelBox = UIFactory::Stretched(button.gameObject().transform(), "Label");
        Engine::RectTransform::Of(labelBox).sizeDelta = Engine::Vector2{-2.0f * kLabelMargin, 0.0f};  // clear of the rim
        Engine::Text& label = UIFactory::AddText(labelBox, "", kLabelSize);
        // On one line, set smaller where a language words it longer.
        label.wordWrapping = false;
        label.autoSizing = true;
        label.fontSizeMin = kLabelSizeMin;
        entry->drawerIndexText = &drawer._labels.Add(label, LabelKey(type));
        button.onClick.AddListener([entry] { entry->OnClickDrawerIndex(); });
    }

    root.SetActive(true);
    return drawer;
}

}  // namespace Kelvaran::Core
