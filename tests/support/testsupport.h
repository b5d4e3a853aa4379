#pragma once
// What the form tests share: a temporary working folder with TVNDATA, a
// scripted message box, a fixed today and a recording printer.
#include "datadir.h"
#include "gui/widgets/filedialog.h"
#include "gui/widgets/msgbox.h"
#include "gui/widgets/printer.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class QAbstractButton;

namespace testsupport {

// The ways a check box or an option button changes its state: the mouse's
// click, a program's setChecked, and a screen reader's toggle action.
enum class StateChange { Click, SetChecked, AccessibleToggle };
const char *stateChangeName(StateChange how);
// Brings the button to `checked` that way (nothing when it already is).
void changeState(QAbstractButton *button, bool checked, StateChange how);

// A message box that a test scripts: each expected text (or any text, when
// empty) is answered with the given result; every call is recorded.
class MsgBoxScript {
public:
    struct Call {
        QString text;
        int style;
    };
    MsgBoxScript();
    ~MsgBoxScript();
    MsgBoxScript(const MsgBoxScript &) = delete;
    MsgBoxScript &operator=(const MsgBoxScript &) = delete;

    // Expects this text next and answers it; answer 0 means the box's first button.
    MsgBoxScript &expect(const QString &text, int answer = 0);
    // Expects this text followed by the reason of a failure on a line of its own.
    MsgBoxScript &expectWithReason(const QString &text, int answer = 0);
    // Boxes not scripted are answered with their first button (OK or Yes).
    QList<Call> calls;
    QStringList texts() const;
    // The texts without the reasons that follow them on lines of their own.
    QStringList firstLines() const;
    bool allConsumed() const { return m_expected.isEmpty(); }
    // Each box runs an event loop of its own before it is answered, as a
    // modal box does while it waits for the owner.
    bool waitLikeAModalBox = false;

private:
    int answer(const QString &text, int style);
    struct Expected {
        QString text;
        int answer;
        bool withReason = false;
    };
    QList<Expected> m_expected;
    ui::MessageHandler m_previous;
};

// File dialogs that a test answers: each call takes the next path given to
// answer (an empty path, or none left, cancels); every call is recorded.
class FileDialogScript {
public:
    struct Call {
        ui::FileDialogMode mode;
        QString title;
        QString start;
    };
    FileDialogScript();
    ~FileDialogScript();
    FileDialogScript(const FileDialogScript &) = delete;
    FileDialogScript &operator=(const FileDialogScript &) = delete;

    FileDialogScript &answer(const QString &path);
    QList<Call> calls;

private:
    QStringList m_answers;
};

// Each test in its own working folder holding an empty TVNDATA; the forms,
// the clock, the printer and the message box are reset around it (a box no
// test scripted fails the test).
class WorkDirTest : public DataDirTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file below the working folder (CRLF as given).
    void writeFile(const QString &relativePath, const QByteArray &content);
    QByteArray readFile(const QString &relativePath) const;
    bool exists(const QString &relativePath) const;
    // Runs posted events (deferred deletes, queued calls).
    static void processEvents();

    ui::RecordingPrinter *m_printer = nullptr;
    bool m_ended = false;
};

} // namespace testsupport
