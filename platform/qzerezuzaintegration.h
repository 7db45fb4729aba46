#ifndef QZEREZUZAINTEGRATION_H
#define QZEREZUZAINTEGRATION_H

#include "qzerezuzacursor.h"
#include "qzerezuzadisplay.h"
#include "qzerezuzaevent.h"
#include "qzerezuzauithread.h"

#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QUrl>
#include <qpa/qplatformintegration.h>

#include <memory>
#include <mutex>
#include <vector>

class QSimpleDrag;

namespace QZerezUzaX11 {

class QZerezUzaClipboard;
class QZerezUzaFontDatabase;
class QZerezUzaKeyMapper;
class QZerezUzaScreen;
class QZerezUzaServices;
class QZerezUzaTheme;
class QZerezUzaWindow;

const QLoggingCategory &lcZerezUza();

// Builds an integration with a running SDL thread, or returns null with *error set.
QPlatformIntegration *qzerezuzaCreateIntegration(QString *error);

// The platform integration over SDL. SDL runs on the integration's own thread; the GUI thread
// reaches it through synchronous calls, and SDL's events come back through a mutex-guarded queue
// that the GUI thread drains once per batch.
class QZerezUzaIntegration : public QObject, public QPlatformIntegration
{
    Q_OBJECT

public:
    QZerezUzaIntegration();
    ~QZerezUzaIntegration() override;

    static QZerezUzaIntegration *instance();

    void initialize() override;
    bool hasCapability(Capability capability) const override;
    QPlatformWindow *createPlatformWindow(QWindow *window) const override;
    QPlatformBackingStore *createPlatformBackingStore(QWindow *window) const override;
    QAbstractEventDispatcher *createEventDispatcher() const override;
    QPlatformFontDatabase *fontDatabase() const override;
    QPlatformClipboard *clipboard() const override;
    QPlatformDrag *drag() const override;
    QPlatformServices *services() const override;
    QPlatformKeyMapper *keyMapper() const override;
    QStringList themeNames() const override;
    QPlatformTheme *createPlatformTheme(const QString &name) const override;

    QZerezUzaUiThread &uiThread();
    QZerezUzaCursor *cursor();

    void registerWindow(quint32 sdlId, QZerezUzaWindow *window);
    void unregisterWindow(quint32 sdlId);
    QZerezUzaWindow *window(quint32 sdlId) const;
    QList<QZerezUzaWindow *> windows() const;
    // Whether a popup of the given window is showing.
    bool hasOpenPopup(const QZerezUzaWindow *parent) const;

    QList<QZerezUzaScreen *> screens() const;
    QZerezUzaScreen *screenFor(quint32 displayId) const;
    // Asks SDL for its displays and brings the screens up to date.
    void updateScreens();
    // Brings the screens up to date with the given displays (the fallback display when empty).
    void reconcileScreens(QList<QZerezUzaDisplay> displays, quint32 primaryId);

    // SDL thread: queues a record for the GUI thread.
    void enqueue(QZerezUzaEvent &&record);
    // GUI thread: takes every queued record and delivers it.
    void processQueue();
    void handleEvent(const QZerezUzaEvent &record);

private:
    void handleWindowEvent(QZerezUzaWindow *window, const SDL_WindowEvent &event);
    void handleMouse(QZerezUzaWindow *window, const QZerezUzaEvent &record);
    void handleText(QZerezUzaWindow *window, const QZerezUzaEvent &record);
    void handleDrop(QZerezUzaWindow *window, const QZerezUzaEvent &record);
    void handleKey(QZerezUzaWindow *window, const QZerezUzaEvent &record);

    static QZerezUzaIntegration *s_instance;

    QZerezUzaUiThread mUiThread;
    QZerezUzaCursor mCursor;
    std::mutex mEventMutex;
    std::vector<QZerezUzaEvent> mPendingEvents;
    bool mDrainPosted = false;
    QHash<quint32, QZerezUzaWindow *> mWindows;
    QList<QZerezUzaScreen *> mScreens;
    Qt::MouseButtons mMouseButtons;
    QHash<int, QString> mKeyTexts;
    QList<QUrl> mDropUrls;
    QString mDropText;
    mutable std::unique_ptr<QZerezUzaFontDatabase> mFontDatabase;
    mutable std::unique_ptr<QZerezUzaClipboard> mClipboard;
    mutable std::unique_ptr<QSimpleDrag> mDrag;
    mutable std::unique_ptr<QZerezUzaServices> mServices;
    mutable std::unique_ptr<QZerezUzaKeyMapper> mKeyMapper;
    mutable QZerezUzaTheme *mTheme = nullptr;
};

// The SDL thread of the running integration, for the plugin's window-system objects.
inline QZerezUzaUiThread &integrationUiThread()
{
    return QZerezUzaIntegration::instance()->uiThread();
}

} // namespace QZerezUzaX11

#endif // QZEREZUZAINTEGRATION_H
