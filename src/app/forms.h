#pragma once

// Makes the start-up, selection, help and About screens known by name.
void registerAppForms();
// The program's start: the splash, replaced by the selection screen.
void StartProgram();
