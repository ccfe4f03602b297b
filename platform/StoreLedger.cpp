#include "platform/StoreLedger.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "platform/JsonFile.h"
#include "platform/backend/SecureToken.h"

namespace Platform {

namespace {
std::string_view StateName(StoreLedger::State state) {
    return state == StoreLedger::State::Pending ? "pending" : "approved";
}
}  // namespace

StoreLedger::StoreLedger(std::filesystem::path dataFolder) : file_(std::move(dataFolder) / kFileName) { Load(); }

void StoreLedger::Load() {
    const auto read = JsonFile::Read(file_);
    if (!read.error.empty()) Engine::Log::Error("Store ledger: " + read.error + "; the ledger starts empty");
    if (read.object) {
        const nlohmann::json& json = *read.object;
        devicePrefix_ = JsonFile::TextOr(json, "devicePrefix", "");
        nextNumber_ = static_cast<long long>(std::clamp(JsonFile::NumberOr(json, "nextNumber", 1), 1.0, 1e15));
        if (const auto list = json.find("transactions"); list != json.end() && list->is_array()) {
            for (const auto& item : *list) {
                if (!item.is_object()) continue;
                Entry entry;
                entry.transaction.transactionId = JsonFile::TextOr(item, "transactionId", "");
                entry.transaction.productId = JsonFile::TextOr(item, "productId", "");
                entry.transaction.purchasedAt = JsonFile::TextOr(item, "purchasedAt", "");
                const std::string state = JsonFile::TextOr(item, "state", "");
                if (entry.transaction.transactionId.empty() || entry.transaction.productId.empty() ||
                    (state != "pending" && state != "approved")) {
                    Engine::Log::Error("Store ledger: a transaction entry does not read; it is left out: " + item.dump());
                    continue;
                }
                entry.state = state == "pending" ? State::Pending : State::Approved;
                entries_.push_back(std::move(entry));
            }
        }
        if (const auto done = json.find("finished"); done != json.end() && done->is_array())
            for (const auto& id : *done)
                if (id.is_string()) finished_.push_back(id.get<std::string>());
    }
    if (devicePrefix_.empty()) devicePrefix_ = SecureToken::RandomHex(6);
}

void StoreLedger::Write() {
    nlohmann::json list = nlohmann::json::array();
    for (const Entry& entry : entries_)
        list.push_back({{"transactionId", entry.transaction.transactionId},
                        {"productId", entry.transaction.productId},
                        {"purchasedAt", entry.transaction.purchasedAt},
                        {"state", StateName(entry.state)}});
    const nlohmann::json json = {{"devicePrefix", devicePrefix_},
                                 {"nextNumber", nextNumber_},
                                 {"transactions", list},
                                 {"finished", nlohmann::json(std::vector<std::string>(finished_.begin(), finished_.end()))}};
    std::string error;
    if (!JsonFile::Write(file_, json, error)) Engine::Log::Error("Store ledger: " + error);
}

std::string StoreLedger::NewTransactionId() {
    std::string id = "LOCAL." + devicePrefix_ + "." + std::to_string(nextNumber_++);
    Write();
    return id;
}

void StoreLedger::Add(const StoreTransaction& transaction, State state) {
    entries_.push_back({transaction, state});
    Write();
}

bool StoreLedger::Approve(std::string_view transactionId, const std::string& approvedAt) {
    for (Entry& entry : entries_) {
        if (entry.transaction.transactionId != transactionId || entry.state != State::Pending) continue;
        entry.state = State::Approved;
        entry.transaction.purchasedAt = approvedAt;
        Write();
        return true;
    }
    return false;
}

bool StoreLedger::DropPending(std::string_view transactionId) {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.transaction.transactionId == transactionId && entry.state == State::Pending;
    });
    if (found == entries_.end()) return false;
    entries_.erase(found);
    Write();
    return true;
}

bool StoreLedger::Finish(std::string_view transactionId) {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.transaction.transactionId == transactionId && entry.state == State::Approved;
    });
    if (found == entries_.end()) return false;
    finished_.push_back(found->transaction.transactionId);
    while (finished_.size() > kFinishedKept) finished_.pop_front();
    entries_.erase(found);
    Write();
    return true;
}

const StoreLedger::Entry* StoreLedger::Find(std::string_view transactionId) const {
    for (const Entry& entry : entries_)
        if (entry.transaction.transactionId == transactionId) return &entry;
    return nullptr;
}

bool StoreLedger::IsFinished(std::string_view transactionId) const {
    return std::find(finished_.begin(), finished_.end(), transactionId) != finished_.end();
}

}  // namespace Platform
