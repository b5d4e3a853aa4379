#include "gui/widgets/forms.h"

#include "gui/widgets/controls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace ui {
namespace {
QList<QPointer<Form>> &collection()
{
    static QList<QPointer<Form>> list;
    return list;
}
std::function<void()> g_endHandler;
bool g_ended = false;

void removeFromCollection(Form *form)
{
    collection().removeAll(QPointer<Form>(form));
    collection().removeAll(QPointer<Form>());
}

// With no form left the program is over; checked after the current event so
// that a form may unload itself and show the next one.
void quitWhenNoForms()
{
    QTimer::singleShot(0, qApp, [] {
        if (!collection().isEmpty() || g_ended)
            return;
        if (g_endHandler)
            g_endHandler();
        else
            QCoreApplication::exit(0);
    });
}
} // namespace

Form::Form(const QString &name, QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

Form::~Form()
{
    removeFromCollection(this);
}

void Form::closeEvent(QCloseEvent *event)
{
    if (m_unloading || !m_loaded) {
        event->accept();
        return;
    }
    // Closing the window is an unload.
    if (Unload(this))
        event->accept();
    else
        event->ignore();
}

void Form::showEvent(QShowEvent *event)
{
    completeForKeyboard(this);
    QWidget::showEvent(event);
}

Form *Find(const QString &name)
{
    for (const QPointer<Form> &f : collection())
        if (f && f->m_loaded && f->objectName() == name)
            return f;
    return nullptr;
}

Form *Load(Form *form)
{
    if (!form || form->m_loaded)
        return form;
    // An unloaded form is on its way out; a screen is loaded afresh as a new one.
    if (form->m_finished)
        return nullptr;
    form->m_loaded = true;
    form->m_loading = true;
    collection().append(form);
    form->load();
    form->m_loading = false;
    if (form->m_unloadedDuringLoad || g_ended) {
        removeFromCollection(form);
        form->m_loaded = false;
        form->m_finished = true;
        form->hide();
        form->deleteLater();
        return nullptr;
    }
    return form;
}

Form *Show(Form *form)
{
    form = Load(form);
    if (!form)
        return nullptr;
    if (form->isMinimized())
        form->showNormal();
    if (!form->m_centred) {
        // Every form opens centred on the screen.
        form->m_centred = true;
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect r(QPoint(0, 0), form->size().expandedTo(form->minimumSizeHint()));
            r.moveCenter(screen->availableGeometry().center());
            form->move(r.topLeft());
        }
        keepOnScreen(form);
    }
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}

bool Unload(Form *form)
{
    if (!form || !form->m_loaded || form->m_unloading)
        return form == nullptr || !form->m_loaded;
    form->m_unloading = true;
    if (form->keepLoaded()) {
        form->m_unloading = false;
        return false;
    }
    form->unloading();
    if (form->m_loading) {
        form->m_unloadedDuringLoad = true;
        form->m_unloading = false;
        return true;
    }
    form->m_loaded = false;
    form->m_finished = true;
    removeFromCollection(form);
    form->hide();
    form->deleteLater();
    quitWhenNoForms();
    return true;
}

bool Unload(const QString &name)
{
    return Unload(Find(name));
}

void Refresh(Form *form)
{
    QWindow *window = form && form->isVisible() ? form->windowHandle() : nullptr;
    // What is painted before the window system shows the window is lost:
    // X11 maps a new window through the window manager, after show()
    // returned. So the window is waited for, a second at most, as Qt's own
    // splash screen does; once shown it paints.
    if (window && !window->isExposed()) {
        const QDeadlineTimer deadline(1000);
        QTimer wake; // ends each wait below in time for the deadline
        wake.start(10);
        while (!window->isExposed() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
    // A window on the screen has painted already (a splash while it was
    // shown); painting it whole again would only cost time. What changed
    // since is painted by the events below.
    if (form && !(window && window->isExposed()))
        form->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int FormsCount()
{
    removeFromCollection(nullptr);
    return int(collection().size());
}

Form *FormAt(int index)
{
    removeFromCollection(nullptr);
    return (index >= 0 && index < collection().size()) ? collection().at(index).data() : nullptr;
}

void UnloadFormsDownTo(int first)
{
    for (int i = FormsCount() - 1; i >= first; --i) {
        if (i < FormsCount())
            Unload(FormAt(i));
    }
}

void End()
{
    g_ended = true;
    const QList<QPointer<Form>> forms = collection();
    collection().clear();
    for (const QPointer<Form> &f : forms) {
        if (!f)
            continue;
        f->m_loaded = false;
        f->m_unloading = true;
        f->m_finished = true;
        f->hide();
        f->deleteLater();
    }
    if (g_endHandler)
        g_endHandler();
    else
        QCoreApplication::exit(0);
}

bool programEnded()
{
    return g_ended;
}

void setEndHandler(std::function<void()> handler)
{
    g_endHandler = std::move(handler);
}

void resetProgramEnded()
{
    g_ended = false;
}

} // namespace ui
