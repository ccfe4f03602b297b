#pragma once

#include "platform/backend/BackendAdmin.h"

// The game's own content of the local backend, as an operator sets it up once: the nine rankings
// (seven novice days, the whole stage, the dark-cube event) with their reward tables. A ranking that
// exists already is left as it is, so setting up twice changes nothing.
struct LocalBackendContent {
    // Answers the number of rankings added.
    static int SetUpRankings(Platform::BackendAdmin& admin);
};
