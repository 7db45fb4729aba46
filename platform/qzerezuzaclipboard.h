#ifndef QZEREZUZACLIPBOARD_H
#define QZEREZUZACLIPBOARD_H

#include <qpa/qplatformclipboard.h>

#include <memory>

namespace QZerezUzaX11 {

class QZerezUzaSystemMimeData;

// While the program owns the clipboard, pastes inside it get back the very data that was copied,
// with every format; other programs see its plain text through SDL. When another program takes
// the clipboard, pastes see the text SDL reports and the data of every type that program offers,
// fetched through SDL when asked for: an image offered in a format that the image reader knows
// (such as image/png) is what QClipboard::image() gives.
class QZerezUzaClipboard : public QPlatformClipboard
{
public:
    QZerezUzaClipboard();
    ~QZerezUzaClipboard() override;

    QMimeData *mimeData(QClipboard::Mode mode) override;
    void setMimeData(QMimeData *data, QClipboard::Mode mode) override;
    bool supportsMode(QClipboard::Mode mode) const override;
    bool ownsMode(QClipboard::Mode mode) const override;

    // SDL reports a clipboard change; `owner` is true when it came from this program.
    void systemChanged(bool owner);

private:
    std::unique_ptr<QMimeData> mOwnedData;
    std::unique_ptr<QZerezUzaSystemMimeData> mSystemData;
};

} // namespace QZerezUzaX11

#endif // QZEREZUZACLIPBOARD_H
