/*
 * Hands out one shared MailServices object, created on the first call.
 */
#include "game/live/MailServices.h"

namespace Kelvaran::Core {

MailServices& MailServices::Current() {
    static MailServices services;
    return services;
}

}  // namespace Kelvaran::Core
