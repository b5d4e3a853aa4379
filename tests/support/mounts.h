#pragma once
// Small file systems of a test's own: a tmpfs of a few pages that fills up,
// or one that is read-only. Mounting needs root (and leave to mount); a test
// that cannot have one skips with the reason.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/mount.h>
#include <unistd.h>

namespace testsupport {

class SmallFileSystem {
public:
    // Mounts a tmpfs of `bytes` on `folder` (made if missing).
    SmallFileSystem(const QString &folder, qint64 bytes) : m_folder(folder)
    {
        if (geteuid() != 0) {
            m_why = "needs root to mount a small file system";
            return;
        }
        QDir().mkpath(folder);
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) != 0) {
            m_why = "cannot mount a tmpfs here (not allowed in this container)";
            return;
        }
        m_mounted = true;
    }
    ~SmallFileSystem()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool mounted() const { return m_mounted; }
    const char *whyNot() const { return m_why; }

    // Writes a file until the file system has only `room` bytes left.
    bool fill(qint64 room = 0) const
    {
        QFile f(QDir(m_folder).filePath(QStringLiteral("filler")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (f.write(block) == block.size()) {
        }
        // The last partial page, byte by byte.
        while (f.write("x", 1) == 1) {
        }
        return f.resize(f.size() - room);
    }

    // Makes the file system read-only from now on.
    bool makeReadOnly() const
    {
        return ::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                       nullptr)
            == 0;
    }

private:
    QString m_folder;
    bool m_mounted = false;
    const char *m_why = "";
};

} // namespace testsupport
