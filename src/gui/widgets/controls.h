#pragma once
// Named controls. Every control carries its name as objectName; members of
// a control array are named "family(index)".
#include <QRect>
#include <QSize>
#include <QColor>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class QAbstractButton;
class QAbstractItemModel;
class QAbstractItemView;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTableView;
class QTableWidget;
class QWidget;

namespace ui {

QString arrayName(const QString &family, int index);

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption);
// A text box; maxLength 0 means no limit.
QLineEdit *makeTextBox(QWidget *parent, const QString &name, int maxLength = 0);
// Makes a text box at least wide enough to show this many digits whole,
// however long the captions beside it grow.
void fitDigits(QLineEdit *box, int digits);
// Puts a stored value into a text box. A limit is there for typing: a value
// stored elsewhere, or by an older version, that is longer than the box
// allows raises the limit, so that the box shows it whole and gives it back
// unchanged.
void showStoredText(QLineEdit *box, const QString &text);
// Shows a text in a label of `lines` lines at the label's width: broken at
// blanks where it can and anywhere where it must; what still does not fit
// ends in "...", and the whole text is then the label's tool tip.
void setTextInLines(QLabel *label, const QString &text, int lines);
QCheckBox *makeCheckBox(QWidget *parent, const QString &name, const QString &caption);
QRadioButton *makeOption(QWidget *parent, const QString &name, const QString &caption);
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption);
QListWidget *makeListBox(QWidget *parent, const QString &name);
// A drop-down list that only allows its own rows.
QComboBox *makeDropDown(QWidget *parent, const QString &name);
QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &caption);
// A picture stretched to its box.
QLabel *makeImage(QWidget *parent, const QString &name);
// A read-only grid with one header row described by a format string:
// titles separated by "|", a leading "<" meaning left-aligned, "^" centred,
// otherwise right-aligned; a title's blanks give its column's least width.
struct GridColumn {
    QString title; // untrimmed
    Qt::Alignment alignment;
};
QList<GridColumn> gridColumns(const QString &format);
QTableWidget *makeGrid(QWidget *parent, const QString &name, const QString &format);
// The same grid showing the rows of a model, which gives its headings too.
QTableView *makeGridView(QWidget *parent, const QString &name, const QString &format, QAbstractItemModel *model);
// Widens the columns but the last (which takes the rest) to their widest text
// in the first filledRows rows of `rows` (the grid's own model when none: a
// filtered grid measures the rows it hides as well), so that no date or
// number is wrapped or cut. Gives the width the columns need side by side,
// the last one's widest text or heading included.
int fitGridColumns(QTableView *grid, int filledRows, const QAbstractItemModel *rows = nullptr);
// The selection screen's status bar: "Status", today's date and the time,
// the last two kept current.
QStatusBar *makeStatusBar(QWidget *parent, const QString &name);

// Enter and Escape on a form. Enter presses the button that has the focus,
// elsewhere the default button; Escape presses the cancel button. Without
// such a button (nullptr) the key does nothing. A list or grid given its
// own Enter action (setEnterAction) keeps it.
void setDefaultAndCancel(QWidget *form, QAbstractButton *defaultButton, QAbstractButton *cancelButton);
// Enter on a list, a grid or a search box runs the action instead of the
// form's default.
void setEnterAction(QWidget *control, std::function<void()> action);
// The Delete key on a list or grid runs the action.
void setDeleteAction(QAbstractItemView *view, std::function<void()> action);

// One of the desktop's standard keys (F1 for help, Ctrl+P to print, Ctrl+Q
// to quit) on the button's window presses the button, while it is enabled
// and shown.
void setStandardKey(QAbstractButton *button, QKeySequence::StandardKey key);
// The desktop's Find key (Ctrl+F) puts the focus in a search box, its text
// selected.
void setFindKey(QLineEdit *box);

// A window's title by its task and the vehicle it works on ("Update Fuel
// Usage — Golf GT — Torvane"), so that a task bar and a screen reader tell
// the windows apart; without a vehicle, the task and the program.
QString taskCaption(const QString &task, const QString &vehicle = QString());

// After a form's captions were set anew (for the vehicle's units): the
// mnemonics given afresh once the window was shown, and, when `grown`, the
// window made large enough to hold them whole, a fixed one staying fixed.
void captionsChanged(QWidget *form, bool grown = true);
// The window made large enough for what it holds now (captions, a grid
// grown wider), never smaller.
void growToContents(QWidget *form);
// A grid heading set anew, its column widened when the text needs it.
void setGridHeading(QTableWidget *grid, int column, const QString &text);
// The width a column's heading needs whole, the sort mark's room included.
int gridHeadingWidth(const QTableView *grid, int column);
// A column widened when its heading needs it.
void fitGridHeading(QTableView *grid, int column);
// The size the window's contents need now, at least its own; every nested
// layout is measured afresh (each keeps its size until invalidated itself).
QSize neededSize(QWidget *form);
// A fixed border, as large as neededSize().
void fixSize(QWidget *form);
// A border the owner can drag: the window opens as large as neededSize(),
// never smaller, and grows as far as the owner likes; the size and place it
// was last left at come back when a window of that name opens again.
void makeResizable(QWidget *form);
// A window kept whole on the screen it opens on: moved onto it, and a
// window the owner can resize shrunk to it where it is larger (remembered at
// another scale, or on a larger screen). Every place that puts a window
// where it was, or where its screen's middle is, ends with it.
void keepOnScreen(QWidget *form);
// Where a window keeps what the owner chose in it (its size, a grid's order).
QVariant windowSetting(const QWidget *form, const QString &key);
void setWindowSetting(const QWidget *form, const QString &key, const QVariant &value);

// What keyboard and screen-reader users need that the captions do not give:
// a mnemonic on every button and every label of a field, never two alike in
// one window (the first free letter of a word, else any free letter, buttons
// first; letters move between controls so that each gets one when the
// window's captions allow it); a
// field without a name of its own is named by its label; the window reports
// the role of a window or a dialog. Run again after captions change.
void completeForKeyboard(QWidget *form);
// The letters of the window's mnemonics, one per control that has one, in
// lower case (a letter twice is a clash).
QString mnemonicLetters(const QWidget *form);
// A caption without its mnemonic marker ("&&" stays a single "&").
QString withoutMnemonic(const QString &caption);

// Loads a picture from a BMP (or other image) file into an image control;
// false when the file is missing or unreadable.
bool LoadPicture(QLabel *image, const QString &path);

// A colour number: a 24-bit blue-green-red value, or a system colour (top bit set).
QColor colorFromNumber(qint64 number);
void setForeColor(QWidget *widget, qint64 number);
// The program's name in blue and a window's heading in magenta, as they
// always were on a light palette; on a dark one mixed with its text colour,
// so that they stay readable.
enum class TitleColour { Program, Heading };
void setTitleColour(QWidget *widget, TitleColour which);
void setBackColor(QWidget *widget, const QColor &color);
void setFont(QWidget *widget, double points, bool bold);

// Layout units (1/1440 inch), the units the screens' sizes and the stored
// window places are given in, and pixels of the primary screen: the one
// place that converts them.
int twips(int units);
QSize twipsSize(int width, int height);
QRect rectInTwips(const QRect &pixels);

} // namespace ui
