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
    // Returns as soon as the notification service has taken it (or
    // refused: false, with the reason).
    virtual bool post(const Notification &notification, QString *why) = 0;
    // After post: waits while the notification is shown, and opens the
    // program when the owner asks it to. Nothing to wait for by default.
    virtual void waitForAction() {}
};

// org.freedesktop.Notifications on the session bus. When the service offers
// actions, waitForAction waits until the notification is closed, the
// service or the bus goes away, or hours pass; the default action starts
// the program again in the working directory.
std::unique_ptr<Notifier> sessionNotifier();

} // namespace ui
