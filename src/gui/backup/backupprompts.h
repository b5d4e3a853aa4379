#pragma once

// True when a backup reminder is due (the selection screen's exit asks).
bool CheckBackupReminder();
// Copies the backup directory's files back into the data directory, after
// asking the owner. True when files were copied (all, or some before a
// failure), so the data folder may have changed.
bool RestoreData();
