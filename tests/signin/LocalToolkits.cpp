/*
 * Makes the local sign-in toolkits and reaches their extra functions by casting the interface back
 * to the local class. The casts are static and unchecked, so the toolkit passed in must be of the
 * matching local class.
 */
#include "LocalToolkits.h"

#include "platform/LocalAppleSignIn.h"
#include "platform/LocalGoogleSignIn.h"

namespace SignInTest {

std::unique_ptr<Platform::GoogleSignInToolkit> MakeLocalGoogle() { return std::make_unique<Platform::LocalGoogleSignIn>(); }

std::unique_ptr<Platform::AppleSignInToolkit> MakeLocalApple() { return std::make_unique<Platform::LocalAppleSignIn>(); }

bool IsGoogleSignedIn(Platform::GoogleSignInToolkit& google) {
    return static_cast<Platform::LocalGoogleSignIn&>(google).IsSignedIn();
}

void SetAppleClosedByPlayer(Platform::AppleSignInToolkit& apple, bool closed) {
    static_cast<Platform::LocalAppleSignIn&>(apple).Config().signIn =
        closed ? Platform::SignInOutcome::Cancel : Platform::SignInOutcome::Approve;
}

}  // namespace SignInTest
