#pragma once
// A rule that reaches a screen: the build must refuse it.
#include "gui/status/vehiclewindow.h"
