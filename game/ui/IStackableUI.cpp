/*
 * Turns a stack element's run-time type into its bare class name; typeid sees the concrete class
 * because the interface has virtual functions.
 */
#include "game/ui/IStackableUI.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Kelvaran::Core {

std::string StackableTypeName(const IStackableUI& element) {
    const char* mangled = typeid(element).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free. If it fails, the mangled
    // name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : mangled;
    // The class name alone, as the log shows it.
    size_t colon = full.rfind("::");
    // "Kelvaran::Core::DrawerManager" gives "DrawerManager": the 2 skips both colons.
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace Kelvaran::Core
