#pragma once
// A rule that reaches a screen by a path relative to itself: the build must
// refuse it like any other.
#include "../../src/gui/setup/wizard.h"
