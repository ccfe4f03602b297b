#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine {

// A picture loaded for drawing: its texture, size in pixels and, for pictures drawn sliced, the
// border widths that keep their size (left, bottom, right, top).
struct Picture {
    SDL_Texture* texture = nullptr;  // none without a renderer
    SDL_Surface* pixels = nullptr;  // the same picture in memory (RGBA), for copies at other sizes
    int width = 0;
    int height = 0;
    float border[4] = {0, 0, 0, 0};
    bool sliced() const { return border[0] + border[1] + border[2] + border[3] > 0.0f; }
};

// The pictures of sprites by name. A folder holds the picture files and pictures.json:
//   {"pixelsPerUnit": 40, "pictures": {"SpriteName": "folder/file.png", ...},
//    "borders": {"folder/file.png": [left, bottom, right, top], ...}}
// Many sprite names may share a file; each file is loaded once, when first drawn. Without a
// renderer only the pixels are loaded (a check of the screens reads them).
class PictureLibrary {
public:
    PictureLibrary(SDL_Renderer* renderer, std::filesystem::path folder);
    ~PictureLibrary();
    PictureLibrary(const PictureLibrary&) = delete;
    PictureLibrary& operator=(const PictureLibrary&) = delete;

    // Null when no picture has the name or its file cannot be read (logged once per name).
    const Picture* Find(const std::string& spriteName);
    bool Has(const std::string& spriteName) const { return files_.count(spriteName) > 0; }
    // World size of a picture: its pixels over this many per world unit.
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    size_t nameCount() const { return files_.size(); }

private:
    const Picture* Load(const std::string& file);

    SDL_Renderer* renderer_;
    std::filesystem::path folder_;
    float pixelsPerUnit_ = 100.0f;
    std::unordered_map<std::string, std::string> files_;  // sprite name -> file
    std::unordered_map<std::string, std::array<float, 4>> borders_;
    std::unordered_map<std::string, std::optional<Picture>> loaded_;  // by file; empty: unreadable
    std::unordered_set<std::string> reportedMissing_;
};

}  // namespace Engine
