/*
 * Implements the shared test scaffolding. It drives a button's check state three ways, and it
 * provides message-box and file-dialog scripts that install themselves as the ui layer's handlers
 * while they live. The WorkDirTest fixture fixes the clock, the date format, and the end, message
 * and printer handlers before each test, and clears them after. Scripts record every call and hand
 * out queued answers in the order they were given.
 */
#include "testsupport.h"

#include "core/platform/clock.h"
#include "core/platform/dates.h"
#include "gui/widgets/forms.h"
#include "gui/widgets/msgbox.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QEventLoop>
#include <QTimer>

namespace testsupport {

const char *stateChangeName(StateChange how)
{
    switch (how) {
    case StateChange::Click: return "click";
    case StateChange::SetChecked: return "setChecked";
    case StateChange::AccessibleToggle: return "accessible toggle";
    }
    return "";
}

void changeState(QAbstractButton *button, bool checked, StateChange how)
{
    // Click and the toggle action flip the state rather than set it, so no way runs unless the
    // state must change.
    if (button->isChecked() == checked)
        return;
    switch (how) {
    case StateChange::Click:
        button->click();
        break;
    case StateChange::SetChecked:
        button->setChecked(checked);
        break;
    case StateChange::AccessibleToggle:
        QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
            QAccessibleActionInterface::toggleAction());
        break;
    }
}

// The replaced handler is kept and put back by the destructor, so the fixture's handler, which
// fails on any box, returns once the script ends.
MsgBoxScript::MsgBoxScript()
    : m_previous(ui::setMessageHandler([this](const QString &text, int style) { return answer(text, style); }))
{
}

MsgBoxScript::~MsgBoxScript()
{
    ui::setMessageHandler(m_previous);
}

MsgBoxScript &MsgBoxScript::expect(const QString &text, int answer)
{
    m_expected.append({text, answer});
    return *this;
}

MsgBoxScript &MsgBoxScript::expectWithReason(const QString &text, int answer)
{
    m_expected.append({text, answer, true});
    return *this;
}

QStringList MsgBoxScript::firstLines() const
{
    QStringList out;
    for (const Call &c : calls)
        out << c.text.section(u'\n', 0, 0);
    return out;
}

QStringList MsgBoxScript::texts() const
{
    QStringList out;
    for (const Call &c : calls)
        out << c.text;
    return out;
}

// Each box is recorded first, so calls also lists boxes that miss their expectation. The modal
// wait runs one pass of a nested loop that a zero-delay timer quits. A result of 0, whether
// scripted or for lack of a script, becomes Yes for a YesNo style and Ok otherwise.
int MsgBoxScript::answer(const QString &text, int style)
{
    calls.append({text, style});
    if (waitLikeAModalBox) {
        QEventLoop wait;
        QTimer::singleShot(0, &wait, &QEventLoop::quit);
        wait.exec();
    }
    int result = 0;
    if (!m_expected.isEmpty()) {
        const Expected e = m_expected.takeFirst();
        if (e.withReason)
            EXPECT_TRUE(text.startsWith(e.text + u'\n') && text.size() > e.text.size() + 1)
                << "expected box: " << e.text.toStdString() << " with a reason\n   got box: " << text.toStdString();
        else
            EXPECT_TRUE(e.text.isEmpty() || e.text == text)
                << "expected box: " << e.text.toStdString() << "\n   got box: " << text.toStdString();
        result = e.answer;
    }
    if (result == 0) {
        switch (style & 7) {
        case ui::YesNo: return ui::Yes;
        default: return ui::Ok;
        }
    }
    return result;
}

// The destructor clears this handler rather than restoring an earlier one. The fourth argument is
// ignored.
FileDialogScript::FileDialogScript()
{
    ui::setFileDialogHandler([this](ui::FileDialogMode mode, const QString &title, const QString &start,
                                    const QString &) {
        calls.append({mode, title, start});
        return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
    });
}

FileDialogScript::~FileDialogScript()
{
    ui::setFileDialogHandler({});
}

FileDialogScript &FileDialogScript::answer(const QString &path)
{
    m_answers.append(path);
    return *this;
}

// Stops if the base fixture failed fatally. Otherwise settings are written to a folder inside the
// temporary folder.
void WorkDirTest::SetUp()
{
    DataDirTest::SetUp();
    if (HasFatalFailure())
        return;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("settings")));
    ui::setToday(QDate(2026, 12, 13));
    ui::setShortDateFormat(QStringLiteral("M/d/yyyy"));
    ui::resetProgramEnded();
    m_ended = false;
    ui::setEndHandler([this] { m_ended = true; });
    // A box no test scripted would wait for a click no one makes.
    ui::setMessageHandler([](const QString &text, int style) {
        ADD_FAILURE() << "unexpected message box: " << text.toStdString();
        return (style & 7) == ui::YesNo ? int(ui::Yes) : int(ui::Ok);
    });
    // Ownership moves into the ui layer, and m_printer only observes the printer for assertions.
    auto printer = std::make_unique<ui::RecordingPrinter>();
    m_printer = printer.get();
    ui::setPrinter(std::move(printer));
}

void WorkDirTest::TearDown()
{
    // End runs first and the events it posts are handled while the test's handlers are still
    // installed. Only then are the handlers removed.
    ui::End();
    processEvents();
    ui::resetProgramEnded();
    ui::setEndHandler({});
    ui::setMessageHandler({});
    ui::setFileDialogHandler({});
    ui::setPrinter(nullptr);
    ui::setToday(QDate());
    DataDirTest::TearDown();
}

void WorkDirTest::writeFile(const QString &relativePath, const QByteArray &content)
{
    QFile f(m_dir.filePath(relativePath));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << f.errorString().toStdString();
    f.write(content);
}

QByteArray WorkDirTest::readFile(const QString &relativePath) const
{
    QFile f(m_dir.filePath(relativePath));
    // An unreadable file reads as empty, not as DataDirTest::read's "<missing>".
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool WorkDirTest::exists(const QString &relativePath) const
{
    return QFile::exists(m_dir.filePath(relativePath));
}

void WorkDirTest::processEvents()
{
    // Deferred deletes are sent both before and after processEvents, since events handled in
    // between can post more.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace testsupport
