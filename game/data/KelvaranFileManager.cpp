/*
 * Loads the game's JSON tables and asset files and turns them into typed lists and dictionaries,
 * or into one error that says where the load broke. A table getter hands ReadTable a row callback
 * and a finish callback; LoadRows fetches and checks the rows, ForEachRow runs the first callback,
 * and the second builds the result. Text parsers throw a plain string, which Row::Parse turns into
 * a CellError with the column and ForEachRow into a TableError with the row. The public parsers
 * return the same text as a Result, and Take brings it back into a row callback. State outside the
 * results is the current font and the CORE_CONFIG counts, which are written after a table has
 * loaded completely.
 */
#include "game/data/KelvaranFileManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/core/Resources.h"
#include "game/data/AssetFileReader.h"
#include "game/data/ExplosionLayerType.h"
#include "game/common/TextSplit.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/CollectionType.h"
#include "game/common/CharacterStatType.h"
#include "game/data/RewardTextForms.h"
#include "game/common/SummonProbType.h"
#include "game/tools/CompressedNumber.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/KelvaranToolsParse.h"
#include "game/tools/WFString.h"
#include "platform/BoundedJson.h"

namespace Kelvaran::Core {

namespace {

using nlohmann::json;
using Wrenfold::Tools::EnumCount;
using Wrenfold::Tools::EnumName;
using Wrenfold::Tools::ParseEnum;
using Wrenfold::Tools::WFString;
namespace Tools = KelvaranTools;

// The cell text that stands for "nothing here". It is a word inside a string cell, not a JSON
// null, which CellText refuses. Each parser decides for itself whether to accept it:
// ParseBuffSpecs does, while ParseSynergyAttributes would look it up as an attribute name and
// fail.
constexpr std::string_view kNull = "null";
// Ticks of a wave run from 0 to this value, which is also the last valid index into the tick list
// that ParseWaveSpawnInfo builds.
constexpr int32_t kLastTick = StageSpawnInfo::kTicksPerWave - 1;
// Far more than a field holds (the level routine keeps at most 50 alive); a step of 0 with a huge
// count would otherwise fill the memory with copies of one order.
constexpr int64_t kMaxSpawnOrdersPerWave = 100'000;

// A cell that breaks its column's rule. Thrown inside a table load only, caught by ForEachRow and
// turned into the table's one error.
struct CellError {
    // The error carries no row number, because the code that throws it doesn't know its row;
    // ForEachRow adds the index when it catches the error.
    std::string column;
    std::string problem;
};

// The column name is copied into the error. GetSummonProbLists passes a name formatted on the
// spot, and that temporary is gone by the time the error is caught.
[[noreturn]] void Throw(std::string_view column, std::string problem) {
    throw CellError{std::string(column), std::move(problem)};
}

// Bridges the public parsers into a row callback: they answer with a Result that knows no column,
// and this rethrows its problem text as a CellError for the given column. Call it under ForEachRow
// or ReadTable, since those are what catch a CellError.
template <class T>
T Take(std::string_view column, Result<T> result) {
    if (!result) Throw(column, result.error());
    return std::move(result).value();
}

// Throws exactly a std::string, as all the text parsers here do. A catch clause doesn't convert,
// so a thrown string literal would slip past the handlers in Catching and Row::Parse.
template <class T>
T Need(std::optional<T> value, std::string_view text, std::string_view what) {
    if (!value) throw std::string(fmt::format("\"{}\" is not {}", text, what));
    return std::move(*value);
}

// The text parsers work on plain strings and report with a thrown text, which the public entry
// points turn into a Result.
template <class F>
auto Catching(F&& parse) -> Result<decltype(parse())> {
    // Only a thrown std::string becomes a failed Result. A CellError or a standard exception
    // passes through, so a parser run in here must report bad text as a string.
    try {
        return parse();
    } catch (const std::string& problem) {
        return Fail(problem);
    }
}

// The enum's name is passed in just for the message; the lookup itself depends on the template
// argument, so the two have to be kept in step by hand.
template <class E>
E NeedEnum(std::string_view text, std::string_view enumName) {
    if (auto member = ParseEnum<E>(text)) return *member;
    throw std::string(fmt::format("\"{}\" is no {} member", text, enumName));
}

int32_t NeedInt(std::string_view text) { return Need(Tools::ParseInt(text), text, "an int"); }
int64_t NeedLong(std::string_view text) { return Need(Tools::ParseLong(text), text, "a 64-bit int"); }
float NeedFloat(std::string_view text) { return Need(Tools::ParseFloat(text), text, "a float"); }
double NeedDouble(std::string_view text) { return Need(Tools::ParseDouble(text), text, "a double"); }
// The number 1 is true and any other int, such as 0 or 2, is false. A text that is not an int is
// an error, so the column has to hold numbers and not the words "true" and "false".
bool NeedFlag(std::string_view text) { return NeedInt(text) == 1; }

// Both bounds are inclusive. Once this returns, a caller may index the fields up to atLeast - 1
// without a check and has to test the size for the optional ones. The fields are views into
// `entry` and must not outlive it.
std::vector<std::string_view> NeedFields(std::string_view entry, char separator, size_t atLeast, size_t atMost,
                                         std::string_view what) {
    auto fields = SplitText(entry, separator);
    if (fields.size() < atLeast || fields.size() > atMost) {
        // Words the expected count for the message: bounds 5 and 5 read "5", bounds 5 and 7 read
        // "5 to 7".
        const std::string range =
            atLeast == atMost ? std::to_string(atLeast) : fmt::format("{} to {}", atLeast, atMost);
        throw std::string(
            fmt::format("{} \"{}\" has {} \"{}\"-fields, not {}", what, entry, fields.size(), separator, range));
    }
    return fields;
}

// A Multiply modifier of -1 or less would divide by zero (or flip the sign) when the stat hub
// takes it off again.
void CheckMultiply(const SpecBuff& spec, std::string_view text) {
    // The factor is 1 + value: a value of -0.5 halves the stat and passes, -1 gives a factor of 0
    // and -1.5 a factor of -0.5, and both of those are refused. Other calculation types may hold
    // any value.
    if (spec.calcType == SpecBuffCalcType::Multiply && spec.buffValue <= BigDecimal::MinusOne()) {
        throw std::string(fmt::format("spec \"{}\" multiplies by 1 + value with a value of -1 or less", text));
    }
}

// Reads "buffType/stat/target/value/calcType". The buff type has to be read before the stat,
// because it decides which names the second field may hold and what number they map to. The value
// is parsed straight from its decimal text and not by way of a double.
SpecBuff NeedPropertySpec(std::string_view text) {
    const auto fields = NeedFields(text, '/', 5, 5, "property spec");
    SpecBuff spec;
    spec.buffType = NeedEnum<BuffType>(fields[0], "BuffType");
    const auto enumIdx = SpecBuff::GetEnumIdx(spec.buffType, fields[1]);
    if (!enumIdx) throw std::string(fmt::format("\"{}\" is no stat of {}", fields[1], fields[0]));
    spec.enumIdx = *enumIdx;
    spec.targetIdx = NeedInt(fields[2]);
    const auto value = BigDecimal::TryParse(fields[3]);
    if (!value) throw std::string(fmt::format("\"{}\" is not a decimal", fields[3]));
    spec.buffValue = *value;
    spec.calcType = NeedEnum<SpecBuffCalcType>(fields[4], "SpecBuffCalcType");
    CheckMultiply(spec, text);
    return spec;
}

// One broken entry fails the whole list. The word "null" is not accepted here: it would count as a
// single field where a spec needs five.
std::vector<SpecBuff> NeedPropertySpecs(std::string_view text) {
    std::vector<SpecBuff> specs;
    for (std::string_view entry : SplitText(text, ',')) specs.push_back(NeedPropertySpec(entry));
    return specs;
}

// The attributes keep their order in the text, and a name given twice is stored twice.
std::vector<SynergyAttribute> NeedAttributes(std::string_view text) {
    std::vector<SynergyAttribute> attributes;
    for (std::string_view name : SplitText(text, '/'))
        attributes.push_back(NeedEnum<SynergyAttribute>(name, "SynergyAttribute"));
    return attributes;
}

// Rewards are split by "," and their fields by "/". The third field, when there is one, becomes
// the reward's extra text and later fields are not read, so "T/5/a/b" keeps just "a".
// ParseQuestReward differs: it keeps everything after the count.
std::vector<Reward> NeedTutorialRewards(std::string_view text) {
    std::vector<Reward> rewards;
    if (text == kNull) return rewards;
    for (std::string_view item : SplitText(text, ',')) {
        const auto fields = SplitText(item, '/');
        if (fields.size() < 2) throw std::string(fmt::format("reward \"{}\" needs a type and a count", item));
        const auto type = NeedEnum<RewardType>(fields[0], "RewardType");
        const int64_t count = NeedLong(fields[1]);
        rewards.emplace_back(type, mpz_class(static_cast<long>(count)),
                             fields.size() > 2 ? std::string(fields[2]) : std::string());
    }
    return rewards;
}

// ---- Reading the tables ------------------------------------------------------------------------

// The text of a cell: a string as it stands, a number or flag in its JSON spelling.
std::optional<std::string> CellText(const json& cell) {
    switch (cell.type()) {
        case json::value_t::string: return cell.get<std::string>();
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float:
        // A number is spelled out again, so the cells 12 and "12" give the same text and a table
        // may use either form. A JSON flag becomes "true" or "false".
        case json::value_t::boolean: return cell.dump();
        // JSON null, arrays and objects have no text. The caller reports them, so an empty cell
        // written as a JSON null is an error and not an empty string.
        default: return std::nullopt;
    }
}

// One row object; every reader throws CellError naming its column.
class Row {
public:
    explicit Row(const json& object) : object_(object) {}

    bool Has(std::string_view column) const { return object_.contains(column); }

    std::string Text(std::string_view column) const {
        const auto found = object_.find(column);
        if (found == object_.end()) Throw(column, "the column is missing");
        auto text = CellText(*found);
        if (!text) Throw(column, fmt::format("the cell holds {}, not a text", found->type_name()));
        return std::move(*text);
    }

    // Adds the column to whatever problem text the parser throws. A parser may also fill captured
    // variables and return a dummy value, as the row callbacks for multi-field cells do.
    template <class F>
    auto Parse(std::string_view column, F&& parse) const {
        // The parser gets a view of this local string, so its result must own its data; a
        // std::string_view returned from it would dangle.
        const std::string text = Text(column);
        try {
            return parse(std::string_view(text));
        } catch (const std::string& problem) {
            Throw(column, problem);
        }
    }

    int32_t Int(std::string_view column) const { return Parse(column, NeedInt); }
    int64_t Long(std::string_view column) const { return Parse(column, NeedLong); }
    float Float(std::string_view column) const { return Parse(column, NeedFloat); }
    double Double(std::string_view column) const { return Parse(column, NeedDouble); }
    bool Flag(std::string_view column) const { return Parse(column, NeedFlag); }

    template <class E>
    E Enum(std::string_view column, std::string_view enumName) const {
        return Parse(column, [&](std::string_view text) { return NeedEnum<E>(text, enumName); });
    }

    // The product table's numbers: a JSON number or a numeric text; integers cut toward zero.
    double Number(std::string_view column) const {
        const auto found = object_.find(column);
        if (found == object_.end()) Throw(column, "the column is missing");
        // A JSON number is taken as it is, without the detour through text that the other readers
        // make.
        if (found->is_number()) return found->get<double>();
        if (found->is_string()) {
            if (auto value = Tools::ParseDouble(found->get<std::string>())) return *value;
            Throw(column, fmt::format("\"{}\" is not a number", found->get<std::string>()));
        }
        Throw(column, fmt::format("the cell holds {}, not a number", found->type_name()));
    }

    int32_t WholeNumber(std::string_view column) const {
        // The fraction is cut before the range check, so 2147483647.9 passes as 2147483647 and
        // -0.7 becomes 0, while 2147483648 is refused. The check matters because casting a double
        // beyond the int range is undefined.
        const double value = std::trunc(Number(column));
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
            Throw(column, fmt::format("{} is outside the 32-bit range", value));
        }
        return static_cast<int32_t>(value);
    }

private:
    // A reference and not a copy, so a Row must not outlive the parsed table. ForEachRow builds a
    // fresh one for each callback.
    const json& object_;
};

// A row of -1 and an empty column mark a problem that belongs to no single cell. The asset loaders
// use it too, with a file or folder path in place of the table name.
TableError WholeTableError(std::string_view table, std::string problem) {
    return TableError{std::string(table), -1, {}, std::move(problem)};
}

// The rows of a table: its text parsed as a JSON array of objects.
TableResult<json> LoadRows(std::string_view table) {
    // Gives back rows that are all known to be objects, so the Row readers can look up columns
    // without testing the type first. A missing file, broken JSON, a top level that is no array
    // and a row that is no object each end in an error.
    const auto text = KelvaranFileManager::LoadFile(KelvaranFileManager::kDatabaseFolder, table);
    if (!text) return Fail(WholeTableError(table, "the table is missing"));
    Platform::JsonReadFailure failure;
    auto parsed = Platform::BoundedJson::Parse(*text, failure);
    if (!parsed) {
        // A failure inside a row names the row and, when it lies in a cell, its column.
        const auto* row = failure.path.empty() ? nullptr : std::get_if<size_t>(&failure.path[0]);
        if (!row) return Fail(WholeTableError(table, failure.Describe()));
        // The failure path goes from the outside in: first the row's position, then the column's
        // name. A failure at row 3 in the column PRICE has both, while one between two cells of a
        // row has no name and leaves the column empty.
        const auto* column = failure.path.size() > 1 ? std::get_if<std::string>(&failure.path[1]) : nullptr;
        return Fail(TableError{std::string(table), static_cast<int32_t>(std::min<size_t>(*row, std::numeric_limits<int32_t>::max())),
                               column ? *column : std::string(), failure.problem});
    }
    json rows = std::move(*parsed);
    if (!rows.is_array()) return Fail(WholeTableError(table, "the text is not a JSON array of rows"));
    // A separate pass before anything is read, so a stray row far down the table is reported ahead
    // of a bad cell in an earlier row.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].is_object())
            return Fail(TableError{std::string(table), static_cast<int32_t>(i), {}, "the row is not an object"});
    }
    return rows;
}

// Runs `read(row, index)` over every row; the first broken cell ends the load with its error.
template <class F>
std::optional<TableError> ForEachRow(std::string_view table, const json& rows, F&& read) {
    // Declared outside the try block so that the handler can still tell which row was being read.
    // A row callback has to report through Throw, Take or the Row readers, as a plain string
    // thrown from it is not caught here.
    int32_t index = 0;
    try {
        for (; index < static_cast<int32_t>(rows.size()); ++index) read(Row(rows[static_cast<size_t>(index)]), index);
    } catch (const CellError& error) {
        return TableError{std::string(table), index, error.column, error.problem};
    }
    return std::nullopt;
}

// Loads the rows and reads them; `finish()` builds the result once every row has been read.
template <class F, class G>
auto ReadTable(std::string_view table, F&& read, G&& finish) -> TableResult<decltype(finish())> {
    // The callbacks share the getter's local containers by reference: `read` fills them and
    // `finish` moves them out, which is why `finish` runs once, last, and not at all after a
    // failed row. The getter must not use such a container afterwards and goes through the
    // returned result instead.
    auto rows = LoadRows(table);
    if (!rows) return Fail(rows.error());
    if (auto error = ForEachRow(table, *rows, read)) return Fail(std::move(*error));
    // The finish step may throw a CellError as well, for checks that need the complete table, as
    // GetQuestDic does. No row is current any more, so the error has row -1 and the problem text
    // has to name the row itself.
    try {
        return finish();
    } catch (const CellError& error) {
        return Fail(TableError{std::string(table), -1, error.column, error.problem});
    }
}

// The int after the first "_" of an id ("CHAMP_12" gives 12).
std::optional<int32_t> NumberAfterUnderscore(std::string_view id) {
    const size_t at = id.find('_');
    if (at == std::string_view::npos) return std::nullopt;
    // Only the part up to the next "_" counts, so "A_7_2" gives 7. An id without "_" or with
    // something other than an int after it gives nothing, and the callers turn that into an error.
    const auto parts = SplitText(id.substr(at + 1), '_');
    return Tools::ParseInt(parts[0]);
}

// The sizes are compared first because std::equal reads as many characters from `b` as `a` has.
// The casts to unsigned char are needed because std::tolower is undefined for negative values,
// which a plain char can hold.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

CharacterSourceType ParseSourceTypeAnyCase(std::string_view text) {
    // Walks the members by number, which relies on the enum counting up from 0 without gaps.
    for (int32_t i = 0; i < EnumCount<CharacterSourceType>(); ++i) {
        const auto member = static_cast<CharacterSourceType>(i);
        if (EqualsIgnoringCase(EnumName(member), text)) return member;
    }
    throw std::string(fmt::format("\"{}\" is no CharacterSourceType member", text));
}

TableResult<std::vector<std::string>> GetEnemyList(std::string_view table) {
    // The leading "0" fills index 0, so the first row of the table lands at index 1 and the tenth
    // at index 10.
    std::vector<std::string> values{"0"};
    return ReadTable(
        table,
        [&](const Row& row, int32_t) {
            // The value is parsed only to check it; the list keeps the original text, and whoever
            // needs the number parses it again.
            std::string value = row.Text("VALUE");
            if (!Tools::ParseCompressedString(value))
                Throw("VALUE", fmt::format("\"{}\" is not a letter-unit number", value));
            values.push_back(std::move(value));
        },
        [&] { return std::move(values); });
}

// Reads every file of an asset folder with `read`, in file-name order.
template <class F>
auto ReadAssetFolder(std::string_view folder, F&& read)
    -> TableResult<std::vector<typename decltype(read(std::string_view()))::ValueType>> {
    using Asset = typename decltype(read(std::string_view()))::ValueType;
    // All or nothing: the first file that does not read or parse ends the load, and the assets
    // gathered so far are dropped. A missing folder is an error, whereas a folder without .json
    // files gives an empty list.
    std::vector<Asset> assets;
    if (!Engine::Resources::Exists(folder)) return Fail(WholeTableError(folder, "the folder is missing"));
    for (const std::string& file : Engine::Resources::ListFiles(folder, ".json")) {
        const auto text = Engine::Resources::LoadText(file);
        if (!text) return Fail(WholeTableError(file, "the file does not read"));
        auto asset = read(*text);
        if (!asset) return Fail(WholeTableError(file, asset.error()));
        assets.push_back(std::move(asset).value());
    }
    return assets;
}

// The one font in use, kept in a function-local static so that it is created on first use. It
// stays empty until LoadFontAsset succeeds for the first time, and CurrentFontAsset gives it out
// read-only.
std::optional<FontAsset>& CurrentFont() {
    static std::optional<FontAsset> current;
    return current;
}

}  // namespace

// ---- Generic loaders ---------------------------------------------------------------------------

std::optional<std::string> KelvaranFileManager::LoadFile(std::string_view folder, std::string_view fileName) {
    // Tries the exact name first and then any file whose name without its last extension matches,
    // so "KelvaranSkill_DB" finds a file "KelvaranSkill_DB.json". When several files share that
    // stem, the first one listed wins. Nothing is returned when neither step finds a file.
    const std::string path = fmt::format("{}/{}", folder, fileName);
    if (Engine::Resources::Exists(path)) return Engine::Resources::LoadText(path);
    for (const std::string& file : Engine::Resources::ListFiles(folder)) {
        if (std::filesystem::path(file).stem().string() == fileName) return Engine::Resources::LoadText(file);
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> KelvaranFileManager::LoadStringListFile(std::string_view folder,
                                                                                std::string_view fileName) {
    const auto text = LoadFile(folder, fileName);
    if (!text) return std::nullopt;
    std::vector<std::string> lines;
    for (std::string_view line : SplitText(*text, '\n')) {
        // Both ends of a line are trimmed and spaces inside it stay. The "\r" in the set takes
        // care of files with Windows line ends, whose words would otherwise end in an invisible
        // character. Blank lines are skipped.
        const size_t first = line.find_first_not_of(" \t\r\f\v");
        if (first == std::string_view::npos) continue;
        const size_t last = line.find_last_not_of(" \t\r\f\v");
        // With "  ab " the first kept character is at 2 and the last at 3, which gives a length of
        // 2. The piece is copied because `text` ends with this function.
        lines.emplace_back(line.substr(first, last - first + 1));
    }
    return lines;
}

// The names double as file names: LoadFontAsset looks them up in the Fonts folder, so a changed
// name needs a file to match. A language not listed here gets the default font.
std::string_view KelvaranFileManager::GetFontName(LanguageType language) {
    switch (language) {
        case LanguageType::en:
        case LanguageType::ko: return "PF_StarDust_S_Bold SDF";
        case LanguageType::th: return "Garuda-Book SDF";
        default: return "NotoSansCJKjp-Regular SDF";
    }
}

// ---- Assets ------------------------------------------------------------------------------------

std::optional<SpriteAsset> KelvaranFileManager::LoadSprite(std::string_view folder, std::string_view fileName) {
    // A sprite folder is stored as one file that describes all its sprites. The path is therefore
    // split: for "A/Sprites/Icons" the file "Icons" is looked up in "A/Sprites".
    const std::filesystem::path folderPath{std::string(folder)};
    const auto text = LoadFile(folderPath.parent_path().generic_string(), folderPath.filename().string());
    if (!text) return std::nullopt;
    auto sprites = AssetFileReader::ReadSpriteFolder(*text);
    if (!sprites) {
        Tools::LogWarning(fmt::format("Sprite folder {}: {}", folder, sprites.error()));
        return std::nullopt;
    }
    // The whole folder has been parsed to find one sprite, so a caller that needs many of them is
    // better served by GetSpriteDic. An unknown name gives nothing and logs nothing, unlike a
    // folder that does not parse.
    for (SpriteAsset& sprite : sprites.value()) {
        if (sprite.name == fileName) return std::move(sprite);
    }
    return std::nullopt;
}

// Finds the size without decoding the picture: the manifest maps the sprite name to a file, and
// the size is read from the first bytes of that file. A missing manifest gives nothing silently;
// the later failures are logged.
std::optional<Engine::Vector2> KelvaranFileManager::LoadPictureSize(std::string_view spriteName) {
    const auto manifest = Engine::Resources::LoadText(kPictureManifest);
    if (!manifest) return std::nullopt;
    Platform::JsonReadFailure failure;
    const auto parsed = Platform::BoundedJson::Parse(*manifest, failure);
    if (!parsed || !parsed->is_object() || !parsed->contains("pictures") || !(*parsed)["pictures"].is_object()) {
        Tools::LogError(fmt::format("{}: no \"pictures\" object ({})", kPictureManifest, failure.Describe()));
        return std::nullopt;
    }
    const json& pictures = (*parsed)["pictures"];
    const auto file = pictures.find(std::string(spriteName));
    if (file == pictures.end() || !file->is_string()) {
        Tools::LogError(fmt::format("{}: no picture for the sprite \"{}\"", kPictureManifest, spriteName));
        return std::nullopt;
    }
    // File names in the manifest are relative to the folder the manifest itself lies in.
    const std::string path = fmt::format("{}/{}", std::filesystem::path(kPictureManifest).parent_path().generic_string(),
                                         file->get<std::string>());
    const auto png = Engine::Resources::LoadText(path);
    // The PNG signature, then the IHDR chunk whose first fields are width and height (big-endian).
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    // The length is tested first, since the checks after it and the two reads below need the first
    // 24 bytes: 8 of signature, 4 of chunk length, 4 of chunk name, then 4 each for width and
    // height.
    if (!png || png->size() < 24 || std::string_view(*png).substr(0, 8) != kSignature || png->compare(12, 4, "IHDR") != 0) {
        Tools::LogError(fmt::format("{}: not a PNG picture", path));
        return std::nullopt;
    }
    // Builds a number from four bytes, highest first: 00 00 02 80 gives 2 x 256 + 128 = 640. The
    // cast to unsigned char keeps a byte such as 0x80 from being sign-extended and setting all the
    // upper bits.
    auto field = [&png](size_t at) {
        uint32_t value = 0;
        for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>((*png)[at + i]);
        return static_cast<float>(value);
    };
    return Engine::Vector2{field(16), field(20)};
}

TableResult<std::unordered_map<std::string, SpriteAsset>> KelvaranFileManager::GetSpriteDic(
    std::string_view folderName) {
    const std::string folder = fmt::format("{}/Sprites", kAssetFolder);
    const std::string path = fmt::format("{}/{}", folder, folderName);
    const auto text = LoadFile(folder, folderName);
    if (!text) return Fail(WholeTableError(path, "the sprite folder is missing"));
    auto sprites = AssetFileReader::ReadSpriteFolder(*text);
    if (!sprites) return Fail(WholeTableError(path, sprites.error()));
    std::unordered_map<std::string, SpriteAsset> dic;
    for (SpriteAsset& sprite : sprites.value()) {
        // The name is copied before the sprite is moved, so the key never depends on a moved-from
        // object. When two sprites share a name, the later one replaces the earlier.
        std::string name = sprite.name;
        dic.insert_or_assign(std::move(name), std::move(sprite));
    }
    return dic;
}

TableResult<std::unordered_map<std::string, SpriteLibraryAsset>> KelvaranFileManager::GetSpriteLibraryAssetsDic() {
    auto libraries =
        ReadAssetFolder(fmt::format("{}/SpriteLibraries", kAssetFolder), AssetFileReader::ReadSpriteLibrary);
    if (!libraries) return Fail(libraries.error());
    std::unordered_map<std::string, SpriteLibraryAsset> dic;
    // Libraries are keyed by the name inside the asset and not by the file name; of two files with
    // the same inner name, the later one in the listing is kept.
    for (SpriteLibraryAsset& library : libraries.value()) {
        std::string name = library.name;
        dic.insert_or_assign(std::move(name), std::move(library));
    }
    return dic;
}

TableResult<std::vector<EmitterProfileAsset>> KelvaranFileManager::GetEmitterProfiles() {
    const std::string folder = fmt::format("{}/EmitterProfiles", kAssetFolder);
    auto loaded = ReadAssetFolder(folder, AssetFileReader::ReadEmitterProfile);
    if (!loaded) return Fail(loaded.error());
    // One slot for each enum member, empty until a file fills it. Sorting the profiles this way
    // makes a profile's position in the result equal to its type's number, whatever order the
    // files come in.
    std::vector<std::optional<EmitterProfileAsset>> byType(
        static_cast<size_t>(EnumCount<KelvaranEmitterProfileType>()));
    for (EmitterProfileAsset& profile : loaded.value()) byType[static_cast<size_t>(profile.type)] = std::move(profile);
    std::vector<EmitterProfileAsset> profiles;
    for (size_t type = 0; type < byType.size(); ++type) {
        // A gap is an error and is not skipped, because leaving it out would shift every later
        // profile to the wrong type.
        if (!byType[type]) {
            return Fail(WholeTableError(folder, fmt::format("the profile \"{}\" is missing",
                                                            EnumName(static_cast<KelvaranEmitterProfileType>(type)))));
        }
        profiles.push_back(std::move(*byType[type]));
    }
    return profiles;
}

TableResult<std::vector<AnimatorControllerAsset>> KelvaranFileManager::GetAnimatorControllers() {
    return ReadAssetFolder(fmt::format("{}/Animators", kAssetFolder), AssetFileReader::ReadAnimatorController);
}

// True means that the current font was replaced. Both a font that does not load and one that is
// already current answer false, and in both cases the current font stays as it was.
bool KelvaranFileManager::LoadFontAsset(LanguageType language) {
    const std::string_view name = GetFontName(language);
    const auto text = LoadFile(fmt::format("{}/Fonts", kAssetFolder), name);
    auto font = text ? AssetFileReader::ReadFont(*text) : Result<FontAsset>(Fail(std::string("missing")));
    if (!font) {
        Tools::Log("New Font is null");
        return false;
    }
    std::optional<FontAsset>& current = CurrentFont();
    // Compared by the name stored in the asset, and only after the file has been read. Switching
    // between two languages that share a font, such as en and ko, therefore reads the file but
    // replaces nothing.
    if (current && current->name == font->name) {
        Tools::Log("No Need to Change Font Asset");
        return false;
    }
    current = std::move(font).value();
    Tools::Log("Font Asset Changed!");
    return true;
}

const std::optional<FontAsset>& KelvaranFileManager::CurrentFontAsset() { return CurrentFont(); }

// ---- Cell texts --------------------------------------------------------------------------------

Result<std::vector<SynergyAttribute>> KelvaranFileManager::ParseAttributes(std::string_view text) {
    // Accepting "null" as an empty list is all that sets this apart from ParseSynergyAttributes,
    // where at least one valid attribute name is required.
    if (text == kNull) return std::vector<SynergyAttribute>{};
    return ParseSynergyAttributes(text);
}

Result<std::vector<SynergyAttribute>> KelvaranFileManager::ParseSynergyAttributes(std::string_view text) {
    return Catching([&] { return NeedAttributes(text); });
}

// Patterns are split by "," and each reads "type/skill/damage/cooldown/range", optionally followed
// by a sound index and then by extra numbers split by "|". The extra numbers are the seventh
// field, so an entry that has them must also give the sound: "T/4/1/2.5/3/0/10|20" has sound 0 and
// the extras 10 and 20.
Result<std::vector<ActionPattern>> KelvaranFileManager::ParseActionPatterns(std::string_view text) {
    return Catching([&] {
        std::vector<ActionPattern> patterns;
        if (text == kNull) return patterns;
        for (std::string_view entry : SplitText(text, ',')) {
            const auto fields = NeedFields(entry, '/', 5, 7, "action pattern");
            ActionPattern pattern;
            pattern.patternType = NeedEnum<ActionPatternType>(fields[0], "ActionPatternType");
            pattern.skillID = NeedInt(fields[1]);
            pattern.damageDelta = NeedFloat(fields[2]);
            pattern.cooldown = NeedFloat(fields[3]);
            pattern.range = NeedFloat(fields[4]);
            if (fields.size() > 5) pattern.enemySfxIdx = NeedInt(fields[5]);
            if (fields.size() > 6) {
                for (std::string_view param : SplitText(fields[6], '|'))
                    pattern.extraParams.push_back(NeedFloat(param));
            }
            patterns.push_back(std::move(pattern));
        }
        return patterns;
    });
}

Result<std::vector<BuffSpec>> KelvaranFileManager::ParseBuffSpecs(std::string_view text) {
    return Catching([&] {
        std::vector<BuffSpec> specs;
        if (text == kNull) return specs;
        for (std::string_view entry : SplitText(text, ',')) {
            const auto fields = NeedFields(entry, '/', 6, 6, "buff spec");
            BuffSpec spec;
            spec.buffType = NeedEnum<BuffType>(fields[0], "BuffType");
            // The stat is looked up in CharacterStatType whatever the buff type is. Property and
            // synergy specs instead let the buff type choose the names through
            // SpecBuff::GetEnumIdx.
            spec.enumIdx = static_cast<int32_t>(NeedEnum<CharacterStatType>(fields[1], "CharacterStatType"));
            spec.targetIdx = NeedInt(fields[2]);
            spec.buffDuration = NeedFloat(fields[3]);
            spec.buffValue = NeedDouble(fields[4]);
            spec.isDebuff = NeedFlag(fields[5]);
            specs.push_back(spec);
        }
        return specs;
    });
}

// Four separators nest here: "/" between steps, ":" between a step's count and its specs, ","
// between specs and "_" between fields. In "2:B_0_S_0.1_C/4:B_0_S_0.3_C" the first step activates
// at 2 and the second at 4. Steps stay in text order and are not sorted by count.
Result<std::vector<SynergyStep>> KelvaranFileManager::ParseSynergySteps(std::string_view text) {
    return Catching([&] {
        std::vector<SynergyStep> steps;
        if (text == "NoSynergySteps") return steps;
        for (std::string_view stepText : SplitText(text, '/')) {
            const auto parts = NeedFields(stepText, ':', 2, 2, "synergy step");
            SynergyStep step;
            step.activateCnt = NeedInt(parts[0]);
            for (std::string_view specText : SplitText(parts[1], ',')) {
                const auto fields = NeedFields(specText, '_', 5, 5, "synergy spec");
                SpecBuff spec;
                spec.buffType = NeedEnum<BuffType>(fields[0], "BuffType");
                // The target comes before the stat here, the other way round from
                // NeedPropertySpec, so a spec text can't be moved between the two tables by
                // swapping the separators alone.
                spec.targetIdx = NeedInt(fields[1]);
                const auto enumIdx = SpecBuff::GetEnumIdx(spec.buffType, fields[2]);
                if (!enumIdx) throw std::string(fmt::format("\"{}\" is no stat of {}", fields[2], fields[0]));
                spec.enumIdx = *enumIdx;
                spec.buffValue = BigDecimal(NeedDouble(fields[3]));
                spec.calcType = NeedEnum<SpecBuffCalcType>(fields[4], "SpecBuffCalcType");
                CheckMultiply(spec, specText);
                step.specBuffs.push_back(std::move(spec));
            }
            steps.push_back(std::move(step));
        }
        return steps;
    });
}

Result<SpecBuff> KelvaranFileManager::ParsePropertySpec(std::string_view text) {
    return Catching([&] { return NeedPropertySpec(text); });
}

Result<std::vector<SpecBuff>> KelvaranFileManager::ParsePropertySpecs(std::string_view text) {
    return Catching([&] { return NeedPropertySpecs(text); });
}

// Each entry reads "firstTick/step/count/type/index/level/size/distance/position" and is spread
// over the ticks of the wave, with one spawn order per copy. The result is indexed by tick, and
// orders on the same tick keep the order of their entries.
Result<std::vector<std::vector<TickSpawnInfo>>> KelvaranFileManager::ParseWaveSpawnInfo(std::string_view text,
                                                                                        int32_t* enemyCount) {
    return Catching([&] {
        std::vector<std::vector<TickSpawnInfo>> ticks;
        int64_t enemies = 0;
        int64_t placed = 0;
        // For "null" the result is an empty list and not a list of empty ticks, so check the size
        // before indexing by tick. The enemy count is then 0.
        if (text != kNull) {
            ticks.resize(StageSpawnInfo::kTicksPerWave);
            for (std::string_view entry : SplitText(text, ',')) {
                const auto fields = NeedFields(entry, '/', 9, 9, "wave entry");
                const int32_t firstTick = NeedInt(fields[0]);
                const int32_t step = NeedInt(fields[1]);
                const int32_t count = NeedInt(fields[2]);
                if (firstTick < 0) throw std::string(fmt::format("wave entry \"{}\" starts at a negative tick", entry));
                // A step below 0 would walk the copies to negative ticks and never past the wave's end.
                if (step < 0) throw std::string(fmt::format("wave entry \"{}\" has a negative step", entry));
                TickSpawnInfo spawn;
                spawn.characterType = NeedEnum<CharacterType>(fields[3], "CharacterType");
                spawn.spawnIndex = NeedInt(fields[4]);
                spawn.spawnLevel = NeedInt(fields[5]);
                spawn.spawnSize = NeedInt(fields[6]);
                spawn.spawnDist = NeedFloat(fields[7]);
                spawn.spawnPositionType = NeedEnum<SpawnPositionType>(fields[8], "SpawnPositionType");
                // Checked entry by entry: each product fits 64 bits, a sum of many would not.
                enemies += static_cast<int64_t>(count) * spawn.spawnSize;
                if (enemies > std::numeric_limits<int32_t>::max() || enemies < std::numeric_limits<int32_t>::min())
                    throw std::string("the wave's enemy count is beyond 32 bits");
                // Ticks in 64 bits, so a huge step ends the copies instead of wrapping to a negative tick.
                int64_t tick = firstTick;
                // Puts the copies at firstTick, firstTick + step and so on: 10/5/3 gives ticks 10,
                // 15 and 20. Copies that would fall after the last tick are dropped. With a step
                // of 0 they all land on one tick, so nothing but the count and the limit below
                // ends the loop.
                for (int32_t copy = 0; copy < count && tick <= kLastTick; ++copy, tick += step) {
                    // The counter runs across all entries of the wave, so many mid-sized entries
                    // reach the limit just as one huge entry does.
                    if (++placed > kMaxSpawnOrdersPerWave)
                        throw std::string(fmt::format("the wave places more than {} spawn orders",
                                                      kMaxSpawnOrdersPerWave));
                    ticks[static_cast<size_t>(tick)].push_back(spawn);
                }
            }
        }
        // Written only when the whole text was valid, so after a failure the caller's variable
        // keeps its old value. The pointer may be null, and the cast can't lose digits because the
        // total was checked after each entry.
        if (enemyCount) *enemyCount = static_cast<int32_t>(enemies);
        return ticks;
    });
}

Result<std::vector<Reward>> KelvaranFileManager::ParseTutorialRewards(std::string_view text) {
    return Catching([&] { return NeedTutorialRewards(text); });
}

Result<Reward> KelvaranFileManager::ParseQuestReward(std::string_view text) {
    return Catching([&] {
        // Everything after the count is joined again into one extra text, so a quest reward's
        // extra may itself contain "/": "T/5/a/b" gives "a/b". The word "null" is refused, as it
        // has no count.
        const auto fields = SplitText(text, '/');
        if (fields.size() < 2) throw std::string(fmt::format("reward \"{}\" needs a type and a count", text));
        const auto type = NeedEnum<RewardType>(fields[0], "RewardType");
        const int64_t count = NeedLong(fields[1]);
        return Reward(type, mpz_class(static_cast<long>(count)), JoinFrom(fields, 2, '/'));
    });
}

// ---- Tables ------------------------------------------------------------------------------------

TableResult<std::vector<std::string>> KelvaranFileManager::GetForbiddenWords() {
    auto words = LoadStringListFile(kDatabaseFolder, "ForbiddenWords");
    // A missing file is an error, but a file with nothing but blank lines gives an empty list.
    if (!words) return Fail(WholeTableError("ForbiddenWords", "the word list is missing"));
    return std::move(*words);
}

TableResult<std::vector<CharacterStatRow>> KelvaranFileManager::GetCharacterBasicStats() {
    std::vector<CharacterStatRow> rows;
    return ReadTable(
        "KelvaranCharacterStat_DB",
        [&](const Row& row, int32_t) {
            CharacterStatRow out;
            out.id = row.Text("ID");
            if (out.id.empty()) Throw("ID", "the id is empty");
            // Only hero rows need the GROUP column; on other rows it is not read and the group
            // keeps its default, so the column may be absent there.
            if (WFString::StartsWith(out.id, "CHAMP")) out.group = row.Int("GROUP");
            CharacterBasicStat& stat = out.stat;
            stat.attributes = row.Parse("ATTRIBUTES", [](std::string_view t) {
                return t == kNull ? std::vector<SynergyAttribute>{} : NeedAttributes(t);
            });
            stat.sourceType = row.Parse("SOURCE_TYPE", ParseSourceTypeAnyCase);
            stat.maxHP = row.Double("MAX_HP");
            stat.spBaseCooldown = row.Float("SP_BASE_COOLDOWN");
            stat.defendMultiplier = row.Double("DEFEND_MULTIPLIER");
            stat.moveType = row.Enum<ActionMoveType>("MOVE_TYPE", "ActionMoveType");
            stat.moveSpeed = row.Double("MOVE_SPEED");
            // Tenacity, evasion and the critical multipliers of steps 2 to 4 have no column. They
            // are the same for every character and can't be changed through the table.
            stat.tenacity = 0.0f;
            stat.evasion = 0.0;
            stat.criticalMultiplierStep1 = row.Double("CRI_MULTIPLIER");
            stat.criticalMultiplierStep2 = 1.5;
            stat.criticalMultiplierStep3 = 1.5;
            stat.criticalMultiplierStep4 = 1.5;
            stat.criticalChance = row.Float("CRI_CHANCE");
            stat.distanceRadius = row.Float("DISTANCE_RADIUS");
            stat.modelOffsetY = row.Float("MODEL_OFFSET_Y");
            stat.colOffsetY = row.Float("COL_OFFSET_Y");
            stat.wingOffsetY = row.Float("WING_OFFSET_Y");
            stat.isWingFlatRun = row.Flag("IS_WING_FLAT_RUN");
            stat.radius = row.Float("RADIUS");
            stat.textOffset = row.Float("TEXT_OFFSET");
            stat.shadowSize = row.Int("SHADOW_SIZE");
            stat.shadowOffset = row.Float("SHADOW_OFFSET");
            stat.damagedExplosionID = row.Int("DAMAGED_EXPLOSION_ID");
            stat.deathSfxID = row.Int("DEATH_SFX_ID");
            stat.mass = row.Float("MASS");
            // The cell is read as text first and its parser's problem is then tied to the same
            // column name, so the name in both places has to match for the error to point at the
            // right cell.
            stat.actionPatterns = Take("ACTION_PATTERNS", ParseActionPatterns(row.Text("ACTION_PATTERNS")));
            rows.push_back(std::move(out));
        },
        [&] { return std::move(rows); });
}

TableResult<std::vector<ProjectileInfo>> KelvaranFileManager::GetProjectileInfos() {
    std::vector<ProjectileInfo> infos;
    return ReadTable(
        "KelvaranProjectile_DB",
        [&](const Row& row, int32_t) {
            ProjectileInfo info;
            // The cell holds one sound id or two split by ",": "7" gives 7 and 0, "7,9" gives 7
            // and 9. The values go straight into `info`, and the returned 0 is a dummy.
            row.Parse("FLYING_SFX_ID", [&](std::string_view text) {
                const auto ids = NeedFields(text, ',', 1, 2, "flying sound list");
                info.flyingSfxID = NeedInt(ids[0]);
                info.additionalFlyingSfxID = ids.size() > 1 ? NeedInt(ids[1]) : 0;
                return 0;
            });
            info.colIsVertical = row.Flag("COL_IS_VERTICAL");
            info.impactOnTouchRotation = row.Float("IMPACT_ON_TOUCH_ROTATION");
            info.scale = row.Float("SCALE");
            info.isFreezeRotationZ = row.Flag("IS_FREEZE_ROTATION_Z");
            info.isHardFreezeRotationZ = row.Flag("IS_HARD_FREEZE_ROTATION_Z");
            info.hitSfxID = row.Int("HIT_SFX_ID");
            info.layerType = row.Enum<ProjectileLayerType>("LAYER_TYPE", "ProjectileLayerType");
            info.isBlockable = row.Flag("BLOCKABLE");
            // No id is read from this table, so a projectile is known by its row: inserting a row
            // in the middle renumbers all those after it.
            infos.push_back(info);
        },
        [&] { return std::move(infos); });
}

TableResult<std::vector<ExplosionInfo>> KelvaranFileManager::GetExplosionInfos() {
    std::vector<ExplosionInfo> infos;
    return ReadTable(
        "KelvaranExplosion_DB",
        [&](const Row& row, int32_t) {
            ExplosionInfo info;
            info.id = row.Int("ID");
            info.isFreezeRotationZ = row.Flag("IS_FREEZE_ROTATION_Z");
            info.diagonalAngle = row.Float("DIAGONAL_ANGLE");
            info.explosionLayerType = row.Int("EXPLOSION_LAYER_TYPE");
            // The type is stored as a plain int, so nothing later would notice a number without an
            // enum member; it is checked here while the row can still be named.
            if (info.explosionLayerType < 0 || info.explosionLayerType >= EnumCount<ExplosionLayerType>()) {
                Throw("EXPLOSION_LAYER_TYPE",
                      fmt::format("{} is no ExplosionLayerType number", info.explosionLayerType));
            }
            info.explosionSfxId = row.Int("EXPLOSION_SFX_ID");
            infos.push_back(info);
        },
        [&] { return std::move(infos); });
}

TableResult<std::vector<KelvaranSkill>> KelvaranFileManager::GetSkills() {
    std::vector<KelvaranSkill> skills;
    return ReadTable(
        "KelvaranSkill_DB",
        [&](const Row& row, int32_t) {
            KelvaranSkill skill;
            skill.skillID = row.Int("ID");
            skill.projectileID = row.Int("PROJECTILE_ID");
            skill.explosionID = row.Int("EXPLOSION_ID");
            skill.emitterProfileType =
                row.Enum<KelvaranEmitterProfileType>("EMITTER_PROFILE", "KelvaranEmitterProfileType");
            skill.skillCastingType = row.Enum<SkillCastingType>("CASTING_TYPE", "SkillCastingType");
            skill.skillStartingType = row.Enum<SkillStartingType>("STARTING_TYPE", "SkillStartingType");
            skill.targetingType = row.Enum<TargetingType>("TARGETING_TYPE", "TargetingType");
            skill.isFacingTarget = row.Flag("IS_FACING_TARGET");
            skill.startingDist = row.Float("STARTING_DIST");
            skill.diagonalAngle = row.Float("DIAGONAL_ANGLE");
            skill.doVerticalFlip = row.Flag("DO_VERTICAL_FLIP");
            skill.doHorizontalFlip = row.Flag("DO_HORIZONTAL_FLIP");
            skill.skillCooldown = row.Float("COOLDOWN");
            // The three multipliers in this block have no column. They start at 1, which leaves
            // the cooldown, repeat term and duration from the table unchanged.
            skill.skillCooldownMultiplier = 1.0f;
            skill.targetResetDelay = row.Float("TARGET_RESET_DELAY");
            skill.projectileCnt = row.Int("PROJECTILE_CNT");
            skill.skillMultipleType = row.Enum<SkillMultipleType>("MULTIPLE_TYPE", "SkillMultipleType");
            skill.angleBetween = row.Float("ANGLE_BETWEEN");
            skill.repeatCount = row.Int("REPEAT_CNT");
            skill.repeatTerm = row.Float("REPEAT_TERM");
            skill.repeatTermMultiplier = 1.0f;
            skill.projectileSpeed = row.Float("SPEED");
            skill.skillRange = row.Float("RANGE");
            skill.skillDuration = row.Float("DURATION");
            skill.skillDurationMultiplier = 1.0f;
            skill.fixedCooldown = row.Flag("FIXED_COOLDOWN");
            skill.fixedRange = row.Flag("FIXED_RANGE");
            skill.fixedProjectileCnt = row.Flag("FIXED_PROJECTILE_CNT");
            skill.fixedRepeatCnt = row.Flag("FIXED_REPEAT_CNT");
            skill.knockBackPower = row.Float("KNOCK_BACK_POWER");
            skill.isNoExplodesOnZeroSpeed = row.Flag("IS_NO_EXPLODES_ON_ZERO_SPEED");
            skill.isNoExplodesOnMaxRange = row.Flag("IS_NO_EXPLODES_ON_MAX_RANGE");
            skill.isTimerProjectile = row.Flag("IS_TIMER_PROJECTILE");
            skill.isRobust = row.Flag("IS_ROBUST");
            skill.justColliding = row.Flag("IS_JUST_COLLIDING");
            skill.penetrate = row.Int("PENETRATE");
            skill.power = row.Double("POWER");
            skill.criticalMultiplier = row.Double("CRI_MULTIPLIER");
            skill.criticalChance = row.Float("CRI_CHANCE");
            skill.isBlocker = row.Flag("IS_BLOCKER");
            skill.targetBuffSpecs = Take("TARGET_BUFF_SPECS", ParseBuffSpecs(row.Text("TARGET_BUFF_SPECS")));
            skills.push_back(std::move(skill));
        },
        [&] { return std::move(skills); });
}

TableResult<IdleSkillLists> KelvaranFileManager::GetIdleSkills(size_t skillCount) {
    // Needs the number of rows in the loaded skill table, because each idle skill points into that
    // table. Load the skills first: with a count of 0 every row would be refused.
    IdleSkillLists lists;
    // Each kind starts with a blank entry at position 0, so the skill numbered 1 is found at index
    // 1.
    lists.basic.emplace_back();
    lists.active.emplace_back();
    return ReadTable(
        "KelvaranIdleSkill_DB",
        [&](const Row& row, int32_t) {
            KelvaranIdleSkill skill;
            const std::string id = row.Text("SKILL_ID");
            // Only the prefix "SB" makes a basic skill; any other id counts as an active one. The
            // two kinds are numbered separately, and their rows may be mixed in the table.
            skill.skillType = id.starts_with("SB") ? SkillType::BasicSkill : SkillType::ActiveSkill;
            auto& list = skill.skillType == SkillType::BasicSkill ? lists.basic : lists.active;
            const auto index = NumberAfterUnderscore(id);
            if (!index) Throw("SKILL_ID", fmt::format("\"{}\" has no number after its \"_\"", id));
            // Lookups go by position, so the id's number has to be the position it lands at.
            if (*index != static_cast<int32_t>(list.size())) {
                // Catches gaps, duplicates and rows out of order alike: with the blank entry and
                // skill 1 in the list the size is 2, so the next id of that kind must have the
                // number 2.
                Throw("SKILL_ID", fmt::format("\"{}\" comes at position {} of its kind", id, list.size()));
            }
            skill.index = *index;
            skill.tier = row.Int("SKILL_TIER");
            skill.mappedSkillIndex = row.Int("SKILL_INDEX");
            // The negative case is tested first, because the cast to size_t would turn -1 into a
            // huge number.
            if (skill.mappedSkillIndex < 0 || static_cast<size_t>(skill.mappedSkillIndex) >= skillCount) {
                Throw("SKILL_INDEX",
                      fmt::format("{} is no row of the skill table ({} rows)", skill.mappedSkillIndex, skillCount));
            }
            skill.attributes = Take("ATTRIBUTES", ParseSynergyAttributes(row.Text("ATTRIBUTES")));
            list.push_back(std::move(skill));
        },
        [&] { return std::move(lists); });
}

TableResult<std::vector<SynergyInfo>> KelvaranFileManager::GetSynergyInfoList() {
    std::vector<SynergyInfo> infos;
    return ReadTable(
        "KelvaranSynergy_DB",
        [&](const Row& row, int32_t) {
            SynergyInfo info;
            info.synergyID = row.Int("ID");
            info.synergySteps = Take("SYNERGY_STEPS", ParseSynergySteps(row.Text("SYNERGY_STEPS")));
            infos.push_back(std::move(info));
        },
        [&] { return std::move(infos); });
}

TableResult<std::vector<GrowthSpec>> KelvaranFileManager::GetGrowthSpecs() {
    // Entry 0 is a blank spec, so the first row of the table is index 1.
    std::vector<GrowthSpec> specs(1);
    return ReadTable(
        "KelvaranGrowthSpec_DB",
        [&](const Row& row, int32_t) {
            GrowthSpec spec;
            spec.maxLevel = row.Int("MAX_LEVEL");
            spec.preReqIdx = row.Int("PRE_REQ_IDX");
            spec.preReqLevel = row.Int("PRE_REQ_LEVEL");
            spec.isContinuePrice = row.Flag("IS_CONTINUE_PRICE");
            spec.spec = Take("SPEC", ParsePropertySpec(row.Text("SPEC")));
            spec.specMultiplier = row.Double("SPEC_MULTIPLIER");
            spec.priceMultiplier = row.Double("PRICE_MULTIPLIER");
            // Prices above level 20 use the multiplier cut to an integer: below 1 they would be free.
            if (spec.priceMultiplier < 1.0)
                Throw("PRICE_MULTIPLIER", fmt::format("{} is below 1", spec.priceMultiplier));
            specs.push_back(std::move(spec));
        },
        [&] { return std::move(specs); });
}

TableResult<PropertySpecLists> KelvaranFileManager::GetPropertySpecList() {
    // Five lists, one per kind, each starting with an empty spec list so that the first row of a
    // kind is its item 1. The position comes from the order of the rows; the number in the id is
    // not looked at.
    PropertySpecLists lists(5, std::vector<std::vector<SpecBuff>>(1));
    return ReadTable(
        "KelvaranPropertySpec_DB",
        [&](const Row& row, int32_t) {
            const std::string id = row.Text("PROPERTY_ID");
            const std::string_view kind = std::string_view(id).substr(0, 2);
            // List 4 is the fallback for every prefix that the four tests below don't name, so a
            // mistyped prefix ends up there without an error. A new kind needs a test here and one
            // more list above.
            size_t list = 4;
            if (kind == "EW") list = 0;
            if (kind == "EA") list = 1;
            if (kind == "RL") list = 2;
            if (kind == "WG") list = 3;
            lists[list].push_back(Take("SPECS", ParsePropertySpecs(row.Text("SPECS"))));
        },
        [&] { return std::move(lists); });
}

TableResult<StageTable> KelvaranFileManager::GetStageSpawnInfoDic() {
    StageTable table;
    return ReadTable(
        "KelvaranStageInfo_DB",
        [&](const Row& row, int32_t) {
            StageSpawnInfo info;
            info.stageID = row.Text("STAGE_ID");
            // Counts the normal waves alone. The boss text is parsed without a counter, so bosses
            // don't add to the stage's number of enemies.
            int32_t enemies = 0;
            info.normalSpawnInfo = Take("NORMAL_INFO", ParseWaveSpawnInfo(row.Text("NORMAL_INFO"), &enemies));
            info.bossSpawnInfo = Take("BOSS_INFO", ParseWaveSpawnInfo(row.Text("BOSS_INFO")));
            const auto idParts = SplitText(info.stageID, '_');
            // Only ids that begin with "STAGE_" add to the count list, in row order. Other rows
            // are stored in the dictionary but leave the list untouched, so they may stand
            // anywhere without shifting the stage numbers.
            if (idParts[0] == "STAGE") {
                if (idParts.size() < 2 || !Tools::ParseInt(idParts[1])) {
                    Throw("STAGE_ID", fmt::format("\"{}\" has no stage number after \"STAGE_\"", info.stageID));
                }
                table.stageEnemyCounts.push_back(enemies);
            }
            // The key is copied first because `info`, which owns the id, is moved in the same
            // call.
            std::string key = info.stageID;
            table.stages.insert_or_assign(std::move(key), std::move(info));
        },
        [&] { return std::move(table); });
}

TableResult<SummonProbLists> KelvaranFileManager::GetSummonProbLists() {
    struct Kind {
        std::string_view prefix;
        int32_t entries;
    };
    // The order of this array is the order of the lists in the result, and each prefix is the
    // start of the column names for that kind.
    const std::array<Kind, 6> kinds = {{
        {"Default", CORE_CONFIG::SUMMON_ENTRY_COUNTS[0]},
        {"Hero", CORE_CONFIG::SUMMON_ENTRY_COUNTS[4]},
        {"Relic", CORE_CONFIG::SUMMON_ENTRY_COUNTS[2]},
        {"Wing", CORE_CONFIG::SUMMON_ENTRY_COUNTS[3]},
        {"Rune", CORE_CONFIG::SUMMON_ENTRY_COUNTS[5]},
        {"Soul", 6},
    }};
    // Stops the build when SummonProbType gains or loses a member, as a reminder that the array
    // above needs the same change.
    static_assert(EnumCount<SummonProbType>() == 6);
    // Indexed by kind, then level, then entry. Level 0 is an empty list, and each table row
    // supplies one level for all six kinds at once, so the first row is level 1.
    SummonProbLists lists(kinds.size(), std::vector<std::vector<float>>(1));
    return ReadTable(
        "KelvaranSummonProbs_DB",
        [&](const Row& row, int32_t) {
            for (size_t kind = 0; kind < kinds.size(); ++kind) {
                // The 0 at the front lets entries count from 1, as the column names do: entry 7 of
                // the Hero kind comes from the column "Hero007" and is stored at index 7.
                std::vector<float> odds{0.0f};
                for (int32_t entry = 1; entry <= kinds[kind].entries; ++entry) {
                    odds.push_back(row.Float(fmt::format("{}{:03}", kinds[kind].prefix, entry)));
                }
                lists[kind].push_back(std::move(odds));
            }
        },
        [&] { return std::move(lists); });
}

TableResult<std::map<std::string, Product>> KelvaranFileManager::GetProductDic() {
    std::map<std::string, Product> products;
    // One slot per shop section, holding the highest product index seen there plus 1. With the
    // indices 0, 1 and 4 the count is 5, so it is a bound for loops over indices and not the
    // number of products.
    std::vector<int32_t> counts(static_cast<size_t>(EnumCount<PurchaseSectionType>()), 0);
    auto loaded = ReadTable(
        "KelvaranProducts_DB",
        [&](const Row& row, int32_t) {
            std::string id = row.Text("PRODUCT_ID");
            // Refused before the product is built, since the section picks a slot of `counts` and
            // the index sets its value; an id that names neither has no place in the shop.
            if (!Product::ParseProductId(id))
                Throw("PRODUCT_ID", fmt::format("\"{}\" names no shop section and index", id));
            Product product(id, row.WholeNumber("UNLOCK_PROGRESS"),
                            row.Enum<PurchaseMethodType>("PURCHASE_METHOD_TYPE", "PurchaseMethodType"),
                            row.WholeNumber("PRICE"),
                            row.Enum<PurchasePeriodType>("PURCHASE_PERIOD_TYPE", "PurchasePeriodType"),
                            row.WholeNumber("MAX_PURCHASE_COUNT"),
                            Take("REWARD", RewardTextForms::ParseOneRewardString(row.Text("REWARD"))),
                            static_cast<float>(row.Number("EFFICIENCY")),
                            Take("PACKAGE_CONTENTS", RewardTextForms::TryGetRewardsByStr(row.Text("PACKAGE_CONTENTS"))),
                            row.WholeNumber("HONOR_MEDAL"));
            int32_t& count = counts[static_cast<size_t>(product.purchaseSectionType)];
            count = std::max(count, product.productIdx + 1);
            products.insert_or_assign(std::move(id), std::move(product));
        },
        [&] { return std::move(products); });
    // The counts are published after the whole table has loaded, so a broken table leaves the old
    // values standing and they never describe half a table.
    if (loaded) {
        CORE_CONFIG::PURCHASE_SECTION_COUNT = EnumCount<PurchaseSectionType>();
        CORE_CONFIG::PRODUCT_COUNTS = std::move(counts);
    }
    return loaded;
}

TableResult<QuestTable> KelvaranFileManager::GetQuestDic() {
    QuestTable table;
    int32_t guide = 0, daily = 0, weekly = 0, repeatable = 0;
    std::vector<std::pair<int32_t, int32_t>> weeklyMonthly;  // (row, monthly-pass quest index)
    auto loaded = ReadTable(
        "KelvaranQuests_DB",
        [&](const Row& row, int32_t index) {
            std::string id = row.Text("QUEST_ID");
            const auto type = row.Enum<QuestType>("QUEST_TYPE", "QuestType");
            const int64_t target = row.Long("TARGET_NUM");
            const int64_t max = row.Long("MAX_NUM");
            Reward reward = Take("REWARD", ParseQuestReward(row.Text("REWARD")));
            std::string extra = row.Text("EXTRA_INFO");
            // The word "null" in this column means no extra text, so quests carry an empty string
            // and later code need not know the word.
            if (extra == kNull) extra.clear();
            // A view into `id`, and the whole id when it has no "_". The id must therefore not be
            // moved before the last test of the prefix, which is why it is moved at the very end
            // of the callback.
            const std::string_view prefix = std::string_view(id).substr(0, id.find('_'));
            // An "M" at the start marks a monthly-pass quest, and a "W" as the third character
            // makes it a weekly one. The id list and the flag list grow together, so the same
            // index fits both.
            if (prefix.starts_with('M')) {
                table.monthlyPassQuestIdStrings.push_back(id);
                table.monthlyPassIsWeeklyQuest.push_back(false);
                if (id.size() > 2 && id[2] == 'W') {
                    const auto number = NumberAfterUnderscore(id);
                    if (!number) Throw("QUEST_ID", fmt::format("\"{}\" has no number after its \"_\"", id));
                    // Only noted for now: the number may point at a monthly-pass quest further
                    // down the table, whose flag does not exist yet. The row index is kept for the
                    // error text.
                    weeklyMonthly.emplace_back(index, *number);
                }
            } else if (prefix == "GQS") {
                ++guide;
            } else if (prefix == "QSD") {
                ++daily;
            } else if (prefix == "QSW") {
                ++weekly;
            } else if (prefix == "QSR") {
                ++repeatable;
            }
            Quest quest(id, type, mpz_class(static_cast<long>(target)), mpz_class(static_cast<long>(max)),
                        std::move(reward), std::move(extra));
            table.quests.insert_or_assign(std::move(id), std::move(quest));
        },
        [&] {
            // By now the flag list has its final length. The number in a weekly id is an index
            // from 0 over all monthly-pass quests, so with 10 of them 0 to 9 are valid and 10
            // fails the load.
            for (const auto& [row, number] : weeklyMonthly) {
                if (number < 0 || static_cast<size_t>(number) >= table.monthlyPassIsWeeklyQuest.size()) {
                    throw CellError{"QUEST_ID",
                                    fmt::format("row {}: monthly-pass quest {} is beyond the {} monthly-pass quests",
                                                row, number, table.monthlyPassIsWeeklyQuest.size())};
                }
                table.monthlyPassIsWeeklyQuest[static_cast<size_t>(number)] = true;
            }
            return std::move(table);
        });
    if (loaded) {
        // The guide count is one more than the number of "GQS" rows, while the three counts after
        // it are the plain number of rows. Keep that difference in mind when looping over them.
        CORE_CONFIG::GUIDE_QUEST_NUM = guide + 1;
        CORE_CONFIG::QUEST_DAILY_CNT = daily;
        CORE_CONFIG::QUEST_WEEKLY_CNT = weekly;
        CORE_CONFIG::QUEST_REPEATABLE_CNT = repeatable;
    }
    return loaded;
}

TableResult<GuideTutorialInfoDic> KelvaranFileManager::GetGuideTutorialInfoDic() {
    std::unordered_map<std::string, GuideTutorialInfo> infos;
    int32_t basic = 0;
    auto loaded = ReadTable(
        "KelvaranGuideTutorials_DB",
        [&](const Row& row, int32_t) {
            std::string stepId = row.Text("ID");
            const auto parts = SplitText(stepId, '_');
            // Two parts are enough for a step; whatever follows the second "_" tells the steps of
            // one tutorial apart.
            if (parts.size() < 2) Throw("ID", fmt::format("\"{}\" has no two \"_\"-parts", stepId));
            // The first two parts name the tutorial, so the rows "TUT_3_1" and "TUT_3_2" are both
            // steps of "TUT_3".
            std::string tutorialId = fmt::format("{}_{}", parts[0], parts[1]);
            auto found = infos.find(tutorialId);
            if (found == infos.end()) {
                // The condition and the continue flag come from the first row of a tutorial; on
                // its later rows these two columns are not read. The basic count also goes up
                // here, so it counts tutorials and not steps.
                GuideTutorialInfo info;
                info.tutorialId = tutorialId;
                info.progressCondition = row.Int("PROGRESS_CONDITION");
                // Only the exact text "true" counts, which a JSON true also becomes. Anything
                // else, such as "True" or "1", means false without an error.
                info.isContinue = row.Text("IS_CONTINUE") == "true";
                if (parts[0] == "TUT") ++basic;
                found = infos.emplace(std::move(tutorialId), std::move(info)).first;
            }
            GuideTutorialInfoIndex step;
            // The parts split above are views into this string, so it is moved only after their
            // last use.
            step.id = std::move(stepId);
            step.type = row.Enum<GuideTutorialInfoIndexType>("TYPE", "GuideTutorialInfoIndexType");
            step.extraInfo = row.Text("EXTRA_INFO");
            step.rewards = Take("REWARDS", ParseTutorialRewards(row.Text("REWARDS")));
            found->second.guideTutorialInfoIndices.push_back(std::move(step));
        },
        [&] {
            // The tutorials can be made const and shared only now, because steps are still added
            // while rows are read. The key is copied, as map keys can't be moved from.
            GuideTutorialInfoDic shared;
            for (auto& [id, info] : infos)
                shared.emplace(id, std::make_shared<const GuideTutorialInfo>(std::move(info)));
            return shared;
        });
    if (loaded) CORE_CONFIG::GUIDE_TUTORIAL_BASIC_NUM = basic;
    return loaded;
}

TableResult<std::vector<std::vector<CollectionInfo>>> KelvaranFileManager::GetCollectionInfos() {
    constexpr size_t kTypes = static_cast<size_t>(EnumCount<CollectionType>());
    // One list per collection type, each with a blank entry 0, so the first collection of a type
    // is index 1.
    std::vector<std::vector<CollectionInfo>> lists(kTypes, std::vector<CollectionInfo>(1));
    auto loaded = ReadTable(
        "KelvaranCollections_DB",
        [&](const Row& row, int32_t) {
            CollectionInfo info;
            info.id = row.Text("ID");
            const auto parts = SplitText(info.id, '_');
            // The second part of the id names the type and thereby picks the list. The position in
            // that list follows the order of the rows and not a number in the id.
            const auto type = parts.size() > 1 ? ParseEnum<CollectionType>(parts[1]) : std::nullopt;
            if (!type) Throw("ID", fmt::format("\"{}\" names no CollectionType as its second \"_\"-part", info.id));
            info.needProgress = row.Int("NEED_PROGRESS");
            const std::string requirements = row.Text("REQUIREMENT_IDX");
            for (std::string_view requirement : SplitText(requirements, ','))
                info.requirementIds.emplace_back(requirement);
            row.Parse("REQUIREMENT_CONDITION", [&](std::string_view text) {
                const auto fields = NeedFields(text, '/', 3, 3, "requirement condition");
                info.requirementStart = NeedInt(fields[0]);
                info.requirementTerm = NeedInt(fields[1]);
                info.maxLevel = NeedInt(fields[2]);
                return 0;
            });
            info.specBuffPerLevel = Take("SPEC", ParsePropertySpec(row.Text("SPEC")));
            row.Parse("SPEC_MULTIPLIER", [&](std::string_view text) {
                // "NoMultiplier" leaves the list empty. Otherwise the cell holds pairs such as
                // "5/1.5,10/2", which become (5, 1.5) and (10, 2) in the order given.
                if (text == "NoMultiplier") return 0;
                for (std::string_view entry : SplitText(text, ',')) {
                    const auto fields = NeedFields(entry, '/', 2, 2, "spec multiplier");
                    info.specMultiplierList.emplace_back(NeedInt(fields[0]), NeedFloat(fields[1]));
                }
                return 0;
            });
            lists[static_cast<size_t>(*type)].push_back(std::move(info));
        },
        [&] { return std::move(lists); });
    if (loaded) {
        CORE_CONFIG::COLLECTION_TYPES = static_cast<int32_t>(kTypes);
        // Set, not added to: a second load must not double the counts.
        for (size_t type = 0; type < kTypes; ++type) {
            // The blank entry 0 is taken off again: a type with four rows has a list of five and a
            // count of 4. The sizes come from the loaded result because `lists` has been moved out
            // by now.
            CORE_CONFIG::COLLECTION_COUNT[type] = static_cast<int32_t>(loaded.value()[type].size()) - 1;
        }
    }
    return loaded;
}

TableResult<std::vector<TraitEntryInfo>> KelvaranFileManager::GetTraitEntryInfos() {
    std::vector<TraitEntryInfo> infos;
    return ReadTable(
        "KelvaranTraitEntryInfos_DB",
        [&](const Row& row, int32_t index) {
            TraitEntryInfo info;
            info.traitIdx = row.Int("IDX");
            // The first row is the root of the tree: its requirement cell is not read, and its
            // list of prerequisites stays empty.
            if (index > 0) {
                row.Parse("REQUIREMENT_IDX", [&](std::string_view text) {
                    for (std::string_view entry : SplitText(text, ',')) {
                        // The number is a row position counted from 0, compared with this row's
                        // own position and not with its IDX. Row 3 may name 0, 1 or 2; naming
                        // itself or a later row is refused, which also rules out circular
                        // requirements.
                        const int32_t prerequisite = NeedInt(entry);
                        // The tree is drawn and checked in row order: a node depends on earlier nodes only.
                        if (prerequisite < 0 || prerequisite >= index) {
                            throw std::string(fmt::format("prerequisite {} is not an earlier row", prerequisite));
                        }
                        info.prerequisiteIndices.push_back(prerequisite);
                    }
                    return 0;
                });
            }
            info.traitTier = row.Int("TIER");
            info.maxLevel = row.Int("MAX_LEVEL");
            info.specBuffPerLevel = Take("SPEC", ParsePropertySpec(row.Text("SPEC")));
            infos.push_back(std::move(info));
        },
        [&] { return std::move(infos); });
}

// The health, power and gold lists load separately and nothing here compares their lengths, so a
// level found in one is not thereby known to be in the others.
TableResult<std::vector<std::string>> KelvaranFileManager::GetEnemyHealthList() {
    return GetEnemyList("KelvaranEnemyHealth_DB");
}
TableResult<std::vector<std::string>> KelvaranFileManager::GetEnemyPowerList() {
    return GetEnemyList("KelvaranEnemyPower_DB");
}
TableResult<std::vector<std::string>> KelvaranFileManager::GetEnemyGoldList() {
    return GetEnemyList("KelvaranEnemyGold_DB");
}

}  // namespace Kelvaran::Core
