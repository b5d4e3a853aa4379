#pragma once

// The program's start: the splash, replaced by the selection screen.
void StartProgram();
