#include <fmt/format.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/SpriteLibrary.h"
#include "engine/core/Resources.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/heroes/CharacterSelectPopup.h"
#include "game/heroes/PartyHeroIndex.h"
#include "game/holdings/GrowthEntry.h"
#include "game/holdings/GrowthPopup.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/ui/GapInfoIndex.h"
#include "game/ui/UICharacter.h"
#include "scenario/VeteranScenario.h"

namespace Scenario {
namespace {

// Every sprite name the scene holds now, shown or not: images, sprite renderers, the frames of
// the sprite sets bodies wear, and the pictures animated bodies show by their controller.
std::set<std::string> NamedSprites(Engine::Runtime& runtime) {
    std::set<std::string> names;
    for (Engine::Image* image : runtime.FindObjectsOfType<Engine::Image>(true))
        if (!image->spriteName.empty()) names.insert(image->spriteName);
    for (Engine::SpriteRenderer* sprite : runtime.FindObjectsOfType<Engine::SpriteRenderer>(true)) {
        if (!sprite->sprite.empty()) names.insert(sprite->sprite);
        const Engine::Animator* animator = sprite->gameObject().GetComponent<Engine::Animator>();
        const Engine::SpriteLibrary* library = sprite->gameObject().GetComponentInParent<Engine::SpriteLibrary>();
        if (library && library->spriteLibraryAsset()) {
            const Engine::SpriteLibraryAsset& asset = *library->spriteLibraryAsset();
            for (const std::string& category : asset.GetCategoryNames())
                for (const std::string& label : asset.GetLabels(category)) names.insert(*asset.GetSprite(category, label));
        } else if (animator && animator->controller()) {
            names.insert(animator->controller()->name());
        }
    }
    return names;
}

std::set<std::string> PictureNames() {
    std::ifstream in(Engine::Resources::Root() / "Kelvaran" / "Pictures" / "pictures.json");
    std::set<std::string> names;
    if (!in) return names;
    nlohmann::json manifest = nlohmann::json::parse(in, nullptr, false);
    if (manifest.is_object() && manifest.contains("pictures"))
        for (const auto& [name, file] : manifest["pictures"].items()) names.insert(name);
    return names;
}

using namespace Kelvaran::Core;

class PicturesTest : public VeteranScenario {
protected:
    static KelvaranPopupManager& Registry() { return KelvaranPopupManager::Instance(); }
    // The frames an image shows over a second of play.
    std::set<std::string> FramesOverASecond(const Engine::Image& image) {
        std::set<std::string> frames;
        for (int i = 0; i < 60; ++i) {
            Frame();
            frames.insert(image.spriteName);
        }
        return frames;
    }
    // The gap-info row the ring handed out last (it stands first).
    static const GapInfoIndex& NewestGapRow() {
        for (const GapInfoIndex* row : UIManager::Instance().gapInfoIndices())
            if (row->transform().GetSiblingIndex() == 0) return *row;
        throw std::runtime_error("no gap-info row");
    }
};

// Every sprite the battle screen names has a picture file, so the window draws no plain boxes.
TEST_F(PicturesTest, EverySpriteTheBattleNamesHasAPicture) {
    StartInBattle();
    Play(20.0);
    const std::set<std::string> pictures = PictureNames();
    std::string missing;
    for (const std::string& name : NamedSprites(runtime()))
        if (!pictures.count(name)) missing += " " + name;
    EXPECT_TRUE(missing.empty()) << "sprites without a picture:" << missing;
}

// Growth bought on the growth screen by taps: each change shows in the gap-info ring with its own
// stat's icon, which moves and has every frame drawn; a row the ring hands out again for the other
// stat takes that stat's icon, not the one it showed before.
TEST_F(PicturesTest, EachGapRowShowsItsOwnStatsIconMovingAndDrawn) {
    StartAsVeteran();
    KelvaranPropertyManager::Instance().EarnMonetary(MonetaryType::Gold, mpz_class("1000000000000"),
                                                     ChangeSourceType::StageEnemy);
    ASSERT_TRUE(Tap(FooterButton(XPopupType::Growth)));
    GrowthPopup& growth = *Registry().growthPopup.Get();
    ASSERT_TRUE(PlayUntil([&] { return growth.isOpen(); }, 3.0));
    Play(1.0);  // the screen has grown to its size
    auto buyButton = [&growth](int32_t growthIdx) -> Engine::GameObject& {
        for (GrowthEntry* entry : growth.growthEntries)
            if (entry && entry->growthIdx == growthIdx) return entry->buyButton->gameObject();
        throw std::runtime_error("no growth entry");
    };
    const std::set<std::string> pictures = PictureNames();
    std::map<const GapInfoIndex*, std::string> kindShown;
    bool handedOutAgain = false;
    // Growth 1 raises the power (and so the battle power), growth 2 the health.
    const std::pair<int32_t, std::string> taps[] = {{1, "PowerUp"}, {2, "HealthUp"}, {1, "PowerUp"}, {2, "HealthUp"}};
    for (const auto& [growthIdx, kind] : taps) {
        SCOPED_TRACE(kind);
        Engine::GameObject& button = buyButton(growthIdx);
        // The last upgrade's toast lies over the rows for a while.
        ASSERT_TRUE(PlayUntil([&button] { return Tappable(button); }, 5.0)) << "the buy button stays covered";
        ASSERT_TRUE(Tap(button));
        const GapInfoIndex& row = NewestGapRow();
        ASSERT_TRUE(row.gameObject().activeInHierarchy()) << "no gap notice";
        EXPECT_EQ(row.iconImage->spriteName, "GapInfoIcon/" + kind + "/Cut_0");
        if (kindShown.count(&row) && kindShown[&row] != kind) handedOutAgain = true;
        kindShown[&row] = kind;
        const std::set<std::string> frames = FramesOverASecond(*row.iconImage);
        EXPECT_GE(frames.size(), 2u) << "the icon stands still";
        for (const std::string& frame : frames) {
            EXPECT_EQ(frame.rfind("GapInfoIcon/" + kind + "/", 0), 0u) << frame;
            EXPECT_TRUE(pictures.count(frame)) << "no picture for " << frame;
        }
    }
    EXPECT_TRUE(handedOutAgain) << "no row was handed out again for the other stat";
}

// The hero screen's party slots: the leader's figure stands and breathes, frame by frame, each
// frame drawn.
TEST_F(PicturesTest, ThePartySlotsHeroFigureMovesThroughItsDrawnFrames) {
    StartAsVeteran();
    const int32_t leader = KelvaranPlayerManager::Instance().joinedCharacterNameTypes
                               ? (*KelvaranPlayerManager::Instance().joinedCharacterNameTypes)[0]
                               : 0;
    ASSERT_GT(leader, 0);
    ASSERT_TRUE(Tap(FooterButton(XPopupType::Character)));
    CharacterSelectPopup& roster = *Registry().characterSelectPopup.Get();
    ASSERT_TRUE(PlayUntil([&] { return roster.isOpen(); }, 5.0));
    const UICharacter& figure = *roster.partyHeroIndices[0]->uiCharacter.Get();
    ASSERT_TRUE(figure.heroObj->activeInHierarchy());
    const std::set<std::string> pictures = PictureNames();
    const std::set<std::string> frames = FramesOverASecond(*figure.heroImage);
    EXPECT_GE(frames.size(), 3u) << "the figure stands still";
    for (const std::string& frame : frames) {
        EXPECT_EQ(frame.rfind(fmt::format("CHAMP_{:03}/Idle/Cut_", leader), 0), 0u) << frame;
        EXPECT_TRUE(pictures.count(frame)) << "no picture for " << frame;
    }
}

}  // namespace
}  // namespace Scenario
