// The modules' types live in static libraries; importing their plugins here keeps the
// registrations from being dropped by the linker. "Vexlo" imports the other three.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VexloImagingPlugin)
Q_IMPORT_QML_PLUGIN(VexloDocumentPlugin)
Q_IMPORT_QML_PLUGIN(VexloCanvasPlugin)
Q_IMPORT_QML_PLUGIN(VexloPlugin)
