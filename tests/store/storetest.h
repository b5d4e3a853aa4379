#pragma once
// Each test runs in its own temporary working folder holding an empty
// TVNDATA directory.
#include "datadir.h"

namespace storetest {

class StoreTest : public testsupport::DataDirTest {
protected:
    static void writeBytes(const QString &path, const QByteArray &bytes) { write(path, bytes); }
    static QByteArray readBytes(const QString &path) { return read(path); }
};

} // namespace storetest
