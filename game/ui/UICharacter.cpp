/*
 * Dresses and poses a figure made of a hero and a wing. SetCharacterGeneral runs the whole chain
 * of hero, wing and pose, and the pose comes last because it takes its first frame from the sprite
 * libraries set before it. SetCharacter and SetWing can be called alone, but they do not pose the
 * figure; SetRunState does that.
 */
#include "game/ui/UICharacter.h"

#include <fmt/format.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/UIAnimationAssets.h"

namespace Kelvaran::Core {

// The number is padded to at least three digits: hero 7 gives "CHAMP_007".
std::string UICharacter::HeroLibraryName(int heroIdx) { return fmt::format("CHAMP_{:03}", heroIdx); }
std::string UICharacter::WingLibraryName(int wingIdx) { return fmt::format("WING_{:03}", wingIdx); }

// Without the link a hero has no wing offset and no flat run.
UICharacter::HeroFigureFacts UICharacter::FactsOf(int heroIdx) {
    return heroFigureFacts ? heroFigureFacts(heroIdx) : HeroFigureFacts{};
}

void UICharacter::SetCharacterGeneral(int newCharacterIdx, int newWingIdx, bool newRunState) {
    characterIdx = newCharacterIdx;
    wingIdx = newWingIdx;
    runState = newRunState;
    // Hero 0 means no figure: both parts are hidden and their libraries stay as they were, while
    // the indices and run state are still recorded.
    if (newCharacterIdx == 0) {
        if (auto* hero = heroObj.Get()) hero->SetActive(false);
        if (auto* wing = wingObj.Get()) wing->SetActive(false);
        return;
    }
    if (auto* hero = heroObj.Get()) hero->SetActive(true);
    if (auto* wing = wingObj.Get()) wing->SetActive(newWingIdx > 0);
    SetCharacter(newCharacterIdx);
    SetWing(newWingIdx, FactsOf(newCharacterIdx).isWingFlatRun);
    SetRunState(newRunState);
}

void UICharacter::SetColor(Engine::Color color) {
    if (auto* image = heroImage.Get()) image->color = color;
    if (auto* image = wingImage.Get()) image->color = color;
}

void UICharacter::SetCharacter(int idx) {
    characterIdx = idx;
    // The wing's height depends on the hero, so it is set here and not in SetWing. An offset of
    // 1.5 in the hero's facts becomes 30 in the UI.
    if (auto* image = wingImage.Get())
        Engine::RectTransform::Of(image->gameObject()).anchoredPosition = Engine::Vector2{0.0f, FactsOf(idx).wingOffsetY * 20.0f};
    if (auto* animator = heroAnimator.Get()) UIAnimationAssets::DressAnimator(*animator, kHeroAnimationSet);
    if (auto* library = heroSpriteLibrary.Get()) UIAnimationAssets::DressLibrary(*library, HeroLibraryName(idx));
}

// The flat run is taken only if the caller asks for it and the wing has one: with isFlat, wing 5
// gets "WING_MainFlat_UI" but wing 3 gets "WING_Main_UI". Wing 0 hides the part and leaves its
// assets alone.
void UICharacter::SetWing(int idx, bool isFlat) {
    wingIdx = idx;
    if (idx == 0) {
        if (auto* wing = wingObj.Get()) wing->SetActive(false);
        return;
    }
    if (auto* wing = wingObj.Get()) wing->SetActive(true);
    // Wings 3 and 23 have no flat run.
    if (auto* animator = wingAnimator.Get())
        UIAnimationAssets::DressAnimator(*animator, isFlat && idx != 3 && idx != 23 ? "WING_MainFlat_UI" : "WING_Main_UI");
    if (auto* library = wingSpriteLibrary.Get()) UIAnimationAssets::DressLibrary(*library, WingLibraryName(idx));
}

// Any pointer may be null and only cuts off the step that needs it. The first frame is "Cut_0" of
// "Run" or "Idle"; if the library lacks it, the image is left as it is.
void UICharacter::Pose(Engine::Animator* animator, Engine::SpriteLibrary* library, UICharacterAnimationEvent* event,
                       bool run) {
    if (animator && animator->controller()) animator->SetBool("Run", run);
    if (!library || !library->spriteLibraryAsset() || !event) return;
    if (const std::string* first = library->spriteLibraryAsset()->GetSprite(run ? "Run" : "Idle", "Cut_0"))
        event->ShowNow(*first);
}

void UICharacter::SetRunState(bool state) {
    runState = state;
    Pose(heroAnimator.Get(), heroSpriteLibrary.Get(), heroAnimationEvent.Get(), state);
    // Wing 0 is hidden, so only a real wing is posed.
    if (wingIdx > 0) Pose(wingAnimator.Get(), wingSpriteLibrary.Get(), wingAnimationEvent.Get(), state);
}

// Creates both parts with their components and returns the figure with hero and wing hidden, until
// a setter such as SetCharacterGeneral switches them on.
UICharacter& UICharacter::Build(Engine::Transform& parent, const std::string& name) {
    using Engine::UIFactory;
    Engine::GameObject& root = UIFactory::Box(parent, name, {0.5f, 0.5f}, {300, 300});
    UICharacter& figure = root.AddComponent<UICharacter>();
    // The wing is drawn behind the hero.
    Engine::GameObject& wing = UIFactory::Box(root.transform(), "Wing", {0.5f, 0.5f}, {300, 300});
    Engine::GameObject& hero = UIFactory::Box(root.transform(), "Hero", {0.5f, 0.5f}, {300, 300});
    figure.wingObj = &wing;
    figure.heroObj = &hero;
    figure.wingImage = &UIFactory::AddImage(wing, "", Engine::Color{1, 1, 1, 1}, false);
    figure.heroImage = &UIFactory::AddImage(hero, "", Engine::Color{1, 1, 1, 1}, false);
    // The animators keep their pose while a closed screen hides the figure.
    for (Engine::GameObject* part : {&wing, &hero}) {
        Engine::Animator& animator = part->AddComponent<Engine::Animator>();
        animator.keepAnimatorStateOnDisable = true;
        (part == &hero ? figure.heroAnimator : figure.wingAnimator) = &animator;
        (part == &hero ? figure.heroSpriteLibrary : figure.wingSpriteLibrary) = &part->AddComponent<Engine::SpriteLibrary>();
    }
    auto& wingEvent = wing.AddComponent<UICharacterAnimationEvent>();
    // Each event component gets the image of its own part, so the images must have been made
    // before this point.
    wingEvent.targetImage = figure.wingImage.Get();
    auto& heroEvent = hero.AddComponent<UICharacterAnimationEvent>();
    heroEvent.targetImage = figure.heroImage.Get();
    figure.wingAnimationEvent = &wingEvent;
    figure.heroAnimationEvent = &heroEvent;
    hero.SetActive(false);
    wing.SetActive(false);
    return figure;
}

}  // namespace Kelvaran::Core
