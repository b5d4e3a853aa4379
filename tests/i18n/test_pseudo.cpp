// Every text a screen shows passes through the translation. Under a pseudo
// translation, where each text reads as itself between ⟦ ⟧, every form is
// opened and each of its buttons pressed; what the windows, message boxes,
// file dialogs and printouts then show must carry the markers, unless it is
// data: a number, a date, the vehicle's own name, a file's content.
#include "everyform.h"
#include "cli/commandline.h"
#include "core/backup/backupdir.h"
#include "core/store/datafiles.h"
#include "core/store/estimated.h"
#include "core/store/recordline.h"
#include "core/platform/clock.h"
#include "core/platform/notifier.h"
#include "gui/widgets/chart.h"
#include "gui/widgets/controls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTextStream>
#include <QTranslator>

#include <algorithm>
#include <cerrno>
#include <map>

namespace {

using namespace everyform;

// Texts that are the owner's data, or names that stay as they are in every
// language.
QStringList dataTexts(const QString &workDir)
{
    QStringList data{kCar, kStem, workDir, QDir::toNativeSeparators(workDir), QStringLiteral("Torvane"),
                     QStringLiteral("TVNDATA"), QStringLiteral("TVNBACKUP"),
                     // The language list names each language in its own words.
                     QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Français")};
    const QLocale locale;
    for (int month = 1; month <= 12; ++month)
        data << locale.monthName(month) << locale.monthName(month, QLocale::ShortFormat)
             << locale.standaloneMonthName(month, QLocale::ShortFormat);
    for (int day = 1; day <= 7; ++day)
        data << locale.dayName(day) << locale.dayName(day, QLocale::ShortFormat);
    data << locale.amText() << locale.pmText() << locale.currencySymbol();
    // The system's own reasons, which it says in its language.
    for (const int error : {ENOENT, EACCES, ENOSPC, EROFS, EEXIST, ENOTDIR, EISDIR, EPERM})
        data << qt_error_string(error);
    std::sort(data.begin(), data.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return data;
}

// True when letters are left once the translated parts and the data are
// taken out: a text the translation never saw.
bool untranslated(QString text, const QStringList &data)
{
    static const QRegularExpression innermost(QStringLiteral("\u27E6[^\u27E6\u27E7]*\u27E7"));
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        text.remove(innermost);
    }
    for (const QString &d : data)
        if (!d.isEmpty())
            text.remove(d, Qt::CaseInsensitive);
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

QString plain(const QString &text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// "frmMainScreen/fraFuel/lblgas": where a widget sits in its window.
QString pathOf(const QObject *o)
{
    QStringList parts;
    for (; o; o = o->parent()) {
        parts.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName());
        if (auto *w = qobject_cast<const QWidget *>(o); w && w->isWindow())
            break;
    }
    return parts.join(u'/');
}

class PseudoTranslationTest : public EveryFormTest {
protected:
    void SetUp() override
    {
        // Whatever a button does stays inside the test's folder: a backup's
        // default folder, the login reminder, the state of notifications.
        for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            m_environment.emplace(name, qgetenv(name));
        EveryFormTest::SetUp();
        const QByteArray home = m_dir.path().toLocal8Bit();
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", home + "/.config");
        qputenv("XDG_DATA_HOME", home + "/.local/share");
        qputenv("XDG_STATE_HOME", home + "/.local/state");
        ASSERT_TRUE(m_translator.load(QStringLiteral(":/i18n-test/torvane_pseudo.qm")));
        QCoreApplication::installTranslator(&m_translator);
        m_data = dataTexts(m_dir.path());
        ui::setMessageHandler([this](const QString &text, int style) {
            note(m_where + QStringLiteral(" > message box"), text);
            // No to every question, so that nothing is deleted or left; OK
            // to "the printer is ready", so that the printout comes.
            return (style & 7) == ui::YesNo ? int(ui::No) : int(ui::Ok);
        });
    }

    void TearDown() override
    {
        QCoreApplication::removeTranslator(&m_translator);
        EveryFormTest::TearDown();
        for (const auto &[name, value] : m_environment)
            qputenv(name, value);
    }

    void note(const QString &where, const QString &text)
    {
        const QString shown = plain(text).trimmed();
        if (!shown.isEmpty() && untranslated(shown, m_data))
            m_unmarked.insert(where + QStringLiteral(": \"") + shown + u'"');
    }

    void noteItems(const QString &where, const QAbstractItemModel *model, bool cells)
    {
        if (!model)
            return;
        for (int column = 0; column < model->columnCount(); ++column)
            note(where + QStringLiteral(" header"), model->headerData(column, Qt::Horizontal).toString());
        if (!cells)
            return;
        for (int row = 0; row < model->rowCount(); ++row)
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                note(where, index.data().toString());
                note(where + QStringLiteral(" tooltip"), index.data(Qt::ToolTipRole).toString());
            }
    }

    // Every text a window shows or tells a screen reader.
    void noteWindow(QWidget *window)
    {
        note(pathOf(window) + QStringLiteral(" title"), window->windowTitle());
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets.prepend(window);
        for (QWidget *w : widgets) {
            const QString where = pathOf(w);
            note(where + QStringLiteral(" tooltip"), w->toolTip());
            note(where + QStringLiteral(" status tip"), w->statusTip());
            note(where + QStringLiteral(" accessible name"), w->accessibleName());
            note(where + QStringLiteral(" accessible description"), w->accessibleDescription());
            for (const QAction *a : w->actions()) {
                note(where + QStringLiteral(" action"), a->text());
                note(where + QStringLiteral(" action tooltip"), a->toolTip());
            }
            if (auto *label = qobject_cast<QLabel *>(w)) {
                note(where, label->text());
                // A wrapped text stands whole at the label's width.
                if (label->wordWrap() && label->isVisible() && !label->text().isEmpty()
                    && label->height() < label->heightForWidth(label->width()))
                    m_cut.insert(where + QStringLiteral(": \"") + plain(label->text()).simplified() + u'"');
            }
            else if (auto *button = qobject_cast<QAbstractButton *>(w))
                note(where, ui::withoutMnemonic(button->text()));
            else if (auto *group = qobject_cast<QGroupBox *>(w))
                note(where, ui::withoutMnemonic(group->title()));
            else if (auto *line = qobject_cast<QLineEdit *>(w))
                note(where + QStringLiteral(" placeholder"), line->placeholderText());
            else if (auto *combo = qobject_cast<QComboBox *>(w)) {
                for (int i = 0; i < combo->count(); ++i)
                    note(where, combo->itemText(i));
            } else if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
                for (int i = 0; i < tabs->count(); ++i)
                    note(where, tabs->tabText(i));
            } else if (auto *bar = qobject_cast<QStatusBar *>(w)) {
                note(where, bar->currentMessage());
            } else if (auto *chart = qobject_cast<ui::Chart *>(w)) {
                note(where + QStringLiteral(" chart title"), chart->title());
                note(where + QStringLiteral(" axis"), chart->xAxis().title);
                note(where + QStringLiteral(" axis"), chart->yAxis().title);
                for (const ui::Chart::Series &series : chart->series())
                    note(where + QStringLiteral(" series"), series.name);
            } else if (auto *view = qobject_cast<QAbstractItemView *>(w); view && !qobject_cast<QHeaderView *>(w)) {
                // The help viewer's rows are its file, in the owner's language.
                noteItems(where, view->model(), window->objectName() != QLatin1String("frmhelp"));
            }
        }
    }

    // A maintenance log keeps each entry's description as it was written
    // (a service copies its item's): data, like the rest of the log.
    void addLogDescriptions()
    {
        static const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
        const QString log = QString::fromUtf8(readFile(QStringLiteral("TVNDATA/") + kStem + QStringLiteral(".log")));
        for (auto it = quoted.globalMatch(log); it.hasNext();) {
            const QString description = it.next().captured(1).trimmed();
            if (!m_data.contains(description))
                m_data.prepend(description);
        }
        std::stable_sort(m_data.begin(), m_data.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    }

    void noteLoadedForms()
    {
        addLogDescriptions();
        for (int i = 0; i < ui::FormsCount(); ++i)
            if (ui::Form *form = ui::FormAt(i))
                noteWindow(form);
    }

    void notePrintout(const QString &where)
    {
        addLogDescriptions();
        for (const ui::RecordingPrinter::Line &line : m_printer->lines)
            note(where + QStringLiteral(" > printout"), line.text);
        note(where + QStringLiteral(" > printout name"), m_printer->documentName);
        m_printer->lines.clear();
        m_printer->documentName.clear();
    }

    void endProgram()
    {
        ui::End();
        processEvents();
        ui::resetProgramEnded();
    }

    QTranslator m_translator;
    QStringList m_data;
    QString m_where;
    QSet<QString> m_unmarked;
    QSet<QString> m_cut;
    std::map<const char *, QByteArray> m_environment;
};

TEST_F(PseudoTranslationTest, everyVisibleTextPassesThroughTheTranslation)
{
    ASSERT_TRUE(QCoreApplication::translate("DueLists", "No service items are due").startsWith(u'\u27E6'))
        << "the pseudo translation is not loaded";
    // Buttons whose press leaves the folder or waits on the system.
    const QSet<QString> notPressed{QStringLiteral("frmBackup/Command3"), QStringLiteral("frmBackup/Command4")};
    for (const FormCase &c : kForms) {
        m_where = QString::fromLatin1(c.form);
        ui::Form *form = open(c);
        if (!form) {
            endProgram();
            continue;
        }
        noteLoadedForms();
        notePrintout(m_where);
        QStringList buttons;
        for (const QAbstractButton *b : form->findChildren<QAbstractButton *>())
            if (qobject_cast<const QPushButton *>(b) && b->isVisibleTo(form) && b->isEnabled()
                && !b->objectName().isEmpty() && !notPressed.contains(m_where + u'/' + b->objectName()))
                buttons << b->objectName();
        endProgram();

        // Each button pressed on the form as it first shows, its file
        // dialogs cancelled.
        for (const QString &name : std::as_const(buttons)) {
            m_where = QString::fromLatin1(c.form) + u'/' + name;
            testsupport::FileDialogScript dialogs;
            form = open(c);
            auto *button = form ? form->findChild<QAbstractButton *>(name) : nullptr;
            if (button && button->isEnabled()) {
                button->click();
                processEvents();
                noteLoadedForms();
            }
            for (const auto &call : dialogs.calls) {
                note(m_where + QStringLiteral(" > file dialog"), call.title);
                // The name a save suggests is the owner's to keep.
                if (call.mode == ui::FileDialogMode::Save)
                    note(m_where + QStringLiteral(" > file dialog's name"), QFileInfo(call.start).fileName());
            }
            notePrintout(m_where);
            endProgram();
        }
    }

    QStringList unmarked(m_unmarked.cbegin(), m_unmarked.cend());
    unmarked.sort();
    EXPECT_TRUE(unmarked.isEmpty()) << unmarked.size() << " texts shown without passing through the translation:\n"
                                    << unmarked.join(u'\n').toStdString();
    // A translation is longer than its English: wrapped texts still show
    // whole.
    QStringList cut(m_cut.cbegin(), m_cut.cend());
    cut.sort();
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " texts cut:\n" << cut.join(u'\n').toStdString();
}

// The reasons the rules give when a file or a folder fails, which the
// screens show after their own words: each passes through the translation,
// the separator between a file and its reason too.
TEST_F(PseudoTranslationTest, reasonsForAFailurePassThroughTheTranslation)
{
    const auto noteReason = [this](const char *where, const QString &reason) {
        EXPECT_FALSE(reason.isEmpty()) << where;
        note(QString::fromLatin1(where), reason);
    };
    store::RecordReader reader(QStringLiteral("1,--\r\n"));
    qint32 number = 0;
    ASSERT_TRUE(reader.readInt32(number));
    ASSERT_FALSE(reader.readInt32(number));
    noteReason("record line", store::fileError(m_dir.filePath(QStringLiteral("TVNDATA")), reader.errorString()));

    writeFile(QStringLiteral("TVNDATA/") + kStem + QStringLiteral(".est"), QByteArray("1\r\n99\r\n"));
    QString why;
    EXPECT_EQ(store::readEstimatedItems(kStem, &why), store::ItemSet{1});
    noteReason("estimated items", why);

    const QDateTime now(QDate(2026, 12, 14), QTime(9, 0));
    const QString elsewhere = m_dir.filePath(QStringLiteral("2026"));
    QDir().mkpath(elsewhere);
    noteReason("restore elsewhere", backup::restoreFiles(elsewhere, elsewhere, now).error);
    const QString data = QDir(QStringLiteral("TVNDATA")).absolutePath();
    noteReason("restore from the data folder", backup::restoreFiles(data, data, now).error);

    QStringList unmarked(m_unmarked.cbegin(), m_unmarked.cend());
    EXPECT_TRUE(unmarked.isEmpty()) << unmarked.join(u'\n').toStdString();
}

// The command line's own texts: its help, the due report, its refusals.
// Qt's words around the help (its usage line, its version option) come
// from Qt's translation.
TEST_F(PseudoTranslationTest, commandLineTextsPassThroughTheTranslation)
{
    m_data << QStringLiteral("Usage:") << QStringLiteral("[options]") << QStringLiteral("Options:")
           << QStringLiteral("Displays version information.") << QStringLiteral("torvane")
           << QStringLiteral("$XDG_DATA_HOME") << QStringLiteral("~/.local/share")
           << QCoreApplication::arguments().constFirst();
    const cli::Context context{ui::today(), [] { return std::unique_ptr<ui::Notifier>(); },
                               m_dir.filePath(QStringLiteral("notified")), m_dir.path(),
                               m_dir.filePath(QStringLiteral("TVNDATA"))};
    const QList<QStringList> runs = {
        {QStringLiteral("--help")},
        {QStringLiteral("--due")},
        {QStringLiteral("--export"), QStringLiteral("fuel")},
        {QStringLiteral("--export"), QStringLiteral("tyres"), QStringLiteral("--vehicle"), kCar},
        {QStringLiteral("--export"), QStringLiteral("fuel"), QStringLiteral("--vehicle"), QStringLiteral("Nobody")},
        {QStringLiteral("--language=xx")},
        {QStringLiteral("--json")},
        {QStringLiteral("--due"), QStringLiteral("--notify")},
    };
    for (const QStringList &arguments : runs) {
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        cli::run(QStringList{QStringLiteral("torvane")} + arguments, context, outStream, errStream);
        outStream.flush();
        errStream.flush();
        if (arguments == QStringList{QStringLiteral("--due")}) {
            EXPECT_TRUE(out.contains(QStringLiteral("\u27E6overdue"))) << "the report lists the items:\n"
                                                                            << out.toStdString();
        }
        // Whole, since the help wraps a text over several lines; the options'
        // names and values are the same in every language.
        static const QRegularExpression options(QStringLiteral("(?<![\\w])--?[a-z][\\w-]*|<[a-z|]+>"));
        note(QStringLiteral("torvane ") + arguments.join(u' '),
             QString(out + err).remove(QStringLiteral("torvane: ")).remove(options));
    }
    QStringList unmarked(m_unmarked.cbegin(), m_unmarked.cend());
    unmarked.sort();
    EXPECT_TRUE(unmarked.isEmpty()) << unmarked.join(u'\n').toStdString();
}

} // namespace
