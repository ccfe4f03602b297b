#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/SaveValue.h"
#include "platform/backend/BackendParams.h"

namespace Kelvaran::Core {

// How the save layer reaches the owners of the saved items: for each save key the field it is
// written from, the setter that takes it back (alone or with the keys of its load group) and,
// where the owner makes it, its starting value; for the backend columns that are not a plain copy
// of one key, the owner's text form and its reader. Filled by SaveWiring as the owners exist.
class SaveBindings {
public:
    using Reader = std::function<SaveValue()>;
    // The values of the key's load group, in key order; isTrigger false at load, true at download
    // (so the setter raises its event and the downloaded value is saved). False: the setter refused.
    using Loader = std::function<bool(std::span<const SaveValue> values, bool isTrigger)>;
    using ColumnUpload = std::function<Platform::BackendCell()>;
    // The parsed column (of the kind the column table gives); false: the setter refused it.
    using ColumnDownload = std::function<bool(const SaveValue& value)>;

    void BindRead(std::string_view field, Reader reader);
    void BindLoad(std::string_view firstField, Loader loader);
    void BindDefault(std::string_view field, Reader makeDefault);
    void BindColumnUpload(std::string_view column, ColumnUpload upload);
    void BindColumnDownload(std::string_view column, ColumnDownload download);

    const Reader* ReaderOf(std::string_view field) const;
    const Loader* LoaderOf(std::string_view firstField) const;
    const Reader* DefaultOf(std::string_view field) const;
    const ColumnUpload* UploadOf(std::string_view column) const;
    const ColumnDownload* DownloadOf(std::string_view column) const;

    // Calls into owners that are not one key's value.
    std::function<int64_t(int64_t seconds)> increaseTotalPlayedSeconds;  // answers the new total
    std::function<void()> reCalculateDiamondAbusingScore;
    std::function<void()> reCalculateGemAbusingScore;

    template <class F>
    void VisitLinks(F&& f) const {
        f("increaseTotalPlayedSeconds", increaseTotalPlayedSeconds);
        f("reCalculateDiamondAbusingScore", reCalculateDiamondAbusingScore);
        f("reCalculateGemAbusingScore", reCalculateGemAbusingScore);
    }

private:
    template <class F>
    using Map = std::unordered_map<std::string, F>;
    template <class F>
    static const F* Lookup(const Map<F>& map, std::string_view key) {
        auto it = map.find(std::string(key));
        return it == map.end() ? nullptr : &it->second;
    }

    Map<Reader> _readers;
    Map<Loader> _loaders;
    Map<Reader> _defaults;
    Map<ColumnUpload> _uploads;
    Map<ColumnDownload> _downloads;
};

}  // namespace Kelvaran::Core
