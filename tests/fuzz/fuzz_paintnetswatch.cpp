// Paint.NET palette files (text), imported into a project's swatch.
#include "fuzztargets.h"
#include "projectloading.h"

VEXLO_FUZZ_TARGET(paintnetswatch)
{
    FuzzTargets::ensureApplication();
    const FuzzTargets::InputFile input(data, size, QStringLiteral("input.txt"));
    FuzzTargets::importSwatch(Project::PaintNetSwatch, input.url());
    return 0;
}
