// A help text file, read as rows of record fields.
#include "fuzzsupport.h"

#include "core/app/selection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzsupport::enterWorkDir();
    const QString path = QStringLiteral("select.txt");
    fuzzsupport::writeFile(path, data, size);

    QStringList rows;
    app::readHelpRows(path, rows);
    FUZZ_CHECK(rows.size() <= static_cast<qsizetype>(size) + 1);
    return 0;
}
