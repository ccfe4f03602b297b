// Whole game-data tables and asset files. The first line names the table file (or the asset kind),
// the rest is its text; tables are read through a resources folder of the fuzzer's own.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "engine/core/Resources.h"
#include "fuzz/FuzzInput.h"
#include "game/data/AssetFileReader.h"
#include "game/data/KelvaranFileManager.h"

using namespace Kelvaran::Core;

namespace {

using Reader = std::function<void(std::string_view text)>;

// Shared by the table readers, which write below it, and by the exit handler, which deletes it.
// The readers look it up when they run, so it has to be set before the first input.
std::filesystem::path root;

// Makes a reader that writes the fuzzed text to the table's own file and then calls load, which
// takes no text and finds the file through the resources root. Name and loader are held by value,
// since the reader outlives this call.
template <class F>
Reader Table(std::string name, F load)
{
    return [name = std::move(name), load](std::string_view text) {
        const bool words = name == "ForbiddenWords";
        const auto path = root / KelvaranFileManager::kDatabaseFolder / (name + (words ? ".txt" : ".json"));
        // The stream is a temporary, closed at the end of this statement, so the whole text is on
        // disk before load opens the file. Truncating drops the tail of a longer earlier input.
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
        const auto loaded = load();
        // A refused table is a normal result here. Its message is still built, so that the error's
        // text is exercised too.
        if (!loaded) (void)loaded.error().Message();
    };
}

const std::vector<std::pair<std::string, Reader>>& Readers()
{
    // Built once, on the first call. The order counts for unknown names, which pick by index: with
    // these 22 entries a name starting with "A" (65) gives 65 % 22 = 21, the Font reader.
    // Inserting an entry shifts those picks.
    static const std::vector<std::pair<std::string, Reader>> readers{
        {"ForbiddenWords", Table("ForbiddenWords", [] { return KelvaranFileManager::GetForbiddenWords(); })},
        {"KelvaranCharacterStat_DB", Table("KelvaranCharacterStat_DB", [] { return KelvaranFileManager::GetCharacterBasicStats(); })},
        {"KelvaranProjectile_DB", Table("KelvaranProjectile_DB", [] { return KelvaranFileManager::GetProjectileInfos(); })},
        {"KelvaranExplosion_DB", Table("KelvaranExplosion_DB", [] { return KelvaranFileManager::GetExplosionInfos(); })},
        {"KelvaranSkill_DB", Table("KelvaranSkill_DB", [] { return KelvaranFileManager::GetSkills(); })},
        {"KelvaranIdleSkill_DB", Table("KelvaranIdleSkill_DB", [] { return KelvaranFileManager::GetIdleSkills(120); })},
        {"KelvaranSynergy_DB", Table("KelvaranSynergy_DB", [] { return KelvaranFileManager::GetSynergyInfoList(); })},
        {"KelvaranGrowthSpec_DB", Table("KelvaranGrowthSpec_DB", [] { return KelvaranFileManager::GetGrowthSpecs(); })},
        {"KelvaranPropertySpec_DB", Table("KelvaranPropertySpec_DB", [] { return KelvaranFileManager::GetPropertySpecList(); })},
        {"KelvaranStageInfo_DB", Table("KelvaranStageInfo_DB", [] { return KelvaranFileManager::GetStageSpawnInfoDic(); })},
        {"KelvaranSummonProbs_DB", Table("KelvaranSummonProbs_DB", [] { return KelvaranFileManager::GetSummonProbLists(); })},
        {"KelvaranProducts_DB", Table("KelvaranProducts_DB", [] { return KelvaranFileManager::GetProductDic(); })},
        {"KelvaranQuests_DB", Table("KelvaranQuests_DB", [] { return KelvaranFileManager::GetQuestDic(); })},
        {"KelvaranGuideTutorials_DB", Table("KelvaranGuideTutorials_DB", [] { return KelvaranFileManager::GetGuideTutorialInfoDic(); })},
        {"KelvaranCollections_DB", Table("KelvaranCollections_DB", [] { return KelvaranFileManager::GetCollectionInfos(); })},
        {"KelvaranTraitEntryInfos_DB", Table("KelvaranTraitEntryInfos_DB", [] { return KelvaranFileManager::GetTraitEntryInfos(); })},
        {"KelvaranEnemyHealth_DB", Table("KelvaranEnemyHealth_DB", [] { return KelvaranFileManager::GetEnemyHealthList(); })},
        {"SpriteFolder", [](std::string_view text) { (void)AssetFileReader::ReadSpriteFolder(text); }},
        {"SpriteLibrary", [](std::string_view text) { (void)AssetFileReader::ReadSpriteLibrary(text); }},
        {"AnimatorController", [](std::string_view text) { (void)AssetFileReader::ReadAnimatorController(text); }},
        {"EmitterProfile", [](std::string_view text) { (void)AssetFileReader::ReadEmitterProfile(text); }},
        {"Font", [](std::string_view text) { (void)AssetFileReader::ReadFont(text); }},
    };
    return readers;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The process id keeps fuzzers running side by side from overwriting each other's tables.
    root = std::filesystem::temp_directory_path() / ("kelvaran-fuzz-tables-" + std::to_string(::getpid()));
    // The folder has to exist beforehand: an output stream creates a file but no directories.
    std::filesystem::create_directories(root / KelvaranFileManager::kDatabaseFolder);
    Engine::Resources::SetRoot(root);
    // The handler captures nothing, as atexit takes a plain function, and so uses the global root.
    // The error code overload keeps a failed removal from throwing during exit.
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    });
    return Fuzz::QuietLogs();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto text = Fuzz::Text(data, size);
    const std::size_t newline = text.find('\n');
    const std::string_view name = text.substr(0, newline);
    // Without a newline the whole text is the name and the body is empty. The test is needed
    // because npos + 1 wraps to 0, which would hand the name over as the body as well.
    const std::string_view body = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
    const auto& readers = Readers();
    for (const auto& [readerName, read] : readers) {
        if (readerName == name) {
            read(body);
            return 0;
        }
    }
    // An unknown name still reaches a reader, chosen by its first byte.
    readers[name.empty() ? 0 : static_cast<unsigned char>(name[0]) % readers.size()].second(body);
    return 0;
}
