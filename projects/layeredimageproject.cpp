/*
 * Keeps an image project as a stack of layers, index 0 on top, and turns edits of it into undoable
 * commands. The editing methods check their input and wrap a command in a macro, while the methods
 * that change the stack or the images directly emit signals and create no undo step. Resizing,
 * moving, grid rearranging and pasting go through a live preview, which starts from the images
 * held from before it and builds its command when committed. Flattening and export draw from the
 * highest index down, so layer 0 ends up over the rest.
 */
#include "projects/layeredimageproject.h"

#include "commands/addlayercommand.h"
#include "commands/changelayeredimagecanvassizecommand.h"
#include "commands/changelayeredimagesizecommand.h"
#include "commands/changelayernamecommand.h"
#include "commands/changelayeropacitycommand.h"
#include "commands/changelayerordercommand.h"
#include "commands/changelayervisiblecommand.h"
#include "commands/deletelayercommand.h"
#include "commands/duplicatelayercommand.h"
#include "commands/mergelayerscommand.h"
#include "commands/movelayeredimagecontentscommand.h"
#include "commands/pasteacrosslayerscommand.h"
#include "commands/rearrangelayeredimagecontentsintogridcommand.h"
#include "imaging/imageutils.h"
#include "projects/io/layeredimagedocumentreader.h"
#include "projects/io/layeredimagedocumentwriter.h"
#include "projects/projectutils.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>
#include <QQmlEngine>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

Q_LOGGING_CATEGORY(lcLayeredLivePreview, "app.layeredimageproject.livepreview")
Q_LOGGING_CATEGORY(lcLayeredMoveContents, "app.layeredimageproject.movecontents")
Q_LOGGING_CATEGORY(lcLayeredPasteAcrossLayers, "app.layeredimageproject.pasteacrosslayers")
Q_LOGGING_CATEGORY(
        lcLayeredRearrangeContentsIntoGrid, "app.layeredimageproject.rearrangecontentsintogrid")

namespace {

// Compared with startsWith, so it counts only at the very start of a name and in this exact case.
// It also fits the bracket pattern below, so it has to be tested before a group key is asked for;
// otherwise the layer would land in a group called "no-export".
const QString noExportMarker = QStringLiteral("[no-export]");

// The export group prefix of a layer name: from a bracket at the start to the last closing bracket.
const QRegularExpression &exportGroupPrefixPattern()
{
    // Static, so the pattern is built once, on the first call. The match is greedy: "[a] b [c] d"
    // gives "[a] b [c]", not "[a]".
    static const QRegularExpression pattern(QStringLiteral("^\\[.*\\]"));
    return pattern;
}

// Opacity is never blended; only a layer at (or within 1e-12 of) zero opacity is left out.
bool hasZeroOpacity(const ImageLayer *layer)
{
    return qAbs(layer->opacity()) <= 1e-12;
}

// The rule for the picture on screen and for flattenedArea(). Unlike the export rule below it
// ignores group names: a hidden layer called "[icons] a" is left out here but still drawn into its
// export group.
bool isDrawnWhenFlattened(const ImageLayer *layer)
{
    return layer->isVisible() && !hasZeroOpacity(layer);
}

// Whether a layer takes part in its export group's image. Visibility only governs the main group
// (empty key): a hidden layer of a named group is still exported.
bool isDrawnInExportGroup(const ImageLayer *layer, const QString &key)
{
    if (key.isEmpty() && !layer->isVisible()) {
        qCDebug(lcProject)
                << "  - layer" << layer->name()
                << "is a regular layer that's not visible; removing from remaining layers";
        return false;
    }
    if (hasZeroOpacity(layer)) {
        qCDebug(lcProject) << "  - layer" << layer->name()
                           << "has 0 opacity; removing from remaining layers";
        return false;
    }
    return true;
}

// The file name, without suffix, of the export group that a layer name asks for; empty for the
// main group. A group name that would not name a file inside the export folder (empty, or with a
// path separator or "..") puts the layer into the main group instead, so that a document can't
// make an export write elsewhere.
QString exportGroupKey(const QString &layerName, const QString &baseName)
{
    const QRegularExpressionMatch match = exportGroupPrefixPattern().match(layerName);
    if (!match.hasMatch())
        return QString();

    const QString prefix = match.captured();
    // Cuts off the two brackets. The pattern guarantees both, so the length can't go below zero;
    // "[]" gives an empty key, which ends up in the main group. With the base name "hero",
    // "[%p-icons] Sword" becomes "%p-icons" here and "hero-icons" after the next step.
    QString key = prefix.mid(1, prefix.size() - 2);
    key.replace(QStringLiteral("%p"), baseName);
    // Tested after %p has been replaced, so that a base name bringing in a separator or ".." is
    // caught as well. Two dots anywhere are enough for a refusal, as in "a..b".
    if (key.isEmpty() || key.contains(QLatin1Char('/')) || key.contains(QLatin1Char('\\'))
            || key.contains(QStringLiteral(".."))) {
        qWarning().nospace()
                << "Layer " << layerName << " names the export group " << key
                << ", which isn't a file name of its own; exporting it with the main image";
        return QString();
    }
    return key;
}

// Whether layers of that size can be made and, once saved, read back: the image reader refuses
// images above its allocation limit.
bool isLoadableSize(qint64 width, qint64 height)
{
    if (width < 1 || height < 1)
        return false;
    // Qt gives the limit in megabytes, with 0 for no limit, and a pixel is counted as 4 bytes.
    // With a limit of 256 that allows 67108864 pixels: 8192 x 8192 just passes and 8193 x 8192
    // doesn't. The 64-bit types keep the product of two int sizes from overflowing.
    const qint64 limitInBytes = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    return limitInBytes == 0 || width * height <= limitInBytes / 4;
}

// Draws the images over each other, the first at the bottom.
QImage drawnOver(const QImage &bottom, const QImage &top)
{
    // QImage shares its pixels until one copy is written to, so painting here detaches the copy
    // and leaves the caller's bottom image as it was.
    QImage image = bottom;
    QPainter painter(&image);
    painter.drawImage(0, 0, top);
    return image;
}

// A preview's undo step: a Command from the layer images before the preview to those shown.
template<typename Command>
LivePreview::Commit commitWith(LayeredImageProject *project, const QString &macroText)
{
    // Captures the bare project pointer. That holds because the live preview keeping this function
    // is a member of the project and can't outlive it. Any Command used here needs a constructor
    // taking the project, the images before and the images after.
    return {macroText,
            [project](const QList<QImage> &before, const QList<QImage> &after) -> UndoCommand * {
                return new Command(project, before, after);
            }};
}

} // namespace

// Pairs each kind of preview started in this class with the name of its undo macro and the command
// that commits it. A new kind needs an entry here besides its own call of preview().
LayeredImageProject::LayeredImageProject()
    : mLivePreview(this, this,
            {{LivePreviewModification::Resize,
                    commitWith<ChangeLayeredImageSizeCommand>(
                            this, QStringLiteral("ChangeLayeredImageSize"))},
                    {LivePreviewModification::MoveContents,
                            commitWith<MoveLayeredImageContentsCommand>(
                                    this, QStringLiteral("MoveLayeredImageContents"))},
                            {LivePreviewModification::RearrangeContentsIntoGrid,
                                    commitWith<RearrangeLayeredImageContentsIntoGridCommand>(this,
                                            QStringLiteral("RearrangeLayeredImageContentsIntoGrid"))},
                                    {LivePreviewModification::PasteAcrossLayers,
                                            commitWith<PasteAcrossLayersCommand>(
                                                    this, QStringLiteral("PasteAcrossLayers"))}},
            lcLayeredLivePreview)
{
    setObjectName(QStringLiteral("LayeredImageProject"));
    setLivePreview(&mLivePreview);
    // The document stores whether animation is on, though switching it is no undoable step.
    connect(this, &Project::usingAnimationChanged, this, &LayeredImageProject::markUnsaved);
    qCDebug(lcProjectLifecycle) << "constructing" << this;
}

// Layers still in the stack have the project as parent, so QObject deletes them. Layers taken out
// by takeLayer() have no parent and are left to whoever holds them.
LayeredImageProject::~LayeredImageProject()
{
    qCDebug(lcProjectLifecycle) << "destructing" << this;
}

Project::Type LayeredImageProject::type() const
{
    return LayeredImageType;
}

QSize LayeredImageProject::size() const
{
    // Layer 0 speaks for the whole stack, so operations that change the size have to give all
    // layers the same new size. Without layers the size is invalid, and width and height both read
    // -1.
    return mLayers.isEmpty() ? QSize(-1, -1) : mLayers.first()->size();
}

void LayeredImageProject::setSize(const QSize &newSize)
{
    if (newSize == size())
        return;

    // Anchored at the top-left corner and without scaling: going from 100 x 100 to 120 x 80 adds
    // 20 columns on the right and cuts 20 rows at the bottom.
    changeCanvasSize(QStringLiteral("ChangeLayeredImageCanvasSize"), QRect(QPoint(0, 0), newSize));
}

int LayeredImageProject::widthInPixels() const
{
    return size().width();
}

int LayeredImageProject::heightInPixels() const
{
    return size().height();
}

QRect LayeredImageProject::bounds() const
{
    return QRect(QPoint(0, 0), size());
}

int LayeredImageProject::currentLayerIndex() const
{
    return mCurrentLayerIndex;
}

QImage LayeredImageProject::exportedImage() const
{
    return flattenedImage();
}

// Layer stack

bool LayeredImageProject::isValidIndex(int index) const
{
    return index >= 0 && index < mLayers.size();
}

// True means stop, and the user has then been told why. The methods that make a layer on request
// ask this before building it; addLayer() itself doesn't ask.
bool LayeredImageProject::refuseLayerOverLimit()
{
    if (layerCount() < maximumLayerCount)
        return false;

    error(QStringLiteral("Cannot add another layer: a project may have at most %1 layers")
                    .arg(maximumLayerCount));
    return true;
}

void LayeredImageProject::setCurrentLayerIndex(int index, bool force)
{
    // With 3 layers an index of 5 becomes 2. The inner qMax keeps the upper bound at 0 for an
    // empty stack, where the index is 0 although currentLayer() is null.
    const int clamped = qBound(0, index, qMax(0, layerCount() - 1));
    // The index alone can't tell whether the current layer changed: after a removal the same
    // number may stand for another layer. Callers that know this pass force to have it announced.
    if (!force && clamped == mCurrentLayerIndex)
        return;

    changeCurrentLayerIndex(clamped);
}

void LayeredImageProject::changeCurrentLayerIndex(int index)
{
    // At this signal the index is still the old one, but the stack may have changed already. After
    // the last of 3 layers was taken while current, the index is 2 with 2 layers left, so
    // currentLayer() is null for a listener here.
    emit preCurrentLayerChanged();
    mCurrentLayerIndex = index;
    emit currentLayerIndexChanged();
    emit postCurrentLayerChanged();
}

ImageLayer *LayeredImageProject::currentLayer() const
{
    return layerAt(mCurrentLayerIndex);
}

ImageLayer *LayeredImageProject::layerAt(int index) const
{
    // Null instead of a failed access for an index outside the stack; the setters for name,
    // visibility and opacity rely on it to ignore such an index.
    return isValidIndex(index) ? mLayers.at(index) : nullptr;
}

int LayeredImageProject::layerCount() const
{
    return int(mLayers.size());
}

// The returned images share their pixels with the layers until either side is written to. Taking
// such a snapshot for a command is therefore cheap, and later painting on a layer doesn't reach
// into it.
QList<QImage> LayeredImageProject::layerImages() const
{
    QList<QImage> images;
    images.reserve(mLayers.size());
    for (const ImageLayer *layer : mLayers)
        images.append(*layer->image());
    return images;
}

void LayeredImageProject::addNewLayer(int width, int height, bool transparent, bool undoable)
{
    // Made without a parent on purpose: addLayer() takes a layer whose parent is the project for
    // one already in the stack and refuses it.
    auto *layer = new ImageLayer(nullptr,
            ImageUtils::filledImage(width, height, transparent ? Qt::transparent : Qt::white));
    // The counter doesn't go down when a layer is deleted, so adding, deleting and adding again
    // gives "Layer 1" and then "Layer 2". It starts over when the project closes.
    layer->setName(QStringLiteral("Layer %1").arg(++mLayersCreated));

    // createNew() passes false, so that the first layer is part of the new project and not a step
    // that could be undone.
    if (undoable)
        ProjectUtils::addChangeInMacro(this,
                QStringLiteral("AddLayerCommand"),
                        new AddLayerCommand(this, layer, mCurrentLayerIndex));
    else
        addLayer(layer, mCurrentLayerIndex);
}

void LayeredImageProject::addNewLayer()
{
    if (refuseLayerOverLimit())
        return;

    addNewLayer(widthInPixels(), heightInPixels(), true, true);
}

void LayeredImageProject::deleteCurrentLayer()
{
    // One layer has to remain, because the project's size is read from it.
    if (mLayers.size() < 2 || !isValidIndex(mCurrentLayerIndex))
        return;

    ProjectUtils::addChangeInMacro(this,
            QStringLiteral("DeleteLayerCommand"), new DeleteLayerCommand(this, mCurrentLayerIndex));
}

void LayeredImageProject::moveCurrentLayerUp()
{
    // Up means towards index 0, so the top layer has nowhere to go.
    if (!isValidIndex(mCurrentLayerIndex) || mCurrentLayerIndex == 0)
        return;

    ProjectUtils::addChangeInMacro(this,
            QStringLiteral("ChangeLayerOrderCommand"),
                    new ChangeLayerOrderCommand(this, mCurrentLayerIndex, mCurrentLayerIndex - 1));
}

void LayeredImageProject::moveCurrentLayerDown()
{
    // Testing the index below covers both cases with nothing underneath: the bottom layer (index 2
    // of 3 layers asks for 3) and an empty stack.
    if (!isValidIndex(mCurrentLayerIndex + 1))
        return;

    ProjectUtils::addChangeInMacro(this,
            QStringLiteral("ChangeLayerOrderCommand"),
                    new ChangeLayerOrderCommand(this, mCurrentLayerIndex, mCurrentLayerIndex + 1));
}

void LayeredImageProject::mergeCurrentLayerUp()
{
    if (!isValidIndex(mCurrentLayerIndex) || mCurrentLayerIndex == 0)
        return;

    // The layer above is the target: it stays in the stack and receives the pixels of both, while
    // the current layer is the source and leaves. Merging down works the same way with the layer
    // below as target.
    const int target = mCurrentLayerIndex - 1;
    ProjectUtils::addChangeInMacro(this,
            QStringLiteral("MergeLayersCommand"),
                    new MergeLayersCommand(
                            this, mCurrentLayerIndex, currentLayer(), target, layerAt(target)));
}

void LayeredImageProject::mergeCurrentLayerDown()
{
    if (!isValidIndex(mCurrentLayerIndex + 1))
        return;

    const int target = mCurrentLayerIndex + 1;
    ProjectUtils::addChangeInMacro(this,
            QStringLiteral("MergeLayersCommand"),
                    new MergeLayersCommand(
                            this, mCurrentLayerIndex, currentLayer(), target, layerAt(target)));
}

void LayeredImageProject::duplicateCurrentLayer()
{
    // The index is tested first, so that an invalid one returns quietly without the message about
    // the layer limit.
    if (!isValidIndex(mCurrentLayerIndex) || refuseLayerOverLimit())
        return;

    ProjectUtils::addChangeInMacro(this,
            QStringLiteral("DuplicateLayerCommand"),
                    new DuplicateLayerCommand(this, mCurrentLayerIndex, currentLayer()->clone()));
}

void LayeredImageProject::setLayerName(int layerIndex, const QString &name)
{
    const ImageLayer *layer = layerAt(layerIndex);
    // An unchanged value makes no command, so the undo history gets no empty steps. The other two
    // property setters below do the same.
    if (!layer || layer->name() == name)
        return;

    ProjectUtils::addChangeInMacro(this,
            QStringLiteral("ChangeLayerNameCommand"),
                    new ChangeLayerNameCommand(this, layerIndex, layer->name(), name));
}

void LayeredImageProject::setLayerVisible(int layerIndex, bool visible)
{
    const ImageLayer *layer = layerAt(layerIndex);
    if (!layer || layer->isVisible() == visible)
        return;

    ProjectUtils::addChangeInMacro(this,
            QStringLiteral("ChangeLayerVisibleCommand"),
                    new ChangeLayerVisibleCommand(this, layerIndex, layer->isVisible(), visible));
}

void LayeredImageProject::setLayerOpacity(int layerIndex, double opacity)
{
    const ImageLayer *layer = layerAt(layerIndex);
    // An exact comparison, unlike the tolerance used for drawing: going from 0.5 to 0.5001 is a
    // change and gets its own undo step.
    if (!layer || layer->opacity() == opacity)
        return;

    ProjectUtils::addChangeInMacro(this,
            QStringLiteral("ChangeLayerOpacityCommand"),
                    new ChangeLayerOpacityCommand(this, layerIndex, layer->opacity(), opacity));
}

// Puts the layer above the one now at that index and makes the project its owner. With layer 2
// current, inserting at index 1 makes the current index 3. Into an empty stack the attempt to step
// from 0 to 1 is clamped back to 0, so no change of the current layer is announced.
void LayeredImageProject::addLayer(ImageLayer *layer, int index)
{
    qCDebug(lcProject).nospace() << "adding layer " << layer << " at index " << index
                                 << ", mCurrentLayerIndex is " << mCurrentLayerIndex;
    // The layers of the stack, and only they, have the project as parent: asking the parent
    // rather than searching the list keeps loading n layers at O(n).
    if (layer->parent() == this) {
        qWarning() << "Can't add layer" << layer << "to project as we already have it";
        return;
    }

    // Besides handing over ownership, this marks the layer as a member of the stack for the check
    // above.
    layer->setParent(this);
    // Commands keep layers that are out of the stack; QML must never collect one it was shown.
    QQmlEngine::setObjectOwnership(layer, QQmlEngine::CppOwnership);
    // A listener that mirrors the stack sees the old list at this signal and the new one at
    // postLayerAdded, so the insertion has to stay between the two.
    emit preLayerAdded(index);
    mLayers.insert(index, layer);
    emit postLayerAdded(index);
    emit layerCountChanged();

    // The layer that was current stays current.
    if (mCurrentLayerIndex >= index)
        setCurrentLayerIndex(mCurrentLayerIndex + 1);
}

// Removes a layer without deleting it and hands it to the caller, who owns it from then on. The
// index must be valid; it isn't checked here.
ImageLayer *LayeredImageProject::takeLayer(int index)
{
    // Has to be worked out before the index is changed below. With 3 layers and layer 1 current,
    // taking layer 2 asks for index 2, which is clamped to 1: still the same layer, so nothing is
    // announced. Taking layer 1 itself leaves index 1 on a different layer, which needs the forced
    // announcement.
    const bool removingCurrentLayer = index == mCurrentLayerIndex;
    emit preLayerRemoved(index);
    ImageLayer *layer = mLayers.takeAt(index);
    emit postLayerRemoved(index);
    emit layerCountChanged();

    // The layer that moved into the gap (or the new bottom layer) becomes current. When that
    // leaves the index as it was, the current layer is still another one, and is announced.
    setCurrentLayerIndex(index, removingCurrentLayer);
    // Clearing the parent also lets addLayer() accept the layer again, for instance when its
    // removal is undone.
    layer->setParent(nullptr);
    return layer;
}

void LayeredImageProject::moveLayer(int fromIndex, int toIndex)
{
    if (!isValidIndex(fromIndex) || !isValidIndex(toIndex))
        return;

    // Remembers the layer rather than its number, since the move may shift it. In A, B, C with B
    // current, moving 0 to 2 gives B, C, A, and the current index goes from 1 to 0.
    const ImageLayer *current = currentLayer();
    emit preLayerMoved(fromIndex, toIndex);
    if (fromIndex != toIndex)
        mLayers.move(fromIndex, toIndex);
    emit postLayerMoved(fromIndex, toIndex);

    // The current layer stays current wherever it went.
    setCurrentLayerIndex(current ? int(mLayers.indexOf(current)) : 0);
}

void LayeredImageProject::mergeLayers(int sourceIndex, int targetIndex)
{
    if (!isValidIndex(sourceIndex) || !isValidIndex(targetIndex))
        return;

    // Composing needs the smaller index first and draws all layers in between too, so source and
    // target should be neighbours. Merging 2 into 1 puts the result into layer 1 and takes out
    // layer 2. Merging 1 into 2 puts it into layer 2, which slides up to 1 once the source is
    // gone. Either way the result ends up at the smaller index.
    const int low = qMin(sourceIndex, targetIndex);
    const int high = qMax(sourceIndex, targetIndex);
    // The merged layer keeps the pixels of both, drawn as if both were shown: hiding a layer (or
    // giving it zero opacity) only hides it, and merging must not throw its pixels away.
    setLayerImage(targetIndex,
            composedArea(bounds(), low, high, {}, [](const ImageLayer *) { return true; }));
    // The command that merged holds the source layer from now on.
    takeLayer(sourceIndex);
    // The merged layer is current, and is announced as such even when the index stays.
    setCurrentLayerIndex(low, true);
}

// Replaces the pixels inside the layer's own image object and announces it at once. The index must
// be valid.
void LayeredImageProject::setLayerImage(int index, const QImage &image)
{
    *mLayers.at(index)->image() = image;
    emit postLayerImageChanged();
}

// Pairs images and layers by index, so the stack must have the order it had when the images were
// taken, and the list must not be longer than the stack. Emits nothing; each caller sends the
// signal that fits its change.
void LayeredImageProject::replaceLayerImages(const QList<QImage> &images)
{
    for (qsizetype i = 0; i < images.size(); ++i)
        *mLayers.at(i)->image() = images.at(i);
}

// Takes finished images and computes nothing, so the same call works in both directions: given the
// new images it applies the change, given the old ones it takes it back.
void LayeredImageProject::doSetCanvasSize(const QList<QImage> &images)
{
    replaceLayerImages(images);
    emit sizeChanged();
}

void LayeredImageProject::doSetImageSize(const QList<QImage> &images)
{
    replaceLayerImages(images);
    emit sizeChanged();
}

void LayeredImageProject::doMoveContents(const QList<QImage> &images)
{
    replaceLayerImages(images);
    emit contentsMoved();
}

void LayeredImageProject::doRearrangeContentsIntoGrid(const QList<QImage> &images)
{
    replaceLayerImages(images);
    emit contentsModified();
}

void LayeredImageProject::doPasteAcrossLayers(const QList<QImage> &images)
{
    replaceLayerImages(images);
    emit contentsModified();
}

// Empties the list before deleting, so that code reached from a layer's destructor finds no
// dangling pointers in it. The current index is left alone here; doClose() resets it afterwards.
void LayeredImageProject::clearLayers()
{
    emit preLayersCleared();
    qDeleteAll(std::exchange(mLayers, {}));
    emit layerCountChanged();
    emit postLayersCleared();
}

// Flattening and export

QImage LayeredImageProject::flattenedImage(
        int fromIndex, int toIndex, const LayerSubstitute &substitute) const
{
    return flattenedArea(QRect(QPoint(0, 0), size()), fromIndex, toIndex, substitute);
}

QImage LayeredImageProject::flattenedArea(
        const QRect &area, int fromIndex, int toIndex, const LayerSubstitute &substitute) const
{
    return composedArea(area, fromIndex, toIndex, substitute, isDrawnWhenFlattened);
}

// The area is in canvas coordinates and its top-left corner becomes (0, 0) of the result: an area
// at (10, 10) of 16 x 16 gives a 16 x 16 image. Both indexes are included and must lie in the
// stack. The predicate decides which layers count, which lets merging include hidden layers that
// flattening leaves out.
QImage LayeredImageProject::composedArea(const QRect &area, int fromIndex, int toIndex,
        const LayerSubstitute &substitute, bool (*isDrawn)(const ImageLayer *)) const
{
    QImage image = ImageUtils::filledImage(area.size(), Qt::transparent);
    // A null image can't be painted on, so it is returned as it is.
    if (image.isNull())
        return image;

    QPainter painter(&image);
    // From the bottom up: a range of 0 to 2 is drawn as 2, 1, 0. For an empty stack the range is 0
    // to -1 and the loop doesn't run.
    for (int i = toIndex; i >= fromIndex; --i) {
        const ImageLayer *layer = mLayers.at(i);
        if (!isDrawn(layer))
            continue;

        // Lets a caller show another image in place of a layer's own without touching the layer; a
        // null image means no replacement. The area is cut out of the replacement too, so it has
        // to use the same coordinates as the layer. Layers that aren't drawn are not asked for.
        const QImage substituted = substitute ? substitute(i) : QImage();
        painter.drawImage(QPoint(0, 0), substituted.isNull() ? *layer->image() : substituted, area);
    }
    return image;
}

QImage LayeredImageProject::flattenedImage(const LayerSubstitute &substitute) const
{
    return flattenedImage(0, layerCount() - 1, substitute);
}

QList<LayeredImageProject::ExportGroup> LayeredImageProject::exportGroups(
        const QString &baseName) const
{
    qCDebug(lcProject) << "flattening" << mLayers.size() << "layers";

    struct Entry
    {
        const ImageLayer *layer;
        QString key;
    };
    // Layers marked no-export belong to no group and are never drawn.
    QList<Entry> remaining;
    for (const ImageLayer *layer : mLayers) {
        if (!layer->name().startsWith(noExportMarker))
            remaining.append({layer, exportGroupKey(layer->name(), baseName)});
    }

    // One pass per group, each started by the lowest layer that is left, drawing that group's
    // layers bottom to top.
    QList<ExportGroup> groups;
    // For "A", "[icons] B", "C", "[icons] D" from top to bottom, the first pass takes D and draws
    // B over it, and the second takes C and draws A over it. The result lists "icons" first and
    // the main group second.
    while (!remaining.isEmpty()) {
        const Entry bottom = remaining.takeLast();
        qCDebug(lcProject) << "- taking last layer" << bottom.layer;
        qCDebug(lcProject) << "- searching for layers with fileName" << bottom.key;

        QImage image = ImageUtils::filledImage(size(), Qt::transparent);
        QPainter painter(&image);
        // The lowest layer starts its group even when it isn't drawn itself. If nothing else
        // joins, the group is still returned, as a fully transparent image.
        if (isDrawnInExportGroup(bottom.layer, bottom.key)) {
            qCDebug(lcProject) << "  - drawing bottom layer" << bottom.layer->name();
            painter.drawImage(0, 0, *bottom.layer->image());
        }

        // Running backwards gives the order bottom to top, and removing an entry then shifts only
        // those already dealt with.
        for (qsizetype i = remaining.size() - 1; i >= 0; --i) {
            const Entry &entry = remaining.at(i);
            // A layer that isn't to be drawn is dropped here whatever its group, so it can't start
            // a group of its own in a later pass.
            if (!isDrawnInExportGroup(entry.layer, entry.key)) {
                remaining.removeAt(i);
            } else if (entry.key == bottom.key) {
                qCDebug(lcProject) << "  - drawing layer" << entry.layer->name();
                painter.drawImage(0, 0, *entry.layer->image());
                remaining.removeAt(i);
            } else {
                qCDebug(lcProject)
                        << "  - layer" << entry.layer->name() << "has the file name" << entry.key
                        << "which is not equal to" << bottom.key << "; skipping";
            }
        }
        // The painter must let go of the image before it is copied into the list, as QImage makes
        // a full copy of an image that is still being painted on.
        painter.end();
        qCDebug(lcProject) << "- completed drawing of layers with file name" << bottom.key;
        groups.append({bottom.key, image});
    }
    return groups;
}

// No image overwrites another here: a pass uses up all layers with its key, so a key occurs once.
// The main image is found under the empty key.
QHash<QString, QImage> LayeredImageProject::flattenedImages() const
{
    QHash<QString, QImage> images;
    for (const ExportGroup &group : exportGroups(fileBaseName()))
        images.insert(group.key, group.image);
    return images;
}

QString LayeredImageProject::autoExportFilePath(const QUrl &projectUrl)
{
    // Only the file name's own suffix is replaced; a dot in a folder name is not a suffix.
    const QFileInfo info(projectUrl.toLocalFile());
    // completeBaseName() cuts at the last dot only: "/a.b/hero.v2.proj" becomes
    // "/a.b/hero.v2.png".
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".png");
}

QString LayeredImageProject::expandLayerNameVariables(const QString &layerFileName) const
{
    QString expanded = layerFileName;
    return expanded.replace(QStringLiteral("%p"), fileBaseName());
}

bool LayeredImageProject::exportImage(const QUrl &url)
{
    if (!hasLoaded() || url.isEmpty())
        return false;

    const QString filePath = url.toLocalFile();
    if (!canSaveTo(filePath))
        return false;
    // The name put in for %p doesn't come from the export path. With the base name "hero",
    // exporting to "out.png" writes the group "[%p-icons]" to "hero-icons.png" in the same folder.
    return writeExportedImages(filePath, fileBaseName());
}

bool LayeredImageProject::writeExportedImages(const QString &filePath, const QString &baseName)
{
    struct Output
    {
        QString path;
        QImage image;
    };
    // The main group goes to the file itself, every other group beside it. Groups that come to
    // the same file (the main image and a group named after it) share it, drawn in stack order.
    const QString directory = QFileInfo(filePath).path();
    // All images are gathered before the first is written, so that two groups with one path don't
    // overwrite each other. Exporting to "hero.png" with the base name "hero", a group "[%p]" also
    // comes to "hero.png".
    QList<Output> outputs;
    for (const ExportGroup &group : exportGroups(baseName)) {
        const bool main = group.key.isEmpty();
        const QString path = main
                ? filePath
                : directory + QLatin1Char('/') + group.key + QStringLiteral(".png");
        // The paths are cleaned for the comparison, so that different spellings such as
        // "out/./hero.png" and "out/hero.png" count as one file.
        const auto sameFile = std::find_if(
                outputs.begin(), outputs.end(), [&](const Output &output) {
                    return QDir::cleanPath(output.path) == QDir::cleanPath(path);
                });
        if (sameFile == outputs.end()) {
            outputs.append({path, group.image});
            continue;
        }
        qWarning() << "Two export groups write" << path << "; drawing them into one image";
        // Groups arrive ordered by their lowest layer, so the one stored earlier goes underneath,
        // as a whole.
        sameFile->image = drawnOver(sameFile->image, group.image);
    }

    // Stops at the first file that can't be written; files written before it stay on disk.
    for (const Output &output : std::as_const(outputs)) {
        if (!ProjectUtils::writeImage(output.image, output.path)) {
            error(QStringLiteral("Failed to save project's image to:\n\n%1").arg(output.path));
            return false;
        }
    }
    return true;
}

bool LayeredImageProject::isAutoExportEnabled() const
{
    return mAutoExportEnabled;
}

void LayeredImageProject::setAutoExportEnabled(bool autoExportEnabled)
{
    if (autoExportEnabled == mAutoExportEnabled)
        return;

    mAutoExportEnabled = autoExportEnabled;
    markUnsaved();
    emit autoExportEnabledChanged();
}

void LayeredImageProject::setLayerClipboard(LayerClipboard *clipboard)
{
    // Kept as a plain pointer that nothing here deletes. It may be null, which copying and pasting
    // across layers check for.
    mLayerClipboard = clipboard;
}

// Size and contents

void LayeredImageProject::changeCanvasSize(const QString &macroText, const QRect &area)
{
    // Shared by setSize() and crop(). The area is given in coordinates of the present canvas and
    // may reach beyond it.
    if (area.width() < 1 || area.height() < 1) {
        qWarning() << "Cannot change the canvas to the area" << area;
        return;
    }
    if (!isLoadableSize(area.width(), area.height())) {
        error(QStringLiteral("Cannot change the canvas size to %1 x %2 pixels, as images can't be that large")
                        .arg(QString::number(area.width()), QString::number(area.height())));
        return;
    }

    QList<QImage> newImages;
    // The area's corner becomes the new origin: with an area starting at (10, 5), the old pixel
    // (10, 5) moves to (0, 0). Where the area reaches outside the image, QImage::copy() fills with
    // zero pixels, which are transparent in formats with alpha.
    for (const ImageLayer *layer : std::as_const(mLayers))
        newImages.append(layer->image()->copy(area));
    ProjectUtils::addChangeInMacro(this, macroText,
            new ChangeLayeredImageCanvasSizeCommand(this, layerImages(), newImages));
}

void LayeredImageProject::crop(const QRect &rect)
{
    if (rect == bounds())
        return;

    changeCanvasSize(QStringLiteral("CropLayeredImageCanvas"), rect);
}

QList<QImage> LayeredImageProject::livePreviewImages() const
{
    return layerImages();
}

// Sends no signal, so showing the new images is left to the caller.
void LayeredImageProject::setLivePreviewImages(const QList<QImage> &images)
{
    replaceLayerImages(images);
}

void LayeredImageProject::resize(int width, int height, bool smooth)
{
    if (warnIfLivePreviewNotActive(QStringLiteral("resize")))
        return;
    // Until something was previewed, the current size is nothing to do; afterwards every call is
    // previewed again, so that a change of smooth alone shows.
    if (mLivePreview.modification() == LivePreviewModification::None
            && QSize(width, height) == size())
        return;
    if (!isLoadableSize(width, height)) {
        qWarning() << "Cannot resize the layers to" << width << "x" << height;
        return;
    }

    QList<QImage> images;
    // Scales the images from before the preview, not those on screen. Going from 100 to 10 and
    // back to 100 pixels in one preview therefore loses no detail.
    for (const QImage &image : std::as_const(mLivePreview.imagesBefore()))
        images.append(ImageUtils::resizeContents(image, QSize(width, height), smooth));
    mLivePreview.preview(LivePreviewModification::Resize, images);
}

void LayeredImageProject::moveContents(int xDistance, int yDistance, bool onlyVisibleContents)
{
    qCDebug(lcLayeredMoveContents)
            << "moveContents called with xDistance" << xDistance << "yDistance" << yDistance
            << "onlyVisibleContents" << onlyVisibleContents;
    if (warnIfLivePreviewNotActive(QStringLiteral("move contents")))
        return;
    // A move back to zero is previewed like any other, so that it shows and commits no move.
    if (mLivePreview.modification() == LivePreviewModification::None && xDistance == 0
            && yDistance == 0)
        return;

    QList<QImage> images;
    // Distances count from the images before the preview and don't add up: a call with 3 followed
    // by one with 5 shows a move of 5. The loop stops at the shorter list, as it reads from both.
    for (qsizetype i = 0; i < mLivePreview.imagesBefore().size() && i < mLayers.size(); ++i) {
        const QImage &before = mLivePreview.imagesBefore().at(i);
        const bool moves = mLayers.at(i)->isVisible() || !onlyVisibleContents;
        // A hidden layer that stays put still contributes its old image; leaving it out would
        // shift the images of the layers below it to the wrong index.
        images.append(moves ? ImageUtils::moveContents(before, xDistance, yDistance) : before);
    }
    mLivePreview.preview(LivePreviewModification::MoveContents, images);
}

void LayeredImageProject::rearrangeContentsIntoGrid(
        int cellWidth, int cellHeight, int columns, int rows)
{
    qCDebug(lcLayeredRearrangeContentsIntoGrid)
            << "rearrangeContentsIntoGrid called with cellWidth" << cellWidth << "cellHeight"
            << cellHeight << "columns" << columns << "rows" << rows;
    if (warnIfLivePreviewNotActive(QStringLiteral("rearrange contents into grid")))
        return;

    // The size is judged only when all four numbers are positive, since two negative ones would
    // give a positive product. The cast comes before multiplying, because 50000 cells of 50000
    // pixels is 2500000000, more than an int holds.
    if (cellWidth > 0 && cellHeight > 0 && columns > 0 && rows > 0
            && !isLoadableSize(qint64(cellWidth) * columns, qint64(cellHeight) * rows)) {
        qWarning() << "Cannot rearrange the layers into a grid of" << columns << "x" << rows
                   << "cells of" << cellWidth << "x" << cellHeight;
        return;
    }
    // Refused (with the grid operation's own warning) for sizes that aren't positive.
    const QList<QImage> images = ImageUtils::rearrangeContentsIntoGrid(
            mLivePreview.imagesBefore(), cellWidth, cellHeight, columns, rows);
    if (images.isEmpty())
        return;

    mLivePreview.preview(LivePreviewModification::RearrangeContentsIntoGrid, images);
}

void LayeredImageProject::pasteAcrossLayers(int pasteX, int pasteY, bool onlyPasteIntoVisibleLayers)
{
    qCDebug(lcLayeredPasteAcrossLayers)
            << "pasteAcrossLayers called with pasteX" << pasteX << "pasteY" << pasteY
            << "onlyPasteIntoVisibleLayers" << onlyPasteIntoVisibleLayers;
    if (warnIfLivePreviewNotActive(QStringLiteral("paste across layers")))
        return;
    if (!mLayerClipboard) {
        qWarning() << "Cannot paste across layers without a clipboard";
        return;
    }

    // (0, 0) is a position like any other: the top-left corner.
    QList<bool> pasteIntoLayer;
    // One flag per layer, in the order of the stack, so that flag, layer and image before the
    // preview share an index.
    for (const ImageLayer *layer : std::as_const(mLayers))
        pasteIntoLayer.append(layer->isVisible() || !onlyPasteIntoVisibleLayers);
    // Refused (with the paste's own warning) when the copied layers don't match these layers.
    const QList<QImage> images = ImageUtils::pasteAcrossLayers(mLivePreview.imagesBefore(),
            mLayerClipboard->copiedLayerImages(), pasteIntoLayer, pasteX, pasteY);
    if (images.isEmpty())
        return;

    mLivePreview.preview(LivePreviewModification::PasteAcrossLayers, images);
}

void LayeredImageProject::copyAcrossLayers(const QRect &copyArea)
{
    if (!mLayerClipboard) {
        qWarning() << "Cannot copy across layers without a clipboard";
        return;
    }

    QList<QImage> images;
    // Hidden layers are copied as well, which keeps one image per layer. A paste has its own
    // choice of leaving hidden layers untouched.
    for (const ImageLayer *layer : std::as_const(mLayers))
        images.append(layer->image()->copy(copyArea));
    mLayerClipboard->setCopiedLayerImages(images);
}

// Lifecycle and document

void LayeredImageProject::createNew(int imageWidth, int imageHeight, bool transparentBackground)
{
    if (hasLoaded())
        close();

    qCDebug(lcProject) << "creating new project:"
                       << "imageWidth =" << imageWidth << "imageHeight =" << imageHeight;
    if (!isLoadableSize(imageWidth, imageHeight)) {
        error(QStringLiteral("Cannot create an image of %1 x %2 pixels") .arg(
                QString::number(imageWidth), QString::number(imageHeight)));
        return;
    }
    // The layer is in place before projectCreated is emitted, so listeners to that signal find a
    // project with a size and a current layer.
    addNewLayer(imageWidth, imageHeight, transparentBackground, false);
    setUrl(QUrl());
    setNewProject(true);
    emit projectCreated();
    qCDebug(lcProject) << "finished creating new project";
}

void LayeredImageProject::doLoad(const QUrl &url)
{
    // The reader works on this project directly. When it fails, the URL stays as it was and
    // projectLoaded isn't sent.
    if (!LayeredImageDocumentReader(*this, url.toLocalFile()).read())
        return;

    setUrl(url);
    emit projectLoaded();
}

void LayeredImageProject::doClose()
{
    // The stack goes first: the index is clamped to the layer count, and with no layers left 0 is
    // the only value it can take.
    clearLayers();
    setCurrentLayerIndex(0);
    // Set directly, because the setter would mark the project as unsaved while it is being closed.
    mAutoExportEnabled = false;
    mLayersCreated = 0;
    emit projectClosed();
}

bool LayeredImageProject::doSaveAs(const QUrl &url)
{
    // The target is checked before writing starts, and the project counts as saved only after the
    // writer has succeeded, so a failed save keeps the changes marked as unsaved.
    if (!canSaveTo(url.toLocalFile()) || !LayeredImageDocumentWriter(*this).write(url))
        return false;

    markSaved(url);
    return true;
}

QDebug operator<<(QDebug debug, const LayeredImageProject *project)
{
    // Puts the stream's spacing back on return, so that nospace() doesn't affect what the caller
    // prints next.
    QDebugStateSaver saver(debug);
    if (!project)
        return debug.nospace() << "LayeredImageProject(0x0)";

    debug.nospace() << "LayeredImageProject " << static_cast<const void *>(project)
                    << " currentLayerIndex=" << project->currentLayerIndex() << ", layers:";
    for (int i = 0; i < project->layerCount(); ++i) {
        const ImageLayer *layer = project->layerAt(i);
        debug << "\n    name=" << layer->name() << " visible=" << layer->isVisible()
              << " opacity=" << layer->opacity() << " image=" << *layer->image();
    }
    return debug;
}
