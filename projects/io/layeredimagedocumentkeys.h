#ifndef LAYEREDIMAGEDOCUMENTKEYS_H
#define LAYEREDIMAGEDOCUMENTKEYS_H

#include <QString>

// The keys of a .vlp document's project object, which its reader and writer share.
namespace LayeredImageDocumentKeys {

inline const QString layers = QStringLiteral("layers");
inline const QString imageData = QStringLiteral("imageData");
inline const QString currentLayerIndex = QStringLiteral("currentLayerIndex");
inline const QString autoExportEnabled = QStringLiteral("autoExportEnabled");
inline const QString usingAnimation = QStringLiteral("usingAnimation");
inline const QString hasUsedAnimation = QStringLiteral("hasUsedAnimation");
inline const QString animationSystem = QStringLiteral("animationSystem");
// Older documents hold one animation in a layout of their own under this key.
inline const QString animationPlayback = QStringLiteral("animationPlayback");

} // namespace LayeredImageDocumentKeys

#endif // LAYEREDIMAGEDOCUMENTKEYS_H
