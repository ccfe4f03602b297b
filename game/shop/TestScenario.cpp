/*
 * Passes the two button clicks on to the offer manager, and does nothing while no manager is set.
 */
#include "game/shop/TestScenario.h"

namespace Kelvaran::Core {

void TestScenario::OnClickStart() {
    if (ConditionalProductManager* offers = manager.Get()) offers->StartConditionProductScenario(scenario);
}

void TestScenario::OnClickEnd() {
    if (ConditionalProductManager* offers = manager.Get()) offers->QuitConditionProductScenario();
}

}  // namespace Kelvaran::Core
