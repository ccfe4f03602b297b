/*
 * Lays out the progress-pass tab and fills it for a chosen category and section. Build creates
 * enough section and goal rows for the largest category, and the show methods then reuse that
 * pool, hiding the rows a smaller category does not need. ShowSectionList fills the left column
 * and the texts above it, and ShowRewardList fills the right column, scrolls it to the goal that
 * matters and shows or hides the purchase block. Taps go to the manager, which is also asked for
 * the status of each goal.
 */
#include "game/live/ProgressPassView.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/live/ProgressPassManager.h"
#include "game/live/ProgressPassRewardIndex.h"
#include "game/live/ProgressPassSectionIndex.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/NumberFormat.h"

namespace Kelvaran::Core {

namespace {

// These three tables are indexed by category, so they must keep the same order and cover each
// category passed to the show methods.
constexpr std::array<std::string_view, 3> kTitleKeys = {"SECTION_PASS_LOGIN", "SECTION_PASS_STAGE", "SECTION_PASS_HLEVEL"};
constexpr std::array<std::string_view, 3> kCurrentKeys = {"CURRENT_LOGIN", "CURRENT_STAGE", "CURRENT_HLEVEL"};
constexpr std::array<std::string_view, 3> kPassNumKeys = {"LOGIN_PASS_NUM", "STAGE_PASS_NUM", "HLEVEL_PASS_NUM"};

// The lists' viewports in the tab's content (1250 tall): from above the claim-all row (100) up to
// below the current measure (1020 to 1056), which lies under the pass's title (1064 to 1108), clear
// of the tab row from 1125.
constexpr float kListHeight = 910.0f;
constexpr float kListBottom = 100.0f;
// With the pivot on the anchor, an anchor of a puts the lower edge at a times the free space: 100
// / 340 is about 0.294, and 0.294 of 340 gives 100 again.
constexpr float kListAnchorY = kListBottom / (1250.0f - kListHeight);
// Two columns side by side in the content's 940: the sections with their claim-all button on the
// left, the goals with the purchase block on the right (a box's pivot is its anchor).
constexpr float kLeftColumnWidth = 290.0f;
constexpr float kRightColumnWidth = 620.0f;
// The left column spans 10 to 300 and the right one 310 to 930, which leaves 10 at both sides and
// between them. A change to either width moves the anchors along with it.
constexpr float kLeftColumnAnchorX = 10.0f / (940.0f - kLeftColumnWidth);
constexpr float kRightColumnAnchorX = (20.0f + kLeftColumnWidth) / (940.0f - kRightColumnWidth);
// The claim-all and purchase row, below the lists.
constexpr float kBottomRowHeight = 90.0f;
// Centres the 90-tall row in the 100 below the lists, so it runs from 5 to 95.
constexpr float kBottomRowAnchorY = (kListBottom - kBottomRowHeight) * 0.5f / (1250.0f - kBottomRowHeight);

// The result of max_element is dereferenced at once, so the table must not be empty.
int32_t MaxOf(const auto& table) { return *std::max_element(table.begin(), table.end()); }

// 1 is the top of a list, 0 its end.
float ScrollPosition(int32_t target, int32_t count) {
    // With 5 rows, target 0 gives 1, target 2 gives 0.5 and target 4 gives 0. A list of one row or
    // none returns 1, which avoids dividing by zero.
    return count > 1 ? 1.0f - static_cast<float>(target) / static_cast<float>(count - 1) : 1.0f;
}

}  // namespace

ProgressPassView& ProgressPassView::Build(Engine::Transform& parent, ProgressPassManager& manager) {
    using Engine::UIFactory;
    Engine::GameObject& root = UIFactory::Stretched(parent, "ProgressPassView");
    ProgressPassView& view = root.AddComponent<ProgressPassView>();
    view.manager = &manager;
    // The divisors here and below are 1250 less the box's own height, so the title's lower edge
    // lands on 1064 (1250 - 44 = 1206) and the measure's on 1020 (1250 - 36 = 1214).
    view.progressPassTitleText =
        &UIFactory::AddText(UIFactory::Box(root.transform(), "TitleText", {0.5f, 1064.0f / 1206.0f}, {800, 44}), "", 32);
    view.progressPassCurrentText =
        &UIFactory::AddText(UIFactory::Box(root.transform(), "CurrentText", {0.5f, 1020.0f / 1214.0f}, {800, 36}), "", 26);
    // Both lists scroll between the current measure and the claim-all and purchase row.
    view.leftScrollRect = &UIFactory::MakeScrollList(UIFactory::Box(root.transform(), "SectionList", {kLeftColumnAnchorX, kListAnchorY}, {kLeftColumnWidth, kListHeight}),
                                                     "Sections", 10.0f, {.left = 10.0f});
    // The row's place in sectionIndices is its section number; FocusSection and SetSectionBadges
    // rely on that.
    for (int32_t s = 0; s < MaxOf(CORE_CONFIG::PROGRESS_PASS_SECTIONS); ++s)
        view.sectionIndices.emplace_back(&ProgressPassSectionIndex::Build(view.leftScrollRect->content->transform(), s, manager));
    view.rightScrollRect = &UIFactory::MakeScrollList(UIFactory::Box(root.transform(), "RewardList", {kRightColumnAnchorX, kListAnchorY}, {kRightColumnWidth, kListHeight}),
                                                      "Goals", 10.0f, {.left = 10.0f});
    // The same holds for goals: row j of the pool is filled with goal j in ShowRewardList.
    for (int32_t j = 0; j < MaxOf(CORE_CONFIG::PROGRESS_PASS_INNER_COUNTS); ++j)
        view.rewardIndices.emplace_back(&ProgressPassRewardIndex::Build(view.rightScrollRect->content->transform(), j, manager));
    for (int32_t c = 0; c < ProgressPassManager::kCategoryCount; ++c) {
        const auto u = static_cast<size_t>(c);
        Engine::GameObject& holder = UIFactory::Stretched(root.transform(), fmt::format("Category{}", c));
        holder.SetActive(false);
        view.categoryObjs[u] = &holder;
        // The category is captured by value because the loop variable is gone when a tap arrives.
        // The manager is captured by reference and must outlive the button.
        Engine::Button& button = UIFactory::MakeButton(holder.transform(), "RewardAllButton", {kLeftColumnAnchorX, kBottomRowAnchorY}, {kLeftColumnWidth, kBottomRowHeight}, {},
                                                       KelvaranTools::GetLocalizedString("General", "GET_REWARD"),
                                                       [&manager, c] { manager.OnClickRewardAllButton(c); });
        // The button has an active state of its own besides its holder's. ShowSectionList switches
        // the holder alone, so both must be on for the button to show.
        button.gameObject().SetActive(false);
        view.rewardAllButtons[u] = &button;
    }
    // The pass's value, its reward and the button that buys it, side by side from the left.
    Engine::GameObject& purchase = UIFactory::Box(root.transform(), "PurchaseWrapper", {kRightColumnAnchorX, kBottomRowAnchorY},
                                                  {kRightColumnWidth, kBottomRowHeight});
    purchase.SetActive(false);
    view.purchaseWrapperObj = &purchase;
    // Places a box by its left edge. The value runs from 5 to 155, the icon from 160 to 210, the
    // amount from 215 to 330 and the button from 335 to 615, inside the 620 of the column.
    auto at = [&purchase](const std::string& name, float left, Engine::Vector2 size) -> Engine::GameObject& {
        return UIFactory::Box(purchase.transform(), name, {0.0f, 0.5f}, size, {left, 0.0f});
    };
    Engine::Button& buy = UIFactory::MakeButton(purchase.transform(), "PurchaseButton", {0.0f, 0.5f}, {280, kBottomRowHeight}, {335, 0}, "",
                                                [&manager] { manager.OnClickPurchasePassButton(); });
    // The pass's name on one line, set smaller where a language words it longer.
    view.purchaseButtonTitleText = &UIFactory::AddText(UIFactory::Box(buy.transform(), "Title", {0.5f, 0.7f}, {270, 40}), "", 22);
    view.purchaseButtonTitleText->autoSizing = true;
    view.purchaseButtonTitleText->wordWrapping = false;
    view.purchaseButtonPriceText = &UIFactory::AddText(UIFactory::Box(buy.transform(), "Price", {0.5f, 0.25f}, {270, 40}), "", 22);
    view.productValueText = &UIFactory::AddText(at("Value", 5, {150, 40}), "", 22);
    view.productValueText->autoSizing = true;
    view.rewardTypeIconImage = &UIFactory::AddImage(at("RewardTypeIcon", 160, {50, 50}), "MON_001", Engine::Color{1, 1, 1, 1}, false);
    view.rewardAmountText = &UIFactory::AddText(at("RewardAmount", 215, {115, 40}), "", 22);
    view.rewardAmountText->autoSizing = true;
    return view;
}

// Focus, badges and scroll position stay as they were, so a change of category also needs
// FocusSection, SetSectionBadges and SetSectionScroll.
void ProgressPassView::ShowSectionList(int32_t category, int32_t measure, bool playAnim) {
    const auto u = static_cast<size_t>(category);
    const int32_t sections = ProgressPassManager::GetSectionCount(category);
    for (size_t c = 0; c < categoryObjs.size(); ++c)
        if (Engine::GameObject* holder = categoryObjs[c].Get()) holder->SetActive(c == u);
    for (size_t s = 0; s < sectionIndices.size(); ++s) {
        ProgressPassSectionIndex* row = sectionIndices[s].Get();
        if (!row) continue;
        const bool shown = static_cast<int32_t>(s) < sections;
        row->gameObject().SetActive(shown);
        // A hidden row keeps its earlier binding; SetIndex renews it before the row is shown for
        // another category.
        if (!shown) continue;
        row->SetIndex(category, static_cast<int32_t>(s));
        if (playAnim) row->PlayAnim();
    }
    if (Engine::Text* title = progressPassTitleText.Get()) title->text = KelvaranTools::GetLocalizedString("General", kTitleKeys[u]);
    if (Engine::Text* current = progressPassCurrentText.Get())
        current->text = KelvaranTools::GetLocalizedString("General", kCurrentKeys[u]) + " : " + std::to_string(measure);
}

void ProgressPassView::SetSectionScroll(int32_t section, int32_t sections) {
    if (Engine::ScrollRect* scroll = leftScrollRect.Get()) scroll->setVerticalNormalizedPosition(ScrollPosition(section, sections));
}

void ProgressPassView::FocusSection(int32_t previous, int32_t next) {
    auto row = [this](int32_t s) -> ProgressPassSectionIndex* {
        // Numbers outside the pool, such as -1 for no section, give null and are passed over by
        // the caller.
        return s >= 0 && s < std::ssize(sectionIndices) ? sectionIndices[static_cast<size_t>(s)].Get() : nullptr;
    };
    if (previous != next)
        if (ProgressPassSectionIndex* old = row(previous)) old->SetFocused(false);
    if (ProgressPassSectionIndex* focused = row(next)) focused->SetFocused(true);
}

// The category must be one the key tables cover, and the section counts from 0.
void ProgressPassView::ShowRewardList(int32_t category, int32_t section, bool playAnim) {
    if (!manager) return;
    const int32_t goals = ProgressPassManager::GetGoalCount(category);
    const bool bought = ProgressPassManager::IsPassPurchased(category, section);
    int32_t firstClaimable = -1;
    int32_t lastClaimed = -1;
    for (int32_t j = 0; j < std::ssize(rewardIndices); ++j) {
        ProgressPassRewardIndex* row = rewardIndices[static_cast<size_t>(j)].Get();
        if (!row) continue;
        row->gameObject().SetActive(j < goals);
        if (j >= goals) continue;
        row->SetIndex(category, section, j);
        const RewardButtonStatus free = manager->GetFreeStatus(category, section, j);
        const RewardButtonStatus pass = manager->GetPassStatus(category, section, j);
        row->SetRewardable(true, free);
        row->SetRewardable(false, pass);
        // A free reward counts by itself, while a pass reward counts only once the pass is bought,
        // so the list does not scroll to a reward that cannot be taken yet.
        const bool claimable = free == RewardButtonStatus::GetReward || (bought && pass == RewardButtonStatus::GetReward);
        if (claimable && firstClaimable < 0) firstClaimable = j;
        // Overwritten on each match, so it ends as the highest goal with a claimed reward, whereas
        // firstClaimable keeps its first match.
        if (free == RewardButtonStatus::AlreadyRewarded || pass == RewardButtonStatus::AlreadyRewarded) lastClaimed = j;
        if (playAnim) row->PlayAnim();
    }
    // With goals 0 to 2 claimed and goal 3 claimable the target is 3; with nothing claimable it is
    // 2; with nothing claimed either it is 0.
    const int32_t target = firstClaimable >= 0 ? firstClaimable : lastClaimed >= 0 ? lastClaimed : 0;
    if (Engine::ScrollRect* scroll = rightScrollRect.Get()) scroll->setVerticalNormalizedPosition(ScrollPosition(target, goals));
    rewardListBottomInset = bought ? 0.0f : kPurchaseBlockInset;
    bottomShadowY = rewardListBottomInset;
    if (Engine::GameObject* block = purchaseWrapperObj.Get()) block->SetActive(!bought);
    // The rest fills the purchase block, which is hidden for a bought pass.
    if (bought) return;
    // Product ids count sections from 1, so section 0 asks for number 1.
    const std::string id = ProgressPassManager::GetPassProductID(category, section + 1);
    // The product can be null, without an asset manager or without a match; the price is then
    // empty and the value is formatted from 0.
    const Product* product = KelvaranAssetManager::HasInstance() ? KelvaranAssetManager::Instance().FindProduct(id) : nullptr;
    const auto u = static_cast<size_t>(category);
    if (Engine::Text* text = purchaseButtonTitleText.Get())
        text->text = KelvaranTools::GetLocalizedString("General", kPassNumKeys[u], section + 1);
    if (Engine::Text* text = purchaseButtonPriceText.Get()) text->text = product ? product->price.get_str() : "";
    if (Engine::Text* text = productValueText.Get())
        text->text = KelvaranTools::GetLocalizedString(
            "General", "PRODUCT_VALUE", NumberFormat::Format(product ? product->efficiency : 0.0, "#,0.#").value_or(""));
    if (Engine::Text* text = rewardAmountText.Get())
        text->text = NumberFormat::Grouped(ProgressPassManager::GetTotalPassReward(category, section));
}

void ProgressPassView::SetSectionBadges(const ProgressPassClaim& claim) {
    // Goes through the whole pool, hidden rows included, so SectionHasClaimable is also asked
    // about section numbers beyond the current category's count.
    for (size_t s = 0; s < sectionIndices.size(); ++s)
        if (ProgressPassSectionIndex* row = sectionIndices[s].Get()) row->SetNoti(claim.SectionHasClaimable(static_cast<int32_t>(s)));
}

}  // namespace Kelvaran::Core
