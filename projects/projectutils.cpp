#include "projectutils.h"

#include "project.h"

namespace ProjectUtils {

QList<Guide> uniqueGuides(const Project *project, const QList<Guide> &guides)
{
    const QList<Guide> existing = project->guides();
    QList<Guide> unique;
    for (const Guide &guide : guides) {
        if (!existing.contains(guide))
            unique.append(guide);
    }
    return unique;
}

namespace {

void addGuidesAlong(const QList<Guide> &existing, QList<Guide> &guides, int spacing, int extent,
                    Qt::Orientation orientation)
{
    if (spacing < 1)
        return;

    // Counted wide, so that the last step past a large extent cannot overflow.
    for (qint64 position = spacing; position < extent; position += spacing) {
        const Guide guide(int(position), orientation);
        if (!existing.contains(guide))
            guides.append(guide);
    }
}

} // namespace

void addGuidesForSpacing(const Project *project, QList<Guide> &guides, int horizontalSpacing, int verticalSpacing)
{
    const QList<Guide> existing = project->guides();
    addGuidesAlong(existing, guides, horizontalSpacing, project->widthInPixels(), Qt::Vertical);
    addGuidesAlong(existing, guides, verticalSpacing, project->heightInPixels(), Qt::Horizontal);
}

} // namespace ProjectUtils
