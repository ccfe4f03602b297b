/*
 * Makes one tappable row of the section list and keeps its look in step with the claim state.
 * Build creates the row's parts once and wires the tap; SetIndex then binds the row to a category
 * and a section, and the done mark and the tap both work from that stored pair. Focus, badge and
 * animation are set from outside through their own methods. Claim progress is read from the
 * manager, and a tap hands the stored pair back to it.
 */
#include "game/live/ProgressPassSectionIndex.h"

#include <fmt/format.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/UIFactory.h"
#include "game/live/ProgressPassManager.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/KelvaranAudioManager.h"

namespace Kelvaran::Core {

namespace {
constexpr int32_t kSectionTapSound = 20;
}  // namespace

ProgressPassSectionIndex& ProgressPassSectionIndex::Build(Engine::Transform& parent, int32_t position,
                                                          ProgressPassManager& manager) {
    using Engine::UIFactory;
    // Rows are 110 tall and step by 120, so position 0 sits at -60 and position 2 at -300, with 10
    // between neighbours.
    Engine::GameObject& object = UIFactory::Box(parent, fmt::format("ProgressPassSectionIndex{}", position), {0.5f, 1.0f},
                                                {280, 110}, {0.0f, -60.0f - 120.0f * static_cast<float>(position)});
    ProgressPassSectionIndex& row = object.AddComponent<ProgressPassSectionIndex>();
    row.manager = &manager;
    row.bodyImage = &UIFactory::AddImage(object, "SectionBody", COLOR_PRESET::KELVARAN_COLOR_BLACK[1]);
    object.AddComponent<Engine::Button>().onClick.AddListener([&row] { row.OnClickSectionIndex(); });
    Engine::GameObject& header = UIFactory::Box(object.transform(), "Header", {0.5f, 0.8f}, {280, 40});
    row.headerImage = &UIFactory::AddImage(header, "SectionHeader", COLOR_PRESET::KELVARAN_COLOR_BLACK[2], false);
    row.sectionText = &UIFactory::AddText(header, "", 24);
    row.sectionRangeText = &UIFactory::AddText(UIFactory::Box(object.transform(), "Range", {0.5f, 0.3f}, {260, 40}), "", 22);
    Engine::GameObject& all = UIFactory::Stretched(object.transform(), "RewardedAll");
    UIFactory::AddImage(all, "CheckMark", Engine::Color{1, 1, 1, 1}, false);
    all.SetActive(false);
    row.rewardedAllObj = &all;
    row.notiObj = &KelvaranNotification::Build(object.transform(), "Notification");
    Engine::TweenAnimation& anim = object.AddComponent<Engine::TweenAnimation>();
    anim.SetTween(Engine::Tweens::Scale(object.transform(), 1.0f, 0.2f));
    row.anim = &anim;
    return row;
}

// Until this has run, the row stands for category 0, section 0, so a tap or a mark update before
// it would use that pair.
void ProgressPassSectionIndex::SetIndex(int32_t category, int32_t sectionNumber) {
    activatedCategory = category;
    activatedSectionNum = sectionNumber;
    const auto [first, last] = ProgressPassManager::GetSection(category, sectionNumber);
    // Section numbers count from 0 in code and from 1 on screen: section 0 reads as 1.
    if (Engine::Text* text = sectionText.Get())
        text->text = KelvaranTools::GetLocalizedString("General", "SECTION_NUM", sectionNumber + 1);
    if (Engine::Text* text = sectionRangeText.Get())
        text->text = KelvaranTools::GetLocalizedString("General", category == 0 ? "DAY_N_TO_N" : "N_TO_N", first, last);
    UpdateRewardedAll();
}

// The unfocused colours match those set in Build, so a fresh row and one that has lost the focus
// look the same.
void ProgressPassSectionIndex::SetFocused(bool focused) {
    if (Engine::Image* header = headerImage.Get())
        header->color = focused ? COLOR_PRESET::KELVARAN_COLOR_CYAN[1] : COLOR_PRESET::KELVARAN_COLOR_BLACK[2];
    if (Engine::Image* body = bodyImage.Get())
        body->color = focused ? COLOR_PRESET::KELVARAN_COLOR_CYAN[0] : COLOR_PRESET::KELVARAN_COLOR_BLACK[1];
}

void ProgressPassSectionIndex::SetNoti(bool shown) {
    if (KelvaranNotification* badge = notiObj.Get()) {
        if (shown)
            badge->Show(NotificationType::Normal);
        else
            badge->Hide();
    }
}

void ProgressPassSectionIndex::UpdateRewardedAll() {
    if (!manager) return;
    // Claim progress is compared as a goal index counting from 0: with 10 goals, both the free and
    // the pass value must equal 9.
    const int32_t last = ProgressPassManager::GetGoalCount(activatedCategory) - 1;
    const bool all = manager->GetFreeRewarded(activatedCategory, activatedSectionNum) == last &&
                     manager->GetPassRewarded(activatedCategory, activatedSectionNum) == last;
    if (Engine::GameObject* mark = rewardedAllObj.Get()) mark->SetActive(all);
}

void ProgressPassSectionIndex::PlayAnim() {
    if (Engine::TweenAnimation* tween = anim.Get()) tween->Restart();
}

void ProgressPassSectionIndex::OnClickSectionIndex() {
    if (!manager) return;
    manager->ShowRewardList(activatedCategory, activatedSectionNum, true);
    // The sound is an extra: without an audio manager the tap still opens the section.
    if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().PlayUiSound(kSectionTapSound);
}

}  // namespace Kelvaran::Core
