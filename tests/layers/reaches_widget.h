#pragma once
// A rule that reaches a widget: the build must refuse it.
#include <QLabel>
