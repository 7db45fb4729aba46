#ifndef TEXTUREDFILLPARAMETERS_H
#define TEXTUREDFILLPARAMETERS_H

#include "imaging/probabilityswatch.h"
#include "imaging/texturedfillvarianceparameter.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The settings of the textured fills: which kind of texture, the variation of hue, saturation
// and lightness that the variance texture applies to the fill colour, and the weighted colours
// that the swatch texture draws from.
class TexturedFillParameters : public QObject
{
    Q_OBJECT
    Q_PROPERTY(TexturedFillType type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(TexturedFillVarianceParameter *hue READ hue CONSTANT)
    Q_PROPERTY(TexturedFillVarianceParameter *saturation READ saturation CONSTANT)
    Q_PROPERTY(TexturedFillVarianceParameter *lightness READ lightness CONSTANT)
    Q_PROPERTY(ProbabilitySwatch *swatch READ swatch CONSTANT)
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    enum TexturedFillType {
        VarianceFillType,
        SwatchFillType
    };
    Q_ENUM(TexturedFillType)

    explicit TexturedFillParameters(QObject *parent = nullptr);

    TexturedFillType type() const;
    void setType(TexturedFillType type);

    TexturedFillVarianceParameter *hue();
    const TexturedFillVarianceParameter *hue() const;
    TexturedFillVarianceParameter *saturation();
    const TexturedFillVarianceParameter *saturation() const;
    TexturedFillVarianceParameter *lightness();
    const TexturedFillVarianceParameter *lightness() const;
    ProbabilitySwatch *swatch();
    const ProbabilitySwatch *swatch() const;

    // Takes other's settings; only values that change are announced.
    Q_INVOKABLE void copy(TexturedFillParameters *other);
    // Back to the variance type with every component disabled and zero bounds, silently, and an
    // empty swatch.
    void reset();

signals:
    void typeChanged();

private:
    TexturedFillType mType = VarianceFillType;
    TexturedFillVarianceParameter mHue;
    TexturedFillVarianceParameter mSaturation;
    TexturedFillVarianceParameter mLightness;
    ProbabilitySwatch mSwatch;
};

#endif // TEXTUREDFILLPARAMETERS_H
