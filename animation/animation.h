#ifndef ANIMATION_H
#define ANIMATION_H

#include <QDebug>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One named strip of equally sized frames cut from a sprite sheet (the project's image). The sheet
// is seen as a grid of cells of the frame size counted from its top-left corner; the frames are a run
// of consecutive cells, continuing at the left edge of the next row. The animation holds no image:
// the sheet width is passed in wherever the cell arithmetic needs it.
class Animation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int fps READ fps WRITE setFps NOTIFY fpsChanged)
    Q_PROPERTY(int frameCount READ frameCount WRITE setFrameCount NOTIFY frameCountChanged)
    Q_PROPERTY(int frameX READ frameX WRITE setFrameX NOTIFY frameXChanged)
    Q_PROPERTY(int frameY READ frameY WRITE setFrameY NOTIFY frameYChanged)
    Q_PROPERTY(int frameWidth READ frameWidth WRITE setFrameWidth NOTIFY frameWidthChanged)
    Q_PROPERTY(int frameHeight READ frameHeight WRITE setFrameHeight NOTIFY frameHeightChanged)
    Q_PROPERTY(bool reverse READ isReverse WRITE setReverse NOTIFY reverseChanged)
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    // The frame rate of a new animation, also taken where a document holds no usable one.
    static constexpr int defaultFps = 4;

    explicit Animation(QObject *parent = nullptr);

    QString name() const;
    void setName(const QString &name);

    int fps() const;
    void setFps(int fps);

    int frameCount() const;
    void setFrameCount(int frameCount);

    int frameX() const;
    void setFrameX(int frameX);

    int frameY() const;
    void setFrameY(int frameY);

    int frameWidth() const;
    void setFrameWidth(int frameWidth);

    int frameHeight() const;
    void setFrameHeight(int frameHeight);

    bool isReverse() const;
    void setReverse(bool reverse);

    // Cells in one row of a sheet that wide; at least 1.
    int framesWide(int sourceImageWidth) const;
    int startColumn() const;
    int startRow() const;
    // The cell of the first frame in a sheet that wide.
    Q_INVOKABLE int startIndex(int sourceImageWidth) const;

    void write(QJsonObject &json) const;
    void read(const QJsonObject &json);

signals:
    void nameChanged();
    void fpsChanged();
    void frameCountChanged();
    void frameXChanged();
    void frameYChanged();
    void frameWidthChanged();
    void frameHeightChanged();
    void reverseChanged();

private:
    template<typename T>
    void assign(T &member, const T &value, void (Animation::*changed)());

    // The cell size for the arithmetic: a damaged document may hold 0 or less, which must not
    // divide by zero, so such a size counts as 1.
    int cellWidth() const;
    int cellHeight() const;

    QString mName;
    int mFps = 0;
    int mFrameCount = 0;
    int mFrameX = 0;
    int mFrameY = 0;
    int mFrameWidth = 0;
    int mFrameHeight = 0;
    bool mReverse = false;
};

bool operator==(const Animation &a, const Animation &b);

QDebug operator<<(QDebug debug, const Animation *animation);

#endif // ANIMATION_H
