/*
 * Fills one lobby button for an NPC kind and runs what a tap on it opens. SetInteractionIndex
 * takes text key and action from a table by kind and stores the action, which
 * OnClickInteractionIndex calls later. A button without a stored action ignores the tap.
 */
#include "game/stage/InteractionIndex.h"

#include <string>

#include "game/tools/KelvaranToolsLocalization.h"

namespace Kelvaran::Core {

namespace {
// The link is read at the tap and not when the button is set up, so a button filled before the
// links were connected works too.
void OpenHeroRoster() {
    if (InteractionIndex::links.openHeroRoster) InteractionIndex::links.openHeroRoster();
}
void OpenDungeonSelect() {
    if (InteractionIndex::links.openDungeonSelect) InteractionIndex::links.openDungeonSelect();
}
// The text key and the action of interaction 0 of each kind.
struct FirstInteraction {
    const char* textKey;
    void (*open)();
};
FirstInteraction FirstInteractionOf(NPCType type) {
    switch (type) {
        case NPCType::MysteriousMan: return {"PROGRESS", OpenHeroRoster};
        case NPCType::Swords: return {"QUEST", OpenHeroRoster};
        case NPCType::Bonfire: return {"SELECT_HERO", OpenHeroRoster};
        case NPCType::Merchant: return {"SHOP", OpenHeroRoster};
        case NPCType::NoticeBoard: return {"NOTICE", OpenHeroRoster};
        case NPCType::Chest: return {"INVENTORY", OpenHeroRoster};
        case NPCType::Gate: return {"BATTLE", OpenDungeonSelect};
        default: return {nullptr, nullptr};
    }
}
}  // namespace

void InteractionIndex::SetInteractionIndex(NPCType npc, int32_t interactionId) {
    // Cleared first: a reused button would otherwise keep the action of its last kind when the id
    // is not 0 or the kind has no entry.
    _clickAction = nullptr;
    _npcType = npc;
    _interactionId = interactionId;
    if (Engine::Image* icon = profileImage.Get()) icon->spriteName = "NPC_" + std::string(Wrenfold::Tools::EnumName(npc));
    if (interactionId != 0) return;
    const FirstInteraction first = FirstInteractionOf(npc);
    if (!first.textKey) return;
    if (Engine::Text* text = interactionText.Get()) text->text = KelvaranTools::GetLocalizedString("General", first.textKey);
    _clickAction = first.open;
}

void InteractionIndex::OnClickInteractionIndex() {
    if (_clickAction) _clickAction();
}

void InteractionIndex::OnEnable() {
    for (const Engine::Handle<Engine::TweenAnimation>& anim : showAnims)
        if (Engine::TweenAnimation* tween = anim.Get()) {
            tween->Restart();
            tween->Play();
        }
}

}  // namespace Kelvaran::Core
