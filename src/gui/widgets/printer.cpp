#include "gui/widgets/printer.h"

#include "core/platform/filesystem.h"
#include "gui/widgets/filedialog.h"
#include "gui/widgets/msgbox.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QLocale>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QToolBar>
#include <QRegularExpression>
#include <QLineEdit>
#include <QComboBox>
#include <QPrinter>

#include <algorithm>

namespace ui {

PrintLine &PrintLine::text(const QString &value)
{
    m_text += value;
    return *this;
}

QString numberWithSignPlace(double value)
{
    const QString digits = QString::number(std::abs(value), 'g', 15);
    return (value < 0 ? QLatin1String("-") : QLatin1String(" ")) + digits;
}

PrintLine &PrintLine::number(double value)
{
    m_text += numberWithSignPlace(value) + QLatin1Char(' ');
    return *this;
}

PrintLine &PrintLine::zone()
{
    const int next = (int(m_text.size()) / kPrintZoneWidth + 1) * kPrintZoneWidth;
    m_text = m_text.leftJustified(next, QLatin1Char(' '));
    return *this;
}

PrintLine &PrintLine::spc(int n)
{
    if (n > 0)
        m_text += QString(n, QLatin1Char(' '));
    return *this;
}

namespace {

// A document kept as lines until it ends, so that a cancelled preview or a
// failing printer never leaves half a report.
class CollectingPrinter : public Printer {
public:
    bool begin(const QString &documentName) override
    {
        m_lines.clear();
        m_scaleLeft = m_scaleTop = 0;
        m_fontSize = 12;
        m_documentName = documentName;
        return true;
    }
    void setScaleLeft(int value) override { m_scaleLeft = value; }
    void setScaleTop(int value) override { m_scaleTop = value; }
    void setFontSize(double points) override { m_fontSize = points; }
    void print(const PrintLine &line) override
    {
        m_lines.append({line.render(), m_fontSize, m_scaleLeft, m_scaleTop});
    }

protected:
    struct Entry {
        QString text;
        double fontSize;
        int scaleLeft;
        int scaleTop;
    };

    // Lines in a fixed-pitch face so that the print zones line up; the
    // margins count in characters and lines of each line's own size.
    bool paint(QPrinter *target) const
    {
        QPainter painter;
        if (!painter.begin(target))
            return false;
        const QRectF page = target->pageLayout().paintRectPixels(target->resolution());
        const auto fontOf = [](const Entry &e) {
            QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
            font.setPointSizeF(e.fontSize);
            return font;
        };
        // The right margin is as wide as the left one. A line wider than the
        // paper between them (a long description in its print zone) would
        // lose its end; the whole document is then drawn smaller so that
        // every line fits. A rule of hyphens is as long as the widest line.
        const auto isRule = [](QStringView text) {
            return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c == u'-'; });
        };
        const auto trimmed = [](const QString &text) {
            QStringView view(text);
            while (!view.isEmpty() && view.back() == u' ')
                view.chop(1);
            return view;
        };
        double scale = 1;
        double widest = 0;
        for (const Entry &e : m_lines) {
            const QStringView text = trimmed(e.text);
            if (text.isEmpty() || isRule(text))
                continue;
            const QFontMetricsF fm(fontOf(e), target);
            const double margin = -e.scaleLeft * fm.horizontalAdvance(QLatin1Char('0'));
            const double right = margin + fm.horizontalAdvance(text.toString());
            widest = std::max(widest, right);
            if (right + margin > page.width())
                scale = std::min(scale, page.width() / (right + margin));
        }
        painter.scale(scale, scale);
        const double pageHeight = page.height() / scale;

        double y = 0;
        bool firstLine = true;
        for (const Entry &e : m_lines) {
            const QFont font = fontOf(e);
            painter.setFont(font);
            const QFontMetricsF fm(font, target);
            if (firstLine) {
                y = -e.scaleTop * fm.lineSpacing();
                firstLine = false;
            }
            if (y + fm.lineSpacing() > pageHeight) {
                target->newPage();
                y = -e.scaleTop * fm.lineSpacing();
            }
            const double x = -e.scaleLeft * fm.horizontalAdvance(QLatin1Char('0'));
            QString text = e.text;
            if (isRule(trimmed(text)) && widest > x)
                text.truncate(qsizetype((widest - x) / fm.horizontalAdvance(QLatin1Char('-'))));
            painter.drawText(QPointF(x, y + fm.ascent()), text);
            y += fm.lineSpacing();
        }
        return painter.end();
    }

    // A PDF is never written into the data folder, where it would replace
    // the program's own files; the owner is told why.
    static bool refusedTarget(const QString &path)
    {
        const QString problem = fs::dataFolderTargetProblem(path);
        if (!problem.isEmpty())
            showMessage(problem, Critical);
        return !problem.isEmpty();
    }

    bool writePdf(const QString &path) const
    {
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(path);
        pdf.setDocName(m_documentName);
        return paint(&pdf);
    }

    QString m_documentName;
    QList<Entry> m_lines;
    int m_scaleLeft = 0;
    int m_scaleTop = 0;
    double m_fontSize = 12;
};

// Shows the finished document in a print preview from which the owner
// prints (a printer, or a PDF file through the print dialog) or saves a PDF
// directly. Closing the preview prints nothing.
class SystemPrinter : public CollectingPrinter {
public:
    bool endDoc() override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(m_documentName);
        bool ok = true;
        QPrintPreviewDialog preview(&printer, QApplication::activeWindow());
        preview.setWindowTitle(m_documentName);
        preview.resize(900, 1000);
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [this, &ok](QPrinter *target) {
            // Printed to a file the print dialog named: the preview's own
            // pages are painted by another engine.
            const bool toFile = target->paintEngine() && target->paintEngine()->type() == QPaintEngine::Pdf
                                && !target->outputFileName().isEmpty();
            if (toFile && refusedTarget(target->outputFileName()))
                return;
            ok = paint(target) && ok;
        });
        if (auto *toolbar = preview.findChild<QToolBar *>()) {
            QAction *pdf = toolbar->addAction(QCoreApplication::translate("Printer", "Save as PDF..."));
            QObject::connect(pdf, &QAction::triggered, &preview, [this, &preview, &ok] {
                // The document's name (the vehicle's among it) without what
                // cannot stand in a file name.
                static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
                const QString file = getSaveFileName(QCoreApplication::translate("Printer", "Save as PDF"),
                                                      QString(m_documentName).replace(unsafe, QStringLiteral("-"))
                                                          + QStringLiteral(".pdf"),
                                                      QCoreApplication::translate("Printer", "PDF files (*.pdf)"));
                // Refused, the preview stays for another choice.
                if (file.isEmpty() || refusedTarget(file))
                    return;
                ok = writePdf(file) && ok;
                preview.accept();
            });
        }
        // Qt leaves the preview's zoom box and page field without a name: a
        // screen reader would read only their figures.
        if (auto *toolbar = preview.findChild<QToolBar *>()) {
            auto *zoom = toolbar->findChild<QComboBox *>();
            auto *pages = preview.findChild<QPrintPreviewWidget *>();
            if (zoom && pages) {
                zoom->setAccessibleName(QCoreApplication::translate("Printer", "Zoom"));
                // Qt writes the zoom as "78.8%" in every language; the
                // owner's own form after it has written it.
                QObject::connect(pages, &QPrintPreviewWidget::previewChanged, zoom, [zoom, pages] {
                    if (zoom->lineEdit() && !zoom->lineEdit()->hasFocus())
                        //: A zoom factor in per cent, %1 its figure in the owner's form.
                        zoom->lineEdit()->setText(QCoreApplication::translate("Printer", "%1%").arg(
                            QLocale().toString(pages->zoomFactor() * 100, 'f', 1)));
                });
            }
            for (auto *field : toolbar->findChildren<QLineEdit *>()) {
                if (!qobject_cast<QComboBox *>(field->parentWidget()))
                    field->setAccessibleName(QCoreApplication::translate("Printer", "Page"));
            }
        }
        preview.exec();
        m_lines.clear();
        return ok;
    }
};

class FilePrinter : public CollectingPrinter {
public:
    explicit FilePrinter(QString path) : m_path(std::move(path)) {}
    bool endDoc() override
    {
        const bool ok = !refusedTarget(m_path) && writePdf(m_path);
        m_lines.clear();
        return ok;
    }

private:
    QString m_path;
};

std::unique_ptr<Printer> &current()
{
    static std::unique_ptr<Printer> p;
    return p;
}
} // namespace

Printer &printer()
{
    if (!current())
        current() = std::make_unique<SystemPrinter>();
    return *current();
}

void setPrinter(std::unique_ptr<Printer> replacement)
{
    current() = std::move(replacement);
}

std::unique_ptr<Printer> makePdfPrinter(const QString &path)
{
    return std::make_unique<FilePrinter>(path);
}

bool RecordingPrinter::begin(const QString &name)
{
    if (cancelDialog)
        return false;
    begun = true;
    documentName = name;
    lines.clear();
    return true;
}

void RecordingPrinter::print(const PrintLine &line)
{
    lines.append({line.render(), fontSize});
}

bool RecordingPrinter::endDoc()
{
    if (failPrinting)
        return false;
    ended = true;
    return true;
}

QStringList RecordingPrinter::texts() const
{
    QStringList out;
    for (const Line &l : lines)
        out << l.text;
    return out;
}

} // namespace ui
