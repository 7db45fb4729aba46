/*
 * Stores the values of one animation and works out where its frames lie in a sheet. The setters
 * take a value as given, without a range check, and pass it to assign(), which decides whether a
 * signal goes out. The clamped cell size feeds the column, the row and the cells per row, and
 * startIndex() joins those into one cell number. read() uses the setters, so loading notifies
 * listeners just as editing does.
 */
#include "animation/animation.h"

#include <QLoggingCategory>

#include <algorithm>
#include <limits>

Q_LOGGING_CATEGORY(lcAnimation, "app.animation")

Animation::Animation(QObject *parent)
    : QObject(parent)
{}

// Emits after storing, so a slot that reads the property back sees the new value. An equal value
// emits nothing, which also ends a two-way binding that writes the same value back.
template<typename T>
void Animation::assign(T &member, const T &value, void (Animation::*changed)())
{
    if (member == value)
        return;

    qCDebug(lcAnimation) << "changing" << member << "to" << value << "of" << mName;
    member = value;
    emit(this->*changed)();
}

QString Animation::name() const
{
    return mName;
}

void Animation::setName(const QString &name)
{
    assign(mName, name, &Animation::nameChanged);
}

int Animation::fps() const
{
    return mFps;
}

void Animation::setFps(int fps)
{
    assign(mFps, fps, &Animation::fpsChanged);
}

int Animation::frameCount() const
{
    return mFrameCount;
}

void Animation::setFrameCount(int frameCount)
{
    assign(mFrameCount, frameCount, &Animation::frameCountChanged);
}

int Animation::frameX() const
{
    return mFrameX;
}

void Animation::setFrameX(int frameX)
{
    assign(mFrameX, frameX, &Animation::frameXChanged);
}

int Animation::frameY() const
{
    return mFrameY;
}

void Animation::setFrameY(int frameY)
{
    assign(mFrameY, frameY, &Animation::frameYChanged);
}

int Animation::frameWidth() const
{
    return mFrameWidth;
}

void Animation::setFrameWidth(int frameWidth)
{
    assign(mFrameWidth, frameWidth, &Animation::frameWidthChanged);
}

int Animation::frameHeight() const
{
    return mFrameHeight;
}

void Animation::setFrameHeight(int frameHeight)
{
    assign(mFrameHeight, frameHeight, &Animation::frameHeightChanged);
}

bool Animation::isReverse() const
{
    return mReverse;
}

void Animation::setReverse(bool reverse)
{
    assign(mReverse, reverse, &Animation::reverseChanged);
}

int Animation::cellWidth() const
{
    return std::max(mFrameWidth, 1);
}

int Animation::cellHeight() const
{
    return std::max(mFrameHeight, 1);
}

// The division drops a partial cell at the right edge: a sheet 100 wide with frames 32 wide gives
// 3. A sheet narrower than a frame would give 0, hence the floor of 1, which lets callers divide
// by the result.
int Animation::framesWide(int sourceImageWidth) const
{
    return std::max(sourceImageWidth / cellWidth(), 1);
}

// The remainder is dropped: frameX 70 with frames 32 wide is column 2, the same as frameX 64.
int Animation::startColumn() const
{
    return mFrameX / cellWidth();
}

int Animation::startRow() const
{
    return mFrameY / cellHeight();
}

// A sheet 128 wide with frames of 32 x 32 has 4 cells per row, so frameX 64 and frameY 32 give row
// 1, column 2 and thus cell 1 * 4 + 2 = 6.
int Animation::startIndex(int sourceImageWidth) const
{
    // Wide enough for any row and column; positions far outside any sheet come from damaged
    // documents and only need to stay outside it.
    const qint64 index = qint64(startRow()) * framesWide(sourceImageWidth) + startColumn();
    return int(std::clamp<qint64>(
            index, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void Animation::write(QJsonObject &json) const
{
    json[QStringLiteral("name")] = mName;
    json[QStringLiteral("fps")] = mFps;
    json[QStringLiteral("frameX")] = mFrameX;
    json[QStringLiteral("frameY")] = mFrameY;
    json[QStringLiteral("frameCount")] = mFrameCount;
    json[QStringLiteral("frameWidth")] = mFrameWidth;
    json[QStringLiteral("frameHeight")] = mFrameHeight;
    // Written only when set; read() takes a missing key as false.
    if (mReverse)
        json[QStringLiteral("reverse")] = true;
}

void Animation::read(const QJsonObject &json)
{
    setName(json.value(QStringLiteral("name")).toString());
    // Without a frame rate the playback and the GIF export would have nothing sensible to time by.
    const int fps = json.value(QStringLiteral("fps")).toInt(defaultFps);
    setFps(fps >= 1 ? fps : defaultFps);
    setFrameX(json.value(QStringLiteral("frameX")).toInt(0));
    setFrameY(json.value(QStringLiteral("frameY")).toInt(0));
    setFrameCount(json.value(QStringLiteral("frameCount")).toInt(0));
    setFrameWidth(json.value(QStringLiteral("frameWidth")).toInt(0));
    setFrameHeight(json.value(QStringLiteral("frameHeight")).toInt(0));
    setReverse(json.value(QStringLiteral("reverse")).toBool(false));
}

// Compares the stored values, so two distinct objects can be equal; their parents play no part.
bool operator==(const Animation &a, const Animation &b)
{
    return a.name() == b.name() && a.fps() == b.fps() && a.frameCount() == b.frameCount()
            && a.frameX() == b.frameX() && a.frameY() == b.frameY()
            && a.frameWidth() == b.frameWidth() && a.frameHeight() == b.frameHeight()
            && a.isReverse() == b.isReverse();
}

QDebug operator<<(QDebug debug, const Animation *animation)
{
    if (!animation)
        return debug << "Animation(0x0)";

    // Restores the caller's spacing on return, as nospace() would otherwise stick to the stream.
    QDebugStateSaver saver(debug);
    debug.nospace() << "(Animation name=" << animation->name() << " fps=" << animation->fps()
                    << " frameX=" << animation->frameX() << " frameY=" << animation->frameY()
                    << " frameWidth=" << animation->frameWidth()
                    << " frameHeight=" << animation->frameHeight()
                    << " frameCount=" << animation->frameCount()
                    << " reverse=" << animation->isReverse() << ")";
    return debug;
}
