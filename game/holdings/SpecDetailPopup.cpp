/*
 * Lays out a popup of stat rows once, on creation, and rewrites their texts from the stat hub each
 * time it opens. OnCreate fills three row lists, and UpdateAllSpecs walks the same lists, turning
 * a row's position back into the stat number it stands for. Row count and order must therefore
 * agree between the two. Values are read at opening, so a later change in the hub shows only after
 * another UpdateAllSpecs.
 */
#include "game/holdings/SpecDetailPopup.h"

#include <fmt/format.h>

#include "engine/ui/UIFactory.h"
#include "game/common/CharacterStatType.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/ui/PopupCloseButton.h"

namespace Kelvaran::Core {

namespace {

// Row positions, not stat numbers: the character rows begin at stat 1, so each stat sits one row
// below its own number.
constexpr int32_t kMoveSpeedRow = static_cast<int32_t>(CharacterStatType::MoveSpeed) - 1;
constexpr int32_t kMoveSpeedMultiplierRow = static_cast<int32_t>(CharacterStatType::MoveSpeedMultiplier) - 1;

}  // namespace

SpecDetailPopup& SpecDetailPopup::Build(Engine::Transform& parent) {
    return Engine::UIFactory::Stretched(parent, "SpecDetailPopup").AddComponent<SpecDetailPopup>();
}

void SpecDetailPopup::OnCreate() {
    using Engine::UIFactory;
    KelvaranPopup::OnCreate();
    Engine::Transform& panel = BuildFrame({960, 1700});
    battlePowerText = &UIFactory::AddText(UIFactory::Box(panel, "BattlePowerText", {0.3f, 0.95f}, {420, 60}), "", 36);
    maxHealthText = &UIFactory::AddText(UIFactory::Box(panel, "MaxHealthText", {0.75f, 0.95f}, {420, 60}), "", 36);
    PopupCloseButton::Build(panel, {1.0f, 1.0f}, {90, 90}, {-50, -50}, [this] { ClosePopup(); });
    // One row per member: the character stats from CriticalChance on, every player-only stat, every attribute.
    auto rows = [&panel](const char* name, Engine::Vector2 anchor, int32_t count, std::vector<SpecDetailIndex*>& into) {
        // Creates the wrapper, then stacks its rows downwards 60 units apart: row 0 at -32, row 1
        // at -92, row 2 at -152. A row is 56 high, which leaves a gap of 4. The rows land in the
        // given list in stat order, which UpdateAllSpecs relies on.
        Engine::GameObject& wrapper = UIFactory::Box(panel, name, anchor, {450, 1500});
        for (int32_t i = 0; i < count; ++i) {
            into.push_back(&SpecDetailIndex::Build(wrapper.transform(), fmt::format("SpecDetailIndex{}", i),
                                                   {0, -32.0f - 60.0f * static_cast<float>(i)}));
        }
        return Engine::Handle<Engine::GameObject>(&wrapper);
    };
    // One row fewer than there are character stats, because stat 0 gets none; the other two groups
    // start at 0 and use their full counts.
    characterStatWrapper = rows("CharacterStats", {0.27f, 0.45f}, KelvaranSpecManager::kCharacterStatCount - 1, characterStatIndices);
    playerOnlyWrapper = rows("PlayerOnlyStats", {0.27f, 0.0f}, KelvaranSpecManager::kPlayerOnlyBuffCount, playerOnlyIndices);
    synergyWrapper = rows("SynergyAttributes", {0.75f, 0.45f}, KelvaranSpecManager::kSynergyAttributeCount, synergyIndices);
    // The row's position is also the attribute's number, so these names match those
    // SynergyIcon::GetSynergyIconName builds.
    for (size_t j = 0; j < synergyIndices.size(); ++j) synergyIndices[j]->SetImage("SynergyIcons_" + std::to_string(j));
}

void SpecDetailPopup::OpenPopup() {
    KelvaranPopup::OpenPopup();
    UpdateAllSpecs();
}

void SpecDetailPopup::UpdateAllSpecs() {
    const KelvaranSpecManager& spec = KelvaranSpecManager::Instance();
    if (Engine::Text* text = battlePowerText.Get()) text->text = spec.battlePower.ToStringCompressed();
    if (Engine::Text* text = maxHealthText.Get()) text->text = spec.maxHealth().ToStringCompressed();
    for (size_t i = 0; i < characterStatIndices.size(); ++i) {
        SpecDetailIndex& row = *characterStatIndices[i];
        const auto stat = static_cast<int32_t>(i) + 1;
        // The multiplier gets no visible row because it is already folded into the move speed
        // below. Its row still exists, which keeps position and stat number in step for the rows
        // after it.
        row.gameObject().SetActive(static_cast<int32_t>(i) != kMoveSpeedMultiplierRow);
        // Move speed is shown as the effective product, so 5 with a multiplier of 1.2 reads as 6;
        // other rows take the hub's value at the stat number, not at the row position.
        const double value = static_cast<int32_t>(i) == kMoveSpeedRow ? spec.moveSpeed() * spec.moveSpeedMultiplier()
                                                                      : spec.playerCharacterStats[static_cast<size_t>(stat)];
        row.SetIndex(KelvaranSpecManager::GetOptionNameText(BuffType::CharacterStat, stat),
                     KelvaranSpecManager::GetOptionValueText(BuffType::CharacterStat, stat, value, true, false, SpecBuffCalcType::Add));
    }
    for (size_t j = 0; j < playerOnlyIndices.size(); ++j) {
        const auto stat = static_cast<int32_t>(j);
        playerOnlyIndices[j]->SetIndex(KelvaranSpecManager::GetOptionNameText(BuffType::PlayerOnlyBuff, stat),
                                       KelvaranSpecManager::GetOptionValueText(BuffType::PlayerOnlyBuff, stat, spec.playerOnlyBuffStats[j],
                                                                               true, false, SpecBuffCalcType::Add));
    }
    for (size_t j = 0; j < synergyIndices.size(); ++j) {
        const auto attribute = static_cast<int32_t>(j);
        synergyIndices[j]->SetIndex(KelvaranSpecManager::GetOptionNameText(BuffType::SynergyAttribute, attribute),
                                    KelvaranSpecManager::GetOptionValueText(BuffType::SynergyAttribute, attribute,
                                                                            spec.synergyAttributeStats[j], true, false,
                                                                            SpecBuffCalcType::Add));
    }
}

}  // namespace Kelvaran::Core
