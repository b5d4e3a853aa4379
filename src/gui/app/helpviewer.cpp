#include "gui/app/helpviewer.h"

#include "core/app/selection.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/msgbox.h"
#include "core/version.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

HelpViewer::HelpViewer(QString helpFile, const store::VehicleUnits &units)
    : ui::Form(QStringLiteral("frmhelp")), m_helpFile(std::move(helpFile)), m_units(units)
{
    setWindowTitle(ui::programCaption() + QStringLiteral(" Help"));
    resize(ui::twipsSize(8475, 6180));
    auto *frame = ui::makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("Torvane -- HELP"));
    lsthelp = new QPlainTextEdit(frame);
    lsthelp->setObjectName(QStringLiteral("lsthelp"));
    lsthelp->setReadOnly(true);
    // Read by the keyboard too: the arrows move a cursor through the text.
    lsthelp->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lsthelp->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    lsthelp->setTabChangesFocus(true);
    auto *findLabel = ui::makeLabel(frame, QStringLiteral("lblfind"), QStringLiteral("Find:"));
    findLabel->setWordWrap(false);
    m_find = ui::makeTextBox(frame, QStringLiteral("txtfind"));
    m_find->setClearButtonEnabled(true);
    findLabel->setBuddy(m_find);
    auto *findNextButton = ui::makeButton(frame, QStringLiteral("btnfindnext"), QStringLiteral("Find Next"));
    auto *findRow = new QHBoxLayout;
    findRow->addWidget(findLabel);
    findRow->addWidget(m_find, 1);
    findRow->addWidget(findNextButton);
    auto *inner = new QVBoxLayout(frame);
    inner->addWidget(lsthelp, 1);
    inner->addLayout(findRow);
    auto *close = ui::makeButton(this, QStringLiteral("btnclosehelp"), QStringLiteral("Exit Help"));
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(frame, 1);
    outer->addWidget(close, 0, Qt::AlignHCenter);
    lsthelp->setAccessibleName(frame->title());
    connect(close, &QPushButton::clicked, this, [this] { ui::Unload(this); });
    connect(findNextButton, &QPushButton::clicked, this, &HelpViewer::findNext);
    // Typing finds as it goes, from the top; Enter in the box finds the next.
    connect(m_find, &QLineEdit::textEdited, this, [this] {
        lsthelp->moveCursor(QTextCursor::Start);
        findNext();
    });
    connect(m_find, &QLineEdit::returnPressed, this, &HelpViewer::findNext);
    // No default button; Escape leaves as "Exit Help" does.
    ui::setDefaultAndCancel(this, nullptr, close);
    ui::makeResizable(this);
}

bool HelpViewer::findNext()
{
    const QString text = m_find->text();
    if (text.isEmpty())
        return false;
    if (lsthelp->find(text))
        return true;
    lsthelp->moveCursor(QTextCursor::Start);
    return lsthelp->find(text);
}

void HelpViewer::load()
{
    QStringList rows;
    const bool ok = app::readHelpRows(m_helpFile, rows);
    // The files are written in miles and US gallons, as the screens are.
    for (QString &row : rows)
        row = store::inUnitsOrAsWritten(row, m_units);
    lsthelp->setPlainText(rows.join(QLatin1Char('\n')));
    lsthelp->moveCursor(QTextCursor::Start);
    if (!ok)
        ui::showMessage(QStringLiteral("Error: could not find or open help file."), ui::Critical);
}
