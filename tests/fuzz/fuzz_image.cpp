// Image files (PNG, BMP and whatever else the image reader decodes), opened as image projects. The
// format is taken from the content, so one name serves every format.
#include "fuzztargets.h"
#include "projectloading.h"

VEXLO_FUZZ_TARGET(image)
{
    FuzzTargets::ensureApplication();
    const FuzzTargets::InputFile input(data, size, QStringLiteral("input.png"));
    FuzzTargets::openProject(Project::ImageType, input.url());
    return 0;
}
