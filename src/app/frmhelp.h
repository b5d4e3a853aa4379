#pragma once
#include "ui/forms.h"

class QListWidget;

// The help viewer: the rows of one help text file of the working folder.
class frmhelp : public ui::Form {
    Q_OBJECT
public:
    explicit frmhelp(QString helpFile);

    QString HelpFile() const { return m_helpFile; }

protected:
    void Form_Load() override;

private:
    const QString m_helpFile;
    QListWidget *lsthelp;
};
