/*
 * Builds the offer's selection screen and runs it: the caller hands over the choice values with
 * SetProductList, then calls InitializeUI and Show. A tap on a choice opens the prediction window,
 * which turns the choice value into a reward list, a price and a purchase button, and hands the
 * product to ConditionalProductManager. The purchase and later buttons call that manager, which
 * reads the selected index, choice value and reward list back from here. While the popup listens
 * for gem changes it keeps the displayed count current; closing the window ends that listening.
 */
#include "game/shop/CPSelectionPopup.h"

#include <fmt/format.h>

#include "engine/tween/Tweens.h"
#include "game/tools/EventRegister.h"
#include "engine/ui/UIFactory.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/shop/KelvaranGemManager.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/NumberFormat.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {
// Choice values that need no gem product; higher values are the parameter of one.
// GetProductList(0) gives {-1, 0, 1}: free, ad and gem product 1.
constexpr int32_t kFreeChoice = -1;
constexpr int32_t kAdChoice = 0;
// The free and the ad choice give fixed amounts set here, while a gem choice takes its rewards
// from the asset data.
const Reward kFreeReward(RewardType::Diamond, 500);
const Reward kAdReward(RewardType::Diamond, 1500);

void PlayUi(int sound) {
    if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().PlayUiSound(sound);
}
// Accepts null, so a part that is not linked is skipped.
void SetShown(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
ConditionalProductManager& Offers() { return ConditionalProductManager::Instance(); }
}  // namespace

// Creation order matters: the scene, the choices and the later button come first, then the
// dimming, then the window, so the dimming covers the choices and the window lies over the
// dimming. The host is switched off last and stays hidden until Show.
CPSelectionPopup& CPSelectionPopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "CPSelectionPopup");
    UIFactory::AddImage(host, "Dimming", Engine::Color{0.06f, 0.07f, 0.12f, 1});
    CPSelectionPopup& popup = host.AddComponent<CPSelectionPopup>();
    Engine::Transform& t = host.transform();
    // The scene square at the top, the choices under it: a square picture keeps its shape.
    popup.sceneImage = &UIFactory::AddImage(UIFactory::Box(t, "SceneImage", {0.5f, 0.95f}, {940, 940}), "CP_Scene_01",
                                            Engine::Color{1, 1, 1, 1}, false);
    // The buttons go down the screen at heights 0.42, 0.32 and 0.22. The index is captured by
    // value so that each button reports its own, the popup by reference, so it must outlive its
    // buttons.
    for (int32_t i = 0; i < kChoices; ++i) {
        Engine::Button& button = UIFactory::MakeButton(t, fmt::format("SelectionButton{}", i + 1), {0.5f, 0.42f - 0.1f * static_cast<float>(i)},
                                                       {900, 120}, {}, "", [&popup, i] { popup.HandleSelectionButtonClick(i); });
        CPSelectionButton& choice = button.gameObject().AddComponent<CPSelectionButton>();
        choice.button = &button;
        choice.buttonText = &UIFactory::AddText(UIFactory::Stretched(button.transform(), "Label"), "", 32);
        popup.selectionButtons.emplace_back(&choice);
    }
    Engine::Button& later = UIFactory::MakeButton(t, "LaterButton", {0.5f, 0.09f}, {400, 100}, {}, "",
                                                  [] { Offers().OnClickVisitLaterButton(); });
    popup.laterButton = &later;
    popup.laterButtonText = &UIFactory::AddText(UIFactory::Stretched(later.transform(), "Label"), "", 32);

    Engine::GameObject& dimming = UIFactory::Stretched(t, "BasicDimming");
    UIFactory::AddImage(dimming, "Dimming", Engine::Color{0, 0, 0, 0.7f});
    // The dimming is itself a button: a tap beside the window closes the window but keeps the
    // selected index.
    Engine::Button& closeDimming = dimming.AddComponent<Engine::Button>();
    closeDimming.onClick.AddListener([&popup] {
        PlayUi(kCloseSound);
        popup.ClosePredictionWindow();
    });
    dimming.SetActive(false);
    popup.basicDimmingObj = &dimming;

    Engine::GameObject& window = UIFactory::Box(t, "PredictWrapper", {0.5f, 0.5f}, {900, 900});
    UIFactory::AddImage(window, "Panel");
    Engine::Transform& w = window.transform();
    popup.predictionText = &UIFactory::AddText(UIFactory::Box(w, "PredictionText", {0.5f, 0.85f}, {820, 160}), "", 32);
    Engine::GameObject& rewards = UIFactory::Box(w, "RewardIconsWrapper", {0.5f, 0.55f}, {820, 160});
    // Five icons in a row, at 0.1, 0.3, 0.5, 0.7 and 0.9 of the wrapper's width.
    for (int32_t i = 0; i < kRewardIcons; ++i)
        popup.rewardIcons.emplace_back(&RewardIcon::Build(rewards.transform(), fmt::format("RewardIcon{}", i),
                                                          {0.1f + 0.2f * static_cast<float>(i), 0.5f}, {140, 140}));
    // The icon row grows from 0.6 to full size in 0.2 s; ShowPredictionWindow restarts this tween
    // whenever it fills the window.
    auto pop = Engine::Tweens::Scale(rewards.transform(), 1.0f, 0.2f);
    pop->From(Engine::Vector2{0.6f, 0.6f});
    pop->SetUpdate(true);
    Engine::TweenAnimation& anim = rewards.AddComponent<Engine::TweenAnimation>();
    anim.SetTween(pop);
    popup.rewardsWrapperAnim = &anim;
    Engine::GameObject& value = UIFactory::Box(w, "GemProductValue", {0.85f, 0.7f}, {200, 60});
    popup.gemProudctValueText = &UIFactory::AddText(value, "", 26);
    popup.gemProudctValueObj = &value;
    popup.currentGemText = &UIFactory::AddText(UIFactory::Box(w, "CurrentGemText", {0.15f, 0.95f}, {200, 50}), "", 26);
    // The three purchase buttons share one position, so no more than one may be visible;
    // ShowPredictionWindow picks it.
    popup.purchaseFreeButton = &UIFactory::MakeButton(w, "PurchaseFreeButton", {0.5f, 0.15f}, {400, 110}, {}, "",
                                                      [] { Offers().OnClickPurchaseByFreeButton(); });
    popup.purchaseAdButton = &UIFactory::MakeButton(w, "PurchaseAdButton", {0.5f, 0.15f}, {400, 110}, {}, "",
                                                    [] { Offers().OnClickPurchaseByAdButton(); });
    Engine::Button& gem = UIFactory::MakeButton(w, "PurchaseGemButton", {0.5f, 0.15f}, {400, 110}, {}, "",
                                                [] { Offers().OnClickPurchaseByGemButton(); });
    popup.purchaseGemButton = &gem;
    popup.purchaseByGemPriceText = &UIFactory::AddText(UIFactory::Stretched(gem.transform(), "PriceText"), "", 32);
    UIFactory::AddText(UIFactory::Stretched(popup.purchaseFreeButton.Get()->transform(), "Label"),
                       KelvaranTools::GetLocalizedString("General", "FREE"), 32);
    UIFactory::AddText(UIFactory::Stretched(popup.purchaseAdButton.Get()->transform(), "Label"),
                       KelvaranTools::GetLocalizedString("General", "GET"), 32);
    window.SetActive(false);
    popup.predictWrapperObj = &window;
    host.SetActive(false);
    return popup;
}

// Scenario 7 gives the keys CP_007_CHOICE_01 to 03 and CP_007_EXPECT_01 to 03, and the picture
// CP_Scene_07. The product list is not touched, so it may be set before this call.
void CPSelectionPopup::InitializeUI(int32_t scenario) {
    _scenario = scenario;
    _currentSelected = -1;
    for (int32_t i = 0; i < kChoices; ++i) {
        _selectionKeys[static_cast<size_t>(i)] = fmt::format("CP_{:03}_CHOICE_{:02}", scenario, i + 1);
        _predictionKeys[static_cast<size_t>(i)] = fmt::format("CP_{:03}_EXPECT_{:02}", scenario, i + 1);
    }
    // Hides a window left from an earlier offer. This also stops the listening, which is why the
    // registration comes after it.
    ClosePredictionWindow();
    for (size_t i = 0; i < selectionButtons.size() && i < _selectionKeys.size(); ++i)
        if (CPSelectionButton* button = selectionButtons[i].Get()) button->Initialize(_selectionKeys[i]);
    const std::string later = KelvaranTools::GetLocalizedString("CP", "later");
    // An empty translation leaves the label as it was.
    if (Engine::Text* text = laterButtonText.Get(); text && !later.empty()) text->text = later;
    if (Engine::Image* scene = sceneImage.Get())
        scene->spriteName = fmt::format("CP_Scene_{:02}", scenario);
    UpdateGemText();
    // The flag keeps the popup from registering twice, as both this method and
    // ShowPredictionWindow may start the listening.
    if (!_listening) {
        Wrenfold::Tools::EventRegister::WFEventStartListening<MonetaryDataEvent>(this);
        _listening = true;
    }
}

// Moves the popup over its siblings, turns it on and puts it on the UI stack, from which Hide
// removes it.
void CPSelectionPopup::Show() {
    transform().SetAsLastSibling();
    gameObject().SetActive(true);
    PushToUIStack();
}

// The selected index, the choice value and the reward list survive hiding.
// ConditionalProductManager relies on this: after a purchase it hides the popup first and reads
// the reward list later, in QuitShowingBoughtRewards.
void CPSelectionPopup::Hide() {
    ClosePredictionWindow();
    gameObject().SetActive(false);
    if (UIManager::HasInstance()) UIManager::Instance().RemoveFromUIStack(*this);
}

bool CPSelectionPopup::isShown() const { return gameObject().activeInHierarchy(); }

void CPSelectionPopup::PushToUIStack() {
    if (UIManager::HasInstance()) UIManager::Instance().PushToUIStack(*this);
}

// Takes the later button's own path, so its sound plays here too.
void CPSelectionPopup::OnPopUIStack() { Offers().OnClickVisitLaterButton(); }

void CPSelectionPopup::HandleSelectionButtonClick(int32_t index) {
    if (index == _currentSelected) {
        ClosePredictionWindow();
        PlayUi(kCloseSound);
    }
    // Set here and not in ShowPredictionWindow: this index is what HandlePurchase later stores as
    // status index + 1.
    _currentSelected = index;
    ShowPredictionWindow(index);
    PlayUi(kOpenSound);
}

std::string CPSelectionPopup::LoadPredictionText(int32_t index) const {
    if (index < 0 || index >= kChoices) return {};
    return KelvaranTools::GetLocalizedString("CP", _predictionKeys[static_cast<size_t>(index)]);
}

// Looks up the choice value behind the button and fills the window from it. With the product list
// {0, 3, 4}, index 0 is the ad choice and index 2 is gem product 4.
void CPSelectionPopup::ShowPredictionWindow(int32_t index) {
    // A product list that is empty or too short ends here before anything is shown, so
    // SetProductList has to come before the first tap.
    if (index < 0 || index >= static_cast<int32_t>(_productList.size())) {
        KelvaranTools::LogError(fmt::format("The offer has no choice {}", index));
        return;
    }
    if (Engine::Text* text = predictionText.Get()) text->text = LoadPredictionText(index);
    SetShown(predictWrapperObj.Get(), true);
    SetShown(basicDimmingObj.Get(), true);
    const int32_t c = _productList[static_cast<size_t>(index)];
    _currentProduct = c;
    _rewardList.clear();
    // Finds the button to show by the address of its handle, so the argument must be one of the
    // three members and not a copy.
    auto onlyButton = [this](const Engine::Handle<Engine::Button>& shown) {
        for (const auto* button : {&purchaseFreeButton, &purchaseAdButton, &purchaseGemButton})
            if (Engine::Button* b = button->Get()) b->gameObject().SetActive(button == &shown);
    };
    if (c == kFreeChoice || c == kAdChoice) {
        onlyButton(c == kFreeChoice ? purchaseFreeButton : purchaseAdButton);
        _rewardList.push_back(c == kFreeChoice ? kFreeReward : kAdReward);
        // An empty product replaces the one from a gem choice opened before, so the manager does
        // not keep offering that one.
        Offers().SetProduct(Product());
        SetShown(gemProudctValueObj.Get(), false);
    } else {
        onlyButton(purchaseGemButton);
        // Two lookups are needed: the ID, CP_007_04 for scenario 7 and value 4, names the product
        // with the price, and that product's reward.extraInfo names the package with the contents.
        const std::string id = ConditionalProductManager::GetConditionalProductID(_scenario, c);
        const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
        const Product* product = assets.FindProduct(id);
        const Product* package = product ? assets.FindProduct(product->reward.extraInfo) : nullptr;
        if (!product || !package) {
            // The window stays open but without a purchase button: onlyButton has hidden the other
            // two, and the gem button goes as well. The reward list stays empty.
            KelvaranTools::LogError(fmt::format("The offer's choice names no product \"{}\"", id));
            Offers().SetProduct(Product());
            if (Engine::Button* gem = purchaseGemButton.Get()) gem->gameObject().SetActive(false);
        } else {
            _rewardList = package->packageContents;
            // The medals are a field of the product, not part of the package, so they are added
            // after the package's contents.
            _rewardList.emplace_back(RewardType::HonorMedal, product->honorMedal);
            if (Engine::Text* price = purchaseByGemPriceText.Get()) price->text = product->price.get_str();
            Offers().SetProduct(*product);
            SetShown(gemProudctValueObj.Get(), true);
            if (Engine::Text* value = gemProudctValueText.Get())
                value->text = KelvaranTools::GetLocalizedString(
                    "General", "PRODUCT_VALUE", NumberFormat::Format(static_cast<double>(product->efficiency), "#,0.#").value_or(""));
        }
    }
    // With three rewards the fourth and fifth icons are switched off. Rewards beyond the last icon
    // stay in the list but are not displayed.
    for (size_t i = 0; i < rewardIcons.size(); ++i)
        if (RewardIcon* icon = rewardIcons[i].Get()) {
            icon->gameObject().SetActive(i < _rewardList.size());
            if (i < _rewardList.size()) icon->SetRewardIcon(_rewardList[i]);
        }
    if (Engine::TweenAnimation* anim = rewardsWrapperAnim.Get()) anim->Restart();
    // Closing the window ended the listening, so the count may be out of date: it is read anew
    // before the popup registers again.
    UpdateGemText();
    if (!_listening) {
        Wrenfold::Tools::EventRegister::WFEventStartListening<MonetaryDataEvent>(this);
        _listening = true;
    }
}

void CPSelectionPopup::ClosePredictionWindow() {
    SetShown(predictWrapperObj.Get(), false);
    SetShown(basicDimmingObj.Get(), false);
    StopListening();
}

// Does nothing when not registered, so closing twice, or destroying the popup after closing,
// unregisters once.
void CPSelectionPopup::StopListening() {
    if (!_listening) return;
    Wrenfold::Tools::EventRegister::WFEventStopListening<MonetaryDataEvent>(this);
    _listening = false;
}

void CPSelectionPopup::UpdateGemText() {
    if (Engine::Text* text = currentGemText.Get()) text->text = std::to_string(KelvaranGemManager::Instance().gem);
}

void CPSelectionPopup::OnWFEvent(const MonetaryDataEvent& event) {
    if (event.monetaryDataEventType == MonetaryDataEventType::ModifyGem) UpdateGemText();
}

// A popup destroyed with its window open is still registered and must leave the event register
// first.
void CPSelectionPopup::OnDestroy() { StopListening(); }

}  // namespace Kelvaran::Core
