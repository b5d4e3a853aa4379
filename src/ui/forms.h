#pragma once
// Screens addressed by name. A form is loaded (its controls exist and its
// load handler has run) or not; Show loads it when needed and returns at
// once. Unload runs the query-unload and unload handlers and destroys it.
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

namespace ui {

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const QString &name, QWidget *parent = nullptr);
    ~Form() override;

    QString name() const { return objectName(); }
    bool isLoaded() const { return m_loaded; }
    // True while the window is minimised.
    bool isMinimised() const { return isMinimized(); }

    // Size and position in layout units (1/1440 inch).
    void setSizeTwips(int width, int height);
    int leftTwips() const;
    int topTwips() const;
    int widthTwips() const;
    int heightTwips() const;

protected:
    virtual void Form_Load() {}
    // Return true to keep the form loaded.
    virtual bool Form_QueryUnload() { return false; }
    virtual void Form_Unload() {}

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend Form *Load(const QString &name);
    friend Form *Show(const QString &name);
    friend Form *Find(const QString &name);
    friend bool Unload(Form *form);
    friend void End();
    bool m_loaded = false;
    bool m_loading = false;
    bool m_unloading = false;
    bool m_unloadedDuringLoad = false;
    bool m_centred = false;
};

using FormFactory = std::function<Form *()>;

// Makes a form known by its name; the factory builds its controls.
void registerForm(const QString &name, FormFactory factory);
bool isFormRegistered(const QString &name);

// Loads the form when it is not loaded (runs its load handler); returns it,
// or nullptr when it is unknown or its load unloaded it again.
Form *Load(const QString &name);
// Loads when needed, shows and raises it; returns at once.
Form *Show(const QString &name);
// Runs the handlers and destroys the form; false when it stays loaded.
bool Unload(Form *form);
bool Unload(const QString &name);
// Paints now.
void Refresh(Form *form);

// The loaded form of that name, or nullptr.
Form *Find(const QString &name);
template <class T> T *FindAs(const QString &name) { return qobject_cast<T *>(Find(name)); }

// The forms collection, in load order.
int FormsCount();
Form *FormAt(int index);
// Unloads the loaded forms from the last one down to index `first`.
void UnloadFormsDownTo(int first);

// Ends the program: destroys every form without running handlers, then
// calls the end handler (by default the application quits).
void End();
bool programEnded();
void setEndHandler(std::function<void()> handler);
// Forgets that the program ended (tests).
void resetProgramEnded();

} // namespace ui
