#pragma once

namespace Kelvaran::Core {

class KelvaranGemManager;
class KelvaranLogger;

// The telemetry in the main scene: the logger's readings of the managers above the data layer, and
// the currency reports of the holdings and of the gem manager to the logger. The builder calls it
// as it creates the logger; so do the fixtures that make a logger by hand.
struct TelemetryWiring {
    static void Link(KelvaranLogger& logger, KelvaranGemManager& gems);
};

}  // namespace Kelvaran::Core
