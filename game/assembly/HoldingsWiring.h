#pragma once

namespace Kelvaran::Core {

class ConfirmPopup;
struct HoldingsLinks;

// Connects the holdings' links to the managers of the running scene, one group of neighbours at a time.
struct HoldingsWiring {
    // Links the game-data hooks to the asset registry (KelvaranAssetManager) and the holdings' levels.
    static void LinkAssetRegistry(HoldingsLinks& links);
    // Links the heroes, the party, the synergies, the dungeons and the gold curve of the stages.
    static void LinkHeroesAndStages(HoldingsLinks& links);
    // Links gap notices, toasts, UI sounds and the UI stack to the UI manager and the audio manager.
    static void LinkUI(HoldingsLinks& links);
    // Links the managers rewards pay into and read from: gems, pass tickets, ads, runes, purchases,
    // the routine event, conditional offers, the tutorial count and the guide quests' locked-stage toast.
    static void LinkManagers(HoldingsLinks& links);
    // Links the save file, the upload, server time and the account key.
    static void LinkSaveAndServer(HoldingsLinks& links);
    // Every link above.
    static void LinkAll(HoldingsLinks& links);
    // Lets the confirmation draw the reward it asks about with the holdings' reward icon.
    static void LinkConfirmPopup(ConfirmPopup& popup);
};

}  // namespace Kelvaran::Core
