#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kelvaran::Core {

class KelvaranNotification;
class UIManager;

// What the HUD hands to the screens built after it and to the managers once the scene runs.
struct Hud {
    // The HUD's own canvas, for what lies outside the wrappers (the temporary notice).
    Engine::Transform* canvas = nullptr;
    // The wrapper of the battle's own buttons (the booster, the soul fire): the currencies' one,
    // so the title and the tutorials hide them with the rest of the battle HUD.
    Engine::Transform* battleButtonsWrapper = nullptr;
    // The side-icon cells the shop's screens put their HUD buttons in; the purchase-event cell is
    // the one the purchase-event screen shows and hides.
    Engine::Transform* conditionalProductCell = nullptr;
    Engine::Transform* gradePackageCell = nullptr;
    Engine::Transform* farmingChestCell = nullptr;
    Engine::GameObject* purchaseEventCell = nullptr;
    // The counters the holdings and the stat hub write.
    Engine::Handle<Engine::Text> goldText, diamondText, battlePowerText;
    // The soul-weapon inventory icon's badge: some hero has a better weapon in the inventory.
    Engine::Handle<KelvaranNotification> soulWeaponInventoryBadge;
    // The event hub's side icon, which carries the hub's badge.
    Engine::Handle<Engine::GameObject> eventButton;
    // The collection book's side icon, which carries the book's badge.
    Engine::Handle<Engine::GameObject> collectionButton;
    // The menu drawer's notice entry, shown only in the urgent-notice mode.
    Engine::Handle<Engine::GameObject> noticeEntry;
    // The service's temporary notice: a banner with its text, closed by a tap.
    Engine::Handle<Engine::GameObject> tempNotice;
    Engine::Handle<Engine::Text> tempNoticeText;
    std::vector<Engine::Handle<Engine::GameObject>> sideIconCells;
};

// Fills the UI manager's 22 HUD wrappers, so that showing and hiding a wrapper shows and hides
// what the player sees: the footer with its five buttons and their locks (over the main popups),
// the currencies and battle power, the menu drawer, the side-icon drawer with one cell per side
// icon (the side-icon wrappers are the cells, so a shown wrapper is a counted icon), the lone
// settings button of the tutorial and the dungeon button (the battle HUD fills its own wrappers); beside
// the wrappers, the service's temporary notice and the developer overlays (placed, inert). The
// buttons reach their screens through the popup registry when tapped.
struct HudBuilder {
    // Before the popups: the shop's screens build their HUD buttons into the cells it returns.
    static Hud Build(UIManager& ui);
    // After the popups, under the registry's object: every side icon's content is fitted into its
    // cell, and the five main popups go under the footer (the other popups stay over it).
    static void Finish(const Hud& hud, Engine::GameObject& popupRegistry);
};

}  // namespace Kelvaran::Core
