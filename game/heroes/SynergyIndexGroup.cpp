/*
 * Lays out a fixed row of synergy widgets once and refills it from a sorted list on each call.
 * Widgets are reused, never created or destroyed, when the list changes.
 */
#include "game/heroes/SynergyIndexGroup.h"

#include <fmt/format.h>

#include "engine/ui/UIFactory.h"
#include "game/heroes/KelvaranSynergyManager.h"

namespace Kelvaran::Core {

SynergyIndexGroup& SynergyIndexGroup::Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor) {
    using Engine::UIFactory;
    Engine::GameObject& root = UIFactory::Box(parent, name, anchor, {600, 100});
    SynergyIndexGroup& group = root.AddComponent<SynergyIndexGroup>();
    // The centres run from 0.08 in steps of 0.16 up to 0.72, which leaves 0.92 free for the extra
    // text.
    for (int32_t k = 0; k < kWidgets; ++k)
        group._synergyIndices[static_cast<size_t>(k)] =
            &SynergyIndex::Build(root.transform(), fmt::format("SynergyIndex{}", k), {0.08f + 0.16f * static_cast<float>(k), 0.5f}, {80, 100});
    Engine::GameObject& extra = UIFactory::Box(root.transform(), "SynergyExtraText", {0.92f, 0.5f}, {90, 60});
    group.synergyExtraText = &UIFactory::AddText(extra, "", 30);
    extra.SetActive(false);
    return group;
}

void SynergyIndexGroup::ShowSynergies(const std::vector<std::pair<int32_t, int32_t>>& pairs) {
    const auto n = static_cast<int32_t>(pairs.size());
    // On overflow one widget is given up for the text: seven pairs show four widgets and "+3",
    // while exactly five show all five and no text.
    const int32_t used = n > kWidgets ? kWidgets - 1 : n;
    if (Engine::Text* extra = synergyExtraText.Get()) {
        extra->gameObject().SetActive(n > kWidgets);
        if (n > kWidgets) extra->text = "+" + std::to_string(n - (kWidgets - 1));
    }
    // Hides every widget first, so none left from a longer list stays visible.
    for (const auto& widget : _synergyIndices)
        if (SynergyIndex* w = widget.Get()) w->gameObject().SetActive(false);
    for (int32_t k = 0; k < used; ++k) {
        SynergyIndex* widget = _synergyIndices[static_cast<size_t>(k)].Get();
        if (!widget) continue;
        // Reads the ascending list from its end, highest count first. Because the attribute is
        // stored negated, equal counts come out with the lower attribute number first: (3, -5) is
        // shown before (3, -12).
        const auto& [count, negated] = pairs[static_cast<size_t>(n - 1 - k)];
        widget->gameObject().SetActive(true);
        KelvaranSynergyManager::FillSynergyIndex(*widget, static_cast<SynergyAttribute>(-negated), count);
    }
}

}  // namespace Kelvaran::Core
