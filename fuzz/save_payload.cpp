// The save payload (the decrypted JSON) and the typed reads of its values.
#include "fuzz/FuzzInput.h"
#include "game/data/SaveValue.h"
#include "platform/SavePayload.h"

using namespace Kelvaran::Core;
using Platform::SavePayload;

namespace {

// The store's reads over parsed entries, as the save manager does them at load.
class PayloadStore final : public Platform::SaveStore {
public:
    explicit PayloadStore(SavePayload::Entries entries) : entries_(std::move(entries)) {}
    const SavePayload::Entries& Entries() const { return entries_; }

    bool HasKey(std::string_view key) const override { return entries_.find(key) != entries_.end(); }
    void DeleteKey(std::string_view key) override { entries_.erase(std::string(key)); }
    void DeleteAll() override { entries_.clear(); }
    // Nothing lies behind the entries held in memory, so there is nothing to bring in step.
    Platform::SaveSyncResult Sync() override { return {Platform::SaveSyncStatus::Unchanged, {}}; }

protected:
    // The pointer leads into entries_, so it must not be used after DeleteKey or DeleteAll removes
    // that entry.
    const Platform::SaveEntry* FindEntry(std::string_view key) const override
    {
        const auto found = entries_.find(key);
        return found == entries_.end() ? nullptr : &found->second;
    }
    // Adds the key or replaces its entry; the last argument is not used.
    void PutEntry(std::string_view key, Platform::SaveEntry entry, std::string) override {
        entries_[std::string(key)] = std::move(entry);
    }
    void Log(std::string) const override {}

private:
    SavePayload::Entries entries_;
};

// Kept by hand: a kind missing from this list is not read by the target.
constexpr SaveKind kinds[] = {SaveKind::Int,    SaveKind::Long,     SaveKind::Text,          SaveKind::BigInteger,
                              SaveKind::IntList, SaveKind::IntListList, SaveKind::TextList, SaveKind::BigIntegerList,
                              SaveKind::Record, SaveKind::RecordList};

// The default has to be of the type its kind stands for, hence the spelled-out int32_t and
// int64_t, where a bare 0 would not tell Int from Long.
SaveValue DefaultOf(SaveKind kind)
{
    switch (kind) {
        case SaveKind::Int: return int32_t{0};
        case SaveKind::Long: return int64_t{0};
        case SaveKind::Text: return std::string();
        case SaveKind::BigInteger: return mpz_class(0);
        case SaveKind::IntList: return std::vector<int32_t>();
        case SaveKind::IntListList: return std::vector<std::vector<int32_t>>();
        case SaveKind::TextList: return std::vector<std::string>();
        case SaveKind::BigIntegerList: return std::vector<mpz_class>();
        // Both record kinds share the return after the switch. With no default label, a compiler
        // can still warn about a kind that is not handled.
        case SaveKind::Record:
        case SaveKind::RecordList: break;
    }
    return SaveRecordJson{};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return Fuzz::QuietLogs(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string error;
    auto entries = SavePayload::Parse(Fuzz::Text(data, size), error);
    if (!entries) {
        Fuzz::Check(!error.empty(), "a refused payload without a reason");
        return 0;
    }
    // What was read is written the same way and reads back whole.
    const std::string written = SavePayload::Build(*entries);
    const auto again = SavePayload::Parse(written, error);
    // Compares the number of entries, so one lost or merged on the way shows up as a smaller size.
    // This has to come before the move below, which gives the entries away.
    Fuzz::Check(again.has_value() && again->size() == entries->size(), "a written payload does not read back", error);
    PayloadStore store(std::move(*entries));
    for (const auto& [key, entry] : store.Entries()) {
        // Each key is read as each kind, not just the one it was stored as, so three entries make
        // thirty reads. The values are dropped; a mismatch only has to be survived.
        for (SaveKind kind : kinds) (void)ReadSaveValue(store, key, kind, DefaultOf(kind));
    }
    return 0;
}
