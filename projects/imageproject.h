#ifndef IMAGEPROJECT_H
#define IMAGEPROJECT_H

#include "projects/livepreview.h"
#include "projects/project.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// A project of one plain image file (PNG, BMP or any other format that the image plugins read and
// write). The file is the whole document, so guides, notes, swatch, view state and animations only
// live as long as the project object. The canvas paints into the image in place; size changes are
// undoable commands, and resizing and rearranging into a grid run as live previews that become one
// undo step when committed.
class ImageProject : public Project, private LivePreview::Target
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    ImageProject();
    ~ImageProject() override;

    Type type() const override;
    QSize size() const override;
    void setSize(const QSize &newSize) override;
    int widthInPixels() const override;
    int heightInPixels() const override;
    QRect bounds() const override;
    QImage exportedImage() const override;

    // The document image, which the canvas paints into directly.
    QImage *image();
    // Replaces the image; what the size and rearrangement commands call on redo and undo.
    void setImage(const QImage &image);

    // One step of the running live preview, recorded by no command.
    void makeLivePreviewModification(
            Project::LivePreviewModification modification, const QImage &image);

public slots:
    void createNew(int imageWidth, int imageHeight, bool transparentBackground);

    void resize(int width, int height, bool smooth);
    void crop(const QRect &rect);
    void rearrangeContentsIntoGrid(int cellWidth, int cellHeight, int columns, int rows);

protected:
    void doLoad(const QUrl &url) override;
    void doClose() override;
    bool doSaveAs(const QUrl &url) override;

private:
    QList<QImage> livePreviewImages() const override;
    void setLivePreviewImages(const QList<QImage> &images) override;

    // Pushes one undo step that makes the area of the image the whole canvas; refuses an area
    // that gives no image.
    void changeCanvasSize(const QString &macroText, const QRect &area);

    QUrl mImageUrl;
    QImage mImage;
    LivePreview mLivePreview;
};

#endif // IMAGEPROJECT_H
