/*
 * Builds the preset popup, keeps the presets in memory, and copies values both ways between a
 * preset and the live party, wings, relics and skill docks. The frame, the list rows and the
 * detail panel are built once and hidden or refilled later; opening a row's detail stores its
 * index in currentSelectedPresetIdx, which saving, loading, renaming and deleting then act on.
 * Saving, renaming and deleting write to the presets list, raise ModifyPreset and sync, while
 * loading leaves the list alone and changes the managers. Each of these sets _isModified, and
 * closing the popup uploads when that flag is set.
 */
#include "game/heroes/PresetPopup.h"

#include <fmt/format.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/combat/KelvaranCharacterPlayer.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/combat/KelvaranPlayerSkillCaster.h"
#include "game/common/COLOR_PRESET.h"
#include "game/common/CORE_CONFIG.h"
#include "game/heroes/CharacterSelectPopup.h"
#include "game/heroes/HeroesLinks.h"
#include "game/heroes/HeroesUi.h"
#include "game/heroes/KelvaranSkillDockManager.h"
#include "game/heroes/KelvaranSynergyManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/tools/DataEvent.h"
#include "game/tools/EnumNames.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/UIManager.h"
#include "game/ui/PopupCloseButton.h"
#include "game/ui/TextInputField.h"
#include "game/ui/IconButton.h"

namespace Kelvaran::Core {

namespace {

using namespace HeroesUi;
using Engine::UIFactory;
using T = KelvaranPresetSaveAndLoadType;

// Both the number of rows built and the length the list of presets is resized to, so row i and
// preset i always belong together.
constexpr int32_t kPresetCount = CORE_CONFIG::KELVARAN_PRESET_COUNT;

// Splits at each separator, so n separators give n + 1 parts: a text that ends in a separator
// yields an empty last part, and an empty text yields one empty part. The parts are views into the
// given text, which must outlive them. The separator must not be empty, or the search would find
// it at the same place forever.
std::vector<std::string_view> SplitPresets(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t found = text.find(PresetPopup::kPresetSeparator, start);
        if (found == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, found - start));
        start = found + PresetPopup::kPresetSeparator.size();
    }
}

// Copies of the list, fitted to the preset's size of that kind.
std::vector<int32_t> Fitted(std::vector<int32_t> values, KelvaranPresetType type) {
    // A short list is filled up with 0, the value of an empty slot, and a long one is cut: {5, 7}
    // fitted to three becomes {5, 7, 0}. Callers can then index every slot of the kind without a
    // check of their own.
    values.resize(static_cast<size_t>(KelvaranPreset::kListSizes[static_cast<size_t>(type)]), 0);
    return values;
}

// Tells whether a button's choice includes one kind of list. Heroes and wings go together under
// HeroAndWing, AllSkill takes in both skill kinds, and All takes in everything. A new kind or
// choice has to be added here, or saving and loading will pass it over.
bool Covers(T choice, KelvaranPresetType type) {
    switch (type) {
        case KelvaranPresetType::Hero:
        case KelvaranPresetType::Wing: return choice == T::HeroAndWing || choice == T::All;
        case KelvaranPresetType::Relic: return choice == T::Relic || choice == T::All;
        case KelvaranPresetType::BasicSkill: return choice == T::BasicSkill || choice == T::AllSkill || choice == T::All;
        case KelvaranPresetType::ActiveSkill: return choice == T::ActiveSkill || choice == T::AllSkill || choice == T::All;
    }
    return false;
}

// Fills the caller's array with the handles of a new row of icons, one for each place in the
// array, so the array's size sets how many are built. The anchors lie in the middle of N equal
// parts: for three icons at about 0.17, 0.5 and 0.83.
template <size_t N>
void IconRow(Engine::Transform& parent, const char* name, std::array<Engine::Handle<PropertyIcon>, N>& icons, float y, float size) {
    Engine::GameObject& row = UIFactory::Box(parent, name, {0.5f, y}, {900, size});
    for (size_t i = 0; i < N; ++i)
        icons[i] = &PropertyIcon::Build(row.transform(), fmt::format("Icon{}", i),
                                        {(static_cast<float>(i) + 0.5f) / static_cast<float>(N), 0.5f}, {size * 0.9f, size * 0.9f});
}

// Index 0 stands for an empty slot. SetIcon runs first, so that the colour and sprite set below
// have the last word on the image.
void ShowPropertyIcon(const Engine::Handle<PropertyIcon>& icon, PropertyType type, int32_t idx) {
    PropertyIcon* shown = icon.Get();
    if (!shown) return;
    shown->SetIcon(type, idx, false, false);
    Engine::Image* image = shown->iconImage.Get();
    if (!image) return;
    // An empty slot shows a faint outline of its kind, so that it reads as the place of a wing,
    // a relic or a skill rather than a blank square.
    image->color = idx == 0 ? Engine::Color{1, 1, 1, 0.15f} : Engine::Color{1, 1, 1, 1};
    // An empty slot has no picture of its own, so it borrows that of item 1 of its kind. The image
    // object is switched on too, so the outline shows even if it was off.
    if (idx == 0) {
        image->spriteName = PropertyIcon::GetIconKey(type, 1);
        image->gameObject().SetActive(true);
    }
}

// The figure is drawn in a 300 box; in a party slot it stands inside the slot's frame.
void FitFigure(UICharacter& figure, float slot) {
    // The figure fills nine tenths of its slot: a slot of 200 gives 200 * 0.9 / 300 = 0.6, a slot
    // of 220 gives 0.66.
    constexpr float kFigureBox = 300.0f, kFill = 0.9f;
    const float scale = slot * kFill / kFigureBox;
    figure.transform().localScale = Engine::Vector2{scale, scale};
}

}  // namespace

// ---- building ----------------------------------------------------------------------------------

void PresetPopup::OnCreate() {
    KelvaranPopup::OnCreate();
    Engine::Transform& panel = BuildFrame({1000.0f, 1700.0f});
    // This replaces whatever the list held, so saved presets have to be read in after it. From
    // here on every index from 0 to kPresetCount - 1 is valid.
    presets.assign(kPresetCount, KelvaranPreset());
    BuildCurrentInfo(panel);
    // A box is pinned at its anchor point: the list runs from 40 to 1030, under the current party
    // (1040 to 1610), so its rows never lie over the party's icons.
    Engine::GameObject& list = UIFactory::Box(panel, "PresetList", {0.5f, 40.0f / 710.0f}, {960, 990});
    // The content grows by 140 for each preset and is pinned to the top of the list, which shows
    // 990 of it at a time.
    Engine::GameObject& content = UIFactory::Box(list.transform(), "Content", {0.5f, 1.0f}, {960, 140.0f * kPresetCount});
    Engine::ScrollRect& scroll = list.AddComponent<Engine::ScrollRect>();
    scroll.content = &Engine::RectTransform::Of(content);
    scrollRect = &scroll;
    // Rows are added in preset order because UpdateRow finds a preset's row by the same index.
    // Building a row writes just its number; name, heroes and synergies come with UpdateRow when
    // the popup opens.
    for (int32_t i = 0; i < kPresetCount; ++i)
        _presetListIndices.emplace_back(&PresetListIndex::Build(content.transform(), *this, i,
                                                               {0.5f, 1.0f - (static_cast<float>(i) + 0.5f) / kPresetCount}));
    PopupCloseButton::Build(panel, {0.95f, 0.97f}, {80, 80}, {}, [this] { ClosePopup(true); });
    BuildDetail(panel);
}

void PresetPopup::BuildCurrentInfo(Engine::Transform& panel) {
    // From the bottom: relics 10 to 80, wings 90 to 160, the heroes' slots 220 to 420 (their figures,
    // 300 high, from 170 to 470), the synergies 470 to 570 above them.
    Engine::GameObject& current = UIFactory::Box(panel, "CurrentInfo", {0.5f, 1040.0f / 1130.0f}, {960, 570});
    // The slots are 200 wide in a box of 960, so the anchors 0.2, 0.5 and 0.8 put their left edges
    // at 152, 380 and 608. The position is captured by value, as each button must keep its own
    // after the loop has moved on.
    for (int32_t pos = 0; pos < 3; ++pos) {
        Engine::Button& button = IconButton::Build(current.transform(), fmt::format("CurrentHero{}", pos),
                                                   {0.2f + 0.3f * static_cast<float>(pos), 220.0f / 370.0f}, {200, 200}, {}, "HeroPortraitBackground",
                                                       [this, pos] { OnClickCurrentSettingsUICharacter(pos); });
        uiCharacters[static_cast<size_t>(pos)] = &UICharacter::Build(button.transform(), "UICharacter");
        FitFigure(*uiCharacters[static_cast<size_t>(pos)], 200.0f);
    }
    // The divisor is the box's height less the row's, 570 - 70 = 500, so 90 / 500 puts the row's
    // foot at 90.
    IconRow(current.transform(), "WingIcons", _wingIcons, 90.0f / 500.0f, 70);
    IconRow(current.transform(), "RelicIcons", _relicIcons, 10.0f / 500.0f, 70);
    _synergyIndices = &SynergyIndexGroup::Build(current.transform(), "SynergyIndices", {0.5f, 1.0f});
}

// One panel serves every preset. Its buttons capture no preset index but read
// currentSelectedPresetIdx when tapped, so OpenPresetDetail has to set that before the panel is
// shown.
void PresetPopup::BuildDetail(Engine::Transform& panel) {
    Engine::GameObject& detail = UIFactory::Stretched(panel, "PresetDetailPopup");
    UIFactory::AddImage(detail, "PresetDetailBackground");
    presetDetailPopupObj = &detail;
    // The panel grows from 0.8 of its size to full size in 0.2. The tween is handed to the
    // animation component and restarted at each opening instead of being made anew.
    auto open = Engine::Tweens::Scale(detail.transform(), 1.0f, 0.2f);
    open->From(Engine::Vector2{0.8f, 0.8f});
    open->SetUpdate(true);
    Engine::TweenAnimation& anim = detail.AddComponent<Engine::TweenAnimation>();
    anim.SetTween(open);
    presetDetailPopupAnim = &anim;
    Engine::Transform& d = detail.transform();
    presetDetailIndexNumberText = &UIFactory::AddText(UIFactory::Box(d, "IndexNumberText", {0.1f, 0.95f}, {120, 60}), "", 32);
    // The title's row across the 1000: the number (88 to 208), the name (220 to 620), the rename
    // button (650 to 850) and the close button (874 to 954); a box is pinned at its anchor point, so
    // a left edge L of a box W wide lies at the anchor L / (1000 - W).
    presetDetailIndexNameText = &UIFactory::AddText(UIFactory::Box(d, "IndexNameText", {220.0f / 600.0f, 0.95f}, {400, 60}), "", 32);
    labels.AddButtonLabel(
        UIFactory::MakeButton(d, "ModifyNameButton", {650.0f / 800.0f, 0.95f}, {200, 60}, {}, "", [this] { OnClickModifyNameButton(); }),
        "RENAME");
    // The same spacing as for the current party, with slots of 220 in a width of 1000: the left
    // edges fall at 156, 390 and 624.
    for (int32_t pos = 0; pos < 3; ++pos) {
        Engine::Button& button = IconButton::Build(d, fmt::format("PresetHero{}", pos), {0.2f + 0.3f * static_cast<float>(pos), 0.78f},
                                                   {220, 220}, {}, "HeroPortraitBackground", [this, pos] { OnClickPresetUICharacter(pos); });
        _presetDetailUICharacters[static_cast<size_t>(pos)] = &UICharacter::Build(button.transform(), "UICharacter");
        FitFigure(*_presetDetailUICharacters[static_cast<size_t>(pos)], 220.0f);
    }
    // Under the heroes (1154 to 1374 of the 1700), each row of icons under its caption: the wings
    // from 1000, the relics from 860, the basic skills from 730 and the active ones from 600; the
    // synergies 470 to 570 under them.
    constexpr float kHeight = 1700.0f, kCaption = 36.0f;
    // Puts a caption 10 above the top of its icon row. For the wings that is 1000 + 80 + 10 =
    // 1090, divided by 1700 - 36 = 1664 to get the anchor. The icon arrays may differ in length,
    // hence the generic last parameter.
    const auto captioned = [&](const char* name, const char* key, float bottom, float size, auto& icons) {
        labels.Add(UIFactory::AddText(UIFactory::Box(d, std::string(name) + "Caption", {0.5f, (bottom + size + 10.0f) / (kHeight - kCaption)},
                                                     {900, kCaption}),
                                      "", 24),
                   key)
            .color = COLOR_PRESET::KELVARAN_LIGHT_GRAY;
        IconRow(d, name, icons, bottom / (kHeight - size), size);
    };
    captioned("WingIcons", "WING", 1000.0f, 80.0f, _presetDetailWingIcons);
    captioned("RelicIcons", "PRESET_RELIC", 860.0f, 80.0f, _presetDetailRelicIcons);
    captioned("BasicSkillIcons", "PRESET_BASIC_SKILL", 730.0f, 70.0f, _presetDetailBasicSkillIcons);
    captioned("ActiveSkillIcons", "PRESET_ACTIVE_SKILL", 600.0f, 70.0f, _presetDetailActiveSkillIcons);
    _presetDetailSynergyIndices = &SynergyIndexGroup::Build(d, "SynergyIndices", {0.5f, 470.0f / (kHeight - 100.0f)});
    // Three buttons of one width in a row with even gaps (70 from the panel's edges and between them);
    // a box is pinned at its anchor point, so a left edge L lies at the anchor L / (1000 - 240).
    constexpr float kActionWidth = 240.0f;
    // With buttons of 240, the left edges follow from 70 + 240 + 70 = 380 and 380 + 240 + 70 =
    // 690; the last one ends at 930, 70 short of the edge.
    const auto action = [&](const char* name, float left, const char* key, std::function<void()> onClick) {
        labels.AddButtonLabel(
            UIFactory::MakeButton(d, name, {left / (1000.0f - kActionWidth), 0.12f}, {kActionWidth, 90}, {}, "", std::move(onClick)), key);
    };
    action("SaveButton", 70.0f, "SAVE", [this] { OnClickPresetDetailSaveButton(); });
    action("LoadButton", 380.0f, "LOAD", [this] { OnClickPresetDetailLoadButton(); });
    action("DeleteButton", 690.0f, "DELETE", [this] { OnClickPresetDetailDeleteButton(); });
    Engine::Button& close = PopupCloseButton::Build(d, {0.95f, 0.97f}, {80, 80}, {}, [this] { ClosePresetDetail(); });
    close.gameObject().setName("CloseDetailButton");

    // A dark button over the whole panel: a tap beside the open box lands on it and closes that
    // box. It is added after the controls it covers and before the two boxes that stand above it,
    // so keep that order among the siblings.
    Engine::Button& dimming = UIFactory::MakeButton(d, "Dimming", {0.5f, 0.5f}, {1000, 1700}, {}, "", [this] { DisplayDimming(false); });
    dimming.gameObject().GetComponent<Engine::Image>()->color = Engine::Color{0, 0, 0, 0.6f};
    presetDetailDimmingObj = &dimming.gameObject();
    Engine::GameObject& choices = UIFactory::Box(d, "SaveAndLoad", {0.5f, 0.4f}, {800, 700});
    UIFactory::AddImage(choices, "PopupFrame");
    presetDetailSaveAndLoadObj = &choices;
    // All is left out here because it has a button of its own lower down, one for saving and one
    // for loading.
    const std::array<std::pair<T, const char*>, 5> kinds = {{{T::HeroAndWing, "PRESET_HERO_AND_WING"},
                                                             {T::Relic, "PRESET_RELIC"},
                                                             {T::BasicSkill, "PRESET_BASIC_SKILL"},
                                                             {T::ActiveSkill, "PRESET_ACTIVE_SKILL"},
                                                             {T::AllSkill, "PRESET_ALL_SKILL"}}};
    // Two groups of the same five buttons are laid over each other, 0 for loading and 1 for
    // saving, and DisplaySaveButtons and DisplayLoadButtons pick the one to show.
    for (int32_t save = 0; save < 2; ++save) {
        Engine::GameObject& group = UIFactory::Stretched(choices.transform(), save == 1 ? "SaveButtons" : "LoadButtons");
        (save == 1 ? presetDetailSaveButtonsObj : presetDetailLoadButtonsObj) = &group;
        // Each button is 80 high in a box of 700, so an anchor step of 0.14 moves it by 0.14 * 620
        // = 86.8 and leaves a gap of 6.8. The fifth stands at 0.29, above the button for
        // everything at 0.1.
        for (size_t k = 0; k < kinds.size(); ++k) {
            const T choice = kinds[k].first;
            Engine::Button& button = UIFactory::MakeButton(
                group.transform(), std::string(Wrenfold::Tools::EnumName(choice)), {0.5f, 0.85f - 0.14f * static_cast<float>(k)},
                {600, 80}, {}, "", [this, save, choice] {
                    if (save == 1)
                        OnClickPresetDetailSaveButtonInner(choice);
                    else
                        OnClickPresetDetailLoadButtonInner(choice);
                });
            labels.AddButtonLabel(button, kinds[k].second);
        }
    }
    // This button and the one for loading everything share one place and are children of the box,
    // not of the two groups. Showing a group therefore does not show its button; each has to be
    // switched by itself.
    Engine::Button& saveAll = UIFactory::MakeButton(choices.transform(), "SaveAllButton", {0.5f, 0.1f}, {600, 80}, {}, "",
                                                    [this] { OnClickPresetDetailSaveButtonInner(T::All); });
    labels.AddButtonLabel(saveAll, "PRESET_SAVE_ALL");
    saveAllButtonObj = &saveAll.gameObject();
    Engine::Button& loadAll = UIFactory::MakeButton(choices.transform(), "LoadAllButton", {0.5f, 0.1f}, {600, 80}, {}, "",
                                                    [this] { OnClickPresetDetailLoadButtonInner(T::All); });
    labels.AddButtonLabel(loadAll, "PRESET_LOAD_ALL");
    loadAllButtonObj = &loadAll.gameObject();

    Engine::GameObject& rename = UIFactory::Box(d, "ModifyName", {0.5f, 0.5f}, {800, 360});
    UIFactory::AddImage(rename, "PopupFrame");
    presetDetailModifyNameObj = &rename;
    presetDetailIndexNameInputField =
        &TextInputField::Build(rename.transform(), "IndexNameInputField", {0.5f, 0.65f}, {700, 90}, 36, labels, "PRESET_NAME_HINT");
    // The limit stops typing at 12 characters. Whether the name is accepted is a separate matter,
    // decided by CheckNamePolicy on every change and again on confirming.
    presetDetailIndexNameInputField->characterLimit = 12;
    presetDetailIndexNameInputField->onValueChanged.AddListener([this](const std::string&) { OnIndexNameInputFieldChanged(); });
    Engine::Button& confirm = UIFactory::MakeButton(rename.transform(), "ModifyConfirmButton", {0.5f, 0.25f}, {300, 90}, {}, "",
                                                    [this] { OnClickModifyIndexNameConfirmButton(); });
    labels.AddButtonLabel(confirm, "CONFIRM");
    presetDetailModifyConfirmButton = &confirm;
    // Hidden last, once everything is built. The dimming and the two boxes are children of the
    // detail but are hidden on their own as well, so that showing the detail later does not bring
    // them up with it.
    for (Engine::GameObject* hidden : {&detail, &dimming.gameObject(), &choices, &rename}) hidden->SetActive(false);
}

// ---- the presets as data -----------------------------------------------------------------------

bool PresetPopup::IsPresetIndex(int32_t idx) const {
    // Accepts 0 up to the last preset and logs anything else, so callers can just return when this
    // is false.
    if (idx >= 0 && idx < static_cast<int32_t>(presets.size())) return true;
    KelvaranTools::LogError(fmt::format("Preset {} is not one of the presets", idx));
    return false;
}

// Listeners get the index as text and no content, so the preset has to be written before this is
// called.
void PresetPopup::RaisePreset(int32_t idx) const { DataEvent::Trigger(DataEventType::ModifyPreset, std::to_string(idx)); }

// Separators go between presets and not at the ends, so splitting the text gives back as many
// parts as there were presets. That holds as long as no preset's own text contains the separator.
std::string PresetPopup::GetCombinedPresetString() const {
    std::string text;
    for (size_t i = 0; i < presets.size(); ++i) {
        if (i > 0) text += kPresetSeparator;
        text += presets[i].GetPresetString();
    }
    return text;
}

bool PresetPopup::SetPresetWithCombinedString(std::string_view combinedString) {
    // This mark means that there is nothing to read: the presets stay as they are, no event is
    // raised, and the call counts as a success.
    if (combinedString == kNoPresets) return true;
    const auto parts = SplitPresets(combinedString);
    bool whole = parts.size() == static_cast<size_t>(kPresetCount);
    // Reading starts from a copy of the present list, so a part that is missing or can't be read
    // leaves its preset as it was. Parts beyond the last preset are ignored.
    std::vector<KelvaranPreset> read = presets;
    read.resize(kPresetCount);
    for (size_t i = 0; i < read.size() && i < parts.size(); ++i) {
        if (auto preset = KelvaranPreset::FromString(parts[i])) {
            read[i] = std::move(*preset);
        } else {
            whole = false;
        }
    }
    // A wrong number of parts or an unreadable one is logged and returned as false, yet the
    // readable parts still take effect. With one part too few, the last preset is kept and the
    // others are replaced.
    if (!whole) KelvaranTools::LogError("Error : Preset");
    SetPreset(std::move(read), true);
    return whole;
}

void PresetPopup::SetPreset(std::vector<KelvaranPreset> lst, bool isTrigger) {
    lst.resize(kPresetCount);
    // The whole list is put in place before the events go out, so a listener told of the first
    // preset already sees the new values of the rest. It must be a copy, as the loop then moves
    // each preset out of lst.
    presets = lst;
    for (int32_t i = 0; i < kPresetCount; ++i) SetPreset(i, std::move(lst[static_cast<size_t>(i)]), isTrigger);
}

void PresetPopup::SetPreset(int32_t idx, KelvaranPreset newPreset, bool isTrigger) {
    if (!IsPresetIndex(idx)) return;
    presets[static_cast<size_t>(idx)] = std::move(newPreset);
    if (isTrigger) RaisePreset(idx);
}

// Replaces one kind's list and leaves the name and the other kinds alone.
void PresetPopup::SavePreset(int32_t presetIdx, KelvaranPresetType presetType, const std::vector<int32_t>& newValues,
                             bool isTrigger) {
    if (!IsPresetIndex(presetIdx)) return;
    auto& lists = presets[static_cast<size_t>(presetIdx)].presetValues;
    const auto type = static_cast<size_t>(presetType);
    // A preset may hold fewer lists than there are kinds. It is given one for each kind, and those
    // not written yet stay empty, which readers take as all zeros.
    if (lists.size() <= type) lists.resize(KelvaranPreset::kListSizes.size());
    lists[type] = Fitted(newValues, presetType);
    if (isTrigger) RaisePreset(presetIdx);
}

void PresetPopup::DeletePreset(int32_t presetIdx) {
    // The preset is blanked, name included, and not removed from the list, so the others keep
    // their indices and their rows.
    SetPreset(presetIdx, KelvaranPreset(), true);
    HeroesLinks::Current().SyncData();
    _isModified = true;
    UpdateRow(presetIdx);
}

// Unlike IsPresetIndex this logs nothing: an index without a row, or a row whose handle is empty,
// is skipped.
void PresetPopup::UpdateRow(int32_t idx) {
    if (idx >= 0 && static_cast<size_t>(idx) < _presetListIndices.size())
        if (PresetListIndex* row = _presetListIndices[static_cast<size_t>(idx)].Get()) row->UpdateIndex();
}

// ---- saving and loading ------------------------------------------------------------------------

void PresetPopup::OnClickPresetDetailDeleteButton() {
    // Without the shared popup there is no way to ask, so nothing is deleted.
    ConfirmPopup* confirm = UIManager::SharedPopup(&UIManagerServices::confirmPopup);
    if (!confirm) return;
    confirm->ShowConfirmPopup(General("CHECK_DELETE_PRESET"),
                              [this] {
                                  // The selected index is read when the player confirms, not when
                                  // the question is put. DeletePreset refreshes just the list row,
                                  // so the detail's icons are redrawn here.
                                  DeletePreset(currentSelectedPresetIdx);
                                  UpdatePresetDetail();
                              },
                              {}, false, false, Engine::TextAlignment::Center);
}

void PresetPopup::OnClickPresetDetailSaveButton() {
    if (!IsPresetIndex(currentSelectedPresetIdx)) return;
    // A preset with nothing in it has no parts to choose between, so the choice box is skipped and
    // everything is saved at once.
    if (presets[static_cast<size_t>(currentSelectedPresetIdx)].IsEmpty())
        OnClickPresetDetailSaveButtonInner(T::All);
    else
        DisplaySaveButtons(true);
}

void PresetPopup::OnClickPresetDetailLoadButton() { DisplayLoadButtons(true); }

void PresetPopup::OnClickPresetDetailSaveButtonInner(KelvaranPresetSaveAndLoadType saveAndLoadType) {
    const int32_t p = currentSelectedPresetIdx;
    if (!IsPresetIndex(p)) return;
    // An empty preset is saved whole whatever was chosen, so Relic becomes All. This is settled
    // before the first SavePreset, which could change what IsEmpty returns.
    const T type = presets[static_cast<size_t>(p)].IsEmpty() ? T::All : saveAndLoadType;
    const KelvaranSkillDockManager& dock = KelvaranSkillDockManager::Instance();
    const KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    // Covers answers alike for heroes and wings, so one check stands for both.
    if (Covers(type, KelvaranPresetType::Hero)) {
        const auto& party = KelvaranPlayerManager::Instance().joinedCharacterNameTypes;
        // When the player manager holds no party yet, the list from GetNewJoinedCharacters is
        // stored in its place.
        SavePreset(p, KelvaranPresetType::Hero, party.value_or(KelvaranPlayerManager::GetNewJoinedCharacters()), false);
        SavePreset(p, KelvaranPresetType::Wing, holdings.equippedWings, false);
        // Drawing the heroes also reads the preset's wings, because the figures wear them. Both
        // lists therefore have to be saved before this call, or the figures would show the old
        // wings.
        UpdatePresetDetail(KelvaranPresetType::Hero);
        UpdatePresetDetail(KelvaranPresetType::Wing);
    }
    if (Covers(type, KelvaranPresetType::Relic)) {
        SavePreset(p, KelvaranPresetType::Relic, holdings.equippedRelics, false);
        UpdatePresetDetail(KelvaranPresetType::Relic);
    }
    // Pairs the preset's name for a skill kind with the dock's own. The dock hands over its skills
    // as one flat list, which LoadFromPreset turns back into sets.
    for (auto [kind, skill] : {std::pair{KelvaranPresetType::BasicSkill, SkillType::BasicSkill},
                               std::pair{KelvaranPresetType::ActiveSkill, SkillType::ActiveSkill}}) {
        if (!Covers(type, kind)) continue;
        SavePreset(p, kind, dock.GetSkillDockPresetListFlatten(skill), false);
        UpdatePresetDetail(kind);
    }
    // The saves above pass false for the trigger, so saving everything raises one event and not
    // five. It goes out when the preset is complete, and the sync follows it.
    RaisePreset(p);
    HeroesLinks::Current().SyncData();
    _isModified = true;
    DisplayDimming(false);
    UpdateRow(p);
    Toast("PRESET_SAVE_DONE", ToastType::INFO);
}

void PresetPopup::OnClickPresetDetailLoadButtonInner(KelvaranPresetSaveAndLoadType saveAndLoadType) {
    const int32_t p = currentSelectedPresetIdx;
    if (!IsPresetIndex(p)) return;
    // The party can't be changed while this flag is set. The check stands before the first load,
    // so HeroAndWing and All are refused as a whole, while relics and skills can still be loaded
    // by themselves.
    if (Covers(saveAndLoadType, KelvaranPresetType::Hero) && KelvaranLevelManager::Instance().isPlayerBossAwayDoing) {
        Toast("CANNOT_USE_YET", ToastType::ERROR);
        return;
    }
    // Heroes must come before wings: the wing step gives a wing to a slot when the live party has
    // a hero there, so it needs the party that was just loaded.
    for (KelvaranPresetType type : {KelvaranPresetType::Hero, KelvaranPresetType::Wing, KelvaranPresetType::Relic,
                                    KelvaranPresetType::BasicSkill, KelvaranPresetType::ActiveSkill})
        if (Covers(saveAndLoadType, type)) LoadFromPreset(p, type);
    UpdateCurrentInfo();
    DisplayDimming(false);
    Toast("PRESET_LOAD_DONE", ToastType::INFO);
}

void PresetPopup::LoadFromPreset(int32_t presetIdx, KelvaranPresetType presetType) {
    if (!IsPresetIndex(presetIdx)) return;
    const KelvaranPreset& preset = presets[static_cast<size_t>(presetIdx)];
    // A kind the preset has no list for comes out as all zeros, so the loops below run over every
    // slot of the kind.
    const auto list = [&](KelvaranPresetType type) {
        const auto index = static_cast<size_t>(type);
        return Fitted(index < preset.presetValues.size() ? preset.presetValues[index] : std::vector<int32_t>{}, type);
    };
    KelvaranPlayerManager& player = KelvaranPlayerManager::Instance();
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    switch (presetType) {
        case KelvaranPresetType::Hero: {
            // An empty preset leaves the party alone instead of replacing its heroes with zeros,
            // and returns before the popup is marked as modified.
            if (preset.IsEmpty()) return;
            const auto heroes = list(KelvaranPresetType::Hero);
            for (int32_t slot = 0; slot < static_cast<int32_t>(heroes.size()); ++slot)
                player.JoinCharacter(heroes[static_cast<size_t>(slot)], slot);
            break;
        }
        case KelvaranPresetType::Wing: {
            const auto wings = list(KelvaranPresetType::Wing);
            for (int32_t slot = 0; slot < static_cast<int32_t>(wings.size()); ++slot) {
                // A wing goes only to a slot with a hero in the live party, which may be unset or
                // shorter than the preset's list. With the party {4, 0, 7} and the wings {2, 3,
                // 5}, slots 0 and 2 get 2 and 5, and slot 1 is not touched.
                const bool holdsHero = player.joinedCharacterNameTypes &&
                                       slot < static_cast<int32_t>(player.joinedCharacterNameTypes->size()) &&
                                       (*player.joinedCharacterNameTypes)[static_cast<size_t>(slot)] > 0;
                if (holdsHero) holdings.SetEquippedProperty(PropertyType::Wing, wings[static_cast<size_t>(slot)], slot, false, true);
            }
            HeroesLinks::Current().SyncData();
            break;
        }
        case KelvaranPresetType::Relic: {
            const auto relics = list(KelvaranPresetType::Relic);
            // Relics belong to no hero, so each slot is set without a look at the party, and a
            // slot empty in the preset is passed on as 0. One sync after the loop covers them all.
            for (int32_t slot = 0; slot < static_cast<int32_t>(relics.size()); ++slot)
                holdings.SetEquippedProperty(PropertyType::Relic, relics[static_cast<size_t>(slot)], slot, false, true);
            HeroesLinks::Current().SyncData();
            break;
        }
        case KelvaranPresetType::BasicSkill:
        case KelvaranPresetType::ActiveSkill: {
            const SkillType skillType =
                presetType == KelvaranPresetType::BasicSkill ? SkillType::BasicSkill : SkillType::ActiveSkill;
            KelvaranSkillDockManager& dock = KelvaranSkillDockManager::Instance();
            // The dock is cleared first, so that no skill of the old arrangement stays beside the
            // loaded ones.
            dock.RemoveAllSkills(skillType);
            // The flat list is cut back into sets. If it can't be converted, the dock is filled
            // with the empty arrangement instead.
            dock.InitWithSavedData(skillType,
                                   KelvaranSkillDockManager::ConvertFlattenTo2D(list(presetType))
                                       .value_or(KelvaranSkillDockManager::GetEmptySkillDockPreset()),
                                   true);
            // This and the synergy call come after the dock is filled, so they work with the
            // loaded skills and not with the cleared dock.
            HeroesLinks::Current().SyncData();
            KelvaranSynergyManager::Instance().ReApplySynergy();
            // The leader's caster is given the basic skills set by set, as read back from the
            // dock. Without a leader or a caster this step is skipped, and the dock still holds
            // the loaded skills.
            if (skillType == SkillType::BasicSkill)
                if (KelvaranCharacterPlayer* leader = KelvaranPlayerManager::CurrentLeader(); leader && leader->playerSkillCaster)
                    for (int32_t set = 0; set < KelvaranSkillDockManager::kSetCount; ++set)
                        leader->playerSkillCaster->StartBasicSkillSet(set, {}, dock.GetEquippedSkillIndices(SkillType::BasicSkill, set));
            break;
        }
    }
    _isModified = true;
}

// ---- the panels --------------------------------------------------------------------------------

void PresetPopup::DisplayDimming(bool value) {
    Show(presetDetailDimmingObj, value);
    // Hiding the dimming takes down both boxes that stand on it, so this one call closes whichever
    // is open. Showing it brings up neither; the caller does that.
    if (!value) {
        Show(presetDetailSaveAndLoadObj, false);
        Show(presetDetailModifyNameObj, false);
    }
}

void PresetPopup::DisplaySaveButtons(bool value) {
    DisplayDimming(value);
    if (!value) return;
    Show(presetDetailSaveAndLoadObj, true);
    Show(presetDetailSaveButtonsObj, true);
    Show(saveAllButtonObj, true);
    // The loading group lies in the same place and may still be on from an earlier use, so it has
    // to be switched off along with its button for everything.
    Show(presetDetailLoadButtonsObj, false);
    Show(loadAllButtonObj, false);
}

void PresetPopup::DisplayLoadButtons(bool value) {
    DisplayDimming(value);
    if (!value) return;
    Show(presetDetailSaveAndLoadObj, true);
    Show(presetDetailLoadButtonsObj, true);
    Show(loadAllButtonObj, true);
    Show(presetDetailSaveButtonsObj, false);
    Show(saveAllButtonObj, false);
}

void PresetPopup::ShowHeroInformation(int32_t heroIdx) const {
    // 0 is an empty slot, so a tap on one does nothing.
    if (heroIdx <= 0) return;
    if (CharacterSelectPopup* roster = HeroesLinks::Find(&HeroesLinks::characterSelectPopup))
        roster->DisplayHeroDetail(heroIdx, true);
}

void PresetPopup::OnClickCurrentSettingsUICharacter(int32_t heroPos) {
    const auto& party = KelvaranPlayerManager::Instance().joinedCharacterNameTypes;
    // The live party may be unset or have fewer heroes than there are slots; a tap on such a slot
    // is ignored.
    if (party && heroPos >= 0 && heroPos < static_cast<int32_t>(party->size())) ShowHeroInformation((*party)[static_cast<size_t>(heroPos)]);
}

void PresetPopup::OnClickPresetUICharacter(int32_t heroPos) {
    // A negative position is turned away because the cast below would make it a huge index.
    if (!IsPresetIndex(currentSelectedPresetIdx) || heroPos < 0) return;
    ShowHeroInformation(presets[static_cast<size_t>(currentSelectedPresetIdx)].Value(KelvaranPresetType::Hero, static_cast<size_t>(heroPos)));
}

void PresetPopup::UpdateCurrentInfo() {
    const auto& party = KelvaranPlayerManager::Instance().joinedCharacterNameTypes;
    const KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    // One index serves the figure, the hero, the wing and the wing icon, so _wingIcons must have
    // at least as many places as uiCharacters. Slots past the end of the party or the wings count
    // as 0.
    for (size_t i = 0; i < uiCharacters.size(); ++i) {
        const int32_t hero = party && i < party->size() ? (*party)[i] : 0;
        const int32_t wing = i < holdings.equippedWings.size() ? holdings.equippedWings[i] : 0;
        if (UICharacter* figure = uiCharacters[i].Get()) figure->SetCharacterGeneral(hero, wing, false);
        ShowPropertyIcon(_wingIcons[i], PropertyType::Wing, wing);
    }
    for (size_t i = 0; i < _relicIcons.size(); ++i)
        ShowPropertyIcon(_relicIcons[i], PropertyType::Relic, i < holdings.equippedRelics.size() ? holdings.equippedRelics[i] : 0);
    UpdateCurrentInfoSynergy();
}

void PresetPopup::UpdateCurrentInfoSynergy() {
    // The current party's synergies come from the synergy manager, whereas the detail works them
    // out from the stored preset.
    if (SynergyIndexGroup* group = _synergyIndices.Get()) group->ShowSynergies(KelvaranSynergyManager::Instance().GetSortedSynergyList());
}

void PresetPopup::UpdatePresetDetail(KelvaranPresetType presetType) {
    if (!IsPresetIndex(currentSelectedPresetIdx)) return;
    const KelvaranPreset& preset = presets[static_cast<size_t>(currentSelectedPresetIdx)];
    // Fills up or cuts the stored list, so that the loops below can index it without a check. This
    // needs the icon arrays to be no longer than the preset's list size for their kind.
    const auto values = [&](KelvaranPresetType type) {
        return Fitted(static_cast<size_t>(type) < preset.presetValues.size() ? preset.presetValues[static_cast<size_t>(type)]
                                                                             : std::vector<int32_t>{},
                      type);
    };
    switch (presetType) {
        case KelvaranPresetType::Hero: {
            const auto heroes = values(KelvaranPresetType::Hero);
            const auto wings = values(KelvaranPresetType::Wing);
            for (size_t i = 0; i < _presetDetailUICharacters.size(); ++i)
                if (UICharacter* figure = _presetDetailUICharacters[i].Get()) figure->SetCharacterGeneral(heroes[i], wings[i], false);
            break;
        }
        // Redraws the wing icons alone. The wings worn by the figures are drawn by the Hero case,
        // so a change of wings needs both.
        case KelvaranPresetType::Wing: {
            const auto wings = values(KelvaranPresetType::Wing);
            for (size_t i = 0; i < _presetDetailWingIcons.size(); ++i) ShowPropertyIcon(_presetDetailWingIcons[i], PropertyType::Wing, wings[i]);
            break;
        }
        case KelvaranPresetType::Relic: {
            const auto relics = values(KelvaranPresetType::Relic);
            for (size_t i = 0; i < _presetDetailRelicIcons.size(); ++i)
                ShowPropertyIcon(_presetDetailRelicIcons[i], PropertyType::Relic, relics[i]);
            break;
        }
        case KelvaranPresetType::BasicSkill:
        case KelvaranPresetType::ActiveSkill: {
            const bool basic = presetType == KelvaranPresetType::BasicSkill;
            const auto skills = values(presetType);
            auto& icons = basic ? _presetDetailBasicSkillIcons : _presetDetailActiveSkillIcons;
            for (size_t i = 0; i < icons.size(); ++i)
                ShowPropertyIcon(icons[i], basic ? PropertyType::BasicSkill : PropertyType::ActiveSkill, skills[i]);
            break;
        }
    }
    // Runs after each kind, so the synergies shown keep up with whichever list was redrawn.
    UpdatePresetDetailSynergy();
}

void PresetPopup::UpdatePresetDetail() {
    for (KelvaranPresetType type : {KelvaranPresetType::Hero, KelvaranPresetType::Wing, KelvaranPresetType::Relic,
                                    KelvaranPresetType::BasicSkill, KelvaranPresetType::ActiveSkill})
        UpdatePresetDetail(type);
    UpdatePresetDetailSynergy();
}

void PresetPopup::UpdatePresetDetailSynergy() {
    if (!IsPresetIndex(currentSelectedPresetIdx)) return;
    if (SynergyIndexGroup* group = _presetDetailSynergyIndices.Get())
        group->ShowSynergies(presets[static_cast<size_t>(currentSelectedPresetIdx)].GetSortedSynergyList());
}

void PresetPopup::UpdatePresetDetailTitleText() {
    if (!IsPresetIndex(currentSelectedPresetIdx)) return;
    const std::string& name = presets[static_cast<size_t>(currentSelectedPresetIdx)].presetName;
    // A preset without a name shows the general word for a preset, as its row in the list does.
    Write(presetDetailIndexNameText, name.empty() ? General("PRESET") : name);
}

// ---- renaming ----------------------------------------------------------------------------------

void PresetPopup::OnClickModifyNameButton() {
    // The rename button works both ways: a second tap while the box is open closes it and drops
    // what was typed.
    if (IsShown(presetDetailModifyNameObj)) {
        DisplayDimming(false);
        return;
    }
    Show(presetDetailDimmingObj, true);
    // The rename box and the choice box share the dimming, so the other one is hidden to keep one
    // open at a time.
    Show(presetDetailSaveAndLoadObj, false);
    if (Engine::InputField* field = presetDetailIndexNameInputField.Get()) {
        // The index is used unchecked here; it relies on OpenPresetDetail having accepted it
        // before this button could be seen.
        const std::string& name = presets[static_cast<size_t>(currentSelectedPresetIdx)].presetName;
        field->setText(name.empty() ? General("PRESET") : name);
        field->ActivateInputField();
    }
    Show(presetDetailModifyNameObj, true);
}

void PresetPopup::OnIndexNameInputFieldChanged() {
    const Engine::InputField* field = presetDetailIndexNameInputField.Get();
    // Confirming is possible just while the text passes the name rules, and not at all when the
    // field is gone.
    if (Engine::Button* confirm = presetDetailModifyConfirmButton.Get()) confirm->interactable = field && CheckNamePolicy(field->text());
}

void PresetPopup::OnClickModifyIndexNameConfirmButton() {
    const Engine::InputField* field = presetDetailIndexNameInputField.Get();
    // A refused name leaves the box open with the typed text, so the player can correct it.
    if (!field || !SetIndexNameText(field->text())) return;
    Show(presetDetailModifyNameObj, false);
    // The name appears both in the list row and in the detail's title, and each has to be
    // refreshed.
    UpdateRow(currentSelectedPresetIdx);
    UpdatePresetDetailTitleText();
}

bool PresetPopup::SetIndexNameText(std::string_view name) {
    // The rules are checked again here, so the method doesn't depend on the confirm button having
    // been disabled. On false nothing has been changed.
    if (!CheckNamePolicy(name) || !IsPresetIndex(currentSelectedPresetIdx)) return false;
    Toast("PRESET_NAME_CHANGED", ToastType::INFO);
    presets[static_cast<size_t>(currentSelectedPresetIdx)].presetName = std::string(name);
    // The event and the sync follow the write, so both find the new name in place.
    RaisePreset(currentSelectedPresetIdx);
    HeroesLinks::Current().SyncData();
    _isModified = true;
    return true;
}

// ---- opening and closing -----------------------------------------------------------------------

void PresetPopup::OpenPopup() {
    KelvaranPopup::OpenPopup(true, true);
    UpdateCurrentInfo();
    // The rows were built without content, and presets may have been read in since the last
    // opening, so each row is refilled here.
    for (int32_t i = 0; i < static_cast<int32_t>(_presetListIndices.size()); ++i) UpdateRow(i);
    if (Engine::ScrollRect* scroll = scrollRect.Get()) scroll->setVerticalNormalizedPosition(1.0f);
    // Changes count from this opening on, so closing the popup without touching anything uploads
    // nothing.
    _isModified = false;
}

void PresetPopup::ClosePopup(bool isPlaySound) {
    KelvaranPopup::ClosePopup(isPlaySound);
    if (!_isModified) return;
    // The data is synced before it is uploaded, and the flag is cleared afterwards, so closing a
    // second time does not upload again.
    HeroesLinks::Current().SyncData();
    HeroesLinks::Current().UploadToServer();
    _isModified = false;
}

void PresetPopup::OnPopUIStack() {
    // Going back takes one step at a time: an open detail closes first, and the popup itself on
    // the next call.
    if (isPresetDetailShown()) {
        ClosePresetDetail();
    } else {
        ClosePopup();
    }
}

bool PresetPopup::isPresetDetailShown() const { return IsShown(presetDetailPopupObj); }

void PresetPopup::OpenPresetDetail(int32_t idx) {
    if (!IsPresetIndex(idx)) return;
    // The index is set before the refreshes below, since each of them reads it to find the preset.
    // A bad index has already returned, leaving the earlier selection and panel as they were.
    currentSelectedPresetIdx = idx;
    // ClosePresetDetail hides just the panel, so a choice or rename box left open in it would come
    // back with it. It is closed here before the panel is shown.
    DisplayDimming(false);
    Show(presetDetailPopupObj, true);
    if (Engine::TweenAnimation* anim = presetDetailPopupAnim.Get()) anim->Restart();
    UpdatePresetDetail();
    UpdatePresetDetailTitleText();
    // Presets count from 0 in the code and from 1 on the screen: index 0 is shown as #1.
    Write(presetDetailIndexNumberText, "#" + std::to_string(idx + 1));
    Sound(kDetailOpenSound);
}

void PresetPopup::ClosePresetDetail() {
    // The selected index is kept. Changes were written when they were made, so closing has nothing
    // to save.
    Show(presetDetailPopupObj, false);
    Sound(CLOSE_SOUND);
}

}  // namespace Kelvaran::Core
