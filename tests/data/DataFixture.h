/*
 * Gives data tests a throwaway resources folder and ready-made JSON rows to put in it. A test
 * creates a TempResources first, which points the engine's shared resources root at a fresh
 * folder, then builds rows with the free functions, changes the cell under test and stores them
 * through Table or Asset, which both end in Write. Code that reads tables or assets must run after
 * that and before the object goes, because its destructor gives the root back and deletes the
 * folder. Table rows hold their cells as text, even numbers, while the animator document uses real
 * JSON types.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <unistd.h>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Resources.h"

namespace DataTest {

using nlohmann::json;

// A resources root of its own for one test: tables and assets are written into it, and the usual
// root comes back when it goes.
class TempResources {
public:
    // The folder name joins the process id and a counter, as in data-4321-0, so test processes
    // running side by side and later fixtures in one process do not share files.
    TempResources() {
        static std::atomic<int> counter{0};
        // The variable picks the parent folder; when it is unset, the system's temporary folder is
        // used.
        const char* base = std::getenv("KELVARAN_TEST_TMP");
        root_ = std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) /
                ("data-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Makes missing parents too and throws on failure, which happens before the shared root is
        // switched.
        std::filesystem::create_directories(root_);
        Engine::Resources::SetRoot(root_);
    }
    // The root is reset first, so it does not point at a folder that is being deleted. The
    // error_code form of remove_all reports failure without a filesystem exception, which would
    // end the process if it left a destructor.
    ~TempResources() {
        Engine::Resources::ResetRoot();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    // A copy would reset the root and delete the folder when it went, while the other object was
    // still using both.
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    void Write(std::string_view relativePath, std::string_view text) const {
        // The path must be relative: joining an absolute path with "/" drops root_ and would write
        // outside the test's folder.
        const auto path = root_ / std::filesystem::path(std::string(relativePath));
        std::filesystem::create_directories(path.parent_path());
        // Binary mode keeps line ends as given. The stream is a temporary, so it is flushed and
        // closed at the end of this statement and the file can be read as soon as Write returns.
        // Writing the same path again replaces the old text.
        std::ofstream(path, std::ios::binary) << text;
    }
    // The name goes in without its extension: Table("Hero", rows) writes
    // Kelvaran/Databases/Hero.json.
    void Table(std::string_view name, const json& rows) const {
        Write("Kelvaran/Databases/" + std::string(name) + ".json", rows.dump());
    }
    void Asset(std::string_view folder, std::string_view name, const json& document) const {
        Write("Kelvaran/Assets/" + std::string(folder) + "/" + std::string(name) + ".json", document.dump());
    }

private:
    std::filesystem::path root_;
};

// Complete, valid rows; tests change the one cell they are about.
inline json CharacterRow(std::string id, std::string attributes = "Fire/Warrior") {
    // nlohmann turns this list into an object because each entry is a pair that starts with a
    // string; one entry of another shape would make the whole row an array. "null" is the
    // four-letter text, not a JSON null.
    return {{"ID", std::move(id)},
            {"GROUP", "1"},
            {"ATTRIBUTES", std::move(attributes)},
            {"SOURCE_TYPE", "Summon"},
            {"MAX_HP", "100"},
            {"SP_BASE_COOLDOWN", "10"},
            {"DEFEND_MULTIPLIER", "0.1"},
            {"MOVE_TYPE", "Neutral"},
            {"MOVE_SPEED", "5"},
            {"CRI_MULTIPLIER", "1.5"},
            {"CRI_CHANCE", "0.05"},
            {"DISTANCE_RADIUS", "6"},
            {"MODEL_OFFSET_Y", "0.9"},
            {"COL_OFFSET_Y", "0.6"},
            {"WING_OFFSET_Y", "1"},
            {"IS_WING_FLAT_RUN", "0"},
            {"RADIUS", "0.45"},
            {"TEXT_OFFSET", "2"},
            {"SHADOW_SIZE", "1"},
            {"SHADOW_OFFSET", "0"},
            {"DAMAGED_EXPLOSION_ID", "0"},
            {"DEATH_SFX_ID", "0"},
            {"MASS", "1"},
            {"ACTION_PATTERNS", "null"}};
}

// Heroes 0 to 80 in order, every hero Fire and Warrior except where a test says otherwise.
inline json HeroRows() {
    json rows = json::array();
    // Gives 81 rows, CHAMP_0 to CHAMP_80 without padding. Hero N sits at index N, so a test can
    // change hero 12 through rows[12].
    for (int hero = 0; hero <= 80; ++hero) rows.push_back(CharacterRow("CHAMP_" + std::to_string(hero)));
    return rows;
}

// The row has no ID cell, so nothing in it tells two projectiles apart.
inline json ProjectileRow() {
    return {{"FLYING_SFX_ID", "7"}, {"COL_IS_VERTICAL", "1"},      {"IMPACT_ON_TOUCH_ROTATION", "90"},
            {"SCALE", "1"},         {"IS_FREEZE_ROTATION_Z", "0"}, {"IS_HARD_FREEZE_ROTATION_Z", "0"},
            {"HIT_SFX_ID", "2"},    {"LAYER_TYPE", "Normal"},      {"BLOCKABLE", "0"}};
}

inline json SkillRow(int id) {
    // The same number fills ID and PROJECTILE_ID, so SkillRow(5) points at projectile 5 and a test
    // that loads it needs a projectile for that number.
    const std::string n = std::to_string(id);
    return {{"ID", n},
            {"PROJECTILE_ID", n},
            {"EXPLOSION_ID", "-1"},
            {"EMITTER_PROFILE", "SKILL_LINEAR"},
            {"CASTING_TYPE", "Nearest"},
            {"STARTING_TYPE", "Self"},
            {"TARGETING_TYPE", "OneTarget"},
            {"IS_FACING_TARGET", "1"},
            {"STARTING_DIST", "0.6"},
            {"DIAGONAL_ANGLE", "0"},
            {"DO_VERTICAL_FLIP", "1"},
            {"DO_HORIZONTAL_FLIP", "0"},
            {"COOLDOWN", "1.7"},
            {"TARGET_RESET_DELAY", "0"},
            {"PROJECTILE_CNT", "1"},
            {"MULTIPLE_TYPE", "Single"},
            {"ANGLE_BETWEEN", "0"},
            {"REPEAT_CNT", "1"},
            {"REPEAT_TERM", "0"},
            {"SPEED", "15"},
            {"RANGE", "12"},
            {"DURATION", "1"},
            {"FIXED_COOLDOWN", "0"},
            {"FIXED_RANGE", "0"},
            {"FIXED_PROJECTILE_CNT", "0"},
            {"FIXED_REPEAT_CNT", "0"},
            {"KNOCK_BACK_POWER", "0.2"},
            {"IS_NO_EXPLODES_ON_ZERO_SPEED", "0"},
            {"IS_NO_EXPLODES_ON_MAX_RANGE", "0"},
            {"IS_TIMER_PROJECTILE", "0"},
            {"IS_ROBUST", "0"},
            {"IS_JUST_COLLIDING", "0"},
            {"PENETRATE", "0"},
            {"POWER", "1"},
            {"CRI_MULTIPLIER", "0"},
            {"CRI_CHANCE", "0"},
            {"IS_BLOCKER", "0"},
            {"TARGET_BUFF_SPECS", "null"}};
}

inline json ProductRow(std::string id, std::string reward = "Diamond/100") {
    return {{"PRODUCT_ID", std::move(id)},
            {"UNLOCK_PROGRESS", "0"},
            {"PURCHASE_METHOD_TYPE", "Gem"},
            {"PRICE", "500"},
            {"PURCHASE_PERIOD_TYPE", "Daily"},
            {"MAX_PURCHASE_COUNT", "1"},
            {"REWARD", std::move(reward)},
            {"PACKAGE_CONTENTS", ""},
            {"HONOR_MEDAL", "0"},
            {"EFFICIENCY", "1.5"}};
}

inline json QuestRow(std::string id, std::string reward = "Diamond/100") {
    return {{"QUEST_ID", std::move(id)}, {"QUEST_TYPE", "ReachStage"},  {"TARGET_NUM", "10"},
            {"MAX_NUM", "-1"},           {"REWARD", std::move(reward)}, {"EXTRA_INFO", "null"}};
}

inline json TutorialRow(std::string id, std::string rewards = "null") {
    return {{"ID", std::move(id)}, {"PROGRESS_CONDITION", "2"},     {"IS_CONTINUE", "true"},
            {"TYPE", "Dialogue"},  {"EXTRA_INFO", "MysteriousMan"}, {"REWARDS", std::move(rewards)}};
}

inline json TraitRow(int idx, std::string requirements, int tier = 1) {
    // Index and tier arrive as numbers and are turned into text, because the cells are text; the
    // requirements are text already and go in unchanged.
    return {{"IDX", std::to_string(idx)},
            {"REQUIREMENT_IDX", std::move(requirements)},
            {"TIER", std::to_string(tier)},
            {"MAX_LEVEL", "10"},
            {"SPEC", "PlayerOnlyBuff/PowerMultiplier/0/0.02/Add"}};
}

inline json GrowthRow(std::string priceMultiplier = "1") {
    return {{"MAX_LEVEL", "250"},
            {"PRE_REQ_IDX", "0"},
            {"PRE_REQ_LEVEL", "0"},
            {"IS_CONTINUE_PRICE", "0"},
            {"SPEC", "PlayerOnlyBuff/Health/0/300/Add"},
            {"SPEC_MULTIPLIER", "1.07"},
            {"PRICE_MULTIPLIER", std::move(priceMultiplier)}};
}

inline json StageRow(std::string id, std::string normal, std::string boss = "null") {
    return {{"STAGE_ID", std::move(id)}, {"NORMAL_INFO", std::move(normal)}, {"BOSS_INFO", std::move(boss)}};
}

inline json CollectionRow(std::string id) {
    return {{"ID", std::move(id)},
            {"NEED_PROGRESS", "16"},
            {"REQUIREMENT_IDX", "EW_001,EW_002"},
            {"REQUIREMENT_CONDITION", "10/10/30"},
            {"SPEC", "SynergyAttribute/Iron/0/0.05/Add"},
            {"SPEC_MULTIPLIER", "NoMultiplier"}};
}

inline json AnimatorDocument(std::string name) {
    // The one state, Idle, is also the default state, and its event at 0.2 lies inside the length
    // of 0.8. Empty lists are spelled json::array() because empty braces would not give an array.
    return {{"name", std::move(name)},
            {"parameters", json::array({{{"name", "Run"}, {"type", "Bool"}}})},
            {"defaultState", "Idle"},
            {"states",
             json::array({{{"name", "Idle"},
                           {"clip", "Idle"},
                           {"length", 0.8},
                           {"loop", true},
                           {"events", json::array({{{"time", 0.2}, {"function", "PlayPlayerSound"}, {"intArg", 3}}})},
                           {"behaviours", json::array()}}})},
            {"transitions", json::array()}};
}

}  // namespace DataTest
