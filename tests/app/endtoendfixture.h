#ifndef ENDTOENDFIXTURE_H
#define ENDTOENDFIXTURE_H

#include "xvfbserver.h"

#include <QImage>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

typedef struct _XDisplay Display;

namespace EndToEnd {

constexpr int startTimeout = 60000;
constexpr int stepTimeout = 30000;

const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);

// The longest run of one colour along a line of the image: its first and last position.
std::pair<int, int> longestRun(const QImage &image, QPoint from, QPoint step, QRgb colour);
// How many pixels of one colour follow each other from a point on.
int runLength(const QImage &image, QPoint from, QPoint step, QRgb colour);
// The widest run of one colour along the rows of an image.
int widestRun(const QImage &image, QRgb colour);
// Where the canvas shows an opaque white image, found through a row that crosses it. Shaded by a
// dialog's overlay, the image is not white.
QRect whiteImageOnScreen(const QImage &screen, int row);
// The thumbnail of a layer whose image is opaque white: a white square of thumbnail size, right of
// the canvas image.
QRect whiteThumbnailOnScreen(const QImage &screen, const QRect &imageOnScreen);
// The centre of the first "+" sign drawn in the area, left to right, or (-1, -1).
QPoint plusSignIn(const QImage &screen, const QRect &area);
// A point as xdotool takes it.
QStringList position(QPoint point);

} // namespace EndToEnd

// The real editor from outside: the executable runs on a private X server with a settings store of
// its own and is driven through the X server's test input, as a person would. The base of the
// end-to-end test classes; its slots set up and tear down every one of them.
class EndToEndFixture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

protected:
    QProcessEnvironment x11Environment() const;
    bool runClient(const QStringList &arguments, QString *output = nullptr) const;
    QString clientOutput(const QStringList &arguments) const;
    QString windowName() const;
    QString focusedWindow() const;
    QImage windowImage() const;
    QString settingsFile() const;
    bool startEditor(const QString &home);
    void startEditorOnANewProject();
    void waitForEditorWindow();
    QRect imageOnScreen() const;
    QRect windowGeometry(const QString &window) const;
    bool startWindowManager();
    bool clickAt(QPoint point, int clicks = 1) const;
    bool pressKeys(const QString &keys) const;
    bool xdotool(const QStringList &arguments) const;
    bool typeText(const QString &text) const;
    void saveAsInWorkingDirectory(const QString &fileName);
    bool requestClose() const;
    void quitEditor();

    XvfbServer mServer;
    // The test's own connection to the server, for screenshots and close requests.
    Display *mDisplay = nullptr;
    QTemporaryDir mHome;
    QString mWorkingDirectory;
    std::unique_ptr<QProcess> mEditor;
    QString mWindow;
    // The home of an editor that starts on a new project, with settings of its own.
    std::unique_ptr<QTemporaryDir> mNewHome;
    std::unique_ptr<QProcess> mWindowManager;
};

#endif // ENDTOENDFIXTURE_H
