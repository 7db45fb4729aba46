// Layered image documents (.vlp), opened as the editor opens them.
#include "fuzztargets.h"
#include "projectloading.h"

VEXLO_FUZZ_TARGET(vlp)
{
    FuzzTargets::ensureApplication();
    const FuzzTargets::InputFile input(data, size, QStringLiteral("input.vlp"));
    FuzzTargets::openProject(Project::LayeredImageType, input.url());
    return 0;
}
