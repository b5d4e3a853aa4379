#pragma once
// Setup screens under test: the setup forms registered, the screens they
// open by name stubbed, a tracked vehicle in Module1.
#include "testsupport.h"

#include "app/module1.h"
#include "setup/forms.h"
#include "ui/controls.h"
#include "ui/forms.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <ostream>

class SetupFormTest : public testsupport::WorkDirTest {
protected:
    void SetUp() override
    {
        WorkDirTest::SetUp();
        resetModule1();
        registerSetupForms();
        for (const QString &name : {QStringLiteral("frmSelectCar"), QStringLiteral("frmMainScreen"),
                                    QStringLiteral("frmhelp")})
            ui::registerForm(name, [name] { return new ui::Form(name); });
    }

    template <class T> static T *child(const QString &form, const QString &name)
    {
        ui::Form *f = ui::Find(form);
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
    static bool isRed(const QWidget *w) { return w->palette().color(QPalette::Base) == QColor(255, 0, 0); }
    // Enter typed while the widget has the focus.
    static void pressEnter(QWidget *w)
    {
        w->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
    }
    static bool loaded(const QString &form) { return ui::Find(form) != nullptr; }
};
