// The toolkit's type is reached through a qualifier, since this document's own name hides it.
import QtQuick.Controls as Controls

Controls.TextField {}
