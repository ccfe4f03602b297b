#pragma once

// Every part of the shared KelvaranTools functions.
#include "game/tools/CompressedNumber.h"
#include "game/tools/KelvaranToolsLayout.h"
#include "game/tools/KelvaranToolsList.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/KelvaranToolsMath.h"
#include "game/tools/KelvaranToolsParse.h"
#include "game/tools/KelvaranToolsRemainingTime.h"
#include "game/tools/KelvaranToolsText.h"
#include "game/tools/MotionRoutines.h"
