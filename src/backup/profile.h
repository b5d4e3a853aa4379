#pragma once
// The backup profile TVNDATA/bkinfo.dat.
#include <QDate>
#include <QString>

namespace backup {

struct BackupProfile {
    QString BackupDir;
    QString DataDir;
    QDate LastRemindDate;
    QString RemindDays;
};

} // namespace backup
