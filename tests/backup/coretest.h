#pragma once
// Core tests run in their own temporary working folder holding an empty
// TVNDATA, with today fixed.
#include "ui/clock.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace backuptest {

inline const QDate kToday(2026, 12, 13);

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
        ASSERT_TRUE(QDir().mkdir(QStringLiteral("TVNDATA")));
        ui::setToday(kToday);
    }
    void TearDown() override
    {
        ui::setToday(QDate());
        QDir::setCurrent(m_previous);
    }

    // Paths below the working folder, made absolute.
    QString at(const QString &relative) const { return m_dir.filePath(relative); }
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << f.errorString().toStdString();
        f.write(bytes);
    }
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir m_dir;
    QString m_previous;
};

} // namespace backuptest
