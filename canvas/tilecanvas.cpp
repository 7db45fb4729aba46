/*
 * Edits a tileset project as a grid of tiles, either by placing whole tiles or by changing the
 * pixels inside them. The mode and the active tool decide in toolFor() which tool receives the
 * input, and getContentImage() composes the picture from the tileset. The pen tile is shared
 * state: the picker and the swatch moves set it, and the pen and fill tools read it.
 * connectSignals() sets the tileset project that nearly everything here depends on and
 * disconnectSignals() clears it, so the methods in between must cope with null.
 */
#include "canvas/tilecanvas.h"

#include "canvas/tooloptions.h"
#include "projects/tile.h"
#include "projects/tileset.h"
#include "projects/tilesetproject.h"

#include <QPainter>

#include <algorithm>

// The tools receive callbacks instead of a tile, so they ask for the current pen tile when they
// need it and don't have to be told when it changes.
TileCanvas::TileCanvas(QQuickItem *parent)
    : ImageCanvas(parent)
    , mTilePenTool(toolOptions(), [this] { return penTile(); })
    , mTileFillTool(toolOptions(), [this] { return penTile(); })
    , mTilePickerTool(toolOptions(), [this](Tile *tile) { setPenTile(tile); })
    , mTilePixelFillTool(toolOptions())
{
    qCDebug(lcImageCanvasLifecycle) << "constructing TileCanvas" << this;
    // These four tools belong to this class, so it passes each new project on to them.
    connect(this, &ImageCanvas::projectChanged, this, [this] {
        mTilePenTool.setProject(project());
        mTileFillTool.setProject(project());
        mTilePickerTool.setProject(project());
        mTilePixelFillTool.setProject(project());
    });
    connect(this, &ImageCanvas::toolChanged, this, &TileCanvas::updateTilePenPreview);
    connect(this, &ImageCanvas::cursorSceneXChanged, this, &TileCanvas::updateCursorTilePixelPos);
    connect(this, &ImageCanvas::cursorSceneYChanged, this, &TileCanvas::updateCursorTilePixelPos);
    connect(this, &ImageCanvas::containsMouseChanged, this, &TileCanvas::updateCursorTilePixelPos);
}

TileCanvas::~TileCanvas()
{
    qCDebug(lcImageCanvasLifecycle) << "destructing TileCanvas" << this;
}

TileCanvas::Mode TileCanvas::mode() const
{
    return mMode;
}

void TileCanvas::setMode(Mode mode)
{
    if (mode == mMode)
        return;
    mMode = mode;
    // The preview belongs to tile mode alone, so a mode switch can turn it on or off with the
    // cursor at rest.
    updateTilePenPreview();
    emit modeChanged();
}

Tile *TileCanvas::penTile() const
{
    return mPenTile;
}

void TileCanvas::setPenTile(Tile *penTile)
{
    if (penTile == mPenTile)
        return;
    mPenTile = penTile;
    // Without the preview a new pen tile changes nothing in the grid, so no repaint is requested.
    if (mTilePenPreview)
        requestContentPaint();
    emit penTileChanged();
}

bool TileCanvas::isGridVisible() const
{
    return mGridVisible;
}

void TileCanvas::setGridVisible(bool gridVisible)
{
    if (gridVisible == mGridVisible)
        return;
    mGridVisible = gridVisible;
    requestContentPaint();
    emit gridVisibleChanged();
}

int TileCanvas::cursorTilePixelX() const
{
    return mCursorTilePixelX;
}

int TileCanvas::cursorTilePixelY() const
{
    return mCursorTilePixelY;
}

bool TileCanvas::isTilePenPreviewVisible() const
{
    return mTilePenPreview;
}

void TileCanvas::setTilePenPreview(bool tilePenPreview)
{
    if (tilePenPreview == mTilePenPreview)
        return;
    mTilePenPreview = tilePenPreview;
    requestContentPaint();
}

void TileCanvas::updateTilePenPreview()
{
    // A cursor tile pixel of -1 means that the cursor is not over the grid of a loaded project.
    setTilePenPreview(mMode == TileMode && tool() == PenTool && mCursorTilePixelX != -1);
}

// Finds the pixel within its tile that the cursor is over: with tiles of 16 by 16, scene position
// (37, 20) gives (5, 4). Moving on to (53, 20) gives (5, 4) again and emits nothing, although the
// cell is a different one. That is why the preview is repainted whether or not the values changed.
void TileCanvas::updateCursorTilePixelPos()
{
    QPoint pos(-1, -1);
    const QPoint scenePos(cursorSceneX(), cursorSceneY());
    if (mTilesetProject && mTilesetProject->hasLoaded() && containsMouse()
            && QRect(0, 0, mTilesetProject->widthInPixels(), mTilesetProject->heightInPixels())
                       .contains(scenePos)) {
        pos = QPoint(scenePos.x() % mTilesetProject->tileWidth(),
                scenePos.y() % mTilesetProject->tileHeight());
    }
    if (pos.x() != mCursorTilePixelX) {
        mCursorTilePixelX = pos.x();
        emit cursorTilePixelXChanged();
    }
    if (pos.y() != mCursorTilePixelY) {
        mCursorTilePixelY = pos.y();
        emit cursorTilePixelYChanged();
    }
    // The preview follows the cursor from cell to cell.
    if (mTilePenPreview)
        requestContentPaint();
    // Comes last because it reads the cursor tile pixel set above; when the cursor has left the
    // grid, this hides the preview.
    updateTilePenPreview();
}

void TileCanvas::swatchLeft()
{
    moveSwatchSelection(QPoint(-1, 0));
}

void TileCanvas::swatchRight()
{
    moveSwatchSelection(QPoint(1, 0));
}

void TileCanvas::swatchUp()
{
    moveSwatchSelection(QPoint(0, -1));
}

void TileCanvas::swatchDown()
{
    moveSwatchSelection(QPoint(0, 1));
}

// Moves the pen tile by one step within the tileset. Without a pen tile the step is ignored and
// the first tile is chosen.
void TileCanvas::moveSwatchSelection(const QPoint &step)
{
    if (!mTilesetProject || !mTilesetProject->tileset())
        return;

    if (!mPenTile) {
        setPenTile(mTilesetProject->tilesetTileAtTilePos(QPoint(0, 0)));
        return;
    }

    const Tileset *tileset = mTilesetProject->tileset();
    const QPoint tilePos = mTilesetProject->tileIdToTilePos(mPenTile->id()) + step;
    // At the tileset's border the position stays where it is: in a tileset 8 tiles wide, a step
    // right from column 7 gives 8, which is clamped back to 7, and setPenTile() then ignores the
    // unchanged tile.
    const QPoint clamped(std::clamp(tilePos.x(), 0, tileset->tilesWide() - 1),
            std::clamp(tilePos.y(), 0, tileset->tilesHigh() - 1));
    if (Tile *tile = mTilesetProject->tilesetTileAtTilePos(clamped))
        setPenTile(tile);
}

CanvasTool *TileCanvas::toolFor(Qt::MouseButton button)
{
    // In pixel mode the pen, eraser and eye dropper are those of the base class, and only the fill
    // is replaced. Other tools get null.
    if (mMode == PixelMode) {
        switch (Tool(toolOptions()->effectiveTool(button))) {
        case PenTool:
        case EraserTool:
        case EyeDropperTool:
            return ImageCanvas::toolFor(button);
        case FillTool:
            return &mTilePixelFillTool;
        default:
            return nullptr;
        }
    }

    // In tile mode the pen and the eraser share one tool, so that tool has to tell them apart
    // itself.
    switch (Tool(toolOptions()->effectiveTool(button))) {
    case PenTool:
    case EraserTool:
        return &mTilePenTool;
    case FillTool:
        return &mTileFillTool;
    case EyeDropperTool:
        return &mTilePickerTool;
    default:
        return nullptr;
    }
}

bool TileCanvas::supportsSelectionTool() const
{
    return false;
}

void TileCanvas::onTilesetProjectLoadedChanged()
{
    // A project starts with its tileset's first tile in the pen.
    setPenTile(mTilesetProject && mTilesetProject->hasLoaded()
                    ? mTilesetProject->tilesetTileAtTilePos(QPoint(0, 0))
                    : nullptr);
    // Needed here too, because whether the project has loaded decides if the cursor counts as
    // being over a tile, even when the mouse hasn't moved.
    updateCursorTilePixelPos();
}

void TileCanvas::onTilesetChanged()
{
    // The tiles of a replaced tileset no longer show in the grid.
    setPenTile(nullptr);
    // Requested explicitly, as setPenTile() asks for a repaint only while the preview shows and
    // the tile really changes.
    requestContentPaint();
}

// Builds the whole grid as one new image, at one image pixel per scene pixel. A null image is
// returned if there is no tileset or the image can't be created.
QImage TileCanvas::getContentImage()
{
    if (!mTilesetProject || !mTilesetProject->tileset())
        return QImage();

    const QSize tileSize = mTilesetProject->tileSize();
    const QImage &tilesetImage = *mTilesetProject->tileset()->image();
    QImage content(mTilesetProject->widthInPixels(), mTilesetProject->heightInPixels(),
            QImage::Format_ARGB32_Premultiplied);
    if (content.isNull())
        return QImage();
    // A new QImage has undefined contents, and cells without a tile are never painted, so they
    // would show garbage without this.
    content.fill(Qt::transparent);

    QPainter painter(&content);
    // Source mode copies the tiles' pixels with their alpha instead of blending them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int row = 0; row < mTilesetProject->tilesHigh(); ++row) {
        for (int column = 0; column < mTilesetProject->tilesWide(); ++column) {
            const Tile *tile = mTilesetProject->tileAtTilePos(QPoint(column, row));
            if (tile) {
                // With tiles of 16 by 16, column 3 of row 2 is drawn at (48, 32).
                painter.drawImage(QPoint(column * tileSize.width(), row * tileSize.height()),
                        tilesetImage, tile->sourceRect());
            }
        }
    }
    // The pending line is drawn on the composed image only, so the tileset's own pixels stay
    // unchanged.
    if (mMode == PixelMode && isLineVisible())
        linePen().drawLine(&painter, linePoint1(), linePoint2(), QPainter::CompositionMode_Source);
    return content;
}

QColor TileCanvas::pixelColourAt(const QPoint &scenePos) const
{
    const Tile *tile = mTilesetProject ? mTilesetProject->tileAt(scenePos) : nullptr;
    // Black stands for both a missing project and an empty cell. Past this check the project can't
    // be null, as a tile was found through it.
    if (!tile)
        return QColor(Qt::black);
    return tile->pixelColor(scenePos.x() % mTilesetProject->tileWidth(),
            scenePos.y() % mTilesetProject->tileHeight());
}

void TileCanvas::connectSignals()
{
    ImageCanvas::connectSignals();

    // The cast gives null for a project of another type, which leaves this canvas without any
    // content.
    mTilesetProject = qobject_cast<TilesetProject *>(mProject);
    if (!mTilesetProject)
        return;

    connect(mTilesetProject, &TilesetProject::tilesCleared, this, &TileCanvas::requestContentPaint);
    connect(mTilesetProject, &TilesetProject::tilesetChanged, this, &TileCanvas::onTilesetChanged);
    connect(mTilesetProject, &TilesetProject::tilesChanged, this, &TileCanvas::requestContentPaint);
    // Pixel edits announce themselves through the project; the tile edits replace the image.
    connect(mTilesetProject, &TilesetProject::pixelsChanged, this,
            &TileCanvas::requestContentPaint);
    connect(mTilesetProject, &TilesetProject::loadedChanged, this,
            &TileCanvas::onTilesetProjectLoadedChanged);
    // The project may have finished loading before the connection was made, in which case no
    // signal would follow to set the pen tile.
    onTilesetProjectLoadedChanged();
}

void TileCanvas::disconnectSignals()
{
    ImageCanvas::disconnectSignals();
    // Cleared before the cursor update below, which then finds no project, resets the tile pixel
    // to -1 and hides the preview. The pen tile goes too, since it came from the project being
    // left.
    mTilesetProject = nullptr;
    setPenTile(nullptr);
    updateCursorTilePixelPos();
}

void TileCanvas::reset()
{
    ImageCanvas::reset();
    setPenTile(nullptr);
    updateCursorTilePixelPos();
    // Has to follow the cursor update, which can switch the preview on again while the mouse is
    // over a loaded project.
    setTilePenPreview(false);
    requestContentPaint();
}

// Needs a project to be set, as restoreState() does. Both must use the same key.
void TileCanvas::saveState()
{
    ImageCanvas::saveState();
    mProject->uiState()->setValue(QStringLiteral("gridVisible"), mGridVisible);
}

void TileCanvas::restoreState()
{
    ImageCanvas::restoreState();
    // Documents from before the grid could be hidden show it.
    setGridVisible(mProject->uiState()->value(QStringLiteral("gridVisible"), true).toBool());
}

void TileCanvas::focusInEvent(QFocusEvent *event)
{
    ImageCanvas::focusInEvent(event);
    // Losing focus hides the preview, so it is worked out again here without waiting for the mouse
    // to move.
    updateTilePenPreview();
}

void TileCanvas::focusOutEvent(QFocusEvent *event)
{
    ImageCanvas::focusOutEvent(event);
    // Until the cursor moves over the grid again.
    setTilePenPreview(false);
}
