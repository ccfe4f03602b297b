/*
 * Builds an icon from four stacked images and dresses them for one item. Build makes the layers
 * and keeps their handles; SetIcon then picks the shapes from the kind, the sprite through
 * GetIconKey and the frame colour from the tier. The overload that takes an identifier resolves it
 * to a kind and index and hands over to the other one. An icon can be set again at any time, so
 * each call undoes what an earlier one hid.
 */
#include "game/holdings/PropertyIcon.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "game/common/SkillType.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/common/COLOR_PRESET.h"

namespace Kelvaran::Core {

PropertyIcon& PropertyIcon::Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                  Engine::Vector2 size, Engine::Vector2 offset) {
    using Engine::UIFactory;
    Engine::GameObject& root = UIFactory::Box(parent, name, anchor, size, offset);
    PropertyIcon& icon = root.AddComponent<PropertyIcon>();
    // Layers start without a sprite; SetIcon names it.
    auto layer = [&](const char* layerName, Engine::Vector2 layerSize, Engine::Color tint) {
        Engine::GameObject& object = UIFactory::Box(root.transform(), layerName, {0.5f, 0.5f}, layerSize);
        return Engine::Handle<Engine::Image>(&UIFactory::AddImage(object, "", tint, false));
    };
    // The frame is the largest shape, drawn first: its tier colour shows as a rim round the
    // background (the shapes' sizes 32, 28 and 24 of their names). The grounds are a dark slot,
    // so an empty icon reads as a place to fill, not a blank white box.
    const Engine::Color white{1, 1, 1, 1};
    icon.frame = layer("Frame", size, white);
    // A size of 160 gives a background of 140, an inner background of 120 and a picture of 112, so
    // the frame shows as a rim 10 wide on each side.
    icon.background = layer("Background", size * (28.0f / 32.0f), COLOR_PRESET::KELVARAN_COLOR_BLACK[1]);
    icon.innerBackground = layer("InnerBackground", size * (24.0f / 32.0f), COLOR_PRESET::KELVARAN_COLOR_BLACK[2]);
    icon.iconImage = layer("Icon", size * 0.7f, white);
    return icon;
}

std::string PropertyIcon::GetIconKey(PropertyType type, int32_t idx) {
    if (type == PropertyType::BasicSkill || type == PropertyType::ActiveSkill) {
        const SkillType skillType = type == PropertyType::BasicSkill ? SkillType::BasicSkill : SkillType::ActiveSkill;
        const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
        // Skill indexes run from 1 to the count minus 1; 0 and anything beyond give an empty key
        // rather than a lookup out of range.
        if (idx <= 0 || idx >= assets.GetIdleSkillCount(skillType)) return {};
        return "skill_icons" + std::to_string(assets.GetIdleSkillInfo(skillType, idx).mappedSkillIndex);
    }
    return KelvaranPropertyManager::GetPropertyIdByIdx(type, idx);
}

void PropertyIcon::SetIcon(std::string_view propertyId, bool isNoFrame, bool isNoImage) {
    const auto [type, idx] = KelvaranPropertyManager::GetPropertyTypeAndIdx(propertyId);
    SetIcon(type, idx, isNoFrame, isNoImage);
}

void PropertyIcon::SetIcon(PropertyType type, int32_t idx, bool isNoFrame, bool isNoImage) {
    propertyType = type;
    propertyIdx = idx;
    // The order is background, inner background, frame.
    const char* shapes[3] = {"kelvaran_square", "kelvaran_square", "kelvaran_square"};
    if (type == PropertyType::BasicSkill) {
        shapes[0] = "circle_28x28", shapes[1] = "circle_24x24", shapes[2] = "circle_32x32";
    } else if (type == PropertyType::ActiveSkill) {
        shapes[0] = "hex_28x28", shapes[1] = "hex_24x24", shapes[2] = "hex_32x32";
    }
    if (Engine::Image* image = background.Get()) image->spriteName = shapes[0];
    if (Engine::Image* image = innerBackground.Get()) image->spriteName = shapes[1];
    Engine::Image* frameImage = frame.Get();
    if (frameImage) {
        frameImage->gameObject().SetActive(!isNoFrame);
        if (!isNoFrame) frameImage->spriteName = shapes[2];  // a hidden frame keeps its sprite
    }
    Engine::Image* icon = iconImage.Get();
    // The empty form returns before the tier is looked up, so a call with isNoImage also gets the
    // dark frame instead of the tier's colour.
    if (idx == 0 || isNoImage) {
        if (icon) {
            icon->gameObject().SetActive(false);
            icon->spriteName.clear();
        }
        if (frameImage) frameImage->color = COLOR_PRESET::KELVARAN_COLOR_BLACK[1];
        return;
    }
    if (icon) {
        // An earlier empty call may have switched the picture off.
        icon->gameObject().SetActive(true);
        icon->spriteName = GetIconKey(type, idx);
    }
    if (frameImage) {
        const int32_t tier = KelvaranPropertyManager::GetPropertyTier(type, idx, 0);
        frameImage->color = COLOR_PRESET::KELVARAN_COLOR_TIER_DARK[static_cast<size_t>(std::clamp(tier, 0, 7))];
    }
}

}  // namespace Kelvaran::Core
