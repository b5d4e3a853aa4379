#include "gui/widgets/controls.h"

#include "core/platform/clock.h"
#include "core/platform/dates.h"
#include "core/platform/settings.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextLayout>
#include <QScreen>
#include <QShortcut>
#include <QSet>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <functional>

namespace ui {

namespace {

bool isEnterKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Sees the keys that no control of the form took for itself, and those of
// the default button.
class FormKeys : public QObject {
public:
    FormKeys(QWidget *form, QAbstractButton *defaultButton, QAbstractButton *cancelButton)
        : QObject(form), m_form(form), m_default(defaultButton), m_defaultObject(defaultButton),
          m_cancel(cancelButton)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only key presses: a button being destroyed still sends events here.
        if (event->type() != QEvent::KeyPress || (watched != m_form && watched != m_defaultObject))
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (isEnterKey(key)) {
            // A held key would repeat the action; once is what was meant.
            if (!key->isAutoRepeat())
                press(focusedButton() ? focusedButton() : m_default.data());
            return true;
        }
        if (key->key() == Qt::Key_Escape && m_cancel) {
            if (!key->isAutoRepeat())
                press(m_cancel);
            return true;
        }
        return false;
    }

private:
    QPushButton *focusedButton() const
    {
        auto *button = qobject_cast<QPushButton *>(m_form->focusWidget());
        return button && m_form->isAncestorOf(button) ? button : nullptr;
    }
    static void press(QAbstractButton *button)
    {
        if (button && button->isEnabled() && button->isVisible())
            button->click();
    }

    QWidget *m_form;
    QPointer<QAbstractButton> m_default;
    const QObject *m_defaultObject; // compared only, never used
    QPointer<QAbstractButton> m_cancel;
};

// A key that runs an action on a control instead of what the view or
// its form would do with it; a held key acts once.
class KeyAction : public QObject {
public:
    KeyAction(QWidget *control, bool (*matches)(const QKeyEvent *), std::function<void()> action)
        : QObject(control), m_matches(matches), m_action(std::move(action))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !m_matches(static_cast<QKeyEvent *>(event)))
            return false;
        if (!static_cast<QKeyEvent *>(event)->isAutoRepeat())
            m_action();
        return true;
    }

private:
    bool (*m_matches)(const QKeyEvent *);
    std::function<void()> m_action;
};

} // namespace

void setDefaultAndCancel(QWidget *form, QAbstractButton *defaultButton, QAbstractButton *cancelButton)
{
    if (auto *button = qobject_cast<QPushButton *>(defaultButton))
        button->setDefault(true);
    auto *keys = new FormKeys(form, defaultButton, cancelButton);
    form->installEventFilter(keys);
    // The default button takes Enter itself when it has the focus, before its
    // form would see it; a held key would then press it again and again.
    if (defaultButton)
        defaultButton->installEventFilter(keys);
}

void setEnterAction(QWidget *control, std::function<void()> action)
{
    control->installEventFilter(new KeyAction(control, isEnterKey, std::move(action)));
}

void setDeleteAction(QAbstractItemView *view, std::function<void()> action)
{
    view->installEventFilter(new KeyAction(
        view, [](const QKeyEvent *key) { return key->key() == Qt::Key_Delete; }, std::move(action)));
}

void setStandardKey(QAbstractButton *button, QKeySequence::StandardKey key)
{
    auto *shortcut = new QShortcut(key, button->window());
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
        if (button->isEnabled() && button->isVisible())
            button->click();
    });
}

void setFindKey(QLineEdit *box)
{
    auto *shortcut = new QShortcut(QKeySequence::Find, box->window());
    QObject::connect(shortcut, &QShortcut::activated, box, [box] {
        box->setFocus(Qt::ShortcutFocusReason);
        box->selectAll();
    });
}

QString taskCaption(const QString &task, const QString &vehicle)
{
    return vehicle.trimmed().isEmpty()
        ? QCoreApplication::translate("WindowCaption", "%1 — Torvane").arg(task)
        : QCoreApplication::translate("WindowCaption", "%1 — %2 — Torvane").arg(task, vehicle.trimmed());
}

QString arrayName(const QString &family, int index)
{
    return family + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

template <class T> static T *named(T *w, const QString &name)
{
    w->setObjectName(name);
    return w;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption)
{
    auto *l = named(new QLabel(caption, parent), name);
    l->setWordWrap(true);
    return l;
}

QLineEdit *makeTextBox(QWidget *parent, const QString &name, int maxLength)
{
    auto *t = named(new QLineEdit(parent), name);
    if (maxLength > 0)
        t->setMaxLength(maxLength);
    return t;
}

void fitDigits(QLineEdit *box, int digits)
{
    const QFontMetrics fm = box->fontMetrics();
    int widest = 0;
    for (char16_t d = u'0'; d <= u'9'; ++d)
        widest = std::max(widest, fm.horizontalAdvance(QChar(d)));
    // As QLineEdit measures its own text: its margins, two pixels each side
    // of the line, the cursor, and the frame the style draws around them.
    constexpr int kLineMargin = 2;
    constexpr int kCursor = 1;
    const QMargins text = box->textMargins();
    const QMargins contents = box->contentsMargins();
    const int inner = widest * digits + 2 * kLineMargin + kCursor + text.left() + text.right() + contents.left()
        + contents.right();
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QSize outer = box->style()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                                      QSize(inner, fm.height()), box);
    box->setMinimumWidth(std::max(box->minimumWidth(), outer.width()));
}

void showStoredText(QLineEdit *box, const QString &text)
{
    if (box->maxLength() < text.size())
        box->setMaxLength(int(text.size()));
    box->setText(text);
}

void setTextInLines(QLabel *label, const QString &text, int lines)
{
    const int width = label->contentsRect().width();
    const QFontMetrics fm(label->font());
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList shown;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (shown.size() + 1 == lines) {
            // The last line takes the rest of the text, cut short if need be.
            shown << fm.elidedText(text.mid(line.textStart()), Qt::ElideRight, width);
            break;
        }
        shown << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    const QString joined = shown.join(QLatin1Char('\n'));
    label->setWordWrap(false);
    label->setText(joined);
    const bool cut = shown.join(QString()).remove(QLatin1Char(' ')) != QString(text).remove(QLatin1Char(' '));
    label->setToolTip(cut ? text : QString());
    label->setAccessibleName(text);
}

QCheckBox *makeCheckBox(QWidget *parent, const QString &name, const QString &caption)
{
    return named(new QCheckBox(caption, parent), name);
}

QRadioButton *makeOption(QWidget *parent, const QString &name, const QString &caption)
{
    return named(new QRadioButton(caption, parent), name);
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *b = named(new QPushButton(caption, parent), name);
    b->setAutoDefault(false);
    return b;
}

QListWidget *makeListBox(QWidget *parent, const QString &name)
{
    auto *l = named(new QListWidget(parent), name);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    // Without a current row of its own, a list reached by Tab would make its
    // first row current unselected, and the first Down would skip that row.
    l->setCurrentIndex(QModelIndex());
    return l;
}

QComboBox *makeDropDown(QWidget *parent, const QString &name)
{
    auto *c = named(new QComboBox(parent), name);
    c->setEditable(false);
    return c;
}

QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &caption)
{
    return named(new QGroupBox(caption, parent), name);
}

QLabel *makeImage(QWidget *parent, const QString &name)
{
    auto *l = named(new QLabel(parent), name);
    l->setScaledContents(true);
    return l;
}

QList<GridColumn> gridColumns(const QString &format)
{
    QList<GridColumn> columns;
    for (QString title : format.split(QLatin1Char('|'))) {
        Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter;
        if (title.startsWith(QLatin1Char('<'))) {
            title.remove(0, 1);
            align = Qt::AlignLeft | Qt::AlignVCenter;
        } else if (title.startsWith(QLatin1Char('^'))) {
            title.remove(0, 1);
            align = Qt::AlignHCenter | Qt::AlignVCenter;
        }
        columns.append({title, align});
    }
    return columns;
}

namespace {

void setUpGrid(QTableView *g, const QList<GridColumn> &columns)
{
    const QFontMetrics fm(g->font());
    for (int c = 0; c < columns.size(); ++c)
        g->setColumnWidth(c, fm.horizontalAdvance(columns.at(c).title) + fm.averageCharWidth() * 2);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid; the arrow keys move within it.
    g->setTabKeyNavigation(false);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->setVisible(false);
    g->setWordWrap(false);
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    g->horizontalHeader()->setStretchLastSection(true);
}

} // namespace

QTableWidget *makeGrid(QWidget *parent, const QString &name, const QString &format)
{
    auto *g = named(new QTableWidget(parent), name);
    const QList<GridColumn> columns = gridColumns(format);
    g->setColumnCount(int(columns.size()));
    for (int c = 0; c < columns.size(); ++c) {
        auto *header = new QTableWidgetItem(columns.at(c).title.trimmed());
        header->setTextAlignment(columns.at(c).alignment);
        header->setData(Qt::UserRole, int(columns.at(c).alignment));
        g->setHorizontalHeaderItem(c, header);
    }
    setUpGrid(g, columns);
    return g;
}

QTableView *makeGridView(QWidget *parent, const QString &name, const QString &format, QAbstractItemModel *model)
{
    auto *g = named(new QTableView(parent), name);
    g->setModel(model);
    setUpGrid(g, gridColumns(format));
    return g;
}

int fitGridColumns(QTableView *grid, int filledRows, const QAbstractItemModel *rows)
{
    if (!rows)
        rows = grid->model();
    filledRows = std::min(filledRows, rows->rowCount());
    // Shaping every text of a long log is slow; the sum of its characters'
    // advances (kept per character) is never narrower than the shaped text
    // (kerning and ligatures only take away), so it stands for it.
    const QFontMetrics fm(grid->font());
    const QFontMetricsF exact(grid->font());
    const int padding = fm.averageCharWidth() * 2;
    QHash<QChar, qreal> advances;
    const auto estimate = [&](const QString &text) {
        qreal width = 0;
        for (const QChar ch : text) {
            auto it = advances.constFind(ch);
            if (it == advances.cend())
                it = advances.insert(ch, exact.horizontalAdvance(ch));
            width += *it;
        }
        return width;
    };
    const auto widest = [&](int col, int width) {
        for (int row = 0; row < filledRows; ++row) {
            const QString text = rows->index(row, col).data().toString();
            // Characters outside the basic plane have no advance of their own.
            const bool whole = std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.isSurrogate(); });
            width = std::max(width, (whole ? fm.horizontalAdvance(text) : int(std::ceil(estimate(text)))) + padding);
        }
        return width;
    };
    const int columns = std::min(rows->columnCount(), grid->model()->columnCount());
    const QHeaderView *header = grid->horizontalHeader();
    int needed = 0;
    for (int col = 0; col + 1 < columns; ++col) {
        grid->setColumnWidth(col, widest(col, grid->columnWidth(col)));
        if (!header->isSectionHidden(col))
            needed += grid->columnWidth(col);
    }
    // The last column is measured, never set: its width is what the grid
    // stretches it to, and would grow the grid that is made to fit it.
    if (columns > 0 && !header->isSectionHidden(columns - 1))
        needed += widest(columns - 1, gridHeadingWidth(grid, columns - 1));
    return needed;
}

QStatusBar *makeStatusBar(QWidget *parent, const QString &name)
{
    auto *bar = named(new QStatusBar(parent), name);
    bar->setSizeGripEnabled(false);
    auto *status = new QLabel(QCoreApplication::translate("StatusBar", "Status"), bar);
    auto *date = new QLabel(bar);
    auto *time = new QLabel(bar);
    status->setObjectName(QStringLiteral("panelStatus"));
    date->setObjectName(QStringLiteral("panelDate"));
    time->setObjectName(QStringLiteral("panelTime"));
    bar->addWidget(status, 1);
    bar->addPermanentWidget(date);
    bar->addPermanentWidget(time);
    auto update = [date, time] {
        const QDateTime n = now();
        date->setText(formatShortDate(n.date()));
        time->setText(QLocale::system().toString(n.time(), QLocale::ShortFormat));
    };
    update();
    auto *timer = new QTimer(bar);
    QObject::connect(timer, &QTimer::timeout, bar, update);
    timer->start(1000);
    return bar;
}

void setGridHeading(QTableWidget *grid, int column, const QString &text)
{
    QTableWidgetItem *header = grid->horizontalHeaderItem(column);
    if (!header)
        return;
    header->setText(text);
    fitGridHeading(grid, column);
}

int gridHeadingWidth(const QTableView *grid, int column)
{
    // A heading that shows the sort mark keeps room for it beside its title.
    const QHeaderView *header = grid->horizontalHeader();
    const QString text = grid->model()->headerData(column, Qt::Horizontal).toString();
    const QFontMetrics fm(header->font());
    const int room = header->isSortIndicatorShown()
        ? header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header)
            + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header)
            + fm.averageCharWidth() * 2
        : fm.averageCharWidth() * 3;
    return fm.horizontalAdvance(text) + room;
}

void fitGridHeading(QTableView *grid, int column)
{
    // A longer heading (a unit's name, a translation) must not be cut.
    const int needed = gridHeadingWidth(grid, column);
    if (grid->columnWidth(column) < needed)
        grid->setColumnWidth(column, needed);
}

void captionsChanged(QWidget *form, bool grown)
{
    if (form->property("torvaneWindow").toBool())
        completeForKeyboard(form);
    if (grown)
        growToContents(form);
}

void growToContents(QWidget *form)
{
    // A fixed window stays fixed, at its new size.
    if (!form->layout())
        return;
    const QSize need = neededSize(form);
    if (need == form->size())
        return;
    if (form->minimumSize() == form->maximumSize()) {
        form->setFixedSize(need);
    } else {
        form->setMinimumSize(form->minimumSize().expandedTo(form->minimumSizeHint()));
        form->setMaximumSize(form->maximumSize().expandedTo(need));
        form->resize(need);
    }
}

QSize neededSize(QWidget *form)
{
    // A box's own minimum reaches the window only once the frames around it
    // drop the sizes their parents' layouts keep of them.
    for (QWidget *w : form->findChildren<QWidget *>())
        if (w->layout())
            w->updateGeometry();
    for (QLayout *layout : form->findChildren<QLayout *>())
        layout->invalidate();
    QSize need = form->size().expandedTo(form->minimumSizeHint());
    // Wrapped texts need more height at a width than the hint says.
    if (QLayout *layout = form->layout(); layout && layout->hasHeightForWidth())
        need.setHeight(std::max(need.height(), layout->totalHeightForWidth(need.width())));
    return need;
}

void fixSize(QWidget *form)
{
    form->setFixedSize(neededSize(form));
}

void keepOnScreen(QWidget *form)
{
    const QRect frame = form->frameGeometry();
    QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = form->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The title bar and borders, which the window's own size leaves out.
    const QSize decoration = (frame.size() - form->size()).expandedTo(QSize(0, 0));
    const QSize room = (area.size() - decoration).expandedTo(QSize(1, 1));
    const bool fixed = form->minimumSize() == form->maximumSize();
    if (!fixed && (form->width() > room.width() || form->height() > room.height())) {
        // Remembered at another scale, or opened at its designed size on a
        // smaller screen: the window gives up room it asked for, never so
        // much that its controls would overlap.
        const QSize floor = form->layout() ? form->layout()->totalMinimumSize() : form->minimumSizeHint();
        form->setMinimumSize(form->minimumSize().boundedTo(room).expandedTo(floor));
        form->resize(form->size().boundedTo(room).expandedTo(form->minimumSize()));
    }
    // What cannot be made small enough keeps its title bar and its top
    // left corner on the screen.
    QRect outer(frame.topLeft(), form->size() + decoration);
    outer.moveLeft(std::max(area.left(), std::min(outer.left(), area.right() + 1 - outer.width())));
    outer.moveTop(std::max(area.top(), std::min(outer.top(), area.bottom() + 1 - outer.height())));
    if (outer.topLeft() != frame.topLeft())
        form->move(outer.topLeft());
}

namespace {

// Brings a window's last geometry back when it is first shown, and keeps it
// whenever the window goes (an unloaded form is hidden before it is deleted).
class RememberedGeometry : public QObject {
public:
    explicit RememberedGeometry(QWidget *form) : QObject(form), m_form(form) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_form)
            return false;
        if (event->type() == QEvent::Show && !m_restored) {
            m_restored = true;
            const QByteArray geometry = windowSetting(m_form, QStringLiteral("geometry")).toByteArray();
            if (!geometry.isEmpty())
                m_form->restoreGeometry(geometry);
            keepOnScreen(m_form);
        } else if (event->type() == QEvent::Hide && m_restored) {
            setWindowSetting(m_form, QStringLiteral("geometry"), m_form->saveGeometry());
        }
        return false;
    }

private:
    QWidget *m_form;
    bool m_restored = false;
};

} // namespace

void makeResizable(QWidget *form)
{
    const QSize need = neededSize(form);
    form->setMinimumSize(need);
    form->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    form->resize(need);
    if (!form->property("torvaneRemembersGeometry").toBool()) {
        form->setProperty("torvaneRemembersGeometry", true);
        form->installEventFilter(new RememberedGeometry(form));
    }
}

QVariant windowSetting(const QWidget *form, const QString &key)
{
    return LoadSetting(QStringLiteral("Torvane"), QStringLiteral("Windows"), form->objectName() + QLatin1Char('/') + key);
}

void setWindowSetting(const QWidget *form, const QString &key, const QVariant &value)
{
    SaveSetting(QStringLiteral("Torvane"), QStringLiteral("Windows"), form->objectName() + QLatin1Char('/') + key, value);
}

namespace {

// The control's caption, for the controls that carry a mnemonic.
QString mnemonicCaption(const QWidget *w)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(w); label && label->buddy() && label->textFormat() != Qt::RichText)
        return label->text();
    return {};
}

void setMnemonicCaption(QWidget *w, const QString &caption)
{
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        button->setText(caption);
    else if (auto *label = qobject_cast<QLabel *>(w))
        label->setText(caption);
}

// The position of the letter after the marker, or -1.
qsizetype mnemonicAt(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return i + 1;
        ++i;
    }
    return -1;
}

// On Linux Qt names a drop-down by its current row. One given a name says
// it, and gives its row as its value: "Track gas mileage, YES", not "YES".
class NamedDropDown : public QAccessibleWidget {
public:
    explicit NamedDropDown(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *box = static_cast<const QComboBox *>(widget());
        if (t == QAccessible::Value)
            return box->currentText();
        return QAccessibleWidget::text(t);
    }
};

// Top-level windows are windows or dialogs to a screen reader, not fillers.
QAccessibleInterface *windowInterface(const QString &, QObject *object)
{
    if (auto *box = qobject_cast<QComboBox *>(object); box && !box->isEditable() && !box->accessibleName().isEmpty())
        return new NamedDropDown(box);
    auto *w = qobject_cast<QWidget *>(object);
    if (!w || !w->isWindow() || !w->property("torvaneWindow").toBool())
        return nullptr;
    const bool dialog = (w->windowFlags() & Qt::WindowType_Mask) == Qt::Dialog;
    return new QAccessibleWidget(w, dialog ? QAccessible::Dialog : QAccessible::Window, w->windowTitle());
}

} // namespace

QString withoutMnemonic(const QString &caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        out += caption.at(i);
    }
    return out;
}

QString mnemonicLetters(const QWidget *form)
{
    QString letters;
    for (const QWidget *w : form->findChildren<QWidget *>()) {
        const QString caption = mnemonicCaption(w);
        if (const qsizetype at = mnemonicAt(caption); at >= 0 && w->isVisibleTo(form))
            letters += caption.at(at).toLower();
    }
    return letters;
}

void completeForKeyboard(QWidget *form)
{
    static const bool factory = [] {
        QAccessible::installFactory(windowInterface);
        return true;
    }();
    Q_UNUSED(factory);
    form->setProperty("torvaneWindow", true);

    const QList<QWidget *> widgets = form->findChildren<QWidget *>();
    const QString used = mnemonicLetters(form);
    // The controls still without a letter, buttons first (the actions the
    // keyboard reaches most), then in the order they were made; each with
    // the places of its free letters, word starts first: "Return to &Main
    // Screen" is easier to remember.
    struct Wanting {
        QWidget *w;
        QString caption;
        QList<qsizetype> places;
    };
    QList<Wanting> wanting;
    for (QWidget *w : widgets) {
        const QString caption = mnemonicCaption(w);
        if (caption.trimmed().isEmpty() || mnemonicAt(caption) >= 0 || !w->isVisibleTo(form))
            continue;
        Wanting c{w, caption, {}};
        QString offered;
        // An underline under a letter that reaches below the line (g, j, p,
        // q, y; J and Q in many faces) is lost in it: such letters come last.
        const auto descends = [](QChar ch) { return QStringLiteral("gjpqyJQ").contains(ch); };
        for (const bool clear : {true, false}) {
            for (const bool wordStart : {true, false}) {
                for (qsizetype i = 0; i < caption.size(); ++i) {
                    const QChar letter = caption.at(i).toLower();
                    const bool starts = i == 0 || !caption.at(i - 1).isLetterOrNumber();
                    if ((wordStart && !starts) || descends(caption.at(i)) == clear || !letter.isLetterOrNumber()
                        || used.contains(letter) || offered.contains(letter))
                        continue;
                    offered += letter;
                    c.places << i;
                }
            }
        }
        wanting << c;
    }
    std::stable_partition(wanting.begin(), wanting.end(),
                          [](const Wanting &c) { return qobject_cast<QPushButton *>(c.w) != nullptr; });
    const auto letterAt = [&wanting](qsizetype who, qsizetype place) {
        return wanting.at(who).caption.at(place).toLower();
    };
    // Each control takes its first free letter; one left without then gets
    // a letter by moving others to another of theirs (an augmenting path),
    // so that a crowded window runs out of letters only when it must.
    QHash<QChar, qsizetype> owner;
    QList<qsizetype> picked(wanting.size(), -1);
    for (qsizetype who = 0; who < wanting.size(); ++who) {
        for (const qsizetype place : wanting.at(who).places) {
            if (!owner.contains(letterAt(who, place))) {
                owner.insert(letterAt(who, place), who);
                picked[who] = place;
                break;
            }
        }
    }
    const std::function<bool(qsizetype, QSet<QChar> &)> move = [&](qsizetype who, QSet<QChar> &tried) {
        for (const qsizetype place : wanting.at(who).places) {
            const QChar letter = letterAt(who, place);
            if (tried.contains(letter))
                continue;
            tried.insert(letter);
            if (!owner.contains(letter) || move(owner.value(letter), tried)) {
                owner.insert(letter, who);
                picked[who] = place;
                return true;
            }
        }
        return false;
    };
    for (qsizetype who = 0; who < wanting.size(); ++who) {
        QSet<QChar> tried;
        if (picked.at(who) < 0)
            move(who, tried);
    }
    for (qsizetype who = 0; who < wanting.size(); ++who) {
        if (picked.at(who) >= 0)
            setMnemonicCaption(wanting.at(who).w, QString(wanting.at(who).caption).insert(picked.at(who), QLatin1Char('&')));
    }
    // A field is named by the label that asks for it, never by its value;
    // a label whose caption changed names its field anew.
    for (QWidget *w : widgets) {
        auto *label = qobject_cast<QLabel *>(w);
        if (!label || !label->buddy())
            continue;
        QWidget *field = label->buddy();
        const QString name = withoutMnemonic(label->text()).simplified();
        const QString given = field->property("torvaneNamedBy").toString();
        if (name.isEmpty() || (!field->accessibleName().isEmpty() && field->accessibleName() != given))
            continue;
        field->setAccessibleName(name);
        field->setProperty("torvaneNamedBy", name);
        // A drop-down that a screen reader asked after before it had a name
        // (filled and set while the window was built) keeps the interface
        // that names it by its row; it is made again, as a named one.
        if (auto *box = qobject_cast<QComboBox *>(field)) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
            if (iface && !dynamic_cast<NamedDropDown *>(iface))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
        }
    }
}

bool LoadPicture(QLabel *image, const QString &path)
{
    QImageReader reader(path);
    const QImage img = reader.read();
    if (img.isNull())
        return false;
    image->setPixmap(QPixmap::fromImage(img));
    return true;
}

QColor colorFromNumber(qint64 number)
{
    if (number < 0 || (number & 0x80000000LL)) {
        // System colours: the few the program uses.
        const int index = int(number & 0xFF);
        const QPalette pal = QGuiApplication::palette();
        switch (index) {
        case 18: return pal.color(QPalette::ButtonText);
        case 5: return pal.color(QPalette::Base);
        case 8: return pal.color(QPalette::WindowText);
        case 15: return pal.color(QPalette::Button);
        default: return pal.color(QPalette::WindowText);
        }
    }
    return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}

void setForeColor(QWidget *widget, qint64 number)
{
    QPalette pal = widget->palette();
    const QColor c = colorFromNumber(number);
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    pal.setColor(QPalette::ButtonText, c);
    widget->setPalette(pal);
}

void setTitleColour(QWidget *widget, TitleColour which)
{
    QPalette pal = widget->palette();
    const QColor hue = which == TitleColour::Program ? QColor(0, 0, 255) : QColor(192, 0, 192);
    const QColor text = pal.color(QPalette::WindowText);
    QColor shown = hue;
    if (pal.color(QPalette::Window).lightness() < 128)
        shown = QColor((hue.red() + text.red()) / 2, (hue.green() + text.green()) / 2, (hue.blue() + text.blue()) / 2);
    pal.setColor(QPalette::WindowText, shown);
    pal.setColor(QPalette::Text, shown);
    widget->setPalette(pal);
}

void setBackColor(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Base, color);
    pal.setColor(QPalette::Window, color);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

void setFont(QWidget *widget, double points, bool bold)
{
    QFont f = widget->font();
    f.setPointSizeF(points);
    f.setBold(bold);
    widget->setFont(f);
}

namespace {
double pixelsPerTwip()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return (screen ? screen->logicalDotsPerInch() : 96.0) / 1440.0;
}
} // namespace

int twips(int units)
{
    return qRound(units * pixelsPerTwip());
}

QSize twipsSize(int width, int height)
{
    return {twips(width), twips(height)};
}

QRect rectInTwips(const QRect &pixels)
{
    const double perTwip = pixelsPerTwip();
    return {qRound(pixels.x() / perTwip), qRound(pixels.y() / perTwip), qRound(pixels.width() / perTwip),
            qRound(pixels.height() / perTwip)};
}

} // namespace ui
