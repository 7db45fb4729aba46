// An image that another program offers on the system clipboard, pasted onto a canvas. The window
// system's clipboard hands the editor the offered bytes through the toolkit's internal MIME data,
// which decodes them into the image that the editor's clipboard mirror takes and that the canvas
// pastes; the input is offered here in the same way. The decoder is chosen by the content, whatever
// type the offering program announced. The paste floats, is flipped and rotated, confirmed, undone
// and redone, on an image project or, for inputs of odd length, a layered one.
#include "canvas/imagecanvas.h"
#include "fuzztargets.h"
#include "projects/imageproject.h"
#include "projects/layeredimageproject.h"
#include "qml/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtGui/private/qinternalmimedata_p.h>

#include <memory>

namespace {

class OfferedImage : public QInternalMimeData
{
public:
    OfferedImage(const QByteArray &bytes, const QString &type)
        : mBytes(bytes)
        , mType(type)
    {}

protected:
    bool hasFormat_sys(const QString &mimeType) const override { return mimeType == mType; }
    QStringList formats_sys() const override { return {mType}; }
    QVariant retrieveData_sys(const QString &mimeType, QMetaType) const override
    {
        return mimeType == mType ? QVariant(mBytes) : QVariant();
    }

private:
    QByteArray mBytes;
    QString mType;
};

std::unique_ptr<Project> newProject(bool layered)
{
    if (layered) {
        auto project = std::make_unique<LayeredImageProject>();
        project->createNew(12, 10, true);
        return project;
    }
    auto project = std::make_unique<ImageProject>();
    project->createNew(12, 10, true);
    return project;
}

} // namespace

VEXLO_FUZZ_TARGET(clipboardimage)
{
    FuzzTargets::ensureApplication();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QGuiApplication::clipboard()->setMimeData(new OfferedImage(bytes, QStringLiteral("image/png")));
    const ClipboardImage *image = Clipboard::instance()->image();
    Q_UNUSED(image->width());

    // One canvas for the whole run, as the window has; it lives until the process ends.
    static ImageCanvas *canvas = new ImageCanvas;
    const std::unique_ptr<Project> project = newProject(size % 2 == 1);
    canvas->setProject(project.get());
    canvas->paste();
    if (canvas->hasSelection()) {
        canvas->flipSelection(Qt::Horizontal);
        canvas->rotateSelection(90);
        canvas->finaliseSelection();
        canvas->undo();
        canvas->redo();
    }
    canvas->setProject(nullptr);
    return 0;
}
