#pragma once
// The printer as a page of character positions. A report is a sequence of
// lines built from items; the program's own printer shows the report in a
// print preview from which it goes to a printer or a PDF file, painted in a
// fixed-pitch face. Tests install a RecordingPrinter.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace ui {

constexpr int kPrintZoneWidth = 14;

// One printed line: items that follow one another directly, zone steps that
// move to the next 14-column print zone, and positioning items.
class PrintLine {
public:
    PrintLine &text(const QString &value);
    // A number with its sign place: a blank (or "-") before, one blank after.
    PrintLine &number(double value);
    // Moves to the start of the next print zone (columns 1, 15, 29, ...).
    PrintLine &zone();
    // Skips n columns.
    PrintLine &spc(int n);
    QString render() const { return m_text; }

private:
    QString m_text;
};

// A number as a printed item and a list row show it: "-" or a blank, then
// its digits.
QString numberWithSignPlace(double value);

class Printer {
public:
    virtual ~Printer() = default;
    // Starts a document; false when the owner cancels: then nothing is
    // printed and nothing is shown.
    virtual bool begin(const QString &documentName) = 0;
    // Margins: ScaleLeft -8 leaves 8 columns on the left, ScaleTop -2 two lines on top.
    virtual void setScaleLeft(int value) = 0;
    virtual void setScaleTop(int value) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void print(const PrintLine &line) = 0;
    void print() { print(PrintLine()); }
    // Ends the document and sends it (the system printer first shows a
    // preview, which the owner may close without printing); false when the
    // printer failed.
    virtual bool endDoc() = 0;
};

// The printer every report uses.
Printer &printer();
// Replaces it (tests); nullptr restores the system printer.
void setPrinter(std::unique_ptr<Printer> replacement);

// A printer that writes each document to a PDF file, as the system printer
// paints it, without asking anything.
std::unique_ptr<Printer> makePdfPrinter(const QString &path);

// Records every line as text with its font size, for tests.
class RecordingPrinter : public Printer {
public:
    struct Line {
        QString text;
        double fontSize;
    };
    bool begin(const QString &documentName) override;
    void setScaleLeft(int value) override { scaleLeft = value; }
    void setScaleTop(int value) override { scaleTop = value; }
    void setFontSize(double points) override { fontSize = points; }
    void print(const PrintLine &line) override;
    using Printer::print;
    bool endDoc() override;

    QStringList texts() const;

    QList<Line> lines;
    int scaleLeft = 0;
    int scaleTop = 0;
    double fontSize = 10;
    bool begun = false;
    bool ended = false;
    QString documentName;
    bool cancelDialog = false; // begin() answers as a cancelled dialog
    bool failPrinting = false; // endDoc() fails
};

} // namespace ui
