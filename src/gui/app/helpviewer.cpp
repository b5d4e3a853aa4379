#include "gui/app/helpviewer.h"

#include "core/app/language.h"

#include "core/app/selection.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/msgbox.h"
#include "core/version.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QScrollBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

QString HelpViewer::helpLanguage()
{
    // The language the program speaks; English has no folder of its own.
    const QString language = app::spokenLanguage();
    return language == u"en" ? QString() : language;
}

QString HelpViewer::withUnits(const QString &text, const store::VehicleUnits &units)
{
    static const QRegularExpression token(QStringLiteral("\\{(distance|volume|economy)(?::(\\d{1,9}))?\\}"));
    QString result;
    qsizetype from = 0;
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1);
        const bool counted = match.hasCaptured(2);
        QString said;
        if (name == u"distance" && counted) {
            const qint64 figure = store::scaledDistance(match.captured(2).toLongLong(), units);
            said = store::byUnits(units, tr("%1 miles"), tr("%1 km")).arg(figure);
        } else if (name == u"distance") {
            said = store::byUnits(units, tr("miles"), tr("kilometres"));
        } else if (counted) {
            continue; // only a distance takes a figure: the token stays as written
        } else if (name == u"volume") {
            said = store::byUnits(units, tr("gallons"), tr("imperial gallons"), tr("litres"), tr("litres"));
        } else {
            said = store::economyUnit(units);
        }
        result += QStringView(text).mid(from, match.capturedStart() - from);
        result += said;
        from = match.capturedEnd();
    }
    result += QStringView(text).mid(from);
    return result;
}

HelpViewer::HelpViewer(QString helpFile, const store::VehicleUnits &units)
    : ui::Form(QStringLiteral("frmhelp")), m_helpFile(std::move(helpFile)), m_units(units)
{
    setWindowTitle(tr("%1 Help").arg(ui::programCaption()));
    resize(ui::twipsSize(8475, 6180));
    auto *frame = ui::makeFrame(this, QStringLiteral("Frame1"), tr("Torvane -- HELP"));
    lsthelp = new QPlainTextEdit(frame);
    lsthelp->setObjectName(QStringLiteral("lsthelp"));
    lsthelp->setReadOnly(true);
    // Read by the keyboard too: the arrows move a cursor through the text.
    lsthelp->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lsthelp->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    lsthelp->setTabChangesFocus(true);
    auto *findLabel = ui::makeLabel(frame, QStringLiteral("lblfind"), tr("Find:"));
    findLabel->setWordWrap(false);
    m_find = ui::makeTextBox(frame, QStringLiteral("txtfind"));
    m_find->setClearButtonEnabled(true);
    findLabel->setBuddy(m_find);
    auto *findNextButton = ui::makeButton(frame, QStringLiteral("btnfindnext"), tr("Find Next"));
    m_notFound = ui::makeLabel(frame, QStringLiteral("lblnotfound"), QString());
    m_notFound->setWordWrap(false);
    auto *findRow = new QHBoxLayout;
    findRow->addWidget(findLabel);
    findRow->addWidget(m_find, 1);
    findRow->addWidget(m_notFound);
    findRow->addWidget(findNextButton);
    auto *inner = new QVBoxLayout(frame);
    inner->addWidget(lsthelp, 1);
    inner->addLayout(findRow);
    auto *close = ui::makeButton(this, QStringLiteral("btnclosehelp"), tr("Exit Help"));
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(frame, 1);
    outer->addWidget(close, 0, Qt::AlignHCenter);
    lsthelp->setAccessibleName(frame->title());
    connect(close, &QPushButton::clicked, this, [this] { ui::Unload(this); });
    connect(findNextButton, &QPushButton::clicked, this, &HelpViewer::findNext);
    ui::setFindKey(m_find);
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
    m_notFound->clear();
    m_find->setAccessibleDescription(QString());
    if (text.isEmpty())
        return false;
    if (lsthelp->find(text))
        return true;
    lsthelp->moveCursor(QTextCursor::Start);
    if (lsthelp->find(text))
        return true;
    // Beside the box, and in its description, which a screen reader reads
    // with it.
    m_notFound->setText(tr("Not found"));
    m_find->setAccessibleDescription(tr("“%1” is not in this help.").arg(text));
    return false;
}

void HelpViewer::load()
{
    QStringList rows;
    // The owner's language's file stands in a folder of its own beside the
    // English one, and names its units by tokens.
    const QString language = helpLanguage();
    const QFileInfo english(m_helpFile);
    const QString translated = english.dir().filePath(language + u'/' + english.fileName());
    const bool ownLanguage = !language.isEmpty() && QFileInfo::exists(translated);
    const bool ok = ownLanguage ? app::readHelpLines(translated, rows) : app::readHelpRows(m_helpFile, rows);
    for (QString &row : rows) {
        // The English files are written in miles and US gallons, as the
        // screens are.
        row = ownLanguage ? withUnits(row, m_units) : store::inUnitsOrAsWritten(row, m_units);
    }
    lsthelp->setPlainText(rows.join(QLatin1Char('\n')));
    lsthelp->moveCursor(QTextCursor::Start);
    // The files break their own lines: the window opens wide enough that
    // none is broken again, as far as the screen allows.
    int widest = 0;
    for (const QString &row : std::as_const(rows))
        widest = std::max(widest, lsthelp->fontMetrics().horizontalAdvance(row));
    const int textWidth = widest + 2 * int(lsthelp->document()->documentMargin()) + 2 * lsthelp->frameWidth()
        + lsthelp->verticalScrollBar()->sizeHint().width() + 4;
    if (textWidth > lsthelp->minimumWidth()) {
        lsthelp->setMinimumWidth(textWidth);
        ui::makeResizable(this);
        // The owner may still make it narrower.
        lsthelp->setMinimumWidth(0);
        setMinimumSize(minimumSizeHint());
    }
    if (!ok)
        ui::showMessage(tr("Error: could not find or open help file."), ui::Critical);
}
