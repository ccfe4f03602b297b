/*
 * Builds the language list and carries a choice from click to confirmed change. A click only moves
 * the selection; confirming calls the two links, first to switch the language and then to reload
 * the localisation chart. The reload's callback lowers the loading overlay and schedules the
 * toast. The entries, the selection and the confirm step meet in changeLanguageCurrentIdx, and
 * callbacks that may run late reach their objects through handles.
 */
#include "game/data/ChangeLanguagePopup.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/common/GameConfiguration.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/UIManager.h"
#include "game/ui/PopupCloseButton.h"

namespace Kelvaran::Core {

ChangeLanguagePopup& ChangeLanguagePopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "ChangeLanguagePopup");
    ChangeLanguagePopup& popup = host.AddComponent<ChangeLanguagePopup>();
    Engine::Transform& panel = popup.BuildFrame({900, 1300});

    Engine::GameObject& title = UIFactory::Box(panel, "TitleText", {0.5f, 0.93f}, {800, 90});
    popup.labels.Add(UIFactory::AddText(title, "", 46), "CHANGE_LANGUAGE");
    Engine::GameObject& wrapper = UIFactory::Box(panel, "ChangeLanguageButtonsWrapper", {0.5f, 0.52f}, {760, 960});
    popup.changeLanguageButtonsWrapper = &wrapper;
    // One entry per language, in LanguageType order; the label is the language's own name.
    const int32_t count = Wrenfold::Tools::EnumCount<LanguageType>();
    for (int32_t i = 0; i < count; ++i) {
        const std::string name(Wrenfold::Tools::EnumName(static_cast<LanguageType>(i)));
        // Centres each entry in its equal share of the wrapper's height, from the top down: with
        // four entries the values are 0.875, 0.625, 0.375 and 0.125.
        const float y = 1.0f - (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        // The click handler is left empty here because the entry component it needs is added to
        // the finished button afterwards.
        Engine::Button& button = popup.labels.AddButtonLabel(
            UIFactory::MakeButton(wrapper.transform(), "LanguageButton_" + name, {0.5f, y}, {720, 100}, {}, "", {}),
            "LANGUAGE_" + name);
        KelvaranLanguageButton& entry = button.gameObject().AddComponent<KelvaranLanguageButton>();
        Engine::GameObject& mark = UIFactory::Box(button.transform(), "FocusedObj", {0.08f, 0.5f}, {60, 60});
        UIFactory::AddImage(mark, "Icon_Check", Engine::Color{1, 1, 1, 1}, false);
        mark.SetActive(false);
        entry.focusedObj = &mark;
        // The listener holds a handle rather than a pointer, so a click after the entry is gone
        // does nothing.
        Engine::Handle<KelvaranLanguageButton> handle(&entry);
        button.onClick.AddListener([handle] {
            if (KelvaranLanguageButton* e = handle.Get()) e->OnClickButton();
        });
    }
    popup.labels.AddButtonLabel(UIFactory::MakeButton(panel, "ConfirmButton", {0.5f, 0.06f}, {400, 110}, {}, "",
                                                      [&popup] { popup.OnClickChangeLanguageConfirmButton(); }),
                                "CONFIRM");
    PopupCloseButton::Build(panel, {0.92f, 0.95f}, {90, 90}, {}, [&popup] { popup.ClosePopup(); });
    // Has to run after the loop above, since it finds the entries by searching under the wrapper.
    popup.CollectLanguageButtons();
    return popup;
}

// Starts from an empty list, so it can be run again without doubling entries. The language comes
// from the position alone, so the children must stay in LanguageType order.
void ChangeLanguagePopup::CollectLanguageButtons() {
    kelvaranLanguageButtons.clear();
    Engine::GameObject* wrapper = changeLanguageButtonsWrapper.Get();
    if (!wrapper) return;
    Engine::Handle<ChangeLanguagePopup> self(this);
    for (KelvaranLanguageButton* entry : wrapper->GetComponentsInChildren<KelvaranLanguageButton>(true)) {
        const auto position = static_cast<int32_t>(kelvaranLanguageButtons.size());
        auto language = Wrenfold::Tools::EnumFromInt<LanguageType>(position);
        if (!language) {
            KelvaranTools::LogError(fmt::format("Language list: entry {} has no language; ignored", position));
            // The skipped entry is not added, so the position stays the same and the entries after
            // it are ignored too.
            continue;
        }
        entry->SetLanguage(*language);
        entry->languagePopup = self;
        kelvaranLanguageButtons.emplace_back(entry);
    }
}

void ChangeLanguagePopup::OpenPopup(bool playSound, bool playAnim) {
    // Resets the selection to the language in use, which drops a choice left unconfirmed at an
    // earlier opening.
    SelectLanguage(GameConfiguration::language);
    KelvaranPopup::OpenPopup(playSound, playAnim);
}

void ChangeLanguagePopup::SelectLanguage(LanguageType idx) {
    changeLanguageCurrentIdx = idx;
    for (auto& handle : kelvaranLanguageButtons) {
        if (KelvaranLanguageButton* entry = handle.Get()) entry->SetSelected(entry->languageIdx == idx);
    }
}

// Confirming the language already in use just closes the popup, with no reload and no toast.
void ChangeLanguagePopup::OnClickChangeLanguageConfirmButton() {
    if (changeLanguageCurrentIdx == GameConfiguration::language) {
        ClosePopup();
        return;
    }
    if (links.changeLanguage) {
        // Comes before the reload because the chart rules pick their text column by the current
        // language.
        links.changeLanguage(changeLanguageCurrentIdx);
    } else {
        KelvaranTools::LogError("Language change: no game manager to change the language");
    }
    ClosePopupWithNoSound();
    // Within this popup only the done callback lowers the overlay again, so the chart loader must
    // call it on failure as well.
    UIManager::Instance().IsLoading(true, UIManager::DEFAULT_LOADING_ALPHA);
    Engine::Handle<ChangeLanguagePopup> self(this);
    // The overlay is lowered whether or not the popup still exists; only the toast depends on it.
    // The handle is checked again after the delay, as the popup may go away in between.
    auto done = [self] {
        UIManager::Instance().IsLoading(false, UIManager::DEFAULT_LOADING_ALPHA);
        if (ChangeLanguagePopup* popup = self.Get())
            popup->Invoke("InvokeShowLanguageChangeCompleteToast", COMPLETE_TOAST_DELAY, [self] {
                if (ChangeLanguagePopup* p = self.Get()) p->InvokeShowLanguageChangeCompleteToast();
            });
    };
    if (links.reloadLocalizationChart) {
        links.reloadLocalizationChart(done);
    } else {
        KelvaranTools::LogError("Language change: no chart loader; the localisation chart is not reloaded");
        // Called directly so that the overlay raised above does not stay up when there is no
        // loader.
        done();
    }
}

void ChangeLanguagePopup::InvokeShowLanguageChangeCompleteToast() {
    UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", "CHANGE_COMPLETE"), ToastType::INFO);
}

}  // namespace Kelvaran::Core
