#ifndef PROJECTUTILS_H
#define PROJECTUTILS_H

#include "guide.h"

#include <QList>

class Project;

namespace ProjectUtils {

// The given guides, in their order, that the project does not have yet.
QList<Guide> uniqueGuides(const Project *project, const QList<Guide> &guides);

// Appends a vertical guide every horizontalSpacing pixels and then a horizontal guide every
// verticalSpacing pixels, inside the image and not on its edges, leaving out guides that the
// project already has. Spacings below 1 add nothing in their direction.
void addGuidesForSpacing(const Project *project, QList<Guide> &guides, int horizontalSpacing, int verticalSpacing);

} // namespace ProjectUtils

#endif // PROJECTUTILS_H
