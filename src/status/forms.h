#pragma once

// Makes this subsystem's forms known by name.
void registerStatusForms();

// Closes the main screen and shows it again, so that it reads every file afresh.
void ReloadMainScreen();
