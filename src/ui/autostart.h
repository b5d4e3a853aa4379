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

// False when the owner's entry hides it (Hidden=true, or the GNOME key
// X-GNOME-Autostart-enabled=false).
bool isEnabled();

// Off writes the hiding entry; on removes an entry that hides it. An entry
// of the owner's own that does not hide it is left alone.
bool setEnabled(bool on, QString *error = nullptr);

} // namespace ui::autostart
