#pragma once
// Desktop notifications. The program posts them through this interface so
// that tests can put a recorder in place of the desktop.
#include <QString>

#include <memory>

namespace ui {

struct Notification {
    QString summary;
    QString body;         // plain text, one line per vehicle
    QString icon;         // an icon name of the theme
    QString desktopEntry; // the desktop entry it speaks for, without ".desktop"
    QString actionLabel;  // the default action, which opens the program; none when empty
};

class Notifier {
public:
    virtual ~Notifier() = default;
    // False, with the reason, when no notification service took it.
    virtual bool post(const Notification &notification, QString *why) = 0;
};

// org.freedesktop.Notifications on the session bus. When the service offers
// actions, post waits until the notification is closed (or hours pass), and
// the default action starts the program again in the working directory.
std::unique_ptr<Notifier> sessionNotifier();

} // namespace ui
