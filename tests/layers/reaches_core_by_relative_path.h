#pragma once
// A rule that reaches the store by a path relative to itself: allowed.
#include "../../src/core/store/money.h"
#include <QString>
