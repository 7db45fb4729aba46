/*
 * Holds one image as the whole document and routes each change of it. Size changes build the new
 * image first and then push a command with the images before and after, while previews replace the
 * image directly through LivePreview and become a command on commit. Creating and loading both
 * read a file through ImageDocumentReader, and each announces the project only once an image is
 * there. A null image means that nothing is open, and size() then gives -1 x -1.
 */
#include "projects/imageproject.h"

#include "commands/changeimagecanvassizecommand.h"
#include "commands/changeimagesizecommand.h"
#include "commands/rearrangeimagecontentsintogridcommand.h"
#include "imaging/imageutils.h"
#include "projects/io/imagedocumentreader.h"
#include "projects/io/imagedocumentwriter.h"
#include "projects/projectutils.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcImageProjectResize, "app.imageproject.resize")
Q_LOGGING_CATEGORY(lcImageProjectLivePreview, "app.imageproject.livepreview")
Q_LOGGING_CATEGORY(
        lcImageProjectRearrangeContentsIntoGrid, "app.imageproject.rearrangecontentsintogrid")

namespace {

// A preview's undo step: a Command from the image before the preview to the one shown.
template<typename Command>
LivePreview::Commit commitWith(ImageProject *project, const QString &macroText)
{
    // The lambda keeps the project pointer and builds the command only when it is called. first()
    // is enough because livePreviewImages() gives a list of exactly one image, but neither list
    // may be empty.
    return {macroText,
            [project](const QList<QImage> &before, const QList<QImage> &after) -> UndoCommand * {
                return new Command(project, before.first(), after.first());
            }};
}

} // namespace

// Each modification that this project previews is paired here with the command type and macro text
// of its undo step.
ImageProject::ImageProject()
    : mLivePreview(this, this,
            {{LivePreviewModification::Resize,
                    commitWith<ChangeImageSizeCommand>(this, QStringLiteral("ChangeImageSize"))},
                    {LivePreviewModification::RearrangeContentsIntoGrid,
                            commitWith<RearrangeImageContentsIntoGridCommand>(
                                    this, QStringLiteral("RearrangeImageContentsIntoGrid"))}},
                    lcImageProjectLivePreview)
{
    setObjectName(QStringLiteral("imageProject"));
    // The base class gets a pointer to a member, and members are destroyed before the base part,
    // so the base destructor must not use it.
    setLivePreview(&mLivePreview);
    qCDebug(lcProjectLifecycle) << "constructing" << this;
}

ImageProject::~ImageProject()
{
    qCDebug(lcProjectLifecycle) << "destructing" << this;
}

Project::Type ImageProject::type() const
{
    return ImageType;
}

QSize ImageProject::size() const
{
    return mImage.isNull() ? QSize(-1, -1) : mImage.size();
}

void ImageProject::setSize(const QSize &newSize)
{
    if (newSize == size())
        return;

    // The area starts at the top left corner, so space is added or cut at the right and bottom:
    // going from 100 x 80 to 120 x 80 adds 20 columns on the right.
    changeCanvasSize(QStringLiteral("ChangeCanvasSize"), QRect(QPoint(0, 0), newSize));
}

int ImageProject::widthInPixels() const
{
    // Gives 0 without an image, where size() gives -1.
    return mImage.width();
}

int ImageProject::heightInPixels() const
{
    return mImage.height();
}

QRect ImageProject::bounds() const
{
    return QRect(QPoint(0, 0), size());
}

QImage ImageProject::exportedImage() const
{
    return mImage;
}

QImage *ImageProject::image()
{
    return &mImage;
}

void ImageProject::setImage(const QImage &image)
{
    // A null image has width 0 and is refused as well, so this method can't be used to clear the
    // project.
    if (image.width() == 0 || image.height() == 0) {
        error(QStringLiteral("Cannot set image's width or height to zero"));
        return;
    }

    mImage = image;
    // Emitted for a replacement of equal size too.
    emit sizeChanged();
}

void ImageProject::crop(const QRect &rect)
{
    // The position counts as well as the size: for a 100 x 80 image, a 100 x 80 area at (10, 0)
    // still shifts the contents and goes on to the command.
    if (rect.topLeft() == QPoint(0, 0) && rect.size() == size())
        return;

    changeCanvasSize(QStringLiteral("CropImageCanvas"), rect);
}

void ImageProject::changeCanvasSize(const QString &macroText, const QRect &area)
{
    if (mImage.isNull()) {
        qWarning() << "Cannot change the canvas size of an image project without an image";
        return;
    }
    // This has to come before the copy, because QImage::copy() takes a null rectangle to mean the
    // whole image.
    if (area.isEmpty()) {
        error(QStringLiteral("Cannot set image's width or height to zero"));
        return;
    }

    // Parts of the area outside the image come out as pixel value 0: transparent where there is
    // an alpha channel.
    const QImage newImage = mImage.copy(area);
    // The area isn't empty here, so a null result means that the memory for the copy could not be
    // allocated.
    if (newImage.isNull()) {
        error(QStringLiteral("Not enough memory for an image of %1 x %2 pixels")
                        .arg(area.width())
                        .arg(area.height()));
        return;
    }

    // mImage is not assigned here; the command gets both images and replaces it through
    // setImage().
    ProjectUtils::addChangeInMacro(
            this, macroText, new ChangeImageCanvasSizeCommand(this, mImage, newImage));
}

// Lifecycle

void ImageProject::createNew(int imageWidth, int imageHeight, bool transparentBackground)
{
    // Closing clears mImage and mImageUrl, so it must happen before either is set below.
    if (hasLoaded())
        close();

    mImageUrl = createTemporaryImage(
            imageWidth, imageHeight, transparentBackground ? Qt::transparent : Qt::white);
    if (!mImageUrl.isValid())
        return;

    qCDebug(lcProject) << "creating new project:"
                       << "imageWidth =" << imageWidth << "imageHeight =" << imageHeight
                       << "imageUrl =" << mImageUrl;

    QString errorMessage;
    // The new image is read back from its temporary file by the same reader that opens existing
    // documents, so the same size limit applies to both.
    mImage = ImageDocumentReader::read(mImageUrl.toLocalFile(), errorMessage);
    if (mImage.isNull()) {
        error(errorMessage);
        return;
    }

    // The temporary file is only the source of the pixels, not the document's place, so the
    // project has no URL yet.
    setUrl(QUrl());
    setNewProject(true);
    emit projectCreated();
    qCDebug(lcProject) << "finished creating new project";
}

void ImageProject::doLoad(const QUrl &url)
{
    mUsingTempImage = false;

    const QString filePath = url.toLocalFile();
    QString errorMessage;
    mImage = ImageDocumentReader::read(filePath, errorMessage);
    // mImage has already been overwritten, so a failed load leaves no image, and neither the URL
    // nor projectLoaded() follows.
    if (mImage.isNull()) {
        error(errorMessage);
        return;
    }

    setUrl(url);
    emit projectLoaded();
}

void ImageProject::doClose()
{
    // Assigned directly, since setImage() refuses a null image.
    mImage = QImage();
    mImageUrl = QUrl();
    mUsingTempImage = false;
    emit projectClosed();
}

bool ImageProject::doSaveAs(const QUrl &url)
{
    const QString filePath = url.toLocalFile();
    // The check runs first, so a refused path is never written to, and the project counts as saved
    // only after the write succeeded.
    if (!canSaveTo(filePath) || !ImageDocumentWriter::write(*this, filePath))
        return false;

    markSaved(url);
    return true;
}

// Live preview

QList<QImage> ImageProject::livePreviewImages() const
{
    return {mImage};
}

void ImageProject::setLivePreviewImages(const QList<QImage> &images)
{
    // The list must hold an image; any after the first are ignored.
    mImage = images.first();
}

void ImageProject::makeLivePreviewModification(
        Project::LivePreviewModification modification, const QImage &image)
{
    mLivePreview.preview(modification, {image});
}

void ImageProject::resize(int width, int height, bool smooth)
{
    qCDebug(lcImageProjectResize) << "resize called with width" << width << "height" << height
                                  << "smooth" << smooth;
    // Checked before imagesBefore() is used, as first() below needs a list that isn't empty.
    if (warnIfLivePreviewNotActive(QStringLiteral("resize")))
        return;

    // Nothing to do while nothing is shown and the size is the one asked for; once something is
    // shown, smoothing alone may have changed, and another modification is refused.
    const QSize newSize(width, height);
    // With a 64 x 64 image, a first resize(64, 64) ends here. After a step to 128 x 128, asking
    // for 128 x 128 again with smooth changed goes on, because modification() is no longer None.
    if (newSize == size() && mLivePreview.modification() == LivePreviewModification::None)
        return;

    // Always from the image as it was before the preview, never from an earlier step's result.
    makeLivePreviewModification(LivePreviewModification::Resize,
            ImageUtils::resizeContents(mLivePreview.imagesBefore().first(), newSize, smooth));
}

void ImageProject::rearrangeContentsIntoGrid(int cellWidth, int cellHeight, int columns, int rows)
{
    qCDebug(lcImageProjectRearrangeContentsIntoGrid)
            << "rearrangeContentsIntoGrid called with cellWidth" << cellWidth << "cellHeight"
            << cellHeight << "columns" << columns << "rows" << rows;
    if (warnIfLivePreviewNotActive(QStringLiteral("rearrange contents into grid")))
        return;

    // Working from the images before the preview keeps repeated calls from stacking: trying 4
    // columns and then 8 arranges the original contents both times.
    const QList<QImage> rearranged = ImageUtils::rearrangeContentsIntoGrid(
            mLivePreview.imagesBefore(), cellWidth, cellHeight, columns, rows);
    // The grid operation has already said why it refused.
    if (rearranged.isEmpty())
        return;

    mLivePreview.preview(LivePreviewModification::RearrangeContentsIntoGrid, rearranged);
}
