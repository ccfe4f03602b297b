/*
 * Exercises the lobby by calling physics steps and trigger callbacks directly, so each check
 * follows exactly one known event. The base fixture supplies a runtime and creates objects in its
 * active scene. The derived fixture adds a row of three hidden buttons, the manager that shows
 * them, and one merchant with an outline material. Components that need references are added to
 * inactive objects, wired, and only then activated. The tests then compare facing, velocity,
 * button state and outline values after each call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Runtime.h"
#include "engine/core/SpriteMaterial.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/KelvaranInputManager.h"
#include "game/stage/InteractionIndex.h"
#include "game/stage/InteractionManager.h"
#include "game/stage/KelvaranNPC.h"
#include "game/stage/LobbyOutline.h"
#include "game/stage/LobbyPlayerCharacter.h"
#include "game/tools/KelvaranToolsLocalization.h"

using namespace Kelvaran::Core;

namespace {

struct Lobby : ::testing::Test {
    Engine::Runtime runtime;
    Engine::GameObject& Object(const char* name, Engine::GameObject* parent = nullptr) {
        return runtime.activeScene().CreateGameObject(name, parent ? &parent->transform() : nullptr);
    }
};

// Walking against the facing turns the model in the same physics step; standing still keeps the
// last facing.
TEST_F(Lobby, TheHeroTurnsInTheStepItWalksAgainstItsFacingAndKeepsItStandingStill) {
    Engine::GameObject& hero = Object("Hero");
    Engine::GameObject& body = Object("Model", &hero);
    KelvaranInputManager& input = hero.AddComponent<KelvaranInputManager>();
    Engine::Rigidbody2D& rigidBody = hero.AddComponent<Engine::Rigidbody2D>();
    hero.AddComponent<Engine::CircleCollider2D>();
    body.AddComponent<Engine::Animator>();
    // The hero stays inactive while the walker is added, so the model reference is set before the
    // component becomes active.
    hero.SetActive(false);
    LobbyPlayerCharacter& walker = hero.AddComponent<LobbyPlayerCharacter>();
    walker.model = &body;
    hero.SetActive(true);
    // A known start to the right makes the first step, which walks left, a real turn.
    walker.Face(FacingDirection::Right);

    struct Step {
        Engine::Vector2 axes;
        FacingDirection facing;
        float scaleX;
        bool moving;
    };
    // Each row starts from the facing the previous one left. Straight up, (0, 1), has no
    // horizontal part, so the hero moves but still faces left; (0.5, -0.5) turns it right. An
    // input of 0.000001 counts as standing still, not as a very slow walk.
    const std::vector<Step> steps = {
        {{-1.0f, 0.0f}, FacingDirection::Left, -1.0f, true},
        {{0.0f, 0.0f}, FacingDirection::Left, -1.0f, false},
        {{0.0f, 1.0f}, FacingDirection::Left, -1.0f, true},
        {{0.5f, -0.5f}, FacingDirection::Right, 1.0f, true},
        {{0.000001f, 0.0f}, FacingDirection::Right, 1.0f, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "axes " << step.axes.x << ", " << step.axes.y);
        input.SetAxis(step.axes);
        walker.FixedUpdate();  // one physics step
        EXPECT_EQ(walker.facingDirection(), step.facing);
        EXPECT_FLOAT_EQ(body.transform().localScale.x, step.scaleX);
        EXPECT_EQ(walker.isMoving, step.moving);
        // Speed does not depend on how far the axes are pushed: (0.5, -0.5) has a length of about
        // 0.71, yet the body moves at the full moveSpeed, just as it does for (-1, 0).
        const float speed = rigidBody.velocity().Magnitude();
        EXPECT_NEAR(speed, step.moving ? walker.moveSpeed : 0.0f, 1e-4f);
    }
    // The tiny last input must not replace the remembered direction, so this is still the fourth
    // step's, about (0.71, -0.71).
    EXPECT_EQ(walker.lastDir(), Engine::Vector2(0.5f, -0.5f).Normalized());
}

// The member initialisers call Object, which works because the base and its runtime are
// constructed first. They run in declaration order, so a parent such as npcObject has to stay
// above the child that names it.
struct LobbyButtons : Lobby {
    Engine::GameObject& wrapper = Object("Buttons");
    std::vector<InteractionIndex*> buttons;
    Engine::GameObject& npcObject = Object("Merchant");
    Engine::GameObject& npcModel = Object("Model", &npcObject);
    Engine::SpriteMaterial& material = npcModel.AddComponent<Engine::SpriteMaterial>();
    Engine::CircleCollider2D& hero = Object("Hero").AddComponent<Engine::CircleCollider2D>();
    KelvaranNPC* npc = nullptr;

    LobbyButtons() {
        // Tables that an earlier test already loaded are not loaded again; the language is set
        // every time, so a previous choice cannot leak in.
        if (!Engine::Localization::IsTableLoaded("Localization")) Engine::Localization::LoadAllTables();
        KelvaranTools::SelectLanguage(LanguageType::en);
        for (int i = 0; i < 3; ++i) {
            Engine::GameObject& button = Object("Button", &wrapper);
            InteractionIndex& index = button.AddComponent<InteractionIndex>();
            index.profileImage = &button.AddComponent<Engine::Image>();
            index.interactionText = &button.AddComponent<Engine::Text>();
            button.SetActive(false);
            // This list keeps creation order, while the order of the children under the wrapper
            // changes as buttons are shown.
            buttons.push_back(&index);
        }
        Engine::GameObject& managerObject = Object("InteractionManager");
        // The manager must have its wrapper before it is activated, and the merchant below its
        // type and model.
        managerObject.SetActive(false);
        managerObject.AddComponent<InteractionManager>().interactionIndicesWrapperObj = &wrapper;
        managerObject.SetActive(true);
        npcObject.SetActive(false);
        npc = &npcObject.AddComponent<KelvaranNPC>();
        npc->npcType = NPCType::Merchant;
        npc->model = &npcModel;
        npcObject.SetActive(true);
    }
    // Counts only buttons that are both active and of the given kind, so a hidden button that
    // still carries the kind adds nothing.
    int ShownOf(NPCType type) const {
        int n = 0;
        for (InteractionIndex* b : buttons) n += b->gameObject().activeSelf() && b->npcType() == type;
        return n;
    }
};

// Each entry into a figure's reach shows one more button of its kind; leaving hides all of them.
TEST_F(LobbyButtons, TwoEntriesShowTwoButtonsAndLeavingHidesThemAll) {
    EXPECT_FLOAT_EQ(material.GetFloat(LobbyOutline::kGlow), LobbyOutline::kGlowStrength);
    EXPECT_FALSE(npc->interactable);
    // The same collider enters twice with no exit between, and each entry takes another hidden
    // button: two of the three are now shown.
    npc->OnTriggerEnter2D(hero);
    npc->OnTriggerEnter2D(hero);
    EXPECT_EQ(ShownOf(NPCType::Merchant), 2);
    EXPECT_TRUE(npc->interactable);
    EXPECT_FLOAT_EQ(material.GetFloat(LobbyOutline::kAlpha, -1.0f), LobbyOutline::kNearAlpha);
    // The newest button comes last in the row.
    EXPECT_EQ(wrapper.transform().GetChild(2), &buttons[1]->transform());
    // A single exit undoes both entries; they are not counted against each other.
    npc->OnTriggerExit2D(hero);
    EXPECT_EQ(ShownOf(NPCType::Merchant), 0);
    EXPECT_FALSE(npc->interactable);
    EXPECT_FLOAT_EQ(material.GetFloat(LobbyOutline::kAlpha, -1.0f), 0.0f);
}

TEST_F(LobbyButtons, WithEveryButtonShownTheFirstIsReusedAndNoneTypeShowsNothing) {
    InteractionManager& manager = InteractionManager::Instance();
    manager.ActivateInteractionIndices(NPCType::None);
    EXPECT_EQ(ShownOf(NPCType::None), 0);
    // Swords, Bonfire and Chest fill the three buttons in order, so Gate finds none hidden and
    // takes over buttons[0], which removes the only Swords button.
    for (NPCType type : {NPCType::Swords, NPCType::Bonfire, NPCType::Chest}) manager.ActivateInteractionIndices(type);
    manager.ActivateInteractionIndices(NPCType::Gate);
    EXPECT_EQ(buttons[0]->npcType(), NPCType::Gate);
    EXPECT_EQ(ShownOf(NPCType::Swords), 0);
}

// Interaction 0 takes its kind's text and action; any other id only shows the kind's icon.
TEST_F(LobbyButtons, AButtonOfAnotherIdThanZeroShowsItsIconButHasNoTextOrAction) {
    struct Case {
        NPCType type;
        int32_t id;
        const char* text;
        bool action;
    };
    // This marker is written before each case; finding it afterwards proves that the call left the
    // text alone.
    const std::string before = "as before";
    for (const Case c : {Case{NPCType::Gate, 1, nullptr, false}, Case{NPCType::Gate, 0, "BATTLE", true},
                         Case{NPCType::Merchant, 0, "SHOP", true}, Case{NPCType::None, 0, nullptr, false}}) {
        InteractionIndex& button = *buttons[0];
        button.interactionText.Get()->text = before;
        // One button serves all cases, so the order matters: the last case follows a merchant
        // button that had an action and checks that the action is gone.
        button.SetInteractionIndex(c.type, c.id);
        EXPECT_EQ(button.profileImage.Get()->spriteName, "NPC_" + std::string(Wrenfold::Tools::EnumName(c.type)));
        const std::string expected = c.text ? KelvaranTools::GetLocalizedString("General", c.text) : before;
        // Guards the next comparison, since an empty lookup result could otherwise match an empty
        // button text.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(button.interactionText.Get()->text, expected);
        EXPECT_EQ(button.hasAction(), c.action);
        button.OnClickInteractionIndex();  // no popup registry here: an action opens nothing
    }
}

}  // namespace
