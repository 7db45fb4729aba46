#ifndef TEXTUREDFILLVARIANCEPARAMETER_H
#define TEXTUREDFILLVARIANCEPARAMETER_H

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The random variation of one HSL component in a textured fill: when enabled, each pixel's
// component is shifted by an offset between the two bounds, on the 0..1 scale of the component.
// Nothing requires lower <= upper; swapped bounds still give offsets between them.
class TexturedFillVarianceParameter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(double varianceLowerBound READ varianceLowerBound WRITE setVarianceLowerBound NOTIFY
                    varianceLowerBoundChanged)
    Q_PROPERTY(double varianceUpperBound READ varianceUpperBound WRITE setVarianceUpperBound NOTIFY
                    varianceUpperBoundChanged)
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit TexturedFillVarianceParameter(QObject *parent = nullptr);

    bool isEnabled() const;
    void setEnabled(bool enabled);

    double varianceLowerBound() const;
    void setVarianceLowerBound(double varianceLowerBound);

    double varianceUpperBound() const;
    void setVarianceUpperBound(double varianceUpperBound);

    // Takes other's values through the setters, so only changed values are announced.
    void copy(const TexturedFillVarianceParameter &other);
    // Back to disabled with zero bounds, silently.
    void reset();

signals:
    void enabledChanged();
    void varianceLowerBoundChanged();
    void varianceUpperBoundChanged();

private:
    bool mEnabled = false;
    double mVarianceLowerBound = 0.0;
    double mVarianceUpperBound = 0.0;
};

#endif // TEXTUREDFILLVARIANCEPARAMETER_H
