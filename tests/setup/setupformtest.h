/*
 * Test fixture for the vehicle setup screens, built on a temporary working folder. Each test gets
 * a fresh shared wizard whose two callbacks put a plain named form on screen, so a test sees which
 * screen follows by checking which names are loaded. show opens the profile dialog or one of the
 * five setup screens by name, handing each the same wizard. The static helpers find forms and
 * their controls by object name; they return null or empty when the form is not loaded.
 */
#pragma once
// Setup screens under test: a wizard whose opener's screens (the main
// screen after the last setup screen, the selection screen the profile
// returns to) are stand-ins, and the screens shown by their names.
#include "testsupport.h"

#include "gui/setup/newvehicledialog.h"
#include "gui/setup/setupscreen.h"
#include "gui/setup/wizard.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/forms.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <ostream>

class SetupFormTest : public testsupport::WorkDirTest {
protected:
    void SetUp() override
    {
        WorkDirTest::SetUp();
        // Held as a shared pointer because show hands the same wizard to each dialog it opens, so
        // state set on one screen is seen by the next.
        m_wizard = std::make_shared<setup::Wizard>();
        // Finishing the wizard puts an empty form named frmMainScreen on screen, which a test can
        // look for with loaded.
        m_wizard->finished = [](const status::VehicleSession &) {
            ui::Show(new ui::Form(QStringLiteral("frmMainScreen")));
        };
        m_wizard->showSelection = [] {
            // Checked first so that returning to the selection twice leaves one frmSelectCar, not
            // two.
            if (!ui::Find(QStringLiteral("frmSelectCar")))
                ui::Show(new ui::Form(QStringLiteral("frmSelectCar")));
        };
    }

    setup::Wizard &wizard() { return *m_wizard; }
    status::VehicleSession &vehicle() { return *m_wizard->vehicle; }

    // The profile screen or a setup screen of the wizard, by its name.
    ui::Form *show(const QString &form)
    {
        if (form == QLatin1String("frmGetInfo"))
            return ui::Show(new NewVehicleDialog(m_wizard));
        const QStringList screens{QStringLiteral("frmRoutMaint1"), QStringLiteral("frmRoutMaint2"),
                                  QStringLiteral("frmOtherMaint"), QStringLiteral("frmFluidCheck"),
                                  QStringLiteral("frmNonRoutMaint")};
        // A name's position in the list is its setup phase, so the list order must follow
        // setup::SetupPhase; an unknown name gives -1.
        const int phase = int(screens.indexOf(form));
        // An unknown name fails the test but carries on, and show then returns null.
        EXPECT_GE(phase, 0) << form.toStdString();
        return phase < 0 ? nullptr : ui::Show(new SetupScreen(setup::SetupPhase(phase), m_wizard));
    }

    template <class T> static T *child(const QString &form, const QString &name)
    {
        ui::Form *f = ui::Find(form);
        // Null when the form is not on screen or has no child of that type and name.
        return f ? f->findChild<T *>(name) : nullptr;
    }
    static QLineEdit *box(const QString &form, const char *family, int item)
    {
        return child<QLineEdit>(form, ui::arrayName(QString::fromUtf8(family), item));
    }
    static QCheckBox *check(const QString &form, int item)
    {
        return child<QCheckBox>(form, ui::arrayName(QStringLiteral("chk1"), item));
    }
    static QString focusName(const QString &form)
    {
        ui::Form *f = ui::Find(form);
        return f && f->focusWidget() ? f->focusWidget()->objectName() : QString();
    }
    // True only for a base colour of exactly 255, 0, 0.
    static bool isRed(const QWidget *w) { return w->palette().color(QPalette::Base) == QColor(255, 0, 0); }
    // Enter typed while the widget has the focus.
    static void pressEnter(QWidget *w)
    {
        w->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent delivers the key at once, so whatever Enter triggers has happened by the time
        // this returns.
        QCoreApplication::sendEvent(w, &press);
    }
    static bool loaded(const QString &form) { return ui::Find(form) != nullptr; }

    std::shared_ptr<setup::Wizard> m_wizard;
};
