#pragma once

#include <gmpxx.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GrowthSpec.h"
#include "game/tools/BigDecimal.h"
#include "game/tools/DataEvent.h"
#include "game/tools/MonetaryDataEvent.h"
#include "game/tools/WFEventListener.h"
#include "game/ui/CustomButton.h"
#include "game/ui/UpgradeFrameEffect.h"

namespace Kelvaran::Core {

class GrowthPopup;

// One row of the growth tab: prices the next level of its stat, buys one level per press (repeated
// while held), buys as many levels as the gold allows, and shows the stat's value. A held purchase
// spends gold level by level and commits the levels on release, or when the app pauses or loses focus,
// so no gold is ever spent without its level being saved.
class GrowthEntry : public Engine::Component,
                    public Wrenfold::Tools::WFEventListener<DataEvent>,
                    public Wrenfold::Tools::WFEventListener<MonetaryDataEvent> {
public:
    static constexpr float kWidth = 940.0f;

    GrowthSpec growthSpec;
    int32_t growthIdx = 0;
    int32_t continueBaseLevel = 0;
    bool isAutoUpgrade = false;
    GrowthPopup* popup = nullptr;

    // What the row shows.
    std::string nameText;
    std::string levelText;
    std::string statValueText;
    std::string maxLevelText;
    std::string priceText;
    bool buyButtonsShown = false;
    bool buyInteractable = false;
    bool buyMaxInteractable = false;
    bool maxLevelObj = false;
    bool contentsObj = true;
    bool lockedObj = false;
    std::string lockedText;
    bool autoUpgradeWrapper = false;
    bool includedMarker = false;
    bool excludedMarker = true;
    bool togglePulsing = false;

    // The frame flash of a bought level.
    Engine::Handle<UpgradeFrameEffect> frameEffect;
    // The row's widgets (absent when the row is built without them).
    Engine::Handle<Engine::Image> iconFrameImage, iconImage;
    Engine::Handle<Engine::Text> nameLabel, levelLabel, statValueLabel, maxLevelLabel, priceLabel, lockedLabel;
    Engine::Handle<CustomButton> buyButton;
    Engine::Handle<Engine::Button> buyMaxButton;
    Engine::Handle<Engine::GameObject> contentsObject, maxLevelObject, lockedObject, autoUpgradeWrapperObject,
        includedObject, excludedObject;
    // The icon and texts, which move into the toggle's place while auto growth is off (its toggle hidden).
    std::array<Engine::Handle<Engine::GameObject>, 2> leadingObjects;

    // A row with its widgets under the growth list.
    static GrowthEntry& Build(Engine::Transform& parent, int32_t position);

    void OnCreate() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnWFEvent(const DataEvent& dataEvent) override;
    void OnWFEvent(const MonetaryDataEvent& monetaryDataEvent) override;

    virtual void ShowAutoUpgradeWrapper(bool value);
    virtual void EnableAutoUpgrade(bool value, bool isTrigger);
    virtual void OnClickAutoUpgradeIncludedButton();
    virtual void OnClickAutoUpgradeExcludedButton();
    virtual bool IsEnabled() const;
    virtual bool IsUpgradable() const;
    virtual bool IsUpgradable(const mpz_class& currentGold) const;
    // The price of this stat's next level; none when it cannot be priced.
    virtual std::optional<mpz_class> GetCurrentPrice() const;
    virtual void SetGrowthEntry(int32_t idx);
    virtual void OnClickTotalGrowthButton();
    virtual void OnClickGrowthButton();
    virtual void ResetBeforeBP();
    virtual void OnPointerUpGrowthButton();
    virtual void UpdateLockedStatus();
    virtual void SetGrowthEntryUI();

    int32_t currentLevel() const;
    // Levels bought by a press that are not yet committed.
    bool hasPendingPurchase() const { return _beforeBP.has_value(); }

    // n = baseLevel + level: up to 20, n x priceMultiplier x 100 truncated; above, trunc(priceMultiplier)
    // x 20 x gold by level n. None when the gold-by-level curve is not linked.
    static std::optional<mpz_class> GetCurrentPrice(int32_t baseLevel, double priceMultiplier, int32_t level);

private:
    void UpdateButtons(const mpz_class& gold);
    // Writes the row's state into its widgets.
    void Present();
    void ShowGapsAndHealth(const BigDecimal& beforeBP, const BigDecimal& beforeHP, std::optional<double> healthRatio);

    std::string _growthId;
    std::optional<BigDecimal> _beforeBP;
    std::optional<BigDecimal> _beforeHP;
};

}  // namespace Kelvaran::Core
