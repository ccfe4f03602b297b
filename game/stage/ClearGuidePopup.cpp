/*
 * Builds and runs a popup of six guides, most with a Go button that leads to the matching screen.
 * Build creates the rows, their entrance tweens and the skip layer once; each OpenPopup then calls
 * SetGuides, which shows the rows the player's finished tutorials allow and staggers their
 * entrances. While they play, the skip layer covers the panel, and it goes away by a tap or by a
 * timed call. Row number, Guide value and the Go button's argument are the same index throughout.
 */
#include "game/stage/ClearGuidePopup.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/XPopupType.h"
#include "game/holdings/GrowthCategory.h"
#include "game/holdings/GrowthPopup.h"
#include "game/stage/DungeonSelectPopup.h"
#include "game/tools/GeneralEvent.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/XPopupButton.h"
#include "game/ui/PopupCloseButton.h"

namespace Kelvaran::Core {

namespace {

// One key for starting and cancelling the timed hide, so a tap or a reopening can call off the
// pending one.
constexpr const char* kDisableSkipInvoke = "DisableSkipObj";

// Read by row index, which Build also casts to Guide, so the order here and in the text keys must
// follow that enum.
constexpr std::array<const char*, ClearGuidePopup::kGuideCount> kGuideNames = {
    "GuideGold", "GuideDungeon", "GuideMission", "GuideDiamond", "GuideHero", "GuideRedDot"};
constexpr std::array<const char*, ClearGuidePopup::kGuideCount> kGuideTextKeys = {
    "CLEAR_GUIDE_GOLD", "CLEAR_GUIDE_DUNGEON", "CLEAR_GUIDE_MISSION",
    "CLEAR_GUIDE_DIAMOND", "CLEAR_GUIDE_HERO", "CLEAR_GUIDE_RED_DOT"};

std::shared_ptr<Engine::Tween> Entrance(Engine::Transform& target) {
    auto grow = Engine::Tweens::Scale(target, 1.0f, ClearGuidePopup::kEntranceSeconds);
    grow->From(Engine::Vector2{0.0f, 0.0f});
    grow->SetUpdate(true);
    return grow;
}

void OpenFooterPopup(XPopupType type) {
    // Going through the button means a screen without one cannot be opened from here; that case is
    // logged and nothing opens.
    if (XPopupButton* button = XPopupButton::Find(type)) {
        button->OpenPopup();
    } else {
        KelvaranTools::LogError("Clear guide: no footer button for the guide's screen");
    }
}

}  // namespace

// The number of finished tutorials from which a guide is shown; SetGuides compares with >=, so
// reaching the number exactly is enough. Gold's 0 means no gate.
int32_t ClearGuidePopup::GetGuideTutorialGate(Guide guide) {
    const auto& opens = CORE_CONFIG::XPOPUP_OPEN_TUTORIAL;
    switch (guide) {
        case Guide::Gold:
            return 0;
        case Guide::Dungeon:
        case Guide::RedDot:
            return CORE_CONFIG::DUNGEON_BUTTON_AVAILABLE_TUTORIAL;
        case Guide::Mission:
            return opens[static_cast<size_t>(XPopupType::Mission)];
        case Guide::Diamond:
        case Guide::Hero:  // the shop's step: heroes are won from its summons
            return opens[static_cast<size_t>(XPopupType::Shop)];
    }
    return 0;
}

// The listeners made here hold a plain reference to the popup, so their buttons must not outlive
// it.
ClearGuidePopup& ClearGuidePopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "ClearGuidePopup");
    ClearGuidePopup& popup = host.AddComponent<ClearGuidePopup>();
    constexpr Engine::Vector2 kPanelSize{900, 1380};
    Engine::Transform& panel = popup.BuildFrame(kPanelSize);
    Engine::GameObject& title = UIFactory::Box(panel, "TitleText", {0.5f, 0.95f}, {800, 90});
    popup.labels.Add(UIFactory::AddText(title, "", 46), "CLEAR_GUIDE_TITLE");

    // Below the title: the six guides fit without scrolling, the last this far above the panel's foot.
    constexpr Engine::Vector2 kListSize{860, 1160}, kGuideSize{840, 180};
    // The anchor is a share of the free height: 40 / (1380 - 1160) is about 0.18, which puts the
    // list's foot at 40. Six guides of 180 take 1080 of the 1160, leaving 80 for the gaps.
    constexpr float kListFoot = 40.0f;
    Engine::GameObject& list = Engine::ScrollList::Build(panel, "GuideList", {0.5f, kListFoot / (kPanelSize.y - kListSize.y)}, kListSize, 12.0f,
                                                         Engine::ScrollList::Centred(kListSize.x, kGuideSize.x));
    popup.scrollRect = Engine::ScrollList::ViewOf(list);
    for (int32_t i = 0; i < kGuideCount; ++i) {
        Engine::GameObject& guide = UIFactory::Box(list.transform(), kGuideNames[static_cast<size_t>(i)], {0.5f, 0.5f}, kGuideSize);
        UIFactory::AddImage(guide, "EventIndexBackground", Engine::Color{1, 1, 1, 1}, false);
        // The guide's picture at the left, its words between it and the Go button, each in its own place.
        Engine::GameObject& picture = UIFactory::Box(guide.transform(), "Picture", {0.0f, 0.5f}, {150, 150}, {20, 0});
        UIFactory::AddImage(picture, "clear_guide_" + std::to_string(i), Engine::Color{1, 1, 1, 1}, false);
        // Across the 840 wide row the picture takes 20 to 170, the text 190 to 600 and the button
        // 620 to 820.
        Engine::GameObject& text = UIFactory::Box(guide.transform(), "Text", {0.0f, 0.5f}, {410, 160}, {190, 0});
        popup.labels.Add(UIFactory::AddText(text, "", 34), kGuideTextKeys[static_cast<size_t>(i)]).autoSizing = true;
        // The red dot guide has no screen to go to, which is why OnClickGoButton has no case for
        // it.
        if (static_cast<Guide>(i) != Guide::RedDot) {
            popup.labels.AddButtonLabel(UIFactory::MakeButton(guide.transform(), "GoButton", {1.0f, 0.5f}, {200, 100},
                                                              {-20, 0}, "", [&popup, i] { popup.OnClickGoButton(i); }),
                                        "GO");
        }
        auto& anim = guide.AddComponent<Engine::TweenAnimation>();
        // The tween is attached once and replayed at each opening; its delay is set then, as it
        // depends on which rows are shown.
        anim.SetTween(Entrance(guide.transform()));
        popup.guideObjs[static_cast<size_t>(i)] = &guide;
        popup.guideAnims[static_cast<size_t>(i)] = &anim;
    }

    Engine::Button& close = PopupCloseButton::Build(panel, {1.0f, 1.0f}, {90, 90}, {-20, -20}, [&popup] { popup.ClosePopup(); });
    auto& closeAnim = close.gameObject().AddComponent<Engine::TweenAnimation>();
    closeAnim.SetTween(Entrance(close.gameObject().transform()));
    popup.closeButtonAnim = &closeAnim;

    // Above everything in the panel: a tap anywhere skips the entrances.
    Engine::GameObject& skip = UIFactory::Stretched(panel, "SkipObj");
    UIFactory::AddImage(skip, "", Engine::Color{0, 0, 0, 0});
    skip.AddComponent<Engine::Button>().onClick.AddListener([&popup] { popup.OnClickSkipObj(); });
    // Off until SetGuides starts the entrances; left on, it would take the taps meant for the
    // buttons beneath.
    skip.SetActive(false);
    popup.skipObj = &skip;
    return popup;
}

void ClearGuidePopup::OpenPopup(bool playSound, bool playAnim) {
    // An absent service counts as no scenario playing.
    if (services_.isScenarioPlaying && services_.isScenarioPlaying()) return;
    KelvaranPopup::OpenPopup(playSound, playAnim);
    SetGuides();
}

void ClearGuidePopup::OnClickSkipObj() {
    if (Engine::GameObject* skip = skipObj.Get()) skip->SetActive(false);
    // The tap has done the timed hide's work, so the pending call is dropped.
    CancelInvoke(kDisableSkipInvoke);
    // Gold is left out because SetGuides starts it without a delay; the others may still be
    // waiting for their turn.
    for (Guide guide : {Guide::Dungeon, Guide::Diamond, Guide::Hero, Guide::Mission, Guide::RedDot}) {
        if (Engine::TweenAnimation* anim = guideAnims[static_cast<size_t>(guide)].Get()) anim->Complete();
    }
    if (Engine::TweenAnimation* anim = closeButtonAnim.Get()) anim->Complete();
}

void ClearGuidePopup::DisableSkipObj() {
    if (Engine::GameObject* skip = skipObj.Get()) skip->SetActive(false);
}

void ClearGuidePopup::OnClickGoButton(int32_t type) {
    ClosePopupWithNoSound();
    // Has to come before the new screen opens, or the event would close that one too.
    GeneralEvent::Trigger(GeneralEventType::CloseAllPopup);
    switch (type) {
        case 0:
            OpenFooterPopup(XPopupType::Growth);
            // The tab is picked after the popup has been asked to open; without a linked growth
            // popup the screen just opens.
            if (growthPopup) growthPopup->ActivateTab(static_cast<int32_t>(GrowthCategory::Growth), 1.0f);
            break;
        case 1:
            if (dungeonSelectPopup) dungeonSelectPopup->OpenPopup();
            break;
        case 2:
            OpenFooterPopup(XPopupType::Mission);
            break;
        case 3:
            OpenFooterPopup(XPopupType::Shop);
            if (services_.showShopSkillSummonTab) services_.showShopSkillSummonTab();
            break;
        case 4:
            OpenFooterPopup(XPopupType::Character);
            break;
        default:
            break;
    }
}

void ClearGuidePopup::PlayEntrance(Guide guide, float delay) {
    if (Engine::TweenAnimation* anim = guideAnims[static_cast<size_t>(guide)].Get()) {
        // The delay is set before the restart so that this replay uses it, not the one from the
        // last opening.
        if (Engine::Tween* tween = anim->tween()) tween->SetDelay(delay);
        anim->Restart();
        anim->Play();
    }
}

// With every guide shown, Dungeon to RedDot start after 1 to 5 delay steps, the skip layer goes at
// 6, and the close button follows kCloseButtonExtraDelay later.
void ClearGuidePopup::SetGuides() {
    // Without the service no tutorial counts as finished, so only guides with a gate of 0 or less
    // are shown.
    const int32_t finished = services_.basicTutorialCount ? services_.basicTutorialCount() : 0;
    auto setShown = [this](Guide guide, bool shown) {
        if (Engine::GameObject* obj = guideObjs[static_cast<size_t>(guide)].Get()) obj->SetActive(shown);
    };
    if (Engine::TweenAnimation* gold = guideAnims[static_cast<size_t>(Guide::Gold)].Get()) {
        gold->Restart();
        gold->Play();
    }
    // If Dungeon is hidden the next shown guide takes its first step, so hidden rows leave no
    // pause in the sequence.
    float delay = kDelayStep;
    const bool dungeonShown = finished >= GetGuideTutorialGate(Guide::Dungeon);
    setShown(Guide::Dungeon, dungeonShown);
    if (dungeonShown) {
        PlayEntrance(Guide::Dungeon, kDelayStep);
        delay = 2 * kDelayStep;
    }
    for (Guide guide : {Guide::Mission, Guide::Diamond, Guide::Hero, Guide::RedDot}) {
        const bool shown = finished >= GetGuideTutorialGate(guide);
        setShown(guide, shown);
        if (!shown) continue;
        PlayEntrance(guide, delay);
        delay += kDelayStep;
    }
    // Puts the list back to the same place at each opening, however far it was scrolled before.
    if (Engine::ScrollRect* list = scrollRect.Get()) list->setVerticalNormalizedPosition(1.0f);
    if (Engine::GameObject* skip = skipObj.Get()) skip->SetActive(true);
    // A hide still pending from an earlier opening would remove the skip layer too soon.
    CancelInvoke(kDisableSkipInvoke);
    Invoke(kDisableSkipInvoke, delay, [this] { DisableSkipObj(); });
    if (Engine::TweenAnimation* anim = closeButtonAnim.Get()) {
        if (Engine::Tween* tween = anim->tween()) tween->SetDelay(delay + kCloseButtonExtraDelay);
        anim->Restart();
        anim->Play();
    }
}

}  // namespace Kelvaran::Core
