/*
 * Fills the facts from uname and sysconf; a query that fails leaves its fields at their defaults.
 */
#include "platform/DeviceFacts.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fmt/format.h>

namespace Platform {

DeviceFacts DeviceFacts::Detect(std::string deviceUid) {
    DeviceFacts facts;
    facts.deviceUid = std::move(deviceUid);
    utsname names{};
    if (uname(&names) == 0) {
        facts.model = fmt::format("PC {}", names.machine);
        facts.operatingSystem = fmt::format("{} {}", names.sysname, names.release);
    }
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf answers -1 on failure, hence the check; 4194304 pages of 4096 bytes give 16384 MB,
    // multiplied in 64 bits before dividing.
    if (pages > 0 && pageSize > 0)
        facts.systemMemoryMb = static_cast<int64_t>(pages) * static_cast<int64_t>(pageSize) / (1024 * 1024);
    facts.graphicsDeviceName = "Null";
    return facts;
}

}  // namespace Platform
