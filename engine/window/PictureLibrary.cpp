/*
 * Turns sprite names into pictures loaded on demand. The constructor reads the manifest into two
 * tables, sprite name to file and file to border; Find looks up the file and Load reads it once,
 * keeping the result or the failure in loaded_. Entries stay there until the destructor, so a
 * Picture pointer holds as long as the library does.
 */
#include "engine/window/PictureLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Engine {

namespace {

// A picture path from the manifest stays inside the folder.
bool IsInside(const std::string& relative) {
    std::filesystem::path path(relative);
    // Joining a rooted path to the folder would discard the folder, so "/a.png" is refused, and on
    // Windows "C:a.png" too.
    if (path.empty() || path.has_root_name() || path.has_root_directory()) return false;
    // Refused wherever it stands, even in "a/../b.png", which would end up inside.
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

}  // namespace

PictureLibrary::PictureLibrary(SDL_Renderer* renderer, std::filesystem::path folder)
    : renderer_(renderer), folder_(std::move(folder)) {
    std::ifstream in(folder_ / "pictures.json");
    if (!in) {
        Log::Warning(fmt::format("pictures: no pictures.json in {}; sprites are drawn as plain boxes", folder_.string()));
        return;
    }
    // With exceptions turned off, broken JSON comes back as a discarded value, which is tested
    // next.
    nlohmann::json manifest = nlohmann::json::parse(in, nullptr, false);
    if (manifest.is_discarded() || !manifest.is_object()) {
        Log::Error(fmt::format("pictures: {} is not a JSON object", (folder_ / "pictures.json").string()));
        return;
    }
    // Sizes are divided by this number, so zero and negative values are passed over and the
    // default of 100 stays.
    if (auto ppu = manifest.find("pixelsPerUnit"); ppu != manifest.end() && ppu->is_number() && ppu->get<float>() > 0)
        pixelsPerUnit_ = ppu->get<float>();
    if (auto pictures = manifest.find("pictures"); pictures != manifest.end() && pictures->is_object()) {
        for (const auto& [name, file] : pictures->items()) {
            if (file.is_string() && IsInside(file.get<std::string>()))
                files_[name] = file.get<std::string>();
            else
                Log::Error(fmt::format("pictures: the entry \"{}\" names no file inside the folder", name));
        }
    }
    // Keyed by file, not by sprite name, so all names that share a file get the same border. A
    // list without exactly four entries is skipped, and an entry that is no number counts as 0.
    if (auto borders = manifest.find("borders"); borders != manifest.end() && borders->is_object()) {
        for (const auto& [file, border] : borders->items()) {
            if (!border.is_array() || border.size() != 4) continue;
            std::array<float, 4> b{};
            for (size_t i = 0; i < 4; ++i) b[i] = border[i].is_number() ? border[i].get<float>() : 0.0f;
            borders_[file] = b;
        }
    }
}

// Destroying the renderer also frees its textures, so the library has to be destroyed before the
// GameWindow that owns the renderer.
PictureLibrary::~PictureLibrary() {
    for (auto& [file, picture] : loaded_) {
        if (!picture) continue;
        if (picture->texture) SDL_DestroyTexture(picture->texture);
        SDL_FreeSurface(picture->pixels);
    }
}

const Picture* PictureLibrary::Find(const std::string& spriteName) {
    auto file = files_.find(spriteName);
    if (file == files_.end()) {
        // The insert succeeds only the first time, so a sprite drawn each frame is logged once.
        if (reportedMissing_.insert(spriteName).second)
            Log::Warning(fmt::format("pictures: no picture for the sprite \"{}\"", spriteName));
        return nullptr;
    }
    return Load(file->second);
}

const Picture* PictureLibrary::Load(const std::string& file) {
    auto found = loaded_.find(file);
    // An entry without a picture marks a file that failed before; it is not read again.
    if (found != loaded_.end()) return found->second ? &*found->second : nullptr;
    std::optional<Picture> picture;
    SDL_Surface* loaded = IMG_Load((folder_ / file).string().c_str());
    // One pixel layout for all files, as ScaledPictures addresses the pixels as four bytes each
    // with alpha last.
    SDL_Surface* pixels = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    SDL_Texture* texture = pixels && renderer_ ? SDL_CreateTextureFromSurface(renderer_, pixels) : nullptr;
    // With a renderer, a missing texture is a failure as well; without one, the pixels are enough.
    if (!pixels || (renderer_ && !texture)) {
        Log::Error(fmt::format("pictures: cannot read {}: {}", (folder_ / file).string(), IMG_GetError()));
        if (pixels) SDL_FreeSurface(pixels);
    } else {
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        picture.emplace();
        picture->texture = texture;
        picture->pixels = pixels;
        picture->width = pixels->w;
        picture->height = pixels->h;
        if (auto border = borders_.find(file); border != borders_.end())
            for (size_t i = 0; i < 4; ++i) picture->border[i] = border->second[i];
    }
    auto [it, inserted] = loaded_.emplace(file, std::move(picture));
    return it->second ? &*it->second : nullptr;
}

}  // namespace Engine
