#include "projects/imageproject.h"

#include "commands/changeimagecanvassizecommand.h"
#include "commands/changeimagesizecommand.h"
#include "commands/rearrangeimagecontentsintogridcommand.h"
#include "imaging/imageutils.h"
#include "projects/projectutils.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcImageProjectLivePreview, "app.imageproject.livepreview")
Q_LOGGING_CATEGORY(lcImageProjectResize, "app.imageproject.resize")
Q_LOGGING_CATEGORY(
        lcImageProjectRearrangeContentsIntoGrid, "app.imageproject.rearrangecontentsintogrid")

namespace {

// The format is taken from the file's content, not from its name.
QImage readImage(const QString &filePath)
{
    QImageReader reader(filePath);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QString debugText(Project::LivePreviewModification modification)
{
    QString text;
    QDebug(&text).noquote() << modification;
    return text;
}

} // namespace

ImageProject::ImageProject()
    : mAnimationHelper(this, &mAnimationSystem, &mUsingAnimation)
{
    setObjectName(QStringLiteral("imageProject"));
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

    changeCanvasSize(QStringLiteral("ChangeCanvasSize"), QRect(QPoint(0, 0), newSize));
}

int ImageProject::widthInPixels() const
{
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
    if (image.width() == 0 || image.height() == 0) {
        error(QStringLiteral("Cannot set image's width or height to zero"));
        return;
    }

    mImage = image;
    emit sizeChanged();
}

void ImageProject::crop(const QRect &rect)
{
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
    if (area.isEmpty()) {
        error(QStringLiteral("Cannot set image's width or height to zero"));
        return;
    }

    // Parts of the area outside the image come out as pixel value 0: transparent where there is
    // an alpha channel.
    const QImage newImage = mImage.copy(area);
    if (newImage.isNull()) {
        error(QStringLiteral("Not enough memory for an image of %1 x %2 pixels")
                        .arg(area.width())
                        .arg(area.height()));
        return;
    }

    ProjectUtils::addChangeInMacro(
            this, macroText, new ChangeImageCanvasSizeCommand(this, mImage, newImage));
}

// Lifecycle

void ImageProject::createNew(int imageWidth, int imageHeight, bool transparentBackground)
{
    if (hasLoaded())
        close();

    mImageUrl = createTemporaryImage(
            imageWidth, imageHeight, transparentBackground ? Qt::transparent : Qt::white);
    if (!mImageUrl.isValid())
        return;

    qCDebug(lcProject) << "creating new project:"
                       << "imageWidth =" << imageWidth << "imageHeight =" << imageHeight
                       << "imageUrl =" << mImageUrl;

    mImage = readImage(mImageUrl.toLocalFile());
    if (mImage.isNull()) {
        error(QStringLiteral("Failed to open project's image at %1").arg(mImageUrl.toLocalFile()));
        return;
    }

    setUrl(QUrl());
    setNewProject(true);
    emit projectCreated();
    qCDebug(lcProject) << "finished creating new project";
}

void ImageProject::doLoad(const QUrl &url)
{
    mUsingTempImage = false;

    const QString filePath = url.toLocalFile();
    mImage = readImage(filePath);
    if (mImage.isNull()) {
        error(QStringLiteral("Failed to open project's image at %1").arg(filePath));
        return;
    }

    setUrl(url);
    emit projectLoaded();
}

void ImageProject::doClose()
{
    mImage = QImage();
    // A preview that was running when the project closed has been dropped.
    mImageBeforeLivePreview = QImage();
    mImageUrl = QUrl();
    mUsingTempImage = false;
    mUsingAnimation = false;
    mHasUsedAnimation = false;
    mAnimationSystem.reset();
    emit projectClosed();
}

bool ImageProject::doSaveAs(const QUrl &url)
{
    const QString filePath = url.toLocalFile();
    if (!canSaveTo(filePath))
        return false;
    if (mImage.isNull()) {
        error(QStringLiteral("Failed to save project: image is null"));
        return false;
    }
    if (!ProjectUtils::writeImage(mImage, filePath)) {
        error(QStringLiteral("Failed to save project's image to %1").arg(filePath));
        return false;
    }

    markSaved(url);
    return true;
}

// Live preview

void ImageProject::beginLivePreview()
{
    qCDebug(lcImageProjectLivePreview) << "beginLivePreview called";
    if (mLivePreviewActive) {
        qWarning() << "Live preview already active";
        return;
    }

    mImageBeforeLivePreview = mImage;
    mLivePreviewActive = true;
}

void ImageProject::makeLivePreviewModification(
        Project::LivePreviewModification modification, const QImage &image)
{
    qCDebug(lcImageProjectLivePreview)
            << "makeLivePreviewModification called with modification" << modification;
    if (warnIfLivePreviewNotActive(QStringLiteral("make live preview modification")))
        return;

    // A result that could not be made (an empty or too large size) would leave the project
    // without an image.
    if (image.isNull()) {
        qWarning() << "Cannot make live preview modification" << modification
                   << "with a null image";
        return;
    }

    if (mCurrentLivePreviewModification == LivePreviewModification::None) {
        mCurrentLivePreviewModification = modification;
    } else if (mCurrentLivePreviewModification != modification) {
        qWarning() << "Cannot make live preview modification" << modification
                   << "as it is different"
                   << "to the current modification of" << mCurrentLivePreviewModification;
        return;
    }

    mImage = image;
    emit contentsModified();
}

void ImageProject::resize(int width, int height, bool smooth)
{
    qCDebug(lcImageProjectResize) << "resize called with width" << width << "height" << height
                                  << "smooth" << smooth;
    if (warnIfLivePreviewNotActive(QStringLiteral("resize")))
        return;

    // Nothing to do while the size shown is the one asked for, unless an earlier resize is being
    // adjusted: then smoothing alone may have changed.
    const QSize newSize(width, height);
    if (newSize == size() && mCurrentLivePreviewModification != LivePreviewModification::Resize)
        return;

    // Always from the image as it was before the preview, never from an earlier step's result.
    makeLivePreviewModification(LivePreviewModification::Resize,
            ImageUtils::resizeContents(mImageBeforeLivePreview, newSize, smooth));
}

void ImageProject::rearrangeContentsIntoGrid(int cellWidth, int cellHeight, int columns, int rows)
{
    qCDebug(lcImageProjectRearrangeContentsIntoGrid)
            << "rearrangeContentsIntoGrid called with cellWidth" << cellWidth << "cellHeight"
            << cellHeight << "columns" << columns << "rows" << rows;
    if (warnIfLivePreviewNotActive(QStringLiteral("rearrange contents into grid")))
        return;

    const QList<QImage> rearranged = ImageUtils::rearrangeContentsIntoGrid(
            {mImageBeforeLivePreview}, cellWidth, cellHeight, columns, rows);
    // The grid operation has already said why it refused.
    if (rearranged.isEmpty())
        return;

    makeLivePreviewModification(
            LivePreviewModification::RearrangeContentsIntoGrid, rearranged.first());
}

void ImageProject::endLivePreview(Project::LivePreviewModificationAction modificationAction)
{
    qCDebug(lcImageProjectLivePreview)
            << "endLivePreview called with modificationAction" << modificationAction;
    if (!mLivePreviewActive) {
        qWarning() << "Can't end live preview as it isn't active";
        return;
    }

    // A preview in which nothing was modified leaves nothing to commit or roll back.
    if (mCurrentLivePreviewModification != LivePreviewModification::None) {
        if (modificationAction == CommitModificaton) {
            switch (mCurrentLivePreviewModification) {
            case LivePreviewModification::Resize:
                ProjectUtils::addChangeInMacro(this,
                        QStringLiteral("ChangeImageSize"),
                                new ChangeImageSizeCommand(this, mImageBeforeLivePreview, mImage));
                break;
            case LivePreviewModification::RearrangeContentsIntoGrid:
                ProjectUtils::addChangeInMacro(this,
                        QStringLiteral("RearrangeImageContentsIntoGrid"),
                                new RearrangeImageContentsIntoGridCommand(
                                        this, mImageBeforeLivePreview, mImage));
                break;
            default:
                qFatal("mCurrentLivePreviewModification is %s, which isn't supported by "
                       "ImageProject",
                        qPrintable(debugText(mCurrentLivePreviewModification)));
            }
        } else {
            mImage = mImageBeforeLivePreview;
            emit contentsModified();
        }
    }

    mImageBeforeLivePreview = QImage();
    mLivePreviewActive = false;
    mCurrentLivePreviewModification = LivePreviewModification::None;
}

// Animation

bool ImageProject::isUsingAnimation() const
{
    return mUsingAnimation;
}

void ImageProject::setUsingAnimation(bool isUsingAnimation)
{
    if (isUsingAnimation == mUsingAnimation)
        return;

    mUsingAnimation = isUsingAnimation;
    if (mUsingAnimation && !mHasUsedAnimation) {
        mAnimationSystem.addNewAnimation(size());
        mHasUsedAnimation = true;
    }
    emit usingAnimationChanged();
}

AnimationSystem *ImageProject::animationSystem()
{
    return &mAnimationSystem;
}

void ImageProject::addAnimation()
{
    mAnimationHelper.addAnimation();
}

void ImageProject::duplicateAnimation(int index)
{
    mAnimationHelper.duplicateAnimation(index);
}

void ImageProject::modifyAnimation(int index)
{
    mAnimationHelper.modifyAnimation(index);
}

void ImageProject::renameAnimation(int index)
{
    mAnimationHelper.renameAnimation(index);
}

void ImageProject::moveCurrentAnimationUp()
{
    mAnimationHelper.moveCurrentAnimationUp();
}

void ImageProject::moveCurrentAnimationDown()
{
    mAnimationHelper.moveCurrentAnimationDown();
}

void ImageProject::removeAnimation(int index)
{
    mAnimationHelper.removeAnimation(index);
}

void ImageProject::exportGif(const QUrl &url)
{
    QString errorMessage;
    if (!mAnimationHelper.exportGif(url, errorMessage))
        error(errorMessage);
}
