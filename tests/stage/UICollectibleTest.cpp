/*
 * Flies reward icons from a start point to a counter on the canvas and checks their path and
 * sounds. The fixture builds what a flight needs: a canvas with its manager, a pool of icons and
 * the audio manager with its banks loaded. CreateUICollectible hands out an icon, which moves as
 * frames run and turns inactive on landing, so the tests loop until then with a limit of 300
 * frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/frame/CanvasManager.h"
#include "game/stage/UICollectibleObject.h"
#include "game/combat/PoolingManager.h"
#include "game/tools/WFSimpleObjectPooler.h"
#include "game/ui/KelvaranAudioManager.h"

namespace Kelvaran::Core {
namespace {

namespace fs = std::filesystem;

// The common canvas with its two icon holders, the icons' pool and the audio manager.
struct FlyingIcons : ::testing::Test {
    // The process id keeps test processes running side by side out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("flying-icons-" + std::to_string(::getpid()));
    // Declared before the runtime so that it is destroyed after it: the audio manager is given a
    // raw pointer to this store.
    std::unique_ptr<Engine::SettingsStore> settings = std::make_unique<Engine::SettingsStore>(folder);
    Engine::Runtime runtime;
    static constexpr Engine::Vector2 kCounter{150.0f, 1800.0f};

    FlyingIcons() {
        Engine::Log::SetConsoleEnabled(false);
        Engine::Scene& scene = runtime.activeScene();
        KelvaranAudioManager& audio = scene.CreateGameObject("KelvaranAudioManager").AddComponent<KelvaranAudioManager>();
        audio.LoadSoundBanks();
        audio.settingsStore = settings.get();
        Engine::GameObject& common = Engine::Canvas::CreateScreenCanvas(scene, "CommonCanvas", {1080, 1920}, 20);
        CanvasManager& canvases = scene.CreateGameObject("CanvasManager").AddComponent<CanvasManager>();
        canvases.uiInGameParentObjTransform = &Engine::UIFactory::Stretched(common.transform(), "UIInGameParentObj").transform();
        canvases.uiParentObjTransform = &Engine::UIFactory::Stretched(common.transform(), "UIParentObj").transform();
        // Icons come from this pool, so it has to be in place before the first CreateUICollectible
        // call.
        Wrenfold::Tools::WFSimpleObjectPooler::Settings pool;
        pool.objectToPool = UICollectibleObject::Template();
        pool.poolSize = 4;
        PoolingManager& pools = scene.CreateGameObject("PoolingManager").AddComponent<PoolingManager>();
        pools.uiCollectiblePooler = &scene.CreateGameObject("Pool").AddComponent<Wrenfold::Tools::WFSimpleObjectPooler>(pool);
        runtime.RunFrame();
        // Sounds logged during setup would otherwise be counted in the first check.
        Engine::AudioBackend::Current().log().Clear();
    }
    ~FlyingIcons() override {
        // The time scale is global, and the paused case, last in its table, leaves it at 0.
        Engine::Time::setTimeScale(1.0f);
        fs::remove_all(folder);
        Engine::Log::SetConsoleEnabled(true);
    }
    // Sound ids carry a three-character prefix, cut off before the number is parsed. The log is
    // emptied as it is read, so the next call returns only newer sounds.
    static std::vector<int> TakeUiSounds() {
        std::vector<int> out;
        for (const std::string& id : Engine::AudioBackend::Current().log().SoundsOf("UI")) out.push_back(std::stoi(id.substr(3)));
        Engine::AudioBackend::Current().log().Clear();
        return out;
    }
    static float Distance(Engine::Vector2 a, Engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

// On its target an icon lands at its first step; off it, it backs away first and then lands on the
// target, also while the game is paused.
TEST_F(FlyingIcons, AnIconBacksAwayThenLandsOnItsTarget) {
    const struct {
        const char* name;
        Engine::Vector2 start;
        bool paused;
        bool backsAway;
    } cases[] = {
        {"on its target", kCounter, false, false},
        {"off its target", {500.0f, 900.0f}, false, true},
        {"a little off its target", {kCounter.x + 3.0f, kCounter.y}, false, true},
        {"while paused", {500.0f, 900.0f}, true, true},
    };
    for (const auto& c : cases) {
        Engine::Time::setTimeScale(c.paused ? 0.0f : 1.0f);
        UICollectibleObject* icon =
            UICollectibleObject::CreateUICollectible(UICollectibleType::TraitPoint, c.start, kCounter, 0.0f, true, "");
        ASSERT_NE(icon, nullptr) << c.name;
        EXPECT_NEAR(Distance(icon->canvasPosition(), c.start), 0.0f, 1e-3f) << c.name;
        // Begins with the starting distance, so an icon that never backs away yields a difference
        // of 0.
        float farthest = Distance(c.start, kCounter);
        int frames = 0;
        // The counter goes up only while the icon is active, so after landing it holds the number
        // of frames flown.
        while (icon->gameObject().activeSelf() && frames++ < 300) {
            runtime.RunFrame();
            if (icon->gameObject().activeSelf()) farthest = std::max(farthest, Distance(icon->canvasPosition(), kCounter));
        }
        EXPECT_FALSE(icon->gameObject().activeSelf()) << c.name << ": never landed";
        // The landed icon is inactive but still exists, so its final position can be read.
        EXPECT_NEAR(Distance(icon->canvasPosition(), kCounter), 0.0f, 1e-3f) << c.name;
        if (c.backsAway) {
            // Twenty steps away: 1.05 of the UI's units.
            EXPECT_NEAR(farthest - Distance(c.start, kCounter), 1.05f * UICollectibleObject::kPointsPerUnit, 1.0f) << c.name;
        } else {
            EXPECT_LE(frames, 2) << c.name;
        }
    }
}

TEST_F(FlyingIcons, GoldSoundsAtBothEndsAndDiamondsAtNeither) {
    const struct {
        UICollectibleType type;
        std::vector<int> atCreation;
        std::vector<int> atArrival;
    } cases[] = {
        {UICollectibleType::Gold, {28}, {29}},
        {UICollectibleType::Diamond, {}, {}},
        {UICollectibleType::SoulFire, {31}, {32}},
    };
    for (const auto& c : cases) {
        UICollectibleObject* icon = UICollectibleObject::CreateUICollectible(c.type, {540, 900}, kCounter, 0.0f, false, "");
        ASSERT_NE(icon, nullptr);
        // Read before any frame runs, so the creation sound has to be played inside the create
        // call itself.
        EXPECT_EQ(TakeUiSounds(), c.atCreation) << static_cast<int>(c.type);
        for (int i = 0; i < 300 && icon->gameObject().activeSelf(); ++i) runtime.RunFrame();
        EXPECT_EQ(TakeUiSounds(), c.atArrival) << static_cast<int>(c.type);
    }
}

}  // namespace
}  // namespace Kelvaran::Core
