// The publisher's gate reply: mapped onto its records, decided on, and its addresses read.
#include "fuzz/FuzzInput.h"
#include "game/data/PublisherGate.h"
#include "game/data/ServiceData.h"
#include "platform/HttpAddress.h"

using namespace Kelvaran::Core;

extern "C" int LLVMFuzzerInitialize(int*, char***) { return Fuzz::QuietLogs(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string error;
    const auto reply = ServiceData::FromJson(Fuzz::Text(data, size), error);
    // Refusing is a normal outcome for arbitrary bytes, but it has to come with a reason.
    Fuzz::Check(reply.has_value() || !error.empty(), "a refused reply without a reason");
    if (!reply) return 0;
    (void)PublisherGate::Decide(*reply, "1.0.0");
    // The addresses are parsed whatever Decide answered, and the results are dropped: a refused
    // address is no failure here, only a crash or sanitizer stop would be.
    for (const Server& server : reply->response.server) (void)Platform::HttpAddress::Parse(server.game_url);
    (void)Platform::HttpAddress::Parse(reply->response.provider.update_url);
    return 0;
}
