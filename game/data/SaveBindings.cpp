/*
 * Each Bind call copies the name into an owned key and moves the callback into one of five
 * separate maps, and the matching Of call looks the name up there. Binding a name twice replaces
 * the earlier callback. A name bound in one map isn't found through another.
 */
#include "game/data/SaveBindings.h"

namespace Kelvaran::Core {

void SaveBindings::BindRead(std::string_view field, Reader reader) { _readers[std::string(field)] = std::move(reader); }
void SaveBindings::BindLoad(std::string_view firstField, Loader loader) {
    _loaders[std::string(firstField)] = std::move(loader);
}
void SaveBindings::BindDefault(std::string_view field, Reader makeDefault) {
    _defaults[std::string(field)] = std::move(makeDefault);
}
void SaveBindings::BindColumnUpload(std::string_view column, ColumnUpload upload) {
    _uploads[std::string(column)] = std::move(upload);
}
void SaveBindings::BindColumnDownload(std::string_view column, ColumnDownload download) {
    _downloads[std::string(column)] = std::move(download);
}

// Null when the field has no reader. The pointer leads into the map and outlives later inserts,
// but binding the same field again changes the function behind it.
const SaveBindings::Reader* SaveBindings::ReaderOf(std::string_view field) const { return Lookup(_readers, field); }
const SaveBindings::Loader* SaveBindings::LoaderOf(std::string_view firstField) const {
    return Lookup(_loaders, firstField);
}
const SaveBindings::Reader* SaveBindings::DefaultOf(std::string_view field) const { return Lookup(_defaults, field); }
const SaveBindings::ColumnUpload* SaveBindings::UploadOf(std::string_view column) const {
    return Lookup(_uploads, column);
}
const SaveBindings::ColumnDownload* SaveBindings::DownloadOf(std::string_view column) const {
    return Lookup(_downloads, column);
}

}  // namespace Kelvaran::Core
