#pragma once
// The login reminder's autostart entry. The installed entry lies in the
// system's autostart folder; one owner switches it off the desktop's way, by
// an entry of the same name in ~/.config/autostart that says Hidden=true.
#include <QString>

namespace ui::autostart {

// "torvane-notify.desktop".
QString entryName();
// $XDG_CONFIG_HOME/autostart/<entryName>, ~/.config/autostart by default.
QString overridePath();

// The owner's entry when there is one: on unless it hides the reminder
// (Hidden=true, or the GNOME key X-GNOME-Autostart-enabled=false);
// otherwise whether an entry is installed ($XDG_CONFIG_DIRS/autostart).
bool isEnabled();

// Off writes the hiding entry. On removes an entry that hides it, and
// writes an entry that runs it when none is installed; an entry of the
// owner's own that runs it is left alone.
bool setEnabled(bool on, QString *error = nullptr);

} // namespace ui::autostart
