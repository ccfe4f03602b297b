/*
 * Builds, once, the description of the backend player tables: the kind of each column, the save
 * key it mirrors, and the order a download reads the columns in. The constructor first fills the
 * columns from the platform schema, then derives the download steps from them, since steps hold
 * indexes into the column lists. Encode turns a SaveValue into a backend cell and Decode turns a
 * row's cell back, both choosing the conversion by SaveKind. Neither touches the table's state, so
 * they work on what the caller passes in.
 */
#include "game/data/ServerColumnTable.h"

#include <limits>
#include <map>

#include "game/data/BackendListText.h"
#include "game/data/SaveKeyTable.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/KelvaranToolsParse.h"

namespace Kelvaran::Core {

namespace {

// Columns built and read by their owners, with the kind their text is read as.
const std::map<std::string_view, SaveKind>& OwnerColumns() {
    // A column listed here gets no save key in the constructor; its kind comes from this map
    // instead. The keys are views of string literals and class constants, which live as long as
    // the program.
    static const std::map<std::string_view, SaveKind> columns = {
        {"ConditionalProductInfoList", SaveKind::Text},
        {"CollectionLevelHero", SaveKind::IntList},
        {"CollectionLevelSkill", SaveKind::IntList},
        {"CollectionLevelEquipment", SaveKind::IntList},
        {"CollectionLevelRelic", SaveKind::IntList},
        {"CollectionLevelWing", SaveKind::IntList},
        {"SkillBasicLevel", SaveKind::IntList},
        {"SkillActiveLevel", SaveKind::IntList},
        {"ItemWeaponLevel", SaveKind::IntList},
        {"ItemArmorLevel", SaveKind::IntList},
        {"RelicLevel", SaveKind::IntList},
        {"WingLevel", SaveKind::IntList},
        {"HeroLevel", SaveKind::IntList},
        {"GrowthLevel", SaveKind::IntList},
        {"SkillBasic", SaveKind::IntList},
        {"SkillActive", SaveKind::IntList},
        {"ItemWeapon", SaveKind::IntList},
        {"ItemArmor", SaveKind::IntList},
        {"Relic", SaveKind::IntList},
        {"Wing", SaveKind::IntList},
        {"EquippedRunes", SaveKind::Text},
        {"SoulWeaponsInventory", SaveKind::Text},
        {"SoulWeaponsEquipped", SaveKind::Text},
        {"SoulWeaponSelections", SaveKind::Text},
        {"Preset", SaveKind::Text},
        {"CouponHistory", SaveKind::Text},
        {"MailHistory", SaveKind::Text},
        {ServerColumnTable::kForceUpdate, SaveKind::Int},
        {ServerColumnTable::kServerStack, SaveKind::BigInteger},
    };
    return columns;
}

// Columns whose save key is not "_" and the column's name.
const std::map<std::string_view, std::string_view>& RenamedColumns() {
    static const std::map<std::string_view, std::string_view> renamed = {
        {"DarkCubeTotalEarned", "_TotalEarnedDarkCube"},
        {"DiamondTotalEarned", "_TotalEarnedDiamond"},
        {"DiamondTotalUsed", "_UsedDiamond"},
    };
    return renamed;
}

// Derives the save key name of a column. The renames are tried first, then the "Monetary" prefix
// of eight letters is cut: "DiamondTotalUsed" gives "_UsedDiamond", "MonetaryGold" gives "_Gold",
// and "BestStage" gives "_BestStage".
std::string MirrorField(std::string_view column) {
    if (auto it = RenamedColumns().find(column); it != RenamedColumns().end()) return std::string(it->second);
    if (column.starts_with("Monetary")) return "_" + std::string(column.substr(8));
    return "_" + std::string(column);
}

}  // namespace

const ServerColumnTable& ServerColumnTable::Get() {
    // Built on the first call and shared afterwards. The constructor reads SaveKeyTable::Get(), so
    // that table gets built on the way if it was not there yet.
    static const ServerColumnTable table;
    return table;
}

ServerColumnTable::ServerColumnTable() {
    const auto& keys = SaveKeyTable::Get();
    const auto& schema = Platform::PlayerTableSchema::Tables();
    for (size_t t = 0; t < kTableCount; ++t) {
        // The index t serves both the schema and _columns, so the schema's tables have to stand in
        // the order of the TableType numbers.
        for (const auto& column : schema[t].columns) {
            ServerColumn entry;
            entry.name = std::string(column.name);
            entry.cell = column.kind;
            // The owner map is asked before the save keys, so a column listed there stays without
            // a mirror even if a save key of the matching name exists.
            if (auto it = OwnerColumns().find(column.name); it != OwnerColumns().end()) {
                entry.kind = it->second;
                entry.optional = column.name.starts_with("CollectionLevel");
            } else {
                auto index = keys.IndexOf(MirrorField(column.name));
                if (!index) {
                    // A column without a save key is left out of _columns, so positions here can
                    // differ from those in the schema. Use IndexOf or Columns for an index, not
                    // the schema's own order.
                    KelvaranTools::LogError("backend column " + entry.name + " has no save key");
                    continue;
                }
                entry.mirror = index;
                // The kind is taken from the save key, so a mirrored column is encoded and decoded
                // as the same type that the save file holds.
                entry.kind = keys.Items()[*index].kind;
            }
            _columns[t].push_back(std::move(entry));
        }
    }

    // Appends one download step made of the named columns. The result of IndexOf is dereferenced
    // without a test, so each name passed in must be a column that was kept above.
    auto step = [this](TableType table, std::initializer_list<std::string_view> names) {
        DownloadStep s;
        for (auto name : names) s.columns.push_back(*IndexOf(table, name));
        _download[static_cast<size_t>(table)].push_back(std::move(s));
    };
    // Shop, progress, levels and metadata read in the order they are sent; the reward pairs go together.
    for (auto table :
         {TableType::Shop, TableType::PlayerInfoProgress, TableType::PlayerInfoLevels, TableType::Metadata}) {
        const auto& columns = Columns(table);
        for (size_t i = 0; i < columns.size(); ++i) {
            const auto& name = columns[i].name;
            if (name == "DailyRewardIndex" || name == "SupportEventRewarded" || name == "LaunchEventRewarded" ||
                name == "RoutineEventRewarded") {
                // The index column and the one right after it form one step, so these pairs depend
                // on being neighbours in the schema. With "DailyRewardIndex" at 4 the step is {4,
                // 5}, and the extra ++i makes the loop go on at 6.
                _download[static_cast<size_t>(table)].push_back(DownloadStep{{i, i + 1}});
                ++i;
                continue;
            }
            _download[static_cast<size_t>(table)].push_back(DownloadStep{{i}});
        }
    }
    // The diamond totals come before the diamond amount, so its event recalculates the abuse score
    // from the downloaded totals.
    const auto I = TableType::PlayerInfoIdle;
    // This table's steps follow this list and not the order of its columns. A column that is not
    // named here gets no download step, so a new one has to be added at the place where its setter
    // may run. As with the diamonds, the dark cube total stands before the dark cube amount.
    for (auto name : {"MonetaryGold",
                      "MonetaryDarkStone",
                      "MonetaryHeroCrystal",
                      "MonetaryRelicFragment",
                      "MonetaryFeather",
                      "MonetaryRuneSummonStone",
                      "MonetaryRunePowder",
                      "DarkCubeTotalEarned",
                      "MonetaryDarkCube",
                      "DiamondTotalEarned",
                      "DiamondTotalUsed",
                      "DiamondAbusingScore",
                      "MonetaryDiamond",
                      "SkillBasic",
                      "SkillActive",
                      "ItemWeapon",
                      "ItemArmor",
                      "Relic",
                      "Wing",
                      "SummonCountList",
                      "SoulWeaponSummonCount",
                      "ItemList",
                      "BestStage",
                      "BestStageUpdatedStamp",
                      "BestBossOpened",
                      "LatestStage",
                      "LastFeverStage",
                      "TotalPlayedSeconds"})
        step(I, {name});
    const auto X = TableType::PlayerInfoEtc;
    // Written out by hand like the list above, with one step for each name. Names have to match
    // the schema letter for letter, because step looks them up by text.
    for (auto name : {"JoinedCharacters",
                      "SkillDockPresetBasic",
                      "SkillDockPresetActive",
                      "AdWatched",
                      "FreeSummonRemainedList",
                      "EquippedWeapon",
                      "EquippedArmor",
                      "EquippedRelics",
                      "EquippedWings",
                      "TargetBossRetryPercentage",
                      "IsRepeatRetryBoss",
                      "OfflineRewardedCnt",
                      "TotalLogin",
                      "EquippedRunes",
                      "RuneCounts",
                      "SoulWeaponsInventory",
                      "SoulWeaponSelections",
                      "SoulWeaponsEquipped",
                      "SoulWeaponRerollCount",
                      "SoulWeaponAdRerollCount",
                      "Preset",
                      "CouponHistory",
                      "MailHistory"})
        step(X, {name});
}

std::optional<size_t> ServerColumnTable::IndexOf(TableType table, std::string_view column) const {
    const auto& columns = Columns(table);
    // A linear search by exact name. An unknown name gives nullopt, which callers have to test
    // before they use it as an index.
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name == column) return i;
    return std::nullopt;
}

// The column name is used only in log lines. A result of nullopt means that there is nothing to
// send: the value has another alternative than the kind asks for, or the kind is a record.
std::optional<Platform::BackendCell> ServerColumnTable::Encode(const SaveValue& value, SaveKind kind,
                                                               Platform::CellKind cell, std::string_view column) {
    if (!HoldsKind(value, kind)) {
        KelvaranTools::LogError("backend column " + std::string(column) + ": the owner's value is not a " +
                                std::string(SaveKindName(kind)));
        return std::nullopt;
    }
    // Whatever is not a text cell counts as a number cell. Only Int, Long and BigInteger look at
    // this flag; text and lists become a text cell in either case.
    const bool number = cell != Platform::CellKind::Text;
    switch (kind) {
        case SaveKind::Int:
            if (number) return Platform::BackendCell(int64_t{std::get<int32_t>(value)});
            return Platform::BackendCell(std::to_string(std::get<int32_t>(value)));
        case SaveKind::Long:
            if (number) return Platform::BackendCell(std::get<int64_t>(value));
            return Platform::BackendCell(std::to_string(std::get<int64_t>(value)));
        case SaveKind::BigInteger: {
            const auto& big = std::get<mpz_class>(value);
            if (!number) return Platform::BackendCell(big.get_str());
            // The limits go through decimal text because mpz_class has no constructor for every
            // 64-bit integer type, and int64_t is not a long on all platforms.
            const mpz_class lo(std::to_string(std::numeric_limits<int64_t>::min()));
            const mpz_class hi(std::to_string(std::numeric_limits<int64_t>::max()));
            // Out-of-range numbers are clamped instead of dropped: 9223372036854775808 is sent as
            // 9223372036854775807. Both limits themselves still fit.
            if (big < lo || big > hi) {
                KelvaranTools::LogError("backend column " + std::string(column) + ": " + big.get_str() +
                                        " does not fit a 64-bit number and is sent as the nearest one");
                return Platform::BackendCell(big < lo ? std::numeric_limits<int64_t>::min()
                                                      : std::numeric_limits<int64_t>::max());
            }
            // The range test above guarantees that std::stoll cannot overflow here.
            return Platform::BackendCell(static_cast<int64_t>(std::stoll(big.get_str())));
        }
        case SaveKind::Text:
            return Platform::BackendCell(std::get<std::string>(value));
        case SaveKind::IntList:
            return Platform::BackendCell(
                BackendListText::ListToBackendListString(std::get<std::vector<int32_t>>(value)));
        case SaveKind::BigIntegerList:
            return Platform::BackendCell(
                BackendListText::ListToBackendListString(std::get<std::vector<mpz_class>>(value)));
        case SaveKind::TextList:
            return Platform::BackendCell(
                BackendListText::ListToBackendListString(std::get<std::vector<std::string>>(value)));
        // Nested lists have a text form of their own, written and read by the matching pair of
        // SkillDockPreset functions in BackendListText.
        case SaveKind::IntListList:
            return Platform::BackendCell(BackendListText::SkillDockPresetToBackendListString(
                std::get<std::vector<std::vector<int32_t>>>(value)));
        case SaveKind::Record:
        case SaveKind::RecordList:
            break;
    }
    KelvaranTools::LogError("backend column " + std::string(column) + ": records are sent in their owner's text form");
    return std::nullopt;
}

std::optional<SaveValue> ServerColumnTable::Decode(const nlohmann::json& row, const ServerColumn& column) {
    // A missing column is not an error and gives nullopt without a log line, so the caller decides
    // whether a default applies.
    if (!row.is_object() || !row.contains(column.name)) return std::nullopt;
    const auto& cell = row[column.name];
    // Number cells carry their digits as text too: {"N": "12"} read as Int gives 12, while {"N":
    // 12} is refused because the member is not a string.
    const char* member = column.cell == Platform::CellKind::Text ? "S" : "N";
    if (!cell.is_object() || !cell.contains(member) || !cell[member].is_string()) return std::nullopt;
    // A reference into the row, so no copy is made; it is used only while the row is alive, within
    // this call.
    const std::string& text = cell[member].get_ref<const std::string&>();
    switch (column.kind) {
        case SaveKind::Int:
            if (auto v = KelvaranTools::ParseInt(text)) return SaveValue(*v);
            return std::nullopt;
        case SaveKind::Long:
            if (auto v = KelvaranTools::ParseLong(text)) return SaveValue(*v);
            return std::nullopt;
        case SaveKind::BigInteger:
            if (auto v = KelvaranTools::ParseBigInteger(text)) return SaveValue(*v);
            return std::nullopt;
        case SaveKind::Text:
            return SaveValue(text);
        case SaveKind::IntList:
            if (auto v = BackendListText::BackendListStringToList(text)) return SaveValue(std::move(*v));
            return std::nullopt;
        case SaveKind::BigIntegerList:
            if (auto v = BackendListText::BackendListStringToListBigInteger(text)) return SaveValue(std::move(*v));
            return std::nullopt;
        case SaveKind::TextList:
            // Unlike the other lists, this conversion has no failure result to test, so a text
            // cell that is present gives a value.
            return SaveValue(BackendListText::BackendListStringToListString(text));
        case SaveKind::IntListList:
            if (auto v = BackendListText::BackendListStringToSkillDockPreset(text)) return SaveValue(std::move(*v));
            return std::nullopt;
        case SaveKind::Record:
        case SaveKind::RecordList:
            break;
    }
    return std::nullopt;
}

}  // namespace Kelvaran::Core
