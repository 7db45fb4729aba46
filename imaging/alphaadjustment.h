#ifndef ALPHAADJUSTMENT_H
#define ALPHAADJUSTMENT_H

#include <QFlags>
#include <QObject>

// Which pixels keep their alpha when ImageUtils::modifyHsl() changes it. The canvas offers the
// same names and values to QML for its selection adjustment and passes them on unchanged.
namespace AlphaAdjustment {
Q_NAMESPACE

enum AlphaAdjustmentOption {
    DefaultAlphaAdjustment = 0x0,
    DoNotModifyFullyTransparentPixels = 0x1,
    DoNotModifyFullyOpaquePixels = 0x2
};
Q_DECLARE_FLAGS(AlphaAdjustmentFlags, AlphaAdjustmentOption)
Q_FLAG_NS(AlphaAdjustmentFlags)

} // namespace AlphaAdjustment

Q_DECLARE_OPERATORS_FOR_FLAGS(AlphaAdjustment::AlphaAdjustmentFlags)

#endif // ALPHAADJUSTMENT_H
