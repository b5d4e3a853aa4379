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

// Whether the desktop would run the entry that counts: the owner's when
// there is one, otherwise the first installed one ($XDG_CONFIG_DIRS). Off
// when there is none, when it is hidden (Hidden=true, or the GNOME key
// X-GNOME-Autostart-enabled=false), when OnlyShowIn or NotShowIn leave out
// this desktop ($XDG_CURRENT_DESKTOP), or when its TryExec program is not
// there.
bool isEnabled();

// Off hides the reminder: an owner's entry keeps everything but its Hidden
// key; without one, an entry that hides it is written. On removes the
// hiding entry this program wrote, or un-hides the owner's own, and writes
// an entry that runs it when none is installed. False, with the reason,
// when the file cannot be changed or the entry would still not run.
bool setEnabled(bool on, QString *error = nullptr);

} // namespace ui::autostart
