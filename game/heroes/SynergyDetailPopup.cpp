/*
 * Builds the synergy detail window and refills it for one attribute at a time. SetPopup reads the
 * current count and the step list from KelvaranSynergyManager, turns each step into a row with a
 * colour, a "threshold/max" label, a modifier text and a status, then fills the max-synergy icon
 * and text. Class max texts take numbers written here, while element texts take theirs from the
 * skill table. Widgets are reached through handles that are tested before use, so a missing widget
 * only leaves its part out. The contents are a snapshot: a changed count shows after the next
 * SetPopup.
 */
#include "game/heroes/SynergyDetailPopup.h"

#include <fmt/format.h>

#include "engine/ui/UIFactory.h"
#include "game/data/KelvaranSkill.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/heroes/KelvaranSynergyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/EnumNames.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/NumberFormat.h"
#include "game/ui/PopupCloseButton.h"

namespace Kelvaran::Core {

namespace {

constexpr int32_t kLastElement = 10;

// Elements hold the values 1 to 10; 0 and everything above 10 count as not an element.
bool IsElement(SynergyAttribute attribute) {
    const int32_t value = Wrenfold::Tools::ToInt(attribute);
    return value >= 1 && value <= kLastElement;
}

std::string Text(std::string_view key) { return KelvaranTools::GetLocalizedString("General", key); }

// Takes percentage points, not a fraction: 20 stands for twenty percent, so fractions must be
// multiplied by 100 first.
std::string PercentText(double percent) {
    return KelvaranTools::GetLocalizedString("General", "PERCENT_N", NumberFormat::Grouped(percent));
}

// The palette entry of a step: one further for elements, so an element and a class at the same
// step are told apart.
Engine::Color StepColor(int32_t step, SynergyAttribute attribute) {
    const auto& palette = COLOR_PRESET::KELVARAN_COLOR_TIER_DARK;
    // Step 0 of a class takes entry 2 and step 0 of an element entry 3. The clamp makes steps past
    // the end of the palette share its last colour; it needs a palette with at least one entry.
    const int32_t entry = std::clamp(step + 2 + (IsElement(attribute) ? 1 : 0), 0, static_cast<int32_t>(palette.size()) - 1);
    return palette[static_cast<size_t>(entry)];
}

// Fills an element's max text from its max skill: cooldown, buff duration and buff value, in that
// order. Only the first target buff is read.
std::string ElementMaxInfoText(SynergyAttribute element, const std::string& key) {
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    const int32_t skillIdx = KelvaranAssetManager::GetMaxElemSkillIdx(element);
    // The index is checked before the table is read; outside 0 to count - 1 the text stays empty
    // and the error is logged.
    if (skillIdx < 0 || skillIdx >= assets.GetKelvaranSkillsTotalCnt()) {
        KelvaranTools::LogError(fmt::format("Synergy detail: no max skill {} of element {} in the skill table", skillIdx,
                                            Wrenfold::Tools::ToInt(element)));
        return {};
    }
    const KelvaranSkill skill = assets.GetSkill(skillIdx);
    float duration = 0.0f;
    double value = 0.0;
    // A skill without a target buff still gives a text, with duration and value shown as 0.
    if (skill.targetBuffSpecs.empty()) {
        KelvaranTools::LogWarning(fmt::format("Synergy detail: the max skill of element {} has no target buff",
                                              Wrenfold::Tools::ToInt(element)));
    } else {
        duration = skill.targetBuffSpecs.front().buffDuration;
        value = skill.targetBuffSpecs.front().buffValue;
    }
    // buffValue is a fraction, so 0.3 is passed on as 30 percent.
    return KelvaranTools::GetLocalizedString("General", key, skill.skillCooldown, duration, PercentText(value * 100.0));
}

}  // namespace

// Creates the whole widget tree under the parent and stores handles to what SetPopup fills later;
// texts and sprites start empty. The click handlers capture the popup by reference, so they rely
// on it living as long as its buttons.
SynergyDetailPopup& SynergyDetailPopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "SynergyDetailPopup");
    SynergyDetailPopup& popup = host.AddComponent<SynergyDetailPopup>();
    Engine::Transform& panel = popup.BuildFrame({900, 1100});
    // A tap on the backdrop closes the popup just as the close button does.
    if (Engine::GameObject* dim = popup.dimmingObject()) {
        dim->AddComponent<Engine::Button>().onClick.AddListener([&popup] { popup.ClosePopup(); });
    }
    Engine::GameObject& icon = UIFactory::Box(panel, "MainSynergyIcon", {0.15f, 0.9f}, {130, 130});
    UIFactory::AddImage(icon, "", Engine::Color{1, 1, 1, 1}, false);
    popup.mainSynergyIcon = &icon.AddComponent<SynergyIcon>();
    Engine::GameObject& title = UIFactory::Box(panel, "SynergyTitleText", {0.6f, 0.93f}, {620, 70});
    popup.synergyTitleText = &UIFactory::AddText(title, "", 42, Engine::TextAlignment::Left);
    Engine::GameObject& comment = UIFactory::Box(panel, "SynergyCommentText", {0.6f, 0.86f}, {620, 70});
    popup.synergyCommentText = &UIFactory::AddText(comment, "", 30, Engine::TextAlignment::Left);

    Engine::GameObject& steps = UIFactory::Box(panel, "SynergyStepIndices", {0.5f, 0.55f}, {840, 480});
    for (int32_t row = 0; row < kStepRowCount; ++row) {
        // Centres each row in an equal share of the box, from the top down: with four rows y is
        // 0.875, 0.625, 0.375 and 0.125. Row 0 is therefore the topmost, which SetPopup relies on
        // when it hides rows from the front.
        const float y = 1.0f - (static_cast<float>(row) + 0.5f) / static_cast<float>(kStepRowCount);
        popup.synergyStepIndices.emplace_back(
            &SynergyStepIndex::Build(steps.transform(), fmt::format("SynergyStepIndex{}", row), {0.5f, y}, {820, 110}));
    }
    Engine::GameObject& maxIcon = UIFactory::Box(panel, "MaxSynergyIcon", {0.15f, 0.15f}, {130, 130});
    popup.maxSynergyIcon = &UIFactory::AddImage(maxIcon, "", Engine::Color{1, 1, 1, 1}, false);
    Engine::GameObject& maxInfo = UIFactory::Box(panel, "MaxSynergyInfoText", {0.6f, 0.15f}, {620, 200});
    popup.maxSynergyInfoText = &UIFactory::AddText(maxInfo, "", 30, Engine::TextAlignment::Left);
    PopupCloseButton::Build(panel, {1.0f, 1.0f}, {90, 90}, {-20, -20}, [&popup] { popup.ClosePopup(); });
    return popup;
}

SynergyStepStatus SynergyDetailPopup::GetStepStatus(int32_t count, int32_t activateCnt) {
    // With thresholds 2 and 4, a count of 2 gives CurrentActivated and NotYet, a count of 3 gives
    // Activated and NotYet, so between two thresholds no step is highlighted.
    if (count == activateCnt) return SynergyStepStatus::CurrentActivated;
    return count < activateCnt ? SynergyStepStatus::NotYet : SynergyStepStatus::Activated;
}

std::string SynergyDetailPopup::GetStepInfoText(const SynergyStep& step) {
    std::string text;
    for (const SpecBuff& buff : step.specBuffs) {
        // The separator goes in only once there is text, so a step without modifiers gives an
        // empty string.
        if (!text.empty()) text += ", ";
        text += KelvaranSpecManager::GetSpecString(buff);
    }
    return text;
}

std::string SynergyDetailPopup::GetMaxSynergyIconName(SynergyAttribute synergyAttribute) {
    return "max_synergy_icon_" + std::string(Wrenfold::Tools::EnumName(synergyAttribute));
}

std::string SynergyDetailPopup::GetMaxSynergyInfoText(SynergyAttribute synergyAttribute) {
    if (!Wrenfold::Tools::IsDefined(synergyAttribute) || synergyAttribute == SynergyAttribute::All) return {};
    const std::string key = "MAX_SYNERGY_INFO_" + std::string(Wrenfold::Tools::EnumName(synergyAttribute));
    using KelvaranTools::GetLocalizedString;
    // The arguments fill the placeholders of the localized text by position, so their number and
    // order must agree with the entry of that key. These numbers are for display only; changing
    // one here does not change the effect.
    switch (synergyAttribute) {
        case SynergyAttribute::Assassin:
            return GetLocalizedString("General", key, PercentText(20), PercentText(100));
        case SynergyAttribute::Warrior:
            return GetLocalizedString("General", key, std::string("1"), PercentText(1), PercentText(20));
        case SynergyAttribute::Sage:
            return GetLocalizedString("General", key, PercentText(30));
        case SynergyAttribute::Sorcerer:
        case SynergyAttribute::Warlock:
        case SynergyAttribute::Witch:
            return GetLocalizedString("General", key, PercentText(20));
        case SynergyAttribute::Hunter:
            return GetLocalizedString("General", key, 2);
        case SynergyAttribute::Knight:
            return GetLocalizedString("General", key, 2.0);
        // Attributes without a case of their own take their numbers from the skill table.
        default:
            return ElementMaxInfoText(synergyAttribute, key);
    }
}

void SynergyDetailPopup::SetPopup(SynergyAttribute synergyAttribute, bool dimmingOn) {
    // Checked before anything is written, so an undefined value leaves the popup with its previous
    // contents.
    if (!Wrenfold::Tools::IsDefined(synergyAttribute)) {
        KelvaranTools::LogError(fmt::format("Synergy detail: {} is no attribute", Wrenfold::Tools::ToInt(synergyAttribute)));
        return;
    }
    attribute = synergyAttribute;
    if (Engine::GameObject* dim = dimmingObject()) dim->SetActive(dimmingOn);
    if (SynergyIcon* icon = mainSynergyIcon.Get()) icon->SetSynergyIcon(synergyAttribute);
    // The number is padded to three digits: attribute 7 looks up SYNERGY_NAME_007.
    const std::string name =
        Text(fmt::format("SYNERGY_NAME_{:03}", Wrenfold::Tools::ToInt(synergyAttribute)));
    if (Engine::Text* t = synergyTitleText.Get()) t->text = KelvaranTools::GetLocalizedString("General", "ATTRIBUTE_FULL", name);
    if (Engine::Text* t = synergyCommentText.Get()) {
        t->text = KelvaranTools::GetLocalizedString("General", "ATTRIBUTE_INFO_COMMENT", name);
    }

    const KelvaranSynergyManager& synergies = KelvaranSynergyManager::Instance();
    const int32_t count = synergies.GetAttributeCount(synergyAttribute);
    std::vector<SynergyStep> steps = synergies.GetSynergySteps(synergyAttribute);
    // The last step's threshold serves as the maximum in every label, which relies on the steps
    // being sorted by rising threshold. No steps gives 0, and then all rows are hidden.
    const int32_t max = steps.empty() ? 0 : steps.back().activateCnt;
    const auto rows = static_cast<int32_t>(synergyStepIndices.size());
    int32_t trimmed = 0;
    if (static_cast<int32_t>(steps.size()) > rows) {
        // The highest steps, the max synergy's among them, stay on screen.
        KelvaranTools::LogWarning(fmt::format("Synergy detail: {} steps for {} rows", steps.size(), rows));
        // Remembers how many low steps are dropped, because the colours below still go by a step's
        // place in the full list. Six steps on four rows give trimmed 2, and the first row shown
        // is coloured as step 2.
        trimmed = static_cast<int32_t>(steps.size()) - rows;
        steps.erase(steps.begin(), steps.begin() + trimmed);
    }
    // Fewer steps than rows leave the top rows unused: three steps on four rows give firstShown 1,
    // so row 0 is hidden and row 1 shows step 0.
    const int32_t firstShown = rows - static_cast<int32_t>(steps.size());
    for (int32_t row = 0; row < rows; ++row) {
        SynergyStepIndex* index = synergyStepIndices[static_cast<size_t>(row)].Get();
        if (!index) continue;
        // Set on every refill, since a row hidden for a short synergy may be needed by the next
        // one.
        index->gameObject().SetActive(row >= firstShown);
        if (row < firstShown) continue;
        const int32_t j = row - firstShown;
        const SynergyStep& step = steps[static_cast<size_t>(j)];
        index->SetSynergyInfoIndex(synergyAttribute, StepColor(j + trimmed, synergyAttribute),
                                   fmt::format("{}/{}", step.activateCnt, max), GetStepInfoText(step),
                                   GetStepStatus(count, step.activateCnt));
    }
    if (Engine::Image* image = maxSynergyIcon.Get()) image->spriteName = GetMaxSynergyIconName(synergyAttribute);
    if (Engine::Text* t = maxSynergyInfoText.Get()) t->text = GetMaxSynergyInfoText(synergyAttribute);
}

}  // namespace Kelvaran::Core
