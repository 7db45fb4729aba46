#ifndef PROJECTUTILS_H
#define PROJECTUTILS_H

#include "projects/guide.h"

#include <QImage>
#include <QList>
#include <QString>

class Project;
class QSaveFile;
class UndoCommand;

namespace ProjectUtils {

// The given guides, in their order, that the project does not have yet.
QList<Guide> uniqueGuides(const Project *project, const QList<Guide> &guides);

// Appends a vertical guide every horizontalSpacing pixels and then a horizontal guide every
// verticalSpacing pixels, inside the image and not on its edges, leaving out guides that the
// project already has. Spacings below 1 add nothing in their direction.
void addGuidesForSpacing(
        const Project *project, QList<Guide> &guides, int horizontalSpacing, int verticalSpacing);

// One undo step named macroText that holds the command: opens the macro, hands the command to the
// project (whose stack runs it at once) and closes the macro.
void addChangeInMacro(Project *project, const QString &macroText, UndoCommand *command);

// Writes the image to the path in the format that the path's suffix names, at the default quality.
// The file that was at the path is replaced only by a completely written new one: an unknown
// suffix, an unwritable folder or a failed write leave it as it was.
bool writeImage(const QImage &image, const QString &filePath);
// As writeImage(), into the save file named after the target path, which is left for the caller
// to commit: a save that writes several files replaces them only once all are written.
bool writeImageUncommitted(const QImage &image, QSaveFile &file);

} // namespace ProjectUtils

#endif // PROJECTUTILS_H
