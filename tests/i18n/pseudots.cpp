// Makes a pseudo translation of a Qt Linguist file: every translation is its
// source between the markers ⟦ ⟧, placeholders kept, so that a test run
// under it shows which visible texts never pass through the translation.
// Usage: pseudots TEMPLATE.ts OUTPUT.ts
#include <QFile>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: pseudots TEMPLATE.ts OUTPUT.ts\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "pseudots: cannot open %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    QString source;
    bool numerus = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("TS")) {
            // German: two plural forms, as every numerus message gets below.
            writer.writeStartElement(QStringLiteral("TS"));
            writer.writeAttribute(QStringLiteral("version"), reader.attributes().value(QLatin1String("version")).toString());
            writer.writeAttribute(QStringLiteral("language"), QStringLiteral("de_DE"));
            continue;
        }
        if (reader.isStartElement() && reader.name() == QLatin1String("message")) {
            numerus = reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            writer.writeCurrentToken(reader);
            continue;
        }
        if (reader.isStartElement() && reader.name() == QLatin1String("source")) {
            source = reader.readElementText();
            writer.writeTextElement(QStringLiteral("source"), source);
            continue;
        }
        if (reader.isStartElement() && reader.name() == QLatin1String("translation")) {
            reader.skipCurrentElement();
            // A third longer, as German and French run: a window that holds
            // this holds them.
            const QString marked = QStringLiteral("\u27E6") + source + QString((source.size() + 2) / 3, u'\u00B7')
                + QStringLiteral("\u27E7");
            writer.writeStartElement(QStringLiteral("translation"));
            if (numerus) {
                writer.writeTextElement(QStringLiteral("numerusform"), marked);
                writer.writeTextElement(QStringLiteral("numerusform"), marked);
            } else {
                writer.writeCharacters(marked);
            }
            writer.writeEndElement();
            continue;
        }
        if (reader.isDTD()) {
            writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
            continue;
        }
        if (reader.isWhitespace())
            continue;
        writer.writeCurrentToken(reader);
    }
    if (reader.hasError()) {
        std::fprintf(stderr, "pseudots: %s\n", qPrintable(reader.errorString()));
        return 1;
    }
    return 0;
}
