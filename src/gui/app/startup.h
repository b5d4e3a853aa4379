#pragma once
#include "core/platform/filesystem.h"

// Claims the data folder for this window and readies it: a lock from
// another computer is named and taken over only when the owner says so, an
// interrupted change is finished or undone (or its journal set aside), and
// files a sync service left beside the data files are named. False when the
// program must end, with exitCode its code.
bool PrepareDataFolder(ui::fs::DataFolderClaim &claim, int &exitCode);

// The program's start: the splash, replaced by the selection screen.
void StartProgram();
