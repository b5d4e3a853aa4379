// Reading a file to import: its text, its sections and header, and the form
// its dates are written in.
#include "core/transfer/importing.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace transfer {

bool readImportFile(const QByteArray &bytes, ImportFile &out, QString *problem, LogKind kind)
{
    const auto fail = [problem](const QString &why) {
        if (problem)
            *problem = why;
        return false;
    };
    const CsvText text = decodeCsvFile(bytes);
    if (!text.ok)
        return fail(text.problem);
    out = ImportFile();
    out.text = text.text;
    out.utf16 = text.utf16;
    out.separator = detectSeparator(out.text);

    // Each section: its title, its header (the first row of more than one
    // cell after title lines) and where it ends.
    struct Section {
        QString title;
        int titleLine = 0;
        CsvRow header;
        CsvRow firstRow; // below the header
        int endLine = 0;
        bool afterBlank = false; // titled by a line of one cell after a blank line
    };
    QList<Section> sections{Section()};
    CsvRow firstRow; // the header of a file without any row of two cells
    bool afterBlank = false;
    readCsvRows(out.text, out.separator, [&](const CsvRow &row) {
        if (isSeparatorLine(row, out.separator))
            return true;
        if (isBlankRow(row)) {
            afterBlank = firstRow.line > 0;
            return true;
        }
        const bool titled = afterBlank;
        afterBlank = false;
        if (firstRow.line == 0)
            firstRow = row;
        const bool oneCell = std::all_of(row.fields.begin() + 1, row.fields.end(),
                                         [](const QString &f) { return f.trimmed().isEmpty(); });
        const QString first = row.fields.constFirst().trimmed();
        // "##Refuelling", "## Log", or a title set apart by a blank line
        // ("Fill-Up Records"): a lone "#" may start a note or a number.
        if (oneCell && !first.isEmpty() && (first.startsWith(QLatin1String("##")) || titled)) {
            sections.last().endLine = row.line;
            Section next;
            next.title = QString(first).remove(QRegularExpression(QStringLiteral("^#+"))).trimmed();
            next.titleLine = row.line;
            next.afterBlank = !first.startsWith(QLatin1String("##"));
            sections << next;
        } else if (sections.last().header.line == 0 && row.fields.size() > 1) {
            sections.last().header = row;
        } else if (sections.last().header.line > 0 && sections.last().firstRow.line == 0) {
            sections.last().firstRow = row;
        }
        return true;
    });
    // A cell alone after a blank line among the rows ("Oil change") is no
    // title unless a header follows it: no row is lost to a blank line.
    const auto isHeader = [](const CsvRow &row) {
        return row.line > 0 && std::all_of(row.fields.begin(), row.fields.end(), [](const QString &f) {
            double number = 0;
            const QString t = f.trimmed();
            return t.isEmpty()
                   || (std::any_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); })
                       && !readVolumeCell(t, number) && !readDateCell(t, DateOrder::DayFirst).isValid()
                       && !readDateCell(t, DateOrder::MonthFirst).isValid());
        });
    };
    for (qsizetype i = sections.size() - 1; i > 0; --i) {
        if (sections.at(i).afterBlank && !isHeader(sections.at(i).header)) {
            sections[i - 1].endLine = sections.at(i).endLine;
            sections.removeAt(i);
        }
    }
    // The form of the dates, where the file names it ("Date Format" then "M/d/yyyy").
    for (const Section &s : std::as_const(sections)) {
        for (qsizetype i = 0; i < s.header.fields.size() && out.dateFormLine == 0; ++i) {
            if (headerWords(s.header.fields.at(i)) == QStringList{QStringLiteral("date"), QStringLiteral("format")}
                && !s.firstRow.fields.value(i).trimmed().isEmpty()) {
                out.dateForm = s.firstRow.fields.value(i).trimmed();
                out.dateFormLine = s.firstRow.line;
            }
        }
    }
    const auto placed = [kind](const Section &s) {
        const ColumnMap map = findColumns(s.header.fields, kind);
        qsizetype score = needs(kind).size() - unplaced(map, kind).size() + (s.header.line > 0 ? 1 : 0);
        // Of two sections with a date, an odometer and notes, the fill-ups are not the maintenance.
        if (kind == LogKind::Maintenance && findColumns(s.header.fields, LogKind::Fuel).gallons >= 0)
            --score;
        return score;
    };
    const auto best = std::max_element(sections.cbegin(), sections.cend(),
                                       [&](const Section &a, const Section &b) { return placed(a) < placed(b); });
    const CsvRow &header = best->header.line > 0 ? best->header : firstRow;
    out.header = header.fields;
    out.headerLine = header.line;
    out.wide = header.cut;
    if (best->header.line > 0) {
        out.endLine = best->endLine;
        out.section = best->title;
        out.sectionLine = best->titleLine;
    }
    if (out.headerLine == 0)
        return fail(QCoreApplication::translate("Import", "The file holds only blank lines."));
    if (out.header.size() == 1) {
        const QString only = out.header.constFirst();
        for (const QChar separator : {u';', u',', u'\t'}) {
            if (only.contains(separator))
                return fail(QCoreApplication::translate("Import",
                                                        "The file has one column, whose cells hold whole lines (%1): "
                                                        "each line was "
                                           "saved as one quoted text. Save it again as CSV with the %2 as separator.")
                                .arg(shownCell(only), separatorName(separator)));
        }
        return fail(QCoreApplication::translate("Import",
                                                "The file has one column: its first line (%1) holds no comma, "
                                                "semicolon or tab "
                                   "between the names of its columns.")
                        .arg(shownCell(only)));
    }
    return true;
}

} // namespace transfer
