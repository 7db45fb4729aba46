#ifndef IMAGEPROJECT_H
#define IMAGEPROJECT_H

#include "animation/animationsystem.h"
#include "animation/projectanimationhelper.h"
#include "projects/project.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QUrl>

// A project of one plain image file (PNG, BMP or any other format that the image plugins read and
// write). The file is the whole document, so guides, notes, swatch and view state only live as
// long as the project object. The canvas paints into the image in place; size changes are undoable
// commands, and resizing and rearranging into a grid run as live previews that become one undo step
// when committed. The animations let a sprite sheet drawn in the image be played back.
class ImageProject : public Project
{
    Q_OBJECT
    Q_PROPERTY(bool usingAnimation READ isUsingAnimation WRITE setUsingAnimation NOTIFY
                    usingAnimationChanged)
    Q_PROPERTY(AnimationSystem *animationSystem READ animationSystem CONSTANT)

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

    bool isUsingAnimation() const;
    void setUsingAnimation(bool isUsingAnimation);
    AnimationSystem *animationSystem();

public slots:
    void createNew(int imageWidth, int imageHeight, bool transparentBackground);

    void beginLivePreview() override;
    void endLivePreview(Project::LivePreviewModificationAction modificationAction) override;
    void resize(int width, int height, bool smooth);
    void crop(const QRect &rect);
    void rearrangeContentsIntoGrid(int cellWidth, int cellHeight, int columns, int rows);

    void addAnimation();
    void duplicateAnimation(int index);
    void modifyAnimation(int index);
    void renameAnimation(int index);
    void moveCurrentAnimationUp();
    void moveCurrentAnimationDown();
    void removeAnimation(int index);
    void exportGif(const QUrl &url);

signals:
    void usingAnimationChanged();

protected:
    void doLoad(const QUrl &url) override;
    void doClose() override;
    bool doSaveAs(const QUrl &url) override;

private:
    // Pushes one undo step that makes the area of the image the whole canvas; refuses an area
    // that gives no image.
    void changeCanvasSize(const QString &macroText, const QRect &area);

    QUrl mImageUrl;
    QImage mImage;
    QImage mImageBeforeLivePreview;
    bool mUsingAnimation = false;
    bool mHasUsedAnimation = false;
    AnimationSystem mAnimationSystem;
    ProjectAnimationHelper mAnimationHelper;
};

#endif // IMAGEPROJECT_H
