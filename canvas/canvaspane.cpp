/*
 * Holds one pane's size, zoom and offset, tells QML when they change and saves them to JSON. The
 * setters ignore equal values and emit after storing, so read() and reset() go through them to
 * notify as well. The fractional zoom and offset are what is stored, and integerZoomLevel() and
 * integerOffset() round them down on request.
 */
#include "canvas/canvaspane.h"

#include <QDebug>
#include <QLoggingCategory>

#include <cmath>

Q_LOGGING_CATEGORY(lcCanvasPane, "app.canvasPane")

CanvasPane::CanvasPane(QObject *parent)
    : QObject(parent)
{}

qreal CanvasPane::size() const
{
    return mSize;
}

void CanvasPane::setSize(const qreal &size)
{
    if (size == mSize)
        return;

    mSize = size;
    emit sizeChanged();
}

qreal CanvasPane::zoomLevel() const
{
    return mZoomLevel;
}

void CanvasPane::setZoomLevel(qreal zoomLevel)
{
    // The zoom stays between 1 and mMaxZoomLevel. This also keeps both sides of qFuzzyCompare()
    // away from 0, where its relative test doesn't work.
    const qreal clamped = qBound(1.0, zoomLevel, qreal(mMaxZoomLevel));
    if (qFuzzyCompare(clamped, mZoomLevel))
        return;

    qCDebug(lcCanvasPane) << "setting zoom level of" << objectName() << "to" << clamped;
    mZoomLevel = clamped;
    emit zoomLevelChanged();
}

int CanvasPane::integerZoomLevel() const
{
    // 3.9 gives 3. The lower bound of 1 means the result is never 0, so callers can divide by it.
    return int(std::floor(mZoomLevel));
}

int CanvasPane::maxZoomLevel() const
{
    return mMaxZoomLevel;
}

QSize CanvasPane::zoomedSize(const QSize &size) const
{
    return QSize(qRound(qreal(size.width()) * integerZoomLevel()),
            qRound(qreal(size.height()) * integerZoomLevel()));
}

QPointF CanvasPane::offset() const
{
    return mOffset;
}

void CanvasPane::setOffset(const QPointF &offset)
{
    if (qFuzzyCompare(offset, mOffset))
        return;

    qCDebug(lcCanvasPane) << "setting offset of" << this << "to" << offset;
    const QPoint integerOffsetBefore = integerOffset();
    mOffset = offset;
    // Only a change of whole pixels is signalled: going from 2.2 to 2.8 is stored quietly, from
    // 2.8 to 3.1 emits.
    if (integerOffset() != integerOffsetBefore)
        emit integerOffsetChanged();
}

QPoint CanvasPane::integerOffset() const
{
    // Rounds down on both sides of zero, so -0.5 gives -1. A plain cast would give 0 there and
    // make the step around zero twice as wide as the others.
    return QPoint(int(std::floor(mOffset.x())), int(std::floor(mOffset.y())));
}

void CanvasPane::setIntegerOffset(const QPoint &offset)
{
    setOffset(QPointF(offset));
}

bool CanvasPane::isSceneCentered() const
{
    return mSceneCentered;
}

void CanvasPane::setSceneCentered(bool sceneCentered)
{
    mSceneCentered = sceneCentered;
}

void CanvasPane::read(const QJsonObject &json)
{
    qCDebug(lcCanvasPane) << "reading pane..." << this;
    setSize(json.value(QStringLiteral("size")).toDouble());
    // toInt() gives 0 for a missing key or a fractional number, which setZoomLevel() raises to 1.
    setZoomLevel(json.value(QStringLiteral("zoomLevel")).toInt());
    // The saved offset keeps its fraction, but is restored as whole pixels (towards zero).
    setOffset(QPointF(std::trunc(json.value(QStringLiteral("offsetX")).toDouble()),
            std::trunc(json.value(QStringLiteral("offsetY")).toDouble())));
    mSceneCentered = json.value(QStringLiteral("sceneCentered")).toBool();
    qCDebug(lcCanvasPane) << "... read pane" << this;
}

void CanvasPane::write(QJsonObject &json) const
{
    json.insert(QStringLiteral("size"), mSize);
    // Written as a whole number because read() takes it with toInt(): a zoom of 3.7 comes back as
    // 3.
    json.insert(QStringLiteral("zoomLevel"), integerZoomLevel());
    json.insert(QStringLiteral("offsetX"), mOffset.x());
    json.insert(QStringLiteral("offsetY"), mOffset.y());
    json.insert(QStringLiteral("sceneCentered"), mSceneCentered);
}

void CanvasPane::reset()
{
    setSize(0.5);
    setZoomLevel(1.0);
    setOffset(QPointF(0, 0));
    mSceneCentered = true;
}

QDebug operator<<(QDebug debug, const CanvasPane *pane)
{
    QDebugStateSaver saver(debug);
    if (!pane)
        return debug.nospace() << "CanvasPane(0x0)";
    debug.nospace() << "(CanvasPane objectName=" << pane->objectName()
                    << " offset=" << pane->integerOffset() << " size=" << pane->size()
                    << " zoomLevel=" << pane->zoomLevel() << ")";
    return debug;
}
