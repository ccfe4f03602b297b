#include "game/assembly/HudBuilder.h"

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/data/SettingsPopupManager.h"
#include "game/frame/PowerSaveManager.h"
#include "game/common/XPopupType.h"
#include "game/heroes/CharacterSelectPopup.h"
#include "game/heroes/CollectionPopup.h"
#include "game/holdings/GrowthPopup.h"
#include "game/holdings/PropertyPopup.h"
#include "game/live/EventPopup.h"
#include "game/quests/MissionPopup.h"
#include "game/shop/ShopPopup.h"
#include "game/stage/DungeonSelectPopup.h"
#include "game/holdings/BuffIcon.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/tools/EnumNames.h"
#include "game/ui/BulletCounter.h"
#include "game/ui/CheatManager.h"
#include "game/ui/DevStatViewer.h"
#include "game/ui/DrawerManager.h"
#include "game/shop/TestScenario.h"
#include "game/ui/IconButton.h"
#include "game/ui/IconsDrawerManager.h"
#include "game/ui/KelvaranNotification.h"
#include "game/assembly/KelvaranPopupManager.h"
#include "game/ui/SideIconButton.h"
#include "game/ui/UIManager.h"
#include "game/ui/XPopupButton.h"

namespace Kelvaran::Core {

namespace {

using Engine::UIFactory;
using Engine::Vector2;
using W = InterfaceWrapperType;

// The footer lies over the five main popups, whose buttons close them, and under every other popup
// (the registry's canvas, 50), whose dimming keeps it out of reach.
constexpr int kMainPopupCanvasOrder = 45;
constexpr int kFooterCanvasOrder = 48;
// The drawers are laid out in drawer units (a row is 24 high) and drawn this much larger: a side
// icon about a finger wide (96 canvas units).
constexpr float kSideIconsScale = 4.0f;
constexpr float kMenuScale = 2.0f;
// A side icon's content is authored at this size and shrunk into its cell.
constexpr float kSideIconContentSize = 120.0f;

Engine::Transform& Wrapper(UIManager& ui, W type) { return ui.interfaceWrapper(type)->transform(); }

// A popup of the registry, opened with its sound and tweens; nothing when the scene lacks it.
template <class Popup>
std::function<void()> OpenFromRegistry(Engine::Handle<Popup> KelvaranPopupManager::*property) {
    return [property] {
        if (Popup* popup = (KelvaranPopupManager::Instance().*property).Get()) popup->OpenPopup();
    };
}

void BuildFooter(UIManager& ui) {
    Engine::GameObject& footer = *ui.interfaceWrapper(W::FooterMain);
    Engine::Canvas& canvas = footer.AddComponent<Engine::Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = kFooterCanvasOrder;
    Engine::GameObject& bar = UIFactory::Box(footer.transform(), "FooterBar", {0.5f, 0}, {1080, 180});
    UIFactory::AddImage(bar, "FooterBackground");
    constexpr int kButtons = 5;
    for (int i = 0; i < kButtons; ++i) {
        const auto type = static_cast<XPopupType>(i);
        XPopupButton& button = XPopupButton::Build(bar.transform(), type, "Footer_" + std::string(Wrenfold::Tools::EnumName(type)));
        Engine::RectTransform& rect = Engine::RectTransform::Of(button.gameObject());
        rect.anchorMin = rect.anchorMax = Vector2{(static_cast<float>(i) + 0.5f) / kButtons, 0.5f};
    }
}

// Gold, diamonds and battle power (a tap explains it), in the strip above the footer.
void BuildCounters(UIManager& ui, Hud& hud) {
    Engine::Transform& extra = Wrapper(ui, W::FooterExtra);
    Engine::GameObject& strip = UIFactory::Box(extra, "Counters", {0.5f, 0}, {1040, 80}, {0, 190});
    // Each counter's icon is its currency's picture, named as the counter.
    auto counter = [&](const char* name, float x) -> Engine::Text& {
        Engine::GameObject& box = UIFactory::Box(strip.transform(), name, {x, 0.5f}, {300, 70});
        UIFactory::AddImage(UIFactory::Box(box.transform(), "Icon", {0, 0.5f}, {60, 60}, {30, 0}), name,
                            Engine::Color{1, 1, 1, 1}, false);
        // Right of the icon (a box's pivot is its anchor).
        return UIFactory::AddText(UIFactory::Box(box.transform(), "Text", {1.0f, 0.5f}, {200, 60}), "0", 34,
                                  Engine::TextAlignment::Left);
    };
    hud.goldText = &counter("Gold", 0.17f);
    hud.diamondText = &counter("Diamond", 0.5f);
    Engine::Button& power = UIFactory::MakeButton(strip.transform(), "BattlePower", {0.83f, 0.5f}, {320, 70}, {}, "",
                                                  [] { KelvaranSpecManager::Instance().OnClickBattlePowerText(); });
    hud.battlePowerText = &UIFactory::AddText(UIFactory::Stretched(power.transform(), "Text"), "0", 34);
    BuffIcon::BuildAdBuffIcons(extra, HoldingsLinks::Current());
}

void BuildMenu(UIManager& ui, Hud& hud) {
    // Unfolded, the menu hangs over the side icons below it: it is drawn (and tapped) above them.
    Wrapper(ui, W::Menu).SetAsLastSibling();
    DrawerManager& drawer = DrawerManager::Build(Wrapper(ui, W::Menu));
    Engine::RectTransform& rect = Engine::RectTransform::Of(drawer.gameObject());
    drawer.transform().localScale = Vector2{kMenuScale, kMenuScale};
    rect.anchoredPosition = Vector2{0, -10};
    for (DrawerIndex* entry : drawer.drawerIndicesWrapper->GetComponentsInChildren<DrawerIndex>(true))
        if (entry->drawerButtonType == DrawerButtonType::Notice) {
            hud.noticeEntry = &entry->gameObject();
            // Shown only while the urgent-notice mode is on, which it is not at start.
            entry->gameObject().SetActive(false);
        }
    // Stands in for the menu while the tutorial keeps the menu hidden.
    IconButton::Build(Wrapper(ui, W::Settings), "SettingsButton", {1, 1}, {120, 120}, {-90, -90}, "Icon_Settings",
                          [] { SettingsPopupManager::Instance().OpenSettingsPopup(); });
}

// The cell of one side icon, in the drawer's grid.
Engine::GameObject& SideIconCell(Engine::GameObject& cell, Engine::Transform& grid, Hud& hud) {
    cell.transform().SetParent(&grid);
    Engine::RectTransform& rect = Engine::RectTransform::Of(cell);
    rect.anchorMin = rect.anchorMax = Vector2{0, 1};
    rect.sizeDelta = Vector2{IconsDrawerManager::ICON_SIZE, IconsDrawerManager::ICON_SIZE};
    cell.AddComponent<SideIconButton>();
    hud.sideIconCells.emplace_back(&cell);
    return cell;
}

// A side icon's button, its picture named "SideIcon_" and its name without "Button".
Engine::Button& SideIconButtonIn(Engine::GameObject& cell, const std::string& name, std::function<void()> onClick) {
    const std::string picture = "SideIcon_" + name.substr(0, name.size() - std::string_view("Button").size());
    return IconButton::Build(cell.transform(), name, {0.5f, 0.5f}, {kSideIconContentSize, kSideIconContentSize}, {}, picture,
                             std::move(onClick));
}

void BuildSideIcons(UIManager& ui, Hud& hud) {
    auto addIcons = [&](Engine::Transform& grid) {
        auto wrapperCell = [&](W type) -> Engine::GameObject& {
            return SideIconCell(*ui.interfaceWrapper(type), grid, hud);
        };
        // Offers first: they come and go and lead the grid.
        hud.conditionalProductCell = &wrapperCell(W::ConditionalProduct).transform();
        hud.gradePackageCell = &wrapperCell(W::GradePackage).transform();
        hud.purchaseEventCell = &SideIconCell(UIFactory::Box(grid, "PurchaseEvent", {0, 1}, {24, 24}), grid, hud);
        hud.farmingChestCell = &wrapperCell(W::FarmingChest).transform();
        hud.eventButton =
            &SideIconButtonIn(wrapperCell(W::Event), "EventButton", OpenFromRegistry(&KelvaranPopupManager::eventPopup)).gameObject();
        SideIconButtonIn(wrapperCell(W::Ranking), "RankingButton", OpenFromRegistry(&KelvaranPopupManager::rankingPopup));
        SideIconButtonIn(wrapperCell(W::Rune), "RuneButton", OpenFromRegistry(&KelvaranPopupManager::runePopup));
        Engine::Button& inventory = SideIconButtonIn(wrapperCell(W::SoulWeaponInventory), "SoulWeaponInventoryButton",
                                                     OpenFromRegistry(&KelvaranPopupManager::soulWeaponInventoryPopup));
        // Inside the drawer, so the drawer's badge counts it.
        hud.soulWeaponInventoryBadge = &KelvaranNotification::Build(inventory.transform(), "Notification");
        hud.collectionButton = &SideIconButtonIn(wrapperCell(W::Collection), "CollectionButton",
                                                 OpenFromRegistry(&KelvaranPopupManager::collectionPopup))
                                    .gameObject();
        SideIconButtonIn(wrapperCell(W::Preset), "PresetButton", OpenFromRegistry(&KelvaranPopupManager::presetPopup));
    };
    IconsDrawerManager& drawer = IconsDrawerManager::Build(Wrapper(ui, W::SideIconButtonsToggle), addIcons);
    Engine::RectTransform& rect = Engine::RectTransform::Of(drawer.gameObject());
    drawer.transform().localScale = Vector2{kSideIconsScale, kSideIconsScale};
    rect.anchoredPosition = Vector2{-20, -20};
}

// The auto-move and auto-skill toggles are the battle HUD's, built into their wrappers with it.
void BuildDungeonButton(UIManager& ui) {
    // The list's own entry: it checks the dungeons' unlock before opening.
    IconButton::Build(Wrapper(ui, W::Dungeon), "DungeonButton", {0, 0}, {160, 160}, {110, 430}, "Icon_Dungeon", [] {
        if (DungeonSelectPopup* dungeons = KelvaranPopupManager::Instance().dungeonSelectPopup.Get())
            dungeons->OnClickDungeonSelectButton();
    });
}

void BuildTempNotice(Hud& hud) {
    Engine::Button& banner = UIFactory::MakeButton(*hud.canvas, "TempNotice", {0.5f, 0.8f}, {960, 160}, {}, "", {});
    hud.tempNotice = &banner.gameObject();
    hud.tempNoticeText = &UIFactory::AddText(UIFactory::Box(banner.transform(), "Text", {0.5f, 0.5f}, {920, 140}), "", 30);
    banner.onClick.AddListener([notice = hud.tempNotice] {
        if (Engine::GameObject* object = notice.Get()) object->SetActive(false);
    });
    banner.gameObject().SetActive(false);
}

// The developer overlays, placed and inert: the cheat panel hides itself (the bullet counter and the
// offer harness sit in it), the statistics viewer hides itself at start.
void BuildDeveloperTools(Engine::Transform& hudCanvas) {
    // Read when the scene starts, once the power save holds the UI root.
    CheatManager& cheats = CheatManager::Build(hudCanvas, [] { return PowerSaveManager::Instance().uiCamera.Get(); });
    Engine::GameObject& counter = UIFactory::Box(cheats.cheatWrapperObj->transform(), "BulletCounter", {0, 1}, {300, 40}, {160, -20});
    counter.AddComponent<BulletCounter>().text = &UIFactory::AddText(counter, "", 24, Engine::TextAlignment::Left);
    cheats.gameObject().AddComponent<TestScenario>();
    UIFactory::Stretched(hudCanvas, "DevStatViewer").AddComponent<DevStatViewer>();
}

template <class Popup>
void UnderTheFooter(Engine::GameObject& popupRegistry) {
    Popup* popup = popupRegistry.GetComponentInChildren<Popup>(true);
    if (!popup) return;
    Engine::GameObject& host = popup->gameObject();
    Engine::Canvas& canvas = host.AddComponent<Engine::Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = kMainPopupCanvasOrder;
}

// A screen's own badge ("something to claim in here") hangs on the button that opens the screen.
void HangBadge(KelvaranNotification* badge, Engine::GameObject* button) {
    if (!badge || !button) return;
    badge->transform().SetParent(&button->transform());
}

void HangBadges(const Hud& hud, Engine::GameObject& popupRegistry) {
    auto footer = [](XPopupType type) -> Engine::GameObject* {
        XPopupButton* button = XPopupButton::Find(type);
        return button ? &button->gameObject() : nullptr;
    };
    if (MissionPopup* mission = popupRegistry.GetComponentInChildren<MissionPopup>(true))
        HangBadge(mission->notiObj.Get(), footer(XPopupType::Mission));
    // Left on the shop's screen-wide host it would sit at the screen's corner, on the menu's toggle.
    if (ShopPopup* shop = popupRegistry.GetComponentInChildren<ShopPopup>(true))
        HangBadge(shop->mainNotification.Get(), footer(XPopupType::Shop));
    if (EventPopup* events = popupRegistry.GetComponentInChildren<EventPopup>(true))
        HangBadge(events->mainNotification.Get(), hud.eventButton.Get());
    // The book's popup builds its widgets when first shown, so its badge is made on its side icon here
    // (on the book's panel it would sit at the panel's corner, on the close button).
    if (CollectionPopup* collection = popupRegistry.GetComponentInChildren<CollectionPopup>(true))
        if (Engine::GameObject* button = hud.collectionButton.Get()) collection->BuildMainNotification(button->transform());
    // The drawer's badge counts the event hub's and the book's, now inside it.
    IconsDrawerManager::Instance().CollectBadges();
}

// Each side icon shrunk into its cell, its badges (those hung on it included) on its top-right
// corner, off the picture's middle, where the grid's spacing leaves them room.
void FitSideIcons(const Hud& hud) {
    constexpr float scale = IconsDrawerManager::ICON_SIZE / kSideIconContentSize;
    constexpr float kBadgeInset = 0.2f;  // of the badge's size, from the corner to its middle
    for (const auto& handle : hud.sideIconCells) {
        Engine::GameObject* cell = handle.Get();
        if (!cell) continue;
        for (Engine::Transform* child : cell->transform().children()) {
            Engine::RectTransform& rect = Engine::RectTransform::Of(child->gameObject());
            rect.anchorMin = rect.anchorMax = rect.pivot = Vector2{0.5f, 0.5f};
            rect.anchoredPosition = Vector2{};
            child->localScale = Vector2{scale, scale};
        }
        for (KelvaranNotification* badge : cell->GetComponentsInChildren<KelvaranNotification>(true)) {
            Engine::RectTransform& rect = Engine::RectTransform::Of(badge->gameObject());
            rect.pivot = Vector2{0.5f, 0.5f};
            rect.anchoredPosition = Vector2{-rect.sizeDelta.x * kBadgeInset, -rect.sizeDelta.y * kBadgeInset};
        }
    }
}

}  // namespace

Hud HudBuilder::Build(UIManager& ui) {
    Hud hud;
    hud.canvas = ui.interfaceWrapper(W::FooterMain)->transform().parent();
    hud.battleButtonsWrapper = &Wrapper(ui, W::FooterExtra);
    BuildFooter(ui);
    BuildCounters(ui, hud);
    BuildMenu(ui, hud);
    BuildSideIcons(ui, hud);
    BuildDungeonButton(ui);
    BuildTempNotice(hud);
    BuildDeveloperTools(*hud.canvas);
    return hud;
}

void HudBuilder::Finish(const Hud& hud, Engine::GameObject& popupRegistry) {
    HangBadges(hud, popupRegistry);
    FitSideIcons(hud);
    UnderTheFooter<GrowthPopup>(popupRegistry);
    UnderTheFooter<PropertyPopup>(popupRegistry);
    UnderTheFooter<CharacterSelectPopup>(popupRegistry);
    UnderTheFooter<MissionPopup>(popupRegistry);
    UnderTheFooter<ShopPopup>(popupRegistry);
}

}  // namespace Kelvaran::Core
