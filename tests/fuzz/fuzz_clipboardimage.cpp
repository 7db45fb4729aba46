// An image that another program offers on the system clipboard. The window system's clipboard hands
// the editor the offered bytes through the toolkit's internal MIME data, which decodes them into
// the image that the editor's clipboard mirror takes; the input is offered here in the same way.
// The decoder is chosen by the content, whatever type the offering program announced.
#include "fuzztargets.h"
#include "qml/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtGui/private/qinternalmimedata_p.h>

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

} // namespace

VEXLO_FUZZ_TARGET(clipboardimage)
{
    FuzzTargets::ensureApplication();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QGuiApplication::clipboard()->setMimeData(new OfferedImage(bytes, QStringLiteral("image/png")));
    const ClipboardImage *image = Clipboard::instance()->image();
    Q_UNUSED(image->width());
    return 0;
}
