#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/common/ItemType.h"
#include "game/common/MonetaryType.h"
#include "game/tools/WFSingleton.h"
#include "game/ui/CheatButton.h"
#include "game/ui/CheatType.h"
#include "game/ui/IStackableUI.h"

namespace Kelvaran::Core {

// The developer cheat panel, inert in the shipped game: it hides itself and every cheat button when
// the scene starts, its monetary buttons are disabled, nothing in the game opens it, and every
// operation that would change the player's data does nothing. It only opens and closes.
class CheatManager : public Wrenfold::Tools::WFSingleton<CheatManager>, public IStackableUI {
public:
    static constexpr int TOGGLE_SOUND = 2;
    static constexpr int OPEN_SOUND = 17;
    static constexpr int CLOSE_SOUND = 18;

    Engine::Handle<Engine::GameObject> cheatWrapperObj;
    Engine::Handle<Engine::GameObject> buttonsWrapperObj;
    Engine::Handle<Engine::GameObject> cheatPopupObj;
    Engine::Handle<Engine::InputField> cheatPopupInputField;
    std::vector<Engine::Handle<Engine::Button>> monetaryButtons;
    // PowerSaveManager.uiCamera, the root of the UI the cheat buttons are found under; empty or none:
    // the whole scene is searched.
    std::function<Engine::GameObject*()> uiRoot;

    template <class F>
    void VisitLinks(F&& f) const {
        f("uiRoot", uiRoot);
    }

    // The panel under `parent`, with its UI root link (read by the creation step, which may run here).
    static CheatManager& Build(Engine::Transform& parent, std::function<Engine::GameObject*()> uiRoot);

    void OnCreate() override;
    void PushToUIStack() override;
    // Closes the cheat popup when it is shown; otherwise nothing.
    void OnPopUIStack() override;

    void ToggleCheatMode();
    void OpenCheatPopup();
    void CloseCheatPopup();
    void OnClickHonorMedalCheatButton();
    void OnClickDarkCubeCheatButton();

    // The cheats. Every one is empty on purpose: no client-side path may change the player's data.
    void ResetAllSummonCount() {}
    void OnClickResetIsRatedUserStatus() {}
    void OnClickCustomCheatButton() {}
    void OnClickChangeGuideTutorialIndexButton() {}
    void CheatSummonCount() {}
    void OnClickPlayConditionalProduct() {}
    void OnClickChangeDungeonLevelButton() {}
    void OnClickChangeGuideQuestIndexButton() {}
    void OnClickCheatRuneCountButton() {}
    void OnClickCheatSoulWeaponSummonCountButton() {}
    void OnClickCheatGemButton() {}
    void OnClickChangeAdCountButton() {}
    void OnClickDungeonResetButton() {}
    void OnClickChangeBestStageButton() {}
    void OnClickMonetaryButton(MonetaryType /*monetaryType*/) {}
    void OnClickRefillHonorBoxesButton() {}
    void CheatItem(ItemType /*itemType*/) {}
    void OpenPropertyCheatPopup() {}
    void OpenPropertyLevelCheatPopup() {}
    void OnClickCheatConfirmButton() {}

    bool isOpened() const { return _isOpened; }
    const std::vector<Engine::Handle<CheatButton>>& cheatButtons() const { return _cheatButtons; }

private:
    std::vector<Engine::Handle<CheatButton>> _cheatButtons;
    bool _isOpened = false;
    CheatType _cheatType = CheatType::Monetary;
    int32_t _cheatCategoryType = 0;
    int32_t _entryIdx = 0;
};

}  // namespace Kelvaran::Core
