// The module's types live in a static library; importing its plugin here keeps the registration
// from being dropped by the linker.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VexloPlugin)
