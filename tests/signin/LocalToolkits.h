#pragma once

#include <memory>

#include "platform/AppleSignInToolkit.h"
#include "platform/GoogleSignInToolkit.h"

namespace SignInTest {

// The local sign-in stand-ins, behind the toolkits' interfaces.
std::unique_ptr<Platform::GoogleSignInToolkit> MakeLocalGoogle();
std::unique_ptr<Platform::AppleSignInToolkit> MakeLocalApple();
bool IsGoogleSignedIn(Platform::GoogleSignInToolkit& google);
// The player closes the Apple page instead of signing in.
void SetAppleClosedByPlayer(Platform::AppleSignInToolkit& apple, bool closed);

}  // namespace SignInTest
