#pragma once
// A temporary working folder with an empty TVNDATA for the rules that read
// and write data files.
#include "datadir.h"

using testsupport::DataDirTest;
