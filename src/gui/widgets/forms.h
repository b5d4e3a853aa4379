#pragma once
// Screens and their lifetime. A screen that opens another makes it (its
// constructor takes what it works on) and loads it; the forms collection then
// owns it until it is unloaded: Unload runs the query-unload and unload
// handlers and destroys it once the current event is done. A loaded form can
// be found by its name (its objectName).
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

namespace ui {

class Form;

// The forms collection, in load order.
int FormsCount();
Form *FormAt(int index);

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const QString &name, QWidget *parent = nullptr);
    ~Form() override;

    QString name() const { return objectName(); }
    bool isLoaded() const { return m_loaded; }
    // True while the window is minimised.
    bool isMinimised() const { return isMinimized(); }

protected:
    virtual void load() {}
    // Return true to keep the form loaded.
    virtual bool keepLoaded() { return false; }
    virtual void unloading() {}

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend Form *Load(Form *form);
    friend Form *Show(Form *form);
    friend Form *Find(const QString &name);
    friend bool Unload(Form *form);
    friend void End();
    bool m_loaded = false;
    bool m_loading = false;
    bool m_unloading = false;
    bool m_unloadedDuringLoad = false;
    bool m_finished = false; // unloaded, or its program ended: never loaded again
    bool m_centred = false;
};

// Loads a form its opener made (runs its load handler); from here on the
// forms collection owns it. Returns it, or nullptr when its load unloaded it
// again. A form that is loaded already is returned as it is.
Form *Load(Form *form);
// Loads when needed, shows and raises it; returns at once (nullptr when its
// load unloaded it).
Form *Show(Form *form);
// Runs the handlers and destroys the form; false when it stays loaded.
bool Unload(Form *form);
bool Unload(const QString &name);
// Paints now what is not painted yet.
void Refresh(Form *form);

// The loaded form of that name, or nullptr.
Form *Find(const QString &name);
template <class T> T *FindAs(const QString &name) { return qobject_cast<T *>(Find(name)); }
// The first loaded form of type T, or nullptr.
template <class T> T *FindAs()
{
    for (int i = 0; i < FormsCount(); ++i) {
        if (auto *form = qobject_cast<T *>(FormAt(i)); form && form->isLoaded())
            return form;
    }
    return nullptr;
}
// A screen of which one is open at a time: the loaded one of type T is shown
// again as it is, or else the one `make` builds is loaded and shown.
template <class T, class Make> T *Open(Make make)
{
    if (T *open = FindAs<T>()) {
        Show(open);
        return open;
    }
    return qobject_cast<T *>(Show(make()));
}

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
