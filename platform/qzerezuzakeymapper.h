#ifndef QZEREZUZAKEYMAPPER_H
#define QZEREZUZAKEYMAPPER_H

#include <qpa/qplatformkeymapper.h>

namespace QZerezUzaX11 {

// Offers the toolkit's shortcuts the key combinations of a key event that the keyboard layout
// allows, so that Ctrl++ matches Ctrl, Shift and "=" on a US layout.
class QZerezUzaKeyMapper : public QPlatformKeyMapper
{
public:
    QList<QKeyCombination> possibleKeyCombinations(const QKeyEvent *event) const override;
};

} // namespace QZerezUzaX11

#endif // QZEREZUZAKEYMAPPER_H
